/*
 * Finds the first Turkish hour phrase that carries enough evidence of being a time and turns it
 * into a date in the given zone. matches walks the pattern's hits, dayOffset and dayPart translate
 * the captured words, candidateMinutes lists the possible readings of the hour, and resolve picks
 * one by comparing them with now. The day comes from the phrase, else from a day word elsewhere in
 * the text, else from the detected date, else from the days around now. Calls share only constants
 * that are built once.
 */
#include "clipboard/ClipboardTurkishTime.h"

#include <QRegularExpression>

namespace lumrik::ClipboardTurkishTime {

namespace {

constexpr auto kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Groups are read by number in matches: 1 day word, 2 part of day, 3 "saat", 4 hour, 5 minutes, 6
// "buçuk" (half past), 7 suffix after an apostrophe, 8 suffix after a space. A new capturing group
// would shift them.
const QRegularExpression& phrasePattern()
{
    static const QRegularExpression expression(
        QStringLiteral(
            R"((?<![\p{L}\d%.,:])(?:(bugün|bugun|bu|yarından sonra|yarindan sonra|öbür gün|obur gun|yarın|yarin)\s+)?(?:(sabah|öğleden sonra|ogleden sonra|öğlen|öğle|oglen|ogle|akşam|aksam|gece)\s+)?(?:(saat)\s+)?(\d{1,2})(?:[:.](\d{2}))?(?!\d)(\s*bu[çc]u[kğg]\w*)?(?:(\s*['’]\s*[dt][ae])|(\s+[dt][ae]))?(?![\p{L}\d]))"),
        kOptions);
    return expression;
}

// Has no bare "bu", unlike the phrase pattern: away from an hour it is just "this" and says
// nothing about the day.
const QRegularExpression& dayWordPattern()
{
    static const QRegularExpression expression(
        QStringLiteral(
            R"((?<!\p{L})(bugün|bugun|bu akşam|bu aksam|bu gece|bu sabah|yarından sonra|yarindan sonra|öbür gün|obur gun|yarın|yarin)(?!\p{L}))"),
        kOptions);
    return expression;
}

bool hasTurkishLetter(const QString& text)
{
    // ö, ü and ç are left out because German or French text has them too, so they would not point
    // to Turkish.
    static const QString letters = QStringLiteral("ıİğĞşŞ");
    for (QChar c : text)
        if (letters.contains(c))
            return true;
    return false;
}

// \d also matches digits of other scripts here, and those give nullopt. There is no overflow
// check; callers pass groups of at most two digits.
std::optional<int> asciiInteger(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Some character that is neither whitespace nor punctuation.
bool hasContent(QStringView text)
{
    for (QChar c : text)
        if (!c.isSpace() && !c.isPunct())
            return true;
    return false;
}

QDateTime startOfDay(const QDate& day, const QTimeZone& zone)
{
    return day.startOfDay(zone);
}

std::optional<QDateTime> resolve(const std::optional<QDateTime>& base, const std::vector<int>& candidates,
                                 const QDateTime& now, const QTimeZone& zone)
{
    // Half an hour of grace: at 15:20 a phrase for 15:00 still means today.
    const QDateTime threshold = now.addSecs(-1800);
    if (base) {
        std::optional<QDateTime> last;
        // On a known day the first candidate that is not past wins, else the last valid one. For
        // today at 16:00, "saat 9" gives 21:00; at 22:00 it still gives 21:00 today.
        for (int minutes : candidates) {
            const QDateTime date = base->addSecs(qint64(minutes) * 60);
            if (!date.isValid())
                continue;
            if (date >= threshold)
                return date;
            last = date;
        }
        return last;
    }
    const QDate today = now.toTimeZone(zone).date();
    // Starts at yesterday because candidates can pass 1440: at 01:00, "gece 2" is 1560 minutes,
    // which counted from yesterday is 02:00 today.
    for (int offset = -1; offset <= 1; ++offset) {
        const QDateTime day = startOfDay(today.addDays(offset), zone);
        for (int minutes : candidates) {
            const QDateTime date = day.addSecs(qint64(minutes) * 60);
            if (date.isValid() && date >= threshold)
                return date;
        }
    }
    return std::nullopt;
}

} // namespace

// Expects lower-case input, as the comparison is exact.
std::optional<int> dayOffset(const QString& word)
{
    if (word == u"bugün" || word == u"bugun" || word == u"bu" || word == u"bu akşam" || word == u"bu aksam" ||
        word == u"bu gece" || word == u"bu sabah")
        return 0;
    if (word == u"yarın" || word == u"yarin")
        return 1;
    if (word == u"yarından sonra" || word == u"yarindan sonra" || word == u"öbür gün" || word == u"obur gun")
        return 2;
    return std::nullopt;
}

DayPart dayPart(const QString& word)
{
    if (word == u"sabah")
        return DayPart::Morning;
    if (word == u"öğlen" || word == u"öğle" || word == u"oglen" || word == u"ogle")
        return DayPart::Noon;
    if (word == u"öğleden sonra" || word == u"ogleden sonra")
        return DayPart::Afternoon;
    if (word == u"akşam" || word == u"aksam")
        return DayPart::Evening;
    if (word == u"gece")
        return DayPart::Night;
    return DayPart::None;
}

std::vector<int> candidateMinutes(int h, int m, DayPart part)
{
    // These hours can only be 24-hour readings, so the part of day is ignored: 15 gives 900, and
    // 24 gives 1440, the midnight that ends the day.
    if (h == 0 || h >= 13)
        return {60 * h + m};
    switch (part) {
    case DayPart::Morning:
        return {h == 12 ? m : 60 * h + m};
    case DayPart::Noon:
        // "öğlen 1" is 13:00 (780), while 11 and 12 stay as they are.
        return {h <= 10 ? 60 * (h + 12) + m : 60 * h + m};
    case DayPart::Afternoon:
        return {h == 12 ? 720 + m : 60 * (h + 12) + m};
    case DayPart::Evening:
        return {60 * (h + 12) + m};
    case DayPart::Night:
        // Late hours belong to the same evening, small ones to the following morning: 11 gives
        // 1380, 2 gives 1560.
        return {h >= 6 ? 60 * (h + 12) + m : 60 * (h + 24) + m};
    case DayPart::None:
        break;
    }
    if (h == 12)
        return {720 + m};
    // Without a part of day, 1 to 6 mean the afternoon. 7 to 11 stay open, morning first: 9 gives
    // 540 and 1260, and resolve chooses.
    if (h <= 6)
        return {60 * (h + 12) + m};
    return {60 * h + m, 60 * (h + 12) + m};
}

std::optional<Match> matches(const QString& text, const QDateTime& now, const QTimeZone& zone,
                             const std::optional<DetectedDate>& detected)
{
    const QRegularExpression& phrase = phrasePattern();
    if (!phrase.isValid() || text.isEmpty())
        return std::nullopt;
    const bool turkishLetters = hasTurkishLetter(text);
    for (auto it = phrase.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<int> hour = asciiInteger(m.capturedView(4));
        if (!hour || *hour > 24)
            continue;
        // "buçuk" means 30 minutes, but written minutes override it below.
        int minute = m.capturedLength(6) > 0 ? 30 : 0;
        if (m.capturedLength(5) > 0) {
            const std::optional<int> minutes = asciiInteger(m.capturedView(5));
            if (minutes && *minutes > 59)
                continue;
            if (minutes)
                minute = *minutes;
        }
        const DayPart part = m.capturedLength(2) > 0 ? dayPart(m.captured(2).toLower()) : DayPart::None;
        const bool saat = m.capturedLength(3) > 0;
        // A bare number is no time, even after a day word. A suffix after a space needs further
        // evidence, since "de" is also a common word in other languages, as in "8 de mayo".
        const bool marked = m.capturedLength(8) > 0
                                ? (saat || part != DayPart::None || turkishLetters)
                                : (saat || part != DayPart::None || m.capturedLength(7) > 0);
        if (!marked)
            continue;
        std::optional<int> offset;
        if (m.capturedLength(1) > 0)
            offset = dayOffset(m.captured(1).toLower());
        if (!offset) {
            const QRegularExpression& dayWord = dayWordPattern();
            if (dayWord.isValid()) {
                const QRegularExpressionMatch word = dayWord.match(text);
                if (word.hasMatch())
                    offset = dayOffset(word.captured(1).toLower());
            }
        }
        const std::vector<int> candidates = candidateMinutes(*hour, minute, part);
        qsizetype start = m.capturedStart();
        qsizetype end = m.capturedEnd();
        std::optional<QDateTime> base;
        if (offset) {
            base = startOfDay(now.toTimeZone(zone).date().addDays(*offset), zone);
        } else if (detected) {
            const qsizetype detectedEnd = detected->start + detected->length;
            // A detected date inside the phrase lends no day; base stays empty and resolve tries
            // the days around now.
            const bool inside = detected->start >= start && detectedEnd <= end;
            if (!inside) {
                base = startOfDay(detected->date.toTimeZone(zone).date(), zone);
                const qsizetype earlierEnd = detected->start < start ? detectedEnd : end;
                const qsizetype laterStart = detected->start < start ? start : detected->start;
                const bool touching = laterStart <= earlierEnd;
                // The ranges join when only spaces or punctuation lie between them; otherwise the
                // date still lends its day, but the reported range stays the phrase's own.
                // Checking touching first keeps a negative length away from mid.
                if (touching || !hasContent(QStringView(text).mid(earlierEnd, laterStart - earlierEnd))) {
                    start = std::min(start, detected->start);
                    end = std::max(end, detectedEnd);
                }
            }
        }
        const std::optional<QDateTime> date = resolve(base, candidates, now, zone);
        if (!date)
            continue;
        QString words = text.mid(start, end - start);
        qsizetype first = 0;
        qsizetype last = words.size();
        while (first < last && (words.at(first) == u' ' || words.at(first) == u'\t'))
            ++first;
        while (last > first && (words.at(last - 1) == u' ' || words.at(last - 1) == u'\t'))
            --last;
        // Only the words are trimmed; start and length describe the untrimmed range.
        return Match{*date, words.mid(first, last - first), start, end - start};
    }
    return std::nullopt;
}

} // namespace lumrik::ClipboardTurkishTime
