/*
 * Checks how AssetID turns text into a value and back. parse() takes text exactly as written,
 * either an upper-case symbol or a dex:chain:address token, and description() must return that
 * same text. fromSymbol() upper-cases its input first and then applies the symbol check. The last
 * test relies on both routes giving equal values with equal hashes, so that an AssetID can serve
 * as a key.
 */
#include "markets/data/AssetID.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace lumrik;

TEST(AssetID, ParsesOnlyTheExactTextForms)
{
    struct Case {
        QString text;
        bool accepted;
    };
    // The long rows sit on both sides of a length limit: a symbol passes at 20 letters and fails
    // at 21, a chain at 40 and 41, an address at 100 and 101.
    const Case cases[] = {
        {QStringLiteral("BTC"), true},
        {QStringLiteral("btc"), false},
        {QStringLiteral("Btc"), false},
        {QString(20, QLatin1Char('A')), true},
        {QString(21, QLatin1Char('A')), false},
        {QStringLiteral("BTC-USD"), false},
        {QStringLiteral("USDC.E"), false},
        {QStringLiteral("BT C"), false},
        {QString(), false},
        {QStringLiteral("dex:"), false},
        {QStringLiteral("dex:solana"), false},
        {QStringLiteral("dex::ABC"), false},
        {QStringLiteral("dex:solana:"), false},
        {QStringLiteral("dex:Solana:ABC"), false},
        {QStringLiteral("dex:eth:0x1:2"), false},
        {QStringLiteral("dex:eth-mainnet:0x1"), true},
        {QStringLiteral("dex:eth_main:0x1"), false},
        {QStringLiteral("dex:") + QString(40, QLatin1Char('a')) + QStringLiteral(":0x1"), true},
        {QStringLiteral("dex:") + QString(41, QLatin1Char('a')) + QStringLiteral(":0x1"), false},
        {QStringLiteral("dex:eth:") + QString(100, QLatin1Char('F')), true},
        {QStringLiteral("dex:eth:") + QString(101, QLatin1Char('F')), false},
        {QStringLiteral("DEX:eth:0x1"), false},
        {QStringLiteral("dex:eth:0x\uFF11"), false}, // a full-width digit
        {QStringLiteral("\uFF11BTC"), false},
        {QStringLiteral("stock:AAPL"), false},
    };
    for (const Case& c : cases) {
        const auto id = AssetID::parse(c.text);
        EXPECT_EQ(id.has_value(), c.accepted) << c.text.toStdString();
        if (id) {
            EXPECT_EQ(id->description(), c.text) << "the text form round-trips";
        }
    }
}

TEST(AssetID, TokensKeepTheirPiecesAsWritten)
{
    const auto token = AssetID::parse(QStringLiteral("dex:base:0xAbC"));
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->isDex());
    EXPECT_EQ(token->chainId(), QStringLiteral("base"));
    EXPECT_EQ(token->address(), QStringLiteral("0xAbC"));
    EXPECT_NE(*token, *AssetID::parse(QStringLiteral("dex:base:0xabc"))) << "address case matters";
    // The symbol ABC and the token with address ABC on chain abc share their letters, so equality
    // has to look at more than one piece.
    EXPECT_NE(*AssetID::parse(QStringLiteral("ABC")), *AssetID::parse(QStringLiteral("dex:abc:ABC")));
}

TEST(AssetID, FromSymbolUpperCasesThenChecks)
{
    EXPECT_EQ(AssetID::fromSymbol(QStringLiteral("btc")), AssetID::parse(QStringLiteral("BTC")));
    EXPECT_FALSE(AssetID::fromSymbol(QString(21, QLatin1Char('a'))));
    EXPECT_FALSE(AssetID::fromSymbol(QStringLiteral("btc-usd")));
    EXPECT_FALSE(AssetID::fromSymbol(QString()));
    // Upper-casing turns é into É, which is still outside the accepted letters.
    EXPECT_FALSE(AssetID::fromSymbol(QStringLiteral("\u00e9th")));
}

TEST(AssetID, EqualValuesHashEqualAndWorkAsKeys)
{
    // Three values go in, but BTC and the upper-cased btc are one key, so the set holds 2.
    QSet<AssetID> set{*AssetID::parse(QStringLiteral("BTC")), *AssetID::fromSymbol(QStringLiteral("btc")),
                      *AssetID::parse(QStringLiteral("dex:base:0xAbC"))};
    EXPECT_EQ(set.size(), 2);
    EXPECT_EQ(qHash(*AssetID::parse(QStringLiteral("ETH"))),
              qHash(*AssetID::fromSymbol(QStringLiteral("eth"))));
}
