// What screen readers say of the cells. Buttons, labels, frames and options
// speak their captions and every control its tooltip as its description; the
// layout names the controls whose caption is missing or says too little.

#include "brelune.h"

QString DotsName(int dots)
{
    // French counts 0 and 1 in the singular.
    return dots <= 1 ? QStringLiteral("%1 point").arg(dots) : QStringLiteral("%1 points").arg(dots);
}
