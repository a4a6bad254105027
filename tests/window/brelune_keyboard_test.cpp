// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The window from the keyboard: Enter presses the focused button, as Space
// does; after each phase, reached with the mouse, the focus is where the
// next step wants it; the options are one stop of the Tab order; the arrows
// walk the enabled answers and never leave them.

#include "window_driver.h"

namespace {

// Gives the button the focus and presses the key on it, as a pupil who
// reached it with Tab would; false when the button could not take it.
bool press(WindowDriver &pupil, const char *name, Qt::Key key)
{
    auto *button = pupil.find<QAbstractButton>(QLatin1String(name));
    if (!button->isVisible() || !button->isEnabled())
        return false;
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, key);
    return true;
}

// Sets the range of totals through the settings panel and starts an
// exercise from the keyboard; false when a step could not be taken.
bool startWithRange(WindowDriver &pupil, int minimum, int maximum)
{
    if (!pupil.click(QStringLiteral("Command5")))
        return false;
    // The maximum first, so that a minimum above the present maximum stands.
    pupil.dialogs.Answer({ QString::number(maximum), QString::number(minimum) });
    if (!press(pupil, "Command4", Qt::Key_Space) || !press(pupil, "Command3", Qt::Key_Space))
        return false;
    // The first question's total is the lowest, with the largest faces first.
    const int cells = BreluneProbe::State(*pupil.window).CellCount;
    std::vector<int> faces;
    for (int i = 0, left = minimum; minimum > 0 && i < cells; left -= faces.back(), ++i)
        faces.push_back(std::min(left, 6));
    pupil.question(minimum, faces);
    return press(pupil, "Command6", Qt::Key_Return);
}

QString focused(const WindowDriver &pupil)
{
    const QWidget *focus = pupil.window->focusWidget();
    return focus ? focus->objectName() : QString();
}

// Brings the window to a phase with the mouse, as a sighted pupil would:
// the focus is left where the window puts it. A question's total is 5, from
// 2 and 3; the next question's is 7.
bool reachByMouse(WindowDriver &pupil, const QString &phase)
{
    if (phase == "start-up")
        return true;
    if (phase == "settings")
        return pupil.click(QStringLiteral("Command5"));
    pupil.question(5, { 2, 3 });
    if (!pupil.click(QStringLiteral("Command6")))
        return false;
    pupil.question(7, { 3, 4 });
    if (phase == "question")
        return true;
    if (phase == "wrong answer")
        return pupil.answer(4);
    if (!pupil.answer(5))
        return false;
    if (phase == "right answer")
        return true;
    return phase == "finished" && pupil.click(QStringLiteral("Command7"));
}

// What the window shows, in a pupil's words: which phase, the score, and
// the dialogs opened.
QString whatShows(WindowDriver &pupil)
{
    const auto shows = [&pupil](const char *name) { return pupil.find(name)->isVisible(); };
    QString phase = QStringLiteral("no exercise");
    if (shows("Frame1"))
        phase = QStringLiteral("settings");
    else if (shows("Command1"))
        phase = QStringLiteral("right answer");
    else if (shows("Frame2"))
        phase = shows("Picture3") ? QStringLiteral("wrong answer") : QStringLiteral("question");
    QString seen = phase + ", score " + pupil.text(QStringLiteral("Text6")).simplified();
    for (const QString &dialog : pupil.dialogs.TakeShown())
        seen += ", " + dialog.section(QStringLiteral(" | "), 0, 0);
    return seen;
}

Qt::Key arrow(const QString &name)
{
    static const QHash<QString, Qt::Key> keys = { { QStringLiteral("Left"), Qt::Key_Left },
                                                  { QStringLiteral("Right"), Qt::Key_Right },
                                                  { QStringLiteral("Up"), Qt::Key_Up },
                                                  { QStringLiteral("Down"), Qt::Key_Down } };
    return keys.value(name);
}

} // namespace

class BreluneKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    // A whole exercise played with one key on the focused buttons: start,
    // answer, " Suite  ", finish, the settings panel and its entries.
    void enterPressesTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        WindowDriver pupil;
        pupil.question(5, { 2, 3 });
        QVERIFY(press(pupil, "Command6", key));
        QVERIFY(pupil.find("Frame2")->isVisible());
        QCOMPARE(pupil.random.Left(), 0u);

        QVERIFY(press(pupil, "Command2(5)", key));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 1"));
        QVERIFY(pupil.find("Command1")->isVisible());

        pupil.question(7, { 3, 4 });
        QVERIFY(press(pupil, "Command1", key));
        QCOMPARE(pupil.random.Left(), 0u);
        QCOMPARE(pupil.cells(), QStringLiteral("img3/3 img4/4"));

        QVERIFY(press(pupil, "Command7", key));
        QVERIFY(pupil.find("Command6")->isEnabled());
        QVERIFY(!pupil.find("Frame2")->isVisible());

        QVERIFY(press(pupil, "Command5", key));
        QVERIFY(pupil.find("Frame1")->isVisible());
        pupil.dialogs.Answer({ QStringLiteral("3"), QStringLiteral("9") });
        QVERIFY(press(pupil, "Command3", key));
        QVERIFY(press(pupil, "Command4", key));
        QCOMPARE(pupil.text("Text1") + '-' + pupil.text("Text2"), QStringLiteral("3-9"));
    }

    void spaceAndEnterAfterEachPhase_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("shows");
        // Each phase as the mouse leaves it, where the keyboard is, and what
        // Space or Enter then does.
        const std::tuple<const char *, const char *, const char *> rows[] = {
            // Nothing to press: the first box has the keyboard.
            { "start-up", "Text1", "no exercise, score 0" },
            // The lowest answer, 0, which is wrong.
            { "question", "Command2(0)", "wrong answer, score 0/ 1" },
            // The clicked answer again, wrong again.
            { "wrong answer", "Command2(4)", "wrong answer, score 0/ 2" },
            // " Suite  ": the next question.
            { "right answer", "Command1", "question, score 1/ 1" },
            // "Changer le minimum": its dialog, not an exercise.
            { "settings", "Command3", "settings, score 0, unscripted input: Nombre minimum" },
            // "Commencer", for the next exercise, not the rate box.
            { "finished", "Command6", "question, score 0" },
        };
        for (const auto &[phase, focus, shows] : rows) {
            for (const char *key : { "Space", "Enter" })
                QTest::addRow("%s, %s", phase, key) << phase << focus << shows;
        }
    }

    // Space and Enter press what has the keyboard after each phase; no
    // phase leaves it where one of them would start something unwanted.
    void spaceAndEnterAfterEachPhase()
    {
        QFETCH(QString, phase);
        QFETCH(QString, focus);
        QFETCH(QString, shows);
        const bool enter = QString(QTest::currentDataTag()).endsWith(QStringLiteral("Enter"));
        WindowDriver pupil;
        QVERIFY(reachByMouse(pupil, phase));
        pupil.dialogs.TakeShown();
        QCOMPARE(focused(pupil), focus);
        QTest::keyClick(pupil.window->focusWidget(), enter ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(whatShows(pupil), shows);
    }

    // The group of options is one stop of the Tab order and takes the focus
    // at its selected option; the arrow keys move within it, and Space on
    // the selected option changes nothing.
    void tabIntoTheOptionGroup()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        QWidget *window = pupil.window.get();
        const auto focused = [window] {
            return window->focusWidget() ? window->focusWidget()->objectName() : QString();
        };
        pupil.find("Command3")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Option1(1)"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(BreluneProbe::State(*pupil.window).CellCount, 2);

        // Out of the group and back in, from either side.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Command6"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("Option1(1)"));

        QTest::keyClick(window->focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Option1(2)"));
        QCOMPARE(BreluneProbe::State(*pupil.window).CellCount, 3);
        QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("Command3"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Option1(2)"));
    }

    void arrowsWalkTheEnabledAnswers_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("landing");
        // The grid is four rows of ten, 0 at the top left.
        QTest::newRow("0-12: Right") << 0 << 12 << 0 << "Right" << 1;
        QTest::newRow("0-12: Left from the lowest stays") << 0 << 12 << 0 << "Left" << 0;
        QTest::newRow("0-12: Up from the top row stays") << 0 << 12 << 4 << "Up" << 4;
        QTest::newRow("0-12: Down") << 0 << 12 << 2 << "Down" << 12;
        QTest::newRow("0-12: Down onto a disabled answer stays") << 0 << 12 << 3 << "Down" << 3;
        QTest::newRow("0-12: Right from the highest stays") << 0 << 12 << 12 << "Right" << 12;
        QTest::newRow("0-12: Right at the end of a row") << 0 << 12 << 9 << "Right" << 10;
        QTest::newRow("0-12: Left at the start of a row") << 0 << 12 << 10 << "Left" << 9;
        QTest::newRow("0-12: Up") << 0 << 12 << 11 << "Up" << 1;
        QTest::newRow("5-25: Left from the lowest stays") << 5 << 25 << 5 << "Left" << 5;
        QTest::newRow("5-25: Up onto a disabled answer stays") << 5 << 25 << 14 << "Up" << 14;
        QTest::newRow("5-25: Up") << 5 << 25 << 15 << "Up" << 5;
        QTest::newRow("5-25: Down twice") << 5 << 25 << 5 << "Down Down" << 25;
        QTest::newRow("5-25: Down past the highest stays") << 5 << 25 << 16 << "Down Down" << 16;
        QTest::newRow("5-25: Right from the highest stays") << 5 << 25 << 25 << "Right" << 25;
        QTest::newRow("30-36: Down from the last row stays") << 30 << 36 << 33 << "Down" << 33;
        QTest::newRow("30-36: Right to the end and back")
            << 30 << 36 << 35 << "Right Right Left" << 35;
        QTest::newRow("7-8: across and back") << 7 << 8 << 8 << "Left Up Down Right Right" << 8;
    }

    // Left and Right go to the previous or next enabled answer, Up and Down
    // to the one a row above or below; where there is none, the focus stays.
    void arrowsWalkTheEnabledAnswers()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(int, landing);
        WindowDriver pupil;
        QVERIFY(startWithRange(pupil, minimum, maximum));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("%1-%2").arg(minimum).arg(maximum));
        QCOMPARE(focused(pupil), QStringLiteral("Command2(%1)").arg(minimum));
        pupil.find(QStringLiteral("Command2(%1)").arg(start))->setFocus(Qt::TabFocusReason);
        for (const QString &key : keys.split(' '))
            QTest::keyClick(pupil.window->focusWidget(), arrow(key));
        QCOMPARE(focused(pupil), QStringLiteral("Command2(%1)").arg(landing));
        // Nothing was answered on the way.
        QCOMPARE(pupil.text("Text6"), QStringLiteral("0"));
    }

    // A whole exercise with the arrows and Enter alone: the focus starts on
    // the lowest answer after "Commencer" and after " Suite  ", and Tab still
    // walks the answers from the highest down.
    void exerciseWithArrowsAndEnter()
    {
        WindowDriver pupil;
        QVERIFY(startWithRange(pupil, 3, 9));
        QCOMPARE(focused(pupil), QStringLiteral("Command2(3)"));
        QTest::keyClick(pupil.window->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(pupil), QStringLiteral("Command2(4)"));
        pupil.question(5, { 2, 3 });
        QVERIFY(press(pupil, "Command7", Qt::Key_Return));
        QVERIFY(press(pupil, "Command6", Qt::Key_Return));
        const auto key
            = [&pupil](Qt::Key key) { QTest::keyClick(pupil.window->focusWidget(), key); };
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 0/ 1"));
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 2"));
        QCOMPARE(focused(pupil), QStringLiteral("Command1"));
        pupil.question(9, { 4, 5 });
        key(Qt::Key_Return);
        QCOMPARE(focused(pupil), QStringLiteral("Command2(3)"));
        key(Qt::Key_Backtab);
        key(Qt::Key_Down);
        QCOMPARE(focused(pupil), QStringLiteral("Command2(4)"));
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Right);
        key(Qt::Key_Enter);
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 2/ 3"));
    }
};

QTEST_MAIN(BreluneKeyboardTest)
#include "brelune_keyboard_test.moc"
