/*
 * Reads dates and times from text in stages: patterns produce tokens with a day, a time or both,
 * overlapping tokens are dropped, zone names are attached to times, neighbours are merged, and the
 * rest become dates. The constructor fills the name tables and builds the patterns from them,
 * addNameTokens uses both for months and weekdays, and scan runs the stages. Their order matters:
 * dropping overlaps needs sorted tokens, and merging needs tokens in text order that no longer
 * overlap.
 */
#include "clipboard/DateScanner.h"

#include <QLocale>

#include <algorithm>

namespace lumrik {

namespace {

constexpr auto kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Unicode properties stay on in both cases, so \d also matches digits of other scripts;
// asciiNumber turns those down later. Pass false where upper case carries meaning, as with zone
// abbreviations.
QRegularExpression pattern(const QString& source, bool caseInsensitive = true)
{
    return QRegularExpression(source,
                              caseInsensitive ? kOptions : QRegularExpression::UseUnicodePropertiesOption);
}

// Group text as an integer of ASCII digits; -1 when it has another character.
int asciiNumber(QStringView text)
{
    // The limit of four digits also keeps the sum below from overflowing.
    if (text.isEmpty() || text.size() > 4)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Longer names come first because a regular expression takes the first alternative that fits, so
// "june" is tried before "jun". Names are escaped, as a locale may put dots or other special
// characters in them.
QString alternation(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    names.removeDuplicates();
    QStringList escaped;
    for (const QString& name : names)
        escaped.append(QRegularExpression::escape(name));
    return escaped.join(u'|');
}

// Used both to fill the tables and to look up captured text, so "Okt." and "okt" meet at the same
// key. Changing it on one side only would make lookups fail.
QString nameKey(QString name)
{
    name = name.toLower();
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

// Two digits mean this century: "26" gives 2026. Four digits are taken as written, and -1 makes
// the QDate built from it invalid only together with the callers' isValid checks.
int yearOf(QStringView text)
{
    const int year = asciiNumber(text);
    if (year < 0)
        return -1;
    return text.size() == 2 ? 2000 + year : year;
}

struct ZoneName {
    const char16_t* name;
    int offsetHours;
};
// Fixed offsets without daylight saving rules, which is why standard and summer time have separate
// entries. An abbreviation used in several regions has one reading here, such as CST for -6.
constexpr ZoneName kZones[] = {{u"UTC", 0},  {u"GMT", 0},  {u"CET", 1},  {u"CEST", 2}, {u"MEZ", 1},
                               {u"MESZ", 2}, {u"BST", 1},  {u"EET", 2},  {u"EEST", 3}, {u"TRT", 3},
                               {u"EST", -5}, {u"EDT", -4}, {u"CST", -6}, {u"CDT", -5}, {u"MST", -7},
                               {u"MDT", -6}, {u"PST", -8}, {u"PDT", -7}, {u"JST", 9}};

// The offset text includes its sign and is added to the zone's own: "GMT+3" gives 3 and "CET+1"
// gives 2. More than 14 extra hours, or an unknown name, gives no zone at all.
std::optional<QTimeZone> zoneNamed(QStringView name, QStringView offset)
{
    for (const ZoneName& zone : kZones) {
        if (name != QStringView(zone.name))
            continue;
        int hours = zone.offsetHours;
        if (!offset.isEmpty()) {
            const int extra = asciiNumber(offset.mid(1));
            if (extra < 0 || extra > 14)
                return std::nullopt;
            hours += offset.front() == u'-' ? -extra : extra;
        }
        if (hours == 0)
            return QTimeZone::utc();
        return QTimeZone(hours * 3600);
    }
    return std::nullopt;
}

} // namespace

// One reading of a piece of text, from start up to but not including end. Which optionals are set
// tells the later stages what it is: a day, a time or both. minutes can be 1440 for 24:00, and
// endMinutes can be smaller than minutes when a range passes midnight.
struct DateScanner::Token {
    qsizetype start = 0;
    qsizetype end = 0;
    std::optional<QDate> day;
    bool isWeekday = false;
    std::optional<int> minutes;    // time of day
    std::optional<int> endMinutes; // end of a range
    std::optional<QTimeZone> zone;
    int defaultMinutes = 12 * 60; // for a day without a time

    static Token spanning(qsizetype start, qsizetype end, std::optional<QDate> day = std::nullopt)
    {
        Token token;
        token.start = start;
        token.end = end;
        token.day = day;
        return token;
    }
};

DateScanner::DateScanner(const QStringList& languages)
{
    // The caller's languages come first because the first language to claim a name keeps it; the
    // three fixed ones only fill gaps.
    QStringList all = languages;
    all << QStringLiteral("en") << QStringLiteral("de") << QStringLiteral("tr");
    QStringList monthNames;
    QStringList weekdayNames;
    for (const QString& language : std::as_const(all)) {
        const QLocale locale(language);
        // QLocale falls back to the C locale for a tag it does not know, and that adds nothing
        // useful.
        if (locale.language() == QLocale::C)
            continue;
        for (int month = 1; month <= 12; ++month) {
            for (const QString& name :
                 {locale.monthName(month, QLocale::LongFormat), locale.monthName(month, QLocale::ShortFormat),
                  locale.standaloneMonthName(month, QLocale::LongFormat),
                  locale.standaloneMonthName(month, QLocale::ShortFormat)}) {
                const QString key = nameKey(name);
                // Very short names are dropped, as they would turn ordinary words or bare numbers
                // into months.
                if (key.size() >= 3 && !m_months.contains(key)) {
                    m_months.insert(key, month);
                    monthNames.append(key);
                }
            }
        }
        for (int day = 1; day <= 7; ++day) {
            // Only full weekday names are read, since short forms such as "Sun" are ordinary words
            // too.
            const QString key = nameKey(locale.dayName(day, QLocale::LongFormat));
            if (key.size() >= 4 && !m_weekdays.contains(key)) {
                m_weekdays.insert(key, day);
                weekdayNames.append(key);
            }
        }
    }
    if (!languages.isEmpty()) {
        const QString format = QLocale(languages.front()).dateFormat(QLocale::ShortFormat);
        const qsizetype day = format.indexOf(u'd');
        const qsizetype month = format.indexOf(u'M');
        // Compares where day and month first appear in the short format: "M/d/yy" has them at 2
        // and 0, so the month leads; "dd/MM/yyyy" has them at 0 and 3, so it does not.
        m_slashMonthFirst = day >= 0 && month >= 0 && month < day;
    }
    const QString months = alternation(monthNames);
    // Groups are day, month, year. The characters barred in front keep the tail of a decimal, a
    // clock time or a slashed date from being taken as the day.
    m_dayMonth = pattern(
        QStringLiteral(
            R"((?<![\p{L}\d.,:/])(\d{1,2})(?:st|nd|rd|th|\.)?(?:\s+of)?\s+(%1)\.?(?!\p{L})(?:,?\s+(\d{4})(?!\d))?)")
            .arg(months));
    // Groups are month, day, year. The day must not run into a letter, digit or colon, so "May
    // 10:30" is not read as the tenth and "May 3pm" not as the third.
    m_monthDay = pattern(
        QStringLiteral(
            R"((?<![\p{L}\d])(%1)\.?\s+(\d{1,2})(?:st|nd|rd|th)?(?![\p{L}\d:])(?:,?\s+(\d{4})(?!\d))?)")
            .arg(months));
    m_weekday = pattern(
        QStringLiteral(
            R"((?<![\p{L}\d])(?:(next|this|nächsten|nächster|kommenden|kommender|diesen|gelecek)\s+)?(%1)(?!\p{L}))")
            .arg(alternation(weekdayNames)));
}

// Appends without regard to overlaps: "3 May 4" yields both "3 May" and "May 4", and scan later
// keeps the first.
void DateScanner::addNameTokens(const QString& text, const QDate& today, std::vector<Token>& tokens) const
{
    // A date without a year is the next one to come, today included. On 12 October 2026, "5 March"
    // gives 2027 and "12 October" gives 2026. 29 February is given up when neither this year nor
    // the next has it.
    const auto yearless = [&today](int month, int day) -> std::optional<QDate> {
        QDate date(today.year(), month, day);
        if (!date.isValid() || date < today)
            date = QDate(today.year() + 1, month, day);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    };
    const auto dated = [&](qsizetype start, qsizetype end, int month, int day, QStringView yearText) {
        // Month 0 is what the table returns for an unknown name, and day -1 marks digits that
        // could not be read.
        if (month <= 0 || day <= 0)
            return;
        std::optional<QDate> date;
        if (yearText.isEmpty()) {
            date = yearless(month, day);
        } else {
            // With a written year the date is kept even when it is past; an impossible one such as
            // 31 April is dropped.
            const QDate exact(yearOf(yearText), month, day);
            if (exact.isValid())
                date = exact;
        }
        if (date) {
            tokens.push_back(Token::spanning(start, end, date));
        }
    };
    for (auto it = m_dayMonth.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        dated(m.capturedStart(), m.capturedEnd(), m_months.value(nameKey(m.captured(2))),
              asciiNumber(m.capturedView(1)), m.capturedView(3));
    }
    for (auto it = m_monthDay.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        dated(m.capturedStart(), m.capturedEnd(), m_months.value(nameKey(m.captured(1))),
              asciiNumber(m.capturedView(2)), m.capturedView(3));
    }
    for (auto it = m_weekday.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const int weekday = m_weekdays.value(nameKey(m.captured(2)));
        if (weekday == 0)
            continue;
        // Days until the weekday, with Monday as 1: from Thursday (4) to Monday (1) is (1 - 4 + 7)
        // % 7 = 4. The same weekday gives 0, which is today. Adding 7 keeps the remainder from
        // going negative.
        int ahead = (weekday - today.dayOfWeek() + 7) % 7;
        // "next" and "nächsten" move the date only when today is that weekday; on a Thursday,
        // "next Monday" is still four days ahead.
        if (ahead == 0 && m.capturedLength(1) > 0 && m.captured(1).toLower().startsWith(u'n'))
            ahead = 7;
        Token token;
        token.start = m.capturedStart();
        token.end = m.capturedEnd();
        token.day = today.addDays(ahead);
        token.isWeekday = true;
        tokens.push_back(token);
    }
}

std::vector<DateScanner::Match> DateScanner::scan(const QString& text, const QDateTime& now,
                                                  const QTimeZone& zone) const
{
    // The patterns in this method are static, so they are built on the first call and shared by
    // later ones. Groups here: 1 to 3 the date, 4 and 5 the time, 6 the zone.
    static const QRegularExpression iso = pattern(QStringLiteral(
        R"((?<![\d\p{L}])(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::\d{2}(?:\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?(?!\d))"));
    // The second dot is required even without a year, so "12.10." is a date and "3.50" is not.
    static const QRegularExpression dotted =
        pattern(QStringLiteral(R"((?<![\d\p{L}.,:/])(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})?(?![\d\p{L}]))"));
    // The year is required here, which leaves fractions such as "1/2" alone.
    static const QRegularExpression slashed =
        pattern(QStringLiteral(R"((?<![\d\p{L}.,:/])(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?![\d\p{L}/]))"));
    // "morgen" counts only in lower case, because the German noun "Morgen" means the morning.
    static const QRegularExpression relative = pattern(QStringLiteral(
        R"((?<!\p{L})(day after tomorrow|today|tonight|tomorrow|übermorgen|heute abend|heute|(?-i:morgen)|bugün|bugun|yarından sonra|yarın|yarin|après-demain|aujourd'hui|demain)(?!\p{L}))"));
    // Groups 1 and 2 hold the start of a range, 3 and 4 its end or a single time, 5 the am or pm
    // mark.
    static const QRegularExpression meridiem = pattern(QStringLiteral(
        R"((?<![\d\p{L}:.,])(?:(\d{1,2})(?::(\d{2}))?\s*(?:-|–|to)\s*)?(\d{1,2})(?::(\d{2}))?\s*(a\.m\.|p\.m\.|am|pm)(?![\p{L}]))"));
    static const QRegularExpression clock = pattern(QStringLiteral(
        R"((?<![\d\p{L}:.,])(\d{1,2}):(\d{2})(?::\d{2})?(?:\s*(?:uhr|h)(?!\p{L}))?(?:\s*(?:-|–|to|until|till|bis)\s*(\d{1,2}):(\d{2})(?:\s*(?:uhr|h)(?!\p{L}))?)?(?!\d))"));
    // A lone hour is too weak to be a time, so "Uhr" or "h" must follow. The groups are laid out
    // as in the clock pattern, which lets clockTokens serve both.
    static const QRegularExpression hourWord = pattern(QStringLiteral(
        R"((?<![\d\p{L}:.,])(\d{1,2})(?:[.h](\d{2}))?\s*(?:uhr|h)(?!\p{L})(?:\s*(?:-|–|bis)\s*(\d{1,2})(?:[.:](\d{2}))?\s*(?:uhr|h)(?!\p{L}))?)"));
    static const QRegularExpression namedTime = pattern(
        QStringLiteral(R"((?<!\p{L})(noon|midday|midnight|mittags?|mitternacht|midi|minuit)(?!\p{L}))"));
    // Case matters here, so lower-case words after a time are not taken for zones.
    static const QRegularExpression zoneAfter =
        pattern(QStringLiteral(R"(^\s*\(?([A-Z]{3,4})([+-]\d{1,2})?\)?(?![\p{L}\d]))"), false);
    // This and the next two patterns must cover the whole gap between two tokens: spaces, commas
    // and at most one linking word. Any other word in between keeps the tokens apart.
    static const QRegularExpression dayThenTime =
        pattern(QStringLiteral(R"(^[\s,]*(?:(?:at|um|ab|gegen|von|from|à|a las|alle|às|om|saat|,)\s+)?$)"));
    static const QRegularExpression timeThenDay =
        pattern(QStringLiteral(R"(^[\s,]*(?:(?:on|am|le|el|,)\s+)?$)"));
    static const QRegularExpression onlyCommas = pattern(QStringLiteral(R"(^[\s,]*(?:the\s+|den\s+)?$)"));

    if (text.isEmpty())
        return {};
    // The calendar day in the caller's zone, which can differ from the day in the zone that now
    // carries.
    const QDate today = now.toTimeZone(zone).date();
    std::vector<Token> tokens;

    // Returns minutes after midnight. 24:00 is accepted as 1440 and moved to the next day at the
    // end; 24:01 is refused. The -1 of an unreadable group is refused as well.
    const auto timed = [](int hour, int minute) -> std::optional<int> {
        if (hour < 0 || hour > 24 || minute < 0 || minute > 59 || (hour == 24 && minute > 0))
            return std::nullopt;
        return hour * 60 + minute;
    };
    const auto minuteOf = [](QStringView group) { return group.isEmpty() ? 0 : asciiNumber(group); };

    for (auto it = iso.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QDate date(asciiNumber(m.capturedView(1)), asciiNumber(m.capturedView(2)),
                         asciiNumber(m.capturedView(3)));
        if (!date.isValid())
            continue;
        Token token = Token::spanning(m.capturedStart(), m.capturedEnd(), date);
        if (m.capturedLength(4) > 0) {
            // An impossible time leaves minutes empty but keeps the date, which then falls back to
            // the default time.
            token.minutes = timed(asciiNumber(m.capturedView(4)), asciiNumber(m.capturedView(5)));
            const QString offset = m.captured(6);
            if (offset == u"Z") {
                token.zone = QTimeZone::utc();
            } else if (!offset.isEmpty()) {
                QString digits = offset.mid(1);
                // Both spellings come down to four digits: "+05:30" and "+0530" give "0530", hence
                // 5 hours and 30 minutes, or 19800 seconds.
                digits.remove(u':');
                const int hours = asciiNumber(QStringView(digits).left(2));
                const int minutes = asciiNumber(QStringView(digits).mid(2));
                if (hours >= 0 && minutes >= 0 && hours <= 14)
                    token.zone = QTimeZone((offset.front() == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60));
            }
        }
        tokens.push_back(token);
    }
    // Shared by dotted and slashed dates; monthFirst decides whether 03/04/2026 is 4 March or 3
    // April.
    const auto numeric = [&](const QRegularExpression& expression, bool monthFirst) {
        for (auto it = expression.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const int first = asciiNumber(m.capturedView(1));
            const int second = asciiNumber(m.capturedView(2));
            const int day = monthFirst ? second : first;
            const int month = monthFirst ? first : second;
            std::optional<QDate> date;
            if (m.capturedLength(3) > 0) {
                const QDate exact(yearOf(m.capturedView(3)), month, day);
                if (exact.isValid())
                    date = exact;
            } else if (QDate(today.year(), month, day).isValid()) {
                // Without a year, a day already past this year moves to the next.
                date = QDate(today.year(), month, day) < today ? QDate(today.year() + 1, month, day)
                                                               : QDate(today.year(), month, day);
            }
            // Checked again because the move can land on a missing day, such as 29 February of a
            // common year.
            if (date && date->isValid())
                tokens.push_back(Token::spanning(m.capturedStart(), m.capturedEnd(), date));
        }
    };
    numeric(dotted, false);
    numeric(slashed, m_slashMonthFirst);
    addNameTokens(text, today, tokens);
    for (auto it = relative.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString word = m.captured(1).toLower();
        // Stays 0 for the words not listed below, which all mean today or this evening.
        int ahead = 0;
        if (word == u"day after tomorrow" || word == u"übermorgen" || word == u"yarından sonra" ||
            word == u"après-demain")
            ahead = 2;
        else if (word == u"tomorrow" || word == u"morgen" || word == u"yarın" || word == u"yarin" ||
                 word == u"demain")
            ahead = 1;
        Token token = Token::spanning(m.capturedStart(), m.capturedEnd(), today.addDays(ahead));
        // An evening word without a time reads as 20:00 instead of noon; a time merged in later
        // takes precedence.
        if (word == u"tonight" || word == u"heute abend")
            token.defaultMinutes = 20 * 60;
        tokens.push_back(token);
    }
    for (auto it = meridiem.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const bool pm = m.captured(5).toLower().startsWith(u'p');
        // Converts to 24 hours: 12am gives 0, 12pm gives 12, 3pm gives 15. Hours outside 1 to 12
        // become -1, so timed refuses "15pm".
        const auto twelve = [pm](int hour) {
            return hour < 1 || hour > 12 ? -1 : (hour % 12) + (pm ? 12 : 0);
        };
        Token token = Token::spanning(m.capturedStart(), m.capturedEnd());
        const auto end = timed(twelve(asciiNumber(m.capturedView(3))), minuteOf(m.capturedView(4)));
        if (!end)
            continue;
        // The single mark applies to both ends: "1-3pm" runs from 13:00 to 15:00.
        if (m.capturedLength(1) > 0) {
            const auto start = timed(twelve(asciiNumber(m.capturedView(1))), minuteOf(m.capturedView(2)));
            if (!start)
                continue;
            token.minutes = start;
            token.endMinutes = end;
        } else {
            token.minutes = end;
        }
        tokens.push_back(token);
    }
    const auto clockTokens = [&](const QRegularExpression& expression) {
        for (auto it = expression.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const auto start = timed(asciiNumber(m.capturedView(1)), minuteOf(m.capturedView(2)));
            if (!start)
                continue;
            Token token = Token::spanning(m.capturedStart(), m.capturedEnd());
            token.minutes = start;
            if (m.capturedLength(3) > 0) {
                token.endMinutes = timed(asciiNumber(m.capturedView(3)), minuteOf(m.capturedView(4)));
                // With an unreadable end, as in "10:00 - 25:00", the start survives. The token
                // shrinks to before the end time and then back over spaces and dashes, so its
                // range no longer covers them.
                if (!token.endMinutes) {
                    token.end = m.capturedStart(3);
                    while (token.end > token.start && !text.at(token.end - 1).isDigit() &&
                           !text.at(token.end - 1).isLetter())
                        --token.end;
                }
            }
            tokens.push_back(token);
        }
    };
    clockTokens(clock);
    clockTokens(hourWord);
    for (auto it = namedTime.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString word = m.captured(1).toLower();
        Token token = Token::spanning(m.capturedStart(), m.capturedEnd());
        // Midnight is the start of the named day, so "tomorrow midnight" is tomorrow at 00:00. The
        // other words of the pattern mean noon.
        token.minutes =
            word.startsWith(u"midn") || word.startsWith(u"mitter") || word == u"minuit" ? 0 : 12 * 60;
        tokens.push_back(token);
    }

    // Overlapping readings: the earlier wins, then the longer.
    std::sort(tokens.begin(), tokens.end(), [](const Token& a, const Token& b) {
        return a.start != b.start ? a.start < b.start : a.end > b.end;
    });
    std::vector<Token> kept;
    for (Token& token : tokens) {
        // Checking the last kept token is enough, since tokens are sorted by start and the kept
        // ones do not overlap. Tokens that merely touch both stay.
        if (!kept.empty() && token.start < kept.back().end)
            continue;
        kept.push_back(std::move(token));
    }
    // Zones right after a time.
    for (Token& token : kept) {
        // A zone read from an ISO date is not replaced by a name that follows.
        if (!token.minutes || token.zone)
            continue;
        const auto m = zoneAfter.match(text.mid(token.end, 16));
        if (!m.hasMatch())
            continue;
        // Capitals that are no known zone, as in "15:00 USD", leave the token and its range
        // unchanged.
        if (auto named = zoneNamed(m.capturedView(1), m.capturedView(2))) {
            token.zone = named;
            token.end += m.capturedLength(0);
        }
    }
    // Neighbours that belong together: a day and a time, a weekday and its date.
    std::vector<Token> merged;
    // Each token is compared with the merged result so far, so chains work: in "Friday, 12 October
    // at 15:00" the date first joins the weekday, then the time joins both.
    for (Token& token : kept) {
        if (!merged.empty()) {
            Token& last = merged.back();
            const QString gap = text.mid(last.end, token.start - last.end);
            const bool dayAndTime =
                last.day && !last.minutes && !token.day && token.minutes && dayThenTime.match(gap).hasMatch();
            const bool timeAndDay =
                !last.day && last.minutes && token.day && !token.minutes && timeThenDay.match(gap).hasMatch();
            const bool weekdayAndDate = last.isWeekday && !last.minutes && token.day && !token.isWeekday &&
                                        onlyCommas.match(gap).hasMatch();
            if (dayAndTime || timeAndDay || weekdayAndDate) {
                last.end = token.end;
                // A written date replaces the day worked out from the weekday, even when the two
                // disagree.
                if (token.day)
                    last.day = token.day;
                if (token.minutes) {
                    last.minutes = token.minutes;
                    last.endMinutes = token.endMinutes;
                    last.zone = token.zone;
                }
                last.isWeekday = token.isWeekday;
                // The default time follows whichever part supplied the day, so "tonight" keeps its
                // 20:00 only as long as its day stands.
                last.defaultMinutes = token.day ? token.defaultMinutes : last.defaultMinutes;
                continue;
            }
        }
        merged.push_back(std::move(token));
    }

    std::vector<Match> matches;
    for (const Token& token : merged) {
        const QTimeZone tokenZone = token.zone.value_or(zone);
        // A time without a day means today in its own zone: "10:00 JST" takes the current date in
        // Japan, which may be ahead of the caller's.
        QDate day = token.day.value_or(now.toTimeZone(tokenZone).date());
        const int minutes = token.minutes.value_or(token.defaultMinutes);
        QDateTime date(day, QTime(0, 0), tokenZone);
        if (!date.isValid())
            date = QDateTime(day, QTime(1, 0), tokenZone);
        // The remainder keeps the hour within QTime's range; 1440 minutes would otherwise ask for
        // hour 24. The step below then moves that midnight to the following day.
        date = QDateTime(day, QTime(minutes / 60 % 24, minutes % 60), tokenZone);
        if (minutes >= 24 * 60)
            date = QDateTime(day.addDays(1), QTime(0, minutes % 60), tokenZone);
        if (!date.isValid())
            continue;
        // The zone is set only when the text named one, so callers can tell it from their own
        // zone.
        Match match{token.start, token.end - token.start, date, 0, token.zone};
        if (token.minutes && token.endMinutes) {
            // An end at or before the start lies on the next day: 22:00 to 01:00 is 60 - 1320 +
            // 1440 = 180 minutes, stored as 10800 seconds. Equal times give a full day.
            int length = *token.endMinutes - *token.minutes;
            if (length <= 0)
                length += 24 * 60;
            match.duration = length * 60.0;
        }
        matches.push_back(std::move(match));
    }
    return matches;
}

} // namespace lumrik
