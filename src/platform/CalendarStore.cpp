#include "platform/CalendarStore.h"

#include "platform/FileCheck.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTimeZone>

#include <QMutexLocker>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#if LUMRIK_HAVE_LIBICAL
#include <libical/ical.h>
#endif

namespace lumrik {

namespace {

// The calendar properties of one file, which name and colour a collection without metadata files.
struct ParsedFile {
    std::vector<CalendarStoreEvent> events;
    QString calendarName;
    std::optional<QColor> calendarColor;
    bool rejected = false;
    bool zonesUnbounded = false; // rejected for its time-zone rules (already logged)
    bool cancelled = false;
};

bool askedToStop(const std::function<bool()>& cancelled)
{
    return cancelled && cancelled();
}

// "#RRGGBB" or "#RRGGBBAA" (as CalDAV servers write calendar colours); the alpha is ignored.
std::optional<QColor> parseColor(QString text)
{
    text = text.trimmed();
    if (text.size() == 9 && text.startsWith(QLatin1Char('#')))
        text.truncate(7);
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const QColor color(text);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

#if LUMRIK_HAVE_LIBICAL

bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from, const QDateTime& to)
{
    return start < to && (end > from || start >= from);
}

// A TZID as a parameter may be quoted (TZID="Eastern"); the quotes are no part of the name.
QByteArray unquoted(QByteArray tzid)
{
    tzid = tzid.trimmed();
    if (tzid.size() >= 2 && tzid.startsWith('"') && tzid.endsWith('"'))
        tzid = tzid.sliced(1, tzid.size() - 2).trimmed();
    return tzid;
}

// Where the wall times of a property live.
struct Zone {
    enum class Kind { Floating, Utc, Named, Embedded };
    Kind kind = Kind::Floating;
    QTimeZone named;
    icaltimezone* embedded = nullptr;
};

// The VTIMEZONEs of one file, owned for the length of its parse. They are made into libical zones only when
// a time names one the system does not know (most name a system zone, which is used instead).
class EmbeddedZones {
public:
    EmbeddedZones(icalcomponent* calendar, QString fileName)
        : m_calendar(calendar), m_fileName(std::move(fileName))
    {}
    ~EmbeddedZones()
    {
        for (auto& [id, zone] : m_zones)
            icaltimezone_free(zone, 1);
    }
    EmbeddedZones(const EmbeddedZones&) = delete;
    EmbeddedZones& operator=(const EmbeddedZones&) = delete;

    icaltimezone* find(const QByteArray& tzid) const
    {
        if (!std::exchange(m_made, true))
            make();
        const auto it = m_zones.find(QString::fromUtf8(unquoted(tzid)));
        return it == m_zones.end() ? nullptr : it->second;
    }

