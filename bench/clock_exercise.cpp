// The program in an exercise from its start: "Commencer", the right answer,
// " Suite  ", each clicked inside the program half a second after the one
// before, so that the clock box and the rate box change at every tick as they
// do while a pupil works. For the clock's cost on displays where no other
// program may click a window (a Wayland compositor takes input from its own
// devices only), and run the same way on every display.

#include "brelune.h"
#include "program.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

namespace {

void clickLater(QAbstractButton *button, int milliseconds)
{
    QTimer::singleShot(milliseconds, button, &QAbstractButton::click);
}

} // namespace

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, [](Brelune &window) {
        window.setWindowTitle(QStringLiteral("Brelune CP (exercise)"));
        clickLater(window.findChild<QAbstractButton *>(QStringLiteral("Command6")), 500);
        // The total of the dots shown, held by the window's hidden box.
        QTimer::singleShot(1000, &window, [&window] {
            const QString total = window.findChild<QLineEdit *>(QStringLiteral("Text4"))->text();
            window.findChild<QAbstractButton *>(QStringLiteral("Command2(%1)").arg(total))->click();
        });
        clickLater(window.findChild<QAbstractButton *>(QStringLiteral("Command1")), 1500);
    });
}
