#include "markets/crypto/RouterPricingService.h"

#include "common/Task.h"
#include "markets/data/MarketDataRouter.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

#include <coroutine>
#include <type_traits>
#include <vector>

namespace lumrik {

namespace {

using detail::DetachedTask;

// Non-template coroutines: clang cannot emit a coroutine instantiated from a template here.
DetachedTask runPrices(Task<MarketResult<QList<CryptoPrice>>> task,
                       std::function<void(MarketResult<QList<CryptoPrice>>)> done)
{
    auto result = co_await task;
    done(std::move(result));
}
DetachedTask runChart(Task<MarketResult<QList<ChartDataPoint>>> task,
                      std::function<void(MarketResult<QList<ChartDataPoint>>)> done)
{
    auto result = co_await task;
    done(std::move(result));
}
DetachedTask runSearch(Task<MarketResult<QList<CoinSearchResult>>> task,
                       std::function<void(MarketResult<QList<CoinSearchResult>>)> done)
{
    auto result = co_await task;
    done(std::move(result));
}
template <class T>
void runDetached(Task<MarketResult<QList<T>>> task, std::function<void(MarketResult<QList<T>>)> done)
{
    if constexpr (std::is_same_v<T, CryptoPrice>)
        runPrices(std::move(task), std::move(done));
    else if constexpr (std::is_same_v<T, ChartDataPoint>)
        runChart(std::move(task), std::move(done));
    else
        runSearch(std::move(task), std::move(done));
}

// Runs the router task and answers with its converted value, or Cancelled when the caller gave up
// before the answer came.
template <class T>
void answer(Task<MarketResult<QList<T>>> task, PricingCancellation cancellation,
            std::function<void(Expected<std::vector<T>, PricingError>)> done)
{
    if (cancellation.isCancelled()) {
        // Never answered inside the call; the task is dropped before it starts.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [done = std::move(done)] { done(unexpected(PricingError::cancelled())); });
        return;
    }
    task.setCancellation([cancellation] { return cancellation.isCancelled(); });
    runDetached<T>(std::move(task), [cancellation, done = std::move(done)](MarketResult<QList<T>> result) {
        if (cancellation.isCancelled()) {
            done(unexpected(PricingError::cancelled()));
            return;
        }
        if (!result) {
            done(unexpected(RouterPricingService::pricingError(result.error())));
            return;
        }
        done(std::vector<T>(result->begin(), result->end()));
    });
}

} // namespace

PricingError RouterPricingService::pricingError(const FetchError& error)
{
    switch (error.kind) {
    case FetchError::Kind::Cancelled:
        return PricingError::cancelled();
    case FetchError::Kind::Network:
        return PricingError::transport(error.networkCode, error.host, isOfflineError(error));
    case FetchError::Kind::TimedOut:
        return PricingError::transport(QNetworkReply::TimeoutError, error.host, false);
    case FetchError::Kind::Market:
        if (error.market.kind == MarketDataError::Kind::RateLimited)
            return PricingError::rateLimited(error.market.retryAfter);
        if (error.market.kind == MarketDataError::Kind::ChartUnavailable)
            return PricingError::chartUnavailable();
        break;
    case FetchError::Kind::BadURL:
        break;
    }
    const QString summary = errorSummary(error);
    return PricingError::other(summary, summary);
}

void RouterPricingService::prices(const QStringList& coinIds, const QString& currency,
                                  PricingCancellation cancellation, std::function<void(PricesResult)> done)
{
    answer<CryptoPrice>(m_router.prices(coinIds, currency), std::move(cancellation), std::move(done));
}

void RouterPricingService::chart(const QString& coinId, TimeRange range, const QString& currency,
                                 PricingCancellation cancellation, std::function<void(ChartResult)> done)
{
    answer<ChartDataPoint>(m_router.chart(coinId, range, currency), std::move(cancellation), std::move(done));
}

void RouterPricingService::search(const QString& query, PricingCancellation cancellation,
                                  std::function<void(SearchResult)> done)
{
    answer<CoinSearchResult>(m_router.search(query), std::move(cancellation), std::move(done));
}

} // namespace lumrik
