// Calendar files are other people's invitations: any text gives a bounded list of occurrences, each with
// a valid start not after its end, and never a crash.
#include "calendar/store/CalendarStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QDateTime from(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc());
    static const QDateTime to = from.addDays(21);
    const auto events = lumrik::CalendarStore::parse(text, from, to, {QStringLiteral("me@example.org")},
                                                     QStringLiteral("fuzz.ics"));
    for (const auto& event : events)
        if (!event.start.isValid() || !event.end.isValid() || event.end < event.start)
            std::abort();
    return 0;
}
