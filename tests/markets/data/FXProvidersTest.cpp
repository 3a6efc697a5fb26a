// The exchange-rate providers: their wire forms, and the real providers and service over the real client
// against a server on 127.0.0.1. The Frankfurter and relay bodies are synthetic (no real sample exists);
// the currency-api file is the real one of tests/fixtures/wire.
#include "support/HttpTestSupport.h"

#include "markets/data/CurrencyAPIProvider.h"
#include "markets/data/FXRateService.h"
#include "markets/data/FrankfurterProvider.h"
#include "markets/data/LumrikFXRelayProvider.h"
#include "markets/data/MarketEndpoints.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

namespace {
// One fixed moment serves as the fetch time of the decoders and as the start of the manual clock,
// so fetchedAt can be compared exactly.
const QDateTime kFetched(QDate(2026, 10, 2), QTime(9, 0), Qt::UTC);

QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// Builds the expected rates. They are compared as exact doubles, which works because the same
// decimal text gives the same double here and in the JSON.
QHash<QString, double> table(std::initializer_list<std::pair<const char*, double>> entries)
{
    QHash<QString, double> result;
    for (const auto& [code, value] : entries)
        result.insert(QString::fromLatin1(code), value);
    return result;
}

QSet<QString> codes(std::initializer_list<const char*> list)
{
    QSet<QString> result;
    for (const char* code : list)
        result.insert(QString::fromLatin1(code));
    return result;
}

// A synthetic relay body pricing every reference code as the ECB does.
QByteArray relayBody()
{
    QByteArray rates;
    QByteArray sources;
    for (const QString& code : FXRateSet::referenceCodes()) {
        rates += "\"" + code.toLatin1() + "\":1.5,";
        sources += "\"" + code.toLatin1() + "\":\"ecb\",";
    }
    // Every entry was written with a trailing comma, which JSON doesn't allow before a closing
    // brace. Cutting one byte relies on the list of reference codes not being empty.
    rates.chop(1);
    sources.chop(1);
    return R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{)" + rates + "},\"sources\":{" + sources +
           "}}";
}

// A synthetic Frankfurter v1 body pricing every reference code.
QByteArray frankfurterV1Body()
{
    QByteArray rates;
    // USD is the base of this body and gets no rate. A set without USD still counts as complete,
    // so the service accepts this answer.
    for (const QString& code : FXRateSet::referenceCodes())
        if (code != QLatin1String("USD"))
            rates += "\"" + code.toLatin1() + "\":0.5,";
    rates.chop(1);
    return R"({"amount":1.0,"base":"USD","date":"2026-10-01","rates":{)" + rates + "}}";
}
} // namespace

TEST(FXWireTest, RelayBody)
{
    const auto decode = [](const char* body) { return LumrikFXRelayProvider::makeRateSet(body, kFetched); };
    // Of five rates just one survives: eur is upper-cased, EURO has four letters, E1R holds a
    // digit, GBP is zero and JPY is negative. A lower-case base is accepted too.
    const auto set = decode(R"({"v":1,"asOf":"2026-10-01","base":"usd",)"
                            R"("rates":{"eur":0.9,"EURO":1.1,"E1R":2,"GBP":0,"JPY":-3}})");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->unitsPerUSD, table({{"EUR", 0.9}}));
    // Without a source entry, a rate counts as a community one.
    EXPECT_EQ(set->communityCodes, codes({"EUR"}));
    EXPECT_EQ(set->asOf, day(2026, 10, 1));
    EXPECT_EQ(set->fetchedAt, kFetched);
    EXPECT_EQ(set->source, QStringLiteral("Lumrik"));
    EXPECT_FALSE(set->isApproximate);

    // Naming ecb as the source takes EUR out of the community codes. USD has no source here and
    // still isn't counted among them.
    const auto ecb = decode(R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":0.9,"USD":1},)"
                            R"("sources":{"EUR":"ecb"}})");
    ASSERT_TRUE(ecb);
    EXPECT_EQ(ecb->unitsPerUSD, table({{"EUR", 0.9}, {"USD", 1}}));
    EXPECT_TRUE(ecb->communityCodes.isEmpty());
    // The source name is matched with its case, so ECB in capitals is not recognized and EUR stays
    // a community code.
    const auto upper = decode(R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":0.9},)"
                              R"("sources":{"EUR":"ECB"}})");
    EXPECT_EQ(upper->communityCodes, codes({"EUR"}));

    // These bodies are refused as a whole. The version must be the number 1, the base USD and the
    // date a plain day, and sources must be an object. A rate that is zero, negative, text or too
    // large for a double, or that has a bad code, is no rate, and here none is left beside it.
    const char* bad[] = {
        R"({"v":2,"asOf":"2026-10-01","base":"USD","rates":{"EUR":0.9}})",
        R"({"v":1,"asOf":"2026-10-01","base":"EUR","rates":{"EUR":0.9}})",
        R"({"v":1,"asOf":"2026-10-01T10:00","base":"USD","rates":{"EUR":0.9}})",
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":0,"GBP":-1}})",
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EURO":1}})",
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":"0.9"}})",
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":1e400}})",
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":0.9},"sources":[]})",
        R"({"v":"1","asOf":"2026-10-01","base":"USD","rates":{"EUR":0.9}})",
        R"([{"v":1}])",
        "",
    };
    for (const char* body : bad)
        EXPECT_FALSE(decode(body)) << body;
}

