// Every reader that turns a provider's number, or a number of one of our caches, into a price, a chart point
// or an exchange rate, fed one table of wire values: a value no market can quote goes the way a NaN goes
// (the entry or point is passed over, a lone price is a bad answer), a real one is taken as it is.
#include "markets/crypto/CryptoChartDiskCache.h"
#include "markets/crypto/PriceSnapshotFile.h"
#include "markets/data/CoinbaseProvider.h"
#include "markets/data/CurrencyAPIProvider.h"
#include "markets/data/DexScreenerProvider.h"
#include "markets/data/FXRateSet.h"
#include "markets/data/FrankfurterProvider.h"
#include "markets/data/KrakenProvider.h"
#include "markets/data/LumrikFXRelayProvider.h"
#include "markets/data/LumrikRelayProvider.h"
#include "markets/stocks/StockDiskCache.h"
#include "markets/stocks/StockRelayClient.h"
#include "markets/stocks/YahooFinance.h"
#include "platform/CNumber.h"
#include "platform/JsonFile.h"
#include "platform/UserDefaults.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A fixed "now" for the decoders that ask for one, so no result depends on the clock of the
// machine. The dates in the bodies below, 2026-01-02, lie before it; a body dated after it could
// be turned down for its date and not for its price.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

// One row of the table. The number stays as text because it is pasted into the bodies as it
// stands, where a double printed back could lose digits or change its form. The verdict steers
// each expectation below, so a new row needs no other change in the tests.
struct WireValue {
    const char* text;
    bool plausible;
};

// Beyond any market: the largest numbers, the subnormal ones and a little past the bounds. Within: the
// cheapest meme coins, a dear coin, the dearest share, a dear asset's price in a weak currency.
const WireValue kValues[] = {
    {"1e308", false},  {"1.7976931348623157e308", false},
    {"2e15", false},   {"1e-320", false},
    {"5e-324", false}, {"1e-30", false},
    {"3.2e-11", true}, {"1e-12", true},
    {"1.5e5", true},   {"9.5e6", true},
    {"2.5e13", true},
};

// The number a reader is expected to deliver for a plausible row. The parse result is dereferenced
// unchecked, so every text in the table has to be one that parseCNumber can read, the subnormal
// ones included.
double valueOf(const WireValue& v)
{
    return *parseCNumber(QString::fromLatin1(v.text));
}

// A body template with every "V" replaced by the value.
QByteArray body(const char* shape, const WireValue& v)
{
    // The replacement is case-sensitive and hits every capital V, so a template may hold none but
    // the placeholders; the small "v" of a version key stays. With 2e15,
    // {"v":1,"points":[[100,1],[200,V]]} becomes {"v":1,"points":[[100,1],[200,2e15]]}.
    return QByteArray(shape).replace("V", v.text);
}

// A file planted as another program (or a damaged disk) would leave it; its folder is made when missing.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // A fatal assertion leaves only the function it stands in, which must return void. A failed
    // write is therefore reported here while the calling test goes on to read a file that isn't
    // there.
    ASSERT_TRUE(replaceFile(path, bytes)) << path.toStdString();
}

} // namespace

