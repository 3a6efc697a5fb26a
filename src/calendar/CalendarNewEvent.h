#pragma once

#include "calendar/CalendarDays.h"
#include "calendar/CalendarEventFile.h"

namespace lumrik {

// The event being written in the calendar page's composer: a title and a start (it lasts one hour).
struct CalendarNewEvent {
    QString title;
    QDateTime start;

    bool operator==(const CalendarNewEvent&) const = default;

    static constexpr qint64 kStepSeconds = 15 * 60;
    static constexpr qint64 kLengthSeconds = 60 * 60;

    // The start moved by whole quarter hours; nothing bounds it (it may cross midnight).
    CalendarNewEvent stepped(int steps) const;
    // The draft saved for it: the title trimmed ("New Event" when nothing is left), one hour, timed.
    CalendarEventDraft eventDraft() const;

    // The date itself when it lies on a quarter hour, else the next quarter hour.
    static QDateTime nextQuarterHour(const QDateTime& date, const CalendarSystem& calendar);
    // The start offered for a new event on day: the next quarter hour when now is in the day, else 09:00;
    // never before the end of the day's last timed event; never later than an hour before the day ends.
    static QDateTime suggestedStart(const QDateTime& day, const QDateTime& now,
                                    const std::vector<CalendarEventItem>& events,
                                    const CalendarSystem& calendar);
};

// The event singled out in the calendar page's list, by id.
struct CalendarEventFocus {
    std::optional<QString> selectedID;

    bool operator==(const CalendarEventFocus&) const = default;

    // Moves by step through ids: from nothing forward to the first; back from the first to nothing; the
    // last stays; a vanished id goes to the first (forward) or to nothing (back). True when it changed.
    bool move(int step, const QStringList& ids);
    // Selects id, or clears the selection when id is already selected.
    void toggle(const QString& id);
};

// How much of the calendar the notch shows ("calendar.range").
enum class CalendarRange { Today, TodayAndTomorrow };

namespace CalendarRanges {
QString rawValue(CalendarRange range);
// Nothing for a text outside the table.
std::optional<CalendarRange> fromRawValue(const QString& raw);
QString title(CalendarRange range);
} // namespace CalendarRanges

} // namespace lumrik
