// The providers' wire readers against the real samples in tests/fixtures/wire and against hostile bodies.
#include "support/HttpTestSupport.h"

#include "markets/data/CoinbaseProvider.h"
#include "markets/data/DexScreenerProvider.h"
#include "markets/data/KrakenProvider.h"
#include "markets/data/LumrikRelayProvider.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace lumrik;
using namespace lumrik::test;

namespace {
// Passed to the decoders that stamp quotes, so timestamps can be compared exactly.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
const FetchError kBadResponse = FetchError::from(MarketDataError::badResponse());

// The symbol must be valid, because the optional is opened unchecked.
AssetID listed(const char* symbol)
{
    return *AssetID::fromSymbol(QString::fromLatin1(symbol));
}
} // namespace

TEST(CoinbaseWire, ProductsSampleGivesTheUSDQuoteOnly)
{
    const auto quotes =
        CoinbaseProvider::decodeQuotes(wireSample(QStringLiteral("coinbase-products.json")), kNow);
    ASSERT_TRUE(quotes);
    ASSERT_EQ(quotes->size(), 1); // BTC-USD; BTC-USDC is quoted in USDC
    const MarketQuote& btc = quotes->first();
    EXPECT_EQ(btc.asset, listed("BTC"));
    EXPECT_EQ(btc.symbol, QStringLiteral("BTC"));
    EXPECT_DOUBLE_EQ(btc.priceUSD, 68925.98);
    EXPECT_DOUBLE_EQ(btc.change24h, -0.28225832119521);
    EXPECT_EQ(btc.volume24hUSD, 758532193.02);
    // The quote carries the time passed in by the caller, not one taken from the body.
    EXPECT_EQ(btc.timestamp, kNow);
    EXPECT_EQ(btc.provider, MarketProviderID::coinbase());
    EXPECT_EQ(btc.source, QStringLiteral("Coinbase"));
    EXPECT_FALSE(btc.isStale);

    // The same body serves as the listing source. The listing keeps the full product id as its
    // market, next to the bare coin symbol.
    const auto listings =
        CoinbaseProvider::decodeListings(wireSample(QStringLiteral("coinbase-products.json")));
    ASSERT_TRUE(listings);
    ASSERT_EQ(listings->size(), 1);
    EXPECT_EQ(listings->first().asset, QStringLiteral("BTC"));
    EXPECT_EQ(listings->first().name, QStringLiteral("Bitcoin"));
    EXPECT_EQ(listings->first().market, QStringLiteral("BTC-USD"));
}

TEST(CoinbaseWire, CandlesSampleComesOutOldestFirst)
{
    const auto points = CoinbaseProvider::decodeCandles(wireSample(QStringLiteral("coinbase-candles.json")));
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 2);
    // 1712188800 is 2024-04-04 00:00 UTC, the earlier of the two candles.
    EXPECT_EQ(points->at(0).timestamp.toSecsSinceEpoch(), 1712188800);
    EXPECT_DOUBLE_EQ(points->at(0).price, 66314.59);
    EXPECT_DOUBLE_EQ(points->at(1).price, 66181.6);
    EXPECT_TRUE(CoinbaseProvider::decodeCandles(wireSample(QStringLiteral("coinbase-candles-docs.json"))));
    // An error body is not a products answer.
    EXPECT_EQ(
        CoinbaseProvider::decodeQuotes(wireSample(QStringLiteral("coinbase-error-404.json")), kNow).error(),
        kBadResponse);
}

