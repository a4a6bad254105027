#include "display.h"

#include <QByteArray>
#include <QtGlobal>

void PrepareDisplay()
{
    // While it waits the window changes a few pixels a second: the clock.
    // Sent through the X connection they cost one wake-up of the program;
    // through shared memory, two more for the server's completion event.
    // A value the user set, for instance to turn shared memory back on,
    // stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
