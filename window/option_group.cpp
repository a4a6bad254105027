#include "option_group.h"

#include <QAccessibleWidget>

namespace {

// A filler rather than a panel: screen readers then say the group's name
// once, as the options' label, not a second time as a panel entered.
QAccessibleInterface *accessibleOptionGroup(const QString &className, QObject *object)
{
    if (className != QLatin1String("OptionGroup") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
}

} // namespace

OptionGroup::OptionGroup(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
    QAccessible::installFactory(accessibleOptionGroup); // Qt keeps a factory once
    // Qt would name a group inside a frame after the frame's title.
    setAccessibleName(title);
}

// The label above the options shows the title already.
void OptionGroup::paintEvent(QPaintEvent *) { }