    // The system zone of a TZID.
    QTimeZone named(const QByteArray& tzid) const;
    // The file's name in log lines.
    const QString& fileName() const { return m_fileName; }

private:
    void make() const
    {
        for (icalcomponent* c = icalcomponent_get_first_component(m_calendar, ICAL_VTIMEZONE_COMPONENT); c;
             c = icalcomponent_get_next_component(m_calendar, ICAL_VTIMEZONE_COMPONENT)) {
            icaltimezone* zone = icaltimezone_new();
            // The zone owns the copy only once it accepted it; a VTIMEZONE without a TZID is refused.
            icalcomponent* copy = icalcomponent_new_clone(c);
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

    icalcomponent* m_calendar;
    QString m_fileName;
    mutable bool m_made = false;
    mutable std::map<QString, icaltimezone*> m_zones;
};

// Where the system's zone data lies, as Qt reads it on Linux.
constexpr const char* kZoneInfoFolder = "/usr/share/zoneinfo/";

// Whether an identifier names a zone of the system's zone data: one Qt lists, or a zone file of the data
// (Qt lists only the zones of the data's zone tables; "GMT", "EST5EDT", "Etc/GMT-12" and old names such as
// "US/Eastern" are files of it too). Qt would take any other run of letters as a POSIX rule at offset 0.
// The identifier comes from the calendar file: only names of letters, digits, "_", "-" and "+" between
// slashes are looked up there, never a path of its making.
bool isDatabaseZone(const QByteArray& id)
{
    static const QSet<QByteArray> listed = [] {
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        return QSet<QByteArray>(ids.begin(), ids.end());
    }();
    if (listed.contains(id))
        return true;
    if (id.isEmpty() || id.size() > 64 || id.startsWith('/') || id.endsWith('/'))
        return false;
    for (const QByteArray& part : id.split('/')) {
        if (part.isEmpty())
            return false;
        for (const char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '+')
                return false;
    }
    const QByteArray path = kZoneInfoFolder + id;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat state {};
    char magic[4] = {};
    const bool zoneFile = ::fstat(descriptor, &state) == 0 && S_ISREG(state.st_mode) &&
                          ::read(descriptor, magic, sizeof magic) == sizeof magic &&
                          std::memcmp(magic, "TZif", 4) == 0;
    ::close(descriptor);
    return zoneFile;
}

// The system zone a TZID names: a zone of the system's zone data, a Windows zone name (as Outlook and
// Exchange write them), UTC, or a zone of the data after a vendor prefix
// ("/freeassociation.sourceforge.net/Europe/Berlin"). Nothing for any other name.
QTimeZone namedZone(const QByteArray& quoted)
{
    const QByteArray tzid = unquoted(quoted);
    if (tzid == "UTC" || tzid == "GMT" || tzid == "Etc/UTC" || tzid == "Etc/GMT" || tzid == "Z")
        return QTimeZone::utc();
    if (isDatabaseZone(tzid))
        return QTimeZone(tzid);
    if (const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid); !iana.isEmpty())
        return QTimeZone(iana);
    const QList<QByteArray> parts = tzid.split('/');
    for (qsizetype first = 1; first + 1 < parts.size(); ++first)
        if (const QByteArray tail = parts.sliced(first).join('/'); isDatabaseZone(tail))
            return QTimeZone(tail);
    return {};
}

// The system zone of a TZID, kept per thread: making a QTimeZone reads the zone's data, and a calendar of a
// file per event names the same few zones in each of thousands of files.
QTimeZone systemZone(const QByteArray& tzid)
{
    thread_local std::map<QByteArray, QTimeZone> known;
    if (const auto found = known.find(tzid); found != known.end())
        return found->second;
    QTimeZone zone = namedZone(tzid);
    if (known.size() >= 256)
        known.clear();
    known.emplace(tzid, zone);
    return zone;
}

QTimeZone EmbeddedZones::named(const QByteArray& tzid) const
{
    return systemZone(tzid);
}

// A VTIMEZONE whose TZID names a zone the system knows is never used (times naming it are read in the
// system's zone), so such blocks are cut before parsing: in a file per event they are most of its lines.
// A block written in any other way (lower case, a folded or parametered TZID) is left to the parser.
QByteArray withoutSystemZones(const QByteArray& text)
{
    static constexpr QByteArrayView kBegin("BEGIN:VTIMEZONE"), kEnd("END:VTIMEZONE"), kTzid("\nTZID:");
    QByteArray kept;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(kBegin); at >= 0; at = text.indexOf(kBegin, at)) {
        const qsizetype end = text.indexOf(kEnd, at);
        if (end < 0)
            break;
        const qsizetype newline = text.indexOf('\n', end);
        const qsizetype after = newline < 0 ? text.size() : newline + 1;
        const bool startsLine = at == 0 || text.at(at - 1) == '\n';
        const qsizetype tzid = text.indexOf(kTzid, at);
        const qsizetype tzidEnd = tzid < 0 ? -1 : text.indexOf('\n', tzid + kTzid.size());
        const bool folded = tzidEnd >= 0 && tzidEnd + 1 < text.size() &&
                            (text.at(tzidEnd + 1) == ' ' || text.at(tzidEnd + 1) == '\t');
        if (startsLine && tzid >= 0 && tzid < end && tzidEnd >= 0 && !folded &&
            systemZone(text.sliced(tzid + kTzid.size(), tzidEnd - tzid - kTzid.size()).trimmed()).isValid()) {
            kept.append(QByteArrayView(text).sliced(copied, at - copied));
            copied = after;
        }
        at = after;
    }
    if (copied == 0)
        return text;
    kept.append(QByteArrayView(text).sliced(copied));
    return kept;
}

// A TZID that neither the system nor the file defines is read as local time; said once per name, as each of
// a thousand files of one calendar may name it.
void noteUnknownZone(const QByteArray& tzid, const QString& fileName)
{
    static QMutex mutex;
    static QSet<QByteArray> told;
    {
        const QMutexLocker locker(&mutex);
        if (told.size() >= 256 || told.contains(tzid))
            return;
        told.insert(tzid);
    }
    qCWarning(log::calendar)
        << "calendar file" << log::escaped(fileName) << "names the time zone" << log::escaped(tzid)
        << "that neither the system nor the file defines; its times are read as local time";
}

Zone zoneOf(icalproperty* property, const icaltimetype& value, const EmbeddedZones& embedded)
{
    Zone zone;
    if (icaltime_is_utc(value)) {
        zone.kind = Zone::Kind::Utc;
        return zone;
    }
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    if (!tzid || !*tzid)
        return zone;
    if (QTimeZone named = embedded.named(QByteArray(tzid)); named.isValid()) {
        zone.kind = Zone::Kind::Named;
        zone.named = named;
    } else if (icaltimezone* own = embedded.find(QByteArray(tzid))) {
        zone.kind = Zone::Kind::Embedded;
        zone.embedded = own;
    } else {
        noteUnknownZone(QByteArray(tzid), embedded.fileName());
    }
    return zone;
}

// The instant of a wall time; a date is the start of that day on the local calendar.
// The UTC offset of a zone through a whole day when it stays the same all day, kept per thread: each time
// made in a zone costs Qt a search of the zone's rules (past its data's last transition, a list of the
// year's transitions made anew), while the events of a calendar fall on comparatively few days. Nothing
// for a day with a transition in it.
std::optional<int> steadyOffset(const QTimeZone& zone, const QDate& date)
{
    thread_local std::map<std::pair<QByteArray, qint64>, std::optional<int>> known;
    std::pair key{zone.id(), date.toJulianDay()};
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const QDateTime start = date.startOfDay(zone);
    const QDateTime end = date.addDays(1).startOfDay(zone);
    std::optional<int> offset;
    if (start.isValid() && end.isValid() && start.secsTo(end) == 24 * 60 * 60 &&
        zone.offsetFromUtc(start) == zone.offsetFromUtc(end.addSecs(-1)))
        offset = zone.offsetFromUtc(start);
    if (known.size() >= 4096)
        known.clear();
    known.emplace(std::move(key), offset);
    return offset;
}

QDateTime instantOf(icaltimetype value, const Zone& zone)
{
    const QDate date(value.year, value.month, value.day);
    if (!date.isValid())
        return {};
    if (value.is_date)
        return date.startOfDay();
    const QTime time(value.hour, value.minute, std::min(value.second, 59));
    if (!time.isValid())
        return {};
    switch (zone.kind) {
    case Zone::Kind::Utc:
        return QDateTime(date, time, QTimeZone::utc());
    case Zone::Kind::Named:
        if (const std::optional<int> offset = steadyOffset(zone.named, date))
            return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
        if (QDateTime exact(date, time, zone.named); exact.isValid())
            return exact;
        // A wall time skipped by a transition forward is read with the offset before the gap (taken a day
        // earlier: no zone moves twice within a day).
        return QDateTime(date, time, Qt::OffsetFromUTC,
                         zone.named.offsetFromUtc(QDateTime(date, time, QTimeZone::utc()).addDays(-1)));
    case Zone::Kind::Embedded:
        value.zone = nullptr;
        return QDateTime::fromSecsSinceEpoch(
            static_cast<qint64>(icaltime_as_timet_with_zone(value, zone.embedded)), QTimeZone::utc());
    case Zone::Kind::Floating:
        break;
    }
    return QDateTime(date, time);
}

// The wall time of an instant in a zone, without a zone of its own (for the recurrence iterator).
icaltimetype wallTimeOf(const QDateTime& instant, const Zone& zone)
{
    icaltimetype value = icaltime_null_time();
    if (zone.kind == Zone::Kind::Embedded) {
        value =
            icaltime_from_timet_with_zone(static_cast<time_t>(instant.toSecsSinceEpoch()), 0, zone.embedded);
        value.zone = nullptr;
        return value;
    }
    const QDateTime wall = zone.kind == Zone::Kind::Utc     ? instant.toUTC()
                           : zone.kind == Zone::Kind::Named ? instant.toTimeZone(zone.named)
                                                            : instant.toLocalTime();
    value.year = wall.date().year();
    value.month = wall.date().month();
    value.day = wall.date().day();
    value.hour = wall.time().hour();
    value.minute = wall.time().minute();
    value.second = wall.time().second();
    return value;
}

std::optional<QString> textOf(const char* text)
{
    if (!text || !*text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

bool declinedByOwner(icalcomponent* event, const QStringList& ownAddresses)
{
    if (ownAddresses.isEmpty())
        return false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY)) {
        QString address = QString::fromUtf8(icalproperty_get_attendee(p)).trimmed();
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7);
        if (!ownAddresses.contains(address, Qt::CaseInsensitive))
            continue;
        icalparameter* status = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
        return status && icalparameter_get_partstat(status) == ICAL_PARTSTAT_DECLINED;
    }
    return false;
}

// One VEVENT with its times resolved: the first occurrence and the length of every occurrence.
struct EventTimes {
    icalproperty* startProperty = nullptr;
    icaltimetype startValue{};
    Zone zone;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    qint64 seconds = 0; // timed events
    qint64 days = 0;    // all-day events
};

std::optional<EventTimes> timesOf(icalcomponent* event, const EmbeddedZones& embedded)
{
    EventTimes times;
    times.startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!times.startProperty)
        return std::nullopt;
    times.startValue = icalproperty_get_dtstart(times.startProperty);
    if (icaltime_is_null_time(times.startValue) || !icaltime_is_valid_time(times.startValue))
        return std::nullopt;
    times.zone = zoneOf(times.startProperty, times.startValue, embedded);
    times.isAllDay = times.startValue.is_date;
    times.start = instantOf(times.startValue, times.zone);
    if (!times.start.isValid())
        return std::nullopt;

