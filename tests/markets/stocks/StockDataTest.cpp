/*
 * Checks stock data on its way from a raw answer to a stored quote or chart. The first tests call
 * parsers, symbol rules, trading hours, back-off and the disk cache directly with fixed times. The
 * router tests run real requests against local HTTP servers, with a relay server standing beside
 * the chart and search hosts. The store tests swap the source for a fake with prepared answers and
 * use a manual clock, so work goes on only as a test runs the due timers and the event loop. There
 * the order of preparing answers, starting a load and advancing time decides the result.
 */
#include "markets/MarketsTestSupport.h"
#include "markets/stocks/ExchangeSchedule.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockDataRouter.h"
#include "markets/stocks/StockDiskCache.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/StockRelayClient.h"
#include "markets/stocks/YahooFinance.h"
#include "support/CapturedLog.h"
#include "support/HttpTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>

namespace lumrik {
namespace {

// The zone is given as UTC, so the expected times do not depend on the zone of the machine that
// runs the tests.
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

QDateTime epoch(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

// ---- Yahoo answers, from the real wire samples ----

TEST(YahooFinanceTest, ChartSampleGivesQuoteAndPoints)
{
    const QDateTime now = utc(2025, 2, 20, 12, 0);
    const auto update = YahooFinance::quoteUpdate(test::wireSample(QStringLiteral("yahoo-chart.json")), now);
    ASSERT_TRUE(update);
    const StockQuote& q = update->quote;
    EXPECT_EQ(q.symbol, QStringLiteral("BTC-USD"));
    EXPECT_EQ(q.price, 97208.17);
    EXPECT_FALSE(q.previousClose) << "a range of \"\" is no day answer";
    EXPECT_EQ(q.currency, QStringLiteral("USD"));
    EXPECT_EQ(q.exchangeCode, QStringLiteral("CCC"));
    EXPECT_EQ(q.timeZone, QStringLiteral("UTC"));
    EXPECT_EQ(q.marketTime, epoch(1740051840));
    ASSERT_TRUE(q.session);
    // The regular period runs from 00:00 to 23:59 UTC on 2025-02-20, as fits a market that trades
    // round the clock.
    EXPECT_EQ(q.session->regular, (DateInterval{epoch(1740009600), epoch(1740095940)}));
    EXPECT_FALSE(q.session->pre) << "zero-length periods are dropped";
    EXPECT_FALSE(q.session->post);
    // The volume, about 27.9 billion, is above the 4.29 billion that even an unsigned 32-bit
    // integer can hold.
    EXPECT_EQ(q.volume, 27909466112.0) << "read as a double, not a 32-bit integer";
    EXPECT_EQ(q.kind, StockKind::Other);
    EXPECT_EQ(q.fetchedAt, now);
    EXPECT_TRUE(update->dayPoints.empty());

    const auto points = YahooFinance::chartPoints(test::wireSample(QStringLiteral("yahoo-chart.json")));
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 3u);
    EXPECT_EQ(points->front().time, epoch(1577836800));
    EXPECT_EQ(points->front().close, 7200.17431640625);
}

// Covers a stock with trading hours: a monthly chart with a split, a day without trades, a chart
// without data and an unknown symbol.
TEST(YahooFinanceTest, AppleSamples)
{
    const QDateTime now = utc(2025, 2, 20, 20, 59);
    const auto split = YahooFinance::quoteUpdate(
        test::wireSample(QStringLiteral("yahoo-chart-aapl-split-events.json")), now);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->quote.price, 244.87);
    EXPECT_EQ(split->quote.exchangeCode, QStringLiteral("NMS"));
    EXPECT_EQ(split->quote.timeZone, QStringLiteral("America/New_York"));
    ASSERT_TRUE(split->quote.session);
    EXPECT_TRUE(split->quote.session->pre && split->quote.session->post) << "three sessions";
    const auto points =
        YahooFinance::chartPoints(test::wireSample(QStringLiteral("yahoo-chart-aapl-split-events.json")));
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 49u);
    // 1598880600 is 13:30 UTC on 2020-08-31, which is 09:30 in New York.
    EXPECT_EQ(points->front().time, epoch(1598880600));
    EXPECT_EQ(points->front().close, 129.0399932861328);

    // A day without trades still gives a usable quote: the list of day points is empty, but the
    // previous close is there.
    const auto minute = YahooFinance::quoteUpdate(
        test::wireSample(QStringLiteral("yahoo-chart-aapl-1m-no-trading.json")), now);
    ASSERT_TRUE(minute);
    EXPECT_TRUE(minute->dayPoints.empty());
    EXPECT_EQ(minute->quote.previousClose, 244.47);

    // A body without data is a valid, empty chart but no valid quote, because a quote cannot do
    // without a price. Callers of chartPoints therefore have to expect an empty list as a success.
    const QByteArray nodata = test::wireSample(QStringLiteral("yahoo-chart-nodata.json"));
    const auto empty = YahooFinance::chartPoints(nodata);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(YahooFinance::quoteUpdate(nodata, now).error(), MarketDataError::badResponse());

    // The error object in the body is enough for a 404; no HTTP status is passed to the parser.
    const QByteArray notFound = test::wireSample(QStringLiteral("yahoo-error-404.json"));
    EXPECT_EQ(YahooFinance::quoteUpdate(notFound, now).error(), MarketDataError::badRequest(404));
    EXPECT_EQ(YahooFinance::chartPoints(notFound).error(), MarketDataError::badRequest(404));
}

TEST(YahooFinanceTest, HostileChartBodies)
{
    const QDateTime now = utc(2025, 1, 1, 0, 0);
    // Wraps extra meta fields in an otherwise complete body, so a case differs from a good answer
    // just in the field it names.
    const auto meta = [](const char* extra) {
        return QByteArray(R"({"chart":{"result":[{"meta":{"symbol":"AAPL",)") + extra + "}}]}}";
    };
    // An error of nullopt marks the case that must be parsed with success.
    struct Case {
        const char* name;
        QByteArray body;
        std::optional<MarketDataError> error;
    };
    // A null result with an error object reads as 404, while an empty result without an error is a
    // bad response. A symbol may have at most 15 characters, a price must be a number above zero,
    // and a null among the timestamps refuses the whole body. The deeply nested body has to end as
    // an ordinary error too.
    const std::vector<Case> cases{
        {"not json", "<html>", MarketDataError::badResponse()},
        {"error object without result", R"({"chart":{"result":null,"error":{}}})",
         MarketDataError::badRequest(404)},
        {"neither", R"({"chart":{"result":[],"error":null}})", MarketDataError::badResponse()},
        {"price as text", meta(R"("regularMarketPrice":"1")"), MarketDataError::badResponse()},
        {"zero price", meta(R"("regularMarketPrice":0)"), MarketDataError::badResponse()},
        {"16-character symbol",
         R"({"chart":{"result":[{"meta":{"symbol":"ABCDEFGHIJKLMNOP","regularMarketPrice":1}}]}})",
         MarketDataError::badResponse()},
        {"null inside timestamps",
         R"({"chart":{"result":[{"meta":{"symbol":"A","regularMarketPrice":1},"timestamp":[1,null]}]}})",
         MarketDataError::badResponse()},
        {"only null closes",
         R"({"chart":{"result":[{"meta":{"symbol":"A"},"timestamp":[1,2],"indicators":{"quote":[{"close":[null,null]}]}}]}})",
         MarketDataError::badResponse()},
        {"deep nesting", QByteArray(5000, '[') + QByteArray(5000, ']'), MarketDataError::badResponse()},
        {"no currency", meta(R"("regularMarketPrice":2,"currency":null)"), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto update = YahooFinance::quoteUpdate(c.body, now);
        if (c.error) {
            ASSERT_FALSE(update) << c.name;
            EXPECT_EQ(update.error(), *c.error) << c.name;
        } else {
            ASSERT_TRUE(update) << c.name;
            EXPECT_TRUE(update->quote.currency.isEmpty()) << "an unknown currency is never taken for dollars";
        }
    }
    // Points: sorted (stable), unusable closes skipped, the surplus of the longer list ignored.
    const auto points = YahooFinance::chartPoints(
        R"({"chart":{"result":[{"meta":{"symbol":"A"},"timestamp":[30,10,10,40,50],)"
        R"("indicators":{"quote":[{"close":[3,1,2,-1]}]}}]}})");
    // The pairs are 30 with 3, 10 with 1, 10 with 2 and 40 with -1; the time 50 has no close. The
    // negative close is dropped, and sorting by time gives 1, 2, 3, with the two points at 10 in
    // their given order.
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 3u);
    EXPECT_EQ((*points)[0].close, 1);
    EXPECT_EQ((*points)[1].close, 2);
    EXPECT_EQ((*points)[2].close, 3);
}

