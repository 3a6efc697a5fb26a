/*
 * Builds the rows of the calendar list and computes card heights, fades and scroll offsets from
 * plain numbers. entries lays out the rows, target finds one by id, and the row number it gives
 * can be passed to revealOffset for the offset to scroll to. fades and revealOffset share the same
 * edge conditions, so that a row under a fade does not count as visible.
 */
#include "calendar/CalendarListLayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumrik {

namespace CalendarListLayout {

QString Entry::id() const
{
    return kind == Kind::Event ? QStringLiteral("event-") + event.id : QStringLiteral("header-") + title;
}

std::vector<Entry> entries(const std::vector<CalendarEventItem>& today,
                           const std::vector<CalendarEventItem>& tomorrow)
{
    std::vector<Entry> rows;
    rows.reserve(today.size() + tomorrow.size() + 1);
    for (const auto& event : today)
        rows.push_back({Entry::Kind::Event, event, {}});
    if (tomorrow.empty())
        return rows;
    rows.push_back({Entry::Kind::Header, {}, QCoreApplication::translate("CalendarListLayout", "Tomorrow")});
    for (const auto& event : tomorrow)
        rows.push_back({Entry::Kind::Event, event, {}});
    return rows;
}

std::optional<Target> target(const QString& id, const std::vector<Entry>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id() == id)
            return Target{id, static_cast<int>(i)};
    return std::nullopt;
}

// A meeting link decides before a location, while detailLine below prefers the location.
double nextUpCardHeight(const CalendarEventItem& event)
{
    if (event.meetingLink)
        return 60;
    return event.location ? 54 : 44;
}

double focusedCardHeight(const CalendarEventItem& event)
{
    const int lines = ((event.location || event.meetingLink) ? 1 : 0) + (event.notes ? 1 : 0);
    // No lines give 24 + 38 = 62, one gives 28 + 38 = 66 and two give 43 + 38 = 81, so the minimum
    // of 24 matters only without details.
    return std::max(13.0 + 15.0 * lines, 24.0) + 38;
}

QString providerName(CalendarMeetingLink::Provider provider)
{
    switch (provider) {
    case CalendarMeetingLink::Provider::Zoom:
        return QStringLiteral("Zoom");
    case CalendarMeetingLink::Provider::GoogleMeet:
        return QStringLiteral("Google Meet");
    case CalendarMeetingLink::Provider::Teams:
        return QStringLiteral("Microsoft Teams");
    case CalendarMeetingLink::Provider::Webex:
        return QStringLiteral("Webex");
    case CalendarMeetingLink::Provider::FaceTime:
        return QStringLiteral("FaceTime");
    }
    // Reached only by a value outside the enumeration; the switch has no default, which lets
    // compilers warn about an unhandled provider.
    return {};
}

std::optional<DetailLine> detailLine(const CalendarEventItem& event)
{
    if (event.location)
        return DetailLine{*event.location, QStringLiteral("mappin.and.ellipse")};
    if (event.meetingLink)
        return DetailLine{providerName(event.meetingLink->provider), QStringLiteral("video")};
    return std::nullopt;
}

bool scrolls(double contentHeight, double height)
{
    return contentHeight > height + 0.5;
}

Fades fades(double contentHeight, double height, double offset)
{
    Fades result;
    // A box of 180 gives 18 / 180 = 0.1. In a box of 30 the quotient would be 0.6, and the cap at
    // 0.5 keeps the two fades from overlapping. The test on height also avoids a division by zero.
    result.inner = height > 1 ? std::min(kFade / height, 0.5) : 0.5;
    // One point of slack at both edges keeps a fade from showing for a rounding remainder.
    result.top = offset > 1;
    result.bottom = contentHeight - height - 1 > offset;
    return result;
}

double maxOffset(double contentHeight, double height)
{
    return std::max(0.0, contentHeight - height);
}

std::optional<double> revealOffset(double contentHeight, double height, double offset, int row)
{
    const double rowTop = row * kRowHeight;
    const double rowBottom = rowTop + kRowHeight;
    // These conditions have to match top and bottom in fades().
    const double visibleTop = offset + (offset > 1 ? kFade : 0);
    double visibleBottom = offset + height;
    if (contentHeight - height - 1 > offset)
        visibleBottom -= kFade;
    if (rowTop >= visibleTop && rowBottom <= visibleBottom)
        return std::nullopt;
    // With content 440, box 180 and offset 0, row 10 spans 220 to 242, beyond the visible 162, and
    // gets 220 + 11 - 90 = 141. Row 0 would get -79 and is clamped to 0.
    const double centred = rowTop + kRowHeight / 2 - height / 2;
    return std::clamp(centred, 0.0, maxOffset(contentHeight, height));
}

} // namespace CalendarListLayout

} // namespace lumrik
