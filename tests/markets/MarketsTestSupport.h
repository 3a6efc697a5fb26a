#pragma once

#include "markets/CryptoPricingService.h"

#include <deque>

namespace lumrik::test {

// A pricing service whose requests wait until the test answers them, in order.
class FakePricingService final : public CryptoPricingService {
public:
    struct PriceCall {
        QStringList ids;
        QString currency;
        PricingCancellation cancellation;
        std::function<void(PricesResult)> done;
    };
    struct ChartCall {
        QString coinId;
        TimeRange range;
        QString currency;
        PricingCancellation cancellation;
        std::function<void(ChartResult)> done;
    };

    QString serviceName() const override { return QStringLiteral("FakePricingService"); }
    void prices(const QStringList& ids, const QString& currency, PricingCancellation cancellation,
                std::function<void(PricesResult)> done) override
    {
        allPriceCalls.push_back({ids, currency, cancellation, {}});
        pendingPrices.push_back({ids, currency, cancellation, std::move(done)});
    }
    void chart(const QString& coinId, TimeRange range, const QString& currency,
               PricingCancellation cancellation, std::function<void(ChartResult)> done) override
    {
        ++chartRequests;
        pendingCharts.push_back({coinId, range, currency, cancellation, std::move(done)});
    }
    void search(const QString&, PricingCancellation, std::function<void(SearchResult)> done) override
    {
        done(std::vector<CoinSearchResult>{});
    }

    void answerPrices(PricesResult result)
    {
        auto call = std::move(pendingPrices.front());
        pendingPrices.pop_front();
        call.done(std::move(result));
    }
    void answerChart(ChartResult result)
    {
        auto call = std::move(pendingCharts.front());
        pendingCharts.pop_front();
        call.done(std::move(result));
    }

    std::vector<PriceCall> allPriceCalls;
    std::deque<PriceCall> pendingPrices;
    std::deque<ChartCall> pendingCharts;
    int chartRequests = 0;
};

inline CryptoPrice makePrice(const QString& coinId, double value,
                             const QString& currency = QStringLiteral("USD"))
{
    CryptoPrice price;
    price.coinId = coinId;
    price.symbol = coinId;
    price.price = value;
    price.quoteCurrency = currency;
    return price;
}

inline std::vector<ChartDataPoint> makePoints(int count, double start = 100)
{
    std::vector<ChartDataPoint> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(QDateTime::fromSecsSinceEpoch(1700000000 + i * 60, Qt::UTC), start + i);
    return points;
}

} // namespace lumrik::test
