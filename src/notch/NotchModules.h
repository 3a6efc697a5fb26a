#pragma once

#include "settings/NotchDisplayMode.h"
#include "settings/NotchMode.h"

namespace lumrik {

class SettingsManager;
enum class CalendarAccess;

// Which notch modules are switched on.
struct NotchModules {
    bool crypto = false;
    bool music = false;
    bool converter = false;
    bool clipboard = false;
    bool calendar = false;
    bool colorPicker = false;
    bool stocks = false;

    bool operator==(const NotchModules&) const = default;

    bool isAvailable(NotchMode mode) const;
    // The wanted page when its module is on, else the first available page of the fallback order, else
    // crypto (even when off). Never the tray unless the tray was wanted.
    NotchMode availableMode(NotchMode wanted) const;
    // The closed-notch preference in force: crypto and music fall back to auto when they cannot show.
    NotchDisplayMode effectiveDisplayMode(NotchDisplayMode stored, bool cryptoShowInClosedNotch) const;
};

// The module set derived from the settings (observing every setting it reads).
NotchModules notchModules(const SettingsManager& settings);
// The calendar module shows while calendarEnabled is on and access is granted or unavailable, or the
// guided tour's sample content is showing.
bool showsCalendarModule(const SettingsManager& settings);
bool showsCalendarModule(bool calendarEnabled, CalendarAccess access, bool tourSamplesActive);
// Price alerts are on and at least one stored alert is active.
bool hasActivePriceAlerts(const SettingsManager& settings);

} // namespace lumrik
