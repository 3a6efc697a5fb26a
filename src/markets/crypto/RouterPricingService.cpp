#include "markets/crypto/RouterPricingService.h"

#include "common/Task.h"
#include "markets/data/MarketDataRouter.h"

#include <QNetworkReply>

#include <coroutine>
#include <vector>

namespace lumrik {

namespace {

// `co_await alsoCancelledBy(cancellation)` inside a Task: from then on the task counts as cancelled once
// the request is, as well as when its caller gives up, and hands that check to the router task it awaits.
struct AlsoCancelledBy {
    PricingCancellation cancellation;
    bool await_ready() const noexcept { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> running)
    {
        CancellationCheck& check = running.promise().cancelled;
        check = [caller = std::move(check), request = cancellation] {
            return request.isCancelled() || (caller && caller());
        };
        return false; // the task goes on at once
    }
    void await_resume() const noexcept {}
};

AlsoCancelledBy alsoCancelledBy(const PricingCancellation& cancellation)
{
    return {cancellation};
}

// The router's answer as the pricing interface gives it: Cancelled when the caller gave up before it came.
template <class T>
Expected<std::vector<T>, PricingError> pricingAnswer(MarketResult<QList<T>> result,
                                                     const PricingCancellation& cancellation)
{
    if (cancellation.isCancelled())
        return unexpected(PricingError::cancelled());
    if (!result)
        return unexpected(RouterPricingService::pricingError(result.error()));
    return std::vector<T>(result->begin(), result->end());
}

// The router's task as the pricing interface answers it. A request cancelled before it starts drops the
// router task unstarted.
template <class T>
Task<Expected<std::vector<T>, PricingError>> answer(Task<MarketResult<QList<T>>> task,
                                                    PricingCancellation cancellation)
{
    if (cancellation.isCancelled())
        co_return unexpected(PricingError::cancelled());
    co_await alsoCancelledBy(cancellation);
    co_return pricingAnswer<T>(co_await task, cancellation);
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

Task<CryptoPricingService::PricesResult> RouterPricingService::prices(const QStringList& coinIds,
                                                                      const QString& currency,
                                                                      PricingCancellation cancellation)
{
    return answer(m_router.prices(coinIds, currency), std::move(cancellation));
}

Task<CryptoPricingService::ChartResult> RouterPricingService::chart(const QString& coinId, TimeRange range,
                                                                    const QString& currency,
                                                                    PricingCancellation cancellation)
{
    return answer(m_router.chart(coinId, range, currency), std::move(cancellation));
}

Task<CryptoPricingService::SearchResult> RouterPricingService::search(const QString& query,
                                                                      PricingCancellation cancellation)
{
    return answer(m_router.search(query), std::move(cancellation));
}

} // namespace lumrik
