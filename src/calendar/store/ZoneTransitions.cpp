#include "calendar/store/ZoneTransitions.h"

#if LUMRIK_HAVE_LIBICAL

#include "calendar/CalendarRepeatRule.h"
#include "calendar/store/CalendarStore.h"
#include "calendar/store/FileContent.h"

#include <QByteArrayView>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>

namespace lumrik::calendarstore {

namespace {

// The latest year libical expands a zone's transitions to (ICALTIMEZONE_MAX_YEAR with a 64-bit time_t).
constexpr int kLibicalLastZoneYear = 2582;

// The transitions one VTIMEZONE makes, counted up to libical's last year, or kUnboundedZone when a rule
// repeats more often than daily (or daily at listed times) or the count passes the cap. libical expands
// every transition of a zone, from each rule's start up to a few years after the time asked about, and keeps
// them all: a rule that repeats hourly since 1970 makes half a million of them (gigabytes for a minutely
// one). kStoppedCount when the read was asked to stop, which is asked before every step.
constexpr int kUnboundedZone = CalendarStore::kMaxZoneTransitions + 1;
constexpr int kStoppedCount = -1;

// A zone's repeat rule as libical is to read it: a numbered weekday of a daily or weekly rule as the plain
// weekday, as an event's rule.
icalrecurrencetype zoneRule(icalproperty* property)
{
    icalrecurrencetype rule = icalproperty_get_rrule(property);
    CalendarRepeatRule::dropWeekdayNumbers(rule);
    return rule;
}

int zoneTransitions(icalcomponent* zone, const std::function<bool()>& cancelled)
{
    int transitions = 0;
    for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(part);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        icalproperty* start = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
        const icaltimetype first = start ? icalproperty_get_dtstart(start) : icaltime_null_time();
        ++transitions;
        for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(part, ICAL_RDATE_PROPERTY))
            if (++transitions > CalendarStore::kMaxZoneTransitions)
                return kUnboundedZone;
        for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype rule = zoneRule(p);
            // libical walks each second of the days between two transitions of a daily rule at listed times.
            const bool dailyAtTimes =
                rule.freq == ICAL_DAILY_RECURRENCE && (rule.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX ||
                                                       rule.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX ||
                                                       rule.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX);
            if (rule.freq < ICAL_DAILY_RECURRENCE || dailyAtTimes)
                return kUnboundedZone;
            if (icaltime_is_null_time(first))
                continue; // libical skips a rule without a start
            icaltimetype wall = first;
            wall.zone = nullptr;
            // libical would search every day up to its last year for a transition of a rule that never
            // meets one, each time it expands the zone.
            if (CalendarRepeatRule::neverMatches(rule, wall))
                return kUnboundedZone;
            icalrecurrencetype bounded = rule;
            if (!icaltime_is_null_time(bounded.until))
                bounded.until.zone = nullptr;
            icalrecur_iterator* it = icalrecur_iterator_new(bounded, wall);
            if (!it)
                continue;
            const auto freeIterator = qScopeGuard([it] { icalrecur_iterator_free(it); });
            while (true) {
                if (askedToStop(cancelled))
                    return kStoppedCount;
                const icaltimetype next = icalrecur_iterator_next(it);
                if (icaltime_is_null_time(next) || next.year > kLibicalLastZoneYear)
                    break;
                if (++transitions > CalendarStore::kMaxZoneTransitions)
                    return kUnboundedZone;
            }
        }
    }
    return transitions;
}

// The transitions of all the file's zones, kUnboundedZone or kStoppedCount.
int calendarZoneTransitions(icalcomponent* calendar, const std::function<bool()>& cancelled)
{
    int transitions = 0;
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        const int made = zoneTransitions(zone, cancelled);
        if (made == kStoppedCount)
            return kStoppedCount;
        transitions += made;
        if (transitions > CalendarStore::kMaxZoneTransitions)
            return kUnboundedZone;
    }
    return transitions;
}

// Counting a zone's transitions walks its rules for six centuries, yet synced calendars repeat the same few
// VTIMEZONEs in every file (one file per event): the counts are kept by the zones' text, for any thread.
class ZoneTransitionCounts {
public:
    int of(icalcomponent* calendar, const QByteArray& text, const std::function<bool()>& cancelled)
    {
        // The zones as the file wrote them; unless every parsed zone was found so, nothing is kept.
        int parsed = 0;
        for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
             zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
            ++parsed;
        if (parsed == 0)
            return 0;
        QByteArray key;
        int found = 0;
        for (qsizetype at = text.indexOf("BEGIN:VTIMEZONE"); at >= 0 && key.size() <= kLongestKey;
             at = text.indexOf("BEGIN:VTIMEZONE", at)) {
            const qsizetype end = text.indexOf("END:VTIMEZONE", at);
            if (end < 0)
                break;
            key.append(QByteArrayView(text).sliced(at, end - at));
            ++found;
            at = end;
        }
        if (found != parsed || key.size() > kLongestKey)
            return calendarZoneTransitions(calendar, cancelled);
        {
            const QMutexLocker locker(&m_mutex);
            if (const auto known = m_counts.constFind(key); known != m_counts.cend())
                return *known;
        }
        const int count = calendarZoneTransitions(calendar, cancelled);
        if (count == kStoppedCount)
            return count;
        const QMutexLocker locker(&m_mutex);
        if (m_counts.size() >= kMostKeys)
            m_counts.clear();
        m_counts.insert(key, count);
        return count;
    }

private:
    static constexpr qsizetype kLongestKey = 64 * 1024, kMostKeys = 128;
    QMutex m_mutex;
    QHash<QByteArray, int> m_counts;
};

} // namespace

std::optional<bool> zonesAreBounded(icalcomponent* calendar, const QByteArray& text,
                                    const std::function<bool()>& cancelled)
{
    static ZoneTransitionCounts counts;
    const int transitions = counts.of(calendar, text, cancelled);
    if (transitions == kStoppedCount)
        return std::nullopt;
    return transitions <= CalendarStore::kMaxZoneTransitions;
}

} // namespace lumrik::calendarstore

#endif
