#include "calendar/CalendarStore.h"

#include "calendar/CalendarLineReader.h"
#include "calendar/CalendarRepeatRule.h"
#include "platform/Clock.h"
#include "platform/FileCheck.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTimeZone>
#include <QtEndian>

#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string_view>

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
    // The events (as the file's content holds them, by their place) whose repeat rule ran out of what a read
    // may spend on it, or could not be read: each was given as its first occurrence alone, and is to be kept
    // so. And what expanding each event's rule took (seconds, by the same places).
    std::vector<size_t> costly;
    std::vector<size_t> refused;
    std::vector<double> costs;
    // The file's rules together ran out of their time.
    bool overran = false;
};

// One VEVENT as its file holds it, whatever window is read.
struct KeptEvent {
    // Its texts and its first occurrence; the collection fields stay empty.
    CalendarStoreEvent base;
    // It replaces one occurrence of its series (RECURRENCE-ID) and stands alone.
    bool instance = false;
    // The attendees by address, with whether each declined; kept only when one of them declined.
    std::vector<std::pair<QString, bool>> attendees;
    // The length of every occurrence: seconds of a timed event, days of an all-day one.
    qint64 seconds = 0;
    qint64 days = 0;
    // The repeat rule as written (empty for none), and the first start as a wall time in the start's zone.
    QByteArray rule;
    std::array<int, 6> wall{};
    quint8 zoneKind = 0;
    QByteArray tzid;
    std::vector<QDateTime> extraStarts;
    std::vector<QDateTime> excluded;
    std::vector<QDate> excludedDays;
};

// What a file holds, whatever window is read: its events in reading order (the instances first, then the
// rest), the occurrences the instances replace, and the calendar's properties. A file with a series in a
// zone of the file's own is kept as its text instead, to be parsed again for each window.
struct FileContent {
    std::vector<KeptEvent> events;
    std::map<QString, std::set<QDateTime>> replaced;
    QByteArray text;
    QString calendarName;
    std::optional<QColor> calendarColor;
    bool rejected = false;
    bool zonesUnbounded = false;
    bool cancelled = false;
    // Some of its repeat rules ran out of what a read may spend on them: each is kept as its first
    // occurrence alone.
    bool costly = false;
    // Every occurrence lies in [first, last] (milliseconds since 1970), give or take two days.
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
};

// A window read and the user's addresses, which leave out the events the user declined.
struct ReadWindow {
    QDateTime from;
    QDateTime to;
    QStringList ownAddresses;
};

// Whether one of the user's addresses declined: the first attendee that is the user tells.
bool declinedBy(const std::vector<std::pair<QString, bool>>& attendees, const QStringList& ownAddresses)
{
    if (ownAddresses.isEmpty())
        return false;
    for (const auto& [address, declined] : attendees)
        if (ownAddresses.contains(address, Qt::CaseInsensitive))
            return declined;
    return false;
}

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
        // Looked for within the block only: a file of blocks without one must not search on to its end each
        // time.
        const qsizetype inBlock = QByteArrayView(text).sliced(at, end - at).indexOf(kTzid);
        const qsizetype tzid = inBlock < 0 ? -1 : at + inBlock;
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

// The attendees of an event by address, with whether each declined; nothing when none declined, as then no
// address of the user's can have.
std::vector<std::pair<QString, bool>> attendeesOf(icalcomponent* event)
{
    std::vector<std::pair<QString, bool>> attendees;
    bool anyDeclined = false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY)) {
        QString address = QString::fromUtf8(icalproperty_get_attendee(p)).trimmed();
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7);
        icalparameter* status = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
        const bool declined = status && icalparameter_get_partstat(status) == ICAL_PARTSTAT_DECLINED;
        anyDeclined = anyDeclined || declined;
        attendees.emplace_back(std::move(address), declined);
    }
    if (!anyDeclined)
        attendees.clear();
    return attendees;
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

// The zone a kept series' wall times are read in; a zone of the file's own comes from its zones, when at
// hand.
Zone keptZone(const KeptEvent& event, const EmbeddedZones* embedded)
{
    Zone zone;
    zone.kind = static_cast<Zone::Kind>(event.zoneKind);
    if (zone.kind == Zone::Kind::Named)
        zone.named = systemZone(event.tzid);
    else if (zone.kind == Zone::Kind::Embedded)
        zone.embedded = embedded ? embedded->find(event.tzid) : nullptr;
    if ((zone.kind == Zone::Kind::Named && !zone.named.isValid()) ||
        (zone.kind == Zone::Kind::Embedded && !zone.embedded))
        zone.kind = Zone::Kind::Floating;
    return zone;
}

icaltimetype wallOf(const KeptEvent& event)
{
    icaltimetype value = icaltime_null_time();
    value.year = event.wall[0];
    value.month = event.wall[1];
    value.day = event.wall[2];
    value.hour = event.wall[3];
    value.minute = event.wall[4];
    value.second = event.wall[5];
    value.is_date = event.base.isAllDay ? 1 : 0;
    return value;
}

// A repeat rule as written, read the same way for every window (a numbered weekday of a daily or weekly rule
// as the plain weekday).
struct Rule {
    explicit Rule(const QByteArray& text) : value(icalrecurrencetype_from_string(text.constData()))
    {
        CalendarRepeatRule::dropWeekdayNumbers(value);
    }
    ~Rule() { std::free(value.rscale); }
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    icalrecurrencetype value;
};

// What expanding one file's repeat rules may cost, on the read's clock: each event's rule its own share of
// time, the file's rules together theirs, and the read's question whether to stop. It is asked before every
// step of a rule's iterator, so that no rule runs more than a step past it.
class ExpansionBudget {
public:
    ExpansionBudget(const std::function<bool()>* cancelled, const Clock* clock)
        : m_cancelled(cancelled), m_clock(clock)
    {
        if (!m_clock)
            m_timer.start();
        m_start = m_eventStart = now();
    }
    // One event's rule is expanded from here on.
    void beginEvent()
    {
        m_eventStart = now();
        m_eventCut = false;
    }
    // What the event's rule took so far, in seconds.
    double eventSeconds() const { return now() - m_eventStart; }
    // Whether the event's expansion is to stop here: the read was asked to stop, or the event's time or the
    // file's is spent.
    bool spent()
    {
        if (m_stopped || m_fileSpent) {
            m_eventCut = true;
            return true;
        }
        if (m_cancelled && askedToStop(*m_cancelled))
            m_stopped = true;
        if (!m_stopped) {
            const double at = now();
            m_fileSpent = at - m_start > CalendarStore::kExpansionMsPerFile / 1000.0;
            m_eventCut = m_eventCut || at - m_eventStart > CalendarStore::kExpansionMsPerEvent / 1000.0;
        }
        m_eventCut = m_eventCut || m_stopped || m_fileSpent;
        return m_eventCut;
    }
    // The event's expansion is cut short here.
    void cutEvent() { m_eventCut = true; }
    // Whether the budget cut the event's expansion short (not counting a read asked to stop).
    bool eventCut() const { return m_eventCut && !m_stopped; }
    bool stopped() const { return m_stopped; }
    // Whether the file's rules together ran out of their time.
    bool overran() const { return m_fileSpent && !m_stopped; }

private:
    double now() const
    {
        return m_clock ? m_clock->uptime() : static_cast<double>(m_timer.nsecsElapsed()) / 1e9;
    }

    const std::function<bool()>* m_cancelled;
    const Clock* m_clock;
    QElapsedTimer m_timer;
    double m_start = 0;
    double m_eventStart = 0;
    bool m_eventCut = false;
    bool m_fileSpent = false;
    bool m_stopped = false;
};

// A rule's occurrences: by libical's iterator, or here for rules by the day, hour, minute or second (libical
// walks each day, or each second, between two of their occurrences inside one call, and starts rules by the
// hour or more often anew from where it is asked to rather than on their steps). libical still judges which
// rules by the day can be read at all.
class Occurrences {
public:
    Occurrences(const icalrecurrencetype& rule, const icaltimetype& first)
    {
        if (rule.freq == ICAL_NO_RECURRENCE)
            return;
        if (CalendarRepeatRule::isFine(rule) && rule.freq != ICAL_DAILY_RECURRENCE) {
            m_fine.emplace(rule, first, CalendarStore::kMaxRuleWork);
            return;
        }
        if (CalendarRepeatRule::stallsLibical(rule, first))
            return;
        m_libical = icalrecur_iterator_new(rule, first);
        if (m_libical && CalendarRepeatRule::isFine(rule)) {
            icalrecur_iterator_free(std::exchange(m_libical, nullptr));
            m_fine.emplace(rule, first, CalendarStore::kMaxRuleWork);
        }
    }
    ~Occurrences()
    {
        if (m_libical)
            icalrecur_iterator_free(m_libical);
    }
    Occurrences(const Occurrences&) = delete;
    Occurrences& operator=(const Occurrences&) = delete;
    bool isValid() const { return m_fine || m_libical; }
    void jumpTo(const icaltimetype& wall)
    {
        if (m_fine)
            m_fine->jumpTo(wall);
        else
            icalrecur_iterator_set_start(m_libical, wall);
    }
    // Nothing at the end, past the horizon (rules expanded here), once a rule expanded here spent its steps
    // (workSpent() tells), or once the budget is spent, which is asked before every call into libical and
    // between the pauses of a rule expanded here.
    icaltimetype next(const icaltimetype& horizon, ExpansionBudget& budget)
    {
        if (budget.spent())
            return icaltime_null_time();
        if (!m_fine)
            return icalrecur_iterator_next(m_libical);
        while (true) {
            const icaltimetype next = m_fine->next(horizon);
            if (!m_fine->paused() || budget.spent())
                return next;
        }
    }
    bool workSpent() const { return m_fine && m_fine->spent(); }

private:
    std::optional<CalendarRepeatRule> m_fine;
    icalrecur_iterator* m_libical = nullptr;
};

// The latest wall time a series is followed to: libical's own last year.
icaltimetype lastWallTime()
{
    icaltimetype last = icaltime_null_time();
    last.year = 2583;
    last.month = 1;
    last.day = 1;
    return last;
}

// The longest an occurrence reaches back from its start into a window, in seconds.
qint64 reachOf(const KeptEvent& event)
{
    return event.base.isAllDay ? (event.days + 1) * 86400 : event.seconds;
}

QDateTime endOf(const KeptEvent& event, const QDateTime& start)
{
    return event.base.isAllDay ? start.date().addDays(event.days).startOfDay() : start.addSecs(event.seconds);
}

// The starts a rule's occurrences give before `to`, from near the window on, within the budget.
void appendRuleStarts(Occurrences& it, const icalrecurrencetype& recurrence, const KeptEvent& event,
                      const Zone& zone, const QDateTime& from, const QDateTime& to, const QString& fileName,
                      ExpansionBudget& budget, std::vector<QDateTime>& starts)
{
    const qint64 longest = reachOf(event);
    const QDateTime earliest = from.addSecs(-longest).addDays(-2);
    const icaltimetype first = wallOf(event);
    // A rule that began long ago starts near the window instead of walking every occurrence since: a daily
    // event from 1970 would otherwise spend the step budget before reaching this year. Counted rules must be
    // walked from their start, since the count runs from there.
    const qint64 longestDays = longest / 86400 + 1;
    if (recurrence.count == 0 && earliest > event.base.start) {
        icaltimetype jump = wallTimeOf(earliest, zone);
        jump.is_date = first.is_date;
        if (jump.is_date)
            jump.hour = jump.minute = jump.second = 0;
        it.jumpTo(jump);
    }
    // Rules expanded here stop a day past the window's end in wall time (zones differ by less).
    icaltimetype horizon = icaltime_null_time();
    if (CalendarRepeatRule::isFine(recurrence)) {
        horizon = wallTimeOf(to.addDays(1), zone);
        horizon.is_date = 0;
    }
    int steps = 0;
    for (icaltimetype next = it.next(horizon, budget); !icaltime_is_null_time(next);
         next = it.next(horizon, budget)) {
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
        const QDateTime start = instantOf(next, zone);
        if (!start.isValid())
            continue;
        if (start >= to)
            break;
        starts.push_back(start);
    }
    // A window's occurrences that take all of a rule's steps are as costly as a rule can be; what the last
    // call took counts too.
    if (it.workSpent())
        budget.cutEvent();
    budget.spent();
}

