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

// A radio button over its whole place: Qt's own presents a radio button
// where the style's click area lies.
class AccessibleOptionButton : public QAccessibleWidget {
public:
    explicit AccessibleOptionButton(OptionButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return option()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        state.pressed = option()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (option()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == toggleAction() || actionName == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    OptionButton *option() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *accessibleOptions(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("OptionGroup"))
        return new AccessibleOptionGroup(static_cast<QWidget *>(object));
    if (className == QLatin1String("OptionButton"))
        return new AccessibleOptionButton(static_cast<OptionButton *>(object));
    return nullptr;
}

} // namespace

OptionGroup::OptionGroup(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
    QAccessible::installFactory(accessibleOptions); // Qt keeps a factory once
    // Qt would name a group inside a frame after the frame's title.
    setAccessibleName(title);
}

// The label above the options shows the title already.
void OptionGroup::paintEvent(QPaintEvent *) { }

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    QAccessible::installFactory(accessibleOptions);
    // A dark scheme's base and text would draw the circle in nearly the
    // colour of the panel around it.
    QPalette indicator;
    indicator.setColor(QPalette::Base, QColor(255, 255, 255));
    indicator.setColor(QPalette::Text, QColor(0, 0, 0));
    setPalette(indicator);
}

bool OptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}
