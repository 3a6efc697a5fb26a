/*
 * Invents prices and charts from fixed tables and a hash of the coin id, then serves them through
 * a price store of their own. The nested service is the store's pricing source and calls the same
 * public static functions as a direct caller, so both see the same figures. A chart takes the
 * quoted price first and works backwards from it, which makes its last point agree with that
 * price.
 */
#include "markets/crypto/SampleCryptoPrices.h"

#include "markets/data/AssetID.h"
#include "platform/Clock.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace lumrik {

namespace {

struct SampleCoin {
    double usd;
    double change; // percent over 24 hours
};

// Round figures near where these coins have traded; the card says they are samples.
const QHash<QString, SampleCoin>& knownCoins()
{
    // Keys match exactly, so an id in lower case misses the table and gets hashed figures instead.
    static const QHash<QString, SampleCoin> coins{
        {QStringLiteral("BTC"), {67420.5, 2.14}}, {QStringLiteral("ETH"), {3512.8, 1.37}},
        {QStringLiteral("SOL"), {172.35, 4.82}},  {QStringLiteral("XRP"), {0.6234, -0.85}},
        {QStringLiteral("BNB"), {598.1, 0.62}},   {QStringLiteral("DOGE"), {0.1642, 3.1}},
        {QStringLiteral("ADA"), {0.458, -1.12}},  {QStringLiteral("TRX"), {0.121, 0.44}},
        {QStringLiteral("AVAX"), {36.2, 2.75}},   {QStringLiteral("LINK"), {17.85, 1.9}},
        {QStringLiteral("DOT"), {7.24, -0.36}},   {QStringLiteral("POL"), {0.712, 1.05}},
        {QStringLiteral("LTC"), {84.3, -0.42}},   {QStringLiteral("UNI"), {9.86, 2.3}},
        {QStringLiteral("XLM"), {0.113, 0.58}},
    };
    return coins;
}

// US dollars in a few currencies, near their usual rates; any other currency is quoted at one to one.
double perDollar(const QString& currency)
{
    // The bitcoin rate is derived from the coin table, so ETH quoted in BTC comes to 3512.8 /
    // 67420.5, about 0.0521, and BTC itself to about 1. Keys are upper case; price() converts the
    // code before it looks here.
    static const QHash<QString, double> rates{
        {QStringLiteral("USD"), 1},
        {QStringLiteral("EUR"), 0.92},
        {QStringLiteral("GBP"), 0.79},
        {QStringLiteral("JPY"), 151},
        {QStringLiteral("CHF"), 0.88},
        {QStringLiteral("CAD"), 1.36},
        {QStringLiteral("AUD"), 1.52},
        {QStringLiteral("CNY"), 7.2},
        {QStringLiteral("INR"), 83},
        {QStringLiteral("KRW"), 1340},
        {QStringLiteral("BRL"), 5},
        {QStringLiteral("TRY"), 32},
        {QStringLiteral("SEK"), 10.6},
        {QStringLiteral("PLN"), 3.95},
        {QStringLiteral("MXN"), 17},
        {QStringLiteral("BTC"), 1 / knownCoins().value(QStringLiteral("BTC")).usd},
    };
    return rates.value(currency, 1);
}

// The same figures for the same coin in every run (FNV-1a over its id).
quint32 stableHash(const QString& text)
{
    // Works on 16-bit code units, and the unsigned multiplication wraps by definition, so the
    // result does not vary between runs as a seeded qHash may.
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

SampleCoin sampleCoin(const QString& coinId)
{
    if (const auto known = knownCoins().constFind(coinId); known != knownCoins().constEnd())
        return *known;
    // The remainder sets the price, from 0.50 to 200.49 dollars, and the quotient the change, from
    // -3.00 to 5.99 percent. A hash of 1234567 leaves 14567 and 61, hence 146.17 dollars and -2.39
    // percent.
    const quint32 hash = stableHash(coinId);
    return {0.5 + static_cast<double>(hash % 20000) / 100.0,
            static_cast<double>(hash / 20000 % 900) / 100 - 3};
}

QString sampleSymbol(const QString& coinId)
{
    if (const auto asset = AssetID::parse(coinId); asset && asset->kind() == AssetID::Kind::Listed)
        return asset->symbol();
    return coinId.left(6).toUpper();
}

struct RangeShape {
    int points;
    qint64 span;   // seconds
    double change; // percent over the span
};

// Up to a month the change scales with the coin's daily one; longer ranges use a fixed rise
// whatever the coin. chart() divides by points - 1 and by 1 + change / 100, so it needs at least
// two points and a change above -100 percent.
RangeShape rangeShape(TimeRange range, double dayChange)
{
    switch (range) {
    case TimeRange::OneHour:
        return {60, 3600, dayChange / 6};
    case TimeRange::OneDay:
        return {96, 86400, dayChange};
    case TimeRange::OneWeek:
        return {168, 7 * 86400, dayChange * 2.2};
    case TimeRange::OneMonth:
        return {120, 30 * 86400, dayChange * 3.5};
    case TimeRange::ThreeMonths:
        return {90, 90 * 86400, 9};
    case TimeRange::SixMonths:
        return {180, 182 * 86400, 14};
    case TimeRange::OneYear:
        return {365, 365 * 86400, 38};
    case TimeRange::All:
        break;
    }
    return {200, 8 * 365 * 86400, 900};
}

} // namespace

CryptoPrice SampleCryptoPrices::price(const QString& coinId, const QString& currency, const QDateTime& now)
{
    const SampleCoin coin = sampleCoin(coinId);
    const QString code = currency.toUpper();
    CryptoPrice sample;
    sample.coinId = coinId;
    sample.symbol = sampleSymbol(coinId);
    sample.price = coin.usd * perDollar(code);
    sample.change = coin.change;
    sample.quoteCurrency = code;
    sample.usdPrice = coin.usd;
    // The absolute change keeps the high above and the low below the price for falling coins too.
    // BTC at 67420.5 with 2.14 percent gives about 68286 and 65833.
    sample.high24h = sample.price * (1 + std::abs(coin.change) / 100 * 0.6);
    sample.low24h = sample.price * (1 - std::abs(coin.change) / 100 * 1.1);
    sample.asOf = now;
    return sample;
}

std::vector<ChartDataPoint> SampleCryptoPrices::chart(const QString& coinId, TimeRange range,
                                                      const QString& currency, const QDateTime& now)
{
    const CryptoPrice last = price(coinId, currency, now);
    const RangeShape shape = rangeShape(range, last.change);
    // Undoes the change to find the starting price: 67420.5 after a rise of 2.14 percent began
    // near 66008.
    const double first = last.price / (1 + shape.change / 100);
    const double phase = static_cast<double>(stableHash(coinId) % 628) / 100;
    std::vector<ChartDataPoint> points;
    points.reserve(static_cast<size_t>(shape.points));
    for (int i = 0; i < shape.points; ++i) {
        const double t = static_cast<double>(i) / (shape.points - 1);
        // A drift from the first price to the last with two slower waves on it, flat at both ends.
        const double wave = std::sin(t * std::numbers::pi) *
                            (0.012 * std::sin(phase + t * 9) + 0.006 * std::sin(phase * 2 + t * 23));
        const double value = first + (last.price - first) * t + last.price * wave;
        // Whole seconds counted back from now: t = 0 lands on the start of the span and t = 1 on
        // now itself. A day's 96 points lie about 909 seconds apart.
        points.emplace_back(now.addSecs(-shape.span + static_cast<qint64>(std::llround(t * shape.span))),
                            value);
    }
    // The sum above can miss the quoted price by a rounding error, as the sine of a floating-point
    // pi is not quite zero; this makes the two equal.
    points.back().price = last.price;
    return points;
}

// Answers every request with the samples, on a later turn of the event loop.
class SampleCryptoPrices::Service final : public CryptoPricingService {
public:
    explicit Service(Clock& clock) : m_clock(clock) {}
    QString serviceName() const override { return QStringLiteral("SampleCryptoPrices"); }
    Task<PricesResult> prices(const QStringList& coinIds, const QString& currency,
                              PricingCancellation) override
    {
        std::vector<CryptoPrice> samples;
        for (const QString& id : coinIds)
            samples.push_back(SampleCryptoPrices::price(id, currency, m_clock.now()));
        return answer<PricesResult>(std::move(samples));
    }
    Task<ChartResult> chart(const QString& coinId, TimeRange range, const QString& currency,
                            PricingCancellation) override
    {
        return answer<ChartResult>(SampleCryptoPrices::chart(coinId, range, currency, m_clock.now()));
    }
    Task<SearchResult> search(const QString&, PricingCancellation) override
    {
        return answer<SearchResult>(std::vector<CoinSearchResult>{});
    }

private:
    // The coroutine owns its value as a parameter, so the finished figures outlive the call that
    // made them.
    template <class Result, class Value> static Task<Result> answer(Value value)
    {
        co_return std::move(value);
    }

    Clock& m_clock;
};

SampleCryptoPrices::SampleCryptoPrices(SettingsManager& settings, PriceAlertStore& alerts, Clock& clock,
                                       Scheduler& scheduler)
    : m_service(std::make_unique<Service>(clock))
{
    // The alert callbacks do nothing and the list of alert coins is empty, so samples set off no
    // alert through them; the store also counts as never suspended.
    CryptoPriceStore::Environment environment{
        .settings = settings,
        .alerts = alerts,
        .clock = clock,
        .scheduler = scheduler,
        .isSuspended = [] { return false; },
        .unitRandom = {},
        .minimumRefreshInterval = {},
        .alertCoinIds = [] { return QStringList(); },
        .notify = [](const NotchNotification&) {},
        .receiveAlerts = [](const std::vector<CryptoPrice>&, const QString&) {},
        .snapshots = std::nullopt,
        .runInBackground = {}};
    m_store = std::make_unique<CryptoPriceStore>(*m_service, std::move(environment));
}

SampleCryptoPrices::~SampleCryptoPrices() = default;

} // namespace lumrik