TEST(CoinbaseWire, ProductRulesAndHostileBodies)
{
    // Wraps the given fields in a product that is otherwise online and quoted in USD, so a
    // rejected case can only be due to those fields.
    const auto product = [](const QString& fields) {
        return QStringLiteral(
                   R"({"products":[{"product_id":"X-USD","quote_currency_id":"USD","status":"online",%1}]})")
            .arg(fields)
            .toUtf8();
    };
    struct Case {
        QString fields;
        int quotes;
    };
    // These products are well formed but may be unusable, and an unusable one is skipped while the
    // answer still succeeds. A price must be a plain positive number, without a leading space or a
    // decimal comma. The symbol comes from the base currency and not from the product id, which is
    // X-USD throughout.
    const Case cases[] = {
        {QStringLiteral(R"("base_currency_id":"sol","price":"150.5")"), 1},
        {QStringLiteral(R"("base_currency_id":"SOL","price":"0")"), 0},
        {QStringLiteral(R"("base_currency_id":"SOL","price":"-3")"), 0},
        {QStringLiteral(R"("base_currency_id":"SOL","price":" 3")"), 0},
        {QStringLiteral(R"("base_currency_id":"SOL","price":"3,5")"), 0},
        {QStringLiteral(R"("base_currency_id":"SOL","price":"nan")"), 0},
        {QStringLiteral(R"("base_currency_id":"SOL","price":"3","trading_disabled":true)"), 0},
        {QStringLiteral(R"("base_currency_id":"SO.L","price":"3")"), 0},
        {QStringLiteral(R"("price":"3")"), 0},
    };
    for (const Case& c : cases) {
        const auto quotes = CoinbaseProvider::decodeQuotes(product(c.fields), kNow);
        ASSERT_TRUE(quotes) << c.fields.toStdString();
        EXPECT_EQ(quotes->size(), c.quotes) << c.fields.toStdString();
    }
    // Side figures are more forgiving than the price: an unreadable high becomes empty and an
    // unreadable change becomes 0, and the quote stays.
    const auto sol = CoinbaseProvider::decodeQuotes(
        product(QStringLiteral(
            R"("base_currency_id":"sol","price":"1","high_24h":"","price_percentage_change_24h":"x")")),
        kNow);
    EXPECT_EQ(sol->first().symbol, QStringLiteral("SOL"));
    EXPECT_EQ(sol->first().high24hUSD, std::nullopt);
    EXPECT_EQ(sol->first().change24h, 0);
    // Wrong structure, in contrast, fails the whole body: no product list, a product without its
    // id, a price sent as a number, or a flag sent as text.
    for (const char* body : {"", "[]", "{}", "{\"products\":5}", "{\"products\":[{}]}",
                             R"({"products":[{"product_id":"A-USD","price":12}]})",
                             R"({"products":[{"product_id":"A-USD","trading_disabled":"no"}]})"})
        EXPECT_EQ(CoinbaseProvider::decodeQuotes(QByteArray(body), kNow).error(), kBadResponse) << body;
    // Fiat bases are never listed as coins.
    const auto fiat = CoinbaseProvider::decodeListings(
        R"({"products":[{"product_id":"EUR-USD","quote_currency_id":"USD","status":"online","base_currency_id":"EUR","base_name":""}]})");
    EXPECT_TRUE(fiat->isEmpty());
}

TEST(CoinbaseWire, ChartWindowsFollowTheRangeTable)
{
    const qint64 now = 1'800'000'000;
    auto windows = CoinbaseProvider::candleWindows(TimeRange::OneHour, now);
    ASSERT_EQ(windows.size(), 1);
    // 3600 s is the full hour, so one window covers this range.
    EXPECT_EQ(windows[0].end - windows[0].start, 3600);
    windows = CoinbaseProvider::candleWindows(TimeRange::OneYear, now);
    ASSERT_EQ(windows.size(), 2);
    // 25920000 s is 300 days, less than a year, so a second window has to cover the rest up to
    // now.
    EXPECT_EQ(windows[0].end - windows[0].start, 25920000);
    EXPECT_EQ(windows[1].end, now);
    // The order differs by range: for one year the window ending now comes last, while here it
    // comes first. Code that walks the windows must not assume one order.
    windows = CoinbaseProvider::candleWindows(TimeRange::All, now);
    EXPECT_EQ(windows.size(), 25);
    EXPECT_EQ(windows.first().end, now); // newest first
}

