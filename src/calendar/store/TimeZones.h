#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#if LUMRIK_HAVE_LIBICAL
#include <libical/ical.h>
#endif

namespace lumrik::calendarstore {

// A zone by its identifier, kept per thread: making one reads the zone's data.
QTimeZone zoneOfId(const QByteArray& id);

#if LUMRIK_HAVE_LIBICAL

class EmbeddedZones;

// A TZID as a parameter may be quoted (TZID="Eastern"); the quotes are no part of the name.
QByteArray unquoted(QByteArray tzid);

// Where the wall times of a property live.
struct Zone {
    enum class Kind { Floating, Utc, Named, Embedded };
    Kind kind = Kind::Floating;
    QTimeZone named;
    icaltimezone* embedded = nullptr;
};

// The system zone of a TZID, kept per thread: making a QTimeZone reads the zone's data, and a calendar of a
// file per event names the same few zones in each of thousands of files.
QTimeZone systemZone(const QByteArray& tzid);

// A VTIMEZONE whose TZID names a zone the system knows is never used (times naming it are read in the
// system's zone), so such blocks are cut before parsing: in a file per event they are most of its lines.
// A block written in any other way (lower case, a folded or parametered TZID) is left to the parser.
QByteArray withoutSystemZones(const QByteArray& text);

// The zone a property's time is read in: UTC, the system zone its TZID names, else the file's own zone of
// that name, else local time.
Zone zoneOf(icalproperty* property, const icaltimetype& value, const EmbeddedZones& embedded);

// The instant of a wall time; a date is the start of that day on the local calendar.
QDateTime instantOf(icaltimetype value, const Zone& zone);

// The wall time of an instant in a zone, without a zone of its own (for the recurrence iterator).
icaltimetype wallTimeOf(const QDateTime& instant, const Zone& zone);

#endif

} // namespace lumrik::calendarstore
