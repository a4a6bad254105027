#include "brelune.h"

#include "number_text.h"

#include <QLocale>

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

Brelune::Brelune(RandomSource &random, const WallClock &clock, QWidget *parent)
    : QMainWindow(parent), random(random), clock(clock), decimalSeparator(localeDecimalSeparator()),
      timeSeparator(localeTimeSeparator())
{
    BuildLayout();
    Load();
}

QString Brelune::Number(double value) const
{
    return QString::fromStdString(NumberText(value, decimalSeparator));
}
