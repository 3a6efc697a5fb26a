#pragma once

#include "calendar/CalendarEventItem.h"

#include <optional>
#include <vector>

namespace lumrik {

// The arithmetic of the calendar page's card and list: the rows of the list, the card's heights, the
// one-line detail of an event, and where the scrolling list fades and scrolls. Pure; rows are never
// measured, every row is kRowHeight tall.
namespace CalendarListLayout {

inline constexpr double kRowHeight = 22;
inline constexpr double kFade = 18;

// One row of the list: an event, or a section heading.
struct Entry {
    enum class Kind { Event, Header };
    Kind kind = Kind::Event;
    CalendarEventItem event; // Event rows
    QString title;           // Header rows

    // "event-<id>" or "header-<title>", so an event and a heading never share an id.
    QString id() const;
    bool operator==(const Entry&) const = default;
};

// Today's events, then (only when there are any) the heading "Tomorrow" and tomorrow's events.
std::vector<Entry> entries(const std::vector<CalendarEventItem>& today,
                           const std::vector<CalendarEventItem>& tomorrow);

struct Target {
    QString id;
    int row = 0;
    bool operator==(const Target&) const = default;
};
// The first entry with that id and its row, or nothing.
std::optional<Target> target(const QString& id, const std::vector<Entry>& entries);

// The card's height for the next-up event: 60 with a meeting link, 54 with a location, else 44.
double nextUpCardHeight(const CalendarEventItem& event);
// The focused card: max(13 + 15 × lines, 24) + 38 with a line each for a place or meeting and for notes.
double focusedCardHeight(const CalendarEventItem& event);

struct DetailLine {
    QString text;
    QString symbol;
    bool operator==(const DetailLine&) const = default;
};
// The location (symbol "mappin.and.ellipse"), else the meeting provider's name ("video"), else nothing.
std::optional<DetailLine> detailLine(const CalendarEventItem& event);
QString providerName(CalendarMeetingLink::Provider provider);

// The scrolling list: it scrolls only when its content is more than half a point taller than its box.
bool scrolls(double contentHeight, double height);
// The fade mask: inner is where each fade ends, as a fraction of the height (at most 18 points, 0.5 for a
// box of 1 point or less); an edge fades only while content lies beyond it.
struct Fades {
    double inner = 0.5;
    bool top = false;
    bool bottom = false;
    bool operator==(const Fades&) const = default;
};
Fades fades(double contentHeight, double height, double offset);
// The offset that puts the row in the middle of the box when it is not wholly inside the unfaded part
// (clamped to the content), or nothing when it is already in view.
std::optional<double> revealOffset(double contentHeight, double height, double offset, int row);
double maxOffset(double contentHeight, double height);

} // namespace CalendarListLayout

} // namespace lumrik