TEST(YahooFinanceTest, SparkAndSearch)
{
    // The timestamps come in falling order, so the price is taken from the latest time, 2, and not
    // from the last entry. The entry with an invalid symbol and the one without a usable close are
    // left out and do not spoil the MSFT entry.
    const auto sparks = YahooFinance::sparkUpdates(
        R"({"MSFT":{"timestamp":[2,1],"close":[11,10],"previousClose":0,"chartPreviousClose":9},)"
        R"("bad symbol!":{"timestamp":[1],"close":[1]},"EMPTY":{"timestamp":[1],"close":[null]}})");
    ASSERT_TRUE(sparks);
    ASSERT_EQ(sparks->size(), 1);
    const StockSparkUpdate& msft = sparks->value(QStringLiteral("MSFT"));
    EXPECT_EQ(msft.price, 11);
    EXPECT_EQ(msft.marketTime, epoch(2));
    EXPECT_FALSE(msft.previousClose) << "a present previous close of 0 does not fall back";
    // A close of the wrong type fails the whole answer, unlike an entry that merely has nothing
    // usable in it.
    EXPECT_FALSE(YahooFinance::sparkUpdates(R"({"A":{"close":"x"}})"));

    const auto results = YahooFinance::searchResults(test::wireSample(QStringLiteral("yahoo-search.json")));
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 2u);
    EXPECT_EQ((*results)[0].info, (StockInfo{QStringLiteral("AAPL"), QStringLiteral("Apple Inc."),
                                             QStringLiteral("NASDAQ"), StockKind::Equity}));
    EXPECT_EQ((*results)[1].info.symbol, QStringLiteral("AAPU"));
    EXPECT_EQ((*results)[1].info.kind, StockKind::Etf);
    const auto btc =
        YahooFinance::searchResults(test::wireSample(QStringLiteral("yahoo-search-btc-usd.json")));
    ASSERT_TRUE(btc);
    ASSERT_EQ(btc->size(), 1u);
    EXPECT_EQ((*btc)[0].info.symbol, QStringLiteral("0P0001P539"));
    EXPECT_EQ((*btc)[0].info.kind, StockKind::Fund);
}

TEST(YahooFinanceTest, RequestAddresses)
{
    const YahooHosts hosts;
    // In a query a plain + can be read as a space and & starts the next parameter, so both have to
    // be percent-encoded inside the search text.
    const QUrl search = YahooFinance::searchURL(hosts, QStringLiteral("a+b&c"));
    EXPECT_EQ(search.host(), QStringLiteral("query1.finance.yahoo.com"));
    EXPECT_TRUE(
        search.toString(QUrl::FullyEncoded).contains(QStringLiteral("q=a%2Bb%26c&quotesCount=8&newsCount=0")))
        << search.toString(QUrl::FullyEncoded).toStdString();
    const QUrl chart = YahooFinance::chartURL(hosts, QStringLiteral("^GSPC"), TimeRange::All);
    EXPECT_EQ(chart.host(), QStringLiteral("query2.finance.yahoo.com"));
    EXPECT_EQ(
        chart.toString(QUrl::FullyEncoded),
        QStringLiteral("https://query2.finance.yahoo.com/v8/finance/chart/%5EGSPC?range=max&interval=1mo"));
    // The hour view has no request of its own: it asks for the same address as the day view.
    EXPECT_EQ(YahooFinance::chartURL(hosts, QStringLiteral("A"), TimeRange::OneHour),
              YahooFinance::chartURL(hosts, QStringLiteral("A"), TimeRange::OneDay));
    // The slash and the question mark are encoded, so an odd symbol stays one path segment and can
    // neither change the path nor start a query.
    const QUrl hostile = YahooFinance::chartURL(hosts, QStringLiteral("../x?y"), TimeRange::OneDay);
    EXPECT_EQ(hostile.path(QUrl::FullyEncoded), QStringLiteral("/v8/finance/chart/..%2Fx%3Fy"));
}

// ---- Symbols and the catalogue ----

TEST(StockCatalogTest, SymbolRules)
{
    // The sharp s becomes SS in upper case and so passes, while an accented E stays outside the
    // allowed letters. The em space counts as white space and leaves nothing. Two dots are
    // accepted as a symbol, so code that builds paths or addresses has to deal with them itself.
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {QStringLiteral(" brk.b\n"), QStringLiteral("BRK.B")},
        {QStringLiteral("^gspc"), QStringLiteral("^GSPC")},
        {QStringLiteral("0700.hk"), QStringLiteral("0700.HK")},
        {QString(QChar(0x00DF)), QStringLiteral("SS")},
        {QStringLiteral("A B"), std::nullopt},
        {QStringLiteral("A*"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("  \u2003"), std::nullopt},
        {QStringLiteral("ABCDEFGHIJKLMNOP"), std::nullopt},
        {QStringLiteral(".."), QStringLiteral("..")},
        {QStringLiteral("\u00C9"), std::nullopt},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StockCatalog::normalizedSymbol(input), expected) << input.toStdString();
    // The plain check lets an empty string through, while normalizedSymbol refuses one. It also
    // does no case folding: a lower-case letter is simply invalid.
    EXPECT_TRUE(isValidStockSymbol(QString()));
    EXPECT_FALSE(isValidStockSymbol(QStringLiteral("aAPL")));
}

TEST(StockCatalogTest, RecordsAndStoredList)
{
    test::TempDefaults defaults;
    QStringList followed;
    for (int i = 0; i < 10; ++i)
        followed << QStringLiteral("F%1").arg(i);
    {
        // The callback tells the catalogue which symbols are followed; the records of those
        // symbols have to survive when the stored list is limited.
        StockCatalog catalog(*defaults, [&followed] { return followed; });
        EXPECT_EQ(catalog.name(QStringLiteral("SPY")), QStringLiteral("SPDR S&P 500 ETF Trust"));
        // An unknown symbol is its own name, so a caller gets text to show in either case.
        EXPECT_EQ(catalog.name(QStringLiteral("ZZZ")), QStringLiteral("ZZZ"));
        StockQuote quote;
        quote.symbol = QStringLiteral("NEW");
        quote.exchangeCode = QStringLiteral("NMS");
        // This quote carries no name, so the new record uses the symbol as its name. The second
        // quote does have one, but it does not replace a record that exists.
        catalog.recordQuote(quote);
        EXPECT_EQ(catalog.info(QStringLiteral("NEW")),
                  (StockInfo{QStringLiteral("NEW"), QStringLiteral("NEW"), QStringLiteral("NMS"),
                             StockKind::Other}));
        quote.name = QStringLiteral("Other name");
        catalog.recordQuote(quote);
        EXPECT_EQ(catalog.name(QStringLiteral("NEW")), QStringLiteral("NEW")) << "a known record stays";
        // With NEW and the ten followed symbols this makes 261 records. The stored list has to
        // come out at exactly kMaxStoredRecords with the ten followed ones among them.
        for (int i = 0; i < 250; ++i)
            catalog.record(
                {QStringLiteral("S%1").arg(i), QStringLiteral("n"), QStringLiteral("x"), StockKind::Equity});
        for (const QString& symbol : followed)
            catalog.record({symbol, QStringLiteral("f"), QStringLiteral("x"), StockKind::Etf});
    }
    const QJsonArray stored = QJsonDocument::fromJson(*defaults->data(StockCatalog::defaultsKey())).array();
    EXPECT_EQ(stored.size(), StockCatalog::kMaxStoredRecords);
    int followedKept = 0;
    // contains gives a bool, which adds 1 for a followed symbol and 0 for any other.
    for (const QJsonValue& value : stored)
        followedKept += followed.contains(value.toObject().value(QStringLiteral("symbol")).toString());
    EXPECT_EQ(followedKept, 10);

    // A stored record not in normal form is dropped; one that is replaces the built-in record.
    defaults->set(StockCatalog::defaultsKey(),
                  QByteArray(R"([{"symbol":"aapl","name":"x","exchange":"y","kind":"equity"},)"
                             R"({"symbol":"SPY","name":"Mine","exchange":"y","kind":"etf"}])"));
    // The lower-case record is dropped, so AAPL keeps its built-in name, while the valid record
    // for SPY takes the place of the built-in one. Lookups are exact as well: "aapl" finds
    // nothing.
    StockCatalog reread(*defaults);
    EXPECT_EQ(reread.name(QStringLiteral("AAPL")), QStringLiteral("Apple Inc."));
    EXPECT_EQ(reread.name(QStringLiteral("SPY")), QStringLiteral("Mine"));
    EXPECT_FALSE(reread.info(QStringLiteral("aapl")));
}

// ---- Trading hours ----

