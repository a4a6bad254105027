// The window from the keyboard: Enter presses the focused button, as Space
// does; the options are one stop of the Tab order.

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
};

QTEST_MAIN(BreluneKeyboardTest)
#include "brelune_keyboard_test.moc"
