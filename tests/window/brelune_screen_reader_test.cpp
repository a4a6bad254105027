// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the window: the events the window sends
// through Qt's accessibility, caught as Qt's bridge to screen readers would
// receive them, what the read-only boxes say of their text, and that
// nothing the window or its dialogs tell holds a symbol that a French voice
// says as a word.

#include "dialogs.h"

#include "window_driver.h"

#include <QAccessible>
#include <QInputDialog>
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
        QString description;
        // Whether a screen reader would present it: a control of the
        // program that shows; a dialog's texts are set before it does.
        bool presented = false;
    };

    // Every name and description that came with an event a screen reader
    // presents, announcements included, as the control and the text, a tab
    // between.
    QStringList Told() const
    {
        QStringList told;
        for (const Event &event : events) {
            if (!event.presented)
                continue;
            for (const QString &text : { event.name, event.holder, event.description })
                told << event.control + '\t' + text;
        }
        return told;
    }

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
        // A control being destroyed is half gone: like a screen reader, only
        // note that it went (Qt 6.11 reads a line edit's placeholder into
        // its description, from a line edit already destroyed).
        if (event->type() == QAccessible::ObjectDestroyed) {
            current->events.push_back({ event->type(), {}, {}, {}, {}, false });
            return;
        }
        QAccessibleInterface *node = event->accessibleInterface();
        const QObject *object = event->object() ? event->object() : node ? node->object() : nullptr;
        QString name = node ? node->text(QAccessible::Name) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            name = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        // A window's holder is the program, which screen readers do not
        // present with it.
        QAccessibleInterface *parent = node ? node->parent() : nullptr;
        const QString holder = parent && parent->role() != QAccessible::Application
            ? parent->text(QAccessible::Name)
            : QString();
        const QString description = node ? node->text(QAccessible::Description) : QString();
        const bool presented
            = node && !node->state().invisible && node->role() != QAccessible::Application;
        current->events.push_back({ event->type(), object ? object->objectName() : QString(), name,
                                    holder, description, presented });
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

// Everything a screen reader can read in a window or a dialog, its menus
// included: each node's name, description and help, and its text where it
// gives one, after where it was read and a tab.
QStringList toldBy(QAccessibleInterface *node, const QString &where)
{
    QStringList told;
    if (!node)
        return told;
    const QString control = node->object() ? node->object()->objectName() : QString();
    QStringList texts = { node->text(QAccessible::Name), node->text(QAccessible::Description),
                          node->text(QAccessible::Help) };
    if (QAccessibleTextInterface *text = node->textInterface())
        texts << text->text(0, text->characterCount());
    for (const QString &text : texts)
        told << where + ' ' + control + '\t' + text;
    for (int i = 0; i < node->childCount(); ++i)
        told << toldBy(node->child(i), where);
    return told;
}

// The symbols of a text that speech-dispatcher's French rules say as words
// at Orca's default level of punctuation. A sentence's commas, apostrophes,
// exclamation and question marks are not said, nor a full stop that ends
// it, nor a hyphen within a word; every other symbol is.
QString symbolsSaid(const QString &text)
{
    QString said;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar before = i > 0 ? text[i - 1] : QChar(' ');
        const QChar after = i + 1 < text.size() ? text[i + 1] : QChar(' ');
        const bool plain = c.isLetterOrNumber() || c == ' ' || c == '\n'
            || QStringLiteral(",'!?").contains(c)
            || (c == '.' && before.isLetterOrNumber() && (after == ' ' || after == '\n'))
            || (c == '-' && before.isLetter() && after.isLetter());
        if (!plain)
            said += c;
    }
    return said;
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
            QCOMPARE(heard.Announcements(), QStringList { "Erreur ! recompte" });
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
    // which screen readers say first. "Commencer" shows nothing on the way:
    // " Suite  " stays hidden.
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
                 QStringLiteral("Nouvelle question, 3 points, 5 points"));
        QCOMPARE(heard.Announcements(), QStringList());
        QCOMPARE(heard.IndexOf(QAccessible::ObjectShow, QStringLiteral("Command1")), -1);
        QCOMPARE(heard.IndexOf(QAccessible::ObjectHide, QStringLiteral("Command1")), -1);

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
                 QStringLiteral("Nouvelle question, 4 points, 5 points"));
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
                 QStringLiteral("Nouvelle question, 0 point, 1 point, 3 points, 6 points"));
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

    // The checker itself: the symbols a voice says are found, a sentence's
    // own punctuation is not.
    void symbolsSaidAsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        const std::pair<const char *, const char *> rows[] = {
            { "Nouvelle question : 6 points, 1 point", ":" },
            { "Réponses justes/Nombre d'essais.", "/" },
            { "Erreur ! recompte...", "..." },
            { "A propos de Brelune CP 3.0", "." },
            { "contact@brelune.example.org", "@.." },
            { "\thttps://x", "\t://" },
            { "66 %", "%" },
            { "Bravo ! Suite, l'exercice.\nNombre d'essais ?", "" },
            { "Porte-clés", "" },
        };
        for (const auto &[text, said] : rows)
            QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(said);
    }

    void symbolsSaidAsWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QCOMPARE(symbolsSaid(text), said);
    }

    // Nothing the window or its dialogs tell screen readers, in any phase,
    // holds a symbol a French voice says as a word: names, descriptions,
    // help and values of every control, menu and dialog, and everything an
    // event brings, announcements included.
    void nothingIsSaidAsASymbol()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        pupil.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pupil.window.get()));
        HeardEvents heard;
        QStringList told;
        const auto read
            = [&](const QString &phase) { told << toldBy(accessible(pupil.window.get()), phase); };
        read(QStringLiteral("start-up"));
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        read(QStringLiteral("question"));
        QVERIFY(pupil.answer(4));
        read(QStringLiteral("wrong answer"));
        QVERIFY(pupil.answer(5));
        read(QStringLiteral("right answer"));
        pupil.question(7, { 3, 4 });
        QVERIFY(pupil.click("Command1"));
        QVERIFY(pupil.click("Command7"));
        read(QStringLiteral("finished"));
        QVERIFY(pupil.click("Command5"));
        read(QStringLiteral("settings"));
        const QStringList titles = WalkThroughDialogs(pupil, [&told](QWidget &dialog) {
            told << toldBy(accessible(&dialog), dialog.windowTitle());
        });
        // The name, help and about boxes, both entries, and the maximum's
        // two corrections of 40 and the minimum's one.
        QCOMPARE(titles.size(), 8);
        QCOMPARE(titles.count(QStringLiteral("Attention !")), 3);
        // The wrong answer, the end of the exercise, and the last bound
        // entered, once the window is active again.
        pupil.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pupil.window.get()));
        QTRY_COMPARE(heard.Announcements().size(), 3);
        told << heard.Told();

        // The walk reached the question, the descriptions, the announcements
        // and the dialogs' texts.
        const QString all = told.join('\n');
        for (const char *reached :
             { "Nouvelle question, 2 points, 3 points", "Réponses justes sur Nombre d'essais.",
               "Erreur ! recompte", "Fin de l'exercice", "Tapez votre nom",
               "contact arobase brelune point example point org" })
            QVERIFY2(all.contains(QString::fromUtf8(reached)), reached);

        QStringList said;
        for (const QString &text : told) {
            const QString symbols = symbolsSaid(text.mid(text.indexOf('\t') + 1));
            if (!symbols.isEmpty())
                said << QStringLiteral("%1 (%2)").arg(text, symbols);
        }
        said.removeDuplicates();
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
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
