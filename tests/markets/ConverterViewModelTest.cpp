/*
 * Checks that a currency converter model reads its recent pairs from stored JSON and converts
 * amounts by way of US dollars. Each test builds its model through the fixture, over temporary
 * defaults and fakes, so the only rates and coin prices are those the test supplies. Stored JSON
 * has to be written before the model is built or told to reload.
 */
#include "markets/ConverterViewModel.h"
#include "platform/UserDefaults.h"

#include "MarketsTestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

class NoRates final : public FXRateSource {
public:
    Task<FXRateSet> currentRates() override { co_return FXRateSet{}; }
};

class ConverterViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<ConverterViewModel> make(FXRateSet rates = {})
    {
        // The model refers to the fixture's members, so it must be destroyed before the fixture
        // is.
        return std::make_unique<ConverterViewModel>(fx, pricing, ConverterViewModel::CoinSearch{}, *defaults,
                                                    std::move(rates));
    }
    void store(const QByteArray& json) { defaults->set(QStringLiteral("converterRecentPairs"), json); }

    test::TempDefaults defaults;
    NoRates fx;
    test::FakePricingService pricing;
};

const ConversionPair kPair{QStringLiteral("USD"), QStringLiteral("BTC"), QStringLiteral("USD"),
                           QStringLiteral("BTC")};

} // namespace

TEST_F(ConverterViewModelTest, LoadsStoredRecentPairs)
{
    EXPECT_TRUE(make()->recentPairs().isEmpty());
    store(R"([{"fromId":"USD","toId":"BTC","fromSymbol":"USD","toSymbol":"BTC"}])");
    const auto model = make();
    EXPECT_EQ(model->recentPairs(), QList<ConversionPair>{kPair});
    EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("USD->BTC"));
}

TEST_F(ConverterViewModelTest, UnreadablePairsLeaveTheListAlone)
{
    const auto model = make();
    // Starting from a filled list tells a refused load apart from one that empties the list.
    model->setRecentPairs({kPair});
    const QByteArray broken[] = {
        "{not json",
        R"({"fromId":"USD"})",                                                 // not a list
        R"([{"fromId":"USD","toId":"BTC","fromSymbol":"USD"}])",               // a key missing
        R"([{"fromId":"USD","toId":"BTC","fromSymbol":"USD","toSymbol":7}])",  // not a string
        R"([{"fromId":"A","toId":"B","fromSymbol":"A","toSymbol":"B"}, "x"])", // one bad entry
    };
    for (const QByteArray& json : broken) {
        store(json);
        model->loadRecentPairs();
        // The last input begins with a valid A->B pair, so this also shows that one bad entry
        // rejects the whole list.
        EXPECT_EQ(model->recentPairs(), QList<ConversionPair>{kPair}) << json.constData();
    }
}

TEST_F(ConverterViewModelTest, ConvertsThroughUSDollarValues)
{
    FXRateSet rates;
    rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.5);
    const auto model = make(rates);
    EXPECT_FALSE(model->convertedAmount()); // no bitcoin price yet
    model->setCoinQuotes({{QStringLiteral("BTC"), 50000}});
    model->setAmountText(QStringLiteral("100,000"));
    // 100,000 USD / 50,000 USD per BTC = 2; the comma is read as a grouping mark.
    EXPECT_DOUBLE_EQ(*model->convertedAmount(), 2);
    model->setToCurrency(
        {QStringLiteral("EUR"), QStringLiteral("EUR"), QStringLiteral("Euro"), true, {}, {}});
    model->setAmountText(QStringLiteral("3"));
    // 3 USD * 0.5 EUR per USD = 1.5.
    EXPECT_DOUBLE_EQ(*model->convertedAmount(), 1.5);
    model->setAmountText(QStringLiteral("abc"));
    EXPECT_FALSE(model->convertedAmount());
    // Comparing lengths checks for four decimals without fixing which decimal separator is used.
    EXPECT_EQ(formatConverterValue(1.5).size(), QStringLiteral("1.5000").size());
}
