#pragma once

#include "common/Task.h"
#include "markets/data/ChartRecords.h"
#include "markets/data/CoinSearchResult.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/PricingCancellation.h"
#include "platform/Expected.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lumrik {

// Why a pricing request failed, as the price store and the chart loader tell failures apart.
struct PricingError {
    enum class Kind {
        Cancelled,        // the request was cancelled; never counted as a failure
        RateLimited,      // the service throttles requests; retryAfter seconds (0: it named no time)
        Transport,        // a network error: code, failing host, and whether it means being offline
        ChartUnavailable, // no chart exists for the asset
        Other,            // any other failure (blocked, unavailable, bad request, bad response, …)
    };
    Kind kind = Kind::Other;
    double retryAfter = 0;
    int transportCode = 0;  // the QNetworkReply::NetworkError code of a transport error
    QString host;           // the failing host of a transport error, when known
    bool isOffline = false; // a transport error that means the connection is gone
    QString summary;        // a short text for log lines (public)
    QString detail;         // the full description (private)

    static PricingError cancelled()
    {
        return {Kind::Cancelled, 0, 0, {}, false, QStringLiteral("cancelled"), {}};
    }
    static PricingError rateLimited(double seconds)
    {
        return {Kind::RateLimited, seconds, 0, {}, false, QStringLiteral("rateLimited"), {}};
    }
    static PricingError chartUnavailable()
    {
        return {Kind::ChartUnavailable, 0, 0, {}, false, QStringLiteral("chartUnavailable"), {}};
    }
    static PricingError transport(int code, QString failingHost, bool offline)
    {
        return {Kind::Transport,
                0,
                code,
                std::move(failingHost),
                offline,
                QStringLiteral("URLError %1").arg(code),
                {}};
    }
    static PricingError other(QString shortText, QString description = {})
    {
        return {Kind::Other, 0, 0, {}, false, std::move(shortText), std::move(description)};
    }
};

// The source of coin prices and charts. Each request is a task that answers once, on the GUI thread; its
// awaiter resumes on a later turn of the event loop, never inside the call. A cancelled request answers
// with a Cancelled error or never: the caller ignores answers it no longer waits for. The task may start
// after the arguments are gone: an implementation copies what it keeps of them before it returns.
class CryptoPricingService {
public:
    using PricesResult = Expected<std::vector<CryptoPrice>, PricingError>;
    using ChartResult = Expected<std::vector<ChartDataPoint>, PricingError>;
    using SearchResult = Expected<std::vector<CoinSearchResult>, PricingError>;

    virtual ~CryptoPricingService() = default;

    // The name of the service for log lines.
    virtual QString serviceName() const = 0;
    // The prices of the coins in the given currency (any letter case), quoted with the upper-cased code.
    virtual Task<PricesResult> prices(const QStringList& coinIds, const QString& currency,
                                      PricingCancellation cancellation) = 0;
    // The coin's chart for the range in the given currency.
    virtual Task<ChartResult> chart(const QString& coinId, TimeRange range, const QString& currency,
                                    PricingCancellation cancellation) = 0;
    // Coins matching the query.
    virtual Task<SearchResult> search(const QString& query, PricingCancellation cancellation) = 0;
};

} // namespace lumrik
