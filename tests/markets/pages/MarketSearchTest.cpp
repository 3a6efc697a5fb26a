/*
 * Checks how MarketSearch::merge orders, drops and limits stock and coin results for a query, and
 * which texts looksLikeContractAddress accepts. Small builders make the stock, coin and DEX token
 * inputs, merge turns them into hits, and idsOf reduces those to ids, so one list comparison
 * covers order, omissions and duplicates together. One test takes its stocks from a sample Yahoo
 * answer parsed by YahooFinance::searchResults instead. The tests share no state, and each builds
 * its own inputs.
 */
#include "markets/pages/MarketSearch.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/stocks/YahooFinance.h"
#include "support/HttpTestSupport.h"

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// The hit made from it has the id "stock:" plus the symbol, so stock("A") is expected as stock:A.
// Cases that depend on the exchange pass their own.
StockSearchResult stock(const char* symbol, const char* name = "", const char* exchange = "NMS")
{
    return StockSearchResult{StockInfo{QString::fromUtf8(symbol), QString::fromUtf8(name),
                                       QString::fromUtf8(exchange), StockKind::Equity}};
}

// Id and symbol are set apart so that two coins can share a ticker: coin("btc-other", "BTC")
// competes with coin("BTC", "BTC") and is still told apart in the results.
CoinSearchResult coin(const char* id, const char* symbol, const char* name = "")
{
    CoinSearchResult result;
    result.id = QString::fromUtf8(id);
    result.symbol = QString::fromUtf8(symbol);
    result.name = QString::fromUtf8(name);
    return result;
}

// A DEX token; trusted ones pass the liquidity, volume and age thresholds.
CoinSearchResult token(const char* address, const char* symbol, bool trusted = true)
{
    // The id stays empty here because the next line sets it. When trusted is false, only the id
    // and the name differ from a plain coin().
    CoinSearchResult result = coin("", symbol, "Token");
    result.id = QStringLiteral("dex:solana:") + QString::fromUtf8(address);
    if (trusted) {
        // Exactly the minimum, not above it: if merge asked for more than the minimum, the trusted
        // tokens would vanish and the tests would fail.
        result.liquidityUSD = MarketSearch::kMinDexLiquidityUSD;
        result.volume24hUSD = MarketSearch::kMinDexVolumeUSD;
        result.isEstablished = true;
    }
    return result;
}

QStringList idsOf(const std::vector<MarketSearch::Hit>& hits)
{
    QStringList ids;
    for (const MarketSearch::Hit& hit : hits)
        ids.append(hit.id());
    return ids;
}

