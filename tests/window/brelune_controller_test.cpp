// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_driver.h"

namespace {

const QString yellow = QStringLiteral("#ffff00");
const QString lightGreen = QStringLiteral("#00ff00");
const QString lightRed = QStringLiteral("#ff0000");
const QString lightBlue = QStringLiteral("#0000ff");
const QString white = QStringLiteral("#ffffff");

const QString afterStartUp = QStringLiteral(
    "Command5 enabled, Command6 enabled, Command7 disabled, Command1 hidden, Frame1 hidden, "
    "Frame2 hidden, Timer1 running");
const QString questionShown = QStringLiteral(
    "Command5 disabled, Command6 disabled, Command7 enabled, Command1 hidden, Frame1 hidden, "
    "Frame2 shown, Timer1 running");
const QString afterRightAnswer = QStringLiteral(
    "Command5 disabled, Command6 disabled, Command7 enabled, Command1 shown, Frame1 hidden, "
    "Frame2 hidden, Timer1 stopped");
const QString afterFinishing = QStringLiteral(
    "Command5 enabled, Command6 enabled, Command7 disabled, Command1 hidden, Frame1 hidden, "
    "Frame2 hidden, Timer1 stopped");
const QString successWord
    = QStringLiteral("b/Bravo ! r/Bravo ! a/Bravo ! v/Bravo ! o/Bravo ! !/Bravo !");

QString colours(const QString &window, const QString &clock, const QString &answer,
                const QString &answerColour, const char *face = nullptr)
{
    QString text = QStringLiteral("window %1, Text3 %2, Text5 \"%3\" on %4")
                       .arg(window, clock, answer, answerColour);
    return face ? text + ", " + QLatin1String(face) : text;
}

} // namespace

class BreluneControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Start-up: the range 0 to 12 on the answer buttons, two cells with one
    // and two dots, the time of day in the clock box.
    void startUp()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        const QString laidOut = pupil.colours();
        QCOMPARE(pupil.phase(), afterStartUp);
        QCOMPARE(pupil.cells(), QStringLiteral("img1/ img2/"));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("0-12"));
        QCOMPARE(pupil.text("Text1"), QStringLiteral("0"));
        QCOMPARE(pupil.text("Text2"), QStringLiteral("12"));
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("14:05:09"));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("0"));
        QCOMPARE(pupil.colours(), laidOut);
    }

    // A whole exercise: wrong answers, a right one, a pause that is not
    // counted, finishing during a question and starting afresh.
    void wholeExercise()
    {
        WindowDriver pupil;
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.random.Left(), 0u);
        QCOMPARE(pupil.phase(), questionShown);
        QCOMPARE(pupil.colours(), colours(yellow, lightGreen, "?", white));
        QCOMPARE(pupil.cells(), QStringLiteral("img2/2 img3/3"));
        QCOMPARE(pupil.text("Text6") + pupil.text("Text8") + pupil.text("Text7"),
                 QStringLiteral("000"));
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:00"));

        // Two wrong answers: each a try, the clock running on.
        pupil.clock.Advance(10);
        pupil.tick();
        QVERIFY(pupil.answer(7));
        QCOMPARE(pupil.phase(), questionShown);
        QCOMPARE(pupil.colours(), colours(yellow, lightGreen, "7", lightRed, "Picture3"));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 0/ 1"));
        QCOMPARE(pupil.text("Text8"), QStringLiteral(" 0%"));
        QVERIFY(pupil.answer(7));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 0/ 2"));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("0-12"));
        pupil.clock.Advance(5);
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:15"));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("0"));

        // The right answer: the success word in all six cells, the clock held.
        QVERIFY(pupil.answer(5));
        QCOMPARE(pupil.phase(), afterRightAnswer);
        QCOMPARE(pupil.window->focusWidget(), pupil.find("Command1"));
        QCOMPARE(pupil.colours(), colours(yellow, white, "5", lightGreen, "Picture1"));
        QCOMPARE(pupil.cells(), successWord);
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 3"));
        QCOMPARE(pupil.text("Text8"), QStringLiteral(" 33%"));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("4"));

        // A pause of 100 seconds, then the same total again: the same faces.
        pupil.clock.Advance(100);
        pupil.random.Add({ 0.4 });
        QVERIFY(pupil.click("Command1"));
        QCOMPARE(pupil.random.Left(), 0u);
        QCOMPARE(pupil.phase(), questionShown);
        QCOMPARE(pupil.colours(), colours(yellow, lightGreen, "?", white));
        QCOMPARE(pupil.cells(), QStringLiteral("img2/2 img3/3"));
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:15"));
        pupil.clock.Advance(45);
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:01:00"));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("1"));

        // Finishing during a question keeps its cells and hides the answers.
        pupil.clock.Advance(60);
        QVERIFY(pupil.click("Command7"));
        QCOMPARE(pupil.phase(), afterFinishing);
        QCOMPARE(pupil.colours(), colours(lightBlue, white, "?", white));
        QCOMPARE(pupil.cells(), QStringLiteral("img2/2 img3/3"));
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:01:00"));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("1"));

        // A new exercise starts from zero, always rolling its first question.
        pupil.question(5, { 4, 1 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.random.Left(), 0u);
        QCOMPARE(pupil.cells(), QStringLiteral("img4/4 img1/1"));
        QCOMPARE(pupil.text("Text6"), QStringLiteral("0"));
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:00"));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("0"));
        QCOMPARE(BreluneProbe::State(*pupil.window).AnswerCounts[7], 0);
    }

    // Finishing after a right answer hides " Suite  " and keeps the rate
    // computed at that answer, the time since not counted.
    void finishAfterRightAnswer()
    {
        WindowDriver pupil;
        pupil.question(6, { 6, 0 });
        QVERIFY(pupil.click("Command6"));
        pupil.clock.Advance(20);
        pupil.tick();
        QVERIFY(pupil.answer(6));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("3"));
        pupil.clock.Advance(500);
        QVERIFY(pupil.click("Command7"));
        QCOMPARE(pupil.phase(), afterFinishing);
        QCOMPARE(pupil.colours(), colours(lightBlue, white, "6", lightGreen, "Picture1"));
        QCOMPARE(pupil.cells(), successWord);
        QCOMPARE(pupil.text("Text7"), QStringLiteral("3"));
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:20"));
    }

    // A right answer in the first second has no rate yet: the window shows 0
    // and goes on.
    void rightAnswerInTheFirstSecond()
    {
        WindowDriver pupil;
        pupil.question(3, { 1, 2 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.answer(3));
        QCOMPARE(pupil.text("Text7"), QStringLiteral("0"));
        QCOMPARE(pupil.text("Text8"), QStringLiteral(" 100%"));
        pupil.question(4, { 2, 2 });
        QVERIFY(pupil.click("Command1"));
        pupil.clock.Advance(30);
        pupil.tick();
        QCOMPARE(pupil.text("Text7"), QStringLiteral("2"));
    }

    // The clock ticks at once when it is switched on, then just after each
    // change of the wall clock's second; a stopped clock stays stopped.
    void clockTicksJustAfterEachSecond()
    {
        WindowDriver pupil;
        auto *timer = pupil.find<QTimer>(QStringLiteral("Timer1"));
        // The next tick comes once the wall clock's second has changed, a
        // few milliseconds at most after the change.
        const auto justAfterTheSecond = [timer](int toNextSecond) {
            const int late = timer->interval() - toNextSecond;
            return late > 0 && late <= 10;
        };
        // The first tick came as soon as the window showed.
        QVERIFY(timer->isActive());
        QVERIFY(justAfterTheSecond(1000));
        pupil.clock.SetMillisecondsToNextSecond(300);
        pupil.tick();
        QVERIFY(timer->isActive());
        QVERIFY(justAfterTheSecond(300));

        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 0);
        pupil.clock.SetMillisecondsToNextSecond(1000);
        pupil.tick();
        QVERIFY(justAfterTheSecond(1000));

        QVERIFY(pupil.answer(5));
        QVERIFY(!timer->isActive());
        pupil.tick();
        QVERIFY(!timer->isActive());
        pupil.question(7, { 3, 4 });
        QVERIFY(pupil.click("Command1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 0);
        QVERIFY(pupil.click("Command7"));
        QVERIFY(!timer->isActive());
    }

    // The exercise time starts only once the first question is shown, and a
    // pause ends only once the next one is shown: the time taken to draw a
    // question is neither counted before the start nor taken from the pause.
    void clockStepsFollowTheQuestions()
    {
        WindowDriver pupil;
        // Each number drawn for a question takes a second.
        pupil.random.OnEachNumber([&pupil] { pupil.clock.Advance(1); });
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.random.Used(), 3);
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:00"));
        pupil.clock.Advance(10);
        pupil.tick();
        QVERIFY(pupil.answer(5));
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:10"));

        pupil.clock.Advance(20);
        pupil.question(7, { 3, 4 });
        QVERIFY(pupil.click("Command1"));
        QCOMPARE(pupil.random.Used(), 6);
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:10"));
        pupil.clock.Advance(5);
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:15"));
    }

    // Under French settings the rate is written with a decimal comma.
    void frenchDecimalComma()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        {
            WindowDriver pupil;
            pupil.question(3, { 1, 2 });
            QVERIFY(pupil.click("Command6"));
            pupil.clock.Advance(7);
            pupil.tick();
            QVERIFY(pupil.answer(3));
            QCOMPARE(pupil.text("Text7"), QStringLiteral("8,5"));
            QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:07"));
            QCOMPARE(pupil.text("Text8"), QStringLiteral(" 100%"));
        }
        QLocale::setDefault(previous);
    }

    void timeSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("timeOfDay");
        QTest::addColumn<QString>("exerciseTime");
        const auto row = [](const char *locale, const char *timeOfDay, const char *exerciseTime) {
            QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(timeOfDay)
                                  << QString::fromLatin1(exerciseTime);
        };
        row("fr_FR", "14:05:09", "00:01:05");
        // Canadian French follows the hours with " h ".
        row("fr_CA", "14:05:09", "00:01:05");
        row("fr_CH", "14:05:09", "00:01:05");
        row("fi_FI", "14.05.09", "00.01.05");
        row("C", "14:05:09", "00:01:05");
    }

    // The clock takes the locale's separator where it is a punctuation mark,
    // and a colon otherwise.
    void timeSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, timeOfDay);
        QFETCH(QString, exerciseTime);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        {
            WindowDriver pupil;
            pupil.tick();
            QCOMPARE(pupil.text("Text3"), timeOfDay);
            pupil.question(3, { 1, 2 });
            QVERIFY(pupil.click("Command6"));
            pupil.clock.Advance(65);
            pupil.tick();
            QCOMPARE(pupil.text("Text3"), exerciseTime);
        }
        QLocale::setDefault(previous);
    }

    // With one cell in use the success word still fills all six cells; the
    // next question shows the one cell again.
    void successWordFillsAllCells()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        QVERIFY(pupil.click("Option1(0)"));
        pupil.question(4, { 4 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.cells(), QStringLiteral("img4/4"));
        QVERIFY(pupil.answer(4));
        QCOMPARE(pupil.cells(), successWord);
        pupil.question(2, { 2 });
        QVERIFY(pupil.click("Command1"));
        QCOMPARE(pupil.cells(), QStringLiteral("img2/2"));
    }
};

QTEST_MAIN(BreluneControllerTest)
#include "brelune_controller_test.moc"
