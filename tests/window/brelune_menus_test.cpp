// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_driver.h"

#include <QAction>

namespace {

const QString nameDialog
    = QStringLiteral("input: Brelune CP: saisie du nom du joueur | Tapez votre nom: | ");

void trigger(WindowDriver &pupil, const char *item)
{
    pupil.find<QAction>(QLatin1String(item))->trigger();
}

} // namespace

class BreluneMenusTest : public QObject {
    Q_OBJECT

private slots:
    // The name dialog always opens empty; its text is shown as typed, and
    // cancelling or accepting it empty erases the name.
    void pupilsName()
    {
        WindowDriver pupil;
        pupil.dialogs.Answer({ QStringLiteral("  Léa Dupont-Martin  "), QString(),
                               QStringLiteral("Zoé"), std::nullopt });
        trigger(pupil, "Saisie_nom");
        QCOMPARE(pupil.text("Label5"), QStringLiteral("  Léa Dupont-Martin  "));
        trigger(pupil, "Saisie_nom");
        QCOMPARE(pupil.text("Label5"), QString());
        trigger(pupil, "Saisie_nom");
        QCOMPARE(pupil.text("Label5"), QStringLiteral("Zoé"));
        trigger(pupil, "Saisie_nom");
        QCOMPARE(pupil.text("Label5"), QString());
        QCOMPARE(pupil.dialogs.TakeShown(),
                 QStringList({ nameDialog, nameDialog, nameDialog, nameDialog }));
    }

    // A name that looks like markup is shown as it was typed.
    void nameIsPlainText()
    {
        WindowDriver pupil;
        pupil.dialogs.Answer({ QStringLiteral("<b>Tom</b> <img src=x>") });
        trigger(pupil, "Saisie_nom");
        const auto *label = pupil.find<QLabel>(QStringLiteral("Label5"));
        QCOMPARE(label->text(), QStringLiteral("<b>Tom</b> <img src=x>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The name stays through starting, finishing and restarting.
    void nameSurvivesExercises()
    {
        WindowDriver pupil;
        pupil.dialogs.Answer({ QStringLiteral("Inès") });
        trigger(pupil, "Saisie_nom");
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.click("Command7"));
        pupil.question(8, { 4, 4 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.text("Label5"), QStringLiteral("Inès"));
    }

    void help()
    {
        WindowDriver pupil;
        trigger(pupil, "aide");
        QCOMPARE(pupil.dialogs.TakeShown(),
                 QStringList({ "message: Aide de Brelune CP | Il faut compter le nombre de points "
                               "sur les brelune puis cliquer sur le bouton correspondant pour "
                               "répondre." }));
    }

    // The title carries the release (project() in CMake), which raising
    // changes with nothing else. Seven lines: the fourth empty, the sixth
    // indented by a tab, no line feed after the last.
    void about()
    {
        const QString version = QStringLiteral(RELEASE_VERSION);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(version).hasMatch(),
                 qPrintable(version));
        WindowDriver pupil;
        trigger(pupil, "about");
        const QStringList shown = pupil.dialogs.TakeShown();
        QCOMPARE(shown.size(), 1);
        const QString prefix = "message: A propos de Brelune CP " + version + " | ";
        QVERIFY(shown[0].startsWith(prefix));
        const QStringList lines = shown[0].mid(prefix.size()).split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Programme éducatif Cycle II"));
        const QRegularExpression labelled(QStringLiteral("^\\w+: +\\S"));
        QVERIFY2(labelled.match(lines[1]).hasMatch(), qPrintable(lines[1]));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\w+: +\\S.* +\\S+ 20\\d\\d$"))
                     .match(lines[2])
                     .hasMatch(),
                 qPrintable(lines[2]));
        QCOMPARE(lines[3], QString());
        QCOMPARE(lines[4], QStringLiteral("Mises à jour sur Internet:"));
        QVERIFY2(lines[5].startsWith(QStringLiteral("\thttps://")), qPrintable(lines[5]));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\w+: +\\S+@\\S+$")).match(lines[6]).hasMatch(),
            qPrintable(lines[6]));
    }

    // The commands work in every phase and change nothing of the exercise.
    void commandsInEveryPhase()
    {
        WindowDriver pupil;
        const auto useMenus = [&pupil] {
            const QString phase = pupil.phase() + pupil.colours() + pupil.cells();
            pupil.dialogs.Answer({ QStringLiteral("Max") });
            trigger(pupil, "Saisie_nom");
            trigger(pupil, "aide");
            trigger(pupil, "about");
            QCOMPARE(pupil.dialogs.TakeShown().size(), 3);
            QCOMPARE(pupil.phase() + pupil.colours() + pupil.cells(), phase);
            QCOMPARE(pupil.text("Label5"), QStringLiteral("Max"));
        };
        QVERIFY(pupil.click("Command5"));
        useMenus();
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        useMenus();
        QVERIFY(pupil.answer(5));
        useMenus();
        QVERIFY(pupil.click("Command7"));
        useMenus();
    }

    // Quitting closes the window at once, also during an exercise.
    void quit()
    {
        WindowDriver pupil;
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        trigger(pupil, "quitter");
        QVERIFY(!pupil.window->isVisible());
        QCOMPARE(pupil.dialogs.TakeShown(), QStringList());
    }
};

QTEST_MAIN(BreluneMenusTest)
#include "brelune_menus_test.moc"
