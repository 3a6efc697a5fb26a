#pragma once

#include "calendar/store/CalendarStoreEvent.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// The calendar store's own vocabulary: what its reader, its repeat rules and its cache hand each other.
namespace lumrik::calendarstore {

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
bool declinedBy(const std::vector<std::pair<QString, bool>>& attendees, const QStringList& ownAddresses);

bool askedToStop(const std::function<bool()>& cancelled);

// "#RRGGBB" or "#RRGGBBAA" (as CalDAV servers write calendar colours); the alpha is ignored.
std::optional<QColor> parseColor(QString text);

} // namespace lumrik::calendarstore
