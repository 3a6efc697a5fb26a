#include "calendar/store/TimeZones.h"

#include "calendar/store/EmbeddedZones.h"
#include "platform/Log.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik::calendarstore {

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

#if LUMRIK_HAVE_LIBICAL

namespace {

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

} // namespace

QByteArray unquoted(QByteArray tzid)
{
    tzid = tzid.trimmed();
    if (tzid.size() >= 2 && tzid.startsWith('"') && tzid.endsWith('"'))
        tzid = tzid.sliced(1, tzid.size() - 2).trimmed();
    return tzid;
}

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

namespace {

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

} // namespace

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

#endif

} // namespace lumrik::calendarstore
