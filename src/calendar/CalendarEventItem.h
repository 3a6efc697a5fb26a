#pragma once

#include "calendar/CalendarMeetingLink.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace lumrik {

// The sRGB colour of a calendar, each component in 0...1.
struct CalendarColor {
    double red = 0.6;
    double green = 0.6;
    double blue = 0.62;

    // The grey of a calendar without a colour of its own.
    static CalendarColor fallback() { return {}; }
    bool operator==(const CalendarColor&) const = default;
};

// One occurrence of a calendar event, as the calendar page and the reminders see it.
struct CalendarEventItem {
    // The event's UID, its collection and the occurrence's start in whole seconds since 1970, so that the
    // occurrences of a repeating event differ and one UID can sit in several calendars.
    QString id;
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    CalendarColor color;
    QString calendarTitle;
    std::optional<QString> location;
    std::optional<CalendarMeetingLink> meetingLink;
    std::optional<QString> notes;

    bool operator==(const CalendarEventItem&) const = default;

    // The calendar order: earlier start, then earlier end, then the title as file managers sort names
    // (case ignored, digit runs by value). Every event list of the calendar is sorted with it.
    static bool sortsBefore(const CalendarEventItem& a, const CalendarEventItem& b);
    // "All day", the time range in the locale's interval form (hours and minutes, shared parts such as the
    // day period written once), or the start alone when the event has no length. Local time.
    QString timeText(const QLocale& locale) const;
    // A time of day in the locale's short style, hours and minutes, local time.
    static QString shortTimeText(const QDateTime& time, const QLocale& locale);
    // "Now" once the event has begun, else "in 5 min", "in 1 h", "in 1 h 5 min" (to the nearest minute).
    QString startsInText(const QDateTime& now) const;

    // The location without its web links and the separators around them; nothing when nothing readable is
    // left.
    static std::optional<QString> cleanLocation(const std::optional<QString>& text);
    // One line of the notes without links and decoration lines, cut to limit characters with "…".
    static std::optional<QString> notesPreview(const std::optional<QString>& text, qsizetype limit);
};

} // namespace lumrik