TEST(FXWireTest, FrankfurterBodies)
{
    // Sources of the v2 rows lag each other: the set is for the newest day and holds its rows alone (a rate
    // of an earlier day is not dated as the newest; the service finds the set incomplete and asks on).
    const auto v2 = FrankfurterProvider::makeRateSetV2(R"([
        {"date":"2026-09-30","base":"USD","quote":"EUR","rate":0.91},
        {"date":"2026-10-01","base":"USD","quote":"EUR","rate":0.92},
        {"date":"2026-09-30","base":"USD","quote":"zar","rate":17.1},
        {"date":"2026-10-02","base":"EUR","quote":"GBP","rate":0.8},
        {"date":"2026-10-03","base":"USD","quote":"JPY","rate":0}
    ])",
                                                       kFetched);
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->unitsPerUSD, table({{"EUR", 0.92}}));
    EXPECT_EQ(v2->asOf, day(2026, 10, 1));
    EXPECT_EQ(v2->source, QStringLiteral("Frankfurter"));
    EXPECT_TRUE(v2->communityCodes.isEmpty());
    // A v2 body without one usable row gives no set at all, since the day of the set is taken from
    // its rows.
    for (const char* bad : {"[]", R"([{"date":"2026-10-01","base":"EUR","quote":"GBP","rate":0.8}])",
                            R"([{"date":"2026-10-01","base":"USD","quote":"GBP"}])", R"({"rates":[]})",
                            R"([{"date":"yesterday","base":"USD","quote":"GBP","rate":0.8}])"})
        EXPECT_FALSE(FrankfurterProvider::makeRateSetV2(bad, kFetched)) << bad;

    // The entry x is dropped for its code and its negative rate, and the rest of the body still
    // counts.
    const auto v1 = FrankfurterProvider::makeRateSetV1(
        R"({"base":"USD","date":"2026-10-01","rates":{"EUR":0.9,"x":-1}})", kFetched);
    ASSERT_TRUE(v1);
    EXPECT_EQ(v1->unitsPerUSD, table({{"EUR", 0.9}}));
    // A v1 body carries its own date, so it makes a valid set even without rates. Finding that
    // codes are missing is left to the completeness check.
    const auto empty =
        FrankfurterProvider::makeRateSetV1(R"({"base":"USD","date":"2026-10-01","rates":{}})", kFetched);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->unitsPerUSD.isEmpty());
    EXPECT_FALSE(
        FrankfurterProvider::makeRateSetV1(R"({"base":"EUR","date":"2026-10-01","rates":{}})", kFetched));
}

TEST(FXWireTest, CurrencyAPIFile)
{
    const auto set =
        CurrencyAPIProvider::makeRateSet(wireSample(QStringLiteral("currency-api-usd.json")), kFetched);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->asOf, day(2026, 9, 29));
    EXPECT_EQ(set->asOf.toSecsSinceEpoch() - 978307200, 812332800);
    // Of the 339 rates 309 are community ones, which leaves 30 that are not, EUR among them.
    EXPECT_EQ(set->unitsPerUSD.size(), 339);
    EXPECT_EQ(set->rate(QStringLiteral("EUR")), 0.88022588);
    EXPECT_EQ(set->communityCodes.size(), 309);
    // Codes from this source may hold digits and have more than three letters, unlike those of the
    // relay, where EURO and E1R are dropped.
    EXPECT_TRUE(set->communityCodes.contains(QStringLiteral("1INCH")));
    EXPECT_FALSE(set->communityCodes.contains(QStringLiteral("EUR")));
    EXPECT_TRUE(FXRateService::isComplete(*set, FXRateSet::referenceCodes()));
    EXPECT_EQ(set->source, QStringLiteral("Currency API"));

    // The file names no sources, so the code itself decides: BTC counts as a community rate, EUR
    // and USD don't. The codes are upper-cased, and xyz drops out for its zero rate.
    const auto small = CurrencyAPIProvider::makeRateSet(
        R"({"date":"2026-10-01","usd":{"eur":0.92,"btc":0.000016,"usd":1,"xyz":0}})", kFetched);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->unitsPerUSD, table({{"EUR", 0.92}, {"BTC", 0.000016}, {"USD", 1}}));
    EXPECT_EQ(small->communityCodes, codes({"BTC"}));
    EXPECT_FALSE(CurrencyAPIProvider::makeRateSet(R"({"date":"2026-10-01","usd":{"eur":"x"}})", kFetched));
}