// The value is given to each provider in two roles: as the price an entry cannot do without, where
// the entry goes, and beside a good price, where only the field or the point that carries it goes.
TEST(PlausiblePrices, CoinQuotesAndChartPoints)
{
    for (const WireValue& v : kValues) {
        SCOPED_TRACE(v.text);
        const double value = valueOf(v);
        // The value is the price of the only product. For 1e-30 the decode must still succeed,
        // with an empty list: one unusable entry does not make the answer a failure.
        const auto coinbase = CoinbaseProvider::decodeQuotes(
            body(R"({"products":[{"product_id":"SOL-USD","quote_currency_id":"USD","status":"online",
                     "base_currency_id":"SOL","price":"V","high_24h":"V","low_24h":"V"}]})",
                 v),
            kNow);
        ASSERT_TRUE(coinbase);
        ASSERT_EQ(coinbase->size(), v.plausible ? 1 : 0);
        // first() needs a list with something in it, so the price is looked at only when the
        // product was kept. The comparison is exact: a plausible number passes through without
        // rounding.
        if (v.plausible)
            EXPECT_EQ(coinbase->first().priceUSD, value);
        // Here the price, 2, is good, so the product stays in every row and an absurd value
        // empties only the day's high and low.
        const auto coinbaseHigh = CoinbaseProvider::decodeQuotes(
            body(R"({"products":[{"product_id":"SOL-USD","quote_currency_id":"USD","status":"online",
                     "base_currency_id":"SOL","price":"2","high_24h":"V","low_24h":"V"}]})",
                 v),
            kNow);
        ASSERT_EQ(coinbaseHigh->size(), 1);
        EXPECT_EQ(coinbaseHigh->first().high24hUSD, v.plausible ? std::optional(value) : std::nullopt);
        EXPECT_EQ(coinbaseHigh->first().low24hUSD, v.plausible ? std::optional(value) : std::nullopt);
        // The first candle is good in every row, so the count tells whether the second one was
        // dropped: two points for 1.5e5, one for 1e308.
        const auto candles = CoinbaseProvider::decodeCandles(
            body(R"({"candles":[{"start":"100","close":"1"},{"start":"200","close":"V"}]})", v));
        ASSERT_TRUE(candles) << "an absurd point is dropped, the chart kept";
        EXPECT_EQ(candles->size(), v.plausible ? 2 : 1);

        // LAST has the value as its last trade and goes as a whole when it is absurd. RANGE has a
        // good last trade, 2, and the value in its open, high and low.
        const auto tickers =
            KrakenProvider::decodeTickers(body(R"({"error":[],"result":{"LAST":{"c":["V","1"]},
                     "RANGE":{"c":["2","1"],"o":"V","h":["V","V"],"l":["V","V"]}}})",
                                               v));
        ASSERT_TRUE(tickers);
        EXPECT_EQ(tickers->contains(QStringLiteral("LAST")), v.plausible);
        // value() returns a default Ticker for a missing key. The plausible rows, which expect the
        // number itself, are the ones that show RANGE was decoded at all.
        const KrakenProvider::Ticker range = tickers->value(QStringLiteral("RANGE"));
        EXPECT_EQ(range.open, v.plausible ? std::optional(value) : std::nullopt);
        EXPECT_EQ(range.high24h, v.plausible ? std::optional(value) : std::nullopt);
        EXPECT_EQ(range.low24h, v.plausible ? std::optional(value) : std::nullopt);
        // A candle reads time, open, high, low, close. The second has the value as its close and
        // the third as its open, and either one is enough to drop the candle: three remain for a
        // real value, only the first for an absurd one.
        const auto ohlc = KrakenProvider::decodeCandles(body(
            R"({"error":[],"result":{"P":[[100,"1","1","1","1"],[200,"1","1","1","V"],[300,"V","1","1","1"]]}})",
            v));
        ASSERT_TRUE(ohlc);
        EXPECT_EQ(ohlc->size(), v.plausible ? 3 : 1);

        // The deepest pool quotes the absurd price: the token's next pool is taken instead.
        const auto pairs = DexScreenerProvider::decodePairs(body(
            R"([{"chainId":"base","baseToken":{"address":"0xA"},"priceUsd":"V","liquidity":{"usd":5000}},
                {"chainId":"base","baseToken":{"address":"0xA"},"priceUsd":"2","liquidity":{"usd":10}}])",
            v));
        ASSERT_TRUE(pairs);
        // Both pools belong to the same token, so one entry must remain. It would be the pool with
        // 5000 in liquidity, but an absurd price there hands the place to the pool with 10 and its
        // price of 2.
        const auto best = DexScreenerProvider::bestPairs(*pairs);
        ASSERT_EQ(best.size(), 1);
        // The chosen pair still carries its price as the provider sent it, so it is read with the
        // provider's own reader before it is compared.
        EXPECT_EQ(DexScreenerProvider::readPrice(best.begin()->priceUsd), v.plausible ? value : 2.0);

        // The relay sends its numbers bare and not as strings, so the value takes the way through
        // the JSON parser here. ETH at 2 must survive whatever BTC says.
        const auto relay = LumrikRelayProvider::decodePrices(
            body(R"({"v":1,"asOf":1767225600,"prices":{"BTC":{"usd":V},"ETH":{"usd":2}}})", v));
        ASSERT_TRUE(relay);
        EXPECT_EQ(relay->size(), v.plausible ? 2 : 1);
        const auto relayChart =
            LumrikRelayProvider::decodeChart(body(R"({"v":1,"points":[[100,1],[200,V]]})", v));
        ASSERT_TRUE(relayChart);
        EXPECT_EQ(relayChart->size(), v.plausible ? 2 : 1);
    }
}