    // An all-day event covers at least its first day, whatever end it was written with (some producers
    // write a one-day event with its end on its start).
    if (icalproperty* endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype endValue = icalproperty_get_dtend(endProperty);
        const QDateTime end = instantOf(endValue, zoneOf(endProperty, endValue, embedded));
        if (!end.isValid())
            return std::nullopt;
        if (times.isAllDay)
            times.days = std::max<qint64>(times.start.date().daysTo(end.date()), 1);
        else
            times.seconds = std::max<qint64>(times.start.secsTo(end), 0);
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const int seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        if (times.isAllDay)
            times.days = std::max(seconds / 86400, 1);
        else
            times.seconds = std::max(seconds, 0);
    } else if (times.isAllDay) {
        times.days = 1;
    }
    times.end = times.isAllDay ? times.start.date().addDays(times.days).startOfDay()
                               : times.start.addSecs(times.seconds);
    return times;
}

QDateTime endOf(const EventTimes& times, const QDateTime& start)
{
    return times.isAllDay ? start.date().addDays(times.days).startOfDay() : start.addSecs(times.seconds);
}

// Every start of a repeating event before `to`: the RRULE's occurrences (bounded) and the RDATEs, less the
// EXDATEs.
std::vector<QDateTime> occurrenceStarts(icalcomponent* event, const EventTimes& times, const QDateTime& from,
                                        const QDateTime& to, const EmbeddedZones& embedded,
                                        const QString& fileName)
{
    std::vector<QDateTime> starts;
    icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!rule) {
        starts.push_back(times.start);
    } else {
        struct icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        // The iterator works in wall time, so that a weekly 10:00 stays 10:00 across daylight saving.
        if (!icaltime_is_null_time(recurrence.until) && !recurrence.until.is_date &&
            icaltime_is_utc(recurrence.until) && times.zone.kind != Zone::Kind::Utc) {
            const QDateTime until = instantOf(recurrence.until, Zone{Zone::Kind::Utc, {}, nullptr});
            recurrence.until = wallTimeOf(until, times.zone);
        }
        recurrence.until.zone = nullptr;
        icaltimetype first = times.startValue;
        first.zone = nullptr;
        icalrecur_iterator* it = icalrecur_iterator_new(recurrence, first);
        if (!it) {
            qCWarning(log::calendar)
                << "calendar file" << log::escaped(fileName)
                << "has a repeat rule that cannot be read; its first occurrence stands alone";
            starts.push_back(times.start);
        } else {
            // A rule that began long ago starts near the window instead of walking every occurrence since:
            // a daily event from 1970 would otherwise spend the step budget before reaching this year.
            // Counted rules must be walked from their start, since the count runs from there.
            const qint64 longest = times.isAllDay ? (times.days + 1) * 86400 : times.seconds;
            const qint64 longestDays = longest / 86400 + 1;
            const QDateTime earliest = from.addSecs(-longest).addDays(-2);
            if (recurrence.count == 0 && earliest > times.start) {
                icaltimetype jump = wallTimeOf(earliest, times.zone);
                jump.is_date = first.is_date;
                if (jump.is_date)
                    jump.hour = jump.minute = jump.second = 0;
                icalrecur_iterator_set_start(it, jump);
            }
            int steps = 0;
            for (icaltimetype next = icalrecur_iterator_next(it); !icaltime_is_null_time(next);
                 next = icalrecur_iterator_next(it)) {
                if (++steps > CalendarStore::kMaxOccurrenceSteps ||
                    starts.size() >= 2 * static_cast<size_t>(CalendarStore::kMaxOccurrencesPerEvent)) {
                    qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                             << "repeats too often; later occurrences are left out";
                    break;
                }
                // Wall dates well before the window cannot reach it: skip them without a zone conversion.
                const QDate wallDate(next.year, next.month, next.day);
                if (wallDate.isValid() && wallDate.addDays(longestDays + 2) < from.date())
                    continue;
                const QDateTime start = instantOf(next, times.zone);
                if (!start.isValid())
                    continue;
                if (start >= to)
                    break;
                starts.push_back(start);
            }
            icalrecur_iterator_free(it);
        }
    }
    // Extra dates count against the same budgets as the rule's steps: a file can hold hundreds of thousands.
    const qint64 longest = times.isAllDay ? (times.days + 1) * 86400 : times.seconds;
    const QDateTime earliest = from.addSecs(-longest).addDays(-2);
    std::set<QDateTime> known(starts.begin(), starts.end());
    int steps = 0;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        if (++steps > CalendarStore::kMaxOccurrenceSteps ||
            starts.size() >= 2 * static_cast<size_t>(CalendarStore::kMaxOccurrencesPerEvent)) {
            qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                     << "has too many extra dates; later ones are left out";
            break;
        }
        const icaltimetype value = icalproperty_get_rdate(p).time;
        if (icaltime_is_null_time(value))
            continue;
        const QDateTime start = instantOf(value, zoneOf(p, value, embedded));
        if (start.isValid() && start < to && start >= earliest && known.insert(start).second)
            starts.push_back(start);
    }
    std::set<QDateTime> excluded;
    // A date excludes a timed event's occurrences on that day of its own zone (as libical reads it).
    std::set<QDate> excludedDays;
    steps = 0;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
         p && ++steps <= CalendarStore::kMaxOccurrenceSteps;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype value = icalproperty_get_exdate(p);
        if (value.is_date && !times.isAllDay) {
            if (const QDate day(value.year, value.month, value.day); day.isValid())
                excludedDays.insert(day);
        } else if (const QDateTime instant = instantOf(value, zoneOf(p, value, embedded));
                   instant.isValid()) {
            excluded.insert(instant);
        }
    }
    const auto wallDay = [&times](const QDateTime& start) {
        const icaltimetype wall = wallTimeOf(start, times.zone);
        return QDate(wall.year, wall.month, wall.day);
    };
    if (!excluded.empty() || !excludedDays.empty())
        std::erase_if(starts, [&](const QDateTime& start) {
            return excluded.count(start) > 0 ||
                   (!excludedDays.empty() && excludedDays.count(wallDay(start)) > 0);
        });
    std::sort(starts.begin(), starts.end());
    return starts;
}

