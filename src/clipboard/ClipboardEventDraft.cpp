/*
 * Builds a calendar event from a copied text and its analysis, then lets the model's reading
 * adjust it. make takes the times from the detected date and the title from makeTitle; refined
 * works on a copy, reads the model's times through parseModelDate and leaves the original draft as
 * it was. The zone passed in decides which day a moment belongs to, so the same zone should go to
 * make, refined and timeText. An all-day draft runs from the start of its day to the start of the
 * next.
 */
#include "clipboard/ClipboardEventDraft.h"

#include "clipboard/ClipboardItem.h"
#include "common/IcuDateText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace lumrik {

namespace {

// Strips punctuation from both ends only: "(Friday)," becomes "Friday", while "10:30" keeps its
// colon. A word of nothing but punctuation becomes empty.
QString trimmedPunctuation(QStringView word)
{
    qsizetype first = 0;
    qsizetype last = word.size();
    while (first < last && word.at(first).isPunct())
        ++first;
    while (last > first && word.at(last - 1).isPunct())
        --last;
    return word.mid(first, last - first).toString();
}

bool isTitleEdge(QChar c)
{
    static const QString edges = QStringLiteral(",;:-\u2013\u2014@.!?");
    return c.isSpace() || edges.contains(c);
}

} // namespace

// Matches whole lower-case words, so callers lower the case first; a word with punctuation
// attached, such as "at:", is no match.
bool ClipboardEventDraft::isConnectorWord(const QString& word)
{
    static const QSet<QString> words = {
        QStringLiteral("to"), QStringLiteral("on"),    QStringLiteral("at"),   QStringLiteral("for"),
        QStringLiteral("by"), QStringLiteral("until"), QStringLiteral("till"), QStringLiteral("from"),
        QStringLiteral("am"), QStringLiteral("um"),    QStringLiteral("bis"),  QStringLiteral("le"),
        QStringLiteral("à"),  QStringLiteral("el"),    QStringLiteral("a")};
    return words.contains(word);
}

std::optional<ClipboardEventDraft>
ClipboardEventDraft::make(const QString& text, const ClipboardTextAnalysis& analysis, const QTimeZone& zone)
{
    if (!analysis.date || analysis.looksLikeCode || analysis.characterCount > kMaxCharacters)
        return std::nullopt;
    const ClipboardTextAnalysis::DetectedDate& detected = *analysis.date;
    ClipboardEventDraft draft;
    if (detected.hasTime) {
        draft.start = detected.date;
        // Durations are in seconds; without one the event lasts an hour.
        draft.end = draft.start.addSecs(detected.duration > 0 ? qint64(detected.duration) : 3600);
        if (detected.duration > 0)
            draft.end = draft.start.addMSecs(qint64(detected.duration * 1000));
    } else {
        // The day is read in the user's zone, as the same instant can fall on another date
        // elsewhere.
        const QDate day = detected.date.toTimeZone(zone).date();
        draft.start = day.startOfDay(zone);
        // The next day's start rather than 24 hours later, since a day on which the clocks change
        // has 23 or 25 hours. The fixed length serves only when that start is not valid.
        draft.end = day.addDays(1).startOfDay(zone);
        if (!draft.end.isValid())
            draft.end = draft.start.addSecs(86400);
    }
    draft.title = makeTitle(text, detected.phrase);
    // The first web link wins; other schemes, such as mailto, are passed over.
    for (const QUrl& link : analysis.links) {
        const QString scheme = link.scheme().toLower();
        if (scheme == u"http" || scheme == u"https") {
            draft.url = link;
            break;
        }
    }
    draft.location = analysis.address;
    draft.isAllDay = !detected.hasTime;
    return draft;
}

// Example: "Lunch with Ana on Friday, bring cake" with the phrase "Friday" loses "on Friday" but
// keeps the comma, giving "Lunch with Ana, bring cake". A phrase that is not found in the first
// line leaves the words as they are.
QString ClipboardEventDraft::makeTitle(const QString& text, const QString& phrase)
{
    const QString line = ClipboardItem::firstLine(text);
    QStringList words = line.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    const QStringList phraseWords =
        phrase.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    if (!phraseWords.isEmpty() && phraseWords.size() <= words.size()) {
        for (qsizetype at = 0; at + phraseWords.size() <= words.size(); ++at) {
            bool found = true;
            // Compared without outer punctuation, so "Friday," in the text matches "Friday" in the
            // phrase; upper and lower case must agree.
            for (qsizetype k = 0; k < phraseWords.size() && found; ++k)
                found = trimmedPunctuation(words.at(at + k)) == trimmedPunctuation(phraseWords.at(k));
            if (!found)
                continue;
            qsizetype from = at;
            if (at > 0 && isConnectorWord(words.at(at - 1).toLower()))
                from = at - 1;
            const qsizetype lastIndex = at + phraseWords.size() - 1;
            const QString& lastWord = words.at(lastIndex);
            qsizetype tail = lastWord.size();
            while (tail > 0 && lastWord.at(tail - 1).isPunct())
                --tail;
            // Punctuation after the phrase goes back in as a word of its own, so the clause break
            // survives; the replacements below then close the space before a comma or full stop.
            const QString trailing = lastWord.mid(tail);
            words.remove(from, lastIndex - from + 1);
            if (!trailing.isEmpty())
                words.insert(from, trailing);
            break;
        }
    }
    QString title = words.join(u' ');
    title.replace(QStringLiteral(" ,"), QStringLiteral(","));
    title.replace(QStringLiteral(" ."), QStringLiteral("."));
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?]"));
    const qsizetype mark = title.indexOf(sentenceEnd);
    // Only the first mark counts, and one within the first four characters does not cut: "Dr. Lee
    // visits" stays whole instead of becoming "Dr".
    if (mark >= 4)
        title.truncate(mark);
    qsizetype first = 0;
    qsizetype last = title.size();
    while (first < last && isTitleEdge(title.at(first)))
        ++first;
    while (last > first && isTitleEdge(title.at(last - 1)))
        --last;
    title = title.mid(first, last - first);
    // Happens when the line held nothing but the date phrase and edge characters.
    if (title.isEmpty())
        return QCoreApplication::translate("ClipboardEventDraft", "New Event");
    return title.left(kTitleLength);
}