// An answer about one share has nothing left once its price is unusable, so a lone quote fails as
// a bad response where a list of coins just gets shorter. Optional fields and chart points are
// dropped one by one, as for coins.
TEST(PlausiblePrices, StockQuotesAndChartPoints)
{
    for (const WireValue& v : kValues) {
        SCOPED_TRACE(v.text);
        const double value = valueOf(v);
        const auto yahoo = YahooFinance::quoteUpdate(
            body(R"({"chart":{"result":[{"meta":{"symbol":"AAPL","regularMarketPrice":V}}],"error":null}})",
                 v),
            kNow);
        EXPECT_EQ(yahoo.hasValue(), v.plausible);
        // An error exists only when there is no quote, so it is read in that case alone. It must
        // be the bad response and no other kind of failure.
        if (!yahoo)
            EXPECT_EQ(yahoo.error(), MarketDataError::badResponse());
        // With a good price of 2 the quote must come through in every row; the three optional
        // fields either hold the value or are empty.
        const auto yahooRange = YahooFinance::quoteUpdate(
            body(R"({"chart":{"result":[{"meta":{"symbol":"AAPL","regularMarketPrice":2,"previousClose":V,
                     "regularMarketDayHigh":V,"regularMarketDayLow":V}}],"error":null}})",
                 v),
            kNow);
        ASSERT_TRUE(yahooRange);
        // What an optional field should hold for this row: the number itself or nothing. The
        // relay's quote further down is held to the same expectation.
        const std::optional<double> kept = v.plausible ? std::optional(value) : std::nullopt;
        EXPECT_EQ(yahooRange->quote.previousClose, kept);
        EXPECT_EQ(yahooRange->quote.dayHigh, kept);
        EXPECT_EQ(yahooRange->quote.dayLow, kept);
        // Times and closes are parallel arrays. Dropping the second close must drop its time, 200,
        // as well and leave the first pair together.
        const auto yahooChart = YahooFinance::chartPoints(
            body(R"({"chart":{"result":[{"meta":{"symbol":"AAPL"},"timestamp":[100,200],
                     "indicators":{"quote":[{"close":[1,V]}]}}],"error":null}})",
                 v));
        ASSERT_TRUE(yahooChart);
        EXPECT_EQ(yahooChart->size(), v.plausible ? 2u : 1u);
        // The price comes from the last usable close of the series. For [1,V] that is the value
        // when it is plausible, else the 1 before it.
        const auto spark = YahooFinance::sparkUpdates(
            body(R"({"AAPL":{"symbol":"AAPL","timestamp":[100,200],"close":[1,V]}})", v));
        ASSERT_TRUE(spark);
        EXPECT_EQ(spark->value(QStringLiteral("AAPL")).price, v.plausible ? value : 1.0);

        // The relay's lone quote follows the same rule as Yahoo's: no usable price, no quote, and
        // a bad response as the error.
        const auto relay = StockRelayClient::decodeQuote(
            body(
                R"({"v":1,"symbol":"AAPL","price":V,"currency":"USD","exchange":"NMS","marketTime":1767225600})",
                v),
            kNow);
        EXPECT_EQ(relay.hasValue(), v.plausible);
        if (!relay)
            EXPECT_EQ(relay.error(), MarketDataError::badResponse());
        const auto relayRange = StockRelayClient::decodeQuote(
            body(
                R"({"v":1,"symbol":"AAPL","price":2,"currency":"USD","exchange":"NMS","marketTime":1767225600,
                     "previousClose":V,"dayHigh":V,"dayLow":V})",
                v),
            kNow);
        ASSERT_TRUE(relayRange);
        EXPECT_EQ(relayRange->quote.previousClose, kept);
        EXPECT_EQ(relayRange->quote.dayHigh, kept);
        EXPECT_EQ(relayRange->quote.dayLow, kept);
        const auto relayChart =
            StockRelayClient::decodeChart(body(R"({"v":1,"points":[[100,1],[200,V]]})", v));
        ASSERT_TRUE(relayChart);
        EXPECT_EQ(relayChart->size(), v.plausible ? 2u : 1u);
    }
}

