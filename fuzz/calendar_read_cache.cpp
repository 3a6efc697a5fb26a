// The calendar's read cache is a file any program of the user's can write: whatever it holds, a file's
// events decode to occurrences with a valid start not after their end or to nothing (the file is then
// parsed afresh), and a cache file is taken in whole or not at all, never a crash. The first byte chooses
// what the rest is: one file's encoded events (even), or a cache file whose checksums are made to match
// (odd).
#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/CalendarStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    static const QDateTime from(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc());
    static const QDateTime to = from.addDays(21);
    static const QByteArray zoneRules("UTC");
    lumrik::CalendarReadCache cache;
    if ((data[0] & 1) == 0) {
        const QString path = QStringLiteral("/calendars/work/event.ics");
        const lumrik::CalendarReadCache::State state{static_cast<qint64>(rest.size()), 1, 2, 3};
        lumrik::CalendarReadCache::Kept kept;
        kept.first = std::numeric_limits<qint64>::min();
        kept.last = std::numeric_limits<qint64>::max();
        kept.events = rest;
        cache.keep(path, state, std::move(kept));
        const auto found = cache.find(path, state, from, to, {QStringLiteral("me@example.org")});
        if (found)
            for (const auto& event : found->events)
                if (!event.start.isValid() || !event.end.isValid() || event.end < event.start)
                    std::abort();
        return 0;
    }
    if (!cache.fromBytes(lumrik::CalendarReadCache::sealed(rest), zoneRules))
        return 0;
    // What was taken in is written out and taken in again alike.
    lumrik::CalendarReadCache again;
    if (!again.fromBytes(cache.toBytes(zoneRules), zoneRules))
        std::abort();
    return 0;
}
