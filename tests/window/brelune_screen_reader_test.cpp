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
        current->events.push_back(
            { event->type(), object ? object->objectName() : QString(), name });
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

    // A right answer is said once, with the words of the smiling face, after
    // the focus has settled on " Suite  ", so that presenting the button does
    // not cut it off.
    void rightAnswerIsSpokenAfterTheFocusSettles()
    {
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        HeardEvents heard;
        QVERIFY(pupil.answer(4));
        QCOMPARE(heard.Announcements(), QStringList { "Bravo !" });
        QCOMPARE(heard.Focused().last(), QStringLiteral("Command1"));
        QVERIFY(heard.FirstAnnouncement() > heard.LastFocus());
    }

    // After "Commencer" and after " Suite  " the keyboard is on the lowest
    // answer the settings allow, reached straight from " Suite  ", and the
    // pupil hears that a question is there, not what it adds up to.
    void newQuestionLandsOnTheAnswers_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("lowest");
        QTest::newRow("from 0") << "0"
                                << "Command2(0)";
        QTest::newRow("from 5") << "5"
                                << "Command2(5)";
    }

    void newQuestionLandsOnTheAnswers()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, lowest);
        ActiveWindow pupil;
        QVERIFY(pupil.active);
        QVERIFY(pupil.click("Command5"));
        pupil.dialogs.Answer({ minimum });
        QVERIFY(pupil.click("Command3"));
        pupil.question(8, { 3, 5 });
        pupil.question(9, { 4, 5 });
        HeardEvents heard;

        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.focused(), pupil.find(lowest));
        QCOMPARE(heard.Focused().last(), lowest);
        QCOMPARE(heard.Announcements(), QStringList { "Nouvelle question" });
        QVERIFY(heard.FirstAnnouncement() > heard.LastFocus());

        QVERIFY(pupil.answer(8));
        QCOMPARE(pupil.focused(), pupil.find("Command1"));
        heard.Clear();
        QTest::keyClick(pupil.focused(), Qt::Key_Space);
        QCOMPARE(pupil.focused(), pupil.find(lowest));
        QCOMPARE(heard.Focused(), QStringList { lowest });
        QCOMPARE(heard.Announcements(), QStringList { "Nouvelle question" });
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
    void readOnlyBoxesReadWhole_data()
    {
        QTest::addColumn<QString>("box");
        for (const char *box : { "Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8" })
            QTest::newRow(box) << box;
    }

    void readOnlyBoxesReadWhole()
    {
        QFETCH(QString, box);
        ActiveWindow pupil;
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.answer(5));
        pupil.find<QLineEdit>(box)->setText(QStringLiteral(" 50%"));
        QAccessibleInterface *node = accessible(pupil.find(box));
        QAccessibleTextInterface *text = node->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 4);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral(" 50%"));
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral(" 50%"));
        for (int offset = 0; offset < 4; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 4);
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
