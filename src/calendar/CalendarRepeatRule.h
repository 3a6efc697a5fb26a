#pragma once

#if LUMRIK_HAVE_LIBICAL

#include <libical/ical.h>

#include <QDate>

#include <array>
#include <bitset>
#include <deque>
#include <memory>
#include <vector>

namespace lumrik {

// Repeat rules read before and beside libical's iterator, whose one call walks every second, minute, hour or
// day between two occurrences: for a rule whose days come rarely (or never, as February the 30th) a single
// call runs for hours. Times are wall times, as the iterator gives them.
class CalendarRepeatRule {
public:
    // Whether the rule can never give an occurrence: no day of any year meets its month, day-of-month,
    // day-of-year and weekday (and, yearly, week) limits, or, repeating by the hour, minute or second, its
    // steps never land on an hour, minute and second it allows. Answers false for rules it cannot judge.
    static bool neverMatches(const icalrecurrencetype& rule, const icaltimetype& first);

    // Whether the rule repeats by the hour, minute or second in the Gregorian calendar: such rules are
    // expanded here, never by libical.
    static bool isFine(const icalrecurrencetype& rule);

    // An iterator over a fine rule's occurrences from first on, taking at most `work` steps in all.
    CalendarRepeatRule(const icalrecurrencetype& rule, const icaltimetype& first, qint64 work);
    ~CalendarRepeatRule();
    CalendarRepeatRule(const CalendarRepeatRule&) = delete;
    CalendarRepeatRule& operator=(const CalendarRepeatRule&) = delete;

    // Starts from the first occurrence at or after `wall` (not for a counted rule, whose count runs from
    // its first occurrence).
    void jumpTo(const icaltimetype& wall);
    // The next occurrence before `horizon`; a null time at the rule's end, at the horizon, or once its work
    // is spent (spent() tells).
    icaltimetype next(const icaltimetype& horizon);
    bool spent() const { return m_spent; }

private:
    // Wall times as seconds from the Julian day 0.
    static qint64 secondsOf(const icaltimetype& wall);
    static icaltimetype wallOf(qint64 seconds);
    bool dayMatches(qint64 julianDay) const;
    struct DayLimits;
    // The first period start at or after a time.
    qint64 periodAtOrAfter(qint64 seconds) const;

    icalrecurrencetype_frequency m_freq;
    qint64 m_step = 1;
    qint64 m_first = 0;
    qint64 m_periodOrigin = 0;
    qint64 m_until = 0;
    bool m_hasUntil = false;
    int m_count = 0;
    int m_given = 0;
    qint64 m_work = 0;
    bool m_spent = false;
    bool m_ended = false;
    bool m_isDate = false;
    qint64 m_lastDay = -1;
    qint64 m_floor = 0;
    qint64 m_firstMinute = 0;
    qint64 m_firstSecond = 0;
    qint64 m_cursor = 0;
    std::bitset<24> m_hours;
    std::bitset<60> m_minutes;
    std::bitset<60> m_seconds;
    bool m_byMinute = false;
    bool m_bySecond = false;
    std::unique_ptr<const DayLimits> m_days;
    std::vector<int> m_setPositions;
    std::deque<qint64> m_pending;
};

} // namespace lumrik

#endif
