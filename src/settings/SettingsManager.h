#pragma once

#include "platform/NotificationCenter.h"
#include "platform/Observation.h"
#include "platform/UserDefaults.h"
#include "settings/NotchDisplayMode.h"
#include "settings/Setting.h"

#include <optional>
#include <vector>

namespace lumrik {

// Which battery alerts the battery monitor raises.
struct BatteryAlertOptions {
    bool unplugged = false;
    bool low = false;
    bool full = false;
    bool operator==(const BatteryAlertOptions&) const = default;
};

// When a keep-awake session stops by itself.
struct KeepAwakeStopConditions {
    std::optional<int> lowBatteryPercent;
    bool stopWhenUnplugged = false;
    bool operator==(const KeepAwakeStopConditions&) const = default;
};

// The one store of user settings. Each setting is an observable property persisted under a key equal to
// its name; assignments are written once the store has loaded. Used on the GUI thread.
class SettingsManager {
public:
    using NotchDisplayMode = lumrik::NotchDisplayMode;

    explicit SettingsManager(UserDefaults& defaults,
                             NotificationCenter& center = NotificationCenter::defaultCenter());
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    // The program's store, over the standard user defaults; created on first use.
    static SettingsManager& shared();

    UserDefaults& defaults() const { return m_defaults; }
    NotificationCenter& notificationCenter() const { return m_center; }
    ObservationRegistrar& registrar() { return m_registrar; }
    bool isLoaded() const { return m_isLoaded; }
    // Every setting, in catalogue order.
    const std::vector<SettingBase*>& allSettings() const { return m_settings; }
    SettingBase* setting(const QString& key) const;

    // The registrar is declared before the settings, which register with it as they are built.
private:
    UserDefaults& m_defaults;
    NotificationCenter& m_center;
    ObservationRegistrar m_registrar;
    std::vector<SettingBase*> m_settings;
    bool m_isLoaded = false;
    friend class SettingBase;

public:
    // Markets, music and interaction.
    Setting<double> cryptoRefreshInterval;
    Setting<QString> cryptoCurrency{*this, "cryptoCurrency", QStringLiteral("USD")};
    Setting<bool> cryptoShowChange{*this, "cryptoShowChange", true};
    Setting<bool> cryptoAutoCycle{*this, "cryptoAutoCycle", true};
    Setting<double> cryptoCycleInterval{*this, "cryptoCycleInterval", 4.0};
    Setting<bool> cryptoShowInClosedNotch{*this, "cryptoShowInClosedNotch", true};
    Setting<bool> cryptoEnabled{*this, "cryptoEnabled", true};
    Setting<QStringList, JsonStringListCodec> trackedCryptoIds;
    Setting<bool> separateCryptoAndStocks{*this, "separateCryptoAndStocks", false};
    Setting<bool> stocksEnabled{*this, "stocksEnabled", false};
    Setting<QStringList> trackedStockSymbols;
    Setting<QStringList> marketItemOrder{*this, "marketItemOrder", {}};
    Setting<double> stocksRefreshInterval;
    Setting<bool> stocksShowInClosedNotch{*this, "stocksShowInClosedNotch", true};
    Setting<bool> musicEnabled;
    Setting<bool> musicAutoDetect{*this, "musicAutoDetect", true};
    Setting<bool> musicSitesOnly{*this, "musicSitesOnly", false};
    Setting<bool> musicShowLyricsButton{*this, "musicShowLyricsButton", true};
    Setting<bool> musicShowOutputButton{*this, "musicShowOutputButton", true};
    Setting<bool> musicShowVolumeButton{*this, "musicShowVolumeButton", true};
    Setting<NotchDisplayMode, EnumCodec<NotchDisplayMode>> notchDisplayMode{*this, "notchDisplayMode",
                                                                            NotchDisplayMode::Auto};
    Setting<bool> hapticsEnabled{*this, "hapticsEnabled", true};
    Setting<double> animationSpeed{*this, "animationSpeed", 1.0};
    Setting<double> hoverOpenDelay{*this, "hoverOpenDelay", 0.3};
    Setting<bool> hideInFullScreen{*this, "hideInFullScreen", true};

    // Notch appearance, shell and tools.
    Setting<bool> menuBarIconEnabled{*this, "menuBarIconEnabled", true};
    Setting<bool> globalShortcutEnabled{*this, "globalShortcutEnabled", true};
    Setting<bool> priceAlertsEnabled{*this, "priceAlertsEnabled", true};

    // Features.
    Setting<bool> onboardingCompleted{*this, "onboardingCompleted", false};
    Setting<bool> converterEnabled{*this, "converterEnabled", true};
    Setting<bool> clipboardEnabled{*this, "clipboardEnabled", false};
    Setting<int> clipboardHistorySize{*this, "clipboardHistorySize", 30};
    Setting<bool> calendarEnabled{*this, "calendarEnabled", false};
    Setting<bool> shareCrashReports{*this, "shareCrashReports", false};
    Setting<bool> shareUsageCounts{*this, "shareUsageCounts", true};

    // Quit-all.
    Setting<bool> quitAllEnabled{*this, "quitAllEnabled", false};
    // Keep awake.
    Setting<bool> keepAwakeDisplayOn{*this, "keepAwakeDisplayOn", true};
    Setting<bool> keepAwakeStopOnLowBattery{*this, "keepAwakeStopOnLowBattery", false};
    Setting<int> keepAwakeLowBatteryPercent;
    Setting<bool> keepAwakeStopWhenUnplugged{*this, "keepAwakeStopWhenUnplugged", false};
    Setting<bool> keepAwakeShortcutEnabled{*this, "keepAwakeShortcutEnabled", false};
    // Colour picker.
    Setting<bool> colorPickerShowInNotch{*this, "colorPickerShowInNotch", true};
    Setting<bool> colorPickerShortcutEnabled{*this, "colorPickerShortcutEnabled", false};
    // Heads-up displays and battery alerts.
    Setting<bool> batteryAlertUnpluggedEnabled{*this, "batteryAlertUnpluggedEnabled", false};
    Setting<bool> batteryAlertLowEnabled{*this, "batteryAlertLowEnabled", false};
    Setting<bool> batteryAlertFullEnabled{*this, "batteryAlertFullEnabled", false};

    // Derived values; reading one observes exactly the settings it consults.
    bool effectiveStocksEnabled() const;
    bool effectiveStocksShowInClosedNotch() const;
    BatteryAlertOptions batteryAlerts() const;
    KeepAwakeStopConditions keepAwakeStopConditions() const;
    bool interactionIsDefault() const;

    // Puts the three interaction settings back to their defaults, through their setters.
    void resetInteraction();

    static QStringList defaultTrackedCryptoIds();
    // The nearer of 60 and 120 (60 when equally far, or for NaN).
    static double normalizedRefreshInterval(double seconds);

private:
    void load();
};

} // namespace lumrik