TEST(ExchangeScheduleTest, StatusAndRefreshNeedAroundTheClose)
{
    auto minute = YahooFinance::quoteUpdate(
        test::wireSample(QStringLiteral("yahoo-chart-aapl-1m-no-trading.json")), utc(2025, 2, 20, 20, 59));
    ASSERT_TRUE(minute);
    const StockQuote& q = minute->quote;
    struct Case {
        QDateTime at;
        StockQuoteStatus::Kind status;
        StockRefreshNeed need;
    };
    // New York closes at 21:00 UTC on this day, and the quote was fetched at 20:59, so it lacks
    // the closing price. A full quote is needed from 21:02:00 on. The old one still counts as
    // closed up to and including 21:05:00, and one second later it is stale. In open hours a spark
    // is enough.
    const std::vector<Case> cases{
        {utc(2025, 2, 20, 12, 0), StockQuoteStatus::Kind::Closed, StockRefreshNeed::None},
        {utc(2025, 2, 20, 15, 0), StockQuoteStatus::Kind::Live, StockRefreshNeed::Spark},
        {utc(2025, 2, 20, 21, 1, 59), StockQuoteStatus::Kind::Closed, StockRefreshNeed::None},
        {utc(2025, 2, 20, 21, 2, 0), StockQuoteStatus::Kind::Closed, StockRefreshNeed::Quote},
        {utc(2025, 2, 20, 21, 5, 0), StockQuoteStatus::Kind::Closed, StockRefreshNeed::Quote},
        {utc(2025, 2, 20, 21, 5, 1), StockQuoteStatus::Kind::Stale, StockRefreshNeed::Quote},
    };
    for (const Case& c : cases) {
        const StockQuoteStatus status = StockStatus::evaluate(q, c.at, 60);
        EXPECT_EQ(status.kind, c.status) << c.at.toString(Qt::ISODate).toStdString();
        // The time a stale quote dates from is its market time, not the time it was fetched.
        if (status.kind == StockQuoteStatus::Kind::Stale) {
            EXPECT_EQ(status.asOf, q.marketTime);
        }
        EXPECT_EQ(evaluateRefreshNeed(q, c.at), c.need) << c.at.toString(Qt::ISODate).toStdString();
    }
    // With no quote held there is nothing for a spark to merge into, so a full quote is needed
    // although the market is open.
    EXPECT_EQ(evaluateRefreshNeed(std::nullopt, utc(2025, 2, 20, 15, 0)), StockRefreshNeed::Quote);
}

TEST(ExchangeScheduleTest, TableHoursAcrossTimeZonesAndSummerTime)
{
    struct Case {
        const char* code;
        QDateTime at;
        MarketPhase::Kind phase;
    };
    // The same UTC time falls on both sides of an opening: New York went to summer time on
    // 2025-03-09 and London on 2025-03-30. Weekdays are local too, since 23:00 on Sunday in UTC is
    // Monday morning in Sydney. Exchange codes match without regard to case, an opening minute
    // counts as open and a closing minute as closed, and an unknown code is closed.
    const std::vector<Case> cases{
        {"NYQ", utc(2025, 3, 10, 13, 45), MarketPhase::Kind::Open},  // 09:45 EDT
        {"NYQ", utc(2025, 3, 7, 13, 45), MarketPhase::Kind::Closed}, // 08:45 EST
        {"LSE", utc(2025, 3, 31, 7, 30), MarketPhase::Kind::Open},   // 08:30 BST
        {"LSE", utc(2025, 3, 28, 7, 30), MarketPhase::Kind::Closed}, // 07:30 GMT
        {"ASX", utc(2025, 2, 16, 23, 0), MarketPhase::Kind::Open},   // Monday 10:00 AEDT
        {"hkg", utc(2025, 2, 19, 4, 0), MarketPhase::Kind::Lunch},   // Wednesday 12:00 HKT
        {"HKG", utc(2025, 2, 19, 4, 59), MarketPhase::Kind::Lunch},
        {"HKG", utc(2025, 2, 19, 5, 0), MarketPhase::Kind::Open},
        {"HKG", utc(2025, 2, 22, 2, 0), MarketPhase::Kind::Closed},  // Saturday
        {"NSI", utc(2025, 2, 19, 3, 44), MarketPhase::Kind::Closed}, // 09:14 IST
        {"NSI", utc(2025, 2, 19, 3, 45), MarketPhase::Kind::Open},
        {"FRA", utc(2025, 2, 19, 18, 59), MarketPhase::Kind::Open}, // 19:59 CET
        {"FRA", utc(2025, 2, 19, 19, 0), MarketPhase::Kind::Closed},
        {"XXX", utc(2025, 2, 19, 15, 0), MarketPhase::Kind::Closed},
    };
    for (const Case& c : cases) {
        const auto schedule = ExchangeSchedule::forExchange(QLatin1String(c.code));
        // No session is passed, so the hours come from the table alone.
        EXPECT_EQ(ExchangeSchedule::phase(c.at, std::nullopt, schedule).kind, c.phase)
            << c.code << " " << c.at.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(realTimeExchangeCodes().contains(QStringLiteral("PNK")));
    EXPECT_TRUE(realTimeExchangeCodes().contains(QStringLiteral("NMS")));
}

// ---- Host back-off ----

TEST(StockHostBackoffTest, RestsGrowAndAreCapped)
{
    const QDateTime t = utc(2025, 1, 1, 0, 0);
    // The full rest starts at 60 s, doubles with each failure and stops at 1800 s. A random value
    // of 0 gives half of it and 1 gives the whole: the fifth failure rests 480 s or 960 s, and the
    // sixth, which would be 1920 s, is cut to 1800 s, or 900 s for the half. NaN counts as 0.
    for (const auto& [random, expected] :
         {std::pair{0.0, std::vector<double>{30, 60, 120, 240, 480, 900, 900}},
          std::pair{1.0, std::vector<double>{60, 120, 240, 480, 960, 1800, 1800}},
          std::pair{std::nan(""), std::vector<double>{30, 60}}}) {
        StockHostBackoff backoff([random] { return random; });
        for (double rest : expected)
            EXPECT_EQ(backoff.recordFailure(QStringLiteral("h"), std::nullopt, t), rest);
    }
    StockHostBackoff backoff([] { return 0.0; });
    // The host asked for 7200 s, which is more than the computed 30 s but is cut to one hour. The
    // rest ends exactly at 3600 s, and another host is not held back by it.
    EXPECT_EQ(backoff.recordFailure(QStringLiteral("h"), 7200, t), 3600);
    EXPECT_FALSE(backoff.mayAsk(QStringLiteral("h"), t.addSecs(3599)));
    EXPECT_TRUE(backoff.mayAsk(QStringLiteral("h"), t.addSecs(3600)));
    EXPECT_TRUE(backoff.mayAsk(QStringLiteral("other"), t));
    backoff.recordSuccess(QStringLiteral("h"));
    // The longer of the two rests wins: the host asks for 10 s, but a first failure already rests
    // 30 s.
    EXPECT_EQ(backoff.recordFailure(QStringLiteral("h"), 10, t), 30) << "a success starts the count afresh";
}

// ---- Disk cache ----

StockQuote sampleQuote(const QString& symbol, double price)
{
    StockQuote q;
    q.symbol = symbol;
    q.price = price;
    q.previousClose = 1.25;
    q.currency = QStringLiteral("USD");
    q.exchangeCode = QStringLiteral("NMS");
    // One day after 2001-01-01 UTC, the date from which the JSON form counts its seconds; this is
    // why the file must hold 86400.
    q.marketTime = QDateTime(QDate(2001, 1, 2), QTime(0, 0), QTimeZone::utc());
    q.session =
        StockSession{std::nullopt, {epoch(1740061800), epoch(1740085200)}, DateInterval{epoch(1), epoch(2)}};
    q.kind = StockKind::Etf;
    // The 123 milliseconds show that parts of a second survive the round trip.
    q.fetchedAt = QDateTime::fromMSecsSinceEpoch(1740061800123, QTimeZone::utc());
    return q;
}

TEST(StockDiskCacheTest, RoundTripAndBadFiles)
{
    QTemporaryDir dir;
    const StockDiskCache cache(dir.path());
    // MSFT is saved before AAPL on purpose, so the loaded order shows the sorting.
    const std::vector<StockQuote> quotes{sampleQuote(QStringLiteral("MSFT"), 2),
                                         sampleQuote(QStringLiteral("AAPL"), 1)};
    ASSERT_TRUE(cache.saveQuotes(quotes));
    const auto loaded = cache.loadQuotes();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], quotes[1]) << "sorted by symbol, exact after the round trip";
    EXPECT_EQ(loaded[1], quotes[0]);
    // Reads the raw file, since a round trip alone would not show how times are written. If the
    // file cannot be opened the text is empty and the next check fails.
    const QByteArray text = [&] {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("quotes.json")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(text.contains("\"marketTime\":86400")) << text.toStdString();
    // Missing optional values are left out of the file rather than written as null.
    EXPECT_FALSE(text.contains("null"));

    // A non-finite number is refused and the old file stays.
    StockQuote broken = sampleQuote(QStringLiteral("AAPL"), std::numeric_limits<double>::quiet_NaN());
    // JSON has no NaN, so the save has to fail before the file is touched.
    EXPECT_FALSE(cache.saveQuotes({broken}));
    EXPECT_EQ(cache.loadQuotes().size(), 2u);

    // ASSERT_TRUE returns from the function it stands in, so this lambda must return nothing.
    const auto writeRaw = [&](const QString& name, const QByteArray& bytes) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    QByteArray good = QJsonDocument(*StockJson::toJson(sampleQuote(QStringLiteral("AAPL"), 1))).toJson();
    // Another version number, text that is not JSON, a second entry without its fields and an
    // unknown kind each make the whole file unusable: the good quote next to a broken one is not
    // loaded either.
    for (const QByteArray& body :
         {QByteArray("{\"v\":2,\"quotes\":[]}"), QByteArray("not json"),
          QByteArray("{\"v\":1,\"quotes\":[") + good + ",{\"symbol\":\"X\"}]}",
          QByteArray("{\"v\":1,\"quotes\":[") + QByteArray(good).replace("\"etf\"", "\"crypto\"") + "]}"}) {
        writeRaw(QStringLiteral("quotes.json"), body);
        EXPECT_TRUE(cache.loadQuotes().empty()) << body.toStdString();
    }
    // toJson writes the lower-case symbol as it is, so the refusal has to come from the loading
    // side.
    QJsonObject lower = *StockJson::toJson(sampleQuote(QStringLiteral("aapl"), 1));
    writeRaw(
        QStringLiteral("quotes.json"),
        QJsonDocument(QJsonObject{{QStringLiteral("v"), 1}, {QStringLiteral("quotes"), QJsonArray{lower}}})
            .toJson());
    EXPECT_TRUE(cache.loadQuotes().empty()) << "symbols not in normal form are dropped";

    // Charts: one file per symbol, foreign charts dropped, other symbols pruned.
    const StockChart chart{QStringLiteral("BRK.B"), QStringLiteral("1D"), {{epoch(10), 1.5}}, epoch(20)};
    const StockChart foreign{QStringLiteral("MSFT"), QStringLiteral("1D"), {}, epoch(20)};
    // The MSFT chart in a save for BRK.B is left out without failing the save, since the file
    // belongs to one symbol.
    ASSERT_TRUE(cache.saveCharts({chart, foreign}, QStringLiteral("BRK.B")));
    // An empty list is a valid save, and MSFT serves as the symbol that pruning removes below.
    ASSERT_TRUE(cache.saveCharts({}, QStringLiteral("MSFT")));
    EXPECT_EQ(cache.loadCharts(QStringLiteral("BRK.B")), std::vector<StockChart>{chart});
    // The symbol becomes part of a file name, so one with a slash is refused; it could otherwise
    // point outside the charts folder.
    EXPECT_FALSE(cache.saveCharts({}, QStringLiteral("../X")));
    cache.pruneCharts({QStringLiteral("BRK.B")});
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("charts/c-BRK.B.json"))));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("charts/c-MSFT.json"))));

    // A cache without a folder can still be called: saves report failure and loads give nothing,
    // so its users need no special case.
    const StockDiskCache none(std::nullopt);
    EXPECT_FALSE(none.saveQuotes(quotes));
    EXPECT_TRUE(none.loadQuotes().empty());
}

