#include "markets/ui/CompactCryptoView.h"

#include "markets/MarketsTestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

// The closed coin pill is as wide as its widest label on each side, plus the side margins of the style.
TEST(CompactCryptoView, PillWidthsFollowTheWidestLabelAndTheStyle)
{
    const std::vector<CryptoPrice> one{test::makePrice(QStringLiteral("BTC"), 68925.98)};
    std::vector<CryptoPrice> two = one;
    two.push_back(test::makePrice(QStringLiteral("DOGECOINLONG"), 68925.98));

    const auto [leading, trailing] = CompactCryptoView::width(one, false, false);
    EXPECT_GT(leading, 6);
    EXPECT_GT(trailing, 8);

    // A longer symbol widens only the leading side.
    const auto [wideLeading, sameTrailing] = CompactCryptoView::width(two, false, false);
    EXPECT_GT(wideLeading, leading);
    EXPECT_DOUBLE_EQ(sameTrailing, trailing);

    // Island margins are 12 on each side, the notch style's 6 leading and 8 trailing; the change figure
    // only colours the price.
    const auto [islandLeading, islandTrailing] = CompactCryptoView::width(one, true, true);
    EXPECT_DOUBLE_EQ(islandLeading - leading, 6);
    EXPECT_DOUBLE_EQ(islandTrailing - trailing, 4);
}
