// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's French translation, installed as the program installs it: not for the
// window's first frame, which shows none of Qt's own texts, but before the
// first one of them is shown or said. Each test starts with the translation
// out, as the program starts.

#include "dialogs.h"
#include "program.h"

#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QTranslator>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

namespace {

QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// The commands of a text box's context menu, asked for as a right click
// asks: the menu opens, its texts are read, and it closes.
QStringList contextMenu(QWidget *box)
{
    const QPoint inside = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &event);
    QStringList texts;
    if (QWidget *menu = QApplication::activePopupWidget()) {
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        menu->close();
    }
    return texts;
}

void setScreenReader(bool listening)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

} // namespace

class FrenchTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
        InstallFrenchTranslationWhenNeeded(*qApp);
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }

    void cleanup()
    {
        // The translation in, the watcher goes; then the translation goes.
        setScreenReader(true);
        setScreenReader(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(qApp->findChildren<QTranslator *>());
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }

    // The window opens and is drawn without Qt's texts.
    void notForTheFirstFrame()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        QCoreApplication::processEvents();
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
        QCOMPARE(qApp->findChildren<QTranslator *>().size(), 0);
    }

    // A right click on the window's boxes shows Qt's commands in French,
    // from the first one.
    void contextMenuOfTheWindow()
    {
        WindowDriver pupil;
        const QStringList commands = contextMenu(pupil.find(QStringLiteral("Text1")));
        QVERIFY2(commands.contains(QStringLiteral("Cop&ier")), qPrintable(commands.join(", ")));
        QVERIFY2(commands.contains(QStringLiteral("Tout sélectionner")),
                 qPrintable(commands.join(", ")));
        QCOMPARE(qtCancel(), QStringLiteral("Annuler"));
    }

    // The name dialog keeps the program's French buttons, and its text box's
    // commands are Qt's, in French, the first time.
    void nameDialog()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QStringList buttons;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons << button->text();
        const QStringList commands = contextMenu(dialog->findChild<QLineEdit *>());
        dialog->reject();
        buttons.sort();
        QCOMPARE(buttons, QStringList({ "Annuler", "OK" }));
        QVERIFY2(commands.contains(QStringLiteral("Co&ller")), qPrintable(commands.join(", ")));
    }

    // A screen reader starting gets the kinds of control in French: Qt's
    // bridge translates them once, as it starts serving it.
    void screenReader()
    {
        WindowDriver pupil;
        setScreenReader(true);
        QCOMPARE(QCoreApplication::translate("QSpiAccessibleBridge", "push button"),
                 QStringLiteral("bouton"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrenchTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "french_translation_test.moc"