TEST(KrakenWire, TickerSamplesWithPrefixedAndPlainPairKeys)
{
    const auto tickers = KrakenProvider::decodeTickers(wireSample(QStringLiteral("kraken-ticker.json")));
    ASSERT_TRUE(tickers);
    // Tickers are keyed by the pair name in the answer, which may be the prefixed XXBTZUSD or a
    // plain one such as XBTUSDT below. Callers must look them up under that same name.
    ASSERT_TRUE(tickers->contains(QStringLiteral("XXBTZUSD")));
    const auto& t = tickers->value(QStringLiteral("XXBTZUSD"));
    EXPECT_DOUBLE_EQ(t.last, 30303.2);
    EXPECT_EQ(t.open, 30502.8);
    EXPECT_EQ(t.high24h, 31631.0);
    EXPECT_EQ(t.volume24h, 4412.73601799);
    EXPECT_EQ(t.vwap24h, 30689.13205);

    const auto recorded =
        KrakenProvider::decodeTickers(wireSample(QStringLiteral("kraken-ticker-recorded.json")));
    ASSERT_TRUE(recorded);
    EXPECT_DOUBLE_EQ(recorded->value(QStringLiteral("XBTUSDT")).last, 105899.4);
    EXPECT_TRUE(KrakenProvider::decodeTickers(wireSample(QStringLiteral("kraken-ticker-example2.json"))));
}

TEST(KrakenWire, ErrorsMapToTypedErrors)
{
    // The reader gets only a body, so 400 and 503 are codes it assigns from Kraken's error texts,
    // not HTTP statuses it received.
    EXPECT_EQ(
        KrakenProvider::decodeTickers(wireSample(QStringLiteral("kraken-error-unknown-pair.json"))).error(),
        FetchError::from(MarketDataError::badRequest(400)));
    EXPECT_EQ(
        KrakenProvider::decodeTickers(wireSample(QStringLiteral("kraken-error-invalid-key.json"))).error(),
        kBadResponse);
    // Two different texts mean the same limit. The 0 is fixed here, as the texts hold no waiting
    // time.
    EXPECT_EQ(KrakenProvider::checkKrakenErrors({QStringLiteral("EGeneral:Too many requests")}),
              MarketDataError::rateLimited(0));
    EXPECT_EQ(KrakenProvider::checkKrakenErrors({QStringLiteral("EAPI:Rate limit exceeded")}),
              MarketDataError::rateLimited(0));
    EXPECT_EQ(KrakenProvider::checkKrakenErrors({QStringLiteral("EService:Unavailable")}),
              MarketDataError::unavailable(503));
    // An empty error list means success, so the caller goes on to read the result.
    EXPECT_EQ(KrakenProvider::checkKrakenErrors({}), std::nullopt);
    // The error list is required even next to a result, and a pair without its "c" array, or with
    // a number inside it, fails the whole body.
    for (const char* body :
         {"", "[]", R"({"result":{}})", R"({"error":"x"})", R"({"error":[],"result":{"P":{"o":"1"}}})",
          R"({"error":[],"result":{"P":{"c":[1]}}})"})
        EXPECT_EQ(KrakenProvider::decodeTickers(QByteArray(body)).error(), kBadResponse) << body;
    // A ticker without a usable last price gives no ticker.
    const auto empty =
        KrakenProvider::decodeTickers(R"({"error":[],"result":{"P":{"c":[]},"Q":{"c":["0x"]}}})");
    // Here the types are right but the price is missing or unreadable, so both pairs are dropped
    // and the answer is an empty success.
    EXPECT_TRUE(empty->isEmpty());
}

