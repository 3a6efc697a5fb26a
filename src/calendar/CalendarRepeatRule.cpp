#include "calendar/CalendarRepeatRule.h"

#if LUMRIK_HAVE_LIBICAL

#include <algorithm>
#include <numeric>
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

} // namespace

// The day limits of a rule as a test of one date; the weekday positions (the second Monday) are not
// looked at, so a day it refuses is refused by the rule too.
struct CalendarRepeatRule::DayLimits {
    std::bitset<13> months;
    bool byMonth = false;
    std::vector<int> monthDays;
    std::vector<int> yearDays;
    std::vector<int> weeks;
    std::bitset<8> weekdays;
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
        forEach(rule.by_day, [this](short value) {
            if (const int day = weekdayOf(value))
                weekdays.set(static_cast<size_t>(day));
            byWeekday = true;
        });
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

    bool matches(const QDate& date) const
    {
        if (byMonth && !months[static_cast<size_t>(date.month())])
            return false;
        if (byWeekday && !weekdays[static_cast<size_t>(date.dayOfWeek())])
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
    // Whether any date meets the limits. Between 1901 and 2099 the years repeat every 28 by whether they
    // leap and their first weekday, which fix each date's day of the month and of the year and its
    // weekday; week numbers also hang on the years around, which differ near 2100.
    bool anyDay() const { return anyDayIn(2001, 2028) || (!weeks.empty() && anyDayIn(2097, 2104)); }
};

namespace {

qint64 unitOf(icalrecurrencetype_frequency freq)
{
    return freq == ICAL_HOURLY_RECURRENCE ? 3600 : freq == ICAL_MINUTELY_RECURRENCE ? 60 : 1;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

bool CalendarRepeatRule::isFine(const icalrecurrencetype& rule)
{
    return gregorian(rule) && (rule.freq == ICAL_SECONDLY_RECURRENCE ||
                               rule.freq == ICAL_MINUTELY_RECURRENCE || rule.freq == ICAL_HOURLY_RECURRENCE);
}

bool CalendarRepeatRule::neverMatches(const icalrecurrencetype& rule, const icaltimetype& first)
{
    if (!gregorian(rule) || rule.freq == ICAL_NO_RECURRENCE)
        return false;
    // Without limits of months, days of the month or of the year, or weeks, some day always meets the rest.
    const bool dayLimited = given(rule.by_month) || given(rule.by_month_day) || given(rule.by_year_day) ||
                            (rule.freq == ICAL_YEARLY_RECURRENCE && given(rule.by_week_no));
    if (dayLimited && !DayLimits(rule, first).anyDay())
        return true;
    if (!isFine(rule))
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
    m_byMinute = given(rule.by_minute);
    m_bySecond = given(rule.by_second);
    m_days = std::make_unique<const DayLimits>(rule, first);
    forEach(rule.by_set_pos, [this](short value) { m_setPositions.push_back(value); });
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

icaltimetype CalendarRepeatRule::next(const icaltimetype& horizon)
{
    const qint64 end = secondsOf(horizon);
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
        if (m_ended)
            return icaltime_null_time();
        if (--m_work < 0) {
            m_spent = true;
            return icaltime_null_time();
        }
        const qint64 period = periodAtOrAfter(m_cursor);
        if (period >= end || (m_hasUntil && period > m_until))
            return icaltime_null_time();
        const qint64 day = floorDiv(period, kDay);
        const qint64 time = period - day * kDay;
        if (!dayMatches(day)) {
            qint64 next = day + 1;
            while (next * kDay < end && !dayMatches(next))
                if (--m_work < 0) {
                    m_spent = true;
                    return icaltime_null_time();
                } else {
                    ++next;
                }
            m_cursor = next * kDay;
            continue;
        }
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
        // The period's occurrences: an hour expands to its minutes and seconds, a minute to its seconds.
        std::vector<qint64> set;
        const auto addSeconds = [&](qint64 base) {
            if (m_bySecond) {
                for (size_t s = 0; s < 60; ++s)
                    if (m_seconds[s])
                        set.push_back(base + static_cast<qint64>(s));
            } else {
                set.push_back(base + m_firstSecond);
            }
        };
        if (m_freq == ICAL_HOURLY_RECURRENCE) {
            if (m_byMinute) {
                for (size_t m = 0; m < 60; ++m)
                    if (m_minutes[m])
                        addSeconds(period + static_cast<qint64>(m) * 60);
            } else {
                addSeconds(period + m_firstMinute * 60);
            }
        } else if (m_freq == ICAL_MINUTELY_RECURRENCE) {
            addSeconds(period);
        } else {
            set.push_back(period);
        }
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
