/*
 * Condenses the settings and the registered feature checks into one set of flags, then resolves a
 * wanted page or closed-notch preference against it. The checks live in a single shared object and
 * are asked again on each call, so a result is a snapshot that does not follow later changes.
 */
#include "notch/NotchModules.h"

#include "settings/SettingsManager.h"

namespace lumrik {

bool NotchModules::isAvailable(NotchMode mode) const
{
    switch (mode) {
    case NotchMode::Crypto:
        return crypto;
    case NotchMode::Music:
        return music;
    case NotchMode::Converter:
        return converter;
    case NotchMode::Tray:
        return true;
    case NotchMode::Clipboard:
        return clipboard;
    case NotchMode::Calendar:
        return calendar;
    case NotchMode::Stocks:
        return stocks;
    }
    // Reached by a mode that has no case above, which then counts as unavailable.
    return false;
}

NotchMode NotchModules::availableMode(NotchMode wanted) const
{
    if (isAvailable(wanted))
        return wanted;
    for (NotchMode mode : NotchModes::fallbackOrder) {
        if (isAvailable(mode))
            return mode;
    }
    return NotchMode::Crypto;
}

NotchDisplayMode NotchModules::effectiveDisplayMode(NotchDisplayMode stored,
                                                    bool cryptoShowInClosedNotch) const
{
    switch (stored) {
    case NotchDisplayMode::Crypto:
        // Crypto needs its module and its closed-notch setting: with the module on and the setting
        // off, a stored Crypto becomes Auto. Music depends on its module alone.
        return crypto && cryptoShowInClosedNotch ? NotchDisplayMode::Crypto : NotchDisplayMode::Auto;
    case NotchDisplayMode::Music:
        return music ? NotchDisplayMode::Music : NotchDisplayMode::Auto;
    case NotchDisplayMode::Auto:
        break;
    }
    return NotchDisplayMode::Auto;
}

NotchModules notchModules(const SettingsManager& settings)
{
    NotchModules modules;
    modules.crypto = settings.cryptoEnabled();
    modules.music = settings.musicEnabled();
    modules.converter = settings.converterEnabled();
    modules.clipboard = settings.clipboardEnabled();
    modules.calendar = showsCalendarModule(settings);
    const auto& canPick = notchModuleSources().colorPickerCanPick;
    // The check is asked only while the setting is on. Testing it for being set first matters, as
    // calling an empty std::function throws.
    modules.colorPicker = settings.colorPickerShowInNotch() && (!canPick || canPick());
    // Stocks count as a module of their own only while they are separated from crypto; enabling
    // them is not enough.
    modules.stocks = settings.separateCryptoAndStocks() && settings.stocksEnabled();
    return modules;
}

NotchModuleSources& notchModuleSources()
{
    // Created on the first call and shared by all callers; the reference is mutable, so a check
    // registered later takes effect at the next query.
    static NotchModuleSources sources;
    return sources;
}

bool showsCalendarModule(const SettingsManager& settings)
{
    if (!settings.calendarEnabled())
        return false;
    const auto& canShow = notchModuleSources().calendarCanShow;
    return canShow && canShow();
}

bool hasActivePriceAlerts(const SettingsManager& settings)
{
    if (!settings.priceAlertsEnabled())
        return false;
    const auto& hasActive = notchModuleSources().hasActivePriceAlert;
    return hasActive && hasActive();
}

} // namespace lumrik
