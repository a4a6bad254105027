#include "brelune.h"

#include "graphical_button.h"
#include "number_text.h"

#include <QAction>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The user's decimal separator, where it is a single plain character.
char localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
}

// The character that follows the hours in the user's time format.
char localeTimeSeparator()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    const qsizetype hours = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    for (qsizetype i = hours; hours >= 0 && i < format.size(); ++i) {
        const QChar c = format[i];
        if (c.toLower() != QLatin1Char('h'))
            return c.unicode() < 128 && !c.isLetterOrNumber() ? c.toLatin1() : ':';
    }
    return ':';
}

} // namespace

Brelune::Brelune(RandomSource &random, const WallClock &clock, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), random(random), clock(clock), dialogs(dialogs),
      decimalSeparator(localeDecimalSeparator()), timeSeparator(localeTimeSeparator())
{
    BuildLayout();
    ConnectHandlers();
    Load();
}

void Brelune::ConnectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Brelune::Command1Click);
    for (int i = 0; i < 40; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2Click(i); });
    connect(Command3, &QPushButton::clicked, this, &Brelune::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &Brelune::Command4Click);
    connect(Command5, &QPushButton::clicked, this, &Brelune::Command5Click);
    connect(Command6, &QPushButton::clicked, this, &Brelune::Command6Click);
    connect(Command7, &QPushButton::clicked, this, &Brelune::Command7Click);
    // An option's choice runs when it becomes selected, by a click or from
    // code, and not when the selected option is clicked again.
    for (int i = 0; i < 6; ++i) {
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                Option1Click(i);
        });
    }
    connect(Timer1, &QTimer::timeout, this, &Brelune::Timer1Timer);
    connect(Saisie_nom, &QAction::triggered, this, &Brelune::Saisie_nomClick);
    connect(quitter, &QAction::triggered, this, &Brelune::quitterClick);
    connect(aide, &QAction::triggered, this, &Brelune::aideClick);
    connect(about, &QAction::triggered, this, &Brelune::aboutClick);
}

QString Brelune::Number(double value) const
{
    return QString::fromStdString(NumberText(value, decimalSeparator));
}
