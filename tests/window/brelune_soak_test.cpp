// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Ten thousand questions over more than thirty simulated hours, answered
// right and wrong, with the settings changed between exercises: the settings
// keep their invariants, the scores add up, the clock wraps at 24 hours and
// the window grows no controls. The sanitizer build watches for leaks.

#include "exercise_clock.h"

#include "fixed_seed_random.h"
#include "window_driver.h"

#include <optional>

namespace {

struct Settings {
    const char *minimum, *maximum;
    int option; // -1 keeps the number of cells
};

// Entries as a teacher might type them, corrections included.
const Settings settingsByExercise[] = {
    { "0", "12", 1 },  { "3", "40", -1 }, { "5", "7", 0 },    { "", "30", 4 },
    { "18", "20", 2 }, { "-2", "1", 5 },  { "35", "36", -1 }, { "2.5", "9,9", 1 },
};

} // namespace

class BreluneSoakTest : public QObject {
    Q_OBJECT

private:
    // The program's own generator, so that ten thousand questions are drawn
    // as the program draws them, repeatably.
    FixedSeedRandom random { 20261212 };
    std::optional<WindowDriver> pupil;

    QString text(const char *name) const { return pupil->text(QLatin1String(name)); }

    void click(const QString &name) { QVERIFY2(pupil->click(name), qPrintable(name)); }

    void changeSettings(const Settings &settings)
    {
        click(QStringLiteral("Command5"));
        pupil->dialogs.Answer(
            { QString::fromUtf8(settings.maximum), QString::fromUtf8(settings.minimum) });
        click(QStringLiteral("Command4"));
        click(QStringLiteral("Command3"));
        if (settings.option >= 0)
            click(QStringLiteral("Option1(%1)").arg(settings.option));
        pupil->dialogs.TakeShown();

        const ExerciseState &state = BreluneProbe::State(*pupil->window);
        QVERIFY(state.CellCount >= 1 && state.CellCount <= 6);
        QVERIFY(0 <= state.MinValue && state.MinValue <= state.MaxValue);
        QVERIFY(state.MaxValue <= 36 && state.MaxValue <= 6 * state.CellCount);
    }

    // One exercise; gives the exercise time it showed, in seconds.
    void exercise(int questions, int thinkingSeconds, long long &answered)
    {
        const ExerciseState &state = BreluneProbe::State(*pupil->window);
        click(QStringLiteral("Command6"));
        long long elapsed = 0;
        int score = 0;
        int tries = 0;
        for (int question = 0; question < questions; ++question) {
            const int expected = text("Text4").toInt();
            QCOMPARE(state.FaceSum, expected);
            QVERIFY(expected >= state.MinValue && expected <= state.MaxValue);
            pupil->clock.Advance(thinkingSeconds);
            elapsed += thinkingSeconds;
            pupil->tick();
            QCOMPARE(text("Text3"),
                     QString::fromStdString(ClockText(SecondsToClockTime(elapsed), ':')));

            // Every third question is first answered wrong, when it can be.
            if (question % 3 == 0 && state.MinValue < state.MaxValue) {
                const int wrong = expected == state.MinValue ? state.MaxValue : state.MinValue;
                click(QStringLiteral("Command2(%1)").arg(wrong));
                ++tries;
            }
            click(QStringLiteral("Command2(%1)").arg(expected));
            ++tries;
            ++score;
            QCOMPARE(text("Text6"), QStringLiteral(" %1/ %2").arg(score).arg(tries));
            QCOMPARE(text("Text8"), QStringLiteral(" %1%").arg(100 * score / tries));
            ++answered;

            pupil->clock.Advance(1); // admiring the success word: not counted
            if (question + 1 < questions)
                click(QStringLiteral("Command1"));
        }
        click(QStringLiteral("Command7"));
        int plotted = 0;
        for (int count : state.AnswerCounts)
            plotted += count;
        QCOMPARE(plotted, tries);
        QCOMPARE(text("Text3"),
                 QString::fromStdString(ClockText(SecondsToClockTime(elapsed), ':')));
    }

private slots:
    void tenThousandQuestions()
    {
        pupil.emplace(WindowSetup { .clockStart = 20'799LL * 86400, .random = &random });
        QVERIFY(pupil->shown);
        const auto children = pupil->window->findChildren<QObject *>().size();
        const long long start = pupil->clock.Now() * 86400;

        long long answered = 0;
        constexpr int exercises = 40;
        for (int i = 0; i < exercises; ++i) {
            changeSettings(settingsByExercise[i % std::size(settingsByExercise)]);
            // One exercise lasts more than a day, so its clock wraps.
            exercise(250, i == 7 ? 400 : 2, answered);
            QCOMPARE(pupil->window->findChildren<QObject *>().size(), children);
        }
        QCOMPARE(answered, 10'000);
        QVERIFY(pupil->clock.Now() * 86400 - start > 30 * 3600);
        QCOMPARE(pupil->dialogs.TakeShown().filter(QStringLiteral("unscripted")), QStringList());
    }
};

QTEST_MAIN(BreluneSoakTest)
#include "brelune_soak_test.moc"