TEST(KrakenWire, OHLCSamplesSkipTheLastKey)
{
    const auto candles = KrakenProvider::decodeCandles(wireSample(QStringLiteral("kraken-ohlc.json")));
    ASSERT_TRUE(candles);
    ASSERT_EQ(candles->size(), 4);
    EXPECT_EQ(candles->first().time, 1688671200);
    EXPECT_DOUBLE_EQ(candles->first().open, 30306.1);
    EXPECT_DOUBLE_EQ(candles->first().close, 30305.7);
    EXPECT_DOUBLE_EQ(candles->last().close, 30295.0);
    const auto recorded =
        KrakenProvider::decodeCandles(wireSample(QStringLiteral("kraken-ohlc-recorded.json")));
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->size(), 721);
    // "last" sits beside the pair in the result but holds no candles. A result with nothing else
    // has no pair to read and is refused.
    EXPECT_EQ(KrakenProvider::decodeCandles(R"({"error":[],"result":{"last":1}})").error(), kBadResponse);
    EXPECT_EQ(KrakenProvider::decodeCandles(R"({"error":[],"result":{"P":[1,2]}})").error(), kBadResponse);
    // A row is time, open, high, low, close. The first has only four values and the second a text
    // as its time, so both are skipped; the third gives open 2 and close 3. Rows that are not
    // arrays, as in the body above, fail the whole answer instead.
    const auto skipped = KrakenProvider::decodeCandles(
        R"({"error":[],"result":{"P":[[1,"1","1","1"],["t","1","1","1","1"],[5,"2","2","2","3"]]}})");
    ASSERT_EQ(skipped->size(), 1);
    EXPECT_EQ(skipped->first().close, 3);
}

TEST(KrakenWire, ReferencePriceTakesOpenOrCloseByDistance)
{
    // A candle is start time, open and close; these two start 900 s apart, which is also the
    // interval passed in.
    const QList<KrakenProvider::Candle> candles{{1000, 10, 11}, {1900, 20, 21}};
    // The latest candle starting at or before the wanted time is used. At 2500 that is the one
    // from 1900: its open is taken although its end at 2800 is nearer. At 2800 the full interval
    // has passed, so its close applies.
    EXPECT_EQ(KrakenProvider::referencePrice(candles, 2500, 900), 20.0); // 600 s after the start: open
    EXPECT_EQ(KrakenProvider::referencePrice(candles, 2800, 900), 21.0); // 900 s: close
    // 900 lies before the first candle, so there is no price to refer to.
    EXPECT_EQ(KrakenProvider::referencePrice(candles, 900, 900), std::nullopt);
}

TEST(KrakenWire, PairListingsUseAliasesAndUSDPairsOnly)
{
    const auto docs = KrakenProvider::decodePairs(wireSample(QStringLiteral("kraken-assetpairs.json")));
    ASSERT_TRUE(docs);
    ASSERT_EQ(docs->size(), 1);
    // Kraken's own code XBT becomes BTC, while the market keeps Kraken's key for later requests.
    EXPECT_EQ(docs->first().asset, QStringLiteral("BTC"));
    EXPECT_EQ(docs->first().market, QStringLiteral("XXBTZUSD"));
    EXPECT_TRUE(KrakenProvider::decodePairs(wireSample(QStringLiteral("kraken-assetpairs-recorded.json")))
                    ->isEmpty());

    // XDG is renamed to DOGE, and EUR is dropped as a fiat base. The two ETH pairs have no
    // "wsname", so their base is "ETHUSD" without USD. "OFF" falls out by its status, and "NOBASE"
    // because "ADAEUR" does not end in USD.
    const auto pairs = KrakenProvider::decodePairs(R"({"error":[],"result":{
        "XDGUSD":{"wsname":"XDG/USD","quote":"ZUSD"},
        "ZEURZUSD":{"wsname":"EUR/USD","quote":"ZUSD"},
        "ETHUSD":{"altname":"ETHUSD","quote":"USD"},
        "AETHUSD":{"altname":"ETHUSD","quote":"USD"},
        "OFF":{"wsname":"ADA/USD","quote":"ZUSD","status":"cancel_only"},
        "NOBASE":{"altname":"ADAEUR","quote":"ZUSD"}}})");
    ASSERT_TRUE(pairs);
    QStringList seen;
    for (const MarketListing& l : *pairs)
        seen << l.asset + QLatin1Char('=') + l.market;
    // One listing is left per coin: AETHUSD sorts before ETHUSD and wins. The result follows the
    // market keys, not the coins, or DOGE would come first.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("ETH=AETHUSD"), QStringLiteral("DOGE=XDGUSD")}));
}

