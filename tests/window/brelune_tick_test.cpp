// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What a tick of the clock writes and repaints: the boxes whose text changes,
// and nothing else.

#include "window_driver.h"

#include <QScreen>

namespace {

// Counts the paint events of the window's controls.
class PaintCounter : public QObject {
public:
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return false;
    }
};

// Lets every pending repaint happen.
void repaint()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class BreluneTickTest : public QObject {
    Q_OBJECT

private:
    // An exercise with one wrong answer given: from then on each tick
    // recomputes the rate, which stays "0".
    static void answerWrongly(WindowDriver &pupil)
    {
        pupil.question(7, { 3, 4 });
        QVERIFY(pupil.click(QStringLiteral("Command6")));
        QVERIFY(pupil.answer(5));
        pupil.tick();
        repaint();
    }

private slots:
    // The clock box is written when its second changes; the rate, the score
    // and the success boxes, whose texts stay, are not written at all, and so
    // keep what was selected in them. (A write costs a repaint and tells
    // screen readers of a changed text.)
    void onlyChangedTextsAreWritten()
    {
        WindowDriver pupil;
        answerWrongly(pupil);
        const QStringList staying = { "Text6", "Text7", "Text8" };
        for (const QString &name : staying)
            pupil.find<QLineEdit>(name)->selectAll();
        QSignalSpy clockWrites(pupil.find<QLineEdit>(QStringLiteral("Text3")),
                               &QLineEdit::textChanged);

        pupil.clock.Advance(1);
        pupil.tick();
        pupil.tick(); // the same second again
        pupil.clock.Advance(1);
        pupil.tick();
        QCOMPARE(pupil.text("Text3"), QStringLiteral("00:00:02"));
        QCOMPARE(clockWrites.count(), 2);
        QCOMPARE(pupil.text("Text7"), QStringLiteral("0"));
        for (const QString &name : staying) {
            const auto *box = pupil.find<QLineEdit>(name);
            QVERIFY2(box->selectedText() == box->text(), qPrintable(name));
        }
    }

    // A tick repaints the clock box alone: not the results frame beneath
    // it, nor the neighbours that it overlaps by a pixel.
    void aTickRepaintsTheClockBoxAlone()
    {
        WindowDriver pupil;
        answerWrongly(pupil);
        PaintCounter counter;
        for (QWidget *control : pupil.window->findChildren<QWidget *>())
            control->installEventFilter(&counter);
        pupil.window->installEventFilter(&counter);

        pupil.clock.Advance(1);
        pupil.tick();
        repaint();
        QCOMPARE(counter.painted, QStringList { QStringLiteral("Text3") });
    }

    // Whichever box has the focus, what the repaints of the result boxes
    // leave on the screen is what painting the whole window gives.
    void repaintsLeaveTheWholePicture_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("thenFocused");
        QTest::newRow("no box") << QString() << QString();
        QTest::newRow("the clock box") << "Text3" << QString();
        QTest::newRow("the score box, beneath the clock box") << "Text6" << QString();
        QTest::newRow("the success box, beneath two boxes") << "Text8" << QString();
        QTest::newRow("the success box, then the clock box") << "Text8"
                                                             << "Text3";
        QTest::newRow("the score box, then the rate box") << "Text6"
                                                          << "Text7";
    }

    void repaintsLeaveTheWholePicture()
    {
        QFETCH(QString, focused);
        QFETCH(QString, thenFocused);
        WindowDriver pupil;
        pupil.window->activateWindow();
        answerWrongly(pupil);
        const auto tickAndFocus = [&pupil](const QString &name) {
            if (!name.isEmpty())
                pupil.find(name)->setFocus();
            repaint();
            pupil.clock.Advance(1);
            pupil.tick();
            QVERIFY(pupil.answer(4));
            pupil.clock.Advance(1);
            pupil.tick();
            repaint();
        };
        tickAndFocus(focused);
        tickAndFocus(thenFocused);

        const QImage onScreen = pupil.window->screen()->grabWindow(pupil.window->winId()).toImage();
        const QImage whole = pupil.window->grab().toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 whole.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(BreluneTickTest)
#include "brelune_tick_test.moc"