// Only IDR carries the value; EUR at 0.9 or the other codes at 1.5 are always good. Fetched and
// stored sets can do without one rate, while the snapshot must be complete.
TEST(PlausiblePrices, ExchangeRates)
{
    QByteArray reference; // every reference code, IDR at the value
    // USD is the base of unitsPerUSD and is left out. Each entry ends with a comma, so the piece
    // needs one more entry after it: IDR, appended when the snapshot's text is put together.
    for (const QString& code : FXRateSet::referenceCodes())
        if (code != QLatin1String("USD") && code != QLatin1String("IDR"))
            reference += "\"" + code.toLatin1() + "\":1.5,";
    for (const WireValue& v : kValues) {
        SCOPED_TRACE(v.text);
        const double value = valueOf(v);
        const std::optional<double> kept = v.plausible ? std::optional(value) : std::nullopt;
        // Makes one empty answer of two cases, no set at all and a set without IDR. An empty
        // result therefore says that the absurd rate did not get through, not how much of the set
        // was kept.
        const auto idr = [](const std::optional<FXRateSet>& set) -> std::optional<double> {
            if (!set)
                return std::nullopt;
            // constFind only looks. It neither adds the code to the set nor turns a missing rate
            // into a zero.
            const auto it = set->unitsPerUSD.constFind(QStringLiteral("IDR"));
            return it == set->unitsPerUSD.constEnd() ? std::nullopt : std::optional(*it);
        };
        EXPECT_EQ(idr(FrankfurterProvider::makeRateSetV2(
                      body(R"([{"date":"2026-01-02","base":"USD","quote":"EUR","rate":0.9},
                               {"date":"2026-01-02","base":"USD","quote":"IDR","rate":V}])",
                           v),
                      kNow)),
                  kept);
        EXPECT_EQ(idr(FrankfurterProvider::makeRateSetV1(
                      body(R"({"base":"USD","date":"2026-01-02","rates":{"EUR":0.9,"IDR":V}})", v), kNow)),
                  kept);
        // This provider writes its codes in small letters, so the lookup of IDR also shows that
        // they are stored in capitals.
        EXPECT_EQ(idr(CurrencyAPIProvider::makeRateSet(
                      body(R"({"date":"2026-01-02","usd":{"eur":0.9,"idr":V}})", v), kNow)),
                  kept);
        EXPECT_EQ(
            idr(LumrikFXRelayProvider::makeRateSet(
                body(R"({"v":1,"asOf":"2026-01-02","base":"USD","rates":{"EUR":0.9,"IDR":V}})", v), kNow)),
            kept);
        // The shipped snapshot must price every reference code.
        const auto snapshot =
            FXRateSet::decodeSnapshot(R"({"asOf":"2026-01-02","source":"test","unitsPerUSD":{)" + reference +
                                      "\"IDR\":" + v.text + "}}");
        // All or nothing: one absurd rate refuses the whole snapshot, though every other code has
        // a good one.
        EXPECT_EQ(snapshot.has_value(), v.plausible);

        // A planted set in the settings file.
        test::TempDefaults defaults;
        // The set is written under the store's own key as raw bytes, past the code that would
        // normally save it, so it is the reading that has to filter. The settings are new for
        // every row and hold nothing from the row before.
        defaults->set(FXRateSet::storeKey(),
                      body(R"({"unitsPerUSD":{"EUR":0.9,"IDR":V},"asOf":800000000,"fetchedAt":800000000,
                               "source":"Frankfurter","isApproximate":false})",
                           v));
        const FXRateSet stored = FXRateSet::stored(*defaults);
        // The source shows that the planted set was read and not replaced by another one. Only its
        // IDR may be missing; EUR must still be there.
        EXPECT_EQ(stored.source, QStringLiteral("Frankfurter"));
        EXPECT_EQ(stored.rate(QStringLiteral("IDR")), kept);
        EXPECT_EQ(stored.rate(QStringLiteral("EUR")), 0.9);
    }
}