// Tries a local date and time with seconds, then without, then one with an offset, then a bare
// date. The local forms must match the whole text, so one ending in Z falls through to the offset
// form. A bare date gives the start of that day in the zone.
std::optional<QDateTime> ClipboardEventDraft::parseModelDate(const QString& text, const QTimeZone& zone)
{
    const QString trimmed = text.trimmed();
    const QLocale posix = QLocale::c();
    const auto read = [&](const QString& format) -> std::optional<QDateTime> {
        QDateTime date = posix.toDateTime(trimmed, format);
        if (!date.isValid())
            return std::nullopt;
        // The digits are taken as wall-clock time in the given zone, whatever zone the parser
        // assumed: 13:00 stays 13:00.
        return QDateTime(date.date(), date.time(), zone);
    };
    if (auto date = read(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")))
        return date;
    if (auto date = read(QStringLiteral("yyyy-MM-dd'T'HH:mm")))
        return date;
    // With an offset (Z or ±hh:mm) the text names its own instant.
    static const QRegularExpression withOffset(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})(Z|[+-]\d{2}:\d{2})$)"));
    if (const auto m = withOffset.match(trimmed); m.hasMatch()) {
        const QDateTime date = QDateTime::fromString(trimmed, Qt::ISODate);
        if (date.isValid())
            return date;
    }
    const QDate day = posix.toDate(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) {
        const QDateTime start = day.startOfDay(zone);
        if (start.isValid())
            return start;
    }
    return std::nullopt;
}

ClipboardEventDraft ClipboardEventDraft::refined(const IntelligenceEventDraft& model,
                                                 const QTimeZone& zone) const
{
    ClipboardEventDraft draft = *this;
    if (const QString modelTitle = model.title.trimmed(); !modelTitle.isEmpty())
        draft.title = modelTitle.left(kTitleLength);
    if (model.location) {
        if (const QString place = model.location->trimmed(); !place.isEmpty())
            draft.location = place.left(kModelLocationLength);
    }
    // A link found in the text itself outranks the model's.
    if (!draft.url && model.url) {
        if (const std::optional<QUrl> link = ClipboardItem::webLink(*model.url))
            draft.url = link;
    }
    // The model may only add a time to a day without one, and only on that same day. For a draft
    // of Dec 18, "2026-12-18T13:00" makes it 13:00 to 14:00; "2026-12-18" reads as midnight,
    // equals the present start and leaves it all day.
    if (model.start && draft.isAllDay) {
        if (const std::optional<QDateTime> modelStart = parseModelDate(*model.start, zone)) {
            const bool sameDay = modelStart->toTimeZone(zone).date() == draft.start.toTimeZone(zone).date();
            const qint64 minute = 60;
            const bool sameMinute =
                modelStart->toSecsSinceEpoch() / minute == draft.start.toSecsSinceEpoch() / minute;
            if (sameDay && !sameMinute) {
                draft.isAllDay = false;
                draft.start = *modelStart;
                draft.end = modelStart->addSecs(3600);
            }
        }
    }
    // Runs after the start is settled, as the length is measured from it. An end up to 12 hours
    // later is taken: with a start at 13:00, 01:00 the next day still counts and 01:01 does not.
    if (model.end && !draft.isAllDay) {
        if (const std::optional<QDateTime> modelEnd = parseModelDate(*model.end, zone)) {
            const qint64 length = draft.start.secsTo(*modelEnd);
            if (*modelEnd > draft.start && length <= 43200)
                draft.end = *modelEnd;
        }
    }
    // Set even when nothing of the model's was used: it tells that the model has read the text.
    draft.isRefined = true;
    return draft;
}

// The day is that of the start alone, so an event past midnight shows its end as a bare time.
// Where ICU gives no text, Qt's short date and a 24-hour time stand in.
QString ClipboardEventDraft::timeText(const QTimeZone& zone, const QLocale& locale) const
{
    const QString day = icuDateText(start, u"EEEMMMd", locale, zone)
                            .value_or(locale.toString(start.toTimeZone(zone).date(), QLocale::ShortFormat));
    if (isAllDay)
        return QCoreApplication::translate("ClipboardEventDraft", "%1, all day").arg(day);
    const auto time = [&](const QDateTime& moment) {
        return icuShortTimeText(moment, locale, zone)
            .value_or(locale.toString(moment.toTimeZone(zone).time(), QStringLiteral("HH:mm")));
    };
    return day + QStringLiteral(", ") + time(start) + QStringLiteral(" – ") + time(end);
}

} // namespace lumrik
