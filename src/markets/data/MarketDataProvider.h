#pragma once

#include "common/Task.h"
#include "markets/data/ChartRecords.h"
#include "markets/data/CoinSearchResult.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/MarketQuote.h"
#include "net/MarketDataError.h"

#include <QList>

#include <optional>

namespace lumrik {

// A crypto market-data source. The router holds providers by id and calls them only through this.
class MarketDataProvider {
public:
    virtual ~MarketDataProvider() = default;

    virtual MarketProviderID id() const = 0;
    virtual QString name() const = 0;
    // true: serves the asset; false: never does; nothing: may serve it as a last resort.
    virtual std::optional<bool> supports(const AssetID& asset) const = 0;
    // Quotes for those of the assets the provider has, in any order.
    virtual Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID> assets) = 0;
    // Price history of one asset; by default there is none.
    virtual Task<MarketResult<QList<ChartDataPoint>>> chart(AssetID asset, TimeRange range);
    virtual bool supportsCharts() const { return true; }
    // Tradable markets; none by default.
    virtual Task<MarketResult<QList<MarketListing>>> listings();
    // Markets matching free text; none by default.
    virtual Task<MarketResult<QList<MarketListing>>> search(QString query);
};

// At most maxCount points, evenly strided, always keeping the last one.
QList<ChartDataPoint> thinnedChartPoints(const QList<ChartDataPoint>& points, int maxCount);

// Sorts oldest first, keeping the order of points with equal times.
void sortChartPoints(QList<ChartDataPoint>& points);

} // namespace lumrik