CalendarStoreEvent baseEvent(icalcomponent* event)
{
    CalendarStoreEvent base;
    base.uid = QString::fromUtf8(icalcomponent_get_uid(event));
    base.summary = QString::fromUtf8(icalcomponent_get_summary(event));
    base.location = textOf(icalcomponent_get_location(event));
    base.description = textOf(icalcomponent_get_description(event));
    if (icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY)) {
        const QUrl parsed(QString::fromUtf8(icalproperty_get_url(url)), QUrl::StrictMode);
        if (parsed.isValid() && !parsed.scheme().isEmpty())
            base.url = parsed;
    }
    return base;
}

bool isCancelled(icalcomponent* event)
{
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

struct LibicalSetup {
    LibicalSetup() { icalerror_set_errors_are_fatal(0); }
};

// The text handed to libical's parser line by line (as icalparser_parse_string does), asking every thousand
// lines whether to stop: a file at the size cap takes a second to parse.
struct LineSource {
    const char* position;
    const char* end;
    const std::function<bool()>* cancelled;
    int lines = 0;
    bool stopped = false;
};

char* nextLine(char* out, size_t room, void* data)
{
    auto* source = static_cast<LineSource*>(data);
    if ((++source->lines & 1023) == 0 && askedToStop(*source->cancelled)) {
        source->stopped = true;
        return nullptr;
    }
    if (source->lines == 1 && source->end - source->position >= 3 &&
        std::memcmp(source->position, "\xEF\xBB\xBF", 3) == 0)
        source->position += 3; // a UTF-8 byte order mark
    if (source->position >= source->end || room < 2)
        return nullptr;
    const auto left = static_cast<size_t>(source->end - source->position);
    size_t size = left;
    bool carriageReturn = false;
    if (const void* newline = std::memchr(source->position, '\n', left)) {
        size = static_cast<size_t>(static_cast<const char*>(newline) - source->position) + 1;
    } else if (const void* cr = std::memchr(source->position, '\r', left)) {
        // Lines ended by a carriage return alone (some servers write them) end in a line feed.
        size = static_cast<size_t>(static_cast<const char*>(cr) - source->position) + 1;
        carriageReturn = true;
    }
    size = std::min(size, room - 1);
    std::memcpy(out, source->position, size);
    if (carriageReturn)
        out[size - 1] = '\n';
    out[size] = '\0';
    source->position += size;
    return out;
}

// The latest year libical expands a zone's transitions to (ICALTIMEZONE_MAX_YEAR with a 64-bit time_t).
constexpr int kLibicalLastZoneYear = 2582;

// The transitions one VTIMEZONE makes, counted up to libical's last year, or kUnboundedZone when a rule
// repeats more often than daily or the count passes the cap. libical expands every transition of a zone,
// from each rule's start up to a few years after the time asked about, and keeps them all: a rule that
// repeats hourly since 1970 makes half a million of them (gigabytes for a minutely one).
constexpr int kUnboundedZone = CalendarStore::kMaxZoneTransitions + 1;

int zoneTransitions(icalcomponent* zone)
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
            const icalrecurrencetype rule = icalproperty_get_rrule(p);
            if (rule.freq < ICAL_DAILY_RECURRENCE)
                return kUnboundedZone;
            if (icaltime_is_null_time(first))
                continue; // libical skips a rule without a start
            icaltimetype wall = first;
            wall.zone = nullptr;
            icalrecurrencetype bounded = rule;
            if (!icaltime_is_null_time(bounded.until))
                bounded.until.zone = nullptr;
            icalrecur_iterator* it = icalrecur_iterator_new(bounded, wall);
            if (!it)
                continue;
            for (icaltimetype next = icalrecur_iterator_next(it);
                 !icaltime_is_null_time(next) && next.year <= kLibicalLastZoneYear;
                 next = icalrecur_iterator_next(it)) {
                if (++transitions > CalendarStore::kMaxZoneTransitions)
                    break;
            }
            icalrecur_iterator_free(it);
            if (transitions > CalendarStore::kMaxZoneTransitions)
                return kUnboundedZone;
        }
    }
    return transitions;
}

// The transitions of all the file's zones, or kUnboundedZone.
int calendarZoneTransitions(icalcomponent* calendar)
{
    int transitions = 0;
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        transitions += zoneTransitions(zone);
        if (transitions > CalendarStore::kMaxZoneTransitions)
            return kUnboundedZone;
    }
    return transitions;
}

