/*
 * Turns LRC text into timed lines and finds the line that belongs to a playback time. The text is
 * cut at line breaks, the bracketed tags that open a line are read as times or as an offset, and
 * the words after them are stored once per time. Offset and sorting come last, over the whole
 * list, and leave it in the order that the bisection in currentLineIndex needs. Text that does not
 * parse is skipped without a report.
 */
#include "music/Lyrics.h"

#include "platform/CNumber.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// A CR LF pair counts as two breaks; the empty line between them has no time tag, so it adds no
// entry.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// ASCII digits only: parseWholeNumber subtracts '0' from the code unit, which gives the wrong
// value for the digits of other scripts.
bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// An optional sign and decimal digits, at least one.
std::optional<long long> parseWholeNumber(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        // Checked after each digit, so value is at most 10,000,009 here and a long run of digits
        // cannot overflow it.
        if (value > 1'000'000)
            return std::nullopt; // far beyond any limit the callers accept
    }
    return negative ? -value : value;
}

// Digits, optionally a '.' and more digits; the text must begin with a digit.
std::optional<double> parseSeconds(const QString& text)
{
    // The shape is checked before the conversion, so signs, exponents and spaces are refused here
    // and do not reach parseCNumber.
    if (text.isEmpty() || !isDigit(text[0]))
        return std::nullopt;
    bool point = false;
    for (const QChar c : text) {
        if (c == u'.') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (!isDigit(c)) {
            return std::nullopt;
        }
    }
    return parseCNumber(text);
}

} // namespace

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedHorizontally(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::optional<double> parseTimestamp(QStringView tag)
{
    const auto pieces = tag.split(u':');
    if (pieces.size() != 2 && pieces.size() != 3)
        return std::nullopt;
    const auto minutes = parseWholeNumber(pieces[0]);
    if (!minutes || *minutes < 0 || *minutes > 1440)
        return std::nullopt;
    // A third piece is the fraction: "1:02:50" gives "02.50", so 2.5 + 1 * 60 = 62.5. With a point
    // already in the second piece, the added one makes parseSeconds refuse the text.
    QString secondsText = pieces[1].toString();
    if (pieces.size() == 3)
        secondsText += QLatin1Char('.') + pieces[2].toString();
    const auto seconds = parseSeconds(secondsText);
    if (!seconds || !(*seconds >= 0) || *seconds >= 60)
        return std::nullopt;
    return *seconds + static_cast<double>(*minutes) * 60.0;
}

std::vector<LyricLine> parseSyncedLyrics(QStringView text)
{
    std::vector<LyricLine> entries;
    double offset = 0;
    qsizetype start = 0;
    // With <= the last line is read even without a break after it, and empty text gives one empty
    // line. The loop ends because start becomes end + 1, past the size.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        QStringView rest = trimmedHorizontally(text.sliced(start, end - start));
        start = end + 1;

        std::vector<double> times;
        // "[00:10][00:20]la" gives "la" two entries. Tags that are neither a time nor an offset
        // are dropped. A space after a tag ends the loop, so a bracket behind it stays in the
        // words.
        while (rest.startsWith(u'[')) {
            const qsizetype close = rest.indexOf(u']');
            if (close < 0)
                break;
            const QStringView tag = rest.sliced(1, close - 1);
            if (const auto time = parseTimestamp(tag)) {
                times.push_back(*time);
            } else if (tag.size() >= 7 && tag.first(7).compare(u"offset:", Qt::CaseInsensitive) == 0) {
                const auto millis = parseCNumber(trimmedHorizontally(tag.sliced(7)));
                if (millis && std::isfinite(*millis) && std::abs(*millis) <= 86'400'000.0)
                    offset = *millis / 1000.0;
            }
            rest = rest.sliced(close + 1);
        }
        if (times.empty())
            continue;
        const QString words = trimmedHorizontally(rest).toString();
        for (const double time : times)
            entries.push_back({time, words});
    }
    // The last accepted offset counts for the whole text, including lines above its tag, so it is
    // applied after the loop. An offset of 500 moves 10.0 to 9.5; times that would fall below 0
    // become 0.
    for (LyricLine& line : entries) {
        const double shifted = line.time - offset;
        line.time = shifted >= 0 ? shifted : 0; // also NaN
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LyricLine& a, const LyricLine& b) { return a.time < b.time; });
    return entries;
}

std::optional<int> currentLineIndex(const std::vector<LyricLine>& lines, double time)
{
    // Finds the first line that starts after time; the one before it is current. With lines at 5,
    // 5 and 9, time 5 gives count 2 and index 1, while time 4 gives count 0 and no index.
    const auto started = std::upper_bound(lines.begin(), lines.end(), time,
                                          [](double t, const LyricLine& line) { return t < line.time; });
    const auto count = started - lines.begin();
    if (count == 0)
        return std::nullopt;
    return static_cast<int>(count - 1);
}

} // namespace lumrik
