#pragma once

#include "calendar/CalendarEventItem.h"

#include <QString>

#include <vector>

namespace lumrik {

// The calendar page's sample: the events it shows in place of the user's own (the guided tour, a share
// card).
struct CalendarSampleSlot {
    using Value = std::vector<CalendarEventItem>;
    static QString key() { return QStringLiteral("calendar.events"); }
};

} // namespace lumrik