// Counting a zone's transitions walks its rules for six centuries, yet synced calendars repeat the same few
// VTIMEZONEs in every file (one file per event): the counts are kept by the zones' text, for any thread.
class ZoneTransitionCounts {
public:
    int of(icalcomponent* calendar, const QByteArray& text)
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
            return calendarZoneTransitions(calendar);
        {
            const QMutexLocker locker(&m_mutex);
            if (const auto known = m_counts.constFind(key); known != m_counts.cend())
                return *known;
        }
        const int count = calendarZoneTransitions(calendar);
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

// Whether libical may be asked about the file's VTIMEZONEs: every rule repeats daily or less often, and
// the transitions of all the file's zones up to libical's last year stay within the cap.
bool zonesAreBounded(icalcomponent* calendar, const QByteArray& text)
{
    static ZoneTransitionCounts counts;
    return counts.of(calendar, text) <= CalendarStore::kMaxZoneTransitions;
}

ParsedFile parseText(const QByteArray& text, const QDateTime& from, const QDateTime& to,
                     const QStringList& ownAddresses, const QString& fileName,
                     const std::function<bool()>& cancelled)
{
    static const LibicalSetup setup;
    ParsedFile parsed;
    // The text ends at its first zero byte, as for icalparser_parse_string.
    const QByteArray parsedText = withoutSystemZones(text.left(qstrnlen(text.constData(), text.size())));
    LineSource lines{parsedText.constData(), parsedText.constData() + parsedText.size(), &cancelled};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &lines);
    const icalerrorstate errors = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(icalparser_parse(parser, &nextLine),
                                                                       &icalcomponent_free);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, errors);
    icalparser_free(parser);
    if (lines.stopped) {
        parsed.cancelled = true;
        return parsed;
    }
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
        parsed.rejected = true;
        return parsed;
    }
    icalcomponent* calendar = root.get();
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
        const QByteArray name = QByteArray(icalproperty_get_property_name(p)).toUpper();
        const QString value = QString::fromUtf8(icalproperty_get_value_as_string(p));
        if (name == "X-WR-CALNAME" || name == "NAME")
            parsed.calendarName = value.trimmed();
        else if (name == "X-APPLE-CALENDAR-COLOR" || name == "COLOR")
            parsed.calendarColor = parseColor(value);
    }
    if (!zonesAreBounded(calendar, parsedText)) {
        qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                 << "has time-zone rules that repeat too often; it is skipped";
        parsed.rejected = true;
        parsed.zonesUnbounded = true;
        return parsed;
    }
    const EmbeddedZones embedded(calendar, fileName);

    // Instances that replace an occurrence of their series, by UID and the occurrence they replace.
    std::map<QString, std::set<QDateTime>> replaced;
    std::vector<icalcomponent*> masters;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (askedToStop(cancelled)) {
            parsed.cancelled = true;
            return parsed;
        }
        icalproperty* recurrenceId = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        if (!recurrenceId) {
            masters.push_back(event);
            continue;
        }
        const icaltimetype value = icalproperty_get_recurrenceid(recurrenceId);
        const QDateTime original = instantOf(value, zoneOf(recurrenceId, value, embedded));
        if (original.isValid())
            replaced[QString::fromUtf8(icalcomponent_get_uid(event))].insert(original);
        if (isCancelled(event) || declinedByOwner(event, ownAddresses))
            continue;
        const auto times = timesOf(event, embedded);
        if (!times)
            continue;
        if (overlaps(times->start, times->end, from, to)) {
            CalendarStoreEvent occurrence = baseEvent(event);
            occurrence.start = times->start;
            occurrence.end = times->end;
            occurrence.isAllDay = times->isAllDay;
            parsed.events.push_back(std::move(occurrence));
        }
    }
    for (icalcomponent* event : masters) {
        if (askedToStop(cancelled)) {
            parsed.cancelled = true;
            return parsed;
        }
        if (isCancelled(event) || declinedByOwner(event, ownAddresses))
            continue;
        const auto times = timesOf(event, embedded);
        if (!times) {
            qCDebug(log::calendar) << "calendar file" << log::escaped(fileName)
                                   << "has an event without a readable start; it is left out";
            continue;
        }
        const CalendarStoreEvent base = baseEvent(event);
        const auto replacedHere = replaced.find(base.uid);
        const std::set<QDateTime> none;
        const std::set<QDateTime>& skip = replacedHere == replaced.end() ? none : replacedHere->second;
        int kept = 0;
        for (const QDateTime& start : occurrenceStarts(event, *times, from, to, embedded, fileName)) {
            const QDateTime end = endOf(*times, start);
            if (!overlaps(start, end, from, to) || skip.count(start) > 0)
                continue;
            if (++kept > CalendarStore::kMaxOccurrencesPerEvent) {
                qCWarning(log::calendar)
                    << "calendar file" << log::escaped(fileName)
                    << "has an event with too many occurrences at once; the rest are left out";
                break;
            }
            CalendarStoreEvent occurrence = base;
            occurrence.start = start;
            occurrence.end = end;
            occurrence.isAllDay = times->isAllDay;
            parsed.events.push_back(std::move(occurrence));
        }
    }
    return parsed;
}

#else

ParsedFile parseText(const QByteArray&, const QDateTime&, const QDateTime&, const QStringList&,
                     const QString&, const std::function<bool()>&)
{
    ParsedFile parsed;
    parsed.rejected = true;
    return parsed;
}

#endif

