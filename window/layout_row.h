// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <ranges>
#include <variant>
#include <vector>

class Brelune;
class GraphicalButton;
class OptionGroup;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ReadOnlyBox;
class ResultBox;

// The kinds of control the window's layout uses.
enum class ControlKind {
    GraphicalButton, // a push button with its picture above its caption
    Button,
    TextBox,
    ReadOnlyTextBox,
    ResultBox, // a read-only box of the results frame, repainted alone
    Label, // opaque, wrapping at word breaks
    Frame, // a group box with a caption, holding controls
    Option, // an option button of its frame's group
    OptionGroup, // holds a group of options, draws nothing, names them by its caption
    PictureBox, // a sunken box that fits its picture
    GraphBox, // a picture box that is drawn on, presented as a chart
    ImageBox, // a cell: a box with a thin border that stretches its picture
};

// What a control is like when the window opens.
enum class StartState { Shown, Hidden, Disabled, Selected };

// A control's colours, where it does not take its kind's defaults, and a
// label's alignment.
struct Look {
    Look(const QColor &background = QColor(), const QColor &text = QColor(),
         Qt::Alignment alignment = Qt::AlignHCenter)
        : background(background), text(text), alignment(alignment)
    {
    }

    QColor background;
    QColor text;
    Qt::Alignment alignment;
};

// A member of the window that holds one control.
template <typename Control> using ControlMember = Control *Brelune::*;

// An element of a member of the window that holds an array of controls.
template <typename Control, std::size_t Size> struct ControlArrayElement {
    std::array<Control *, Size> Brelune::*array;
    std::size_t index;
};

// The member of the window that holds a control, of the control's own class.
class ControlSlot {
public:
    template <typename Control> ControlSlot(ControlMember<Control> member) : member(member) { }

    template <typename Control, std::size_t Size>
    ControlSlot(std::array<Control *, Size> Brelune::*array, std::size_t index)
        : member(ControlArrayElement<Control, Size> { array, index })
    {
    }

    // Puts the control into the window's member; false when it is not of
    // the member's class.
    bool Fill(Brelune &window, QWidget *control) const;

private:
    // One alternative for each kind of member the window keeps controls in:
    // a slot of another kind does not compile until it is added here.
    std::variant<ControlMember<GraphicalButton>, ControlMember<QPushButton>,
                 ControlMember<QLineEdit>, ControlMember<ReadOnlyBox>, ControlMember<ResultBox>,
                 ControlMember<QLabel>, ControlMember<QGroupBox>, ControlMember<OptionGroup>,
                 ControlMember<PictureBox>, ControlArrayElement<QPushButton, 40>, // the answers
                 ControlArrayElement<QLabel, 2>, ControlArrayElement<QLabel, 4>,
                 ControlArrayElement<QLabel, LargestCellCount>,
                 ControlArrayElement<QRadioButton, LargestCellCount>>
        member;
};

// One control as the layout gives it. Places and sizes are in twips from the
// parent's top-left corner; an empty text is none.
struct LayoutRow {
    ControlSlot control;
    QString name;
    ControlKind kind;
    QString parent;
    int left, top, width, height;
    QString caption;
    std::optional<QFont> font;
    Look look;
    // The button's icon, the picture box's picture or the cell's picture file.
    QString picture;
    StartState start;
    // For screen readers, where the caption is missing or says too little.
    QString accessibleName;
    QString toolTip;
};

// The window's layout: its client area, and a row for each control, grouped
// by container and listed front to back within each. The window makes its
// controls from it; the start-up benchmark's floor makes plain Qt widgets
// from the same data.
struct Layout {
    // The client area's size in twips, and its colour.
    int width, height;
    QColor background;
    // The face of the controls whose rows give none.
    QFont font;
    std::vector<LayoutRow> rows;
};

// Written out in brelune_layout.cpp.
Layout WindowLayout();

// Layout lengths are given in twips (1/1440 inch); this converts a place and
// size to pixels at the logical resolution of the widget's screen.
QRect TwipsRect(const QWidget &widget, int left, int top, int width, int height);

// Makes the controls of the rows on the client area, each in its container
// (the client area, or a frame or group of an earlier row) and at its place.
// Each goes behind those of its container made before it, so the order of
// the rows is the stacking order. Gives the controls in the rows' order.
std::vector<QWidget *> BuildControls(const std::vector<LayoutRow> &rows, QWidget &client);

// A list of controls from single controls, arrays of them and views of
// arrays, in the order given.
inline void AppendControls(std::vector<QWidget *> &list, QWidget *control)
{
    list.push_back(control);
}

template <std::ranges::range Controls>
void AppendControls(std::vector<QWidget *> &list, const Controls &controls)
{
    for (QWidget *control : controls)
        list.push_back(control);
}

template <typename... Parts> std::vector<QWidget *> ControlList(const Parts &...parts)
{
    std::vector<QWidget *> list;
    (AppendControls(list, parts), ...);
    return list;
}