TEST(DexScreenerWire, SamplesOfBothEndpoints)
{
    const auto tokens =
        DexScreenerProvider::decodePairs(wireSample(QStringLiteral("dexscreener-tokens-v1.json")));
    ASSERT_TRUE(tokens);
    ASSERT_EQ(tokens->size(), 1);
    const auto& sol = tokens->first();
    EXPECT_EQ(sol.chainId, QStringLiteral("solana"));
    EXPECT_EQ(sol.baseToken.symbol, QStringLiteral("SOL"));
    // The price stays text at this stage; readPrice() turns such text into a number.
    EXPECT_EQ(sol.priceUsd, QStringLiteral("100.17"));
    EXPECT_EQ(sol.liquidityUsd, 14247194.46);
    EXPECT_EQ(sol.txnsH24->buys, 139017);
    const auto best = DexScreenerProvider::bestPairs(*tokens);
    // The key joins chain and token address with a colon, the address in lower case, so lookups
    // must build it the same way.
    EXPECT_TRUE(best.contains(QStringLiteral("solana:so11111111111111111111111111111111111111112")));

    const auto envelope =
        DexScreenerProvider::decodePairs(wireSample(QStringLiteral("dexscreener-latest-dex-envelope.json")));
    ASSERT_TRUE(envelope);
    ASSERT_EQ(envelope->size(), 2);
    EXPECT_EQ(envelope->at(0).baseToken.symbol, QStringLiteral("babyDOJO"));
    // Creation times are in milliseconds: 1710685033 s is 17 March 2024.
    EXPECT_EQ(envelope->at(0).pairCreatedAt, 1710685033000.0);
    // The thin second pool (28 trades, 599.5 liquidity) and the first both count; the most liquid wins.
    EXPECT_EQ(DexScreenerProvider::bestPair(*envelope)->liquidityUsd, 879284.45);
}

TEST(DexScreenerWire, LenientArraysStrictPairs)
{
    const QByteArray good = R"({"chainId":"base","baseToken":{"address":"0xA"}})";
    // Puts the pair under test between two good ones. A count of 2 means only the middle one was
    // dropped, and 3 means it was accepted.
    const auto list = [&](const QByteArray& middle) { return "[" + good + "," + middle + "," + good + "]"; };
    struct Case {
        QByteArray body;
        int pairs;
    };
    // A faulty pair costs only itself, unlike a faulty Coinbase product. Chain and base token
    // address are required, and a field of the wrong type, such as a numeric price or a text
    // liquidity, drops the pair. A null liquidity, an empty "h24" and unknown keys do no harm.
    const Case cases[] = {
        {"[]", 0},
        {"{}", 0},
        {R"({"pairs":null})", 0},
        {"[1,2]", 0},
        {list(R"({"chainId":"base"})"), 2},
        {list(R"({"chainId":"base","baseToken":{"address":"0xB"},"priceUsd":1.5})"), 2},
        {list(R"({"chainId":"base","baseToken":{"address":"0xB"},"liquidity":{"usd":"1"}})"), 2},
        {list(R"({"chainId":"base","baseToken":{"address":"0xB"},"liquidity":null})"), 3},
        {list(R"({"chainId":"base","baseToken":{"symbol":"B"}})"), 2},
        {list(R"({"baseToken":{"address":"0xB"}})"), 2},
        {list(R"({"chainId":"base","baseToken":{"address":"0xB"},"txns":{"h24":{}},"extra":[1]})"), 3},
    };
    for (const Case& c : cases) {
        const auto pairs = DexScreenerProvider::decodePairs(c.body);
        ASSERT_TRUE(pairs) << c.body.constData();
        EXPECT_EQ(pairs->size(), c.pairs) << c.body.constData();
    }
    // Only an array, or an object whose "pairs" is an array, null or absent, counts as an answer;
    // these bodies are neither.
    for (const char* body : {R"({"pairs":5})", "plain text", "5", "\"x\""})
        EXPECT_EQ(DexScreenerProvider::decodePairs(QByteArray(body)).error(), kBadResponse) << body;
}