QString firstLineOf(const QString& path)
{
    if (FileCheck::inspect(path).kind != FileCheck::Kind::Regular)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

bool isCalendarFileName(const char* name, bool folder)
{
    const size_t length = std::strlen(name);
    return !folder && length > 4 && ::strncasecmp(name + length - 4, ".ics", 4) == 0;
}

// The names of the *.ics entries of a folder (any case), in order. Listed with readdir: QDir takes tens of
// seconds for a folder of a hundred thousand files, and cannot be stopped. listed turns false when asked to
// stop.
QStringList calendarFileNames(const QString& folder, const std::function<bool()>& cancelled, bool& listed)
{
    QStringList names;
    listed = true;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    int seen = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if ((++seen & 4095) == 0 && askedToStop(cancelled)) {
            listed = false;
            break;
        }
        if (isCalendarFileName(entry->d_name, entry->d_type == DT_DIR))
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a folder holds a *.ics entry (it is a collection itself then); stops at the first.
bool holdsCalendarFiles(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (isCalendarFileName(entry->d_name, entry->d_type == DT_DIR)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Parses one file, or takes what an earlier read found in it while its size and time are unchanged. Only
// regular files (or links to them) are read; a FIFO or a device is never opened. An unchanged file costs one
// stat in its folder, a changed one a stat, an open that cannot block, an fstat that checks it is still the
// file the stat saw, and its reads. kept is the path as the cache holds it when it held the file.
// readable tells whether it is a calendar file this user can read (to be watched).
std::shared_ptr<const CalendarReadCache::Found> readFile(int folder, const QString& path,
                                                         const QString& entry, const QDateTime& from,
                                                         const QDateTime& to, const QStringList& ownAddresses,
                                                         const CalendarReadControl& control, quint32 window,
                                                         QString& kept, bool& cancelled, bool& readable)
{
    readable = false;
    const QByteArray native = QFile::encodeName(entry);
    struct stat state {};
    if (::fstatat(folder, native.constData(), &state, 0) != 0 || !S_ISREG(state.st_mode))
        return nullptr;
    readable = true;
    const CalendarReadCache::State key{
        static_cast<qint64>(state.st_size),
        static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec,
        static_cast<qint64>(state.st_ctim.tv_sec) * 1000000000 + state.st_ctim.tv_nsec,
        static_cast<quint64>(state.st_ino)};
    // A change of mode (a file made unreadable) changes its ctime, and so the key.
    if (control.cache)
        if (auto found = control.cache->find(path, key, window, &kept))
            return found;
    auto found = std::make_shared<CalendarReadCache::Found>();
    const int descriptor = ::openat(folder, native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // An unreadable file is skipped quietly, as a missing one; it is no calendar of this user's.
        readable = errno != EACCES && errno != ENOENT;
        if (readable)
            qCWarning(log::calendar) << "calendar file" << log::escaped(entry)
                                     << "cannot be opened; it is skipped";
        return nullptr; // tried again next time
    }
    QFile file;
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != state.st_ino ||
        opened.st_dev != state.st_dev ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr; // replaced meanwhile: tried again next time
    }
    if (key.size > CalendarStore::kMaxFileBytes) {
        qCWarning(log::calendar) << "calendar file" << log::escaped(entry) << "is over 8 MiB; it is skipped";
        found->rejected = true;
    } else {
        // As many bytes as the opened file holds: a read of the limit itself would set aside 8 MiB for
        // every file, which a folder of a hundred thousand small ones pays for in full.
        const qint64 size = std::min<qint64>(opened.st_size, CalendarStore::kMaxFileBytes);
        ParsedFile parsed = parseText(file.read(size), from, to, ownAddresses, entry, control.isCancelled);
        if (parsed.cancelled) {
            cancelled = true;
            return nullptr;
        }
        if (parsed.rejected && !parsed.zonesUnbounded)
            qCWarning(log::calendar) << "calendar file" << log::escaped(entry)
                                     << "is not an iCalendar file; it is skipped";
        found->events = std::move(parsed.events);
        found->calendarName = parsed.calendarName;
        found->calendarColor = parsed.calendarColor;
        found->rejected = parsed.rejected;
    }
    if (control.cache) {
        control.cache->countParsed();
        control.cache->keep(path, key, window, found);
    }
    return found;
}

void readCollection(const QString& folder, const QDateTime& from, const QDateTime& to,
                    const QStringList& ownAddresses, const CalendarReadControl& control, quint32 window,
                    CalendarStoreRead& result)
{
    if (!result.folders.contains(folder))
        result.folders.append(folder);
    QString name = firstLineOf(folder + QStringLiteral("/displayname"));
    std::optional<QColor> color = parseColor(firstLineOf(folder + QStringLiteral("/color")));
    std::vector<CalendarStoreEvent> events;
    const QDir dir(folder);
    bool listed = true;
    const QStringList entries = calendarFileNames(folder, control.isCancelled, listed);
    if (!listed) {
        result.cancelled = true;
        return;
    }
    // Files are looked up by name in the folder, not by their whole path; one path is built in place.
    const int descriptor =
        entries.isEmpty() ? -1
                          : ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto closeFolder = qScopeGuard([descriptor] {
        if (descriptor >= 0)
            ::close(descriptor);
    });
    QString path = dir.filePath(QStringLiteral("x"));
    path.chop(1);
    const qsizetype prefix = path.size();
    for (const QString& entry : entries) {
        if (descriptor < 0)
            break;
        if (askedToStop(control.isCancelled)) {
            result.cancelled = true;
            return;
        }
        path.truncate(prefix);
        path.append(entry);
        bool cancelled = false;
        bool readable = false;
        QString kept;
        const auto found = readFile(descriptor, path, entry, from, to, ownAddresses, control, window, kept,
                                    cancelled, readable);
        if (cancelled) {
            result.cancelled = true;
            return;
        }
        if (readable)
            result.files.append(kept.isNull() ? QString(path.constData(), path.size()) : kept);
        if (!found || found->rejected)
            continue;
        if (name.isEmpty())
            name = found->calendarName;
        if (!color)
            color = found->calendarColor;
        events.insert(events.end(), found->events.begin(), found->events.end());
    }
    if (name.isEmpty())
        name = QFileInfo(folder).fileName();
    for (auto& event : events) {
        event.collectionPath = folder;
        event.collectionName = name;
        event.collectionColor = color;
        result.events.push_back(std::move(event));
    }
}

} // namespace

CalendarReadCache::CalendarReadCache(QString file) : m_file(std::move(file))
{}

quint32 CalendarReadCache::window(const QDateTime& from, const QDateTime& to, const QStringList& ownAddresses)
{
    const QMutexLocker lock(&m_mutex);
    for (quint32 i = 0; i < m_windows.size(); ++i)
        if (m_windows[i].from == from && m_windows[i].to == to && m_windows[i].ownAddresses == ownAddresses)
            return i;
    m_windows.push_back({from, to, ownAddresses});
    return static_cast<quint32>(m_windows.size() - 1);
}

std::shared_ptr<const CalendarReadCache::Found>
CalendarReadCache::find(const QString& path, const State& state, quint32 window, QString* storedPath) const
{
    const QMutexLocker lock(&m_mutex);
    const auto file = m_files.constFind(path);
    if (file == m_files.constEnd() || file->state != state)
        return nullptr;
    for (const auto& [known, found] : file->windows)
        if (known == window) {
            if (storedPath)
                *storedPath = file.key();
            return found;
        }
    return nullptr;
}

std::shared_ptr<const CalendarReadCache::Found>
CalendarReadCache::shared(std::vector<std::shared_ptr<const Found>>& empty,
                          std::shared_ptr<const Found> found)
{
    if (!found || !found->events.empty())
        return found;
    for (const auto& known : empty)
        if (known->rejected == found->rejected && known->calendarName == found->calendarName &&
            known->calendarColor == found->calendarColor)
            return known;
    // Bounded: the few names and colours a calendar's files give themselves.
    if (empty.size() < 64)
        empty.push_back(found);
    return found;
}

void CalendarReadCache::keep(const QString& path, const State& state, quint32 window,
                             std::shared_ptr<const Found> found)
{
    const QMutexLocker lock(&m_mutex);
    Entry& entry = m_files[path];
    // A changed file makes every window of its older state useless.
    if (entry.state != state) {
        entry.windows.clear();
        entry.state = state;
    }
    std::erase_if(entry.windows, [window](const auto& known) { return known.first == window; });
    if (entry.windows.size() >= kWindowsPerFile)
        entry.windows.erase(entry.windows.begin());
    entry.windows.emplace_back(window, shared(m_empty, std::move(found)));
    m_changed = true;
}

size_t CalendarReadCache::distinctAnswers() const
{
    const QMutexLocker lock(&m_mutex);
    std::set<const Found*> answers;
    for (const Entry& entry : m_files)
        for (const auto& known : entry.windows)
            answers.insert(known.second.get());
    return answers.size();
}

void CalendarReadCache::keepOnly(const QStringList& paths)
{
    {
        // Mostly every file read is known and none is gone: then no set of all paths is made.
        const QMutexLocker lock(&m_mutex);
        if (paths.size() == m_files.size() &&
            std::all_of(paths.begin(), paths.end(),
                        [this](const QString& path) { return m_files.contains(path); }))
            return;
    }
    const QSet<QString> kept(paths.begin(), paths.end());
    const QMutexLocker lock(&m_mutex);
    if (m_files.removeIf([&kept](const std::pair<const QString&, Entry&>& file) {
            return !kept.contains(file.first);
        }) > 0)
        m_changed = true;
}

namespace {

// The cache file: a magic number and version, the zone rules, a table of the windows read (each date pair
// and address list once, however many files share it), a table of folders, and per file its name in its
// folder, then per window its key and what was found.
constexpr quint32 kCacheMagic = 0x4C43524Eu;
constexpr quint32 kCacheVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// Windows shared by the files of one cache: a few per file, mostly the same for all of them.
constexpr quint32 kMaxCacheWindows = 4096;

using Window = CalendarReadCache::Window;

void writeOptional(QDataStream& out, const std::optional<QString>& text)
{
    out << text.has_value();
    if (text)
        out << *text;
}

void writeEvent(QDataStream& out, const CalendarStoreEvent& event)
{
    out << event.uid << event.summary << event.start << event.end << event.isAllDay;
    writeOptional(out, event.location);
    writeOptional(out, event.description);
    writeOptional(out, event.url ? std::optional(event.url->toString(QUrl::FullyEncoded)) : std::nullopt);
}

// Reads a count the rest of the stream can hold (every element takes a byte at least), so that a damaged
// count never makes room for more than the file's size.
bool readCount(QDataStream& in, quint32& count, quint32 limit)
{
    in >> count;
    const qint64 left = in.device()->bytesAvailable();
    return in.status() == QDataStream::Ok && count <= limit && count <= left;
}

// Qt's own list reading makes room for as many strings as a (possibly damaged) count says.
void writeStrings(QDataStream& out, const QStringList& strings)
{
    out << static_cast<quint32>(strings.size());
    for (const QString& string : strings)
        out << string;
}

bool readStrings(QDataStream& in, QStringList& strings)
{
    quint32 count = 0;
    if (!readCount(in, count, std::numeric_limits<quint32>::max()))
        return false;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString string;
        in >> string;
        strings.append(std::move(string));
    }
    return in.status() == QDataStream::Ok;
}

bool readOptional(QDataStream& in, std::optional<QString>& text)
{
    bool present = false;
    in >> present;
    if (present) {
        QString value;
        in >> value;
        text = std::move(value);
    }
    return in.status() == QDataStream::Ok;
}

bool readEvent(QDataStream& in, CalendarStoreEvent& event)
{
    in >> event.uid >> event.summary >> event.start >> event.end >> event.isAllDay;
    std::optional<QString> url;
    if (!readOptional(in, event.location) || !readOptional(in, event.description) || !readOptional(in, url))
        return false;
    if (url)
        event.url = QUrl(*url);
    return in.status() == QDataStream::Ok && event.start.isValid() && event.end.isValid();
}

qint64 modifiedNs(const char* path)
{
    struct stat state {};
    if (::stat(path, &state) != 0)
        return 0;
    return static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec;
}

} // namespace

QByteArray CalendarReadCache::currentZoneRules()
{
    // The zone data's version line where the data ships one, and the times its files and the system's
    // zone link last changed, for data without one.
    QByteArray version;
    QFile data(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
    if (FileCheck::inspect(data.fileName()).kind == FileCheck::Kind::Regular &&
        data.open(QIODevice::ReadOnly))
        version = data.readLine(128).trimmed();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    return zone + '\n' + version + '\n' +
           QByteArray::number(modifiedNs((QByteArray("/usr/share/zoneinfo/") + zone).constData())) + '\n' +
           QByteArray::number(modifiedNs("/etc/localtime")) + '\n' +
           QByteArray::number(modifiedNs("/etc/timezone"));
}

QByteArray CalendarReadCache::toBytes(const QByteArray& zoneRules) const
{
    const QMutexLocker lock(&m_mutex);
    // The tables first, so that the whole file is written into one buffer: only the windows some file
    // still holds, numbered afresh.
    std::vector<quint32> windowNumbers(m_windows.size(), std::numeric_limits<quint32>::max());
    std::vector<quint32> windows;
    QStringList folders;
    QHash<QString, quint32> folderIndex;
    std::vector<quint32> fileFolders;
    fileFolders.reserve(m_files.size());
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
        const QString& path = file.key();
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        auto index = folderIndex.find(folder);
        if (index == folderIndex.end()) {
            index = folderIndex.insert(folder, static_cast<quint32>(folders.size()));
            folders.append(folder);
        }
        fileFolders.push_back(*index);
        for (const auto& known : file->windows)
            if (windowNumbers[known.first] == std::numeric_limits<quint32>::max()) {
                windowNumbers[known.first] = static_cast<quint32>(windows.size());
                windows.push_back(known.first);
            }
    }
    if (windows.size() > kMaxCacheWindows)
        return {};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kCacheMagic << kCacheVersion << zoneRules << static_cast<quint32>(windows.size());
    for (const quint32 number : windows) {
        const Window& window = m_windows[number];
        out << window.from << window.to;
        writeStrings(out, window.ownAddresses);
    }
    writeStrings(out, folders);
    out << static_cast<quint32>(m_files.size());
    size_t fileNumber = 0;
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
        const QString& path = file.key();
        const State& key = file->state;
        out << fileFolders[fileNumber++] << path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toUtf8()
            << static_cast<quint32>(file->windows.size());
        for (const auto& [window, found] : file->windows) {
            out << windowNumbers[window] << key.size << key.modifiedNs << key.changedNs << key.inode
                << found->rejected << found->calendarName << found->calendarColor.has_value();
            if (found->calendarColor)
                out << found->calendarColor->rgb();
            out << static_cast<quint32>(found->events.size());
            for (const auto& event : found->events)
                writeEvent(out, event);
        }
    }
    return bytes;
}

