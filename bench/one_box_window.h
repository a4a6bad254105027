#pragma once

#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QTime>
#include <QWidget>

// The floor of the clock: a bare window of the program's size whose one box,
// of the clock box's size and font, shows the time of day. Ticking writes
// the box; nothing else happens.
class OneBoxWindow : public QWidget {
public:
    OneBoxWindow()
    {
        setWindowTitle(QStringLiteral("one box"));
        QPalette blue = palette();
        blue.setColor(QPalette::Window, QColor(0, 0, 255));
        setPalette(blue);
        setAutoFillBackground(true);
        resize(470, 370);
        box.setGeometry(96, 56, 49, 19);
        box.setAlignment(Qt::AlignCenter);
        box.setReadOnly(true);
        box.setAccessibleName(QStringLiteral("Temps"));
    }

    void Tick(const QTime &time) { box.setText(time.toString(QStringLiteral("hh:mm:ss"))); }

private:
    QLineEdit box { this };
};