// Runs the real providers against a single local server that stands for all their hosts, told
// apart by path. The declaration order matters: a scheduler refers to its clock and a client to
// its scheduler, and members are destroyed in reverse, so the users go first.
class FXLoopbackTest : public ::testing::Test {
protected:
    // The relay address is a parameter because an empty one must leave the relay out. The main
    // address of the currency API and its fallback get different path prefixes, cdn and pages, so
    // a test can fail one and answer on the other.
    FXRateService::Providers providers(const QUrl& relay, MarketHTTPClient& http)
    {
        MarketEndpoints endpoints;
        endpoints.relay = relay;
        endpoints.frankfurter = server.origin();
        endpoints.currencyAPI = appendingPath(server.origin(), QStringLiteral("cdn"));
        endpoints.currencyAPIFallback = appendingPath(server.origin(), QStringLiteral("pages"));
        return FXRateService::defaultProviders(http, clock, endpoints);
    }
    std::unique_ptr<FXRateService> service(const QUrl& relay) { return service(relay, client); }
    // The callback counts the refreshes reported as failed everywhere. It holds the fixture by
    // pointer, and the service works on the fixture's defaults and clock, so it must not outlive
    // the test.
    std::unique_ptr<FXRateService> service(const QUrl& relay, MarketHTTPClient& http)
    {
        return std::make_unique<FXRateService>(FXPolicy{}, providers(relay, http), *defaults, clock,
                                               [this] { ++allFailed; });
    }
    // The paths come in the order of the server's request list, so a test can check which address
    // was asked before which.
    QStringList paths() const
    {
        QStringList list;
        for (const auto& request : server.requests())
            list.push_back(request.url().path());
        return list;
    }

    ManualClock clock{kFetched};
    ManualScheduler scheduler{clock};
    FixtureServer server;
    // The client's time-outs run on a clock of their own that never moves; the impatient client's on real
    // timers, short enough for a server that never answers.
    ManualClock clientClock;
    ManualScheduler clientScheduler{clientClock};
    QtMarketHTTPClient client{clientScheduler, QtMarketHTTPClient::Options{12, 20, 1024 * 1024}};
    TimerScheduler timers;
    QtMarketHTTPClient impatientClient{timers, QtMarketHTTPClient::Options{1, 2, 1024 * 1024}};
    TempDefaults defaults;
    int allFailed = 0;
};

TEST_F(FXLoopbackTest, FallsThroughToTheFirstCompleteAnswerAndStoresIt)
{
    // The relay and the v2 address fail with different statuses, and both lead on to the next
    // address. The currency API gets no reply set up, since the search has to end at v1.
    server.on(QStringLiteral("/px/fx"), FixtureServer::json("{}", 500));
    server.on(QStringLiteral("/v2/rates"), FixtureServer::json(R"({"message":"not found"})", 404));
    server.on(QStringLiteral("/v1/latest"), FixtureServer::json(frankfurterV1Body()));
    auto rates = service(server.origin());
    const FXRateSet set = runTask(rates->currentRates(), &scheduler);
    EXPECT_EQ(set.source, QStringLiteral("Frankfurter"));
    EXPECT_EQ(set.fetchedAt, kFetched);
    EXPECT_EQ(paths(), (QStringList{QStringLiteral("/px/fx"), QStringLiteral("/v2/rates"),
                                    QStringLiteral("/v1/latest")}));
    // The base is not among the quotes, which leaves 29 codes. The older v1 address takes the same
    // list under another name, symbols.
    const QUrlQuery v2(server.requests().at(1).url());
    EXPECT_EQ(v2.queryItemValue(QStringLiteral("base")), QStringLiteral("USD"));
    EXPECT_EQ(v2.queryItemValue(QStringLiteral("quotes")).split(QLatin1Char(',')).size(), 29);
    EXPECT_EQ(QUrlQuery(server.requests().at(2).url()).queryItemValue(QStringLiteral("symbols")),
              v2.queryItemValue(QStringLiteral("quotes")));
    // Reading the set back from reopened defaults proves that it was stored whole, with its source
    // and fetch time.
    EXPECT_EQ(FXRateSet::stored(*defaults.reopen()), set);
    EXPECT_EQ(allFailed, 0);
}