bool CalendarReadCache::fromBytes(const QByteArray& bytes, const QByteArray& zoneRules)
{
    QHash<QString, Entry> files;
    std::vector<Window> windows;
    std::vector<std::shared_ptr<const Found>> empty;
    const bool read = [&] {
        QDataStream in(bytes);
        in.setVersion(kStreamVersion);
        quint32 magic = 0;
        quint32 version = 0;
        QByteArray rules;
        in >> magic >> version;
        if (in.status() != QDataStream::Ok || magic != kCacheMagic || version != kCacheVersion)
            return false;
        in >> rules;
        if (in.status() != QDataStream::Ok || rules != zoneRules)
            return false;
        quint32 windowCount = 0;
        if (!readCount(in, windowCount, kMaxCacheWindows))
            return false;
        windows.resize(windowCount);
        for (Window& window : windows) {
            in >> window.from >> window.to;
            if (!readStrings(in, window.ownAddresses) || !window.from.isValid() || !window.to.isValid())
                return false;
        }
        QStringList folders;
        if (!readStrings(in, folders))
            return false;
        quint32 fileCount = 0;
        if (!readCount(in, fileCount, std::numeric_limits<quint32>::max()))
            return false;
        files.reserve(fileCount);
        QByteArray name;
        for (quint32 f = 0; f < fileCount; ++f) {
            quint32 folder = 0;
            quint32 known = 0;
            in >> folder >> name;
            if (in.status() != QDataStream::Ok || folder >= static_cast<quint32>(folders.size()) ||
                name.isEmpty() || name.contains('/') || !readCount(in, known, kWindowsPerFile))
                return false;
            const QString path = folders[folder] + QString::fromUtf8(name);
            if (files.contains(path))
                return false; // a file twice
            Entry entry;
            for (quint32 w = 0; w < known; ++w) {
                quint32 window = 0;
                State key;
                bool rejected = false;
                QString calendarName;
                bool hasColor = false;
                in >> window >> key.size >> key.modifiedNs >> key.changedNs >> key.inode >> rejected >>
                    calendarName >> hasColor;
                if (in.status() != QDataStream::Ok || window >= windowCount || key.size < 0)
                    return false;
                std::optional<QColor> color;
                if (hasColor) {
                    QRgb rgb = 0;
                    in >> rgb;
                    color = QColor::fromRgb(rgb);
                }
                quint32 events = 0;
                if (!readCount(in, events, CalendarStore::kMaxOccurrenceSteps * 64))
                    return false;
                std::shared_ptr<const Found> answer;
                if (events == 0) {
                    // Most files: an answer already made is shared without making another.
                    for (const auto& made : empty)
                        if (made->rejected == rejected && made->calendarName == calendarName &&
                            made->calendarColor == color)
                            answer = made;
                }
                if (!answer) {
                    auto found = std::make_shared<Found>();
                    found->rejected = rejected;
                    found->calendarName = std::move(calendarName);
                    found->calendarColor = color;
                    // One by one: the room taken is what the file holds, whatever its count says.
                    for (quint32 e = 0; e < events; ++e) {
                        CalendarStoreEvent event;
                        if (!readEvent(in, event))
                            return false;
                        found->events.push_back(std::move(event));
                    }
                    answer = shared(empty, std::move(found));
                }
                // Every window of a file was read in the one state the file had.
                if (w == 0 || key == entry.state) {
                    entry.state = key;
                    entry.windows.emplace_back(window, std::move(answer));
                }
            }
            files.emplace(path, std::move(entry));
        }
        return in.status() == QDataStream::Ok && in.atEnd();
    }();
    const QMutexLocker lock(&m_mutex);
    m_files = read ? std::move(files) : QHash<QString, Entry>{};
    m_windows = read ? std::move(windows) : std::vector<Window>{};
    m_empty = read ? std::move(empty) : std::vector<std::shared_ptr<const Found>>{};
    m_changed = false;
    return read;
}