// The files are written by hand where each cache looks for them, so it is the check on loading
// that is tested. A value that was once saved must not return after a restart.
TEST(PlausiblePrices, PlantedCachesDoNotBringThemBack)
{
    for (const WireValue& v : kValues) {
        SCOPED_TRACE(v.text);
        // A new folder for every value, so no file of the row before can answer a load.
        QTemporaryDir dir;

        CryptoChartDiskCache charts(dir.filePath(QStringLiteral("MarketData/charts")));
        // The cache itself gives the path, so the planted file has the name it will look for,
        // however that name is formed.
        writeFile(charts.filePath(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD")),
                  body(R"({"v":1,"coinId":"BTC","range":"1D","currency":"USD","fetchedAt":800000000,
                           "points":[[1700000000,1],[1700000060,2],[1700000120,V]]})",
                       v));
        const auto chart = charts.load(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"));
        ASSERT_TRUE(chart) << "an absurd point is dropped, the chart kept";
        EXPECT_EQ(chart->chartData.size(), v.plausible ? 3u : 2u);

        PriceSnapshotFile last(dir.filePath(QStringLiteral("MarketData/last-prices.json")));
        // Two records, each the only one in its file: the first has the value as its price, the
        // second a good price of 2 and the value as its dollar price. Either one spoils the
        // record, and with no record left the load gives nothing.
        for (
            const char* record :
            {R"({"coinId":"BTC","symbol":"BTC","price":V,"change":0,"quoteCurrency":"USD","isApproximate":false,"isStale":false})",
             R"({"coinId":"BTC","symbol":"BTC","price":2,"usdPrice":V,"change":0,"quoteCurrency":"USD","isApproximate":false,"isStale":false})"}) {
            writeFile(last.path(), R"({"version":1,"savedAt":800000000,"currency":"USD","prices":[)" +
                                       body(record, v) + "]}");
            EXPECT_EQ(last.load().has_value(), v.plausible) << record;
        }

        StockDiskCache stocks(dir.filePath(QStringLiteral("Stocks")));
        // The path is spelled out, here and for the chart below, so it has to follow the names
        // StockDiskCache uses. With another name the load would find no file and the plausible
        // rows would fail.
        writeFile(dir.filePath(QStringLiteral("Stocks/quotes.json")),
                  body(R"({"v":1,"quotes":[{"symbol":"AAPL","price":V,"currency":"USD","exchangeCode":"NMS",
                           "marketTime":800000000,"kind":"equity","fetchedAt":800000000}]})",
                       v));
        const std::vector<StockQuote> quotes = stocks.loadQuotes();
        ASSERT_EQ(quotes.size(), v.plausible ? 1u : 0u);
        if (v.plausible)
            EXPECT_EQ(quotes.front().price, valueOf(v));
        writeFile(dir.filePath(QStringLiteral("Stocks/charts/c-AAPL.json")),
                  body(R"({"v":1,"charts":[{"symbol":"AAPL","range":"1D","fetchedAt":800000000,
                           "points":[{"time":800000000,"close":1},{"time":800000060,"close":V}]}]})",
                       v));
        // Unlike a quote without a price, a chart that loses one of its points is still a chart:
        // one entry comes back in every row, with two points or one.
        const std::vector<StockChart> stockCharts = stocks.loadCharts(QStringLiteral("AAPL"));
        ASSERT_EQ(stockCharts.size(), 1u) << "an absurd point is dropped, the chart kept";
        EXPECT_EQ(stockCharts.front().points.size(), v.plausible ? 2u : 1u);
    }
}
