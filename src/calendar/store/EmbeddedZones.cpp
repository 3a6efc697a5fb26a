#include "calendar/store/EmbeddedZones.h"

#if LUMRIK_HAVE_LIBICAL

#include "calendar/CalendarRepeatRule.h"
#include "calendar/store/TimeZones.h"

#include <utility>

namespace lumrik::calendarstore {

namespace {

// A VTIMEZONE's rules with the numbered weekdays of daily and weekly ones read as plain weekdays, as its
// transitions were counted: libical expands the zone's rules itself, and would walk to its last year in one
// step of such a rule.
void withPlainWeekdays(icalcomponent* zone)
{
    for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT))
        for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype rule = icalproperty_get_rrule(p);
            if (CalendarRepeatRule::dropWeekdayNumbers(rule))
                icalproperty_set_rrule(p, rule);
        }
}

} // namespace

EmbeddedZones::EmbeddedZones(icalcomponent* calendar, QString fileName)
    : m_calendar(calendar), m_fileName(std::move(fileName))
{}

EmbeddedZones::~EmbeddedZones()
{
    for (auto& [id, zone] : m_zones)
        icaltimezone_free(zone, 1);
}

icaltimezone* EmbeddedZones::find(const QByteArray& tzid) const
{
    if (!std::exchange(m_made, true))
        make();
    const auto it = m_zones.find(QString::fromUtf8(unquoted(tzid)));
    return it == m_zones.end() ? nullptr : it->second;
}

QTimeZone EmbeddedZones::named(const QByteArray& tzid) const
{
    return systemZone(tzid);
}

void EmbeddedZones::make() const
{
    for (icalcomponent* c = icalcomponent_get_first_component(m_calendar, ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(m_calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icaltimezone* zone = icaltimezone_new();
        // The zone owns the copy only once it accepted it; a VTIMEZONE without a TZID is refused.
        icalcomponent* copy = icalcomponent_new_clone(c);
        withPlainWeekdays(copy);
        if (!icaltimezone_set_component(zone, copy)) {
            icalcomponent_free(copy);
            icaltimezone_free(zone, 1);
            continue;
        }
        const char* tzid = icaltimezone_get_tzid(zone);
        const QString name = tzid ? QString::fromUtf8(unquoted(tzid)) : QString();
        if (name.isEmpty() || m_zones.count(name)) {
            icaltimezone_free(zone, 1);
            continue;
        }
        m_zones.emplace(name, zone);
    }
}

} // namespace lumrik::calendarstore

#endif