// ---- Router and relay against a local server ----

class StockRouterTest : public ::testing::Test {
protected:
    // The chart and search addresses lead to two local servers, so a test can tell which of the
    // two hosts was asked, and one can rest while the other answers.
    StockRouterTest()
    {
        hosts.chart = server.origin();
        hosts.search = search.origin();
        StockDataRouter::configureYahooClient(http);
    }
    // An empty address means that there is no relay. The random value and the report list are
    // reached through the fixture, so a test can change or read them after the router is made.
    std::unique_ptr<StockDataRouter> makeRouter(bool withRelay)
    {
        return std::make_unique<StockDataRouter>(
            http, StockRelayClient(http, withRelay ? relay.origin() : QUrl()), hosts, clock,
            [this] { return random; }, [this](const QString& label) { reports << label; });
    }

    test::FixtureServer server;
    test::FixtureServer search;
    test::FixtureServer relay;
    // The clock that decides about host rests is manual, whereas the HTTP client uses real timers.
    // The time is one minute before New York closes.
    ManualClock clock{utc(2025, 2, 20, 20, 59)};
    ManualScheduler scheduler{clock};
    TimerScheduler timers;
    QtMarketHTTPClient http{timers};
    YahooHosts hosts;
    // 0 gives the shortest rest, 30 s after a first failure.
    double random = 0;
    QStringList reports;
};