void CalendarReadCache::loadOnce()
{
    const QMutexLocker loading(&m_diskMutex);
    {
        const QMutexLocker lock(&m_mutex);
        if (m_loaded)
            return;
    }
    const QByteArray rules = currentZoneRules();
    {
        const QMutexLocker lock(&m_mutex);
        m_loaded = true;
        m_zoneRules = rules;
    }
    if (m_file.isEmpty())
        return;
    const auto bytes = readFileBytes(m_file, kMaxFileBytes);
    if (!bytes) {
        if (bytes.error().kind != FileError::Kind::NotFound)
            qCWarning(log::calendar) << "the calendar cache cannot be read; every calendar file is read anew";
        return;
    }
    if (!fromBytes(*bytes, rules)) {
        qCInfo(log::calendar) << "the calendar cache is of another version, other zone rules or damaged;"
                              << "every calendar file is read anew";
        // Written afresh after this read even when no file changes.
        const QMutexLocker lock(&m_mutex);
        m_changed = true;
    }
}

void CalendarReadCache::save()
{
    if (m_file.isEmpty())
        return;
    const QMutexLocker saving(&m_diskMutex);
    QByteArray rules;
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_loaded || !std::exchange(m_changed, false))
            return;
        rules = m_zoneRules;
    }
    const QByteArray bytes = toBytes(rules);
    if (bytes.isEmpty() || bytes.size() > kMaxFileBytes) {
        qCWarning(log::calendar) << "the calendar cache would be over 64 MiB; it is not kept between starts";
        QFile::remove(m_file);
        return;
    }
    if (!writeFileAtomically(m_file, bytes)) {
        const QMutexLocker lock(&m_mutex);
        m_changed = true; // tried again after the next read
    }
}

bool CalendarStore::isAvailable()
{
    return LUMRIK_HAVE_LIBICAL != 0;
}

QStringList CalendarStore::collections(const QStringList& roots)
{
    QStringList found;
    for (const QString& root : roots) {
        const QDir dir(root);
        if (!dir.exists() || !dir.isReadable())
            continue;
        if (holdsCalendarFiles(dir.absolutePath())) {
            found.append(dir.absolutePath());
            continue;
        }
        for (const QString& entry :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name))
            found.append(dir.absoluteFilePath(entry));
    }
    return found;
}

CalendarStoreRead CalendarStore::read(const QStringList& roots, const QDateTime& from, const QDateTime& to,
                                      const QStringList& ownAddresses, const CalendarReadControl& control)
{
    CalendarStoreRead result;
    for (const QString& root : roots) {
        const QDir dir(root);
        if (!dir.exists() || !dir.isReadable())
            continue;
        ++result.readableRoots;
        // A root is watched too, so that a new collection in it is seen.
        if (!result.folders.contains(dir.absolutePath()))
            result.folders.append(dir.absolutePath());
    }
    const quint32 window = control.cache ? control.cache->window(from, to, ownAddresses) : 0;
    for (const QString& collection : collections(roots)) {
        readCollection(collection, from, to, ownAddresses, control, window, result);
        if (result.cancelled)
            return result;
    }
    if (control.cache)
        control.cache->keepOnly(result.files);
    return result;
}

std::vector<CalendarStoreEvent> CalendarStore::parse(const QByteArray& text, const QDateTime& from,
                                                     const QDateTime& to, const QStringList& ownAddresses,
                                                     const QString& fileName)
{
    return parseText(text, from, to, ownAddresses, fileName, {}).events;
}

} // namespace lumrik