QStringList L(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

TEST(MarketSearchTest, RankingTable)
{
    const QSet<QString> preferred = MarketShelf::builtInCoinIds();
    CoinSearchResult untrusted = token("unsure", "PEPU");
    // An emptied optional is neither true nor false. Liquidity and volume still pass and PEPU
    // begins with the query "pep", so only the age can keep this token out.
    untrusted.isEstablished.reset();
    CoinSearchResult thin = token("thin", "PEPT");
    // One below the minimum while volume and age pass, so the liquidity alone decides.
    thin.liquidityUSD = MarketSearch::kMinDexLiquidityUSD - 1;
    // An empty expected list means that merge must return nothing. Results that match nothing are
    // kept, but last: for "apple", AAPL leads through its name, applecoin follows, then come ZZZ
    // and other.
    const struct Case {
        const char* query;
        std::vector<StockSearchResult> stocks;
        QList<CoinSearchResult> coins;
        QStringList expected;
    } cases[] = {
        {" \t\n ", {stock("A")}, {coin("A", "A")}, {}},
        // Only chain words: nothing is left to search for.
        {"eth base", {stock("ETH")}, {coin("ETH", "ETH")}, {}},
        // A lone chain word is a search for it.
        {"sol",
         {stock("SOLS", "Sol Inc.")},
         {coin("sol-x", "SOLX"), coin("SOL", "SOL")},
         L({"SOL", "stock:SOLS", "sol-x"})},
        // The built-in BTC before the exact stock, another coin named BTC after it; a BTC token is out.
        {"btc",
         {stock("BTC", "Grayscale Bitcoin Mini", "PCX")},
         {coin("btc-other", "BTC"), coin("BTC", "BTC"), token("fakebtc", "BTC")},
         L({"BTC", "stock:BTC", "btc-other"})},
        // 0700.HK is an exact match of 0700 on a main exchange only; elsewhere it is a close one.
        {"0700",
         {stock("07000"), stock("0700.HK", "Tencent", "HKG")},
         {},
         L({"stock:0700.HK", "stock:07000"})},
        {"0700",
         {stock("0700.HK", "", "OTC Markets"), stock("0700")},
         {},
         L({"stock:0700", "stock:0700.HK"})},
        {"0700", {stock("0700.HK", "", "pnk"), stock("0700")}, {}, L({"stock:0700", "stock:0700.HK"})},
        {"0700", {stock("0700.HK", "", "Other OTC"), stock("0700")}, {}, L({"stock:0700", "stock:0700.HK"})},
        {"0700",
         {stock("0700.HK", "", ""), stock("0700"), stock("X")},
         {},
         L({"stock:0700", "stock:0700.HK", "stock:X"})},
        {"apple",
         {stock("ZZZ"), stock("AAPL", "Apple Inc.")},
         {coin("applecoin", "APPLEX"), coin("other", "O")},
         L({"stock:AAPL", "applecoin", "stock:ZZZ", "other"})},
        // Thresholds met exactly pass; an unknown age or a thin pool does not.
        {"pep", {}, {coin("pep", "PEP"), token("ok", "PEPE"), untrusted, thin}, L({"pep", "dex:solana:ok"})},
        // The same id twice is listed once, at its first place; a stock and a coin may share a symbol.
        {"eth",
         {stock("ETH", "Ethan Allen")},
         {coin("ETH", "ETH"), coin("ETH", "ETH")},
         L({"ETH", "stock:ETH"})},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(MarketSearch::merge(QString::fromUtf8(c.query), c.stocks, c.coins, preferred)),
                  c.expected)
            << c.query;
}

TEST(MarketSearchTest, YahooAnswerForAAPLRanksTheExactStockFirst)
{
    const auto stocks = YahooFinance::searchResults(test::wireSample(QStringLiteral("yahoo-search.json")));
    // Stops the test before the result is dereferenced below if the sample could not be parsed.
    ASSERT_TRUE(stocks);
    const auto hits = MarketSearch::merge(QStringLiteral("AAPL"), *stocks, {}, MarketShelf::builtInCoinIds());
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].id(), QStringLiteral("stock:AAPL"));
    EXPECT_EQ(hits[1].id(), QStringLiteral("stock:AAPU"));
    EXPECT_TRUE(hits[0].isStock());
}

TEST(MarketSearchTest, DexTokensComeLastAndAreFew)
{
    // A chain named beside the text lets the first three tokens in, trusted or not, after the other hits.
    QList<CoinSearchResult> coins{token("a", "PEPE", false), token("b", "PEPE", false), coin("pepe", "PEPE"),
                                  token("c", "PEPE2", false), token("d", "PEPE3", false)};
    // "sol" names the chain and is not part of the text to match, so the coin pepe is an exact
    // match and PEPEX only a longer one. Token d is the fourth and is cut.
    auto hits = MarketSearch::merge(QStringLiteral("pepe sol"), {stock("PEPEX")}, coins, {});
    EXPECT_EQ(idsOf(hits), L({"pepe", "stock:PEPEX", "dex:solana:a", "dex:solana:b", "dex:solana:c"}));
    EXPECT_TRUE(hits.back().isDEX);
    EXPECT_FALSE(hits.front().isDEX);

    // Five trusted tokens of an ordinary query: three, after at most seven other hits.
    coins.clear();
    std::vector<StockSearchResult> stocks;
    // The byte array behind constData() lives until the end of the statement, and stock() has
    // copied the text into a QString by then.
    for (int i = 0; i < 9; ++i)
        stocks.push_back(stock(QStringLiteral("MOON%1").arg(i).toUtf8().constData()));
    for (const char* address : {"t1", "t2", "t3", "t4", "t5"})
        coins.append(token(address, "MOONT"));
    hits = MarketSearch::merge(QStringLiteral("moon"), stocks, coins, {});
    // Nine stocks and five tokens go in. Stocks take places 0 to 6 and tokens 7 to 9, so MOON7 and
    // MOON8 give way to tokens.
    ASSERT_EQ(hits.size(), 10u);
    EXPECT_EQ(idsOf(hits).mid(7), L({"dex:solana:t1", "dex:solana:t2", "dex:solana:t3"}));
    EXPECT_EQ(hits[6].id(), QStringLiteral("stock:MOON6"));
}

