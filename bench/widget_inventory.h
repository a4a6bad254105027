// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Once the window has painted, prints a line for each widget in it, sorted,
// and ends the program: its Qt class (the first of its classes that is Qt's),
// its name, its place in its parent, whether it shows and takes clicks, its
// text and its face; for a menu, its title and its commands; then one of Qt's
// own texts, in English unless Qt's translation was loaded. Two windows that
// print the same lines hold the same widgets and loaded as much.
class InventoryPrinter : public QObject {
public:
    explicit InventoryPrinter(QWidget &window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !printed) {
            printed = true;
            QTimer::singleShot(0, this, [this] {
                print();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static QString qtClass(const QObject &object)
    {
        const QMetaObject *meta = object.metaObject();
        while (meta && !QByteArray(meta->className()).startsWith('Q'))
            meta = meta->superClass();
        return meta ? QString::fromLatin1(meta->className()) : QString();
    }

    QString line(const QWidget &widget) const
    {
        QString text = widget.property("text").toString();
        if (text.isEmpty())
            text = widget.property("title").toString();
        if (const auto *menu = qobject_cast<const QMenu *>(&widget)) {
            for (const QAction *action : menu->actions())
                text += QLatin1Char('|') + action->text();
        }
        const QRect place = widget.geometry();
        // A menu is named by its title.
        const QString name = qobject_cast<const QMenu *>(&widget) ? QString() : widget.objectName();
        return QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8 \"%9\" %10 %11")
            .arg(qtClass(widget), name)
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(widget.isVisibleTo(&window) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                 widget.isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"), text,
                 widget.font().families().join(QLatin1Char(',')))
            .arg(widget.font().pointSizeF());
    }

    void print() const
    {
        QStringList lines;
        for (const QWidget *widget : window.findChildren<QWidget *>())
            lines << line(*widget);
        lines.sort();
        // Whether Qt's translation was loaded before the first frame.
        lines << QStringLiteral("Qt's own texts: %1")
                     .arg(QCoreApplication::translate("QPlatformTheme", "Cancel"));
        for (const QString &text : lines)
            std::printf("%s\n", qUtf8Printable(text));
        std::fflush(stdout);
    }

    QWidget &window;
    bool printed = false;
};
