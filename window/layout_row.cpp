#include "layout_row.h"

#include "graphical_button.h"
#include "named.h"
#include "option_group.h"
#include "picture_box.h"
#include "pixel_art.h"
#include "read_only_box.h"
#include "result_box.h"
#include "set_colours.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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
    auto *option = new QRadioButton(row.caption, parent);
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

} // namespace

QWidget *CreateControl(const LayoutRow &row, QWidget *parent)
{
    QWidget *control = named(newControl(row, parent), row.name);
    if (row.font)
        control->setFont(*row.font);
    // A picture box paints its own background.
    if (row.look.background.isValid() && !isPictureBox(row))
        SetColours(control, row.look.background, row.look.text);
    else if (row.kind == ControlKind::Frame || row.kind == ControlKind::Label)
        SetStandardColours(control);
    if (!row.toolTip.isEmpty())
        control->setToolTip(row.toolTip);
    if (!row.accessibleName.isEmpty())
        control->setAccessibleName(row.accessibleName);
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

void PlaceControl(QWidget *control, const LayoutRow &row, const QRect &place)
{
    control->setGeometry(place);
    if (isPictureBox(row) && !row.picture.isEmpty())
        static_cast<PictureBox *>(control)->SetPicture(PixelArtIcon(row.picture), QSize(32, 32));
}
