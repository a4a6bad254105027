// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_text.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

// A count and its unit; French counts 0 and 1 in the singular.
QString counted(int count, const char *unit)
{
    // For example, counted(1, "minute") gives "1 minute", counted(0, "seconde") gives "0 seconde"
    // and counted(3, "seconde") gives "3 secondes".
    const QString plural = count > 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("%1 %2%3").arg(QString::number(count), QLatin1String(unit), plural);
}

} // namespace

QString SpokenClock(const QString &text)
{
    // Any single non-figure separates the three runs of figures, so "1h02m03" matches as well as
    // "00:01:03". Blanks or a fourth field leave the text unchanged.
    static const QRegularExpression clock(QStringLiteral("^(\\d+)\\D(\\d+)\\D(\\d+)$"));
    const QRegularExpressionMatch match = clock.match(text);
    if (!match.hasMatch())
        return text;
    // toInt drops leading zeros: "00:01:03" gives 0, 1 and 3, so the hours are left out.
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    QStringList parts;
    if (hours > 0)
        parts << counted(hours, "heure");
    if (minutes > 0)
        parts << counted(minutes, "minute");
    // A zero field is skipped, but an all-zero time still says "0 seconde" rather than nothing.
    if (seconds > 0 || parts.isEmpty())
        parts << counted(seconds, "seconde");
    return parts.join(' ');
}

QString SpokenScore(const QString &text)
{
    // Blanks may stand before each number but not after it. Figures are kept as written, so
    // "01/02" becomes "01 sur 02".
    static const QRegularExpression score(QStringLiteral("^\\s*(\\d+)/\\s*(\\d+)$"));
    const QRegularExpressionMatch match = score.match(text);
    if (!match.hasMatch())
        return text.trimmed();
    return QStringLiteral("%1 sur %2").arg(match.captured(1), match.captured(2));
}

QString SpokenSuccess(const QString &text)
{
    // Blanks are allowed only before the figures: "66 %" does not match and comes back only
    // trimmed.
    static const QRegularExpression success(QStringLiteral("^\\s*(\\d+)%$"));
    const QRegularExpressionMatch match = success.match(text);
    if (!match.hasMatch())
        return text.trimmed();
    return QStringLiteral("%1 pour cent").arg(match.captured(1));
}

QString SpokenRate(const QString &text)
{
    // Unlike the score and success forms, blanks are not allowed and a text that fails is not
    // trimmed.
    static const QRegularExpression rate(QStringLiteral("^(\\d+)[.,](\\d+)$"));
    const QRegularExpressionMatch match = rate.match(text);
    if (!match.hasMatch())
        return text;
    return QStringLiteral("%1 virgule %2").arg(match.captured(1), match.captured(2));
}

QString SpokenText(const QString &text)
{
    // Each symbol that speech-dispatcher's French rules say aloud at Orca's
    // default level of punctuation, as words or removed; the sentence's own
    // punctuation (",", "!", "?" and a final full stop) is not said.
    static const std::pair<QRegularExpression, QString> rules[] = {
        { QRegularExpression(QStringLiteral("\\bhttps?://")), QString() },
        { QRegularExpression(QStringLiteral("(\\w)/(?=\\s|$)")), QStringLiteral("\\1") },
        { QRegularExpression(QStringLiteral("\\.\\.\\.|…")), QString() },
        { QRegularExpression(QStringLiteral("(\\w)@(?=\\w)")), QStringLiteral("\\1 arobase ") },
        { QRegularExpression(QStringLiteral("(\\w)\\.(?=\\w)")), QStringLiteral("\\1 point ") },
        { QRegularExpression(QStringLiteral("\\s*/\\s*")), QStringLiteral(" sur ") },
        { QRegularExpression(QStringLiteral("\\s*%")), QStringLiteral(" pour cent") },
        { QRegularExpression(QStringLiteral("\\s*:[ \\t]*(?=\\n|$)")), QString() },
        { QRegularExpression(QStringLiteral("\\s*:")), QStringLiteral(",") },
        { QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ") },
        { QRegularExpression(QStringLiteral("^ | $"), QRegularExpression::MultilineOption),
          QString() },
    };
    QString spoken = text;
    for (const auto &[symbol, words] : rules)
        spoken.replace(symbol, words);
    return spoken;
}
