// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window works around in Qt, each shown on Qt's own widgets alone.
// When one of these fails, Qt has changed: the part of the window named
// beside it can then be made simpler or go.

#include <QAccessible>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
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
