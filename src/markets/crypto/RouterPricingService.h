#pragma once

#include "markets/crypto/CryptoPricingService.h"
#include "net/MarketDataError.h"

namespace lumrik {

class MarketDataRouter;

// The pricing interface of the price store, the chart loader and the search panels over the market-data
// router. Every request awaits a router task and answers once, on a later turn of the event loop; a
// request cancelled before it starts answers Cancelled without asking the router, one cancelled before its
// answer answers Cancelled (the router's own work still runs to its end, so its provider health and caches
// stay current). The router must outlive every request.
class RouterPricingService final : public CryptoPricingService {
public:
    explicit RouterPricingService(MarketDataRouter& router) : m_router(router) {}
    // Over the shared router.
    static RouterPricingService& shared();

    QString serviceName() const override { return QStringLiteral("MarketDataRouter"); }
    Task<PricesResult> prices(const QStringList& coinIds, const QString& currency,
                              PricingCancellation cancellation) override;
    Task<ChartResult> chart(const QString& coinId, TimeRange range, const QString& currency,
                            PricingCancellation cancellation) override;
    Task<SearchResult> search(const QString& query, PricingCancellation cancellation) override;

    // How the pricing interface tells a router failure: rate limits keep their wait, network failures
    // and time-outs become transport errors (offline when isOfflineError holds), cancellations and
    // missing charts keep their kind, everything else is Other with the error's summary.
    static PricingError pricingError(const FetchError& error);

private:
    MarketDataRouter& m_router;
};

} // namespace lumrik
