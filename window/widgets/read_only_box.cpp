// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_only_box.h"

#include "contrast.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// Qt's own line edit reports each character as a text run of its own with
// no length, which leads screen readers to drop the last character, and
// marks read-only text as editable, which leads them to speak every change
// after a Tab as if it were typed. The box says what it is instead. Where the
// box is told in words ("1 sur 2" for " 1/ 2"), the words have no place of
// their own on the screen: each of them stands where the whole text does, and
// the caret and a selection cover the whole of them.
class AccessibleReadOnlyBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReadOnlyBox(ReadOnlyBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->Spoken();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return box()->Spoken().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->Spoken().size()); }

    // The box has one font and one colour: the whole text is one run.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    int cursorPosition() const override { return toldAsShown() ? box()->cursorPosition() : 0; }

    void setCursorPosition(int position) override
    {
        if (toldAsShown())
            box()->setCursorPosition(position);
    }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = toldAsShown() ? box()->selectionStart() : 0;
            *endOffset = toldAsShown() ? box()->selectionEnd() : characterCount();
        }
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int) override { box()->deselect(); }

    void setSelection(int, int startOffset, int endOffset) override
    {
        if (toldAsShown())
            box()->setSelection(startOffset, endOffset - startOffset);
        else if (endOffset > startOffset)
            box()->selectAll();
    }

    // Where a character stands on the screen, from the box's font and its
    // centred text.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QString text = box()->text();
        const QFontMetricsF metrics(box()->font());
        const QPointF start = box()->TextPosition();
        const QRectF character = toldAsShown()
            ? QRectF(start.x() + metrics.horizontalAdvance(text.left(offset)),
                     start.y() - metrics.ascent(), metrics.horizontalAdvance(text.at(offset)),
                     metrics.height())
            : QRectF(start.x(), start.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                     metrics.height());
        return QRect(box()->mapToGlobal(character.topLeft().toPoint()), character.size().toSize());
    }

    // The character drawn there: the line edit's own answer is the nearest
    // place between characters, in the text as it would have placed it.
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

    void scrollToSubstring(int, int) override { }

private:
    ReadOnlyBox *box() const { return static_cast<ReadOnlyBox *>(widget()); }
    bool toldAsShown() const { return box()->Spoken() == box()->text(); }
};

QAccessibleInterface *accessibleReadOnlyBox(const QString &className, QObject *object)
{
    if (className != QLatin1String("ReadOnlyBox") || !object->isWidgetType())
        return nullptr;
    return new AccessibleReadOnlyBox(static_cast<ReadOnlyBox *>(object));
}

} // namespace

ReadOnlyBox::ReadOnlyBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    QAccessible::installFactory(accessibleReadOnlyBox); // Qt keeps a factory once
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    SetTextColour(QColor());
}

QColor ReadOnlyBox::Background() const
{
    // The box's own palette holds no base: see SetTextColour.
    return background.isValid() ? background : QApplication::palette(this).color(QPalette::Base);
}

void ReadOnlyBox::SetBackground(const QColor &colour)
{
    if (colour == background)
        return;
    background = colour;
    SetTextColour(colour.isValid() ? ReadableTextOn(colour) : QColor());
    update();
}

// The palette is set only when the text colour changes: once, the first
// time the program colours the box, since black reads on every colour it
// gives a box. A selection is drawn by the line edit, from the palette.
void ReadOnlyBox::SetTextColour(const QColor &colour)
{
    if (colour == textColour && palette().isBrushSet(QPalette::Active, QPalette::Base))
        return;
    textColour = colour;
    // The style draws the frame over the colour the box has painted; every
    // other colour is the desktop's unless given here.
    QPalette own;
    own.setColor(QPalette::Base, Qt::transparent);
    if (colour.isValid())
        own.setColor(QPalette::Text, colour);
    setPalette(own);
}

// A line edit selects all its text when Tab reaches it, ready to be typed
// over; there is nothing to type over here, and screen readers would say
// "selected" on the way in and "unselected" on the way out.
void ReadOnlyBox::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        break;
    }
    default:
        QLineEdit::focusInEvent(event);
    }
}

// Inside the frame and the text margins: where the line edit lays its text.
QRect ReadOnlyBox::TextArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins());
}

// Centred across the text's advance, and at the height where the line edit
// itself would put it.
QPointF ReadOnlyBox::TextPosition() const
{
    const QRect area = TextArea();
    const QFontMetricsF metrics(font());
    const int top = area.top() + (area.height() - QFontMetrics(font()).height() + 1) / 2;
    return { area.left() + (area.width() - metrics.horizontalAdvance(text())) / 2,
             top + metrics.ascent() };
}

// A line edit centres its text only when the text fits with room to spare
// for the widest overhang of any letter of the font, and aligns it left
// otherwise: the clock's figures nearly fill their box, and would stand off
// centre. The box draws its text itself, unless some of it is selected: the
// line edit draws a selection where it places the text, which is also where
// it finds the characters under the mouse.
void ReadOnlyBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Background());
    if (hasSelectedText()) {
        painter.end();
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(TextArea());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(TextPosition(), text());
}
