// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "option_group.h"

#include <QAccessibleWidget>

namespace {

// A filler rather than a panel: screen readers then say the group's name
// once, as the options' label, not a second time as a panel entered. It
// lists the options front to back, where Qt lists a widget's children back
// to front.
class AccessibleOptionGroup : public QAccessibleWidget {
public:
    explicit AccessibleOptionGroup(QWidget *group) : QAccessibleWidget(group, QAccessible::Client)
    {
    }

    QAccessibleInterface *child(int index) const override
    {
        return QAccessibleWidget::child(childCount() - 1 - index);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int backToFront = QAccessibleWidget::indexOfChild(child);
        return backToFront < 0 ? backToFront : childCount() - 1 - backToFront;
    }
};

QAccessibleInterface *accessibleOptionGroup(const QString &className, QObject *object)
{
    if (className != QLatin1String("OptionGroup") || !object->isWidgetType())
        return nullptr;
    return new AccessibleOptionGroup(static_cast<QWidget *>(object));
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
