#pragma once

#include "platform/Observation.h"
#include "platform/UserDefaults.h"
#include "settings/ClosedNotchSize.h"
#include "settings/ClosedNotchWidthPreference.h"
#include "settings/ColorCopyFormat.h"
#include "settings/FaceCameraPreference.h"
#include "settings/IntelligenceRunPolicy.h"
#include "settings/KeepAwakeDuration.h"
#include "settings/NotchBackground.h"
#include "settings/NotchDisplayMode.h"
#include "settings/NotchDisplayPreferences.h"
#include "settings/NotchIconArrangement.h"
#include "settings/NotchNotificationSoundChoice.h"
#include "settings/QuitAllAfterAction.h"
#include "settings/Setting.h"

#include <functional>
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

using SoundChoiceCodec = RawValueCodec<NotchNotificationSoundChoice, NotchNotificationSoundChoices::rawValue,
                                       NotchNotificationSoundChoices::fromRawValue>;

// The face-unlock camera: a dictionary of strings; the key is removed for the automatic choice.
struct FaceCameraPreferenceCodec {
    static std::optional<FaceCameraPreference> read(const UserDefaults& d, const QString& key)
    {
        return FaceCameraPreference::fromStored(d.object(key));
    }
    static void write(UserDefaults& d, const QString& key, const FaceCameraPreference& value)
    {
        if (auto stored = value.storedObject())
            d.set(key, *stored);
        else
            d.remove(key);
    }
    static bool equal(const FaceCameraPreference& a, const FaceCameraPreference& b) { return a == b; }
};

// The one store of user settings. Each setting is an observable property persisted under a key equal to
// its name, declared once below with its default, stored form (its codec), read-back rule and notification;
// assignments are written once the store has loaded. Used on the GUI thread.
class SettingsManager {
public:
    using NotchDisplayMode = lumrik::NotchDisplayMode;

    explicit SettingsManager(UserDefaults& defaults);
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    // The program's store, over the standard user defaults; made in src/app/ (SettingsInstances.cpp).
    static SettingsManager& shared();

    // What the catalogue asks of the feature areas that own some stored values. Each feature registers its
    // hook at start (the program's composition root), before any store loads. An empty hook leaves the
    // stored value as it is (no migration runs).
    struct FeatureHooks {
        // Brings stored identifiers up to date before anything is read (the coin identifiers).
        std::function<void(UserDefaults&)> migrateStoredValues;
        // The stock symbol a stored one stands for; nothing drops it.
        std::function<std::optional<QString>(const QString&)> normalizedStockSymbol;
        // The clipboard history size a stored one stands for.
        std::function<int(int)> clipboardHistorySize;
    };
    static FeatureHooks& featureHooks();

    UserDefaults& defaults() const { return m_defaults; }
    ObservationRegistrar& registrar() { return m_registrar; }
    bool isLoaded() const { return m_isLoaded; }
    // Every setting, in catalogue order.
    const std::vector<SettingBase*>& allSettings() const { return m_settings; }
    SettingBase* setting(const QString& key) const;

    // The registrar is declared before the settings, which register with it as they are built.
private:
    UserDefaults& m_defaults;
    ObservationRegistrar m_registrar;
    std::vector<SettingBase*> m_settings;
    bool m_isLoaded = false;
    friend class SettingBase;

    // Read-back rules of their own.
    static std::optional<double> readCryptoRefreshInterval(UserDefaults& d, const QString& key);
    static std::optional<double> readStocksRefreshInterval(UserDefaults& d, const QString& key);
    static std::optional<QStringList> readTrackedCryptoIds(UserDefaults& d, const QString& key);
    static std::optional<QStringList> readTrackedStockSymbols(UserDefaults& d, const QString& key);
    static std::optional<bool> readMusicEnabled(UserDefaults& d, const QString& key);
    static std::optional<NotchNotificationSoundChoice> readNotificationSound(UserDefaults& d,
                                                                             const QString& key);
    static std::optional<int> readKeepAwakeUntilMinute(UserDefaults& d, const QString& key);
    static std::optional<int> readKeepAwakeLowBatteryPercent(UserDefaults& d, const QString& key);
    static std::optional<int> readClipboardHistorySize(UserDefaults& d, const QString& key);

public:
    // Markets, music and notch interaction.
    Setting<double> cryptoRefreshInterval{*this, "cryptoRefreshInterval", 60.0, &readCryptoRefreshInterval};
    Setting<QString> cryptoCurrency{*this, "cryptoCurrency", QStringLiteral("USD")};
    Setting<bool> cryptoShowChange{*this, "cryptoShowChange", true};
    Setting<bool> cryptoAutoCycle{*this, "cryptoAutoCycle", true};
    Setting<double> cryptoCycleInterval{*this, "cryptoCycleInterval", 4.0};
    Setting<bool> cryptoShowInClosedNotch{*this, "cryptoShowInClosedNotch", true};
    Setting<bool> cryptoEnabled{*this, "cryptoEnabled", true};
    Setting<QStringList, JsonStringListCodec> trackedCryptoIds{
        *this, "trackedCryptoIds", {}, &readTrackedCryptoIds};
    Setting<bool> separateCryptoAndStocks{*this, "separateCryptoAndStocks", false};
    Setting<bool> stocksEnabled{*this, "stocksEnabled", false};
    Setting<QStringList> trackedStockSymbols{*this, "trackedStockSymbols", {}, &readTrackedStockSymbols};
    Setting<QStringList> marketItemOrder{*this, "marketItemOrder", {}};
    Setting<double> stocksRefreshInterval{*this, "stocksRefreshInterval", 60.0, &readStocksRefreshInterval};
    Setting<bool> stocksShowInClosedNotch{*this, "stocksShowInClosedNotch", true};
    Setting<bool> musicEnabled{*this, "musicEnabled", true, &readMusicEnabled};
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