TEST(MarketSearchTest, PastedAddressListsItsTokensFirstUpToTen)
{
    // Mixed case on purpose: the ids below hold the address in lower case, so merge has to compare
    // without regard to case.
    const QString address = QStringLiteral("0xAbCdEf0123456789aBcDeF0123456789abcdef01");
    QList<CoinSearchResult> coins{coin("ADDR", "ADDR")};
    for (int i = 0; i < 12; ++i) {
        // Untrusted, so these tokens get in through the address alone and not through the
        // thresholds.
        CoinSearchResult match = token("", "T", false);
        match.id = QStringLiteral("dex:chain%1:").arg(i) + address.toLower();
        coins.append(match);
    }
    // Passes every threshold but has another address, so it must stay out, as must the coin ADDR.
    coins.append(token("elsewhere", "T"));
    const auto hits =
        MarketSearch::merge(QStringLiteral("  ") + address + QStringLiteral(" "), {}, coins, {});
    // Of 14 results, ten remain: the limit of three DEX tokens does not apply to a pasted address.
    ASSERT_EQ(hits.size(), 10u);
    for (const MarketSearch::Hit& hit : hits) {
        EXPECT_TRUE(hit.isDEX);
        EXPECT_TRUE(hit.id().contains(address.toLower())) << hit.id().toStdString();
    }
    EXPECT_EQ(hits.front().id(), QStringLiteral("dex:chain0:") + address.toLower());
}

TEST(MarketSearchTest, ContractAddressShapes)
{
    const QString b58 = QStringLiteral("123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijk"); // 44 characters
    // Spaces and tabs around an address are ignored, a line break is not.
    const struct {
        QString text;
        bool isAddress;
    } cases[] = {
        {QStringLiteral("0x") + QString(40, QLatin1Char('a')), true},
        {QStringLiteral(" \t0x") + QString(40, QLatin1Char('F')) + QStringLiteral(" "), true},
        {QStringLiteral("0x") + QString(39, QLatin1Char('a')), false},
        {QStringLiteral("0x") + QString(40, QLatin1Char('g')), false},
        {QStringLiteral("0x") + QString(40, QLatin1Char('a')) + QStringLiteral("\n"), false},
        {b58.left(31), false},
        {b58.left(32), true},
        {b58, true},
        {b58 + QStringLiteral("m"), false},
        {b58.left(31) + QStringLiteral("0"), false},
        {b58.left(31) + QStringLiteral("O"), false},
        {b58.left(31) + QStringLiteral("I"), false},
        {b58.left(31) + QStringLiteral("l"), false},
        {QString(1 << 20, QLatin1Char('a')), false},
    };
    // The text is cut to 60 characters so that a failure of the row with a million letters stays
    // readable.
    for (const auto& c : cases)
        EXPECT_EQ(MarketSearch::looksLikeContractAddress(c.text), c.isAddress)
            << c.text.left(60).toStdString();
}

} // namespace
} // namespace lumrik
