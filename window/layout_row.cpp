// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout_row.h"

#include "brelune.h"
#include "colour_index.h"
#include "graphical_button.h"
#include "named.h"
#include "option_group.h"
#include "picture_box.h"
#include "pixel_art.h"
#include "read_only_box.h"
#include "result_box.h"
#include "set_colours.h"
#include "spoken_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace {

template <typename Box = QLineEdit> QLineEdit *textBox(const LayoutRow &row, QWidget *parent)
{
    auto *box = new Box(row.caption, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(row.kind != ControlKind::TextBox);
    return box;
}

QLabel *label(const LayoutRow &row, QWidget *parent)
{
    auto *label = new QLabel(row.caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(row.look.alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

QGroupBox *frame(const LayoutRow &row, QWidget *parent)
{
    auto *frame = new QGroupBox(row.caption, parent);
    frame->setAutoFillBackground(true);
    return frame;
}

// A cell that decodes its built-in picture when it is first shown rather than
// when it is made: at start-up most cells stay hidden. A cell given another
// picture before then keeps that one.
class ImageCell : public QLabel {
public:
    ImageCell(const QString &picture, QWidget *parent) : QLabel(parent), picture(picture) { }

protected:
    void showEvent(QShowEvent *event) override
    {
        if (pixmap().isNull())
            setPixmap(QPixmap(picture));
        QLabel::showEvent(event);
    }

private:
    const QString picture;
};

QLabel *imageBox(const LayoutRow &row, QWidget *parent)
{
    auto *cell = new ImageCell(QStringLiteral(":/pictures/") + row.picture, parent);
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    cell->setLineWidth(1);
    // The border is black in every scheme, as a light one draws it: a dark
    // scheme's light text colour would vanish on the yellow of a question.
    QPalette border;
    border.setColor(QPalette::WindowText, Colour(ColourIndex::Black));
    cell->setPalette(border);
    cell->setScaledContents(true);
    return cell;
}

// Enter presses the focused button, as Space does.
template <typename Button> Button *pushButton(Button *button)
{
    button->setAutoDefault(true);
    return button;
}

// The options form one stop of the Tab order, at the selected option; the
// arrow keys move within the group, and a click still gives the focus.
QRadioButton *option(const LayoutRow &row, QWidget *parent)
{
    auto *option = new OptionButton(row.caption, parent);
    const auto tabStopWhenSelected = [option](bool selected) {
        option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    };
    tabStopWhenSelected(false);
    QObject::connect(option, &QRadioButton::toggled, option, tabStopWhenSelected);
    return option;
}

QWidget *newControl(const LayoutRow &row, QWidget *parent)
{
    switch (row.kind) {
    case ControlKind::GraphicalButton:
        return pushButton(new GraphicalButton(row.caption, PixelArtIcon(row.picture), parent));
    case ControlKind::Button:
        return pushButton(new QPushButton(row.caption, parent));
    case ControlKind::TextBox:
        return textBox(row, parent);
    case ControlKind::ReadOnlyTextBox:
        return textBox<ReadOnlyBox>(row, parent);
    case ControlKind::ResultBox:
        return textBox<ResultBox>(row, parent);
    case ControlKind::Label:
        return label(row, parent);
    case ControlKind::Frame:
        return frame(row, parent);
    case ControlKind::Option:
        return option(row, parent);
    case ControlKind::OptionGroup:
        return new OptionGroup(row.caption, parent);
    case ControlKind::PictureBox:
        return new PictureBox(row.look.background, QAccessible::Graphic, parent);
    case ControlKind::GraphBox:
        return new PictureBox(row.look.background, QAccessible::Chart, parent);
    case ControlKind::ImageBox:
        return imageBox(row, parent);
    }
    qFatal("unknown kind of control for %s", qPrintable(row.name));
}

bool isPictureBox(const LayoutRow &row)
{
    return row.kind == ControlKind::PictureBox || row.kind == ControlKind::GraphBox;
}

// Makes the control of a row, with everything but its place, in the parent.
QWidget *createControl(const LayoutRow &row, QWidget *parent)
{
    QWidget *control = named(newControl(row, parent), row.name);
    if (row.font)
        control->setFont(*row.font);
    // A picture box paints its own background. Controls without colours of
    // their own take the desktop's, as the client area holds them, whatever
    // colour it paints.
    if (row.look.background.isValid() && !isPictureBox(row))
        SetColours(control, row.look.background, row.look.text);
    // Screen readers are told the captions and tooltips in words, without
    // the symbols a French voice would read out ("Nombre de cases:").
    if (!row.toolTip.isEmpty()) {
        control->setToolTip(row.toolTip);
        if (const QString told = SpokenText(row.toolTip); told != row.toolTip)
            control->setAccessibleDescription(told);
    }
    if (!row.accessibleName.isEmpty())
        control->setAccessibleName(row.accessibleName);
    else if (const QString told = SpokenText(row.caption); told != row.caption)
        control->setAccessibleName(told);
    switch (row.start) {
    case StartState::Shown:
        break;
    case StartState::Hidden:
        control->hide();
        break;
    case StartState::Disabled:
        control->setEnabled(false);
        break;
    case StartState::Selected:
        if (auto *option = qobject_cast<QRadioButton *>(control))
            option->setChecked(true);
        break;
    }
    return control;
}

// Puts a control made from a row at its place, given in pixels. A picture box
// then fits its picture, keeping its top-left corner.
void placeControl(QWidget *control, const LayoutRow &row, const QRect &place)
{
    control->setGeometry(place);
    if (isPictureBox(row) && !row.picture.isEmpty())
        static_cast<PictureBox *>(control)->SetPicture(PixelArtIcon(row.picture), QSize(32, 32));
}

template <typename Control> Control *&heldBy(Brelune &window, ControlMember<Control> member)
{
    return window.*member;
}

template <typename Control, std::size_t Size>
Control *&heldBy(Brelune &window, const ControlArrayElement<Control, Size> &element)
{
    return (window.*element.array).at(element.index);
}

} // namespace

bool ControlSlot::Fill(Brelune &window, QWidget *control) const
{
    return std::visit(
        [&window, control](const auto &slot) {
            auto *&held = heldBy(window, slot);
            held = qobject_cast<std::remove_reference_t<decltype(held)>>(control);
            return held != nullptr;
        },
        member);
}

QRect TwipsRect(const QWidget &widget, int left, int top, int width, int height)
{
    // Edges are converted, not sizes, so that neighbours meet where the
    // twips say they meet.
    const auto x = [&widget](int twips) { return qRound(twips * widget.logicalDpiX() / 1440.0); };
    const auto y = [&widget](int twips) { return qRound(twips * widget.logicalDpiY() / 1440.0); };
    return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
}

std::vector<QWidget *> BuildControls(const std::vector<LayoutRow> &rows, QWidget &client)
{
    std::map<QString, QWidget *> containers = { { client.objectName(), &client } };
    std::vector<QWidget *> controls;
    for (const LayoutRow &row : rows) {
        QWidget *control = createControl(row, containers.at(row.parent));
        placeControl(control, row, TwipsRect(client, row.left, row.top, row.width, row.height));
        control->lower();
        if (row.kind == ControlKind::Frame || row.kind == ControlKind::OptionGroup)
            containers[row.name] = control;
        controls.push_back(control);
    }
    return controls;
}