    // Notch appearance.
    Setting<ClosedNotchWidthPreference, EnumCodec<ClosedNotchWidthPreference>> closedNotchWidth{
        *this, "closedNotchWidth", ClosedNotchWidthPreference::Full};
    Setting<ClosedNotchSize, DictionaryCodec<ClosedNotchSize, true>> closedNotchSize{
        *this, "closedNotchSize", {}};
    Setting<NotchBackground, EnumCodec<NotchBackground>> notchBackground{*this, "notchBackground",
                                                                         defaultNotchBackground()};
    Setting<NotchIconArrangement, DictionaryCodec<NotchIconArrangement>> notchIconArrangement{
        *this, "notchIconArrangement", NotchIconArrangement::defaultArrangement()};
    Setting<NotchDisplayPreferences, DictionaryCodec<NotchDisplayPreferences>> notchDisplayPreferences{
        *this, "notchDisplayPreferences", {}};

    // Status-bar shell, price alerts and the banner sound.
    Setting<bool> menuBarIconEnabled{*this, "menuBarIconEnabled", true};
    Setting<bool> globalShortcutEnabled{*this, "globalShortcutEnabled", true};
    Setting<ShortcutSpec, ShortcutCodec> globalShortcut{*this, "globalShortcut", defaultGlobalShortcut()};
    // The user agreed to have the shortcut added to the desktop's own keyboard shortcuts (GNOME on
    // Wayland). This computer's: not carried in a settings file.
    Setting<bool> desktopShortcutAdded{*this, "desktopShortcutAdded", false};
    Setting<bool> priceAlertsEnabled{*this, "priceAlertsEnabled", true};
    Setting<NotchNotificationSoundChoice, SoundChoiceCodec> notificationSound{
        *this, "notificationSound", NotchNotificationSoundChoices::defaultChoice, &readNotificationSound};

    // Quit all.
    Setting<bool> quitAllEnabled{*this, "quitAllEnabled", false};
    Setting<ShortcutSpec, ShortcutCodec> quitAllShortcut{*this, "quitAllShortcut", defaultQuitAllShortcut()};
    Setting<QuitAllAfterAction, EnumCodec<QuitAllAfterAction>> quitAllAfterAction{*this, "quitAllAfterAction",
                                                                                  QuitAllAfterAction::Sleep};
    Setting<QStringList> quitAllKeepOpen{*this, "quitAllKeepOpen", {}};
    // Added to the desktop's own keyboard shortcuts with the user's consent (GNOME on Wayland), as the
    // open-notch shortcut is; this computer's, not carried in a settings file.
    Setting<bool> quitAllDesktopShortcutAdded{*this, "quitAllDesktopShortcutAdded", false};

    // Keep awake.
    Setting<KeepAwakeDuration, EnumCodec<KeepAwakeDuration>> keepAwakeDuration{*this, "keepAwakeDuration",
                                                                               KeepAwakeDuration::OneHour};
    Setting<int> keepAwakeUntilMinute{*this, "keepAwakeUntilMinute", 1080, &readKeepAwakeUntilMinute};
    Setting<bool> keepAwakeDisplayOn{*this, "keepAwakeDisplayOn", true};
    Setting<bool> keepAwakeStopOnLowBattery{*this, "keepAwakeStopOnLowBattery", false};
    Setting<int> keepAwakeLowBatteryPercent{*this, "keepAwakeLowBatteryPercent", 20,
                                            &readKeepAwakeLowBatteryPercent};
    Setting<bool> keepAwakeStopWhenUnplugged{*this, "keepAwakeStopWhenUnplugged", false};
    Setting<bool> keepAwakeShowInNotch{*this, "keepAwakeShowInNotch", true};
    Setting<bool> keepAwakeShortcutEnabled{*this, "keepAwakeShortcutEnabled", false};
    Setting<ShortcutSpec, ShortcutCodec> keepAwakeShortcut{*this, "keepAwakeShortcut",
                                                           defaultKeepAwakeShortcut()};
    Setting<bool> keepAwakeDesktopShortcutAdded{*this, "keepAwakeDesktopShortcutAdded", false};