// What became of an event's rule in one expansion: one that ran out of the budget (cut) or that libical
// cannot read (refused) gave its first occurrence alone, and is to stand so in later reads too.
enum class RuleFate { Expanded, Cut, Refused };

// Every start of a repeating event before `to`: the RRULE's occurrences (bounded) and the RDATEs, less the
// EXDATEs.
std::vector<QDateTime> occurrenceStarts(const KeptEvent& event, const Zone& zone, const QDateTime& from,
                                        const QDateTime& to, const QString& fileName, ExpansionBudget& budget,
                                        RuleFate& fate)
{
    std::vector<QDateTime> starts;
    const qint64 longest = reachOf(event);
    const QDateTime earliest = from.addSecs(-longest).addDays(-2);
    if (event.rule.isEmpty()) {
        starts.push_back(event.base.start);
    } else {
        Rule rule(event.rule);
        icalrecurrencetype recurrence = rule.value;
        // The iterator works in wall time, so that a weekly 10:00 stays 10:00 across daylight saving.
        if (!icaltime_is_null_time(recurrence.until) && !recurrence.until.is_date &&
            icaltime_is_utc(recurrence.until) && zone.kind != Zone::Kind::Utc) {
            const QDateTime until = instantOf(recurrence.until, Zone{Zone::Kind::Utc, {}, nullptr});
            recurrence.until = wallTimeOf(until, zone);
        }
        recurrence.until.zone = nullptr;
        const icaltimetype first = wallOf(event);
        if (CalendarRepeatRule::neverMatches(recurrence, first)) {
            // Left out when the file was read; a cache of an earlier version may still hold it.
        } else {
            // Making libical's iterator looks for the first occurrence: a step like the others.
            std::optional<Occurrences> it;
            if (!budget.spent())
                it.emplace(recurrence, first);
            if (it && it->isValid()) {
                appendRuleStarts(*it, recurrence, event, zone, from, to, fileName, budget, starts);
            } else if (it && !budget.spent()) {
                qCWarning(log::calendar)
                    << "calendar file" << log::escaped(fileName)
                    << "has a repeat rule that cannot be read; its first occurrence stands alone";
                fate = RuleFate::Refused;
                starts.push_back(event.base.start);
            }
            if (budget.eventCut()) {
                // As libical's refusal of a rule is shown; later reads are not to try again.
                fate = RuleFate::Cut;
                starts.assign(1, event.base.start);
            }
        }
    }
    // Extra dates count against the same budget as the rule's steps.
    std::set<QDateTime> known(starts.begin(), starts.end());
    for (const QDateTime& start : event.extraStarts) {
        if (starts.size() >= 2 * static_cast<size_t>(CalendarStore::kMaxOccurrencesPerEvent)) {
            qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                     << "has too many extra dates; later ones are left out";
            break;
        }
        if (start < to && start >= earliest && known.insert(start).second)
            starts.push_back(start);
    }
    const std::set<QDateTime> excluded(event.excluded.begin(), event.excluded.end());
    // A date excludes a timed event's occurrences on that day of its own zone (as libical reads it).
    const std::set<QDate> excludedDays(event.excludedDays.begin(), event.excludedDays.end());
    const auto wallDay = [&zone](const QDateTime& start) {
        const icaltimetype wall = wallTimeOf(start, zone);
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

// The last moment a series can reach, for the span its file is kept under: the end of its last counted
// occurrence or its UNTIL, with a day to spare for zones; the end of time for a rule without end. Nothing
// when counting the occurrences ran out of the budget (the event's share counted from beginEvent).
std::optional<qint64> seriesReach(const KeptEvent& event, const Zone& zone, ExpansionBudget& budget)
{
    constexpr qint64 kNoEnd = std::numeric_limits<qint64>::max();
    const qint64 spare = (reachOf(event) + 2 * 86400) * 1000;
    Rule rule(event.rule);
    const icalrecurrencetype& recurrence = rule.value;
    if (recurrence.freq == ICAL_NO_RECURRENCE)
        return event.base.end.toMSecsSinceEpoch() + spare;
    if (!icaltime_is_null_time(recurrence.until)) {
        const QDateTime until = instantOf(
            recurrence.until, icaltime_is_utc(recurrence.until) ? Zone{Zone::Kind::Utc, {}, nullptr} : zone);
        return until.isValid() ? until.toMSecsSinceEpoch() + spare : kNoEnd;
    }
    if (recurrence.count <= 0)
        return kNoEnd;
    if (CalendarRepeatRule::neverMatches(recurrence, wallOf(event)))
        return event.base.end.toMSecsSinceEpoch() + spare;
    if (budget.spent())
        return std::nullopt;
    Occurrences it(recurrence, wallOf(event));
    if (!it.isValid())
        return budget.spent() ? std::nullopt : std::optional(event.base.end.toMSecsSinceEpoch() + spare);
    icaltimetype last = icaltime_null_time();
    int steps = 0;
    const icaltimetype horizon = lastWallTime();
    for (icaltimetype next = it.next(horizon, budget); !icaltime_is_null_time(next);
         next = it.next(horizon, budget)) {
        if (++steps > CalendarStore::kMaxOccurrenceSteps)
            break;
        last = next;
    }
    budget.spent(); // what the last call took counts too
    if (budget.eventCut() || budget.stopped())
        return std::nullopt;
    // A series not followed to its end may reach anywhere.
    if (steps > CalendarStore::kMaxOccurrenceSteps || it.workSpent())
        return kNoEnd;
    const QDateTime lastStart = icaltime_is_null_time(last) ? event.base.start : instantOf(last, zone);
    return lastStart.isValid() ? std::max(lastStart, event.base.start).toMSecsSinceEpoch() + spare : kNoEnd;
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

// The text handed to libical's parser a piece at a time (as icalparser_parse_string does, but with lines
// cut at a bound), asking every thousand lines whether to stop: a file at the size cap takes a second to
// parse.
struct LineSource {
    CalendarLineReader reader;
    const std::function<bool()>* cancelled;
    int asked = 0;
    bool stopped = false;
};

char* nextLine(char* out, size_t room, void* data)
{
    auto* source = static_cast<LineSource*>(data);
    if (source->reader.lines() / 1024 != source->asked) {
        source->asked = source->reader.lines() / 1024;
        if (askedToStop(*source->cancelled)) {
            source->stopped = true;
            return nullptr;
        }
    }
    return source->reader.next(out, room);
}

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

// Whether libical may be asked about the file's VTIMEZONEs: every rule repeats daily or less often, and
// the transitions of all the file's zones up to libical's last year stay within the cap. Nothing when the
// read was asked to stop meanwhile.
std::optional<bool> zonesAreBounded(icalcomponent* calendar, const QByteArray& text,
                                    const std::function<bool()>& cancelled)
{
    static ZoneTransitionCounts counts;
    const int transitions = counts.of(calendar, text, cancelled);
    if (transitions == kStoppedCount)
        return std::nullopt;
    return transitions <= CalendarStore::kMaxZoneTransitions;
}

// The occurrences of a file's kept events in a window. A series in a zone of the file's own needs the
// file's zones at hand (embedded).
ParsedFile expand(const FileContent& content, const ReadWindow& window, const EmbeddedZones* embedded,
                  const QString& fileName, ExpansionBudget& budget)
{
    ParsedFile parsed;
    parsed.calendarName = content.calendarName;
    parsed.calendarColor = content.calendarColor;
    parsed.rejected = content.rejected;
    parsed.zonesUnbounded = content.zonesUnbounded;
    const QDateTime& from = window.from;
    const QDateTime& to = window.to;
    const std::set<QDateTime> none;
    for (size_t index = 0; index < content.events.size() && !budget.stopped(); ++index) {
        const KeptEvent& event = content.events[index];
        if (declinedBy(event.attendees, window.ownAddresses))
            continue;
        if (event.instance) {
            if (overlaps(event.base.start, event.base.end, from, to))
                parsed.events.push_back(event.base);
            continue;
        }
        const auto replacedHere = content.replaced.find(event.base.uid);
        const std::set<QDateTime>& skip =
            replacedHere == content.replaced.end() ? none : replacedHere->second;
        const Zone zone = keptZone(event, embedded);
        int kept = 0;
        RuleFate fate = RuleFate::Expanded;
        budget.beginEvent();
        const std::vector<QDateTime> starts = occurrenceStarts(event, zone, from, to, fileName, budget, fate);
        if (fate == RuleFate::Cut)
            parsed.costly.push_back(index);
        else if (fate == RuleFate::Refused)
            parsed.refused.push_back(index);
        if (!event.rule.isEmpty()) {
            parsed.costs.resize(content.events.size());
            parsed.costs[index] = budget.eventSeconds();
        }
        for (const QDateTime& start : starts) {
            const QDateTime end = endOf(event, start);
            if (!end.isValid() || end < start || !overlaps(start, end, from, to) || skip.count(start) > 0)
                continue;
            if (++kept > CalendarStore::kMaxOccurrencesPerEvent) {
                qCWarning(log::calendar)
                    << "calendar file" << log::escaped(fileName)
                    << "has an event with too many occurrences at once; the rest are left out";
                break;
            }
            CalendarStoreEvent occurrence = event.base;
            occurrence.start = start;
            occurrence.end = end;
            parsed.events.push_back(std::move(occurrence));
        }
    }
    parsed.cancelled = budget.stopped();
    parsed.overran = budget.overran();
    return parsed;
}

// The events whose rules a file is kept without: those that ran out of the budget or could not be read and,
// when the file's rules together ran out of their time, the costliest others until what is left costs a
// tenth of that time at most. A read of the unchanged file then never pays the budget again.
std::vector<size_t> rulesToDrop(const ParsedFile& parsed)
{
    std::set<size_t> dropped(parsed.costly.begin(), parsed.costly.end());
    dropped.insert(parsed.refused.begin(), parsed.refused.end());
    if (parsed.overran) {
        std::vector<size_t> order;
        double rest = 0;
        for (size_t index = 0; index < parsed.costs.size(); ++index)
            if (parsed.costs[index] > 0 && dropped.count(index) == 0) {
                order.push_back(index);
                rest += parsed.costs[index];
            }
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return parsed.costs[a] > parsed.costs[b]; });
        for (const size_t index : order) {
            if (rest <= CalendarStore::kExpansionMsPerFile / 10000.0)
                break;
            dropped.insert(index);
            rest -= parsed.costs[index];
        }
    }
    return {dropped.begin(), dropped.end()};
}

void tellCostly(const QString& fileName)
{
    qCWarning(log::calendar)
        << "calendar file" << log::escaped(fileName)
        << "has repeat rules that take longer to expand than a read may spend; each stands"
        << "as its first occurrence until the file changes";
}

// A repeat rule that ran out of the budget: its event stands as its first occurrence from now on, in what
// is kept of the file and, when the file's text is kept, in the text too.
void dropRule(KeptEvent& event, icalcomponent* source)
{
    event.rule.clear();
    if (!source)
        return;
    while (icalproperty* rule = icalcomponent_get_first_property(source, ICAL_RRULE_PROPERTY)) {
        icalcomponent_remove_property(source, rule);
        icalproperty_free(rule);
    }
}

QByteArray serialized(icalcomponent* calendar)
{
    char* text = icalcomponent_as_ical_string_r(calendar);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

void widen(FileContent& content, qint64 first, qint64 last)
{
    content.first = std::min(content.first, first);
    content.last = std::max(content.last, last);
}

// What one iCalendar text holds, whatever window is read; with a window, also its occurrences in it
// (expanded while the file's own zones are at hand). The time its rules may take is measured on clock.
FileContent describe(const QByteArray& text, const QString& fileName, const std::function<bool()>& cancelled,
                     const Clock* clock, const ReadWindow* window = nullptr,
                     ParsedFile* occurrences = nullptr)
{
    static const LibicalSetup setup;
    FileContent content;
    const auto finish = [&] {
        if (occurrences) {
            occurrences->calendarName = content.calendarName;
            occurrences->calendarColor = content.calendarColor;
            occurrences->rejected = content.rejected;
            occurrences->zonesUnbounded = content.zonesUnbounded;
            occurrences->cancelled = content.cancelled;
        }
        return std::move(content);
    };
    // The text ends at its first zero byte, as for icalparser_parse_string.
    const QByteArray parsedText = withoutSystemZones(text.left(qstrnlen(text.constData(), text.size())));
    LineSource lines{CalendarLineReader(parsedText), &cancelled};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &lines);
    const icalerrorstate errors = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(icalparser_parse(parser, &nextLine),
                                                                       &icalcomponent_free);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, errors);
    icalparser_free(parser);
    if (lines.stopped) {
        content.cancelled = true;
        return finish();
    }
    if (lines.reader.tooDeep())
        qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                 << "nests its components too deeply; it is read up to there";
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
        content.rejected = true;
        return finish();
    }
    icalcomponent* calendar = root.get();
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
        const QByteArray name = QByteArray(icalproperty_get_property_name(p)).toUpper();
        const QString value = QString::fromUtf8(icalproperty_get_value_as_string(p));
        if (name == "X-WR-CALNAME" || name == "NAME")
            content.calendarName = value.trimmed();
        else if (name == "X-APPLE-CALENDAR-COLOR" || name == "COLOR")
            content.calendarColor = parseColor(value);
    }
    const std::optional<bool> zonesBounded = zonesAreBounded(calendar, parsedText, cancelled);
    if (!zonesBounded) {
        content.cancelled = true;
        return finish();
    }
    if (!*zonesBounded) {
        qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                 << "has time-zone rules that repeat too often or never; it is skipped";
        content.rejected = true;
        content.zonesUnbounded = true;
        return finish();
    }
    const EmbeddedZones embedded(calendar, fileName);
    ExpansionBudget budget(&cancelled, clock);
    bool toldNeverMatches = false;

    std::vector<icalcomponent*> masters;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (askedToStop(cancelled)) {
            content.cancelled = true;
            return finish();
        }
        icalproperty* recurrenceId = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        if (!recurrenceId) {
            masters.push_back(event);
            continue;
        }
        // Instances that replace an occurrence of their series, by UID and the occurrence they replace.
        const icaltimetype value = icalproperty_get_recurrenceid(recurrenceId);
        const QDateTime original = instantOf(value, zoneOf(recurrenceId, value, embedded));
        if (original.isValid())
            content.replaced[QString::fromUtf8(icalcomponent_get_uid(event))].insert(original);
        if (isCancelled(event))
            continue;
        const auto times = timesOf(event, embedded);
        if (!times)
            continue;
        KeptEvent kept;
        kept.base = baseEvent(event);
        kept.base.start = times->start;
        kept.base.end = times->end;
        kept.base.isAllDay = times->isAllDay;
        kept.instance = true;
        kept.attendees = attendeesOf(event);
        widen(content, times->start.toMSecsSinceEpoch(),
              std::max(times->start, times->end).toMSecsSinceEpoch());
        content.events.push_back(std::move(kept));
    }
    bool ownZoneSeries = false;
    // The component each kept event was read from (none for the instances), and what following its rule to
    // its end took.
    std::vector<icalcomponent*> sources(content.events.size(), nullptr);
    std::vector<double> reachCosts(content.events.size(), 0);
    for (icalcomponent* event : masters) {
        if (askedToStop(cancelled)) {
            content.cancelled = true;
            return finish();
        }
        if (isCancelled(event))
            continue;
        const auto times = timesOf(event, embedded);
        if (!times) {
            qCDebug(log::calendar) << "calendar file" << log::escaped(fileName)
                                   << "has an event without a readable start; it is left out";
            continue;
        }
        KeptEvent kept;
        kept.base = baseEvent(event);
        kept.base.start = times->start;
        kept.base.end = times->end;
        kept.base.isAllDay = times->isAllDay;
        kept.attendees = attendeesOf(event);
        kept.seconds = times->seconds;
        kept.days = times->days;
        if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY))
            kept.rule = QByteArray(icalproperty_get_value_as_string(rule));
        const icaltimetype& wall = times->startValue;
        if (!kept.rule.isEmpty()) {
            // A rule no day or time can meet (February the 30th) has no occurrence to show; libical would
            // search the centuries for one.
            icaltimetype first = wall;
            first.zone = nullptr;
            const Rule rule(kept.rule);
            if (CalendarRepeatRule::neverMatches(rule.value, first)) {
                if (!std::exchange(toldNeverMatches, true))
                    qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                             << "has a repeat rule that never matches; its event is left out";
                continue;
            }
        }
        kept.wall = {wall.year, wall.month, wall.day, wall.hour, wall.minute, wall.second};
        kept.zoneKind = static_cast<quint8>(times->zone.kind);
        if (icalparameter* tzid = icalproperty_get_first_parameter(times->startProperty, ICAL_TZID_PARAMETER))
            kept.tzid = QByteArray(icalparameter_get_tzid(tzid));
        // Extra dates count against the same budget as a rule's steps: a file can hold hundreds of thousands.
        int steps = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            if (++steps > CalendarStore::kMaxOccurrenceSteps) {
                qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                         << "has too many extra dates; later ones are left out";
                break;
            }
            const icaltimetype value = icalproperty_get_rdate(p).time;
            if (icaltime_is_null_time(value))
                continue;
            if (const QDateTime start = instantOf(value, zoneOf(p, value, embedded)); start.isValid()) {
                kept.extraStarts.push_back(start);
                widen(content, start.toMSecsSinceEpoch(),
                      std::max(start, endOf(kept, start)).toMSecsSinceEpoch() + 2 * 86400 * 1000);
            }
        }
        steps = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
             p && ++steps <= CalendarStore::kMaxOccurrenceSteps;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            const icaltimetype value = icalproperty_get_exdate(p);
            if (value.is_date && !times->isAllDay) {
                if (const QDate day(value.year, value.month, value.day); day.isValid())
                    kept.excludedDays.push_back(day);
            } else if (const QDateTime instant = instantOf(value, zoneOf(p, value, embedded));
                       instant.isValid()) {
                kept.excluded.push_back(instant);
            }
        }
        std::optional<qint64> reach;
        double reachCost = 0;
        if (!kept.rule.isEmpty()) {
            budget.beginEvent();
            reach = seriesReach(kept, times->zone, budget);
            reachCost = budget.eventSeconds();
            if (budget.stopped()) {
                content.cancelled = true;
                return finish();
            }
            if (!reach) {
                dropRule(kept, event);
                content.costly = true;
            }
        }
        const bool series = !kept.rule.isEmpty() || !kept.excludedDays.empty();
        ownZoneSeries = ownZoneSeries || (series && times->zone.kind == Zone::Kind::Embedded);
        widen(content, times->start.toMSecsSinceEpoch(),
              kept.rule.isEmpty() ? std::max(times->start, times->end).toMSecsSinceEpoch() : *reach);
        content.events.push_back(std::move(kept));
        sources.push_back(event);
        reachCosts.push_back(reachCost);
    }
    if (window && occurrences) {
        *occurrences = expand(content, *window, &embedded, fileName, budget);
        if (budget.stopped()) {
            content.cancelled = true;
            return finish();
        }
        // What the file's rules cost in all, following them to their ends included.
        occurrences->costs.resize(content.events.size());
        for (size_t index = 0; index < content.events.size(); ++index)
            occurrences->costs[index] += reachCosts[index];
        occurrences->overran = occurrences->overran || budget.overran();
        const std::vector<size_t> dropped = rulesToDrop(*occurrences);
        for (const size_t index : dropped)
            dropRule(content.events[index], sources[index]);
        const size_t spent = dropped.size() - occurrences->refused.size();
        if (spent > 0 || content.costly)
            tellCostly(fileName);
        content.costly = content.costly || !dropped.empty();
        // Rules dropped for their cost after they were expanded: this read shows what later ones will.
        if (spent > occurrences->costly.size()) {
            ExpansionBudget again(&cancelled, clock);
            *occurrences = expand(content, *window, &embedded, fileName, again);
        }
    } else if (content.costly) {
        tellCostly(fileName);
    }
    if (budget.stopped()) {
        content.cancelled = true;
        return finish();
    }
    if (ownZoneSeries) {
        // Its zone lives only as long as this parse: the text is kept and parsed again for each window (less
        // the rules that ran out of the budget).
        content.events.clear();
        content.replaced.clear();
        content.text = content.costly ? serialized(calendar) : parsedText;
        content.first = std::numeric_limits<qint64>::min();
        content.last = std::numeric_limits<qint64>::max();
    }
    return finish();
}

