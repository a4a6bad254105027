#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>
#include <ranges>
#include <vector>

class QWidget;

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

// The member of the window that holds a control, whatever the control's class.
class ControlSlot {
public:
    template <typename Control>
    ControlSlot(Control *&member) : member(&member), store(&Store<Control>)
    {
    }

    // Puts the control into the member; false when it is not of the member's
    // class.
    bool Fill(QWidget *control) const { return store(member, control); }

private:
    template <typename Control> static bool Store(void *member, QWidget *control)
    {
        auto *typed = qobject_cast<Control *>(control);
        *static_cast<Control **>(member) = typed;
        return typed != nullptr;
    }

    void *member;
    bool (*store)(void *, QWidget *);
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

// Makes the control of a row, with everything but its place, in the parent.
QWidget *CreateControl(const LayoutRow &row, QWidget *parent);

// Puts a control made from a row at its place, given in pixels. A picture box
// then fits its picture, keeping its top-left corner.
void PlaceControl(QWidget *control, const LayoutRow &row, const QRect &place);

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
