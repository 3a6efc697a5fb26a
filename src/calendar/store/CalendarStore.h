#pragma once

#include "calendar/store/CalendarStoreEvent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lumrik {

class CalendarReadCache;
class Clock;

// What one read of the calendar folders found.
struct CalendarStoreRead {
    std::vector<CalendarStoreEvent> events;
    // Collection folders and the roots, for watching, and the first kMaxListedFiles calendar files.
    QStringList folders;
    QStringList files;
    // Roots that could be listed.
    int readableRoots = 0;
    // The read was stopped before its end: what it holds is incomplete.
    bool cancelled = false;
};

// How a read is run: a question asked between files, between events and before every step of a repeat rule
// that stops it when it answers true, a cache of earlier reads, and the clock whose uptime measures what
// expanding a file's repeat rules costs (a steady timer of the read's own when none). All optional.
struct CalendarReadControl {
    std::function<bool()> isCancelled;
    CalendarReadCache* cache = nullptr;
    const Clock* clock = nullptr;
};

// The user's calendars in the vdir layout that CalDAV sync tools write: every root folder holds
// collections, a collection is a folder of *.ics files (a root holding *.ics files is a collection
// itself), named and coloured by its "displayname" and "color" files, else by the calendar properties of
// its files, else by its folder name. iCalendar files are read with libical: VEVENTs only, cancelled ones
// and those the user declined left out; RRULE, RDATE and EXDATE are expanded (a bounded number of
// occurrences per event) and RECURRENCE-ID instances replace theirs. A TZID is the system's zone when the
// system's zone data holds it (or it is a Windows zone name, or UTC), else the file's VTIMEZONE of that name,
// else local time. DATE values are all-day events on the local calendar, lasting a day at least.
// Everything here may run on any thread and touches no shared state.
class CalendarStore {
public:
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxOccurrenceSteps = 20000;
    // Calendar files a read lists for watching.
    static constexpr qsizetype kMaxListedFiles = 4096;
    // Steps one rule by the day, hour, minute or second may take in one expansion (each a test of a day or a
    // time), the time expanding one event's rule may take, and the time expanding all of one file's rules
    // may take in one read. A rule whose window takes all its steps, that takes its time, or that is still
    // unexpanded once its file's time is spent stands as its first occurrence alone, in this read and in
    // every later one of the unchanged file (the read cache keeps it so); a file whose rules took all their
    // time also loses its costliest others, until what is left takes a tenth of it.
    static constexpr qint64 kMaxRuleWork = 2'000'000;
    static constexpr qint64 kExpansionMsPerEvent = 250;
    static constexpr qint64 kExpansionMsPerFile = 2000;
    // Time-zone transitions a file may define in all (libical expands every one of them, from each rule's
    // start on, when a time in the zone is converted); a file with more is skipped, and so is one whose
    // zone rules repeat more often than daily.
    static constexpr int kMaxZoneTransitions = 20000;
    // Occurrences of one event kept in one window: more than an every-half-hour event has in three weeks.
    static constexpr int kMaxOccurrencesPerEvent = 1024;

    // False when the program was built without libical: no calendar can be read.
    static bool isAvailable();

    // The occurrences of every event in the collections of the roots that overlap [from, to). ownAddresses
    // are the user's mail addresses: an event where one of them declined is left out. A file that is too
    // large, unreadable or rejected by the parser is skipped and logged by its name.
    static CalendarStoreRead read(const QStringList& roots, const QDateTime& from, const QDateTime& to,
                                  const QStringList& ownAddresses, const CalendarReadControl& control = {});

    // The collection folders under the roots, in order: a root holding *.ics files is one itself, else
    // each of its sub-folders is one.
    static QStringList collections(const QStringList& roots);

    // The occurrences in one iCalendar text overlapping [from, to); nothing for text the parser rejects.
    // The collection fields stay empty; fileName names the file in log lines.
    static std::vector<CalendarStoreEvent> parse(const QByteArray& text, const QDateTime& from,
                                                 const QDateTime& to, const QStringList& ownAddresses,
                                                 const QString& fileName);
};

} // namespace lumrik
