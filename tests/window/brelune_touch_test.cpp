// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a classroom's touch board: a whole exercise played by taps,
// where each tap acts once and leaves no control drawn hovered or pressed,
// and no tooltip rises under a finger that has left.

#include "window_driver.h"

#include <QPainter>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace {

// The toolkit's style, which draws no hover on buttons, with a mark on every
// hovered button, as many desktop styles draw them.
class HoverMarkingStyle : public QProxyStyle {
public:
    HoverMarkingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool button = element == PE_PanelButtonCommand || element == PE_IndicatorRadioButton;
        if (button && option->state & State_MouseOver)
            painter->fillRect(option->rect, Qt::magenta);
    }
};

// A pupil's finger on the window's touch screen.
class Finger {
public:
    explicit Finger(WindowDriver &pupil)
        : pupil(pupil), screen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen))
    {
    }

    // Taps the named control, which must be showing and enabled; false when
    // it is not or when the tap left a control hovered, pressed or showing
    // its tooltip.
    bool tap(const QString &name)
    {
        auto *control = pupil.find<QAbstractButton>(name);
        if (!control->isVisible() || !control->isEnabled())
            return false;
        QWidget *window = pupil.window.get();
        const QPoint at = control->mapTo(window, control->rect().center());
        QTest::touchEvent(window, screen.get()).press(0, at, window);
        QTest::touchEvent(window, screen.get()).release(0, at, window);
        QCoreApplication::processEvents();
        if (control->isDown()) {
            qWarning("%s stays pressed", qPrintable(name));
            return false;
        }
        // What the finger left: the tapped control, and whatever now stands
        // where it was.
        QWidget *underFinger = window->childAt(at);
        const QList<QWidget *> left = { control, underFinger };
        QList<QImage> shown;
        for (QWidget *widget : left)
            shown << (widget ? widget->grab().toImage() : QImage());

        // Qt asks for a tooltip where the pointer rests.
        if (underFinger && !underFinger->toolTip().isEmpty()) {
            QHelpEvent rest(QEvent::ToolTip, underFinger->mapFrom(window, at),
                            window->mapToGlobal(at));
            QCoreApplication::sendEvent(underFinger, &rest);
            if (QToolTip::isVisible()) {
                qWarning("the tooltip \"%s\" rose under the finger", qPrintable(QToolTip::text()));
                QToolTip::hideText();
                return false;
            }
        }

        // The same controls drawn with no pointer over them.
        for (qsizetype i = 0; i < left.size(); ++i) {
            if (left[i] && untouched(left[i]) != shown[i]) {
                qWarning("%s was left drawn hovered after tapping %s",
                         qPrintable(left[i]->objectName()), qPrintable(name));
                return false;
            }
        }
        return true;
    }

private:
    static QImage untouched(QWidget *widget)
    {
        const bool under = widget->testAttribute(Qt::WA_UnderMouse);
        widget->setAttribute(Qt::WA_UnderMouse, false);
        const QImage image = widget->grab().toImage();
        widget->setAttribute(Qt::WA_UnderMouse, under);
        return image;
    }

    WindowDriver &pupil;
    // Qt registers it until it is deleted.
    const std::unique_ptr<QPointingDevice> screen;
};

} // namespace

class BreluneTouchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new HoverMarkingStyle); }

    // The taps of a whole exercise, each checked by what it changed once.
    void exerciseByTaps()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        Finger finger(pupil);
        const auto state = [&pupil] { return BreluneProbe::State(*pupil.window); };

        pupil.question(5, { 2, 3 });
        QVERIFY(finger.tap(QStringLiteral("Command6")));
        QCOMPARE(pupil.random.Left(), 0u);
        QVERIFY(pupil.find("Frame2")->isVisible());

        QVERIFY(finger.tap(QStringLiteral("Command2(3)")));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 0/ 1"));
        QCOMPARE(pupil.text("Text5"), QStringLiteral("3"));

        QVERIFY(finger.tap(QStringLiteral("Command2(5)")));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 2"));
        QVERIFY(pupil.find("Command1")->isVisible());

        pupil.question(7, { 3, 4 });
        QVERIFY(finger.tap(QStringLiteral("Command1")));
        QCOMPARE(pupil.random.Left(), 0u);
        QCOMPARE(state().Target, 7);
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 2"));

        QVERIFY(finger.tap(QStringLiteral("Command7")));
        QVERIFY(pupil.find("Command6")->isEnabled());
        QVERIFY(!pupil.find("Frame2")->isVisible());

        QVERIFY(finger.tap(QStringLiteral("Command5")));
        QVERIFY(pupil.find("Frame1")->isVisible());

        QVERIFY(finger.tap(QStringLiteral("Option1(3)")));
        QCOMPARE(state().CellCount, 4);
        QVERIFY(pupil.find<QRadioButton>(QStringLiteral("Option1(3)"))->isChecked());

        pupil.dialogs.Answer({ QStringLiteral("2") });
        QVERIFY(finger.tap(QStringLiteral("Command3")));
        QCOMPARE(pupil.dialogs.TakeShown().size(), 1);
        QCOMPARE(pupil.text("Text1"), QStringLiteral("2"));
    }

    // A mouse that moves over a control after a tap shows its tooltip again.
    void mouseBringsTooltipsBack()
    {
        WindowDriver pupil;
        Finger finger(pupil);
        pupil.question(5, { 2, 3 });
        QVERIFY(finger.tap(QStringLiteral("Command6")));
        auto *control = pupil.find(QStringLiteral("Command2(4)"));
        QTest::mouseMove(control);
        QHelpEvent rest(QEvent::ToolTip, control->rect().center(),
                        control->mapToGlobal(control->rect().center()));
        QCoreApplication::sendEvent(control, &rest);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), control->toolTip());
        QToolTip::hideText();
    }
};

QTEST_MAIN(BreluneTouchTest)
#include "brelune_touch_test.moc"
