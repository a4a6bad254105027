// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_driver.h"

namespace {

// Dialog texts as the driver records them: a kind, a title and a text joined by " | ". The entries
// test compares whole lists of these, so their spacing must match the program's texts character
// for character.
const QString attention = QStringLiteral("message: Attention ! | ");
const QString message1 = attention
    + "Nombre trop grand, changer d'abord le nombre maximum.    Correction automatique.";
const QString message3 = attention
    + "Nombre trop grand, 36 est le maximum.                    Correction automatique.";
const QString message4 = attention
    + "Nombre trop petit, changez d'abord le nombre minimum.                 Correction "
      "automatique.";
const QString message5 = attention + "Adaptation automatique du mombre de cases.";
const QString minimumDialog
    = QStringLiteral("input: Nombre minimum | Tapez le plus petit nombre à utiliser: | 0");
const QString maximumDialog
    = QStringLiteral("input: Nombre maximum | Tapez le plus grand nombre à utiliser: | 10");

} // namespace

using Answer = std::optional<QString>;

// Each test builds a fresh WindowDriver and usually opens the settings panel with "Command5"
// first. It queues typed answers with dialogs.Answer before the click that opens the dialogs, then
// checks the recorded messages, the range boxes, the enabled answer buttons and the cells.
class BreluneSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // "Régler" opens the panel and leaves "Commencer" usable.
    void openingThePanel()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        // The phase string lists every watched control in a fixed order, so this one comparison
        // pins all of their states together.
        QCOMPARE(pupil.phase(),
                 QStringLiteral("Command5 disabled, Command6 enabled, Command7 disabled, "
                                "Command1 hidden, Frame1 shown, Frame2 hidden, Timer1 running"));
        // Two selected cells is the starting count; entries relies on this when cellsBefore is 2
        // and it clicks no option.
        QCOMPARE(pupil.selectedCells(), 2);
        // The range boxes stay in front of the panel.
        QVERIFY(pupil.find("Text1")->isVisible());
        QVERIFY(pupil.find("Text2")->isVisible());
    }

    void entries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Answer>("typed");
        QTest::addColumn<int>("cellsBefore");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("cells");

        // Rows named "cancelled" pass std::nullopt as the typed answer; every other row types the
        // given string into the dialog.
        const auto row = [](const char *name, const char *button, Answer typed, int cellsBefore,
                            QStringList messages, const char *range, int cells) {
            QTest::newRow(name) << QString::fromLatin1(button) << typed << cellsBefore << messages
                                << QString::fromLatin1(range) << cells;
        };
        // clang-format off
        row("minimum cancelled", "Command3", std::nullopt, 2, { minimumDialog }, "0-12", 2);
        row("minimum -3", "Command3", "-3", 2, { minimumDialog }, "0-12", 2);
        row("minimum 11", "Command3", "11", 2, { minimumDialog }, "11-12", 2);
        // Starting from 0-12, typing 12 for the minimum shows message1 and leaves 11-12. The
        // thousand nines below end the same way.
        row("minimum equal to the maximum", "Command3", "12", 2, { minimumDialog, message1 }, "11-12", 2);
        row("minimum 2.5", "Command3", "2.5", 2, { minimumDialog }, "2-12", 2);
        row("minimum of a thousand nines", "Command3", QString(1000, '9'), 2, { minimumDialog, message1 }, "11-12", 2);
        // With no maximum typed, the row expects message4 and a range of 0-1.
        row("maximum cancelled", "Command4", std::nullopt, 2, { maximumDialog, message4 }, "0-1", 2);
        // Both "&HFFFF" and 40 end at 36 after message3. Message5 then raises two cells to six,
        // which keeps the maximum within six per cell.
        row("maximum &HFFFF", "Command4", "&HFFFF", 2, { maximumDialog, message3, message5 }, "0-36", 6);
        row("maximum 40 with 2 cells", "Command4", "40", 2, { maximumDialog, message3, message5 }, "0-36", 6);
        row("maximum 12,7", "Command4", "12,7", 2, { maximumDialog }, "0-12", 2);
        // These rows start from cellsBefore cells and expect the cell count given in the last
        // column, with message5 shown whenever that count changes.
        row("maximum 12 with 1 cell", "Command4", "12", 1, { maximumDialog, message5 }, "0-12", 3);
        row("maximum 7 with 1 cell", "Command4", "7", 1, { maximumDialog, message5 }, "0-7", 2);
        row("maximum 20 with 2 cells", "Command4", "20", 2, { maximumDialog, message5 }, "0-20", 4);
        row("maximum 36 with 6 cells", "Command4", "36", 6, { maximumDialog }, "0-36", 6);
        // clang-format on
    }

    // Entries are corrected with the messages they call for; the answer
    // buttons, the range boxes, the option and the cells follow.
    void entries()
    {
        QFETCH(QString, button);
        QFETCH(Answer, typed);
        QFETCH(int, cellsBefore);
        QFETCH(QStringList, messages);
        QFETCH(QString, range);
        QFETCH(int, cells);

        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        // Option1(n) selects n + 1 cells, so cellsBefore 1 clicks Option1(0).
        if (cellsBefore != 2)
            QVERIFY(pupil.click(QStringLiteral("Option1(%1)").arg(cellsBefore - 1)));
        pupil.dialogs.Answer({ typed });
        QVERIFY(pupil.click(button));

        // The list holds every dialog the click showed, in order, so a missing, extra or reordered
        // message fails here.
        QCOMPARE(pupil.dialogs.TakeShown(), messages);
        QCOMPARE(pupil.enabledAnswers(), range);
        // Text1 and Text2 joined by '-' take the same "min-max" form as enabledAnswers, so one
        // expected string checks both.
        QCOMPARE(pupil.text("Text1") + '-' + pupil.text("Text2"), range);
        QCOMPARE(pupil.selectedCells(), cells);
        QCOMPARE(pupil.shownCells(), cells);
    }

    // A maximum that needs more cells: message 5 shows before the option is
    // selected; the option's choice then shows the cells with their faces.
    void maximumNeedingMoreCells()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        QStringList whileShown;
        // The callback runs while each message is on screen. It records the state at that moment,
        // before the dialog is dismissed.
        pupil.dialogs.OnMessage([&] {
            whileShown << QStringLiteral("%1 cells selected, %2 shown, Text2 %3")
                              .arg(pupil.selectedCells())
                              .arg(pupil.shownCells())
                              .arg(pupil.text("Text2"));
        });
        pupil.dialogs.Answer({ QStringLiteral("40") });
        QVERIFY(pupil.click("Command4"));
        // Two records, one each for message3 and message5. Both still show 2 cells and a maximum
        // of 12, so the program changes nothing until both messages are gone.
        QCOMPARE(whileShown,
                 QStringList({ "2 cells selected, 2 shown, Text2 12",
                               "2 cells selected, 2 shown, Text2 12" }));
        QCOMPARE(pupil.cells(), QStringLiteral("img1/1 img2/2 img3/3 img4/4 img5/5 img6/6"));
        QCOMPARE(pupil.text("Text2"), QStringLiteral("36"));
    }

    void choosingCells_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("range");
        // Option1(5) is clicked first, giving six cells. For example, one cell (option 0) then
        // lowers a maximum of 12 to 6, and three cells lower 18-20 to 18-18.
        QTest::newRow("one cell, 0 to 12") << ""
                                           << "12" << 0 << "0-6";
        QTest::newRow("one cell, 10 to 12") << "10"
                                            << "12" << 0 << "0-6";
        QTest::newRow("three cells, 18 to 20") << "18"
                                               << "20" << 2 << "18-18";
        QTest::newRow("more cells, 3 to 12") << "3"
                                             << "12" << 4 << "3-12";
    }

    // Fewer cells lower the bounds without a message; more change nothing.
    void choosingCells()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(int, option);
        QFETCH(QString, range);

        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        QVERIFY(pupil.click("Option1(5)"));
        // The answers follow the click order below: Command4 asks for the maximum, then Command3
        // asks for the minimum.
        pupil.dialogs.Answer({ maximum, minimum });
        QVERIFY(pupil.click("Command4"));
        QVERIFY(pupil.click("Command3"));
        // Discards the setup's messages, so the next comparison sees only what the option click
        // shows.
        pupil.dialogs.TakeShown();

        QVERIFY(pupil.click(QStringLiteral("Option1(%1)").arg(option)));
        QCOMPARE(pupil.dialogs.TakeShown(), QStringList());
        QCOMPARE(pupil.enabledAnswers(), range);
        QCOMPARE(pupil.text("Text1") + '-' + pupil.text("Text2"), range);
        QCOMPARE(pupil.shownCells(), option + 1);
    }

    // Four cells right after start-up show the faces 1 to 4.
    void fourCellsAfterStartUp()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        QVERIFY(pupil.click("Option1(3)"));
        QCOMPARE(pupil.cells(), QStringLiteral("img1/1 img2/2 img3/3 img4/4"));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("0-12"));
    }

    // A new minimum keeps what the cells show: after a right answer and the
    // finish, the cells in use still spell the start of the success word.
    void newMinimumKeepsThePictures()
    {
        WindowDriver pupil;
        // Scripts the question that Command6 draws: a total of 5 shown on two cells.
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.answer(5));
        QVERIFY(pupil.click("Command7"));
        QVERIFY(pupil.click("Command5"));
        pupil.dialogs.Answer({ QStringLiteral("3") });
        QVERIFY(pupil.click("Command3"));
        // After the right answer and the finish, the two cells in use show "b" and "r" from the
        // success word, and the new minimum leaves them as they are.
        QCOMPARE(pupil.cells(), QStringLiteral("b/Bravo ! r/Bravo !"));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("3-12"));
    }

    // With a single total every question has it.
    void singleTotal()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        pupil.dialogs.Answer({ QStringLiteral("6") });
        QVERIFY(pupil.click("Command3"));
        QVERIFY(pupil.click("Option1(0)"));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("6-6"));
        // With the range 6-6 and one cell, the scripted question has total 6 on a single face.
        pupil.question(6, { 6 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.cells(), QStringLiteral("img6/6"));
        QVERIFY(pupil.answer(6));
        // One right answer out of one try gives 100, written with a leading space as the rate box
        // formats it.
        QCOMPARE(pupil.text("Text8"), QStringLiteral(" 100%"));
    }
};

QTEST_MAIN(BreluneSettingsTest)
#include "brelune_settings_test.moc"
