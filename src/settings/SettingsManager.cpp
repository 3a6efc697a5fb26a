/*
 * Loads the user settings from the defaults store at start and, from then on, writes each
 * assignment straight back. Settings enlist themselves with their owner while it is being built;
 * the constructor then gives them load steps and reads them back in that order. An assignment
 * reaches the change handler here, which stays idle until loading has ended and afterwards saves,
 * signals the store and announces the assignment. The read-back rules repair or replace stored
 * values that don't fit, some with help from hooks that must be registered before a store is
 * constructed.
 */
#include "settings/SettingsManager.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

// Runs while the owner is still under construction, so it may touch only members declared before
// the settings. Declaration order in the class therefore becomes catalogue order. The raw pointer
// stays valid because settings can't be copied and live as long as their owner.
SettingBase::SettingBase(SettingsManager& owner, const char* key)
    : m_owner(owner), m_key(QString::fromLatin1(key))
{
    owner.m_settings.push_back(this);
}

UserDefaults& SettingBase::defaults() const
{
    return m_owner.m_defaults;
}

ObservationRegistrar& SettingBase::registrar() const
{
    return m_owner.m_registrar;
}

void SettingBase::trackAssignments() const
{
    registrar().access(&m_assignments);
}

void SettingBase::runChangeHandler(bool valueChanged)
{
    // Values read back during loading stop here, so starting up doesn't rewrite what was just
    // read.
    if (!m_owner.m_isLoaded)
        return;
    if (m_skipsUnchanged && !valueChanged)
        return;
    // The setter has already stored the new value, so this saves the new one. Saving comes first
    // so that whoever is told next finds the defaults up to date.
    write();
    defaults().settingChanged();
    registrar().didChange(&m_assignments);
}

namespace {

// 60 or 120 from a stored number; nothing when the key holds no number.
std::optional<double> storedRefreshInterval(const UserDefaults& defaults, const QString& key)
{
    auto stored = defaults.number(key);
    if (!stored)
        return std::nullopt;
    return SettingsManager::normalizedRefreshInterval(*stored);
}

} // namespace

std::optional<double> SettingsManager::readCryptoRefreshInterval(UserDefaults& d, const QString& key)
{
    auto stored = d.number(key);
    auto interval = storedRefreshInterval(d, key);
    // Written as a negated equality so that a stored NaN also counts as different and is replaced
    // by 60. A stored 100 becomes 120 and is written back; a stored 120 is left alone. This write
    // goes directly to the defaults, so the loading gate doesn't hold it back.
    if (interval && !(*interval == *stored))
        d.set(key, *interval); // keep the stored value normalised
    return interval;
}

// Rounds like the crypto rule but leaves the stored number as it is until the setting is next
// assigned.
std::optional<double> SettingsManager::readStocksRefreshInterval(UserDefaults& d, const QString& key)
{
    return storedRefreshInterval(d, key);
}

std::optional<QStringList> SettingsManager::readTrackedCryptoIds(UserDefaults& d, const QString& key)
{
    auto stored = JsonStringListCodec::read(d, key);
    // A missing or unreadable list gives the default coins, while a stored empty list is kept, so
    // a user who removed every coin doesn't get them back.
    return stored ? *stored : defaultTrackedCryptoIds();
}

std::optional<QStringList> SettingsManager::readTrackedStockSymbols(UserDefaults& d, const QString& key)
{
    // Never returns nothing: a missing key gives an empty list. Entries the hook rejects are
    // dropped, the others keep their order, and duplicates are not merged.
    QStringList symbols;
    for (const QString& entry : d.stringArray(key).value_or(QStringList{})) {
        const auto& normalized = featureHooks().normalizedStockSymbol;
        if (auto symbol = normalized ? normalized(entry) : std::optional<QString>(entry))
            symbols.push_back(*symbol);
    }
    return symbols;
}

std::optional<bool> SettingsManager::readMusicEnabled(UserDefaults& d, const QString& key)
{
    auto stored = d.boolValue(key);
    d.remove(QStringLiteral("musicShowControls")); // obsolete; gone at every start
    return stored;
}

