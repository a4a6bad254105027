// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

#ifdef Q_OS_WASM
#include "page_announcement.h"
#endif

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
const QLatin1String notificationName("Announcer");

QAccessibleInterface *accessibleNotification(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || object->objectName() != notificationName)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

QWidget *newNotification(QWidget *parent)
{
    QAccessible::installFactory(accessibleNotification); // Qt keeps a factory once
    auto *notification = new QWidget(parent);
    notification->setObjectName(notificationName);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification->setGeometry(0, 0, 0, 0);
    notification->hide();
    return notification;
}
#endif

} // namespace

Announcer::Announcer(QWidget *parent)
    : QObject(parent), window(parent->window())
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
      ,
      notification(newNotification(parent))
#endif
{
    window->installEventFilter(this);
}

void Announcer::Say(const QString &message)
{
    if (window->isActiveWindow())
        Show(message);
    else
        waiting = message;
}

// Screen readers present a window that becomes active, and then its focused
// control, cutting off whatever they were saying; Qt gives the focus back
// right after the activation, so the message follows one turn later.
bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !waiting.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            if (!waiting.isEmpty())
                Show(std::exchange(waiting, QString()));
        });
    }
    return QObject::eventFilter(watched, event);
}

// Said from the window, which screen readers know to be showing, and
// politely, after what they are saying of the focus. Before Qt 6.8 there is
// no announcement: a notification is spoken when it appears, so the message
// is hidden and shown again, and a second wrong answer is heard as the first
// was.
void Announcer::Show(const QString &message)
{
#ifdef Q_OS_WASM
    SayInPage(message);
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, message);
    QAccessible::updateAccessibility(&announcement);
#else
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
#endif
}
