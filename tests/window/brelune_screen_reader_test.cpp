// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the window: the events the window sends
// through Qt's accessibility, caught as Qt's bridge to screen readers would
// receive them, and what the read-only boxes say of their text.

#include "window_driver.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

// The accessibility events of the window since the last Clear, in order.
// Qt sends them only while a screen reader is listening, which this makes
// Qt believe.
class HeardEvents {
public:
    struct Event {
        QAccessible::Event type;
        QString control;
        QString name;
        // The name of what holds the control, which a screen reader says
        // first when the keyboard comes into it.
        QString holder;
    };

    HeardEvents()
    {
        current = this;
        QAccessible::installUpdateHandler(&HeardEvents::Catch);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    ~HeardEvents()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        current = nullptr;
    }

    void Clear() { events.clear(); }

    // What the window announced without moving the focus.
    QStringList Announcements() const
    {
        QStringList names;
        for (const Event &event : events) {
            if (IsAnnouncement(event))
                names << event.name;
        }
        return names;
    }

    qsizetype FirstAnnouncement() const
    {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (IsAnnouncement(events[i]))
                return qsizetype(i);
        }
        return -1;
    }

    // The controls that received the focus, in order.
    QStringList Focused() const
    {
        QStringList focused;
        for (const Event &event : events) {
            if (event.type == QAccessible::Focus)
                focused << event.control;
        }
        return focused;
    }

    // The last focus event: the control, its name and its holder's name as
    // they were when it came.
    Event LastFocused() const
    {
        const qsizetype last = LastFocus();
        return last < 0 ? Event {} : events[std::size_t(last)];
    }

    // Where the first event of the given kind on the control stands, or -1.
    qsizetype IndexOf(QAccessible::Event type, const QString &control) const
    {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].type == type && events[i].control == control)
                return qsizetype(i);
        }
        return -1;
    }

    qsizetype LastFocus() const
    {
        for (std::size_t i = events.size(); i > 0; --i) {
            if (events[i - 1].type == QAccessible::Focus)
                return qsizetype(i - 1);
        }
        return -1;
    }

private:
    // From Qt 6.8 the window announces; before, a notification appears.
    static bool IsAnnouncement(const Event &event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return event.type == QAccessible::Announcement;
#else
        return event.type == QAccessible::ObjectShow && event.control == QLatin1String("Announcer");
#endif
    }

    static void Catch(QAccessibleEvent *event)
    {
        QAccessibleInterface *node = event->accessibleInterface();
        const QObject *object = event->object() ? event->object() : node ? node->object() : nullptr;
        QString name = node ? node->text(QAccessible::Name) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            name = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        const QString holder
            = node && node->parent() ? node->parent()->text(QAccessible::Name) : QString();
        current->events.push_back(
            { event->type(), object ? object->objectName() : QString(), name, holder });
    }

    static inline HeardEvents *current = nullptr;
    std::vector<Event> events;
};

// A driver whose window is the active one, as it is under the pupil's hands.
struct ActiveWindow : WindowDriver {
    ActiveWindow()
    {
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get());
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    // Presses Space on the focused control, as a keyboard user answers.
    void press() { QTest::keyClick(focused(), Qt::Key_Space); }

    bool active = false;
};

QAccessibleInterface *accessible(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

} // namespace

class BreluneScreenReaderTest : public QObject {
    Q_OBJECT

private:
    static void byKeyboardAndMouse()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("keyboard") << false;
        QTest::newRow("mouse") << true;
    }