std::optional<NotchNotificationSoundChoice> SettingsManager::readNotificationSound(UserDefaults& d,
                                                                                   const QString& key)
{
    if (auto stored = SoundChoiceCodec::read(d, key))
        return stored;
    // Older versions kept only a switch; it is read, never rewritten.
    if (d.boolValue(QStringLiteral("notificationSoundEnabled")) == false)
        return NotchNotificationSoundChoice::None;
    return std::nullopt;
}

std::optional<int> SettingsManager::readKeepAwakeUntilMinute(UserDefaults& d, const QString& key)
{
    auto stored = d.integer(key);
    if (!stored)
        return std::nullopt;
    // Clamped in 64 bits before narrowing, so a huge stored number ends at 1439 instead of
    // wrapping round.
    return static_cast<int>(std::clamp<qint64>(*stored, 0, 1439));
}

std::optional<int> SettingsManager::readKeepAwakeLowBatteryPercent(UserDefaults& d, const QString& key)
{
    auto stored = d.integer(key);
    if (stored && (*stored == 10 || *stored == 20 || *stored == 30 || *stored == 50))
        return static_cast<int>(*stored);
    // Any other number, such as 25, falls back to 20 instead of moving to the nearest choice.
    return 20;
}

std::optional<int> SettingsManager::readClipboardHistorySize(UserDefaults& d, const QString& key)
{
    const qint64 stored = d.integer(key).value_or(30);
    // The hook receives a size already within 0 to 1000, and its result is used without another
    // clamp.
    const int size = static_cast<int>(std::clamp<qint64>(stored, 0, 1000));
    const auto& rule = featureHooks().clipboardHistorySize;
    return rule ? rule(size) : size;
}

SettingsManager::SettingsManager(UserDefaults& defaults) : m_defaults(defaults)
{
    // Must come before loading, which sorts by the steps assigned here.
    configureSettings();
    load();
}

void SettingsManager::configureSettings()
{
    using Step = SettingBase::LoadStep;
    const auto each = [](std::initializer_list<SettingBase*> settings, auto apply) {
        for (SettingBase* setting : settings)
            apply(*setting);
    };
    const auto loadedBy = [](Step step) {
        return [step](SettingBase& setting) { setting.setLoadStep(step); };
    };

    // These three compare with their previous value and do nothing at all when it is unchanged.
    each({&closedNotchSize, &notchIconArrangement, &notchDisplayPreferences},
         [](SettingBase& setting) { setting.setSkipsUnchanged(true); });

    // Settings not named in these groups keep the initialiser step and are read first.
    each({&quitAllEnabled, &quitAllShortcut, &quitAllAfterAction, &quitAllKeepOpen}, loadedBy(Step::QuitAll));
    each({&keepAwakeDuration, &keepAwakeUntilMinute, &keepAwakeDisplayOn, &keepAwakeStopOnLowBattery,
          &keepAwakeLowBatteryPercent, &keepAwakeStopWhenUnplugged, &keepAwakeShowInNotch,
          &keepAwakeShortcutEnabled, &keepAwakeShortcut},
         loadedBy(Step::KeepAwake));
    each({&colorPickerShowInNotch, &colorPickerFormat, &colorPickerShortcutEnabled, &colorPickerShortcut},
         loadedBy(Step::ColorPicker));
    each({&clockTimerHUDEnabled, &mediaKeyHUDEnabled, &chargingHUDEnabled, &batteryAlertUnpluggedEnabled,
          &batteryAlertLowEnabled, &batteryAlertFullEnabled},
         loadedBy(Step::NotchHUD));
    each({&intelligenceEnabled, &intelligenceClipboardSuggestions, &intelligenceTranslate,
          &intelligenceTranslateTarget, &intelligenceSummaries, &intelligenceTextFromImages,
          &intelligenceRunPolicy, &intelligenceSuggestInNotch},
         loadedBy(Step::Intelligence));
}

// One set of hooks is shared by all stores and created on first use.
SettingsManager::FeatureHooks& SettingsManager::featureHooks()
{
    static FeatureHooks hooks;
    return hooks;
}