TEST_F(FXLoopbackTest, WithoutARelayAddressTheRelayIsNeverAsked)
{
    // Each address but the last fails, so the answer comes from the fallback of the currency API
    // after four requests: v2, v1, cdn and pages. A fifth would mean that something else was
    // asked.
    server.on(QStringLiteral("/v2/rates"), FixtureServer::json("[]", 429));
    server.on(QStringLiteral("/v1/latest"), FixtureServer::json("{}", 503));
    server.on(QStringLiteral("/cdn/v1/currencies/usd.json"), FixtureServer::json("{}", 503));
    server.on(QStringLiteral("/pages/v1/currencies/usd.json"),
              FixtureServer::json(wireSample(QStringLiteral("currency-api-usd.json"))));
    auto rates = service(QUrl());
    const FXRateSet set = runTask(rates->currentRates(), &scheduler);
    EXPECT_EQ(set.source, QStringLiteral("Currency API"));
    EXPECT_EQ(set.rate(QStringLiteral("EUR")), 0.88022588);
    EXPECT_FALSE(paths().contains(QStringLiteral("/px/fx")));
    EXPECT_EQ(paths().size(), 4);
}

TEST_F(FXLoopbackTest, AHangingServerTimesOutToTheNextProvider)
{
    // The last flag makes the server hold the request open without an answer, so only the client's
    // own time-out can end it.
    server.on(QStringLiteral("/px/fx"), FixtureServer::Reply{200, {}, {}, false, true});
    server.on(QStringLiteral("/v2/rates"), FixtureServer::Reply{200, {}, {}, false, true});
    server.on(QStringLiteral("/v1/latest"), FixtureServer::json(frankfurterV1Body()));
    auto rates = service(server.origin(), impatientClient);
    // No manual scheduler is passed, because this client runs on real timers. Two hanging
    // addresses have to time out one after the other before v1 is asked, which the limit must
    // leave room for.
    const FXRateSet set = runTask(rates->currentRates(), nullptr, 30000);
    EXPECT_EQ(set.source, QStringLiteral("Frankfurter"));
    EXPECT_EQ(allFailed, 0);
}

TEST_F(FXLoopbackTest, HostileBodiesAreBadResponsesAndNothingIsStored)
{
    // Each body is refused for a reason of its own. The first is a valid relay body behind 2 MiB
    // of spaces, which JSON allows, so just its size counts against it. The second has a rate
    // beyond the range of a double, the third is nested 5000 deep, and the last has a single rate
    // under a code of 100000 letters, which leaves no usable rate.
    const QByteArray hostile[] = {
        QByteArray(2 * 1024 * 1024, ' ') + relayBody(), // past the 1 MiB cap
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{"EUR":1e400}})",
        QByteArray(5000, '[') + QByteArray(5000, ']'),
        R"({"v":1,"asOf":"2026-10-01","base":"USD","rates":{")" + QByteArray(100000, 'A') + R"(":1}})",
    };
    for (const QByteArray& body : hostile) {
        server.on(QStringLiteral("/px/fx"), FixtureServer::json(body));
        // The relay provider is asked directly, without a service that would move on to another
        // provider, so the refusal itself becomes visible.
        LumrikFXRelayProvider relay(client, clock, server.origin());
        const auto result = runTask(relay.fetchRates(FXRateSet::referenceCodes()), &scheduler);
        EXPECT_FALSE(result) << body.left(40).constData();
    }
    // The same client must still work after the refused bodies, so a normal one follows.
    server.on(QStringLiteral("/px/fx"), FixtureServer::json(relayBody()));
    LumrikFXRelayProvider relay(client, clock, server.origin());
    // No currencies are asked for, yet the set holds every reference code: the provider hands on
    // what the body has and doesn't filter it by the request.
    const auto good = runTask(relay.fetchRates({}), &scheduler);
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->communityCodes.isEmpty());
    EXPECT_TRUE(FXRateService::isComplete(*good, FXRateSet::referenceCodes()));
}