TEST_F(StockRouterTest, QuotesFromSparkAndChart)
{
    // The spark answer also holds ZZZ, which nobody asked for, to show that it is not passed on.
    server.on(
        QStringLiteral("/v8/finance/spark"),
        test::FixtureServer::json(
            R"({"MSFT":{"timestamp":[1740000000],"close":[400]},"ZZZ":{"timestamp":[1],"close":[1]}})"));
    server.on(
        QStringLiteral("/v8/finance/chart/AAPL"),
        test::FixtureServer::json(test::wireSample(QStringLiteral("yahoo-chart-aapl-1m-no-trading.json"))));
    // One unknown symbol ends up in notFound, while the rest of the pass still succeeds.
    server.on(QStringLiteral("/v8/finance/chart/GONE"),
              test::FixtureServer::json(test::wireSample(QStringLiteral("yahoo-error-404.json")), 404));
    auto router = makeRouter(false);
    const auto result = test::runTask(
        router->quotes({QStringLiteral("AAPL"), QStringLiteral("GONE")}, {QStringLiteral("MSFT")}));
    ASSERT_TRUE(result) << errorSummary(result.error()).toStdString();
    EXPECT_EQ(result->quotes.keys(), QList<QString>{QStringLiteral("AAPL")});
    EXPECT_EQ(result->sparks.keys(), QList<QString>{QStringLiteral("MSFT")})
        << "symbols not asked are ignored";
    EXPECT_EQ(result->notFound, QSet<QString>{QStringLiteral("GONE")});
    // These headers come from configureYahooClient in the fixture; the checks cover what is sent
    // and that no cookie goes along.
    const auto& request = server.requests().front();
    EXPECT_EQ(request.headers.value("accept"), QByteArray("application/json"));
    EXPECT_EQ(request.headers.value("accept-language"), QByteArray("en-US,en;q=0.9"));
    EXPECT_TRUE(request.headers.value("user-agent").startsWith("Mozilla/5.0 (X11; Linux"));
    EXPECT_FALSE(request.headers.contains("cookie"));
    // An unknown symbol is an ordinary answer and not trouble with the host, so nothing is
    // reported.
    EXPECT_TRUE(reports.isEmpty());

    // With nothing to ask for, the result is an empty success rather than an error.
    const auto none = test::runTask(router->quotes({}, {}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

// A 429 from the host puts it to rest, and the relay answers in its place within the same pass.
TEST_F(StockRouterTest, RateLimitRestsTheHostAndTheRelayServes)
{
    test::FixtureServer::Reply limited{429,
                                       test::wireSample(QStringLiteral("yahoo-error-429.txt")),
                                       {{"Content-Type", "text/plain"}},
                                       false,
                                       false};
    server.onPrefix(QStringLiteral("/v8/finance/"), limited);
    // The relay's lower-case symbol is brought to normal form, and the point [3], which has no
    // close, is skipped, which leaves two day points.
    relay.on(
        QStringLiteral("/px/stocks/quote/AAPL"),
        test::FixtureServer::json(R"({"v":1,"symbol":"aapl","price":200,"currency":"USD","exchange":"NMS",)"
                                  R"("marketTime":1740000000,"points":[[2,5],[1,4],[3]]})"));
    relay.on(QStringLiteral("/px/stocks/quote/MSFT"), test::FixtureServer::json("{}", 404));
    auto router = makeRouter(true);
    // The capture has to exist before the request runs, or the message is gone by the time it is
    // looked for.
    test::CapturedLog log("com.quorvanta.app.Stocks");
    const auto result = test::runTask(router->quotes({QStringLiteral("AAPL"), QStringLiteral("MSFT")}, {}));
    ASSERT_TRUE(result) << errorSummary(result.error()).toStdString();
    // The rest is said at the error level, which a run without --verbose prints.
    EXPECT_EQ(log.levelOf(QStringLiteral("Yahoo (%1) failed: ").arg(router->chartHost())), QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(result->quotes.contains(QStringLiteral("AAPL")));
    EXPECT_EQ(result->quotes[QStringLiteral("AAPL")].quote.symbol, QStringLiteral("AAPL"));
    EXPECT_EQ(result->quotes[QStringLiteral("AAPL")].dayPoints.size(), 2u);
    // The relay's 404 says that the symbol is unknown, so MSFT counts as not found although the
    // first host never gave an answer about it.
    EXPECT_EQ(result->notFound, QSet<QString>{QStringLiteral("MSFT")});
    EXPECT_EQ(reports, QStringList{QStringLiteral("stocks-yahoo")});
    // With random at 0 the first rest lasts 30 s: the host is still resting after 29 s and may be
    // asked after 30 s.
    EXPECT_FALSE(router->backoff().mayAsk(router->chartHost(), clock.now().addSecs(29)));
    EXPECT_TRUE(router->backoff().mayAsk(router->chartHost(), clock.now().addSecs(30)));

    // While the host rests, Yahoo is not asked at all.
    server.clearRequests();
    // The clock has not moved, so the host is still at rest and the relay serves this pass alone.
    const auto again = test::runTask(router->quotes({QStringLiteral("AAPL")}, {}));
    ASSERT_TRUE(again);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(reports.size(), 1) << "reported once an hour";
}

// Without a relay there is nothing to fall back on, so the status 500 comes back to the caller as
// it is.
TEST_F(StockRouterTest, WithoutRelayYahooErrorsReachTheCaller)
{
    server.onPrefix(QStringLiteral("/v8/finance/"), test::FixtureServer::json("oops", 500));
    auto router = makeRouter(false);
    const auto result = test::runTask(router->quotes({QStringLiteral("AAPL")}, {}));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), FetchError::from(MarketDataError::unavailable(500)));
    EXPECT_TRUE(relay.requests().isEmpty());

    // Search uses another host, so the rest that the failed quote caused does not stop it. The
    // text is trimmed before it is encoded.
    search.on(QStringLiteral("/v1/finance/search"),
              test::FixtureServer::json(test::wireSample(QStringLiteral("yahoo-search.json"))));
    const auto found = test::runTask(router->search(QStringLiteral("  a+b  ")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), 2u);
    EXPECT_TRUE(search.requests().front().target.contains("q=a%2Bb&"))
        << search.requests().front().target.toStdString();
    const auto blank = test::runTask(router->search(QStringLiteral("   ")));
    ASSERT_TRUE(blank);
    // Still the one request from before: blank text is answered with an empty list and nothing is
    // sent.
    EXPECT_EQ(search.requests().size(), 1);

    server.on(QStringLiteral("/v8/finance/chart/GONE"), test::FixtureServer::json("{}", 404));
    // 4000 s is more than the longest rest of 3600 s, so the chart host may be asked again.
    clock.advance(4000);
    // For a chart a 404 is turned into "chart unavailable" rather than passed on as a bad request.
    EXPECT_EQ(test::runTask(router->chart(QStringLiteral("GONE"), TimeRange::OneYear)).error(),
              FetchError::from(MarketDataError::chartUnavailable()));
}

// Builds addresses and decodes given bodies, so nothing is sent over the network.
TEST(StockRelayClientTest, PathsAndBodies)
{
    TimerScheduler timers;
    QtMarketHTTPClient http{timers};
    const StockRelayClient client(http, QUrl(QStringLiteral("https://relay.invalid")));
    EXPECT_EQ(client.url({QStringLiteral("quote"), QStringLiteral("A/B")})->toString(QUrl::FullyEncoded),
              QStringLiteral("https://relay.invalid/px/stocks/quote/A%2FB"));
    // One and two dots pass the symbol rules, but as path segments they would be resolved away and
    // lead to another address, so no address is made for them.
    EXPECT_FALSE(client.url({QStringLiteral("quote"), QStringLiteral("..")}));
    EXPECT_FALSE(client.url({QStringLiteral("quote"), QStringLiteral(".")}));
    const QDateTime now = utc(2025, 1, 1, 0, 0);
    // The bodies have another version, a zero price, a null currency and a point with a null
    // close. The null close refuses the whole quote, while a point that is merely too short is
    // just skipped.
    for (
        const char* body :
        {R"({"v":2,"symbol":"A","price":1,"currency":"USD","exchange":"X","marketTime":1})",
         R"({"v":1,"symbol":"A","price":0,"currency":"USD","exchange":"X","marketTime":1})",
         R"({"v":1,"symbol":"A","price":1,"currency":null,"exchange":"X","marketTime":1})",
         R"({"v":1,"symbol":"A","price":1,"currency":"USD","exchange":"X","marketTime":1,"points":[[1,null]]})"})
        EXPECT_EQ(StockRelayClient::decodeQuote(body, now).error(), MarketDataError::badResponse()) << body;
    // The regular period starts and ends at 5 and so has no length. The valid early period goes
    // with it, but the quote itself is still accepted.
    const auto session = StockRelayClient::decodeQuote(
        R"({"v":1,"symbol":"A","price":1,"currency":"EUR","exchange":"X","marketTime":1,)"
        R"("session":{"regular":{"start":5,"end":5},"pre":{"start":1,"end":2}}})",
        now);
    ASSERT_TRUE(session);
    EXPECT_FALSE(session->quote.session) << "an empty regular period drops the whole session";
    // " msft " is brought to normal form, and "bad one" is dropped for its space. With no name in
    // the answer the symbol serves as the name, and the exchange stays empty.
    const auto found =
        StockRelayClient::decodeSearch(R"({"v":1,"results":[{"s":" msft "},{"s":"bad one"}]})");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ((*found)[0].info,
              (StockInfo{QStringLiteral("MSFT"), QStringLiteral("MSFT"), QString(), StockKind::Other}));
}

// ---- The quote store ----

class FakeStockSource final : public StockDataSource {
public:
    // Gives the same answer for each call until a test sets another one. The symbols asked for are
    // recorded first, so a test can wait for the call itself.
    Task<MarketResult<StockQuotesResult>> quotes(QStringList quoteSymbols, QStringList sparkSymbols) override
    {
        calls.push_back({quoteSymbols, sparkSymbols});
        MarketResult<StockQuotesResult> answer = next;
        co_return answer;
    }
    // Answers the queued chart answers in turn, then "no chart".
    Task<MarketResult<std::vector<StockChartPoint>>> chart(QString symbol, TimeRange range) override
    {
        // Kept in the order of the calls, which lets tests check both what was loaded and in what
        // sequence.
        chartCalls.push_back(chartKey(symbol, range));
        MarketResult<std::vector<StockChartPoint>> answer =
            marketFailure(MarketDataError::chartUnavailable());
        if (!chartAnswers.empty()) {
            answer = chartAnswers.front();
            chartAnswers.pop_front();
        }
        co_return answer;
    }
    Task<MarketResult<std::vector<StockSearchResult>>> search(QString) override
    {
        co_return std::vector<StockSearchResult>();
    }
    // Uses the store's own key format, so recorded calls read like "AAPL|1W" and can be compared
    // with the store's key lists.
    static QString chartKey(const QString& symbol, TimeRange range)
    {
        return StockQuoteStore::chartKey(symbol, range);
    }
    MarketResult<StockQuotesResult> next = StockQuotesResult{};
    std::vector<std::pair<QStringList, QStringList>> calls;
    std::deque<MarketResult<std::vector<StockChartPoint>>> chartAnswers;
    QStringList chartCalls;
};

// Puts a real quote store over the fake source, a temporary cache folder and the shared harness,
// which supplies the clock, the scheduler, the settings and the suspension switch.
class StockStoreTest : public ::testing::Test, public test::PriceStoreHarness {
protected:
    // One minute before the New York close, so a quote for AAPL falls within trading hours.
    StockStoreTest()
    {
        clock.setNow(utc(2025, 2, 20, 20, 59));
        settings.trackedStockSymbols.set({QStringLiteral("AAPL")});
    }
    // A second call stands for a restart: the new store works on the same folder and settings. The
    // old store is destroyed as the new one takes its place, so references to it end here and
    // values needed later must be copied first.
    StockQuoteStore& makeStockStore()
    {
        StockQuoteStore::Environment env = stockEnvironment();
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.source = &source;
        env.cache = StockDiskCache(dir.path());
        env.alerts = &stockAlerts;
        // These callbacks read the fixture's fields when they are called, so a test can change
        // them after the store is made.
        env.isSuspended = [this] { return suspended(); };
        env.minimumRefreshInterval = [this] { return minimumInterval; };
        env.unitRandom = [this] { return random; };
        stocks = std::make_unique<StockQuoteStore>(env);
        return *stocks;
    }
    // Runs due timers and the event loop until the source was asked count times.
    void runUntilCalls(size_t count)
    {
        // The limit of 200 rounds ends the wait when the call never comes, and the test then fails
        // on its count instead of hanging.
        for (int i = 0; i < 200 && source.calls.size() < count; ++i) {
            scheduler.runDue();
            QCoreApplication::processEvents();
        }
        // The source records a call before its answer is handled, so a few more rounds let the
        // store take the answer in.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    StockQuotesResult aaplAnswer()
    {
        auto update = YahooFinance::quoteUpdate(
            test::wireSample(QStringLiteral("yahoo-chart-aapl-split-events.json")), clock.now());
        // The sample brings no day points, so two are put in, two minutes and one minute old. From
        // these the store makes a one-day chart.
        update->dayPoints = {{clock.now().addSecs(-120), 244}, {clock.now().addSecs(-60), 244.87}};
        StockQuotesResult result;
        result.quotes.insert(QStringLiteral("AAPL"), *update);
        return result;
    }

    QTemporaryDir dir;
    FakeStockSource source;
    PriceAlertStore stockAlerts{*defaults, QStringLiteral("stockAlerts")};
    std::unique_ptr<StockQuoteStore> stocks;
};

// A refresh needs a reason to run, here a viewer on screen. Its answer then has to reach the
// quotes, the alert prices, the day chart and the disk.
TEST_F(StockStoreTest, RefreshesOnlyWhileShownAndKeepsTheAnswer)
{
    StockQuoteStore& quotesStore = makeStockStore();
    quotesStore.attach();
    quotesStore.scheduleRefresh();
    EXPECT_FALSE(quotesStore.hasRefreshTask()) << "nothing shows stocks and no alert is armed";

    source.next = aaplAnswer();
    const quint64 changesBefore = quotesStore.quoteChanges();
    // The address of this variable serves as the identity of the viewer; its value is not used.
    int viewer = 0;
    ASSERT_TRUE(quotesStore.setOnScreenClient(&viewer, true));
    quotesStore.scheduleRefresh();
    runUntilCalls(1);
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_EQ(source.calls[0].first, QStringList{QStringLiteral("AAPL")});
    EXPECT_TRUE(quotesStore.hasQuotes());
    EXPECT_EQ(quotesStore.alertPrices().front().coinId, QStringLiteral("stock:AAPL"));
    EXPECT_EQ(quotesStore.charts().size(), 1) << "the day points make the one-day chart";
    EXPECT_GE(quotesStore.quoteChanges() - changesBefore, 1u);
    EXPECT_EQ(quotesStore.lastSuccess(), clock.now());

    // Restart: the disk brings the quote back before any refresh.
    const StockQuote held = quotesStore.quotes().value(QStringLiteral("AAPL"));
    StockQuoteStore& again = makeStockStore();
    again.loadFromDisk();
    ASSERT_TRUE(again.quotes().contains(QStringLiteral("AAPL")));
    EXPECT_EQ(again.quotes().value(QStringLiteral("AAPL")), held);
}

// A page or notch that shows stocks, with none followed and no alert on one, sets no refresh going: it would
// wake the program each minute to ask for nothing. The first stock followed asks at once.
TEST_F(StockStoreTest, NothingFollowedWaitsForNothing)
{
    settings.trackedStockSymbols.set({});
    StockQuoteStore& quotesStore = makeStockStore();
    quotesStore.attach();
    int viewer = 0;
    ASSERT_TRUE(quotesStore.setOnScreenClient(&viewer, true));
    quotesStore.scheduleRefresh();
    // A few rounds of timers and events give a wrongly started refresh the chance to show itself.
    for (int i = 0; i < 5; ++i) {
        scheduler.runDue();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(quotesStore.hasRefreshTask());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    source.next = aaplAnswer();
    // No call to scheduleRefresh follows: the change of the setting alone has to start the first
    // request.
    settings.trackedStockSymbols.set({QStringLiteral("AAPL")});
    runUntilCalls(1);
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_EQ(source.calls[0].first, QStringList{QStringLiteral("AAPL")});
    EXPECT_TRUE(quotesStore.hasRefreshTask()) << "then it refreshes as it does";
}

TEST_F(StockStoreTest, FirstDelayAfterAnEarlierAttempt)
{
    StockQuoteStore& quotesStore = makeStockStore();
    quotesStore.attach();
    int viewer = 0;
    quotesStore.setOnScreenClient(&viewer, true);
    source.next = aaplAnswer();
    quotesStore.scheduleRefresh();
    runUntilCalls(1);
    ASSERT_EQ(source.calls.size(), 1u);
    // After a successful pass the next one waits the whole interval.
    EXPECT_NEAR(scheduler.nextDelay(), 60, 0.01);

    // The wait counts from the last attempt: 60 s less the 20 s that have passed leaves 40 s.
    clock.setNow(clock.now().addSecs(20));
    quotesStore.scheduleRefresh();
    EXPECT_NEAR(scheduler.nextDelay(), 40, 0.01) << "attempt 20 s ago, interval 60 s";

    // The last attempt now lies 30 days in the future. Counted plainly, the wait would be a month,
    // so it is capped at one interval.
    clock.setNow(clock.now().addDays(-30));
    quotesStore.scheduleRefresh();
    EXPECT_NEAR(scheduler.nextDelay(), 60, 0.01) << "a clock set back waits no longer than one interval";

    // A suspension drops the waiting task altogether instead of letting it run out.
    suspended.set(true);
    EXPECT_FALSE(quotesStore.hasRefreshTask());
    // After 31 days the refresh is long overdue, yet it still waits at least a second when the
    // suspension ends.
    clock.setNow(clock.now().addDays(31));
    suspended.set(false);
    EXPECT_GE(scheduler.nextDelay(), 1) << "the end of a suspension is staggered";
}

TEST_F(StockStoreTest, FailuresCountAndLengthenTheWait)
{
    StockQuoteStore& quotesStore = makeStockStore();
    quotesStore.attach();
    int viewer = 0;
    quotesStore.setOnScreenClient(&viewer, true);
    source.next = marketFailure(MarketDataError::unavailable(503));
    // With 1 the waits come out at their full length, 60 s after the first failure and 120 s after
    // the second, which makes the doubling visible.
    random = 1;
    test::CapturedLog log("com.quorvanta.app.Stocks");
    quotesStore.scheduleRefresh();
    runUntilCalls(1);
    EXPECT_TRUE(quotesStore.lastRefreshFailed());
    EXPECT_EQ(log.levelOf(QStringLiteral("Stock refresh failed (1 in a row): unavailable(status: 503)")),
              QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(quotesStore.consecutiveFailures(), 1);
    EXPECT_NEAR(quotesStore.nextRefreshDelay(), 60, 0.01);
    scheduler.advance(60);
    runUntilCalls(2);
    EXPECT_EQ(quotesStore.consecutiveFailures(), 2);
    EXPECT_NEAR(quotesStore.nextRefreshDelay(), 120, 0.01);
    EXPECT_FALSE(quotesStore.hasQuotes());
}

TEST_F(StockStoreTest, UnfollowedQuotesLeaveMemoryAndDisk)
{
    StockQuoteStore& quotesStore = makeStockStore();
    quotesStore.attach();
    StockQuotesResult answer = aaplAnswer();
    // A copy of the AAPL update under another symbol is enough, since this is about removal and
    // not about the values.
    StockQuoteUpdate msft = answer.quotes.value(QStringLiteral("AAPL"));
    msft.quote.symbol = QStringLiteral("MSFT");
    answer.quotes.insert(QStringLiteral("MSFT"), msft);
    settings.trackedStockSymbols.set({QStringLiteral("AAPL"), QStringLiteral("MSFT")});
    // Lets the store deal with the changed list before the quotes are put in.
    scheduler.runDue();
    quotesStore.applyRefresh(answer.quotes, {}, clock.now());
    EXPECT_EQ(quotesStore.quotes().size(), 2);
    quotesStore.remove(QStringLiteral("MSFT"));
    // The cleanup after the removal is left to due work, so the timers are run before memory and
    // disk are looked at.
    scheduler.runDue();
    EXPECT_EQ(quotesStore.quotes().keys(), QList<QString>{QStringLiteral("AAPL")});
    for (const StockChart& chart : quotesStore.charts())
        EXPECT_EQ(chart.symbol, QStringLiteral("AAPL"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("charts/c-MSFT.json"))));
}

// ---- Charts in the quote store ----

class StockChartTest : public StockStoreTest {
protected:
    // A random value of 0 halves the retry waits, and an interval of 60 s is the shortest window
    // in which a day chart counts as fresh.
    StockChartTest()
    {
        settings.stocksRefreshInterval.set(60);
        random = 0;
    }
    // Points lie one minute apart and the last is one minute old: points(2) gives 240 two minutes
    // ago and 241 one minute ago.
    std::vector<StockChartPoint> points(int count = 2)
    {
        std::vector<StockChartPoint> list;
        for (int i = 0; i < count; ++i)
            list.push_back({clock.now().addSecs(-60 * (count - i)), 240.0 + i});
        return list;
    }
    // Runs the event loop and the due timers until nothing moves.
    void settle()
    {
        // The clock is not moved, so retries that are due later stay pending and their delay can
        // be read afterwards.
        for (int i = 0; i < 20; ++i) {
            scheduler.runDue();
            QCoreApplication::processEvents();
        }
    }
    // Without a regular period the quote has no session, so the trading hours have to come from
    // the exchange code.
    static StockQuote quote(const QString& exchange, std::optional<DateInterval> regular)
    {
        StockQuote q;
        q.symbol = QStringLiteral("AAPL");
        q.price = 244.87;
        q.exchangeCode = exchange;
        if (regular)
            q.session = StockSession{std::nullopt, *regular, std::nullopt};
        return q;
    }
    StockChart chartAt(const QDateTime& fetched, TimeRange range)
    {
        return StockChart{QStringLiteral("AAPL"), TimeRanges::rawValue(range), points(), fetched};
    }
};

TEST_F(StockChartTest, KeysAndFreshness)
{
    EXPECT_EQ(StockQuoteStore::chartKey(QStringLiteral("AAPL"), TimeRange::OneDay),
              QStringLiteral("AAPL|1D"));
    EXPECT_EQ(StockQuoteStore::chartKey(QStringLiteral("^GSPC"), TimeRange::All),
              QStringLiteral("^GSPC|ALL"));
    StockQuoteStore& quotesStore = makeStockStore();

    // Monday 2025-03-10 13:45Z: NYSE open, the quote's session covering the day.
    const QDateTime open = utc(2025, 3, 10, 13, 45);
    // 09:30 to 16:00 in New York, which is already on summer time on this date.
    const DateInterval nyDay{utc(2025, 3, 10, 13, 30), utc(2025, 3, 10, 20, 0)};
    // Hong Kong 2025-03-10 12:30 local (04:30Z) is its lunch break, which began at 04:00Z.
    const QDateTime lunch = utc(2025, 3, 10, 4, 30);
    const DateInterval hkDay{utc(2025, 3, 10, 1, 30), utc(2025, 3, 10, 8, 0)};
    const QDateTime closed = utc(2025, 3, 11, 3, 0); // New York, after the day's close
    struct Case {
        const char* what;
        QDateTime now;
        QDateTime fetched;
        TimeRange range;
        std::optional<StockQuote> quote;
        bool fresh;
    };
    // A week chart is fresh for less than 900 s in open hours. With the market closed, a chart
    // fetched after the close or after the start of lunch stays fresh however old it is, and one
    // fetched before misses the last trades: 7 h 1 min before 03:00 is 19:59, a minute before the
    // close. Without a quote age alone decides; an unknown exchange without a session counts as
    // closed.
    const std::vector<Case> cases = {
        {"1W 899 s old, open", open, open.addSecs(-899), TimeRange::OneWeek,
         quote(QStringLiteral("NYQ"), nyDay), true},
        {"1W 900 s old, open", open, open.addSecs(-900), TimeRange::OneWeek,
         quote(QStringLiteral("NYQ"), nyDay), false},
        {"3M 7 h old, fetched after the close", closed, nyDay.end.addSecs(60), TimeRange::ThreeMonths,
         quote(QStringLiteral("NYQ"), nyDay), true},
        {"3M 7 h old, fetched before the close", closed, closed.addSecs(-7 * 3600 - 60),
         TimeRange::ThreeMonths, quote(QStringLiteral("NYQ"), nyDay), false},
        {"1D at lunch, fetched 12:05", lunch, utc(2025, 3, 10, 4, 5), TimeRange::OneDay,
         quote(QStringLiteral("HKG"), hkDay), true},
        {"1D at lunch, fetched 11:55", lunch, utc(2025, 3, 10, 3, 55), TimeRange::OneDay,
         quote(QStringLiteral("HKG"), hkDay), false},
        {"old, no quote", closed, closed.addDays(-3), TimeRange::OneYear, std::nullopt, false},
        {"old, unknown exchange, no session", closed, closed.addDays(-3), TimeRange::OneYear,
         quote(QStringLiteral("XYZ"), std::nullopt), true},
    };
    for (const Case& c : cases) {
        // Age is measured against the store's clock, which therefore has to be set before each
        // check.
        clock.setNow(c.now);
        EXPECT_EQ(quotesStore.isChartFresh(chartAt(c.fetched, c.range), c.quote, c.range), c.fresh) << c.what;
    }
    // The same quote keeps an old chart fresh in the table above, but without a chart there is
    // nothing to be fresh.
    EXPECT_FALSE(
        quotesStore.isChartFresh(std::nullopt, quote(QStringLiteral("XYZ"), std::nullopt), TimeRange::All));

    // For the hour and the day the window follows the refresh interval within 60 to 120 s: 30
    // becomes 60, 90 stays, and 300 becomes 120.
    for (const auto& [setting, window] : {std::pair{30.0, 60.0}, {90.0, 90.0}, {300.0, 120.0}}) {
        settings.stocksRefreshInterval.set(setting);
        EXPECT_EQ(quotesStore.chartFreshness(TimeRange::OneHour), window);
        EXPECT_EQ(quotesStore.chartFreshness(TimeRange::OneDay), window);
    }
    // The interval is still set to 300 s here, so the month's window of one hour does not depend
    // on it.
    EXPECT_EQ(quotesStore.chartFreshness(TimeRange::OneMonth), 3600);

    EXPECT_EQ(quotesStore.chosenRange(), TimeRange::OneDay);
    quotesStore.chooseRange(TimeRange::OneYear);
    EXPECT_EQ(quotesStore.chosenRange(), TimeRange::OneYear);
}

TEST_F(StockChartTest, FullLoadRetriesTwiceThenGoesOffline)
{
    StockQuoteStore& quotesStore = makeStockStore();
    const QString key = QStringLiteral("AAPL|1Y");
    // One failure for each of the three tries a full load has.
    for (int i = 0; i < 3; ++i)
        source.chartAnswers.push_back(marketFailure(MarketDataError::unavailable(503)));
    auto task = ChartTask::make();
    bool done = false;
    test::CapturedLog log("com.quorvanta.app.Stocks");
    quotesStore.fetchChart(QStringLiteral("AAPL"), TimeRange::OneYear, {}, task, [&] { done = true; });
    // The loading mark is set within the call, before the event loop runs, so a page can show it
    // at once.
    EXPECT_TRUE(quotesStore.loadingChartKeys().contains(key));
    settle();
    ASSERT_EQ(source.chartCalls.size(), 1);
    EXPECT_EQ(log.levelOf(QStringLiteral("Stock chart failed (1 of 3): unavailable(status: 503)")),
              QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(scheduler.nextDelay(), 1, 0.01) << "random 0: half of the 2 s base";
    scheduler.advance(1);
    settle();
    ASSERT_EQ(source.chartCalls.size(), 2);
    // The second wait has a base of 4 s, again halved by the random value of 0.
    EXPECT_NEAR(scheduler.nextDelay(), 2, 0.01);
    scheduler.advance(2);
    settle();
    EXPECT_EQ(source.chartCalls.size(), 3) << "three tries, no fourth";
    EXPECT_FALSE(quotesStore.loadingChartKeys().contains(key));
    EXPECT_TRUE(quotesStore.offlineChartKeys().contains(key));
    EXPECT_FALSE(done) << "the page keeps polling with the slow back-off";
    // After the quick tries the slow wait begins with 5 s, during which the load is marked as
    // offline and no longer as loading.
    EXPECT_NEAR(scheduler.nextDelay(), 5, 0.01);

    // The next pass loads the chart: fresh, stored, offline marks cleared, the poll ends.
    source.chartAnswers.push_back(points(3));
    scheduler.advance(5);
    settle();
    EXPECT_EQ(source.chartCalls.size(), 4);
    ASSERT_TRUE(quotesStore.chart(QStringLiteral("AAPL"), TimeRange::OneYear));
    EXPECT_EQ(quotesStore.chart(QStringLiteral("AAPL"), TimeRange::OneYear)->points.size(), 3u);
    EXPECT_TRUE(quotesStore.offlineChartKeys().isEmpty());
    EXPECT_TRUE(done);
    // Success ends the poll as well, so no load is left under this key.
    EXPECT_FALSE(quotesStore.hasChartLoad(key));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("charts/c-AAPL.json"))));

    // A restart brings the chart back from disk with the quote.
    quotesStore.applyRefresh(aaplAnswer().quotes, {}, clock.now());
    // A copy, since making the next store destroys this one.
    const auto loaded = quotesStore.chart(QStringLiteral("AAPL"), TimeRange::OneYear);
    StockQuoteStore& again = makeStockStore();
    again.loadFromDisk();
    EXPECT_EQ(again.chart(QStringLiteral("AAPL"), TimeRange::OneYear), loaded);
}

// Two ends without quick retries: an answer too short to draw, and a cancellation.
TEST_F(StockChartTest, OnePointAndCancellationEndALoadAtOnce)
{
    StockQuoteStore& quotesStore = makeStockStore();
    source.chartAnswers.push_back(points(1));
    auto task = ChartTask::make();
    bool done = false;
    quotesStore.fetchChart(QStringLiteral("AAPL"), TimeRange::OneMonth, {}, task, [&] { done = true; });
    settle();
    EXPECT_EQ(source.chartCalls.size(), 1) << "one point is no chart: no retry";
    EXPECT_TRUE(quotesStore.offlineChartKeys().contains(QStringLiteral("AAPL|1M")));
    EXPECT_FALSE(done);
    // The callback runs inside cancel itself, without the event loop, and the pending timer is
    // gone with it.
    task->cancel();
    EXPECT_TRUE(done) << "cancelling the page's task ends its slow wait at once";
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Here the source reports the cancellation. That is not a failure of the network, so it is
    // neither tried again nor marked as offline.
    source.chartAnswers.push_back(unexpected(FetchError::cancelled()));
    quotesStore.fetchChart(QStringLiteral("MSFT"), TimeRange::OneMonth, {}, ChartTask::make());
    settle();
    EXPECT_EQ(source.chartCalls.size(), 2);
    EXPECT_FALSE(quotesStore.offlineChartKeys().contains(QStringLiteral("MSFT|1M")));
}

TEST_F(StockChartTest, ConcurrentCallersShareOneLoadAndNeighboursArePrefetched)
{
    StockQuoteStore& quotesStore = makeStockStore();
    source.chartAnswers.push_back(points());
    int done = 0;
    // The list names the neighbours to fetch ahead. Their requests come after the chart of the
    // page itself, as the order of the recorded calls shows.
    quotesStore.fetchChart(QStringLiteral("AAPL"), TimeRange::OneWeek,
                           {QStringLiteral("MSFT"), QStringLiteral("NVDA")}, ChartTask::make(),
                           [&] { ++done; });
    // The same key is already loading, so this call joins that load: one request goes out, and
    // both callbacks run.
    quotesStore.fetchChart(QStringLiteral("AAPL"), TimeRange::OneWeek, {}, ChartTask::make(),
                           [&] { ++done; });
    // MSFT's prefetch fails once (no retry, no marks); NVDA's succeeds.
    source.chartAnswers.push_back(marketFailure(MarketDataError::unavailable(502)));
    source.chartAnswers.push_back(points());
    settle();
    EXPECT_EQ(source.chartCalls,
              (QStringList{QStringLiteral("AAPL|1W"), QStringLiteral("MSFT|1W"), QStringLiteral("NVDA|1W")}));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(quotesStore.chart(QStringLiteral("NVDA"), TimeRange::OneWeek));
    EXPECT_FALSE(quotesStore.chart(QStringLiteral("MSFT"), TimeRange::OneWeek));
    EXPECT_TRUE(quotesStore.offlineChartKeys().isEmpty());
    EXPECT_TRUE(quotesStore.loadingChartKeys().isEmpty());

    // A page that finds a prefetch running waits for it, then loads with all three tries.
    source.chartAnswers = {marketFailure(MarketDataError::unavailable(502)),
                           marketFailure(MarketDataError::unavailable(502)), points()};
    quotesStore.loadChart({QStringLiteral("TSLA")}, TimeRange::OneWeek, true, ChartTask::make());
    EXPECT_TRUE(quotesStore.hasChartLoad(QStringLiteral("TSLA|1W")));
    bool shown = false;
    quotesStore.fetchChart(QStringLiteral("TSLA"), TimeRange::OneWeek, {}, ChartTask::make(),
                           [&] { shown = true; });
    settle();
    EXPECT_EQ(source.chartCalls.size(), 5) << "the prefetch's one try, then the full load's first";
    // Unlike a prefetch, the full load keeps its loading mark while it waits for the next try.
    EXPECT_TRUE(quotesStore.loadingChartKeys().contains(QStringLiteral("TSLA|1W")));
    // The first retry wait is 2 s, halved to 1 s by the random value of 0.
    scheduler.advance(1);
    settle();
    EXPECT_EQ(source.chartCalls.size(), 6);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(quotesStore.chart(QStringLiteral("TSLA"), TimeRange::OneWeek));
}

TEST_F(StockChartTest, PrefetchListSkipsWhatTheRefreshKeepsAndStopsWhenCancelled)
{
    StockQuoteStore& quotesStore = makeStockStore();
    settings.trackedStockSymbols.set({QStringLiteral("AAPL"), QStringLiteral("MSFT")});
    StockQuotesResult answer = aaplAnswer();
    StockQuoteUpdate msft = answer.quotes.value(QStringLiteral("AAPL"));
    msft.quote.symbol = QStringLiteral("MSFT");
    // Without day points MSFT gets a quote but no one-day chart, which leaves it as the one symbol
    // still to be loaded.
    msft.dayPoints.clear();
    answer.quotes.insert(QStringLiteral("MSFT"), msft);
    quotesStore.applyRefresh(answer.quotes, {}, clock.now());
    ASSERT_TRUE(quotesStore.chart(QStringLiteral("AAPL"), TimeRange::OneDay));

    // 1D: AAPL holds its chart, NVDA has no quote; only MSFT is asked for.
    source.chartAnswers.push_back(points());
    quotesStore.loadChart({QStringLiteral("AAPL"), QStringLiteral("NVDA"), QStringLiteral("MSFT")},
                          TimeRange::OneDay, false, ChartTask::make());
    settle();
    EXPECT_EQ(source.chartCalls, QStringList{QStringLiteral("MSFT|1D")});

    // Cancelled during the first prefetch: that one finishes, no further one starts.
    source.chartCalls.clear();
    // Two answers are ready, so a second request would succeed and show up if it were made.
    source.chartAnswers = {points(), points()};
    auto task = ChartTask::make();
    bool done = false;
    quotesStore.loadChart({QStringLiteral("AAPL"), QStringLiteral("MSFT")}, TimeRange::SixMonths, false, task,
                          [&] { done = true; });
    // The first load was started inside loadChart, so it is already under way when the task is
    // cancelled. Its chart is still stored, and the callback still runs.
    task->cancel();
    settle();
    EXPECT_EQ(source.chartCalls, QStringList{QStringLiteral("AAPL|6M")});
    EXPECT_TRUE(quotesStore.chart(QStringLiteral("AAPL"), TimeRange::SixMonths));
    EXPECT_TRUE(done);
}

// Three saves are held back and then run, to show that the file ends up with the newest quotes.
TEST(StockStoreWrites, RacingSavesKeepTheNewest)
{
    QTemporaryDir dir;
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    settings.trackedStockSymbols.set({QStringLiteral("AAPL")});
    // Declared before the store, because the write callback adds to it and refers to it for as
    // long as the store lives.
    std::vector<std::function<void()>> queued;
    StockQuoteStore::Environment env;
    env.settings = &settings;
    env.cache = StockDiskCache(dir.path());
    // Collects the work instead of running it, so that three saves are under way before the first
    // one writes.
    env.runWrite = [&queued](std::function<void()> work) { queued.push_back(std::move(work)); };
    StockQuoteStore store(env);
    for (double price : {1.0, 2.0, 3.0}) {
        StockQuote quote = sampleQuote(QStringLiteral("AAPL"), price);
        store.applyRefresh({{QStringLiteral("AAPL"), StockQuoteUpdate{quote, {}}}}, {}, quote.fetchedAt);
    }
    ASSERT_EQ(queued.size(), 3u);
    for (auto& work : queued) // run in the order started, as the one writer thread does
        work();
    // A new cache object reads the folder again, so the check is on the file and not on anything
    // held in memory.
    const auto stored = StockDiskCache(dir.path()).loadQuotes();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].price, 3.0);
}