private slots:
    // A wrong answer is said once for each try, with the words under the sad
    // face, and the focus stays on the answer given.
    void wrongAnswerIsSpokenWithoutMovingFocus()
    {
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.focused(), pupil.find("Command2(0)"));
        HeardEvents heard;
        for (int tries = 1; tries <= 2; ++tries) {
            pupil.press();
            QCOMPARE(heard.Announcements(), QStringList { "Erreur !  recompte..." });
            QCOMPARE(heard.Focused(), QStringList());
            QCOMPARE(pupil.focused(), pupil.find("Command2(0)"));
            QCOMPARE(BreluneProbe::State(*pupil.window).Tries, double(tries));
            heard.Clear();
        }
    }

    // A right answer moves the keyboard straight to " Suite  ", whose name
    // begins with the verdict: screen readers say the name of what takes the
    // focus first, and cut off anything said before it. Nothing else is
    // said of the answer.
    void rightAnswerIsHeardFirst_data() { byKeyboardAndMouse(); }

    void rightAnswerIsHeardFirst()
    {
        QFETCH(bool, mouse);
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        pupil.find("Command2(4)")->setFocus();
        HeardEvents heard;
        if (mouse)
            QVERIFY(pupil.answer(4));
        else
            pupil.press();
        QCOMPARE(heard.Focused(), QStringList { "Command1" });
        QVERIFY(heard.LastFocused().name.startsWith(QStringLiteral("Bravo !")));
        QCOMPARE(heard.Announcements(), QStringList());
    }

    // After "Commencer" and after " Suite  " the keyboard goes straight to
    // the lowest answer the settings allow, by keyboard or by mouse, through
    // no control that is about to be disabled or hidden; the answer frame
    // that it comes into is named by the question in the cells' own words,
    // which screen readers say first.
    void newQuestionIsHeardFirst_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<bool>("mouse");
        for (const bool mouse : { false, true }) {
            const char *by = mouse ? "mouse" : "keyboard";
            QTest::addRow("from 0, %s", by) << "0"
                                            << "Command2(0)" << mouse;
            QTest::addRow("from 5, %s", by) << "5"
                                            << "Command2(5)" << mouse;
        }
    }

    void newQuestionIsHeardFirst()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, lowest);
        QFETCH(bool, mouse);
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        QVERIFY(pupil.click("Command5"));
        pupil.dialogs.Answer({ minimum });
        QVERIFY(pupil.click("Command3"));
        pupil.question(8, { 3, 5 });
        pupil.question(9, { 4, 5 });
        pupil.find("Command6")->setFocus();
        HeardEvents heard;

        if (mouse)
            QVERIFY(pupil.click("Command6"));
        else
            pupil.press();
        QCOMPARE(pupil.focused(), pupil.find(lowest));
        QCOMPARE(heard.Focused(), QStringList { lowest });
        QCOMPARE(heard.LastFocused().holder,
                 QStringLiteral("Nouvelle question : 3 points, 5 points"));
        QCOMPARE(heard.Announcements(), QStringList());

        pupil.find(QStringLiteral("Command2(8)"))->setFocus();
        pupil.press();
        QCOMPARE(pupil.focused(), pupil.find("Command1"));
        heard.Clear();
        if (mouse)
            QVERIFY(pupil.click("Command1"));
        else
            pupil.press();
        QCOMPARE(pupil.focused(), pupil.find(lowest));
        QCOMPARE(heard.Focused(), QStringList { lowest });
        QCOMPARE(heard.LastFocused().holder,
                 QStringLiteral("Nouvelle question : 4 points, 5 points"));
        QCOMPARE(heard.Announcements(), QStringList());
    }

    // With more cells, the question names them all, left to right.
    void questionNamesEveryCell()
    {
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        QVERIFY(pupil.click("Command5"));
        QVERIFY(pupil.click("Option1(3)"));
        pupil.question(10, { 0, 1, 3, 6 });
        HeardEvents heard;
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(heard.LastFocused().holder,
                 QStringLiteral("Nouvelle question : 0 point, 1 point, 3 points, 6 points"));
    }

    // "Régler" puts the keyboard in the settings panel, whose name screen
    // readers say on the way in, without passing through "Commencer".
    void settingsPanelTakesTheFocus_data() { byKeyboardAndMouse(); }

    void settingsPanelTakesTheFocus()
    {
        QFETCH(bool, mouse);
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        pupil.find("Command5")->setFocus();
        HeardEvents heard;
        if (mouse)
            QVERIFY(pupil.click("Command5"));
        else
            pupil.press();
        QCOMPARE(heard.Focused(), QStringList { "Command3" });
        QCOMPARE(heard.LastFocused().holder, QStringLiteral("Réglages"));
    }

    // The stop button gives the keyboard to "Commencer" and the end of the
    // exercise is said with its results, in words, once the focus is there.
    void finishSaysTheResults_data() { byKeyboardAndMouse(); }

    void finishSaysTheResults()
    {
        QFETCH(bool, mouse);
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.answer(5));
        QVERIFY(pupil.answer(4));
        pupil.find("Command7")->setFocus();
        HeardEvents heard;
        if (mouse)
            QVERIFY(pupil.click("Command7"));
        else
            pupil.press();
        QCOMPARE(heard.Focused(), QStringList { "Command6" });
        QCOMPARE(heard.Announcements(),
                 QStringList { "Fin de l'exercice, score 1 sur 2, réussite 50 pour cent" });
        QVERIFY(heard.FirstAnnouncement() > heard.LastFocus());
    }

    // A corrected entry is followed by the value the range box now shows;
    // the focus is back on the "Changer" button, not on the box.
    void rangeBoxIsHeardAfterAnEntry_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("heard");
        QTest::newRow("minimum above the maximum") << "Command3"
                                                   << "20"
                                                   << "Minimum 11";
        QTest::newRow("negative minimum") << "Command3"
                                          << "-3"
                                          << "Minimum 0";
        QTest::newRow("maximum above 36") << "Command4"
                                          << "40"
                                          << "Maximum 36";
        QTest::newRow("maximum below the minimum") << "Command4"
                                                   << "abc"
                                                   << "Maximum 1";
    }

    void rangeBoxIsHeardAfterAnEntry()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, heard);
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        QVERIFY(pupil.click("Command5"));
        HeardEvents events;
        pupil.dialogs.Answer({ typed });
        QVERIFY(pupil.click(button));
        QCOMPARE(events.Announcements(), QStringList { heard });
    }

    // While a dialog has just closed the window is not yet active again; a
    // screen reader presents the window when it is, so the message waits for
    // that and for the focus to come back.
    void announcementWaitsForTheWindow()
    {
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        QVERIFY(pupil.click("Command5"));
        QWidget dialog;
        pupil.dialogs.Answer({ QStringLiteral("20") });
        pupil.dialogs.OnMessage([&dialog] {
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
        });
        HeardEvents heard;
        QVERIFY(pupil.click("Command3"));
        QCOMPARE(heard.Announcements(), QStringList());
        dialog.close();
        pupil.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pupil.window.get()));
        QTRY_COMPARE(heard.Announcements(), QStringList { "Minimum 11" });
        QVERIFY(heard.FirstAnnouncement() > heard.LastFocus());
    }

    // Each read-only box gives its whole text as one run, so that a screen
    // reader reads it whole, and says it is read-only and not editable, so
    // that a change of the clock is not taken for typing.
    // The result boxes tell their figures in words where a French voice
    // would misread them: the clock in minutes and seconds, the score as
    // "1 sur 2", the success and the rate as numbers; the range and answer
    // boxes as they show.
    void readOnlyBoxesReadWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        for (const char *box : { "Text1", "Text2", "Text5" })
            QTest::newRow(box) << box << "12"
                               << "12";
        QTest::newRow("Text3") << "Text3"
                               << "00:01:03"
                               << "1 minute 3 secondes";
        QTest::newRow("Text6") << "Text6"
                               << " 1/ 2"
                               << "1 sur 2";
        QTest::newRow("Text7") << "Text7"
                               << "1,4"
                               << "1 virgule 4";
        QTest::newRow("Text8") << "Text8"
                               << " 50%"
                               << "50 pour cent";
    }

    void readOnlyBoxesReadWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        ActiveWindow pupil;
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.answer(5));
        pupil.find<QLineEdit>(box)->setText(shown);
        QAccessibleInterface *node = accessible(pupil.find(box));
        QAccessibleTextInterface *text = node->textInterface();
        QVERIFY(text);
        const int length = int(told.size());
        QCOMPARE(text->characterCount(), length);
        QCOMPARE(text->text(0, text->characterCount()), told);
        QCOMPARE(node->text(QAccessible::Value), told);
        for (int offset = 0; offset < length; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
            // Each character has a place on the screen, within the box.
            const QRect place = text->characterRect(offset);
            QVERIFY(!place.isEmpty());
            QVERIFY(QRect(pupil.find(box)->mapToGlobal(QPoint(0, 0)), pupil.find(box)->size())
                        .contains(place.center()));
        }
        QVERIFY(node->state().readOnly);
        QVERIFY(!node->state().editable);
        QCOMPARE(node->role(), QAccessible::EditableText);
    }

    // Tab into a read-only box leaves its text unselected, so nothing is
    // said to be selected on the way in or unselected on the way out.
    void readOnlyBoxIsNotSelectedOnTab()
    {
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        auto *clock = pupil.find<QLineEdit>(QStringLiteral("Text3"));
        auto *score = pupil.find<QLineEdit>(QStringLiteral("Text6"));
        HeardEvents heard;
        score->setFocus(Qt::TabFocusReason);
        QTest::keyClick(score, Qt::Key_Tab);
        QCOMPARE(pupil.focused(), clock);
        QVERIFY(!clock->hasSelectedText());
        QCOMPARE(accessible(clock)->textInterface()->selectionCount(), 0);
        QTest::keyClick(clock, Qt::Key_Backtab);
        QCOMPARE(pupil.focused(), score);
        QVERIFY(!score->hasSelectedText());
        QCOMPARE(heard.IndexOf(QAccessible::TextSelectionChanged, "Text3"), -1);
        QCOMPARE(heard.IndexOf(QAccessible::TextSelectionChanged, "Text6"), -1);
    }

    // The mouse still selects a box's text, to copy a result.
    void readOnlyBoxSelectsWithTheMouse()
    {
        ActiveWindow pupil;
        auto *score = pupil.find<QLineEdit>(QStringLiteral("Text6"));
        QTest::mouseDClick(score, Qt::LeftButton);
        QVERIFY(score->hasSelectedText());
        int start = -1, end = -1;
        accessible(score)->textInterface()->selection(0, &start, &end);
        QCOMPARE(end - start, score->selectedText().size());
    }
};

QTEST_MAIN(BreluneScreenReaderTest)
#include "brelune_screen_reader_test.moc"
