#include "set_colours.h"

#include <QLineEdit>

void SetColours(QWidget *control, const QColor &background, const QColor &text)
{
    QPalette palette = control->palette();
    if (qobject_cast<QLineEdit *>(control)) {
        palette.setColor(QPalette::Base, background);
        if (text.isValid())
            palette.setColor(QPalette::Text, text);
    } else {
        palette.setColor(QPalette::Window, background);
        if (text.isValid())
            palette.setColor(QPalette::WindowText, text);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}