// The occurrences in one iCalendar text overlapping [from, to).
ParsedFile parseText(const QByteArray& text, const QDateTime& from, const QDateTime& to,
                     const QStringList& ownAddresses, const QString& fileName,
                     const std::function<bool()>& cancelled)
{
    ParsedFile parsed;
    const ReadWindow window{from, to, ownAddresses};
    describe(text, fileName, cancelled, nullptr, &window, &parsed);
    return parsed;
}

// The occurrences of kept content in a window: a kept text is parsed again. When a rule ran out of the
// budget here, `relearned` is what the file is to be kept as from now on (the rule as its first occurrence
// alone).
ParsedFile occurrencesOf(const FileContent& content, const ReadWindow& window, const QString& fileName,
                         const std::function<bool()>* cancelled, const Clock* clock,
                         std::optional<FileContent>& relearned)
{
    static const std::function<bool()> never;
    ParsedFile parsed;
    if (!content.text.isEmpty()) {
        FileContent again =
            describe(content.text, fileName, cancelled ? *cancelled : never, clock, &window, &parsed);
        if (again.costly && !parsed.cancelled)
            relearned = std::move(again);
        return parsed;
    }
    ExpansionBudget budget(cancelled, clock);
    parsed = expand(content, window, nullptr, fileName, budget);
    const std::vector<size_t> dropped = rulesToDrop(parsed);
    if (dropped.empty() || parsed.cancelled)
        return parsed;
    relearned = content;
    for (const size_t index : dropped)
        dropRule(relearned->events[index], nullptr);
    relearned->costly = true;
    const size_t spent = dropped.size() - parsed.refused.size();
    if (spent > 0)
        tellCostly(fileName);
    if (spent > parsed.costly.size()) {
        ExpansionBudget again(cancelled, clock);
        parsed = expand(*relearned, window, nullptr, fileName, again);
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

FileContent describe(const QByteArray&, const QString&, const std::function<bool()>&, const Clock*,
                     const ReadWindow* = nullptr, ParsedFile* occurrences = nullptr)
{
    FileContent content;
    content.rejected = true;
    if (occurrences)
        occurrences->rejected = true;
    return content;
}

ParsedFile occurrencesOf(const FileContent&, const ReadWindow&, const QString&, const std::function<bool()>*,
                         const Clock*, std::optional<FileContent>&)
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

// The most calendar files one folder is read with.
constexpr size_t kMostFileNames = 4'000'000;

// The names of the *.ics entries of a folder (any case), in the order of their bytes, as the file system
// gives them: in one buffer, each ended by a zero byte, since a folder may hold a hundred thousand.
class FileNames {
public:
    void add(const char* name)
    {
        m_starts.push_back(static_cast<quint32>(m_bytes.size()));
        m_bytes.append(name, static_cast<qsizetype>(std::strlen(name)) + 1);
    }
    void sort()
    {
        std::sort(m_starts.begin(), m_starts.end(),
                  [this](quint32 a, quint32 b) { return std::strcmp(at(a), at(b)) < 0; });
    }
    size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }
    const char* operator[](size_t i) const { return at(m_starts[i]); }

private:
    const char* at(quint32 start) const { return m_bytes.constData() + start; }
    QByteArray m_bytes;
    std::vector<quint32> m_starts;
};

// Listed with readdir: QDir takes tens of seconds for a folder of a hundred thousand files, and cannot be
// stopped. listed turns false when asked to stop.
FileNames calendarFileNames(const QString& folder, const std::function<bool()>& cancelled, bool& listed)
{
    FileNames names;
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
        // The buffer is bounded like the cache file: a folder of more names is read in part.
        if (isCalendarFileName(entry->d_name, entry->d_type == DT_DIR) && names.size() < kMostFileNames)
            names.add(entry->d_name);
    }
    ::closedir(dir);
    names.sort();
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

// The cache file: a header (a magic number, the version, the lengths of its two parts, where the index's
// table of blocks lies, the number of files and of blocks, and checksums of both parts), then the files'
// encoded events, read only for a window they may lie in, then the index: the zone rules, a table of the
// calendars' names and colours, the folders in order, the files in blocks, and the table of the blocks. The
// files are sorted by folder and name. A block holds up to kFilesPerBlock records of kRecordBytes each and
// then their names; the table gives each block's place, checksum, and first folder and name, so that a
// lookup reads one block.
constexpr quint32 kCacheMagic = 0x4C43524Eu;
constexpr quint32 kCacheVersion = 3;
constexpr qsizetype kHeaderBytes = 64;
constexpr qsizetype kRecordBytes = 88;
constexpr quint32 kFilesPerBlock = 128;
// A name within its folder (the system's own limit is 255 bytes).
constexpr qsizetype kMaxNameBytes = 1024;
// What the cache file is read and written in at a time.
constexpr qint64 kPieceBytes = 1024 * 1024;

// A checksum, so that a damaged file is never taken in: a 64-bit multiply-and-rotate over words, fast enough
// not to show next to reading the file. Fed in pieces of whole words but for the last.
class Checksum {
public:
    void words(QByteArrayView bytes)
    {
        for (qsizetype at = 0; at + 8 <= bytes.size(); at += 8) {
            quint64 word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            m_sum = (std::rotl(m_sum ^ qFromLittleEndian(word), 29) * 0xBF58476D1CE4E5B9ull) +
                    0x94D049BB133111EBull;
        }
        m_size += bytes.size() & ~qsizetype(7);
    }
    quint64 finish(QByteArrayView last)
    {
        const qsizetype whole = last.size() & ~qsizetype(7);
        words(last.first(whole));
        for (const char c : last.sliced(whole))
            m_sum = std::rotl(m_sum ^ static_cast<unsigned char>(c), 29) * 0xBF58476D1CE4E5B9ull;
        m_sum ^= static_cast<quint64>(m_size + last.size() - whole) * 0x9E3779B97F4A7C15ull;
        return m_sum ^ (m_sum >> 31);
    }

private:
    quint64 m_sum = 0x9E3779B97F4A7C15ull;
    qint64 m_size = 0;
};

quint64 checksumOf(QByteArrayView bytes)
{
    return Checksum().finish(bytes);
}

struct CacheHeader {
    qint64 eventsBytes = 0;
    qint64 indexBytes = 0;
    // Where the table of blocks lies in the index.
    qint64 pagesAt = 0;
    quint32 files = 0;
    quint32 pages = 0;
    quint64 indexSum = 0;
    quint64 eventsSum = 0;
};
constexpr qsizetype kIndexSumAt = 40;
constexpr qsizetype kEventsSumAt = 48;

class Writer {
public:
    explicit Writer(QByteArray& bytes) : m_bytes(bytes) {}
    template <typename T> void put(T value)
    {
        const T little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    void bytes(QByteArrayView value)
    {
        put(static_cast<quint32>(value.size()));
        m_bytes.append(value);
    }

private:
    QByteArray& m_bytes;
};

// Reads length bytes from at on, or nothing when they cannot all be read.
using PieceSource = std::function<std::optional<QByteArray>(qint64 at, qint64 length)>;

// Reads what Writer wrote; every read is checked against the end, and a failed one fails all later ones.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    // Reads length bytes of a file from offset on, a piece at a time.
    Reader(PieceSource source, qint64 offset, qint64 length)
        : m_source(std::move(source)), m_offset(offset), m_left(length)
    {}
    template <typename T> T get()
    {
        T value{};
        if (!ensure(sizeof value)) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return qFromLittleEndian(value);
    }
    // The next size bytes as they are; valid until the next read.
    QByteArrayView raw(quint64 size)
    {
        if (!m_ok || !ensure(size)) {
            m_ok = false;
            return {};
        }
        const QByteArrayView value = m_bytes.sliced(m_at, static_cast<qsizetype>(size));
        m_at += static_cast<qsizetype>(size);
        return value;
    }
    // Valid until the next read.
    QByteArrayView bytes()
    {
        const auto size = get<quint32>();
        return m_ok ? raw(size) : QByteArrayView();
    }
    QString text() { return QString::fromUtf8(bytes()); }
    // A count of elements taking a byte each at least: never more than the bytes left.
    quint32 count()
    {
        const auto value = get<quint32>();
        if (value > m_bytes.size() - m_at + m_left)
            m_ok = false;
        return m_ok ? value : 0;
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_ok && m_at == m_bytes.size() && m_left == 0; }
    // How many bytes were read.
    qint64 consumed() const { return m_consumed + m_at; }

private:
    // Whether size bytes lie ahead, reading the next piece of the file when they are not all at hand.
    bool ensure(quint64 size)
    {
        const qsizetype ahead = m_bytes.size() - m_at;
        if (!m_ok || static_cast<quint64>(ahead) >= size)
            return m_ok;
        if (!m_source || size > static_cast<quint64>(ahead + m_left))
            return false;
        const qint64 wanted =
            std::min(m_left, std::max<qint64>(kPieceBytes / 4, static_cast<qint64>(size) - ahead));
        const std::optional<QByteArray> piece = m_source(m_offset, wanted);
        if (!piece || piece->size() != wanted)
            return m_ok = false;
        QByteArray next(ahead + wanted, Qt::Uninitialized);
        if (ahead > 0)
            std::memcpy(next.data(), m_bytes.data() + m_at, static_cast<size_t>(ahead));
        std::memcpy(next.data() + ahead, piece->constData(), static_cast<size_t>(wanted));
        m_offset += wanted;
        m_left -= wanted;
        m_consumed += m_at;
        m_piece = std::move(next);
        m_bytes = m_piece;
        m_at = 0;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
    PieceSource m_source;
    qint64 m_offset = 0;
    qint64 m_left = 0;
    qint64 m_consumed = 0;
    QByteArray m_piece;
};

// Writes one part of a file a piece at a time from at on, and sums what it wrote.
using Sink = std::function<bool(qint64 at, QByteArrayView bytes)>;
class Output {
public:
    Output(const Sink& sink, qint64 at) : m_sink(sink), m_at(at) {}
    bool put(QByteArrayView bytes)
    {
        m_buffer.append(bytes);
        m_written += bytes.size();
        if (m_buffer.size() >= kPieceBytes)
            send(false);
        return m_ok;
    }
    bool zeros(qint64 count)
    {
        const QByteArray none(static_cast<qsizetype>(std::min(count, kPieceBytes)), '\0');
        for (; count > 0 && m_ok; count -= none.size())
            put(QByteArrayView(none).first(static_cast<qsizetype>(std::min<qint64>(count, none.size()))));
        return m_ok;
    }
    // Writes what is left; the sum is then that of the whole part.
    bool finish() { return send(true); }
    qint64 written() const { return m_written; }
    quint64 sum() const { return m_sum; }
    bool ok() const { return m_ok; }

private:
    bool send(bool last)
    {
        const QByteArrayView piece =
            QByteArrayView(m_buffer).first(last ? m_buffer.size() : m_buffer.size() & ~qsizetype(7));
        if (last)
            m_sum = m_checksum.finish(piece);
        else
            m_checksum.words(piece);
        m_ok = m_ok && m_sink(m_at, piece);
        m_at += piece.size();
        m_buffer.remove(0, piece.size());
        return m_ok;
    }

    const Sink& m_sink;
    qint64 m_at = 0;
    qint64 m_written = 0;
    QByteArray m_buffer;
    Checksum m_checksum;
    quint64 m_sum = 0;
    bool m_ok = true;
};

// Bytes read ahead in pieces for reads that mostly follow each other.
class ReadAhead {
public:
    ReadAhead(PieceSource source, qint64 end) : m_source(std::move(source)), m_end(end) {}
    std::optional<QByteArrayView> at(qint64 offset, qint64 length)
    {
        if (!m_source || offset < 0 || length < 0 || offset > m_end || length > m_end - offset)
            return std::nullopt;
        if (offset < m_from || offset + length > m_from + m_bytes.size()) {
            std::optional<QByteArray> read =
                m_source(offset, std::min(m_end - offset, std::max(length, kPieceBytes)));
            if (!read || read->size() < length)
                return std::nullopt;
            m_bytes = std::move(*read);
            m_from = offset;
        }
        return QByteArrayView(m_bytes).sliced(offset - m_from, length);
    }

private:
    PieceSource m_source;
    qint64 m_end = 0;
    qint64 m_from = 0;
    QByteArray m_bytes;
};

// A file's record as a block holds it, its name within the block's names.
void putRecord(QByteArray& out, const CalendarReadCache::Record& record, quint32 nameAt, quint32 nameLength)
{
    Writer put(out);
    put.put(record.folder);
    put.put(nameAt);
    put.put(nameLength);
    put.put(record.calendar);
    put.put(record.state.size);
    put.put(record.state.modifiedNs);
    put.put(record.state.changedNs);
    put.put(record.state.inode);
    put.put(record.first);
    put.put(record.last);
    put.put(record.offset);
    put.put(record.length);
    put.put(quint32(0));
    put.put(record.sum);
}

CalendarReadCache::Record recordAt(QByteArrayView bytes)
{
    Reader in(bytes.first(kRecordBytes));
    CalendarReadCache::Record record;
    record.folder = in.get<quint32>();
    in.get<quint32>();
    in.get<quint32>();
    record.calendar = in.get<quint32>();
    record.state.size = in.get<qint64>();
    record.state.modifiedNs = in.get<qint64>();
    record.state.changedNs = in.get<qint64>();
    record.state.inode = in.get<quint64>();
    record.first = in.get<qint64>();
    record.last = in.get<qint64>();
    record.offset = in.get<qint64>();
    record.length = in.get<quint32>();
    in.get<quint32>();
    record.sum = in.get<quint64>();
    return record;
}

// The folder and name of a block's number'th record; no name when it does not lie among the block's names.
std::pair<quint32, std::optional<QByteArrayView>> keyAt(QByteArrayView block, quint32 files, quint32 number)
{
    const char* record = block.data() + static_cast<qsizetype>(number) * kRecordBytes;
    const auto folder = qFromLittleEndian<quint32>(record);
    const auto nameAt = qFromLittleEndian<quint32>(record + 4);
    const auto nameLength = qFromLittleEndian<quint32>(record + 8);
    const qsizetype names = static_cast<qsizetype>(files) * kRecordBytes;
    if (static_cast<qsizetype>(nameAt) > block.size() - names ||
        static_cast<qsizetype>(nameLength) > block.size() - names - static_cast<qsizetype>(nameAt))
        return {folder, std::nullopt};
    return {folder, block.sliced(names + nameAt, nameLength)};
}

// Files sort by their folder, then by the bytes of their names.
int compareKeys(quint32 folder, QByteArrayView name, quint32 otherFolder, QByteArrayView otherName)
{
    if (folder != otherFolder)
        return folder < otherFolder ? -1 : 1;
    return std::string_view(name.data(), name.size())
        .compare(std::string_view(otherName.data(), otherName.size()));
}

bool isFileName(QByteArrayView name)
{
    return !name.isEmpty() && name.size() <= kMaxNameBytes && !name.contains('/') && !name.contains('\0');
}

size_t keyHash(quint32 folder, QByteArrayView name)
{
    return qHash(name, folder * 0x9E3779B9u);
}

// Reads or writes length bytes at a place of a file, through interruptions and short transfers; a write
// that cannot go on fails as on a full disk.
bool readAt(int descriptor, char* into, qint64 length, qint64 at)
{
    for (qint64 done = 0; done < length;) {
        const ssize_t got = ::pread(descriptor, into + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

bool writeAt(int descriptor, const char* from, qint64 length, qint64 at)
{
    for (qint64 done = 0; done < length;) {
        const ssize_t put = ::pwrite(descriptor, from + done, static_cast<size_t>(length - done),
                                     static_cast<off_t>(at + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        done += put;
    }
    return true;
}

// A zone by its identifier, kept per thread: making one reads the zone's data.
QTimeZone zoneOfId(const QByteArray& id)
{
    thread_local std::map<QByteArray, QTimeZone> known;
    if (const auto found = known.find(id); found != known.end())
        return found->second;
    QTimeZone zone(id);
    if (known.size() >= 256)
        known.clear();
    known.emplace(id, zone);
    return zone;
}

// The header of a cache file of this version, if it is one, for a file of fileBytes.
std::optional<CacheHeader> headerOf(QByteArrayView bytes, qint64 fileBytes)
{
    Reader in(bytes);
    if (in.get<quint32>() != kCacheMagic || in.get<quint32>() != kCacheVersion)
        return std::nullopt;
    CacheHeader header;
    header.eventsBytes = in.get<qint64>();
    header.indexBytes = in.get<qint64>();
    header.pagesAt = in.get<qint64>();
    header.files = in.get<quint32>();
    header.pages = in.get<quint32>();
    header.indexSum = in.get<quint64>();
    header.eventsSum = in.get<quint64>();
    if (in.get<quint64>() != 0 || !in.ok() || header.eventsBytes < 0 || header.indexBytes < 0 ||
        header.eventsBytes > fileBytes - kHeaderBytes ||
        header.indexBytes != fileBytes - kHeaderBytes - header.eventsBytes || header.pagesAt < 0 ||
        header.pagesAt > header.indexBytes || header.pages > header.files)
        return std::nullopt;
    return header;
}

QByteArray headerBytes(const CacheHeader& header)
{
    QByteArray bytes;
    Writer out(bytes);
    out.put(kCacheMagic);
    out.put(kCacheVersion);
    out.put(header.eventsBytes);
    out.put(header.indexBytes);
    out.put(header.pagesAt);
    out.put(header.files);
    out.put(header.pages);
    out.put(header.indexSum);
    out.put(header.eventsSum);
    bytes.resize(kHeaderBytes, '\0');
    return bytes;
}

// Times keep their kind (UTC, an offset, a zone or local time), as the page shows them.
void putTime(Writer& out, const QDateTime& time)
{
    const Qt::TimeSpec spec = time.timeSpec();
    out.put(static_cast<quint8>(spec));
    out.put(static_cast<qint64>(time.toMSecsSinceEpoch()));
    if (spec == Qt::OffsetFromUTC)
        out.put(static_cast<qint32>(time.offsetFromUtc()));
    else if (spec == Qt::TimeZone)
        out.bytes(time.timeZone().id());
}

// What a cache file may hold of times and lengths: the years iCalendar can write, offsets of less than a
// day, and lengths that fit between them. The file is anybody's to write: a value outside is damage.
constexpr qint64 kFirstMs = -62135596800000; // 0001-01-01T00:00:00Z
constexpr qint64 kLastMs = 253402300799999;  // 9999-12-31T23:59:59.999Z
constexpr qint64 kLongestSeconds = (kLastMs - kFirstMs) / 1000;
constexpr qint64 kLongestDays = kLongestSeconds / 86400 + 1;
constexpr qint32 kWidestOffset = 86399;

QDateTime timeOf(Reader& in)
{
    const auto spec = in.get<quint8>();
    const auto ms = in.get<qint64>();
    if (!in.ok() || ms < kFirstMs || ms > kLastMs)
        return {};
    switch (spec) {
    case Qt::UTC:
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    case Qt::OffsetFromUTC: {
        const auto offset = in.get<qint32>();
        if (!in.ok() || offset < -kWidestOffset || offset > kWidestOffset)
            return {};
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
    }
    case Qt::TimeZone: {
        const QByteArrayView id = in.bytes();
        const QTimeZone zone = in.ok() ? zoneOfId(id.toByteArray()) : QTimeZone();
        return zone.isValid() ? QDateTime::fromMSecsSinceEpoch(ms, zone) : QDateTime();
    }
    case Qt::LocalTime:
        return QDateTime::fromMSecsSinceEpoch(ms);
    }
    return {};
}

void putOptional(Writer& out, const std::optional<QString>& text)
{
    out.put(static_cast<quint8>(text.has_value()));
    if (text)
        out.bytes(text->toUtf8());
}

std::optional<QString> optionalOf(Reader& in)
{
    if (in.get<quint8>() == 0)
        return std::nullopt;
    return in.text();
}

void putTimes(Writer& out, const std::vector<QDateTime>& times)
{
    out.put(static_cast<quint32>(times.size()));
    for (const QDateTime& time : times)
        putTime(out, time);
}

bool readTimes(Reader& in, std::vector<QDateTime>& times)
{
    const quint32 count = in.count();
    times.reserve(count);
    for (quint32 i = 0; i < count && in.ok(); ++i) {
        QDateTime time = timeOf(in);
        if (!time.isValid())
            return false;
        times.push_back(std::move(time));
    }
    return in.ok();
}

// A file's events, encoded once and decoded only for a window they may lie in.
QByteArray encodeContent(const FileContent& content)
{
    QByteArray bytes;
    if (content.events.empty() && content.replaced.empty() && content.text.isEmpty())
        return bytes;
    Writer out(bytes);
    out.bytes(content.text);
    out.put(static_cast<quint32>(content.replaced.size()));
    for (const auto& [uid, starts] : content.replaced) {
        out.bytes(uid.toUtf8());
        putTimes(out, std::vector<QDateTime>(starts.begin(), starts.end()));
    }
    out.put(static_cast<quint32>(content.events.size()));
    for (const KeptEvent& event : content.events) {
        const CalendarStoreEvent& base = event.base;
        out.put(static_cast<quint8>((event.instance ? 1 : 0) | (base.isAllDay ? 2 : 0)));
        out.bytes(base.uid.toUtf8());
        out.bytes(base.summary.toUtf8());
        putOptional(out, base.location);
        putOptional(out, base.description);
        putOptional(out, base.url ? std::optional(base.url->toString(QUrl::FullyEncoded)) : std::nullopt);
        putTime(out, base.start);
        putTime(out, base.end);
        out.put(static_cast<quint32>(event.attendees.size()));
        for (const auto& [address, declined] : event.attendees) {
            out.bytes(address.toUtf8());
            out.put(static_cast<quint8>(declined));
        }
        if (event.instance)
            continue;
        out.put(static_cast<qint64>(event.seconds));
        out.put(static_cast<qint64>(event.days));
        out.bytes(event.rule);
        if (event.rule.isEmpty() && event.extraStarts.empty() && event.excluded.empty() &&
            event.excludedDays.empty()) {
            out.put(static_cast<quint8>(0));
            continue;
        }
        out.put(static_cast<quint8>(1));
        for (const int part : event.wall)
            out.put(static_cast<qint32>(part));
        out.put(event.zoneKind);
        out.bytes(event.tzid);
        putTimes(out, event.extraStarts);
        putTimes(out, event.excluded);
        out.put(static_cast<quint32>(event.excludedDays.size()));
        for (const QDate& day : event.excludedDays)
            out.put(static_cast<qint64>(day.toJulianDay()));
    }
    // Kept for as long as the file is unchanged: without the room appending left.
    bytes.squeeze();
    return bytes;
}

std::optional<FileContent> decodeContent(QByteArrayView bytes)
{
    FileContent content;
    if (bytes.isEmpty())
        return content;
    Reader in(bytes);
    content.text = in.bytes().toByteArray();
    const quint32 replaced = in.count();
    for (quint32 i = 0; i < replaced && in.ok(); ++i) {
        const QString uid = in.text();
        std::vector<QDateTime> starts;
        if (!readTimes(in, starts))
            return std::nullopt;
        content.replaced[uid].insert(starts.begin(), starts.end());
    }
    const quint32 events = in.count();
    content.events.reserve(events);
    for (quint32 i = 0; i < events && in.ok(); ++i) {
        KeptEvent event;
        CalendarStoreEvent& base = event.base;
        const auto flags = in.get<quint8>();
        event.instance = flags & 1;
        base.isAllDay = flags & 2;
        base.uid = in.text();
        base.summary = in.text();
        base.location = optionalOf(in);
        base.description = optionalOf(in);
        if (const std::optional<QString> url = optionalOf(in))
            base.url = QUrl(*url);
        base.start = timeOf(in);
        base.end = timeOf(in);
        if (!base.start.isValid() || !base.end.isValid() || base.end < base.start)
            return std::nullopt;
        const quint32 attendees = in.count();
        for (quint32 a = 0; a < attendees && in.ok(); ++a) {
            QString address = in.text();
            event.attendees.emplace_back(std::move(address), in.get<quint8>() != 0);
        }
        if (!event.instance) {
            event.seconds = in.get<qint64>();
            event.days = in.get<qint64>();
            event.rule = in.bytes().toByteArray();
            if (!in.ok() || event.seconds < 0 || event.seconds > kLongestSeconds || event.days < 0 ||
                event.days > kLongestDays)
                return std::nullopt;
            if (in.get<quint8>() != 0) {
                // Year, month, day, hour, minute, second as libical holds them.
                static constexpr std::array<std::pair<int, int>, 6> kWallRange{
                    {{0, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 60}}};
                for (size_t part = 0; part < event.wall.size(); ++part) {
                    event.wall[part] = in.get<qint32>();
                    if (event.wall[part] < kWallRange[part].first ||
                        event.wall[part] > kWallRange[part].second)
                        return std::nullopt;
                }
                event.zoneKind = in.get<quint8>();
                event.tzid = in.bytes().toByteArray();
                if (event.zoneKind > 3 || !readTimes(in, event.extraStarts) || !readTimes(in, event.excluded))
                    return std::nullopt;
                const quint32 days = in.count();
                for (quint32 d = 0; d < days && in.ok(); ++d) {
                    const QDate day = QDate::fromJulianDay(in.get<qint64>());
                    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
                        return std::nullopt;
                    event.excludedDays.push_back(day);
                }
            }
        }
        content.events.push_back(std::move(event));
    }
    if (!in.atEnd())
        return std::nullopt;
    return content;
}

CalendarReadCache::Kept keptOf(const FileContent& content)
{
    CalendarReadCache::Kept kept;
    kept.calendarName = content.calendarName;
    kept.calendarColor = content.calendarColor;
    kept.rejected = content.rejected;
    kept.first = content.first;
    kept.last = content.last;
    kept.events = encodeContent(content);
    return kept;
}

qint64 modifiedNs(const char* path)
{
    struct stat state {};
    if (::stat(path, &state) != 0)
        return 0;
    return static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec;
}

// Parses one file, or takes what an earlier read found in it while its size and time are unchanged. Only
// regular files (or links to them) are read; a FIFO or a device is never opened. An unchanged file costs one
// stat in its folder, a changed one a stat, an open that cannot block, an fstat that checks it is still the
// file the stat saw, and its reads. readable tells whether it is a calendar file this user can read (to be
// watched).
std::optional<CalendarReadCache::Found> readFile(int folder, const QString& path, const char* native,
                                                 const ReadWindow& window, const CalendarReadControl& control,
                                                 bool& cancelled, bool& readable)
{
    readable = false;
    struct stat state {};
    if (::fstatat(folder, native, &state, 0) != 0 || !S_ISREG(state.st_mode))
        return std::nullopt;
    readable = true;
    const CalendarReadCache::State key{
        static_cast<qint64>(state.st_size),
        static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec,
        static_cast<qint64>(state.st_ctim.tv_sec) * 1000000000 + state.st_ctim.tv_nsec,
        static_cast<quint64>(state.st_ino)};
    // A change of mode (a file made unreadable) changes its ctime, and so the key.
    if (control.cache)
        if (auto found = control.cache->find(path, key, window.from, window.to, window.ownAddresses,
                                             &control.isCancelled, control.clock)) {
            if (found->cancelled) {
                cancelled = true;
                return std::nullopt;
            }
            return found;
        }
    CalendarReadCache::Found found;
    FileContent content;
    const int descriptor = ::openat(folder, native, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const QString entry = QFile::decodeName(native);
    if (descriptor < 0) {
        // An unreadable file is skipped quietly, as a missing one; it is no calendar of this user's.
        readable = errno != EACCES && errno != ENOENT;
        if (readable)
            qCWarning(log::calendar) << "calendar file" << log::escaped(entry)
                                     << "cannot be opened; it is skipped";
        return std::nullopt; // tried again next time
    }
    QFile file;
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != state.st_ino ||
        opened.st_dev != state.st_dev ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt; // replaced meanwhile: tried again next time
    }
    if (key.size > CalendarStore::kMaxFileBytes) {
        qCWarning(log::calendar) << "calendar file" << log::escaped(entry) << "is over 8 MiB; it is skipped";
        found.rejected = true;
        content.rejected = true;
    } else {
        // As many bytes as the opened file holds: a read of the limit itself would set aside 8 MiB for
        // every file, which a folder of a hundred thousand small ones pays for in full.
        const qint64 size = std::min<qint64>(opened.st_size, CalendarStore::kMaxFileBytes);
        ParsedFile parsed;
        content = describe(file.read(size), entry, control.isCancelled, control.clock, &window, &parsed);
        if (parsed.cancelled) {
            cancelled = true;
            return std::nullopt;
        }
        if (parsed.rejected && !parsed.zonesUnbounded)
            qCWarning(log::calendar) << "calendar file" << log::escaped(entry)
                                     << "is not an iCalendar file; it is skipped";
        found.events = std::move(parsed.events);
        found.calendarName = parsed.calendarName;
        found.calendarColor = parsed.calendarColor;
        found.rejected = parsed.rejected;
    }
    if (control.cache) {
        control.cache->countParsed();
        // Rules that ran out of the budget are kept as their first occurrences: an unchanged file costs no
        // read the budget again.
        control.cache->keep(path, key, keptOf(content));
    }
    return found;
}

void readCollection(const QString& folder, const ReadWindow& window, const CalendarReadControl& control,
                    CalendarStoreRead& result)
{
    if (!result.folders.contains(folder))
        result.folders.append(folder);
    QString name = firstLineOf(folder + QStringLiteral("/displayname"));
    std::optional<QColor> color = parseColor(firstLineOf(folder + QStringLiteral("/color")));
    std::vector<CalendarStoreEvent> events;
    const QDir dir(folder);
    bool listed = true;
    const FileNames entries = calendarFileNames(folder, control.isCancelled, listed);
    if (!listed) {
        result.cancelled = true;
        return;
    }
    // Files are looked up by name in the folder, not by their whole path; one path is built in place.
    const int descriptor =
        entries.empty() ? -1
                        : ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto closeFolder = qScopeGuard([descriptor] {
        if (descriptor >= 0)
            ::close(descriptor);
    });
    QString path = dir.filePath(QStringLiteral("x"));
    path.chop(1);
    const qsizetype prefix = path.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const char* entry = entries[i];
        if (descriptor < 0)
            break;
        if (askedToStop(control.isCancelled)) {
            result.cancelled = true;
            return;
        }
        path.truncate(prefix);
        path.append(QFile::decodeName(entry));
        bool cancelled = false;
        bool readable = false;
        auto found = readFile(descriptor, path, entry, window, control, cancelled, readable);
        if (cancelled) {
            result.cancelled = true;
            return;
        }
        if (readable && result.files.size() < CalendarStore::kMaxListedFiles)
            result.files.append(QString(path.constData(), path.size()));
        if (!found || found->rejected)
            continue;
        if (name.isEmpty())
            name = found->calendarName;
        if (!color)
            color = found->calendarColor;
        std::move(found->events.begin(), found->events.end(), std::back_inserter(events));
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

// The cache file taken in: kept open (a cache written meanwhile replaces it and leaves it as it was), or its
// bytes; and where its parts lie.
struct CalendarReadCache::Storage {
    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    // Nothing when they lie beyond the end or cannot be read.
    std::optional<QByteArray> read(qint64 at, qint64 length) const
    {
        if (at < 0 || length < 0 || at > size || length > size - at)
            return std::nullopt;
        if (descriptor < 0)
            return bytes.mid(at, length);
        QByteArray read(length, Qt::Uninitialized);
        if (!readAt(descriptor, read.data(), length, at))
            return std::nullopt;
        return read;
    }
    PieceSource source() const
    {
        return [this](qint64 at, qint64 length) { return read(at, length); };
    }
    qint64 indexAt() const { return kHeaderBytes + header.eventsBytes; }

    int descriptor = -1;
    QByteArray bytes;
    qint64 size = 0;
    CacheHeader header;
};

// What reads kept since the last save, appended to a file of its own beside the cache file (made unnamed,
// so that nothing of it outlives the program) through a buffer, or held in memory.
class CalendarReadCache::Spool {
public:
    explicit Spool(const QString& folder)
    {
        if (folder.isEmpty() || !makeFolder(folder))
            return;
        const QByteArray native = QFile::encodeName(folder);
        m_descriptor = ::open(native.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (m_descriptor < 0) {
            // File systems without unnamed files: a named one, removed at once.
            QByteArray name = native + "/.read-cache-kept.XXXXXX";
            m_descriptor = ::mkostemp(name.data(), O_CLOEXEC);
            if (m_descriptor >= 0)
                ::unlink(name.constData());
        }
    }
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;
    ~Spool()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // Where the bytes were put; nothing once a write failed (a full disk): what is kept then is read again
    // next time.
    std::optional<qint64> append(QByteArrayView bytes)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_failed)
            return std::nullopt;
        const qint64 at = m_flushed + m_buffer.size();
        if (m_descriptor >= 0 && m_buffer.size() + bytes.size() > kBufferBytes && !flushLocked())
            return std::nullopt;
        m_buffer.append(bytes);
        if (m_descriptor >= 0 && m_buffer.size() > kBufferBytes && !flushLocked())
            return std::nullopt;
        return at;
    }
    std::optional<QByteArray> read(qint64 at, qint64 length) const
    {
        const QMutexLocker lock(&m_mutex);
        if (at < 0 || length < 0 || at > m_flushed + m_buffer.size() ||
            length > m_flushed + m_buffer.size() - at)
            return std::nullopt;
        QByteArray read(length, Qt::Uninitialized);
        const qint64 fromFile = std::clamp<qint64>(m_flushed - at, 0, length);
        if (fromFile > 0 && !readAt(m_descriptor, read.data(), fromFile, at))
            return std::nullopt;
        if (length > fromFile)
            std::memcpy(read.data() + fromFile, m_buffer.constData() + (at + fromFile - m_flushed),
                        static_cast<size_t>(length - fromFile));
        return read;
    }
    qint64 size() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_flushed + m_buffer.size();
    }

private:
    static constexpr qsizetype kBufferBytes = 256 * 1024;
    bool flushLocked()
    {
        if (!writeAt(m_descriptor, m_buffer.constData(), m_buffer.size(), m_flushed)) {
            m_failed = true;
            return false;
        }
        m_flushed += m_buffer.size();
        m_buffer.resize(0);
        return true;
    }

    mutable QMutex m_mutex;
    int m_descriptor = -1;
    qint64 m_flushed = 0;
    // What follows m_flushed; all of it without a file.
    QByteArray m_buffer;
    bool m_failed = false;
};

// What a write holds: the folders in order (numbers of m_folders) and each one's number in the file (-1 for
// one no file of the write lies in), the files kept since the last save in order, and the most the events
// and the index can take.
struct CalendarReadCache::Plan {
    std::vector<quint32> order;
    std::vector<quint32> rank;
    std::vector<qint32> written;
    std::vector<quint32> kept;
    qint64 eventsBytes = 0;
    qint64 indexBytes = 0;
};

// What a write wrote, to be looked up in place once it replaced the cache file.
struct CalendarReadCache::Written {
    CacheHeader header;
    qint64 size = 0;
    std::vector<Page> pages;
    QByteArray pageNames;
    std::vector<QString> folders;
};

CalendarReadCache::CalendarReadCache(QString file) : m_file(std::move(file))
{}

CalendarReadCache::~CalendarReadCache() = default;

quint32 CalendarReadCache::folderIndex(const QString& folder)
{
    if (const auto known = m_folderIndex.constFind(folder); known != m_folderIndex.cend())
        return *known;
    const auto index = static_cast<quint32>(m_folders.size());
    m_folders.push_back(folder);
    m_folderIndex.insert(folder, index);
    return index;
}

qsizetype CalendarReadCache::keptAt(quint32 folder, QByteArrayView name) const
{
    if (m_keptSlots.empty())
        return -1;
    const size_t mask = m_keptSlots.size() - 1;
    for (size_t slot = keyHash(folder, name) & mask;; slot = (slot + 1) & mask) {
        const quint32 at = m_keptSlots[slot];
        if (at == 0)
            return -1;
        const KeptFile& file = m_kept[at - 1];
        if (file.record.folder == folder &&
            QByteArrayView(m_keptNames).sliced(file.nameAt, file.nameLength) == name)
            return at - 1;
    }
}

std::optional<QByteArray> CalendarReadCache::block(const Storage& storage, const Page& page) const
{
    std::optional<QByteArray> bytes = storage.read(storage.indexAt() + page.at, page.bytes);
    if (!bytes || checksumOf(*bytes) != page.sum)
        return std::nullopt; // the file was changed since it was taken in
    return bytes;
}

std::optional<std::pair<CalendarReadCache::Record, quint32>>
CalendarReadCache::located(quint32 folder, QByteArrayView name) const
{
    if (!m_storage)
        return std::nullopt;
    // The last block whose first file does not come after this one.
    const auto after = std::upper_bound(m_pages.begin(), m_pages.end(), 0, [&](int, const Page& page) {
        return compareKeys(folder, name, page.folder,
                           QByteArrayView(m_pageNames).sliced(page.nameAt, page.nameLength)) < 0;
    });
    if (after == m_pages.begin())
        return std::nullopt;
    const qsizetype number = after - m_pages.begin() - 1;
    const Page& page = m_pages[number];
    if (m_blockPage != number) {
        std::optional<QByteArray> read = block(*m_storage, page);
        if (!read)
            return std::nullopt;
        m_block = std::move(*read);
        m_blockPage = number;
    }
    quint32 low = 0;
    quint32 high = page.files;
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        const auto [otherFolder, otherName] = keyAt(m_block, page.files, middle);
        if (!otherName)
            return std::nullopt;
        const int order = compareKeys(folder, name, otherFolder, *otherName);
        if (order == 0)
            return std::pair{recordAt(QByteArrayView(m_block).sliced(middle * kRecordBytes)),
                             page.firstNumber + middle};
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return std::nullopt;
}

std::optional<CalendarReadCache::Found> CalendarReadCache::find(const QString& path, const State& state,
                                                                const QDateTime& from, const QDateTime& to,
                                                                const QStringList& ownAddresses,
                                                                const std::function<bool()>* cancelled,
                                                                const Clock* uptime)
{
    constexpr qint64 kSpare = 2 * 86400 * 1000;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QByteArray name = QFile::encodeName(path.sliced(slash + 1));
    Found found;
    bool near = false;
    Record record;
    std::shared_ptr<const Storage> storage;
    std::shared_ptr<const Spool> spool;
    {
        const QMutexLocker lock(&m_mutex);
        const auto known = m_folderIndex.constFind(folder);
        if (known == m_folderIndex.cend())
            return std::nullopt;
        if (const qsizetype kept = keptAt(*known, name); kept >= 0) {
            // Kept since the last save: newer than what the index holds.
            KeptFile& file = m_kept[kept];
            if (file.record.state != state)
                return std::nullopt;
            file.seen = m_pass;
            record = file.record;
            spool = m_spool;
        } else {
            const auto located = *known < m_indexFolders ? this->located(*known, name) : std::nullopt;
            if (!located || located->first.state != state)
                return std::nullopt;
            m_seen[located->second] = m_pass;
            record = located->first;
            storage = m_storage;
        }
        if (record.calendar >= m_calendars.size())
            return std::nullopt;
        const Calendar& calendar = m_calendars[record.calendar];
        found.calendarName = calendar.name;
        found.calendarColor = calendar.color;
        found.rejected = calendar.rejected;
        // Most files of a large calendar hold nothing near the window: answered without their events.
        near = record.first < to.toMSecsSinceEpoch() + kSpare &&
               record.last >= from.toMSecsSinceEpoch() - kSpare;
    }
    if (!near)
        return found;
    const std::optional<QByteArray> events =
        storage ? storage->read(kHeaderBytes + record.offset, record.length)
                : (spool ? spool->read(record.offset, record.length) : std::nullopt);
    if (!events || checksumOf(*events) != record.sum)
        return std::nullopt; // parsed anew
    std::optional<FileContent> content = decodeContent(*events);
    if (!content)
        return std::nullopt;
    ++m_decoded;
    content->calendarName = found.calendarName;
    content->calendarColor = found.calendarColor;
    content->rejected = found.rejected;
    content->first = record.first;
    content->last = record.last;
    std::optional<FileContent> relearned;
    ParsedFile occurrences =
        occurrencesOf(*content, ReadWindow{from, to, ownAddresses}, path, cancelled, uptime, relearned);
    found.events = std::move(occurrences.events);
    found.cancelled = occurrences.cancelled;
    if (relearned)
        keep(path, state, keptOf(*relearned));
    return found;
}

QString CalendarReadCache::calendarKey(const Calendar& calendar)
{
    return calendar.name + QLatin1Char('\n') + (calendar.color ? calendar.color->name() : QString()) +
           (calendar.rejected ? QLatin1Char('r') : QLatin1Char('-'));
}

quint32 CalendarReadCache::calendarIndex(Calendar calendar)
{
    QString key = calendarKey(calendar);
    if (const auto known = m_calendarIndex.constFind(key); known != m_calendarIndex.cend())
        return *known;
    const auto index = static_cast<quint32>(m_calendars.size());
    m_calendars.push_back(std::move(calendar));
    m_calendarIndex.insert(std::move(key), index);
    return index;
}

void CalendarReadCache::keep(const QString& path, const State& state, Kept kept)
{
    // Files are kept by their folder's absolute path (as the cache file holds folders) and their name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QByteArray name = QFile::encodeName(path.sliced(slash + 1));
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)) || !isFileName(name) ||
        kept.events.size() > std::numeric_limits<qint32>::max())
        return;
    const QMutexLocker lock(&m_mutex);
    if (!m_spool)
        m_spool = std::make_shared<Spool>(m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath());
    // The events go to the spool at once rather than waiting in memory for the save.
    const std::optional<qint64> at = m_spool->append(kept.events);
    if (!at)
        return; // parsed again next time
    Record record;
    record.folder = folderIndex(path.left(slash + 1));
    record.state = state;
    record.calendar = calendarIndex({std::move(kept.calendarName), kept.calendarColor, kept.rejected});
    record.first = kept.first;
    record.last = kept.last;
    record.offset = *at;
    record.length = static_cast<quint32>(kept.events.size());
    record.sum = checksumOf(kept.events);
    m_changed = true;
    ++m_changes;
    if (const qsizetype known = keptAt(record.folder, name); known >= 0) {
        m_kept[known].record = record;
        m_kept[known].seen = m_pass;
        return;
    }
    if ((m_kept.size() + 1) * 2 > m_keptSlots.size()) {
        m_keptSlots.assign(std::max<size_t>(64, m_keptSlots.size() * 2), 0);
        const size_t mask = m_keptSlots.size() - 1;
        for (size_t i = 0; i < m_kept.size(); ++i) {
            const KeptFile& file = m_kept[i];
            size_t slot = keyHash(file.record.folder,
                                  QByteArrayView(m_keptNames).sliced(file.nameAt, file.nameLength)) &
                          mask;
            while (m_keptSlots[slot] != 0)
                slot = (slot + 1) & mask;
            m_keptSlots[slot] = static_cast<quint32>(i + 1);
        }
    }
    const size_t mask = m_keptSlots.size() - 1;
    size_t slot = keyHash(record.folder, name) & mask;
    while (m_keptSlots[slot] != 0)
        slot = (slot + 1) & mask;
    m_keptSlots[slot] = static_cast<quint32>(m_kept.size() + 1);
    m_kept.push_back(
        {record, static_cast<quint32>(m_keptNames.size()), static_cast<quint32>(name.size()), m_pass});
    m_keptNames.append(name);
}

quint32 CalendarReadCache::beginPass()
{
    const QMutexLocker lock(&m_mutex);
    return ++m_pass;
}

void CalendarReadCache::forgetUnseen(quint32 pass)
{
    const QMutexLocker lock(&m_mutex);
    bool forgot = false;
    for (quint32& seen : m_seen)
        if (seen != 0 && seen < pass) {
            seen = 0;
            forgot = true;
        }
    for (KeptFile& file : m_kept)
        if (file.seen != 0 && file.seen < pass) {
            file.seen = 0;
            forgot = true;
        }
    if (forgot) {
        m_changed = true;
        ++m_changes;
    }
}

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

void CalendarReadCache::walk(const std::vector<quint32>& rank, const std::vector<quint32>& kept,
                             const std::function<void(const Record&, QByteArrayView, bool)>& each) const
{
    size_t next = 0;
    const auto keptName = [this](const KeptFile& file) {
        return QByteArrayView(m_keptNames).sliced(file.nameAt, file.nameLength);
    };
    // The kept files that come before this folder and name, and whether the next one is this file.
    const auto keptBefore = [&](quint32 folder, QByteArrayView name) {
        while (next < kept.size()) {
            const KeptFile& file = m_kept[kept[next]];
            const int order = compareKeys(rank[file.record.folder], keptName(file), rank[folder], name);
            if (order > 0)
                return false;
            if (order == 0)
                return true;
            each(file.record, keptName(file), false);
            ++next;
        }
        return false;
    };
    for (const Page& page : m_pages) {
        // A damaged block's files are parsed again.
        const std::optional<QByteArray> bytes = m_storage ? block(*m_storage, page) : std::nullopt;
        for (quint32 i = 0; bytes && i < page.files; ++i) {
            const auto [folder, name] = keyAt(*bytes, page.files, i);
            if (!name || folder >= m_indexFolders || keptBefore(folder, *name) ||
                m_seen[page.firstNumber + i] == 0)
                continue;
            each(recordAt(QByteArrayView(*bytes).sliced(i * kRecordBytes)), *name, true);
        }
    }
    for (; next < kept.size(); ++next)
        each(m_kept[kept[next]].record, keptName(m_kept[kept[next]]), false);
}

CalendarReadCache::Plan CalendarReadCache::plan() const
{
    Plan plan;
    // Folders in the order of their bytes: the index's come first and are in order already.
    std::vector<QByteArray> names;
    names.reserve(m_folders.size());
    for (const QString& folder : m_folders)
        names.push_back(folder.toUtf8());
    plan.order.resize(m_folders.size());
    std::iota(plan.order.begin(), plan.order.end(), 0u);
    std::sort(plan.order.begin(), plan.order.end(),
              [&names](quint32 a, quint32 b) { return names[a] < names[b]; });
    plan.rank.resize(m_folders.size());
    for (quint32 i = 0; i < plan.order.size(); ++i)
        plan.rank[plan.order[i]] = i;
    for (quint32 i = 0; i < m_kept.size(); ++i)
        if (m_kept[i].seen != 0)
            plan.kept.push_back(i);
    std::sort(plan.kept.begin(), plan.kept.end(), [&](quint32 a, quint32 b) {
        const KeptFile& one = m_kept[a];
        const KeptFile& other = m_kept[b];
        return compareKeys(plan.rank[one.record.folder],
                           QByteArrayView(m_keptNames).sliced(one.nameAt, one.nameLength),
                           plan.rank[other.record.folder],
                           QByteArrayView(m_keptNames).sliced(other.nameAt, other.nameLength)) < 0;
    });
    std::vector<bool> used(m_folders.size(), false);
    quint64 files = 0;
    walk(plan.rank, plan.kept, [&](const Record& record, QByteArrayView name, bool) {
        used[record.folder] = true;
        plan.eventsBytes += record.length;
        plan.indexBytes += kRecordBytes + name.size();
        ++files;
    });
    plan.written.assign(m_folders.size(), -1);
    qint32 number = 0;
    for (const quint32 folder : plan.order)
        if (used[folder]) {
            plan.written[folder] = number++;
            plan.indexBytes += 4 + names[folder].size();
        }
    // The table of blocks, each with its first name.
    plan.indexBytes +=
        static_cast<qint64>((files + kFilesPerBlock - 1) / kFilesPerBlock) * (32 + kMaxNameBytes);
    return plan;
}

bool CalendarReadCache::write(const Plan& plan, const QByteArray& zoneRules, const Sink& sink,
                              Written* written) const
{
    Output events(sink, kHeaderBytes);
    Output index(sink, kHeaderBytes + plan.eventsBytes);
    QByteArray head;
    Writer out(head);
    out.bytes(zoneRules);
    out.put(static_cast<quint32>(m_calendars.size()));
    for (const Calendar& calendar : m_calendars) {
        out.bytes(calendar.name.toUtf8());
        out.put(static_cast<quint8>((calendar.color ? 1 : 0) | (calendar.rejected ? 2 : 0)));
        out.put(static_cast<quint32>(calendar.color ? calendar.color->rgb() : 0));
    }
    std::vector<QString> folders;
    for (const quint32 folder : plan.order)
        if (plan.written[folder] >= 0)
            folders.push_back(m_folders[folder]);
    out.put(static_cast<quint32>(folders.size()));
    for (const QString& folder : folders)
        out.bytes(folder.toUtf8());
    index.put(head);

    // The events are copied as they lie, in the order of the index.
    ReadAhead fromFile(m_storage ? PieceSource([storage = m_storage](qint64 at, qint64 length) {
                           return storage->read(kHeaderBytes + at, length);
                       })
                                 : PieceSource(),
                       m_storage ? m_storage->header.eventsBytes : 0);
    ReadAhead fromSpool(
        m_spool ? PieceSource([spool = m_spool](qint64 at, qint64 length) { return spool->read(at, length); })
                : PieceSource(),
        m_spool ? m_spool->size() : 0);
    std::vector<Page> pages;
    QByteArray pageNames;
    QByteArray records;
    QByteArray names;
    Page page;
    quint32 files = 0;
    const auto endBlock = [&] {
        if (page.files == 0)
            return;
        const QByteArray bytes = records + names;
        page.at = index.written();
        page.bytes = static_cast<quint32>(bytes.size());
        page.sum = checksumOf(bytes);
        pages.push_back(page);
        index.put(bytes);
        records.clear();
        names.clear();
        page = Page();
    };
    walk(plan.rank, plan.kept, [&](const Record& record, QByteArrayView name, bool fromIndex) {
        if (!events.ok() || plan.written[record.folder] < 0 ||
            events.written() + record.length > plan.eventsBytes)
            return;
        const std::optional<QByteArrayView> bytes =
            (fromIndex ? fromFile : fromSpool).at(record.offset, record.length);
        if (!bytes || checksumOf(*bytes) != record.sum)
            return; // read again next time
        Record placed = record;
        placed.folder = static_cast<quint32>(plan.written[record.folder]);
        placed.offset = events.written();
        events.put(*bytes);
        if (page.files == 0) {
            page.folder = placed.folder;
            page.nameAt = static_cast<quint32>(pageNames.size());
            page.nameLength = static_cast<quint32>(name.size());
            page.firstNumber = files;
            pageNames.append(name);
        }
        putRecord(records, placed, static_cast<quint32>(names.size()), static_cast<quint32>(name.size()));
        names.append(name);
        ++files;
        if (++page.files == kFilesPerBlock)
            endBlock();
    });
    endBlock();
    CacheHeader header;
    header.eventsBytes = plan.eventsBytes;
    header.files = files;
    header.pages = static_cast<quint32>(pages.size());
    header.pagesAt = index.written();
    QByteArray table;
    Writer put(table);
    for (const Page& each : pages) {
        put.put(each.at);
        put.put(each.bytes);
        put.put(each.files);
        put.put(each.sum);
        put.put(each.folder);
        put.bytes(QByteArrayView(pageNames).sliced(each.nameAt, each.nameLength));
    }
    index.put(table);
    // Events that could not be read back leave room unused.
    if (!events.zeros(plan.eventsBytes - events.written()) || !events.finish() || !index.finish())
        return false;
    header.indexBytes = index.written();
    header.eventsSum = events.sum();
    header.indexSum = index.sum();
    if (!sink(0, headerBytes(header)))
        return false;
    if (written) {
        written->header = header;
        written->size = kHeaderBytes + header.eventsBytes + header.indexBytes;
        written->pages = std::move(pages);
        written->pageNames = std::move(pageNames);
        written->folders = std::move(folders);
    }
    return true;
}

QByteArray CalendarReadCache::toBytes(const QByteArray& zoneRules) const
{
    const QMutexLocker lock(&m_mutex);
    QByteArray bytes;
    const Sink sink = [&bytes](qint64 at, QByteArrayView piece) {
        if (piece.isEmpty())
            return true;
        if (bytes.size() < at + piece.size())
            bytes.resize(at + piece.size(), '\0');
        std::memcpy(bytes.data() + at, piece.data(), static_cast<size_t>(piece.size()));
        return true;
    };
    return write(plan(), zoneRules, sink, nullptr) ? bytes : QByteArray();
}

QByteArray CalendarReadCache::sealed(QByteArray bytes)
{
    const std::optional<CacheHeader> header = headerOf(bytes, bytes.size());
    if (!header)
        return bytes;
    const QByteArrayView view(bytes);
    const quint64 index = checksumOf(view.sliced(kHeaderBytes + header->eventsBytes));
    const quint64 events = checksumOf(view.sliced(kHeaderBytes, header->eventsBytes));
    qToLittleEndian(index, bytes.data() + kIndexSumAt);
    qToLittleEndian(events, bytes.data() + kEventsSumAt);
    return bytes;
}

void CalendarReadCache::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_calendars.clear();
    m_calendarIndex.clear();
    m_folders.clear();
    m_folderIndex.clear();
    m_indexFolders = 0;
    m_storage.reset();
    m_pages.clear();
    m_pageNames.clear();
    m_seen.clear();
    m_block.clear();
    m_blockPage = -1;
    m_kept.clear();
    m_keptNames.clear();
    m_keptSlots.clear();
    m_spool.reset();
    m_changed = false;
}

bool CalendarReadCache::fromBytes(const QByteArray& bytes, const QByteArray& zoneRules)
{
    auto storage = std::make_shared<Storage>();
    storage->bytes = bytes;
    storage->size = bytes.size();
    return adopt(std::move(storage), zoneRules);
}

bool CalendarReadCache::adopt(std::shared_ptr<Storage> storage, const QByteArray& zoneRules)
{
    clear();
    const std::optional<QByteArray> head = storage->read(0, kHeaderBytes);
    const std::optional<CacheHeader> found = head ? headerOf(*head, storage->size) : std::nullopt;
    if (!found)
        return false;
    const CacheHeader& header = storage->header = *found;
    // Both parts are checked whole, a piece at a time.
    const auto sumOf = [&storage](qint64 start, qint64 length) -> std::optional<quint64> {
        Checksum sum;
        for (qint64 at = start;; at += kPieceBytes) {
            const std::optional<QByteArray> piece =
                storage->read(at, std::min(kPieceBytes, start + length - at));
            if (!piece)
                return std::nullopt;
            if (at + kPieceBytes >= start + length)
                return sum.finish(*piece);
            sum.words(*piece);
        }
    };
    if (sumOf(storage->indexAt(), header.indexBytes) != header.indexSum ||
        sumOf(kHeaderBytes, header.eventsBytes) != header.eventsSum)
        return false;

    // The zone rules, the calendars and the folders.
    Reader in(storage->source(), storage->indexAt(), header.pagesAt);
    if (in.bytes() != zoneRules || !in.ok())
        return false;
    std::vector<Calendar> calendars;
    const quint32 calendarCount = in.count();
    for (quint32 c = 0; c < calendarCount && in.ok(); ++c) {
        Calendar calendar;
        calendar.name = in.text();
        const auto flags = in.get<quint8>();
        const auto rgb = in.get<quint32>();
        if (flags & 1)
            calendar.color = QColor::fromRgb(rgb);
        calendar.rejected = flags & 2;
        calendars.push_back(std::move(calendar));
    }
    std::vector<QString> folders;
    QByteArray previous;
    const quint32 folderCount = in.count();
    for (quint32 f = 0; f < folderCount && in.ok(); ++f) {
        const QByteArrayView folder = in.bytes();
        // In order, each once, each an absolute path in UTF-8 with its slash.
        const QString path = QString::fromUtf8(folder);
        if (!folder.startsWith('/') || !folder.endsWith('/') || folder.contains('\0') ||
            (f > 0 && !(previous < folder)) || path.toUtf8() != folder)
            return false;
        previous = folder.toByteArray();
        folders.push_back(path);
    }
    if (!in.ok())
        return false;

    // The table of blocks, each right after the one before, the last one ending at the table.
    std::vector<Page> pages;
    QByteArray pageNames;
    Reader table(storage->source(), storage->indexAt() + header.pagesAt, header.indexBytes - header.pagesAt);
    quint32 files = 0;
    for (quint32 p = 0; p < header.pages && table.ok(); ++p) {
        Page page;
        page.at = table.get<qint64>();
        page.bytes = table.get<quint32>();
        page.files = table.get<quint32>();
        page.sum = table.get<quint64>();
        page.folder = table.get<quint32>();
        const QByteArrayView name = table.bytes();
        const qint64 expected = pages.empty() ? -1 : pages.back().at + pages.back().bytes;
        if (!table.ok() || page.files == 0 || page.files > kFilesPerBlock ||
            page.bytes < page.files * kRecordBytes || (expected >= 0 && page.at != expected) || page.at < 0 ||
            page.at > header.pagesAt || page.bytes > header.pagesAt - page.at || !isFileName(name))
            return false;
        page.firstNumber = files;
        files += page.files;
        page.nameAt = static_cast<quint32>(pageNames.size());
        page.nameLength = static_cast<quint32>(name.size());
        pageNames.append(name);
        pages.push_back(page);
    }
    if (!table.atEnd() || files != header.files ||
        (!pages.empty() && pages.back().at + pages.back().bytes != header.pagesAt))
        return false;

    // Every block right after the folders: its checksum, and every record in it sound and in order.
    if (in.consumed() != (pages.empty() ? header.pagesAt : pages.front().at))
        return false;
    QByteArray lastName;
    qint64 lastFolder = -1;
    for (const Page& page : pages) {
        const QByteArrayView bytes = in.raw(page.bytes);
        if (!in.ok() || checksumOf(bytes) != page.sum)
            return false;
        for (quint32 i = 0; i < page.files; ++i) {
            const auto [folder, name] = keyAt(bytes, page.files, i);
            const Record record = recordAt(bytes.sliced(i * kRecordBytes));
            if (!name || !isFileName(*name) || folder >= folders.size() ||
                (lastFolder >= 0 &&
                 compareKeys(static_cast<quint32>(lastFolder), lastName, folder, *name) >= 0) ||
                (i == 0 && (folder != page.folder ||
                            *name != QByteArrayView(pageNames).sliced(page.nameAt, page.nameLength))) ||
                record.calendar >= calendars.size() || record.state.size < 0 || record.offset < 0 ||
                record.offset > header.eventsBytes || record.length > header.eventsBytes - record.offset)
                return false;
            lastFolder = folder;
            lastName = name->toByteArray();
        }
    }
    if (!in.atEnd())
        return false;

    const QMutexLocker lock(&m_mutex);
    m_calendars = std::move(calendars);
    for (quint32 c = 0; c < m_calendars.size(); ++c)
        m_calendarIndex.insert(calendarKey(m_calendars[c]), c);
    m_folders = std::move(folders);
    for (quint32 f = 0; f < m_folders.size(); ++f)
        m_folderIndex.insert(m_folders[f], f);
    m_indexFolders = static_cast<quint32>(m_folders.size());
    m_pages = std::move(pages);
    m_pageNames = std::move(pageNames);
    m_seen.assign(header.files, m_pass);
    m_storage = std::move(storage);
    return true;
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
    // The file is checked whole once, a piece at a time, and kept open: lookups read its index a block at a
    // time and a file's events when a window asks for them.
    const FileCheck check = FileCheck::inspect(m_file);
    if (check.kind == FileCheck::Kind::Missing)
        return;
    auto storage = std::make_shared<Storage>();
    storage->descriptor =
        check.kind == FileCheck::Kind::Regular
            ? ::open(QFile::encodeName(m_file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
            : -1;
    struct stat state {};
    if (storage->descriptor < 0 || ::fstat(storage->descriptor, &state) != 0 || !S_ISREG(state.st_mode) ||
        state.st_size > kMaxFileBytes) {
        qCWarning(log::calendar) << "the calendar cache cannot be read; every calendar file is read anew";
        const QMutexLocker lock(&m_mutex);
        m_changed = true;
        return;
    }
    storage->size = state.st_size;
    if (!adopt(std::move(storage), rules)) {
        qCInfo(log::calendar) << "the calendar cache is of another version, other zone rules or damaged;"
                              << "every calendar file is read anew";
        // Written afresh after this read even when no file changes.
        const QMutexLocker lock(&m_mutex);
        m_changed = true;
    }
}

bool CalendarReadCache::save()
{
    if (m_file.isEmpty())
        return true;
    const QMutexLocker saving(&m_diskMutex);
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_loaded || !m_changed)
            return true;
    }
    // Written straight into the new file, a piece at a time: the events from the file they were taken in
    // from and from the spool, the index after them.
    Written written;
    bool tooLarge = false;
    quint64 changes = 0;
    int kept = -1;
    const auto result = replaceFileWith(m_file, [&](int fd) {
        const QMutexLocker lock(&m_mutex);
        changes = m_changes;
        m_changed = false;
        const Plan plan = this->plan();
        if (kHeaderBytes + plan.eventsBytes + plan.indexBytes > kMaxFileBytes) {
            tooLarge = true;
            errno = EFBIG;
            return false;
        }
        const Sink sink = [fd](qint64 at, QByteArrayView bytes) {
            return writeAt(fd, bytes.data(), bytes.size(), at);
        };
        if (!write(plan, m_zoneRules, sink, &written))
            return false;
        // The file written is the one looked up from now on.
        kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        return kept >= 0;
    });
    if (!result) {
        if (kept >= 0)
            ::close(kept);
        if (tooLarge) {
            qCWarning(log::calendar)
                << "the calendar cache would be over 64 MiB; it is not kept between starts";
            QFile::remove(m_file);
            return false;
        }
        reportFileWriteFailure(m_file, result.error().message);
        const QMutexLocker lock(&m_mutex);
        m_changed = true; // tried again after the next read
        return false;
    }
    auto storage = std::make_shared<Storage>();
    storage->descriptor = kept;
    storage->size = written.size;
    storage->header = written.header;
    const QMutexLocker lock(&m_mutex);
    // A read kept or forgot something meanwhile: what is known stays as it is, to be written next time.
    if (m_changes != changes)
        return true;
    m_folders = std::move(written.folders);
    m_folderIndex.clear();
    for (quint32 f = 0; f < m_folders.size(); ++f)
        m_folderIndex.insert(m_folders[f], f);
    m_indexFolders = static_cast<quint32>(m_folders.size());
    m_pages = std::move(written.pages);
    m_pageNames = std::move(written.pageNames);
    m_seen.assign(written.header.files, m_pass);
    m_storage = std::move(storage);
    m_block = QByteArray();
    m_blockPage = -1;
    m_kept = {};
    m_keptNames = QByteArray();
    m_keptSlots = {};
    m_spool.reset();
    return true;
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
    // In UTC: comparing with a time in local time converts it anew each time.
    const ReadWindow window{from.toUTC(), to.toUTC(), ownAddresses};
    const quint32 pass = control.cache ? control.cache->beginPass() : 0;
    for (const QString& collection : collections(roots)) {
        readCollection(collection, window, control, result);
        if (result.cancelled)
            return result;
    }
    if (control.cache)
        control.cache->forgetUnseen(pass);
    return result;
}

std::vector<CalendarStoreEvent> CalendarStore::parse(const QByteArray& text, const QDateTime& from,
                                                     const QDateTime& to, const QStringList& ownAddresses,
                                                     const QString& fileName)
{
    return parseText(text, from, to, ownAddresses, fileName, {}).events;
}

} // namespace lumrik
