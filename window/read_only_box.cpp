#include "read_only_box.h"

#include <QAccessibleWidget>
#include <QFocusEvent>

namespace {

// Qt's own line edit reports each character as a text run of its own with
// no length, which leads screen readers to drop the last character, and
// marks read-only text as editable, which leads them to speak every change
// after a Tab as if it were typed. The box says what it is instead.
class AccessibleReadOnlyBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReadOnlyBox(QLineEdit *box)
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
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->text().size()); }

    // The box has one font and one colour: the whole text is one run.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int) override { box()->deselect(); }

    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }

    // Where a character stands on the screen, from the box's font and its
    // centred text.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const QFontMetrics metrics(box()->font());
        const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int left = inside.left() + (inside.width() - metrics.horizontalAdvance(text)) / 2
            + metrics.horizontalAdvance(text.left(offset));
        const int top = inside.top() + (inside.height() - metrics.height()) / 2;
        return QRect(box()->mapToGlobal(QPoint(left, top)),
                     QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height()));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int, int) override { }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *accessibleReadOnlyBox(const QString &className, QObject *object)
{
    if (className != QLatin1String("ReadOnlyBox") || !object->isWidgetType())
        return nullptr;
    return new AccessibleReadOnlyBox(static_cast<QLineEdit *>(object));
}

} // namespace

ReadOnlyBox::ReadOnlyBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleReadOnlyBox);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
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