TEST(RelayWire, PricesChartAndAssets)
{
    // Only BTC and ETH survive. The others have a zero price, a hyphen in the symbol, or a symbol
    // of 21 letters.
    const auto prices = LumrikRelayProvider::decodePrices(
        R"({"v":1,"asOf":1767225600,"prices":{"btc":{"usd":90000,"chg24h":1.5},"ETH":{"usd":3000},
            "ZERO":{"usd":0},"A-B":{"usd":1},"ABCDEFGHIJKLMNOPQRSTU":{"usd":1}}})");
    ASSERT_TRUE(prices);
    ASSERT_EQ(prices->size(), 2);
    // The key is normalized, so BTC finds the entry sent as "btc", but the quote's symbol keeps
    // the spelling of the body.
    EXPECT_EQ(prices->constFind(listed("BTC"))->symbol, QStringLiteral("btc"));
    EXPECT_EQ(prices->constFind(listed("BTC"))->change24h, 1.5);
    // A missing change reads as 0, the same as no movement.
    EXPECT_EQ(prices->constFind(listed("ETH"))->change24h, 0);
    // The body's single "asOf" dates the quotes: 1767225600 is 2026-01-01 00:00 UTC.
    EXPECT_EQ(prices->constFind(listed("ETH"))->timestamp.toSecsSinceEpoch(), 1767225600);
    // The version must be present and equal to 1 and "asOf" must be there. A price sent as text
    // fails the whole body, while the zero price above cost only its own entry.
    for (const char* body :
         {R"({"v":2,"asOf":1,"prices":{}})", R"({"asOf":1,"prices":{}})", R"({"v":1,"prices":{}})",
          R"({"v":1,"asOf":1,"prices":{"A":{"usd":"1"}}})", "[]"})
        EXPECT_EQ(LumrikRelayProvider::decodePrices(QByteArray(body)).error(), kBadResponse) << body;

    // Points are time and price. [100,1,9] reads with its extra value ignored, [200] lacks a price
    // and [150,-1] has a negative one, which leaves 100 and 300, sorted by time.
    const auto chart =
        LumrikRelayProvider::decodeChart(R"({"v":1,"points":[[300,3],[100,1,9],[200],[150,-1]]})");
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->size(), 2);
    EXPECT_EQ(chart->first().price, 1);
    // A text where a number belongs refuses the chart rather than skipping the point.
    EXPECT_EQ(LumrikRelayProvider::decodeChart(R"({"v":1,"points":[["1",2]]})").error(), kBadResponse);

    // USD and EUR are dropped as fiat. An empty name is replaced by the upper-cased symbol, and
    // the market is built from the symbol, as in "SOL-USD". SOL stays ahead of ETH, so the order
    // of the body is kept.
    const auto assets = LumrikRelayProvider::decodeAssets(
        R"({"v":1,"assets":[{"s":"usd"},{"s":"eur","n":"Euro"},{"s":"sol","n":""},{"s":"eth","n":"Ether"}]})");
    ASSERT_TRUE(assets);
    ASSERT_EQ(assets->size(), 2);
    EXPECT_EQ(assets->first().name, QStringLiteral("SOL"));
    EXPECT_EQ(assets->first().market, QStringLiteral("SOL-USD"));
}

