// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Read character by character rather than with regular expressions: every
// caption and tooltip goes through SpokenText before the first frame, and
// compiling a dozen expressions there cost start-up about 2.5 % of its
// instructions and the memory of their compiled code.

#include "spoken_text.h"

#include <QStringList>

namespace {

// A count and its unit; French counts 0 and 1 in the singular.
QString counted(int count, const char *unit)
{
    const QString plural = count > 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("%1 %2%3").arg(QString::number(count), QLatin1String(unit), plural);
}

// The program writes its figures in ASCII, whatever the language.
bool isFigure(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a short text from left to right.
class Reader {
public:
    explicit Reader(const QString &text) : m_text(text) { }

    void SkipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    // The figures from here on; empty where there are none.
    QString Figures()
    {
        const qsizetype from = m_at;
        while (m_at < m_text.size() && isFigure(m_text[m_at]))
            ++m_at;
        return m_text.mid(from, m_at - from);
    }

    // Takes one character when it is one of these.
    bool Take(QStringView choices)
    {
        if (m_at == m_text.size() || !choices.contains(m_text[m_at]))
            return false;
        ++m_at;
        return true;
    }

    // Takes one character that is not a figure.
    bool TakeOther()
    {
        if (m_at == m_text.size() || isFigure(m_text[m_at]))
            return false;
        ++m_at;
        return true;
    }

    bool AtEnd() const { return m_at == m_text.size(); }

private:
    const QString &m_text;
    qsizetype m_at = 0;
};

} // namespace

QString SpokenClock(const QString &text)
{
    Reader reader(text);
    const QString hoursText = reader.Figures();
    const bool first = !hoursText.isEmpty() && reader.TakeOther();
    const QString minutesText = reader.Figures();
    const bool second = !minutesText.isEmpty() && reader.TakeOther();
    const QString secondsText = reader.Figures();
    if (!first || !second || secondsText.isEmpty() || !reader.AtEnd())
        return text;
    const int hours = hoursText.toInt();
    const int minutes = minutesText.toInt();
    const int seconds = secondsText.toInt();
    QStringList parts;
    if (hours > 0)
        parts << counted(hours, "heure");
    if (minutes > 0)
        parts << counted(minutes, "minute");
    if (seconds > 0 || parts.isEmpty())
        parts << counted(seconds, "seconde");
    return parts.join(' ');
}

QString SpokenScore(const QString &text)
{
    Reader reader(text);
    reader.SkipBlanks();
    const QString right = reader.Figures();
    const bool slash = !right.isEmpty() && reader.Take(u"/");
    reader.SkipBlanks();
    const QString tries = reader.Figures();
    if (!slash || tries.isEmpty() || !reader.AtEnd())
        return text.trimmed();
    return QStringLiteral("%1 sur %2").arg(right, tries);
}

QString SpokenSuccess(const QString &text)
{
    Reader reader(text);
    reader.SkipBlanks();
    const QString percent = reader.Figures();
    if (percent.isEmpty() || !reader.Take(u"%") || !reader.AtEnd())
        return text.trimmed();
    return QStringLiteral("%1 pour cent").arg(percent);
}

QString SpokenRate(const QString &text)
{
    Reader reader(text);
    const QString whole = reader.Figures();
    const bool comma = !whole.isEmpty() && reader.Take(u".,");
    const QString tenths = reader.Figures();
    if (!comma || tenths.isEmpty() || !reader.AtEnd())
        return text;
    return QStringLiteral("%1 virgule %2").arg(whole, tenths);
}

namespace {

bool isWord(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}

bool isWordAt(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && isWord(text[at]);
}

// Each of the symbols below, in turn over the whole text, as a French voice
// should hear it. A symbol and the blanks around it that it swallows are one
// stretch [from, to) of the text, replaced by its words.
struct Stretch {
    qsizetype from = -1, to = -1;
};

// Replaces, from left to right, each stretch that `find` finds at a place
// (after the last one replaced) with `words`.
template <typename Find> QString replaceEach(const QString &text, Find find, const QString &words)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < text.size();) {
        const Stretch found = find(text, at, copied);
        if (found.from < 0) {
            ++at;
            continue;
        }
        result += QStringView(text).mid(copied, found.from - copied);
        result += words;
        copied = at = found.to;
    }
    result += QStringView(text).mid(copied);
    return result;
}

