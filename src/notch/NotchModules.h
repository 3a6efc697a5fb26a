#pragma once

#include "settings/NotchDisplayMode.h"

#include "settings/NotchMode.h"
#include <functional>

namespace lumrik {

class SettingsManager;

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
// The calendar module shows while calendarEnabled is on and the calendar can show (see
// showsCalendarModule in calendar/CalendarModule.h).
bool showsCalendarModule(const SettingsManager& settings);
// Price alerts are on and at least one stored alert is active.
bool hasActivePriceAlerts(const SettingsManager& settings);

// What the module set reads of the features, registered by the program at start (unset: no).
struct NotchModuleSources {
    // Calendar access is granted or unavailable, or the guided tour's sample content is showing.
    std::function<bool()> calendarCanShow;
    // At least one stored price alert is active.
    std::function<bool()> hasActivePriceAlert;
    // The desktop lets the program pick colours (unset: it does); the eyedropper shows only then.
    std::function<bool()> colorPickerCanPick;
};
NotchModuleSources& notchModuleSources();

} // namespace lumrik
