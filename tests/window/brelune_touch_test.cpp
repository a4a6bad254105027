// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a classroom's board: a whole exercise played by taps, with a
// finger on a touch screen, a pen, an airbrush or a tablet's puck, or as the
// mouse clicks the system makes of a touch; each tap acts once and leaves no
// control drawn hovered or pressed, and no tooltip rises under a finger that
// has left, in the window and in its dialogs.

#include "dialogs.h"
#include "window_driver.h"

#include <QAction>
#include <QInputDialog>
#include <QPainter>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The toolkit's style, which draws no hover on buttons, with a mark on every
// hovered button, option and text box, as many desktop styles draw them.
class HoverMarkingStyle : public QProxyStyle {
public:
    HoverMarkingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool marked = element == PE_PanelButtonCommand || element == PE_IndicatorRadioButton
            || element == PE_PanelLineEdit;
        if (marked && option->state & State_MouseOver)
            painter->fillRect(option->rect, Qt::magenta);
    }
};

// The kinds of board pointer a classroom has.
enum class Board { TouchScreen, Pen, Airbrush, Puck, TouchMadeMouse };

// A pupil's finger or pen on the board, tapping the window or its dialogs.
class BoardPointer {
public:
    explicit BoardPointer(Board kind) : kind(kind)
    {
        switch (kind) {
        case Board::TouchScreen:
            device.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
            return;
        case Board::Pen:
            device = tablet(QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen);
            return;
        case Board::Airbrush:
            device = tablet(QInputDevice::DeviceType::Airbrush, QPointingDevice::PointerType::Pen);
            return;
        case Board::Puck:
            device = tablet(QInputDevice::DeviceType::Puck, QPointingDevice::PointerType::Cursor);
            return;
        case Board::TouchMadeMouse:
            // The system's own pointer, which it moves and clicks for a touch.
            device = std::make_unique<QPointingDevice>(
                QStringLiteral("board as a mouse"), 9003, QInputDevice::DeviceType::Mouse,
                QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 3);
            QWindowSystemInterface::registerInputDevice(device.get());
            return;
        }
    }

    // Taps a control, which must be showing and enabled; false when it is
    // not, or when the tap left a control hovered, pressed or showing its
    // tooltip.
    bool tap(QWidget *control)
    {
        if (!control->isVisible() || !control->isEnabled())
            return false;
        QWidget *window = control->window();
        const QPoint at = control->mapTo(window, control->rect().center());
        press(window, at);
        QCoreApplication::processEvents();
        const auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && button->isDown()) {
            qWarning("%s stays pressed", qPrintable(control->objectName()));
            return false;
        }
        // What the tap left: the tapped control, and whatever now stands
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
                         qPrintable(left[i]->objectName()), qPrintable(control->objectName()));
                return false;
            }
        }
        return true;
    }

