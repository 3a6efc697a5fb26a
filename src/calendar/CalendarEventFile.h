#pragma once

#include "platform/Expected.h"
#include "platform/JsonFile.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

// A new event to be saved into a calendar folder.
struct CalendarEventDraft {
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QUrl> url;
    bool operator==(const CalendarEventDraft&) const = default;
};

// One new event as an iCalendar file "<UID>.ics" of a vdir collection: timed events in UTC, all-day events
// as dates of the local calendar (at least one day long); text escaped and lines folded as RFC 5545 asks.
namespace CalendarEventFile {

QByteArray encode(const CalendarEventDraft& draft, const QString& uid, const QDateTime& stamp);
// Writes the draft into the collection folder atomically under a fresh UID, never over an existing file;
// answers the new file's path.
Expected<QString, FileError> add(const QString& collection, const CalendarEventDraft& draft,
                                 const QDateTime& stamp);

} // namespace CalendarEventFile

} // namespace lumrik