SettingBase* SettingsManager::setting(const QString& key) const
{
    for (SettingBase* item : m_settings) {
        if (item->key() == key)
            return item;
    }
    return nullptr;
}

void SettingsManager::load()
{
    // Every setting holds its initial value; the stored coin identifiers are brought up to date before
    // anything is read; then the initialiser reads its settings back in catalogue order, and the group
    // loaders follow (quit all, keep awake, colour picker, heads-up displays, intelligence). Nothing is
    // written or posted until loading has ended, except what a read-back rule itself writes.
    if (const auto& migrate = featureHooks().migrateStoredValues)
        migrate(m_defaults);
    // Sorts a copy so that the catalogue order seen by callers is untouched; the stable sort keeps
    // that order within each step.
    std::vector<SettingBase*> order = m_settings;
    std::stable_sort(order.begin(), order.end(), [](const SettingBase* a, const SettingBase* b) {
        return a->loadStep() < b->loadStep();
    });
    for (SettingBase* item : order)
        item->readBack();
    m_isLoaded = true;
}

double SettingsManager::normalizedRefreshInterval(double seconds)
{
    if (std::isnan(seconds))
        return 60.0;
    // For 100 the distances are 20 and 40, giving 120; for 90 both are 30, so the strict
    // comparison gives 60. Infinity also gives 60.
    return std::abs(seconds - 120.0) < std::abs(seconds - 60.0) ? 120.0 : 60.0;
}

QStringList SettingsManager::defaultTrackedCryptoIds()
{
    return {QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("SOL"), QStringLiteral("XRP"),
            QStringLiteral("BNB")};
}

bool SettingsManager::effectiveStocksEnabled() const
{
    // While the two markets are not separated, stocks follow the crypto switch and their own
    // switch is ignored.
    return separateCryptoAndStocks() ? stocksEnabled() : cryptoEnabled();
}

bool SettingsManager::effectiveStocksShowInClosedNotch() const
{
    if (separateCryptoAndStocks())
        return stocksEnabled() && stocksShowInClosedNotch();
    return cryptoEnabled() && cryptoShowInClosedNotch();
}

BatteryAlertOptions SettingsManager::batteryAlerts() const
{
    return {batteryAlertUnpluggedEnabled(), batteryAlertLowEnabled(), batteryAlertFullEnabled()};
}

KeepAwakeStopConditions SettingsManager::keepAwakeStopConditions() const
{
    KeepAwakeStopConditions conditions;
    // With the switch off the percentage stays empty, meaning no battery limit, whatever number is
    // stored.
    if (keepAwakeStopOnLowBattery())
        conditions.lowBatteryPercent = keepAwakeLowBatteryPercent();
    conditions.stopWhenUnplugged = keepAwakeStopWhenUnplugged();
    return conditions;
}

bool SettingsManager::interactionIsDefault() const
{
    // Compares exactly, so these numbers must match those in the reset below and in the
    // declarations.
    return hoverOpenDelay() == 0.3 && animationSpeed() == 1.0 && hapticsEnabled();
}

void SettingsManager::resetInteraction()
{
    // Each call saves and announces separately, even for a value already at its default, so an
    // observer can run between them.
    hoverOpenDelay.set(0.3);
    animationSpeed.set(1.0);
    hapticsEnabled.set(true);
}

} // namespace lumrik

namespace lumrik {

ShortcutSpec SettingsManager::defaultGlobalShortcut()
{
    return {45, ShortcutSpec::kOption | ShortcutSpec::kCommand, QStringLiteral("N")};
}

ShortcutSpec SettingsManager::defaultQuitAllShortcut()
{
    return {12, ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand, QStringLiteral("Q")};
}

ShortcutSpec SettingsManager::defaultKeepAwakeShortcut()
{
    // A key code of 0 is a valid value here: the shortcut codec rejects only negative codes and
    // those above 32 bits.
    return {0, ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand, QStringLiteral("A")};
}

ShortcutSpec SettingsManager::defaultColorPickerShortcut()
{
    return {8, ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand, QStringLiteral("C")};
}

} // namespace lumrik
