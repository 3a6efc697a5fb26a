#pragma once

#include "calendar/store/CalendarStore.h"
#include "calendar/store/FileContent.h"

#include <QString>

namespace lumrik::calendarstore {

// Whether a folder holds a *.ics entry (it is a collection itself then); stops at the first.
bool holdsCalendarFiles(const QString& folder);

// Reads one collection folder into result: its name and colour, its files (by the cache when it holds them
// unchanged) and their occurrences in the window.
void readCollection(const QString& folder, const ReadWindow& window, const CalendarReadControl& control,
                    CalendarStoreRead& result);

} // namespace lumrik::calendarstore