    // Colour picker.
    Setting<bool> colorPickerShowInNotch{*this, "colorPickerShowInNotch", true};
    Setting<ColorCopyFormat, EnumCodec<ColorCopyFormat>> colorPickerFormat{*this, "colorPickerFormat",
                                                                           ColorCopyFormat::Hex};
    Setting<bool> colorPickerShortcutEnabled{*this, "colorPickerShortcutEnabled", false};
    Setting<ShortcutSpec, ShortcutCodec> colorPickerShortcut{*this, "colorPickerShortcut",
                                                             defaultColorPickerShortcut()};
    Setting<bool> colorPickerDesktopShortcutAdded{*this, "colorPickerDesktopShortcutAdded", false};

    // Heads-up displays and battery alerts.
    Setting<bool> clockTimerHUDEnabled{*this, "clockTimerHUDEnabled", false};
    Setting<bool> mediaKeyHUDEnabled{*this, "mediaKeyHUDEnabled", true};
    Setting<bool> chargingHUDEnabled{*this, "chargingHUDEnabled", true};
    Setting<bool> batteryAlertUnpluggedEnabled{*this, "batteryAlertUnpluggedEnabled", false};
    Setting<bool> batteryAlertLowEnabled{*this, "batteryAlertLowEnabled", false};
    Setting<bool> batteryAlertFullEnabled{*this, "batteryAlertFullEnabled", false};

    // On-device intelligence.
    Setting<bool> intelligenceEnabled{*this, "intelligenceEnabled", true};
    Setting<bool> intelligenceClipboardSuggestions{*this, "intelligenceClipboardSuggestions", true};
    Setting<bool> intelligenceTranslate{*this, "intelligenceTranslate", true};
    Setting<QString> intelligenceTranslateTarget{*this, "intelligenceTranslateTarget", QString()};
    Setting<bool> intelligenceSummaries{*this, "intelligenceSummaries", true};
    Setting<bool> intelligenceTextFromImages{*this, "intelligenceTextFromImages", true};
    Setting<IntelligenceRunPolicy, EnumCodec<IntelligenceRunPolicy>> intelligenceRunPolicy{
        *this, "intelligenceRunPolicy", IntelligenceRunPolicy::Always};
    Setting<bool> intelligenceSuggestInNotch{*this, "intelligenceSuggestInNotch", true};

    // Lock screen and face unlock.
    Setting<bool> lockScreenNotchEnabled{*this, "lockScreenNotchEnabled", true};
    Setting<bool> faceUnlockEnabled{*this, "faceUnlockEnabled", false};
    Setting<FaceCameraPreference, FaceCameraPreferenceCodec> faceUnlockCamera{*this, "faceUnlockCamera", {}};
    Setting<bool> faceUnlockStartsOnReturn{*this, "faceUnlockStartsOnReturn", true};
    Setting<bool> lockScreenMusicEnabled{*this, "lockScreenMusicEnabled", true};

    // First run and features.
    Setting<bool> onboardingCompleted{*this, "onboardingCompleted", false};
    Setting<bool> converterEnabled{*this, "converterEnabled", true};
    Setting<std::optional<QString>> converterDefaultFromId{*this, "converterDefaultFromId", std::nullopt};
    Setting<std::optional<QString>> converterDefaultToId{*this, "converterDefaultToId", std::nullopt};
    Setting<bool> converterCryptoEnabled{*this, "converterCryptoEnabled", true};
    Setting<bool> converterFiatEnabled{*this, "converterFiatEnabled", true};
    Setting<bool> clipboardEnabled{*this, "clipboardEnabled", false};
    Setting<int> clipboardHistorySize{*this, "clipboardHistorySize", 30, &readClipboardHistorySize};
    Setting<bool> clipboardHideWhileSharing{*this, "clipboardHideWhileSharing", true};
    Setting<bool> calendarEnabled{*this, "calendarEnabled", false};
    Setting<bool> shareCrashReports{*this, "shareCrashReports", false};
    Setting<bool> shareUsageCounts{*this, "shareUsageCounts", true};
    // Set once the first-run window has shown the sharing switch; no usage count leaves before.
    Setting<bool> shareUsageCountsOffered{*this, "shareUsageCountsOffered", false};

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
    // Linux has no system glass of its own: the notch starts with the plain background.
    static NotchBackground defaultNotchBackground() { return NotchBackground::Normal; }
    static ShortcutSpec defaultGlobalShortcut();
    static ShortcutSpec defaultQuitAllShortcut();
    static ShortcutSpec defaultKeepAwakeShortcut();
    static ShortcutSpec defaultColorPickerShortcut();

private:
    void configureSettings();
    void load();
};

} // namespace lumrik
