#include "app/FeatureHooks.h"

#include "app/NotchFeatureLinksMaker.h"
#include "calendar/CalendarModule.h"
#include "calendar/CalendarService.h"
#include "clipboard/ClipboardHistory.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/CoinIdMigration.h"
#include "markets/stocks/StockCatalog.h"
#include "notch/NotchModules.h"
#include "onboarding/GuidedTourSamples.h"
#include "settings/SettingsManager.h"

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

    NotchFeatureLinks::setMaker(&makeNotchFeatureLinks);

    NotchModuleSources& modules = notchModuleSources();
    modules.calendarCanShow = [] {
        return showsCalendarModule(true, CalendarService::shared().access(),
                                   GuidedTourSamples::shared().isActive());
    };
    modules.hasActivePriceAlert = [] {
        const auto& alerts = PriceAlertStore::shared().alerts();
        return std::any_of(alerts.begin(), alerts.end(),
                           [](const PriceAlert& alert) { return alert.isActive; });
    };
}

} // namespace lumrik