TEST(ProviderWire, HostileBodiesNeverCrash)
{
    // The length 3 is needed, or the byte array would end at the first zero byte. The long runs of
    // brackets test parsers that recurse by depth, and values near 1e308 test conversions to dates
    // and integers, where such a double does not fit.
    QList<QByteArray> bodies{QByteArray(),
                             QByteArray("\0\0\0", 3),
                             QByteArray(200000, '['),
                             QByteArray("{\"a\":") + QByteArray(100000, '{'),
                             R"({"v":1e308,"asOf":-1e308,"prices":{"X":{"usd":1e308}}})",
                             R"({"v":1,"points":[[1e308,1e308],[-1e300,5]]})",
                             R"({"error":[],"result":{"P":[[1e308,"1e308","1","1","nan"]]}})",
                             R"({"candles":[{"start":"1e300","close":"1"}]})"};
    // Each body goes to every reader below, not just the one whose format it imitates. The results
    // are ignored, as the test only asks that the calls return; a new reader should be added here
    // too.
    for (const QByteArray& body : bodies) {
        (void)CoinbaseProvider::decodeQuotes(body, kNow);
        (void)CoinbaseProvider::decodeCandles(body);
        (void)KrakenProvider::decodeTickers(body);
        (void)KrakenProvider::decodeCandles(body);
        (void)KrakenProvider::decodePairs(body);
        (void)DexScreenerProvider::decodePairs(body);
        (void)LumrikRelayProvider::decodePrices(body);
        (void)LumrikRelayProvider::decodeChart(body);
        (void)LumrikRelayProvider::decodeAssets(body);
    }
    SUCCEED();
}

// Qt programs take LC_NUMERIC from the user's locale; wire numbers keep their decimal point regardless.
TEST(ProviderWire, PricesReadTheSameUnderACommaDecimalLocale)
{
    // The returned pointer may refer to storage that later setlocale calls overwrite, so the name
    // is copied before the locale changes.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale gives null and changes nothing if the locale is not installed. The test then fails
    // rather than passing without having tried a comma locale.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        FAIL() << "the de_DE.UTF-8 locale is missing (scripts/deps.sh test generates it)";
    // Confirms the comma is in effect; otherwise the reads below would prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const auto tickers = KrakenProvider::decodeTickers(wireSample(QStringLiteral("kraken-ticker.json")));
    const auto quotes =
        CoinbaseProvider::decodeQuotes(wireSample(QStringLiteral("coinbase-products.json")), kNow);
    const auto dexPrice = DexScreenerProvider::readPrice(QStringLiteral("100.17"));
    // A comma price must stay unreadable even where the locale would accept it, so the same text
    // reads alike on different machines.
    const auto commaPrice = DexScreenerProvider::readPrice(QStringLiteral("100,17"));
    // The locale belongs to the whole process, so it goes back before the checks, where a failed
    // ASSERT would leave the test early.
    std::setlocale(LC_NUMERIC, previous.c_str());

    ASSERT_TRUE(tickers);
    // A reader that followed the locale would stop at the point and give 30303 instead of 30303.2.
    EXPECT_DOUBLE_EQ(tickers->value(QStringLiteral("XXBTZUSD")).last, 30303.2);
    EXPECT_EQ(tickers->value(QStringLiteral("XXBTZUSD")).vwap24h, 30689.13205);
    ASSERT_TRUE(quotes);
    ASSERT_EQ(quotes->size(), 1);
    EXPECT_DOUBLE_EQ(quotes->first().priceUSD, 68925.98);
    EXPECT_EQ(dexPrice, 100.17);
    EXPECT_EQ(commaPrice, std::nullopt);
}
