// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window works around in Qt, each shown on Qt's own widgets alone.
// When one of these fails, Qt has changed: the part of the window named
// beside it can then be made simpler or go.

#include <QAccessible>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <memory>

class QtBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // The pixels probed are Fusion's, whatever the desktop's style.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    // ResultBox: a line edit leaves the corners outside its rounded frame
    // unpainted, so the focus frame of a neighbour that it overlaps from
    // above shows through them. The result box paints what lies beneath
    // itself, and stops while such a neighbour has the focus.
    void lineEditCornersShowTheFocusedNeighbour()
    {
        QWidget parent;
        parent.resize(120, 60);
        QLineEdit elsewhere(&parent);
        elsewhere.setGeometry(8, 32, 49, 19);
        QLineEdit beneath(&parent);
        beneath.setGeometry(56, 8, 49, 19);
        QLineEdit front(&parent);
        front.setGeometry(8, 8, 49, 19);
        front.raise();
        parent.show();
        parent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        // The front box's rounded bottom right corner, over the other's left
        // edge: the two boxes overlap by a column, as the result boxes do.
        const QPoint corner(56, 25);
        elsewhere.setFocus();
        const QColor unfocused = parent.grab().toImage().pixelColor(corner);
        beneath.setFocus();
        QVERIFY(beneath.hasFocus());
        QVERIFY(parent.grab().toImage().pixelColor(corner) != unfocused);
    }

    // ReadOnlyBox: a line edit reports its text to screen readers in runs of
    // no length, and its read-only text as editable; the box reports one
    // run and read-only text.
    void lineEditTextRunsAndState()
    {
        QLineEdit box(QStringLiteral("10"));
        box.setReadOnly(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&box);
        QAccessibleTextInterface *text = node->textInterface();
        QVERIFY(text);
        int start = -1, end = -1;
        text->attributes(0, &start, &end);
        QCOMPARE(end - start, 0);
        QVERIFY(node->state().editable);
    }

    // ReadOnlyBox draws its text itself: a line edit centres its text only
    // when the text fits with room for the font's widest overhangs, and
    // aligns it left otherwise, as the clock's figures in their box.
    void lineEditAlignsANearlyFullTextLeft()
    {
        QLineEdit box(QStringLiteral("00:00:00"));
        QFont font;
        font.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
        font.setPointSizeF(8);
        box.setFont(font);
        box.setAlignment(Qt::AlignCenter);
        box.setReadOnly(true);
        box.setFocusPolicy(Qt::NoFocus);
        box.setGeometry(0, 0, 49, 19); // the clock box's size
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Ink is whatever differs from the base within the frame, the rows
        // of its shading left out.
        const QImage shown = box.grab().toImage();
        const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
        const QRect inside
            = box.rect().marginsRemoved(QMargins(frame, frame + 2, frame, frame + 2));
        const QColor background = box.palette().color(QPalette::Base);
        int left = -1, right = -1;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                if (shown.pixelColor(x, y) != background) {
                    right = x;
                    if (left < 0)
                        left = x;
                }
            }
        }
        QVERIFY2(left >= 0, "no text drawn");
        const int leftGap = left - inside.left();
        const int rightGap = inside.right() - right;
        QVERIFY2(rightGap > leftGap + 1,
                 qPrintable(
                     QStringLiteral("%1 blank columns left, %2 right").arg(leftGap).arg(rightGap)));
    }

    // PictureBox draws its sunken border itself: at the scale 1.5, Qt's
    // panel, drawn in lines of fractional width, strays over the last column
    // of the frame's contents, where the picture and the graph are drawn.
    void sunkenPanelAtAFractionalScale()
    {
        QFrame frame;
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(2);
        frame.resize(36, 36);
        QImage drawn(QSize(54, 54), QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(1.5);
        drawn.fill(Qt::transparent);
        frame.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        // The contents, 2 to 33 in layout pixels, end at the screen pixel 50.
        int covered = 0;
        for (int y = 3; y <= 50; ++y)
            covered += qAlpha(drawn.pixel(50, y)) != 0;
        QVERIFY(covered > 0);
    }

    // TouchPointer: Qt turns a tap into a click and leaves the pointer where
    // the finger was, so the tapped button stays under the mouse, and a
    // tooltip asked for where the pointer rests is the button's, raised
    // under the lifted finger. Without a tap nothing is under the mouse.
    // TouchPointer moves the pointer out of the window after a tap and keeps
    // tooltips for a mouse that moves.
    void tapLeavesThePointerOnTheButton_data()
    {
        QTest::addColumn<bool>("tap");
        QTest::newRow("tapped") << true;
        QTest::newRow("untouched") << false;
    }

    void tapLeavesThePointerOnTheButton()
    {
        QFETCH(bool, tap);
        QWidget window;
        window.resize(100, 60);
        QPushButton button(QStringLiteral("3"), &window);
        button.setGeometry(10, 10, 40, 30);
        button.setToolTip(QStringLiteral("3"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

        const std::unique_ptr<QPointingDevice> screen(
            QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
        const QPoint at(30, 25);
        if (tap) {
            QTest::touchEvent(&window, screen.get()).press(0, at, &window);
            QTest::touchEvent(&window, screen.get()).release(0, at, &window);
        }
        QCoreApplication::processEvents();
        QCOMPARE(clicks, tap ? 1 : 0);
        QCOMPARE(button.underMouse(), tap);

        // Qt asks the control under the pointer, where the pointer rests.
        for (QWidget *control : window.findChildren<QWidget *>()) {
            if (!control->underMouse())
                continue;
            QHelpEvent rest(QEvent::ToolTip, control->mapFrom(&window, at), window.mapToGlobal(at));
            QCoreApplication::sendEvent(control, &rest);
        }
        QCOMPARE(QToolTip::isVisible(), tap);
        QToolTip::hideText();
    }

    // OptionButton: a radio button takes clicks, and tells screen readers
    // where it stands, only over its indicator and its caption, not over the
    // rest of its place. The options answer over their whole place, and
    // present it through their own accessible interface.
    void radioButtonAnswersOverItsCaptionOnly()
    {
        QWidget window;
        window.resize(100, 60);
        QRadioButton option(QStringLiteral("1"), &window);
        option.setGeometry(10, 10, 60, 17);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QAccessible::queryAccessibleInterface(&option)->rect().width() < option.width());
        QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(option.width() - 2, 8));
        QVERIFY(!option.isChecked());
    }
};

QTEST_MAIN(QtBehaviourTest)
#include "qt_behaviour_test.moc"
