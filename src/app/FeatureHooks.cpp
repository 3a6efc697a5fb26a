/*
 * Fills the function slots through which the settings, the settings transfer and the notch modules
 * use rules that belong to features. Registering only stores functions; the shared services named
 * inside them are reached when a slot is called. Slots are set by plain assignment, so registering
 * again puts equivalent functions in place. Registration has to come before the first use of a
 * slot that depends on it.
 */
#include "app/FeatureHooks.h"

#include "app/NotchFeatureLinksMaker.h"
#include "calendar/CalendarModule.h"
#include "calendar/CalendarService.h"
#include "clipboard/ClipboardHistory.h"
#include "markets/alerts/MarketTransferEntries.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/AssetID.h"
#include "markets/data/CoinIdMigration.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/stocks/StockCatalog.h"
#include "notch/NotchModules.h"
#include "onboarding/GuidedTourSamples.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsTransfer.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabTransferEntries.h"
#include "tray/DownloadNotifier.h"
#include "tray/TrayTransferEntries.h"

#include <algorithm>

namespace lumrik {

void registerFeatureHooks()
{
    SettingsManager::FeatureHooks& settings = SettingsManager::featureHooks();
    settings.migrateStoredValues = [](UserDefaults& defaults) { CoinIdMigration::runIfNeeded(defaults); };
    settings.normalizedStockSymbol = [](const QString& symbol) {
        return StockCatalog::normalizedSymbol(symbol);
    };
    settings.clipboardHistorySize = [](int size) { return ClipboardHistory::clampedLimit(size); };

    SettingsTransfer::FeatureHooks& transfer = SettingsTransfer::featureHooks();
    // The list is built anew at each call, in a fixed order: market rows, then tray rows, then
    // switcher rows.
    transfer.entries = [] {
        std::vector<SettingsTransferEntry> rows = MarketTransferEntries::entries();
        for (auto more : {TrayTransferEntries::entries(), AltTabTransferEntries::entries()})
            rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    // Only whether the text parses counts here; the parsed id is dropped.
    transfer.isAssetID = [](const QString& text) { return AssetID::parse(text).has_value(); };
    transfer.sharedTargets = [] {
        return SettingsTransferTargets{SettingsManager::shared(),  PriceAlertStore::shared(),
                                       CustomCoinStore::shared(),  AltTabSettings::shared(),
                                       DownloadNotifier::shared(), UserDefaults::standard()};
    };

    NotchFeatureLinks::setMaker(&makeNotchFeatureLinks);

    NotchModuleSources& modules = notchModuleSources();
    modules.calendarCanShow = [] {
        return showsCalendarModule(true, CalendarService::shared().access(),
                                   GuidedTourSamples::shared().isActive());
    };
    modules.hasActivePriceAlert = [] {
        // Taken by reference and read at each call. One active alert is enough for true, and an
        // empty list gives false.
        const auto& alerts = PriceAlertStore::shared().alerts();
        return std::any_of(alerts.begin(), alerts.end(),
                           [](const PriceAlert& alert) { return alert.isActive; });
    };
}

} // namespace lumrik
