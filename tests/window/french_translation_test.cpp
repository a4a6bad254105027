// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in French, with the translation installed before the window
// is made, as the program installs it.

#include "dialogs.h"
#include "program.h"

#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>

namespace {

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

} // namespace

class FrenchTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // A right click on the window's boxes shows Qt's commands in French.
    void contextMenuOfTheWindow()
    {
        WindowDriver pupil;
        const QStringList commands = contextMenu(pupil.find(QStringLiteral("Text1")));
        QVERIFY2(commands.contains(QStringLiteral("Cop&ier")), qPrintable(commands.join(", ")));
        QVERIFY2(commands.contains(QStringLiteral("Tout sélectionner")),
                 qPrintable(commands.join(", ")));
    }

    // The name dialog keeps the program's French buttons, and its text box's
    // commands are Qt's, in French.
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
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallFrenchTranslation(app);
    FrenchTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "french_translation_test.moc"
