#include "calendar/store/ContentCodec.h"

#include "calendar/store/CacheFileFormat.h"
#include "calendar/store/TimeZones.h"

#include <QTimeZone>
#include <QUrl>

#include <array>
#include <utility>
#include <vector>

namespace lumrik::calendarstore {

namespace {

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

} // namespace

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

} // namespace lumrik::calendarstore