TEST(StockRecordsTest, SparkMergesIntoQuote)
{
    StockQuote quote = sampleQuote(QStringLiteral("A"), 10);
    quote.dayHigh = 12;
    quote.dayLow = 9;
    const QDateTime later = quote.marketTime.addSecs(60);
    // The spark is a minute older than the quote and has no previous close, but its two points lie
    // outside the day's range of 9 to 12.
    StockSparkUpdate spark{
        QStringLiteral("A"), 11, std::nullopt, quote.marketTime.addSecs(-60), {{later, 13}, {later, 8.5}}};
    const StockQuote merged = quote.applying(spark, later);
    // The price is taken from the spark even though its time is older, and the previous close is
    // kept because the spark has none. The points widen the range to 8.5 and 13.
    EXPECT_EQ(merged.price, 11);
    EXPECT_EQ(merged.previousClose, 1.25);
    EXPECT_EQ(merged.marketTime, quote.marketTime) << "the market time never goes back";
    EXPECT_EQ(merged.dayHigh, 13);
    EXPECT_EQ(merged.dayLow, 8.5);
    EXPECT_EQ(merged.fetchedAt, later);
    // Type codes match without regard to case but are not trimmed, so "ETF " with its space is
    // unknown and counts as Other.
    EXPECT_EQ(StockKinds::fromTypeCode(QStringLiteral("etf")), StockKind::Etf);
    EXPECT_EQ(StockKinds::fromTypeCode(QStringLiteral("ETF ")), StockKind::Other);
    EXPECT_EQ(StockKinds::fromTypeCode(std::nullopt), StockKind::Other);
    EXPECT_TRUE(StockKinds::displayName(StockKind::Other).isEmpty());
    // In percent: from a previous close of 1.25 to a price of 10 is a rise of 8.75, seven times
    // the close, so 700.
    EXPECT_EQ(StockQuoteStore::alertPrice(quote).change, 700);
    // The quote is no longer in dollars, so the alert price leaves the dollar value empty instead
    // of passing the number off as one.
    quote.currency = QStringLiteral("GBp");
    EXPECT_FALSE(StockQuoteStore::alertPrice(quote).usdPrice);
}

} // namespace
} // namespace lumrik
