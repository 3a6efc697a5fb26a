#include "app/FeatureHooks.h"

#include "clipboard/ClipboardHistory.h"
#include "markets/data/CoinIdMigration.h"
#include "markets/stocks/StockCatalog.h"
#include "settings/SettingsManager.h"

namespace lumrik {

void registerFeatureHooks()
{
    SettingsManager::FeatureHooks& settings = SettingsManager::featureHooks();
    settings.migrateStoredValues = [](UserDefaults& defaults) { CoinIdMigration::runIfNeeded(defaults); };
    settings.normalizedStockSymbol = [](const QString& symbol) {
        return StockCatalog::normalizedSymbol(symbol);
    };
    settings.clipboardHistorySize = [](int size) { return ClipboardHistory::clampedLimit(size); };
}

} // namespace lumrik
