#include "settings/SettingsManager.h"

#include "app/AppNotifications.h"
#include "markets/CoinIdMigration.h"
#include "markets/StockCatalog.h"

#include <cmath>

namespace lumrik {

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

void SettingBase::runChangeHandler(bool valueChanged)
{
    if (!m_owner.m_isLoaded)
        return;
    if (m_skipsUnchanged && !valueChanged)
        return;
    write();
    if (m_post == SettingPost::AfterEveryAssignment || (m_post == SettingPost::OnlyOnChange && valueChanged))
        m_owner.m_center.post(m_postName);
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

SettingsManager::SettingsManager(UserDefaults& defaults, NotificationCenter& center)
    : m_defaults(defaults), m_center(center),
      cryptoRefreshInterval(*this, "cryptoRefreshInterval", 60.0,
                            [](UserDefaults& d, const QString& key) -> std::optional<double> {
                                auto stored = d.number(key);
                                auto interval = storedRefreshInterval(d, key);
                                if (interval && !(*interval == *stored))
                                    d.set(key, *interval); // keep the stored value normalised
                                return interval;
                            }),
      trackedCryptoIds(*this, "trackedCryptoIds", {},
                       [](UserDefaults& d, const QString& key) -> std::optional<QStringList> {
                           auto stored = JsonStringListCodec::read(d, key);
                           return stored ? *stored : defaultTrackedCryptoIds();
                       }),
      trackedStockSymbols(*this, "trackedStockSymbols", {},
                          [](UserDefaults& d, const QString& key) -> std::optional<QStringList> {
                              QStringList symbols;
                              for (const QString& entry : d.stringArray(key).value_or(QStringList{})) {
                                  if (auto symbol = StockCatalog::normalizedSymbol(entry))
                                      symbols.push_back(*symbol);
                              }
                              return symbols;
                          }),
      stocksRefreshInterval(
          *this, "stocksRefreshInterval", 60.0,
          [](UserDefaults& d, const QString& key) { return storedRefreshInterval(d, key); }),
      musicEnabled(*this, "musicEnabled", true,
                   [](UserDefaults& d, const QString& key) -> std::optional<bool> {
                       auto stored = d.boolValue(key);
                       d.remove(QStringLiteral("musicShowControls")); // obsolete; gone at every start
                       return stored;
                   }),
      keepAwakeLowBatteryPercent(*this, "keepAwakeLowBatteryPercent", 20,
                                 [](UserDefaults& d, const QString& key) -> std::optional<int> {
                                     auto stored = SettingCodec<int>::read(d, key);
                                     if (stored &&
                                         (*stored == 10 || *stored == 20 || *stored == 30 || *stored == 50))
                                         return stored;
                                     return 20;
                                 })
{
    menuBarIconEnabled.setPost(AppNotifications::shellSettingsChanged(), SettingPost::AfterEveryAssignment);
    globalShortcutEnabled.setPost(AppNotifications::shellSettingsChanged(),
                                  SettingPost::AfterEveryAssignment);
    quitAllEnabled.setPost(AppNotifications::quitAllShortcutSettingsChanged(),
                           SettingPost::AfterEveryAssignment);
    for (SettingBase* setting : {static_cast<SettingBase*>(&keepAwakeDisplayOn),
                                 static_cast<SettingBase*>(&keepAwakeStopOnLowBattery),
                                 static_cast<SettingBase*>(&keepAwakeLowBatteryPercent),
                                 static_cast<SettingBase*>(&keepAwakeStopWhenUnplugged),
                                 static_cast<SettingBase*>(&keepAwakeShortcutEnabled)}) {
        setting->setPost(AppNotifications::keepAwakeSettingsChanged(), SettingPost::AfterEveryAssignment);
    }
    colorPickerShortcutEnabled.setPost(AppNotifications::colorPickerSettingsChanged(),
                                       SettingPost::AfterEveryAssignment);
    load();
}

SettingsManager& SettingsManager::shared()
{
    static SettingsManager* manager =
        new SettingsManager(UserDefaults::standard()); // lives until the process ends
    return *manager;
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
    // anything is read; then each setting is read back in catalogue order. Nothing is written or posted
    // until loading has ended, except what a read-back rule itself writes.
    CoinIdMigration::runIfNeeded(m_defaults);
    for (SettingBase* item : m_settings)
        item->readBack();
    m_isLoaded = true;
}

double SettingsManager::normalizedRefreshInterval(double seconds)
{
    if (std::isnan(seconds))
        return 60.0;
    return std::abs(seconds - 120.0) < std::abs(seconds - 60.0) ? 120.0 : 60.0;
}

QStringList SettingsManager::defaultTrackedCryptoIds()
{
    return {QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("SOL"), QStringLiteral("XRP"),
            QStringLiteral("BNB")};
}

bool SettingsManager::effectiveStocksEnabled() const
{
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
    if (keepAwakeStopOnLowBattery())
        conditions.lowBatteryPercent = keepAwakeLowBatteryPercent();
    conditions.stopWhenUnplugged = keepAwakeStopWhenUnplugged();
    return conditions;
}

bool SettingsManager::interactionIsDefault() const
{
    return hoverOpenDelay() == 0.3 && animationSpeed() == 1.0 && hapticsEnabled();
}

void SettingsManager::resetInteraction()
{
    hoverOpenDelay.set(0.3);
    animationSpeed.set(1.0);
    hapticsEnabled.set(true);
}

} // namespace lumrik