private:
    static std::unique_ptr<QPointingDevice> tablet(QInputDevice::DeviceType type,
                                                   QPointingDevice::PointerType pointer)
    {
        auto device = std::make_unique<QPointingDevice>(
            QStringLiteral("board's tablet"), 9000 + qint64(type), type, pointer,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        QWindowSystemInterface::registerInputDevice(device.get());
        return device;
    }

    // A touch, or the mouse events the platform gives for a pen, a puck or a
    // touch it turned into clicks: a move with no button, a press and a
    // release, in the device's name.
    void press(QWidget *window, const QPoint &at)
    {
        if (kind == Board::TouchScreen) {
            QTest::touchEvent(window, device.get()).press(0, at, window);
            QTest::touchEvent(window, device.get()).release(0, at, window);
            return;
        }
        const Qt::MouseEventSource source = kind == Board::TouchMadeMouse
            ? Qt::MouseEventSynthesizedBySystem
            : Qt::MouseEventNotSynthesized;
        const QPointF global = window->mapToGlobal(QPointF(at));
        const auto send = [&](Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window->windowHandle(), ++timestamp, device.get(), QPointF(at), global, buttons,
                button, type, Qt::NoModifier, source);
        };
        send(Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
        send(Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        send(Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }

    static QImage untouched(QWidget *widget)
    {
        const bool under = widget->testAttribute(Qt::WA_UnderMouse);
        widget->setAttribute(Qt::WA_UnderMouse, false);
        const QImage image = widget->grab().toImage();
        widget->setAttribute(Qt::WA_UnderMouse, under);
        return image;
    }

    const Board kind;
    // Qt registers it until it is deleted.
    std::unique_ptr<QPointingDevice> device;
    static inline ulong timestamp = 1000;
};

void boardRows()
{
    QTest::addColumn<Board>("board");
    QTest::newRow("touch screen") << Board::TouchScreen;
    QTest::newRow("pen") << Board::Pen;
    QTest::newRow("airbrush") << Board::Airbrush;
    QTest::newRow("tablet puck") << Board::Puck;
    QTest::newRow("touch the system made into mouse clicks") << Board::TouchMadeMouse;
}

} // namespace

class BreluneTouchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new HoverMarkingStyle); }

    void exerciseByTaps_data() { boardRows(); }

    // The taps of a whole exercise, each checked by what it changed once.
    void exerciseByTaps()
    {
        QFETCH(Board, board);
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        BoardPointer pointer(board);
        const auto tap = [&pupil, &pointer](const char *name) {
            return pointer.tap(pupil.find(QLatin1String(name)));
        };
        const auto state = [&pupil] { return BreluneProbe::State(*pupil.window); };

        pupil.question(5, { 2, 3 });
        QVERIFY(tap("Command6"));
        QCOMPARE(pupil.random.Left(), 0u);
        QVERIFY(pupil.find("Frame2")->isVisible());

        QVERIFY(tap("Command2(3)"));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 0/ 1"));
        QCOMPARE(pupil.text("Text5"), QStringLiteral("3"));

        QVERIFY(tap("Command2(5)"));
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 2"));
        QVERIFY(pupil.find("Command1")->isVisible());

        pupil.question(7, { 3, 4 });
        QVERIFY(tap("Command1"));
        QCOMPARE(pupil.random.Left(), 0u);
        QCOMPARE(state().Target, 7);
        QCOMPARE(pupil.text("Text6"), QStringLiteral(" 1/ 2"));

        QVERIFY(tap("Command7"));
        QVERIFY(pupil.find("Command6")->isEnabled());
        QVERIFY(!pupil.find("Frame2")->isVisible());

        QVERIFY(tap("Command5"));
        QVERIFY(pupil.find("Frame1")->isVisible());

        QVERIFY(tap("Option1(3)"));
        QCOMPARE(state().CellCount, 4);
        QVERIFY(pupil.find<QRadioButton>(QStringLiteral("Option1(3)"))->isChecked());

        pupil.dialogs.Answer({ QStringLiteral("2") });
        QVERIFY(tap("Command3"));
        QCOMPARE(pupil.dialogs.TakeShown().size(), 1);
        QCOMPARE(pupil.text("Text1"), QStringLiteral("2"));
    }

    void mouseBringsTooltipsBack_data() { boardRows(); }

    // A mouse that moves over a control after a tap shows its tooltip again.
    void mouseBringsTooltipsBack()
    {
        QFETCH(Board, board);
        WindowDriver pupil;
        BoardPointer pointer(board);
        pupil.question(5, { 2, 3 });
        QVERIFY(pointer.tap(pupil.find(QStringLiteral("Command6"))));
        auto *control = pupil.find(QStringLiteral("Command2(4)"));
        QTest::mouseMove(control, QPoint(1, 1));
        QTest::mouseMove(control);
        QHelpEvent rest(QEvent::ToolTip, control->rect().center(),
                        control->mapToGlobal(control->rect().center()));
        QCoreApplication::sendEvent(control, &rest);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), control->toolTip());
        QToolTip::hideText();
    }

    void dialogsToo_data() { boardRows(); }

    // The window's dialogs, here the name dialog, are tapped as the window
    // is: its text box left neither hovered nor showing a tooltip.
    void dialogsToo()
    {
        QFETCH(Board, board);
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        QVERIFY(pupil.shown);
        BoardPointer pointer(board);
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *box = dialog->findChild<QLineEdit *>();
        box->setObjectName(QStringLiteral("name box"));
        box->setToolTip(QStringLiteral("Votre nom"));
        const bool tapped = pointer.tap(box);
        dialog->reject();
        QVERIFY(tapped);
    }
};

QTEST_MAIN(BreluneTouchTest)
#include "brelune_touch_test.moc"
