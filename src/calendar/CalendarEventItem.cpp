/*
 * Orders calendar events and turns their times, locations and notes into short display text. Times
 * go through ICU first and fall back to simpler forms when ICU gives no result, so there is text
 * to show either way. Locations and notes pass through LinkScanner, lose their links by position,
 * and are then trimmed of the punctuation left behind. The functions work on their arguments and
 * the event's own fields and change neither.
 */
#include "calendar/CalendarEventItem.h"

#include "common/IcuDateText.h"
#include "common/LinkScanner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTimeZone>

#include <unicode/udateintervalformat.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumrik {

namespace {

// Titles as file managers sort names: letter case ignored, runs of digits compared by their value, the
// rest by the locale's collation. Done here rather than with QCollator, whose numeric mode depends on how
// Qt was built and on the locale.
int compareTitles(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // Both titles are at a digit, so whole runs are compared as numbers: "file 9" sorts before
        // "file 10" because one digit is fewer than two. The runs are never converted to an
        // integer, so their length cannot overflow anything.
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype iEnd = i;
            qsizetype jEnd = j;
            while (iEnd < a.size() && a.at(iEnd).isDigit())
                ++iEnd;
            while (jEnd < b.size() && b.at(jEnd).isDigit())
                ++jEnd;
            // Compare by value: leading zeros dropped, then the longer run is larger, then digit by digit.
            qsizetype iStart = i;
            qsizetype jStart = j;
            // Stops at the last digit, so that a run of zeros keeps one: "000" and "0" compare
            // equal.
            while (iStart + 1 < iEnd && a.at(iStart).digitValue() == 0)
                ++iStart;
            while (jStart + 1 < jEnd && b.at(jStart).digitValue() == 0)
                ++jStart;
            if (iEnd - iStart != jEnd - jStart)
                return iEnd - iStart < jEnd - jStart ? -1 : 1;
            for (qsizetype k = 0; k < iEnd - iStart; ++k) {
                const int x = a.at(iStart + k).digitValue();
                const int y = b.at(jStart + k).digitValue();
                if (x != y)
                    return x < y ? -1 : 1;
            }
            i = iEnd;
            j = jEnd;
            continue;
        }
        // One of these runs may be empty, when one title is at a digit and the other is not; the
        // empty run then differs from the other and the order is settled here. Both cannot be
        // empty, so the loop moves on each time.
        qsizetype iEnd = i;
        qsizetype jEnd = j;
        while (iEnd < a.size() && !a.at(iEnd).isDigit())
            ++iEnd;
        while (jEnd < b.size() && !b.at(jEnd).isDigit())
            ++jEnd;
        const QString x = a.mid(i, iEnd - i).toCaseFolded();
        const QString y = b.mid(j, jEnd - j).toCaseFolded();
        if (const int order = QString::localeAwareCompare(x, y); order != 0)
            return order;
        // Collation can rate different strings as equal; comparing the code units then settles it.
        if (const int order = x.compare(y); order != 0)
            return order;
        i = iEnd;
        j = jEnd;
    }
    // One title is used up: the one with text left sorts later. 0 does not mean identical titles,
    // as "Day 01" and "day 1" also end here.
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

// The locale's hour-and-minute interval through ICU, in the system's time zone (the page shows no seconds,
// whatever Qt's own form of a locale holds).
QString icuText(const UChar* text, int32_t length)
{
    // ICU's UChar and QChar are both 16-bit UTF-16 units, hence the cast. The text is copied, so
    // the caller's buffer may go away afterwards.
    return QString(reinterpret_cast<const QChar*>(text), length);
}

QByteArray icuLocaleName(const QLocale& locale)
{
    return locale.name().toLatin1();
}

QString zoneId()
{
    return QString::fromLatin1(QTimeZone::systemTimeZoneId());
}

