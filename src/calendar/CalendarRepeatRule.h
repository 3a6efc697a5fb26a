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
    // Steps one call of next() takes at most before it pauses (paused() tells), so that its caller can
    // look at its own limits between calls: about a millisecond.
    static constexpr qint64 kStepsPerCall = 16384;

    // Reads a numbered weekday (BYDAY=1MO) of a rule that repeats other than monthly or yearly as the plain
    // weekday, as other calendar programs read it: RFC 5545 numbers weekdays in monthly and yearly rules
    // only, and libical gives a daily rule's numbered weekday no day before its last year (walking there in
    // one call) and a weekly one days of its own. Answers whether the rule changed.
    static bool dropWeekdayNumbers(icalrecurrencetype& rule);

    // Whether the rule can never give an occurrence: no day of any year meets its month, day-of-month,
    // day-of-year and weekday (and, yearly, week) limits; its steps never reach a month or weekday it
    // allows (monthly by twos from February never meets January; daily by weeks only meets the first
    // day's weekday); every position it picks (BYSETPOS) lies beyond what any of its periods can hold; or,
    // repeating by the hour, minute or second, its steps never land on an hour, minute and second it
    // allows. Answers false for rules it cannot judge.
    static bool neverMatches(const icalrecurrencetype& rule, const icaltimetype& first);

    // Whether the rule repeats by the day, hour, minute or second in the Gregorian calendar: such rules are
    // expanded here, never by libical, which walks each day (with hours, minutes or seconds listed, each
    // second) between two occurrences inside one call.
    static bool isFine(const icalrecurrencetype& rule);

    // Times of day a weekly, monthly or yearly rule may list (its hours times its minutes times its seconds)
    // for libical to expand it: with more, libical walks each listed minute or second of the days between
    // two of its occurrences inside one call (a second for every second of each Sunday in February).
    static constexpr qint64 kMostTimesPerDay = 60;
    // Whether libical, asked for a weekly, monthly or yearly rule's occurrences, would walk to its last year
    // (or each time from before the year 1) inside one call: the rule lists more than kMostTimesPerDay
    // times, it repeats weekly from the first week of the year 1, or it picks BYSETPOS places beyond the
    // days of every period (libical counts days alone, where RFC 5545 counts their times too). Such a rule
    // is not handed to libical: it is read as libical's refusal is, its first occurrence alone.
    static bool stallsLibical(const icalrecurrencetype& rule, const icaltimetype& first);

    // An iterator over a fine rule's occurrences from first on, taking at most `work` steps in all.
    CalendarRepeatRule(const icalrecurrencetype& rule, const icaltimetype& first, qint64 work);
    ~CalendarRepeatRule();
    CalendarRepeatRule(const CalendarRepeatRule&) = delete;
    CalendarRepeatRule& operator=(const CalendarRepeatRule&) = delete;

    // Starts from the first occurrence at or after `wall` (not for a counted rule, whose count runs from
    // its first occurrence).
    void jumpTo(const icaltimetype& wall);
    // The next occurrence before `horizon`; a null time at the rule's end, at the horizon, once its work is
    // spent (spent() tells), or after kStepsPerCall steps without one (paused() tells: call again to go on).
    icaltimetype next(const icaltimetype& horizon);
    bool spent() const { return m_spent; }
    bool paused() const { return m_paused; }

private:
    // Wall times as seconds from the Julian day 0.
    static qint64 secondsOf(const icaltimetype& wall);
    static icaltimetype wallOf(qint64 seconds);
    bool dayMatches(qint64 julianDay) const;
    struct DayLimits;
    // Whether every place BYSETPOS picks lies beyond every period's set, whose members are the period's days
    // times `times` times of day.
    static bool picksBeyondEveryPeriod(const icalrecurrencetype& rule, const icaltimetype& first,
                                       qint64 times);
    // The first period start at or after a time.
    qint64 periodAtOrAfter(qint64 seconds) const;
    // Takes one step of the rule's work and of this call's: false once either is spent (spent() or
    // paused() tells which).
    bool step();
    // The occurrences of the period starting at `period` (midnight for a daily rule), before BYSETPOS.
    std::vector<qint64> periodSet(qint64 period) const;

    icalrecurrencetype_frequency m_freq;
    qint64 m_step = 1;
    qint64 m_first = 0;
    qint64 m_periodOrigin = 0;
    qint64 m_until = 0;
    bool m_hasUntil = false;
    int m_count = 0;
    int m_given = 0;
    qint64 m_work = 0;
    // Steps this call of next() may still take before it pauses.
    qint64 m_callSteps = 0;
    bool m_spent = false;
    bool m_paused = false;
    bool m_ended = false;
    bool m_isDate = false;
    qint64 m_lastDay = -1;
    qint64 m_floor = 0;
    qint64 m_firstHour = 0;
    qint64 m_firstMinute = 0;
    qint64 m_firstSecond = 0;
    qint64 m_cursor = 0;
    std::bitset<24> m_hours;
    std::bitset<60> m_minutes;
    std::bitset<60> m_seconds;
    bool m_byHour = false;
    bool m_byMinute = false;
    bool m_bySecond = false;
    std::unique_ptr<const DayLimits> m_days;
    std::vector<int> m_setPositions;
    std::deque<qint64> m_pending;
};

} // namespace lumrik

#endif
