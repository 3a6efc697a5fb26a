#include "calendar/CalendarRepeatRule.h"

#if LUMRIK_HAVE_LIBICAL

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <type_traits>

#include <strings.h>

namespace lumrik {

namespace {

constexpr qint64 kDay = 86400;

template <size_t N, typename F> void forEach(const short (&values)[N], F&& f)
{
    for (size_t i = 0; i < N && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        f(values[i]);
}

template <size_t N> bool given(const short (&values)[N])
{
    return values[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// The values of a BY list below `size` as a set; every value when the rule gives none.
template <size_t size, size_t N> std::bitset<size> setOf(const short (&values)[N])
{
    std::bitset<size> set;
    if (!given(values))
        return set.set();
    forEach(values, [&set](short value) {
        if (value >= 0 && static_cast<size_t>(value) < size)
            set.set(static_cast<size_t>(value));
    });
    return set;
}

bool gregorian(const icalrecurrencetype& rule)
{
    return !rule.rscale || ::strcasecmp(rule.rscale, "GREGORIAN") == 0;
}

// The weekday of a BYDAY value as Qt counts them (Monday 1 .. Sunday 7); 0 for none.
int weekdayOf(short value)
{
    const int day = icalrecurrencetype_day_day_of_week(value);
    if (day < ICAL_SUNDAY_WEEKDAY || day > ICAL_SATURDAY_WEEKDAY)
        return 0;
    return day == ICAL_SUNDAY_WEEKDAY ? 7 : day - 1;
}

// Whether a day-of-month or day-of-year number (negative: from the end) names this one of `length`.
bool names(int number, int day, int length)
{
    return number > 0 ? number == day : number < 0 && length + 1 + number == day;
}

// The week of the year a date lies in, weeks starting on `weekStart` (Qt's numbering, Monday 1): week 1 is
// the first with four days or more in the year. Negative: counted from the year's last week.
std::pair<int, int> weekOf(const QDate& date, int weekStart)
{
    const auto firstWeek = [weekStart](int year) {
        const QDate fourth(year, 1, 4);
        return fourth.addDays(-((fourth.dayOfWeek() - weekStart + 7) % 7));
    };
    int year = date.year();
    QDate start = firstWeek(year);
    if (date < start)
        start = firstWeek(--year);
    else if (const QDate next = firstWeek(year + 1); date >= next)
        start = firstWeek(++year);
    const int weeks = static_cast<int>(start.daysTo(firstWeek(year + 1)) / 7);
    const int week = static_cast<int>(start.daysTo(date) / 7) + 1;
    return {week, week - weeks - 1};
}

// How many distinct values of a BY list lie in [low, high] (at most 733 of them: the days of the year
// counted from either end); `none` when the rule gives none.
template <size_t N> qint64 countOf(const short (&values)[N], int low, int high, qint64 none)
{
    if (!given(values))
        return none;
    std::bitset<733> seen;
    forEach(values, [&](short value) {
        if (value >= low && value <= high && value - low < static_cast<int>(seen.size()))
            seen.set(static_cast<size_t>(value - low));
    });
    return static_cast<qint64>(seen.count());
}

// The hours, minutes and seconds a period of the rule spreads over, as its frequency expands them.
qint64 timesInPeriod(const icalrecurrencetype& rule)
{
    const qint64 seconds = countOf(rule.by_second, 0, 60, 1);
    const qint64 minutes = countOf(rule.by_minute, 0, 59, 1);
    const qint64 hours = countOf(rule.by_hour, 0, 23, 1);
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return seconds;
    case ICAL_HOURLY_RECURRENCE:
        return minutes * seconds;
    default:
        return hours * minutes * seconds;
    }
}

// At most how many days one month of a monthly rule gives, quickly bounded.
qint64 daysInMonthPeriod(const icalrecurrencetype& rule)
{
    qint64 days = 31;
    if (given(rule.by_month)) {
        qint64 longest = 0;
        forEach(rule.by_month, [&longest](short value) {
            const int month = icalrecurrencetype_month_month(value);
            if (month >= 1 && month <= 12)
                longest = std::max<qint64>(longest, month == 2 ? 29 : QDate(2001, month, 1).daysInMonth());
        });
        days = std::min(days, longest);
    }
    if (given(rule.by_month_day))
        days = std::min(days, countOf(rule.by_month_day, -31, 31, 0));
    if (given(rule.by_day)) {
        // A plain weekday comes five times a month at most, a numbered one once.
        qint64 weekdays = 0;
        forEach(rule.by_day, [&weekdays](short value) {
            weekdays += icalrecurrencetype_day_position(value) == 0 ? 5 : 1;
        });
        days = std::min(days, weekdays);
    }
    if (!given(rule.by_month_day) && !given(rule.by_day) && !given(rule.by_year_day))
        days = 1; // the first occurrence's day
    return days;
}

// At most how many days one year of a yearly rule gives, quickly bounded.
qint64 daysInYearPeriod(const icalrecurrencetype& rule)
{
    const bool byMonth = given(rule.by_month);
    const qint64 months = countOf(rule.by_month, 1, 12, 12);
    qint64 days = 366;
    if (given(rule.by_year_day))
        days = std::min(days, countOf(rule.by_year_day, -366, 366, 0));
    if (given(rule.by_month_day))
        days = std::min(days, countOf(rule.by_month_day, -31, 31, 0) * months);
    if (given(rule.by_week_no))
        days = std::min(days, 7 * countOf(rule.by_week_no, -53, 53, 0));
    if (given(rule.by_day)) {
        // A plain weekday comes 53 times a year or five times a month at most, a numbered one once a year
        // or, with months, once in each.
        qint64 weekdays = 0;
        forEach(rule.by_day, [&](short value) {
            const bool plain = icalrecurrencetype_day_position(value) == 0;
            weekdays += byMonth ? (plain ? 5 : 1) * months : (plain ? 53 : 1);
        });
        days = std::min(days, weekdays);
    }
    if (!given(rule.by_year_day) && !given(rule.by_month_day) && !given(rule.by_week_no) &&
        !given(rule.by_day))
        days = byMonth ? months : 1; // the first occurrence's day, in each month named
    return days;
}

// The nearest place BYSETPOS picks (1 for the first or the last of a period); 0 when it picks none.
int nearestPosition(const icalrecurrencetype& rule)
{
    int nearest = 0;
    forEach(rule.by_set_pos, [&nearest](short position) {
        if (position != 0 && (nearest == 0 || std::abs(position) < nearest))
            nearest = std::abs(position);
    });
    return nearest;
}

// The months a rule can give days in: those it names (all without), and of a monthly rule only those its
// steps of n months from the first month reach, which differ from it by multiples of gcd(n, 12).
std::bitset<13> monthsReached(const icalrecurrencetype& rule, const icaltimetype& first)
{
    std::bitset<13> months;
    const bool stepped = rule.freq == ICAL_MONTHLY_RECURRENCE && first.month >= 1 && first.month <= 12;
    const int spacing = std::gcd(std::max<int>(rule.interval, 1), 12);
    const auto add = [&](int month) {
        if (month >= 1 && month <= 12 && (!stepped || (month - first.month) % spacing == 0))
            months.set(static_cast<size_t>(month));
    };
    if (!given(rule.by_month)) {
        for (int month = 1; month <= 12; ++month)
            add(month);
        return months;
    }
    forEach(rule.by_month, [&](short value) {
        if (!icalrecurrencetype_month_is_leap(value))
            add(icalrecurrencetype_month_month(value));
    });
    return months;
}

// Daily steps of whole weeks land on the first day's weekday only.
bool stepsMissEveryWeekday(const icalrecurrencetype& rule, const icaltimetype& first)
{
    const QDate date(first.year, first.month, first.day);
    if (rule.freq != ICAL_DAILY_RECURRENCE || !given(rule.by_day) ||
        std::max<int>(rule.interval, 1) % 7 != 0 || !date.isValid())
        return false;
    bool reached = false;
    forEach(rule.by_day, [&](short value) { reached = reached || weekdayOf(value) == date.dayOfWeek(); });
    return !reached;
}

// Whether a monthly or yearly rule names a weekday by its place (BYDAY=2TU).
bool placesWeekdays(const icalrecurrencetype& rule)
{
    if (rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE)
        return false;
    bool placed = false;
    forEach(rule.by_day,
            [&placed](short value) { placed = placed || icalrecurrencetype_day_position(value) != 0; });
    return placed;
}

bool subDaily(const icalrecurrencetype& rule)
{
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
           rule.freq == ICAL_HOURLY_RECURRENCE;
}

} // namespace

// The day limits of a rule as a test of one date. The weekday positions (the second Monday) of monthly and
// yearly rules are looked at (in the month, or in the year for a yearly rule without months); BYSETPOS is
// not, so a day it refuses is refused by the rule too.
struct CalendarRepeatRule::DayLimits {
    std::bitset<13> months;
    bool byMonth = false;
    std::vector<int> monthDays;
    std::vector<int> yearDays;
    std::vector<int> weeks;
    std::bitset<8> weekdays;
    // Numbered weekdays: the weekday and its place, from the end when negative.
    std::vector<std::pair<int, int>> numbered;
    bool placesInMonth = true;
    bool byWeekday = false;
    int weekStart = 1;

    DayLimits(const icalrecurrencetype& rule, const icaltimetype& first)
    {
        forEach(rule.by_month, [this](short value) {
            const int month = icalrecurrencetype_month_month(value);
            if (!icalrecurrencetype_month_is_leap(value) && month >= 1 && month <= 12)
                months.set(static_cast<size_t>(month));
            byMonth = true;
        });
        forEach(rule.by_month_day, [this](short value) { monthDays.push_back(value); });
        forEach(rule.by_year_day, [this](short value) { yearDays.push_back(value); });
        if (rule.freq == ICAL_YEARLY_RECURRENCE)
            forEach(rule.by_week_no, [this](short value) { weeks.push_back(value); });
        const bool placed = rule.freq == ICAL_MONTHLY_RECURRENCE || rule.freq == ICAL_YEARLY_RECURRENCE;
        forEach(rule.by_day, [this, placed](short value) {
            const int day = weekdayOf(value);
            const int position = icalrecurrencetype_day_position(value);
            if (day && position != 0 && placed)
                numbered.emplace_back(day, position);
            else if (day)
                weekdays.set(static_cast<size_t>(day));
            byWeekday = true;
        });
        placesInMonth = rule.freq != ICAL_YEARLY_RECURRENCE || given(rule.by_month);
        // A monthly rule's steps reach only some months.
        if (rule.freq == ICAL_MONTHLY_RECURRENCE && rule.interval > 1) {
            months = (byMonth ? months : std::bitset<13>().set()) & monthsReached(rule, first);
            byMonth = true;
        }
        // Without a day of their own, monthly and yearly rules repeat the first occurrence's day (and
        // yearly ones its month).
        const bool ownDays = !monthDays.empty() || !yearDays.empty() || !weeks.empty() || given(rule.by_day);
        if (!ownDays && (rule.freq == ICAL_MONTHLY_RECURRENCE || rule.freq == ICAL_YEARLY_RECURRENCE)) {
            monthDays.push_back(first.day);
            if (rule.freq == ICAL_YEARLY_RECURRENCE && !byMonth) {
                byMonth = true;
                if (first.month >= 1 && first.month <= 12)
                    months.set(static_cast<size_t>(first.month));
            }
        }
        if (const int start = weekdayOf(static_cast<short>(rule.week_start)))
            weekStart = start;
    }

    // Whether the date is the weekday's position'th of its month (or year), counted from the end when
    // negative.
    bool isPlaced(int position, const QDate& date) const
    {
        const int day = placesInMonth ? date.day() : date.dayOfYear();
        const int length = placesInMonth ? date.daysInMonth() : date.daysInYear();
        return position > 0 ? (day - 1) / 7 == position - 1 : (length - day) / 7 == -position - 1;
    }

    bool matches(const QDate& date) const
    {
        if (byMonth && !months[static_cast<size_t>(date.month())])
            return false;
        if (byWeekday && !weekdays[static_cast<size_t>(date.dayOfWeek())] &&
            std::none_of(numbered.begin(), numbered.end(), [&](const std::pair<int, int>& weekday) {
                return weekday.first == date.dayOfWeek() && isPlaced(weekday.second, date);
            }))
            return false;
        const auto any = [](const std::vector<int>& numbers, int day, int length) {
            return numbers.empty() || std::any_of(numbers.begin(), numbers.end(),
                                                  [&](int number) { return names(number, day, length); });
        };
        if (!any(monthDays, date.day(), date.daysInMonth()) ||
            !any(yearDays, date.dayOfYear(), date.daysInYear()))
            return false;
        if (!weeks.empty()) {
            const auto [week, fromEnd] = weekOf(date, weekStart);
            if (std::none_of(weeks.begin(), weeks.end(),
                             [&](int number) { return number == week || number == fromEnd; }))
                return false;
        }
        return true;
    }

    // Whether any day of the years [first, last] meets the limits.
    bool anyDayIn(int firstYear, int lastYear) const
    {
        for (int year = firstYear; year <= lastYear; ++year)
            for (int month = 1; month <= 12; ++month) {
                if (byMonth && !months[static_cast<size_t>(month)])
                    continue;
                const int length = QDate(year, month, 1).daysInMonth();
                const auto meets = [&](int day) {
                    return day >= 1 && day <= length && matches(QDate(year, month, day));
                };
                if (monthDays.empty()) {
                    for (int day = 1; day <= length; ++day)
                        if (meets(day))
                            return true;
                }
                for (const int number : monthDays)
                    if (meets(number > 0 ? number : length + 1 + number))
                        return true;
            }
        return false;
    }
    // Whether [from, until) holds `place` days that meet the limits, counted until it does.
    bool holds(const QDate& from, const QDate& until, qint64 place) const
    {
        qint64 days = 0;
        for (QDate date = from; date < until; date = date.addDays(1))
            if (matches(date) && ++days >= place)
                return true;
        return false;
    }
    // Periods of one shape (below 28) hold the same days: whether this is the first of its shape met.
    static bool firstOfShape(std::bitset<28>& counted, int shape)
    {
        if (counted[static_cast<size_t>(shape)])
            return false;
        counted.set(static_cast<size_t>(shape));
        return true;
    }
    // Whether a month among `reached` of a 28-year cycle holds `place` days; without days of the year named,
    // they hang on the month's length and first weekday alone.
    bool someMonthHolds(const std::bitset<13>& reached, qint64 place) const
    {
        std::bitset<28> counted;
        for (int year = 2001; year <= 2028; ++year)
            for (int month = 1; month <= 12; ++month) {
                if (!reached[static_cast<size_t>(month)])
                    continue;
                const QDate start(year, month, 1);
                if (yearDays.empty() &&
                    !firstOfShape(counted, (start.daysInMonth() - 28) * 7 + start.dayOfWeek() - 1))
                    continue;
                if (holds(start, start.addMonths(1), place))
                    return true;
            }
        return false;
    }
    // Whether a year of a 28-year cycle holds `place` days; they hang on the year's length and first weekday
    // alone (and, with weeks, on the length of the year before).
    bool someYearHolds(qint64 place) const
    {
        std::bitset<28> counted;
        for (int year = 2001; year <= 2028; ++year) {
            const QDate start(year, 1, 1);
            const int shape = (QDate::isLeapYear(year) ? 14 : 0) +
                              (!weeks.empty() && QDate::isLeapYear(year - 1) ? 7 : 0) + start.dayOfWeek() - 1;
            if (firstOfShape(counted, shape) && holds(start, start.addYears(1), place))
                return true;
        }
        return false;
    }

    // Whether any date meets the limits. Between 1901 and 2099 the years repeat every 28 by whether they
    // leap and their first weekday, which fix each date's day of the month and of the year and its
    // weekday; week numbers also hang on the years around, which differ near 2100.
    bool anyDay() const { return anyDayIn(2001, 2028) || (!weeks.empty() && anyDayIn(2097, 2104)); }
};

namespace {

// Each value a rule lists of a part of the time (its hours, minutes or seconds), in order; the first
// occurrence's when it lists none.
template <size_t N, typename F> void forListed(bool listed, const std::bitset<N>& values, qint64 first, F&& f)
{
    if (!listed) {
        f(first);
        return;
    }
    for (size_t value = 0; value < N; ++value)
        if (values[value])
            f(static_cast<qint64>(value));
}

// The length of a fine rule's period, in seconds.
qint64 unitOf(icalrecurrencetype_frequency freq)
{
    switch (freq) {
    case ICAL_DAILY_RECURRENCE:
        return kDay;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    default:
        return 1;
    }
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

bool CalendarRepeatRule::dropWeekdayNumbers(icalrecurrencetype& rule)
{
    if (rule.freq == ICAL_NO_RECURRENCE || rule.freq == ICAL_MONTHLY_RECURRENCE ||
        rule.freq == ICAL_YEARLY_RECURRENCE)
        return false;
    constexpr size_t size = std::extent_v<decltype(rule.by_day)>;
    bool changed = false;
    size_t kept = 0;
    for (size_t i = 0; i < size && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const auto day = static_cast<short>(icalrecurrencetype_day_day_of_week(rule.by_day[i]));
        changed = changed || day != rule.by_day[i];
        rule.by_day[i] = ICAL_RECURRENCE_ARRAY_MAX;
        // BYDAY=1MO,2MO is every Monday once.
        if (std::find(rule.by_day, rule.by_day + kept, day) == rule.by_day + kept)
            rule.by_day[kept++] = day;
    }
    return changed;
}

bool CalendarRepeatRule::picksBeyondEveryPeriod(const icalrecurrencetype& rule, const icaltimetype& first,
                                                qint64 times)
{
    const int nearest = nearestPosition(rule);
    if (nearest == 0 || times <= 0)
        return false;
    if (isFine(rule))
        return nearest > times;
    if (rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE)
        return false;
    // The day of its period the nearest place falls on, against the most days a period gives: bounded
    // quickly, and counted day by day (until a period holds it) when within the bound.
    const qint64 place = (nearest + times - 1) / times;
    const bool monthly = rule.freq == ICAL_MONTHLY_RECURRENCE;
    if (place > (monthly ? daysInMonthPeriod(rule) : daysInYearPeriod(rule)))
        return true;
    if (place <= 1)
        return false;
    const DayLimits limits(rule, first);
    return !(monthly ? limits.someMonthHolds(monthsReached(rule, first), place)
                     : limits.someYearHolds(place));
}

bool CalendarRepeatRule::stallsLibical(const icalrecurrencetype& rule, const icaltimetype& first)
{
    if (rule.freq != ICAL_WEEKLY_RECURRENCE && rule.freq != ICAL_MONTHLY_RECURRENCE &&
        rule.freq != ICAL_YEARLY_RECURRENCE)
        return false;
    // libical counts a weekly rule's weeks from the one its first occurrence lies in, and walks from there
    // at every step when that week begins before the year 1.
    const bool weekBeforeYearOne =
        rule.freq == ICAL_WEEKLY_RECURRENCE && first.year <= 1 && first.month == 1 && first.day <= 7;
    // libical picks the BYSETPOS places among a period's days alone, whatever times the rule lists.
    return timesInPeriod(rule) > kMostTimesPerDay || weekBeforeYearOne ||
           picksBeyondEveryPeriod(rule, first, 1);
}

bool CalendarRepeatRule::isFine(const icalrecurrencetype& rule)
{
    return gregorian(rule) && (subDaily(rule) || rule.freq == ICAL_DAILY_RECURRENCE);
}

bool CalendarRepeatRule::neverMatches(const icalrecurrencetype& rule, const icaltimetype& first)
{
    if (!gregorian(rule) || rule.freq == ICAL_NO_RECURRENCE)
        return false;
    // Without limits of months, days of the month or of the year, weeks or weekday positions, some day
    // always meets the rest (the months a monthly rule's steps reach are among its limits).
    const bool dayLimited = given(rule.by_month) || given(rule.by_month_day) || given(rule.by_year_day) ||
                            (rule.freq == ICAL_YEARLY_RECURRENCE && given(rule.by_week_no)) ||
                            placesWeekdays(rule);
    if (dayLimited && !DayLimits(rule, first).anyDay())
        return true;
    if (stepsMissEveryWeekday(rule, first) || picksBeyondEveryPeriod(rule, first, timesInPeriod(rule)))
        return true;
    if (!subDaily(rule))
        return false;
    // Periods start at times of day that differ by multiples of gcd(step, one day) from the first one's.
    const qint64 unit = unitOf(rule.freq);
    const qint64 step = unit * std::max<qint64>(rule.interval, 1);
    const qint64 spacing = std::gcd(step, kDay);
    const qint64 firstTime =
        (first.hour * 3600 + first.minute * 60 + std::min(first.second, 59)) / unit * unit;
    const qint64 residue = firstTime % spacing;
    const std::bitset<24> hours = setOf<24>(rule.by_hour);
    const std::bitset<60> minutes = setOf<60>(rule.by_minute);
    const std::bitset<60> seconds = setOf<60>(rule.by_second);
    const bool minuteLimits = rule.freq != ICAL_HOURLY_RECURRENCE;
    const bool secondLimits = rule.freq == ICAL_SECONDLY_RECURRENCE;
    for (int hour = 0; hour < 24; ++hour) {
        if (!hours[static_cast<size_t>(hour)])
            continue;
        for (int minute = 0; minute < (minuteLimits ? 60 : 1); ++minute) {
            if (minuteLimits && !minutes[static_cast<size_t>(minute)])
                continue;
            for (int second = 0; second < (secondLimits ? 60 : 1); ++second)
                if ((!secondLimits || seconds[static_cast<size_t>(second)]) &&
                    (hour * 3600 + minute * 60 + second) % spacing == residue)
                    return false;
        }
    }
    return true;
}

qint64 CalendarRepeatRule::secondsOf(const icaltimetype& wall)
{
    const QDate date(wall.year, wall.month, wall.day);
    const qint64 day = date.isValid() ? date.toJulianDay() : 0;
    if (wall.is_date)
        return day * kDay;
    return day * kDay + wall.hour * 3600 + wall.minute * 60 + std::min(wall.second, 59);
}

icaltimetype CalendarRepeatRule::wallOf(qint64 seconds)
{
    const qint64 day = floorDiv(seconds, kDay);
    const qint64 time = seconds - day * kDay;
    const QDate date = QDate::fromJulianDay(day);
    icaltimetype wall = icaltime_null_time();
    wall.year = date.year();
    wall.month = date.month();
    wall.day = date.day();
    wall.hour = static_cast<int>(time / 3600);
    wall.minute = static_cast<int>(time / 60 % 60);
    wall.second = static_cast<int>(time % 60);
    return wall;
}

CalendarRepeatRule::CalendarRepeatRule(const icalrecurrencetype& rule, const icaltimetype& first, qint64 work)
    : m_freq(rule.freq), m_work(work)
{
    const qint64 unit = unitOf(m_freq);
    m_step = unit * std::max<qint64>(rule.interval, 1);
    m_first = secondsOf(first);
    m_periodOrigin = m_first - (m_first - floorDiv(m_first, kDay) * kDay) % unit;
    m_cursor = m_periodOrigin;
    m_isDate = first.is_date;
    if (!icaltime_is_null_time(rule.until)) {
        m_hasUntil = true;
        m_until = secondsOf(rule.until) + (rule.until.is_date ? kDay - 1 : 0);
    }
    m_count = std::max(rule.count, 0);
    m_hours = setOf<24>(rule.by_hour);
    m_minutes = setOf<60>(rule.by_minute);
    m_seconds = setOf<60>(rule.by_second);
    m_byHour = given(rule.by_hour);
    m_byMinute = given(rule.by_minute);
    m_bySecond = given(rule.by_second);
    m_days = std::make_unique<const DayLimits>(rule, first);
    forEach(rule.by_set_pos, [this](short value) { m_setPositions.push_back(value); });
    m_firstHour = first.hour;
    m_firstMinute = first.minute;
    m_firstSecond = std::min(first.second, 59);
}

CalendarRepeatRule::~CalendarRepeatRule() = default;

bool CalendarRepeatRule::dayMatches(qint64 julianDay) const
{
    return m_days->matches(QDate::fromJulianDay(julianDay));
}

qint64 CalendarRepeatRule::periodAtOrAfter(qint64 seconds) const
{
    if (seconds <= m_periodOrigin)
        return m_periodOrigin;
    const qint64 steps = (seconds - m_periodOrigin + m_step - 1) / m_step;
    return m_periodOrigin + steps * m_step;
}

void CalendarRepeatRule::jumpTo(const icaltimetype& wall)
{
    const qint64 to = secondsOf(wall);
    if (to <= m_cursor)
        return;
    m_pending.clear();
    m_floor = to;
    // The period holding `to` may still hold occurrences after it.
    m_cursor = std::max(m_cursor, to - m_step + 1);
}

bool CalendarRepeatRule::step()
{
    if (--m_work < 0) {
        m_spent = true;
        return false;
    }
    if (--m_callSteps < 0) {
        m_paused = true;
        return false;
    }
    return true;
}

std::vector<qint64> CalendarRepeatRule::periodSet(qint64 period) const
{
    // A day expands to its hours, minutes and seconds, an hour to its minutes and seconds, a minute to its
    // seconds; what the rule does not list is the first occurrence's.
    std::vector<qint64> set;
    const auto addSeconds = [&](qint64 base) {
        forListed(m_bySecond, m_seconds, m_firstSecond, [&](qint64 second) { set.push_back(base + second); });
    };
    const auto addMinutes = [&](qint64 base) {
        forListed(m_byMinute, m_minutes, m_firstMinute,
                  [&](qint64 minute) { addSeconds(base + minute * 60); });
    };
    switch (m_freq) {
    case ICAL_DAILY_RECURRENCE:
        forListed(m_byHour, m_hours, m_firstHour, [&](qint64 hour) { addMinutes(period + hour * 3600); });
        break;
    case ICAL_HOURLY_RECURRENCE:
        addMinutes(period);
        break;
    case ICAL_MINUTELY_RECURRENCE:
        addSeconds(period);
        break;
    default:
        set.push_back(period);
        break;
    }
    return set;
}

icaltimetype CalendarRepeatRule::next(const icaltimetype& horizon)
{
    const qint64 end = secondsOf(horizon);
    m_paused = false;
    m_callSteps = kStepsPerCall;
    while (true) {
        if (!m_pending.empty()) {
            const qint64 time = m_pending.front();
            m_pending.pop_front();
            if ((m_hasUntil && time > m_until) || (m_count > 0 && m_given >= m_count)) {
                m_ended = true;
                m_pending.clear();
                return icaltime_null_time();
            }
            ++m_given;
            if (m_isDate) {
                // Dates repeat by the day at most: the first time of each day stands for it.
                const qint64 day = floorDiv(time, kDay);
                if (day == m_lastDay)
                    continue;
                m_lastDay = day;
                icaltimetype date = wallOf(day * kDay);
                date.is_date = 1;
                return date;
            }
            return wallOf(time);
        }
        if (m_ended || !step())
            return icaltime_null_time();
        const qint64 period = periodAtOrAfter(m_cursor);
        if (period >= end || (m_hasUntil && period > m_until))
            return icaltime_null_time();
        const qint64 day = floorDiv(period, kDay);
        const qint64 time = period - day * kDay;
        if (!dayMatches(day)) {
            qint64 next = day + 1;
            while (next * kDay < end && !dayMatches(next)) {
                if (!step()) {
                    m_cursor = next * kDay;
                    return icaltime_null_time();
                }
                ++next;
            }
            m_cursor = next * kDay;
            continue;
        }
        if (m_freq != ICAL_DAILY_RECURRENCE) {
            // A period starting at an hour, minute or second the rule does not allow gives nothing.
            const auto hour = static_cast<size_t>(time / 3600);
            const auto minute = static_cast<size_t>(time / 60 % 60);
            const auto second = static_cast<size_t>(time % 60);
            if (!m_hours[hour]) {
                m_cursor = day * kDay + static_cast<qint64>(hour + 1) * 3600;
                continue;
            }
            if (m_freq != ICAL_HOURLY_RECURRENCE && !m_minutes[minute]) {
                m_cursor = period - static_cast<qint64>(second) + 60;
                continue;
            }
            if (m_freq == ICAL_SECONDLY_RECURRENCE && !m_seconds[second]) {
                m_cursor = period + 1;
                continue;
            }
        }
        std::vector<qint64> set = periodSet(period);
        m_work -= static_cast<qint64>(set.size());
        if (!m_setPositions.empty()) {
            std::vector<qint64> picked;
            const auto size = static_cast<int>(set.size());
            for (const int position : m_setPositions) {
                const int index = position > 0 ? position - 1 : size + position;
                if (position != 0 && index >= 0 && index < size)
                    picked.push_back(set[static_cast<size_t>(index)]);
            }
            std::sort(picked.begin(), picked.end());
            picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
            set = std::move(picked);
        }
        for (const qint64 occurrence : set)
            if (occurrence >= m_first && occurrence >= m_floor)
                m_pending.push_back(occurrence);
        m_cursor = period + m_step;
    }
}

} // namespace lumrik

#endif