std::optional<QString> icuTimeInterval(const QDateTime& from, const QDateTime& to, const QLocale& locale)
{
    // ICU calls do nothing when handed a status that already holds a failure, so it has to start
    // at zero.
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = icuLocaleName(locale);
    const QString zone = zoneId();
    static const UChar skeleton[] = {u'j', u'm'}; // the locale's hour cycle, with minutes
    // The deleter closes the formatter on every return path below.
    std::unique_ptr<UDateIntervalFormat, decltype(&udtitvfmt_close)> format(
        udtitvfmt_open(name.constData(), skeleton, 2, reinterpret_cast<const UChar*>(zone.utf16()),
                       static_cast<int32_t>(zone.size()), &status),
        &udtitvfmt_close);
    if (U_FAILURE(status) || !format)
        return std::nullopt;
    // A longer result makes ICU report an overflow, which counts as a failure below, so a
    // truncated range is never returned.
    UChar buffer[96];
    const int32_t length = udtitvfmt_format(format.get(), static_cast<UDate>(from.toMSecsSinceEpoch()),
                                            static_cast<UDate>(to.toMSecsSinceEpoch()), buffer,
                                            std::size(buffer), nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return icuText(buffer, length);
}

// Strips white space and the characters of extra from both ends only; the same characters inside
// the text stay. A text made up of nothing else comes back empty.
QString trimmedBy(const QString& text, const QString& extra)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    auto trims = [&extra](QChar c) { return c.isSpace() || extra.contains(c); };
    while (from < to && trims(text.at(from)))
        ++from;
    while (to > from && trims(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// Removes the given link ranges from the text, last first so that earlier ranges stay valid.
QString withLinksReplaced(QString text, const std::vector<LinkScanner::Match>& links, const QString& by)
{
    // The matches must be in ascending order and not overlap, as their positions refer to the text
    // before any replacement.
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        text.replace(it->start, it->length, by);
    return text;
}

} // namespace

// Events equal in start, end and title are equivalent here, whatever their id or calendar, so only
// a stable sort keeps their relative order.
bool CalendarEventItem::sortsBefore(const CalendarEventItem& a, const CalendarEventItem& b)
{
    if (a.start != b.start)
        return a.start < b.start;
    if (a.end != b.end)
        return a.end < b.end;
    return compareTitles(a.title, b.title) < 0;
}

QString CalendarEventItem::timeText(const QLocale& locale) const
{
    if (isAllDay)
        return QCoreApplication::translate("CalendarEventItem", "All day");
    // An end at or before the start counts as no length and shows the start alone.
    if (end > start) {
        if (auto range = icuTimeInterval(start, end, locale))
            return *range;
        return QStringLiteral("%1 – %2").arg(shortTimeText(start, locale), shortTimeText(end, locale));
    }
    return shortTimeText(start, locale);
}

QString CalendarEventItem::shortTimeText(const QDateTime& time, const QLocale& locale)
{
    if (auto text = icuShortTimeText(time, locale))
        return *text;
    // Without ICU text the time appears in 24-hour form, whatever the locale's habit.
    return locale.toString(time.toLocalTime().time(), QStringLiteral("HH:mm"));
}

QString CalendarEventItem::startsInText(const QDateTime& now) const
{
    if (start <= now)
        return QCoreApplication::translate("CalendarEventItem", "Now");
    const double seconds = static_cast<double>(now.msecsTo(start)) / 1000.0;
    // To the nearest minute: a countdown rounded up says a minute more than is left for most of each minute.
    const auto minutes = static_cast<qint64>(std::llround(seconds / 60.0));
    // Less than half a minute rounds to 0 but still reads "in 1 min", since the event has not
    // begun. 89 seconds give 1, 90 seconds give 2.
    const qint64 shown = minutes >= 2 ? minutes : 1;
    // Chosen by the rounded value: 59 min 29 s reads "in 59 min", while 59 min 30 s rounds to 60
    // and reads "in 1 h". 125 minutes become 2 h 5 min.
    if (minutes <= 59)
        return QCoreApplication::translate("CalendarEventItem", "in %1 min").arg(shown);
    const qint64 hours = shown / 60;
    const qint64 rest = shown % 60;
    if (rest == 0)
        return QCoreApplication::translate("CalendarEventItem", "in %1 h").arg(hours);
    return QCoreApplication::translate("CalendarEventItem", "in %1 h %2 min").arg(hours).arg(rest);
}

std::optional<QString> CalendarEventItem::cleanLocation(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    // Only http and https links are taken out; a link with another scheme stays part of the
    // location.
    std::vector<LinkScanner::Match> webLinks;
    for (auto& link : LinkScanner::scan(*text)) {
        const QString scheme = link.url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            webLinks.push_back(std::move(link));
    }
    // "Room 4, " followed by a web link first becomes "Room 4, " and then "Room 4". A location
    // that was only a link ends up empty and gives nothing.
    const QString cleaned =
        trimmedBy(withLinksReplaced(*text, webLinks, {}), QStringLiteral(";,|-\u2013<>()"));
    if (cleaned.isEmpty())
        return std::nullopt;
    return cleaned;
}

std::optional<QString> CalendarEventItem::notesPreview(const std::optional<QString>& text, qsizetype limit)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    // Links of every scheme go here, each leaving a space so that the words on either side do not
    // run together.
    const QString plain = withLinksReplaced(*text, LinkScanner::scan(*text), QStringLiteral(" "));
    QStringList kept;
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
        QString collapsed =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        collapsed = trimmedBy(collapsed, QStringLiteral(" <>()[]:;,|"));
        // A line without a letter or digit, such as a row of dashes, is dropped.
        if (std::any_of(collapsed.begin(), collapsed.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            kept.append(collapsed);
    }
    if (kept.isEmpty())
        return std::nullopt;
    const QString joined = kept.join(QLatin1Char(' '));
    // Cut at user-perceived characters, never inside one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, joined);
    qsizetype count = 0;
    qsizetype cut = -1;
    // Runs one character past limit, enough to know that the text is too long without walking all
    // of it. With limit 5, "Hello world" stops at a count of 6 with cut at 5 and gives "Hello…".
    while (graphemes.toNextBoundary() != -1) {
        if (++count == limit)
            cut = graphemes.position();
        if (count > limit)
            break;
    }
    if (count <= limit)
        return joined;
    QString head = joined.left(cut);
    while (!head.isEmpty() && (head.back() == QLatin1Char(' ') || head.back() == QLatin1Char('\t')))
        head.chop(1);
    qsizetype front = 0;
    while (front < head.size() && (head.at(front) == QLatin1Char(' ') || head.at(front) == QLatin1Char('\t')))
        ++front;
    // The ellipsis comes on top of the limit, so the result can be one character longer.
    return head.mid(front) + QChar(0x2026);
}

} // namespace lumrik
