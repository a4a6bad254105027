#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// What a text box or a label of the window shows; the control must exist.
inline QString ShownText(const QWidget &window, const QString &name)
{
    if (const auto *box = window.findChild<QLineEdit *>(name))
        return box->text();
    const auto *label = window.findChild<QLabel *>(name);
    if (!label)
        qFatal("no text box or label named %s", qPrintable(name));
    return label->text();
}

// Clicks a button, which must be showing and enabled, as a pupil can only
// click those; false when it is not.
inline bool ClickButton(QWidget &window, const QString &name)
{
    auto *button = window.findChild<QAbstractButton *>(name);
    if (!button)
        qFatal("no button named %s", qPrintable(name));
    if (!button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}