// The blanks before a symbol at `at`, back to `limit` at most.
qsizetype blanksBefore(const QString &text, qsizetype at, qsizetype limit)
{
    while (at > limit && text[at - 1].isSpace())
        --at;
    return at;
}

qsizetype blanksAfter(const QString &text, qsizetype at, QStringView blanks = {})
{
    while (at < text.size() && (blanks.isEmpty() ? text[at].isSpace() : blanks.contains(text[at])))
        ++at;
    return at;
}

// A web address's "http://" or "https://", at the start of a word, goes.
Stretch webScheme(const QString &text, qsizetype at, qsizetype)
{
    if (isWordAt(text, at - 1))
        return {};
    for (const QLatin1String scheme : { QLatin1String("http://"), QLatin1String("https://") })
        if (QStringView(text).mid(at).startsWith(scheme))
            return { at, at + scheme.size() };
    return {};
}

// A slash that ends a word, before a blank or the end, goes.
Stretch finalSlash(const QString &text, qsizetype at, qsizetype)
{
    if (text[at] != '/' || !isWordAt(text, at - 1)
        || (at + 1 < text.size() && !text[at + 1].isSpace()))
        return {};
    return { at, at + 1 };
}

// An ellipsis goes, as three full stops or one character.
Stretch ellipsis(const QString &text, qsizetype at, qsizetype)
{
    if (text[at] == QChar(0x2026))
        return { at, at + 1 };
    if (QStringView(text).mid(at).startsWith(QLatin1String("...")))
        return { at, at + 3 };
    return {};
}

// A symbol between two words ("contact@brelune", "brelune.example").
template <char16_t symbol> Stretch between(const QString &text, qsizetype at, qsizetype)
{
    if (text[at] != QChar(symbol) || !isWordAt(text, at - 1) || !isWordAt(text, at + 1))
        return {};
    return { at, at + 1 };
}

// A slash between any texts, with the blanks around it.
Stretch slash(const QString &text, qsizetype at, qsizetype copied)
{
    if (text[at] != '/')
        return {};
    return { blanksBefore(text, at, copied), blanksAfter(text, at + 1) };
}

Stretch percent(const QString &text, qsizetype at, qsizetype copied)
{
    if (text[at] != '%')
        return {};
    return { blanksBefore(text, at, copied), at + 1 };
}

// A colon that ends a line ("Nombre de cases:"), with the blanks before it
// and the spaces and tabs after it.
Stretch finalColon(const QString &text, qsizetype at, qsizetype copied)
{
    if (text[at] != ':')
        return {};
    const qsizetype to = blanksAfter(text, at + 1, u" \t");
    if (to < text.size() && text[to] != '\n')
        return {};
    return { blanksBefore(text, at, copied), to };
}

Stretch colon(const QString &text, qsizetype at, qsizetype copied)
{
    if (text[at] != ':')
        return {};
    return { blanksBefore(text, at, copied), at + 1 };
}

Stretch spacesAndTabs(const QString &text, qsizetype at, qsizetype)
{
    const qsizetype to = blanksAfter(text, at, u" \t");
    if (to == at)
        return {};
    return { at, to };
}

// A blank that starts or ends a line.
Stretch blankAtLineEdge(const QString &text, qsizetype at, qsizetype)
{
    if (text[at] != ' '
        || !((at == 0 || text[at - 1] == '\n') || at + 1 == text.size() || text[at + 1] == '\n'))
        return {};
    return { at, at + 1 };
}

} // namespace

QString SpokenText(const QString &text)
{
    // Each symbol that speech-dispatcher's French rules say aloud at Orca's
    // default level of punctuation, as words or removed; the sentence's own
    // punctuation (",", "!", "?" and a final full stop) is not said.
    QString spoken = replaceEach(text, webScheme, QString());
    spoken = replaceEach(spoken, finalSlash, QString());
    spoken = replaceEach(spoken, ellipsis, QString());
    spoken = replaceEach(spoken, between<u'@'>, QStringLiteral(" arobase "));
    spoken = replaceEach(spoken, between<u'.'>, QStringLiteral(" point "));
    spoken = replaceEach(spoken, slash, QStringLiteral(" sur "));
    spoken = replaceEach(spoken, percent, QStringLiteral(" pour cent"));
    spoken = replaceEach(spoken, finalColon, QString());
    spoken = replaceEach(spoken, colon, QStringLiteral(","));
    spoken = replaceEach(spoken, spacesAndTabs, QStringLiteral(" "));
    return replaceEach(spoken, blankAtLineEdge, QString());
}
