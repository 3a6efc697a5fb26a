/*
 * Pins the palette's colours and the rules that turn a price change into a direction, colour,
 * symbol name, spoken phrase, percentage and gradient. Most checks sit on the edges: zero, NaN,
 * rounding, and series with no usable start.
 */
#include "common/MarketDirection.h"
#include "common/Palette.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

using namespace lumrik;

TEST(Palette, ColoursHoldTheirExactComponents)
{
    EXPECT_EQ(Palette::brandCrimson, QColor(200, 36, 47));
    EXPECT_EQ(Palette::accentCrimson, Palette::brandCrimson);
    EXPECT_EQ(Palette::accentCoral, QColor(255, 126, 121));
    EXPECT_EQ(Palette::brandInk, QColor(11, 11, 16));
    // The tolerance is finer than an 8-bit channel can meet: 0.11 would be stored as 28/255 =
    // 0.1098, which is off by 0.0002. The colour must therefore be built from fractions.
    EXPECT_NEAR(Palette::glassBase.redF(), 0.11, 1e-4);
    EXPECT_NEAR(Palette::cardFill.blueF(), 0.17, 1e-4);
    EXPECT_EQ(Palette::cardFill.alpha(), 255);
    EXPECT_NEAR(Palette::contrastStroke.alphaF(), 0.45, 1e-4);
    EXPECT_EQ(Palette::contrastStroke.red(), 255);
}

TEST(MarketDirection, DirectionColourAndGlyph)
{
    using namespace MarketDirections;
    EXPECT_EQ(fromChange(0.1), MarketDirection::up);
    EXPECT_EQ(fromChange(-0.1), MarketDirection::down);
    EXPECT_EQ(fromChange(0.0), MarketDirection::flat);
    // Negative zero equals zero, so the sign bit alone must not make a fall. NaN is neither above
    // nor below zero and ends up flat as well.
    EXPECT_EQ(fromChange(-0.0), MarketDirection::flat);
    EXPECT_EQ(fromChange(std::numeric_limits<double>::quiet_NaN()), MarketDirection::flat);

    EXPECT_EQ(color(MarketDirection::flat), Palette::marketUp) << "unchanged shows as rising";
    EXPECT_EQ(color(MarketDirection::up), Palette::marketUp);
    EXPECT_EQ(color(MarketDirection::down), Palette::marketDown);
    for (auto direction : {MarketDirection::up, MarketDirection::down, MarketDirection::flat})
        EXPECT_EQ(color(direction, false), Palette::marketNeutral);
    EXPECT_EQ(colorOfValue(0.0), Palette::marketUp);
    EXPECT_EQ(colorOfValue(-0.01), Palette::marketDown);

    EXPECT_EQ(symbolName(MarketDirection::up), QStringLiteral("arrow.up"));
    EXPECT_EQ(symbolName(MarketDirection::down), QStringLiteral("arrow.down"));
    EXPECT_EQ(symbolName(MarketDirection::flat), QStringLiteral("arrow.right"));
}

TEST(MarketDirection, SpokenPercentChangeRoundsBeforeChoosingTheWord)
{
    // The default locale belongs to the whole process, so it is set before the first phrase and
    // put back at the end. The checks between are EXPECTs, which let the test run on to that
    // reset.
    QLocale::setDefault(QLocale::c());
    // At two places 0.004 rounds to 0.00, and the word follows the rounded value.
    EXPECT_EQ(accessibilityPercentChange(0.004, 2), QStringLiteral("unchanged"));
    EXPECT_EQ(accessibilityPercentChange(-0.006, 2), QStringLiteral("down 0.01 percent"));
    EXPECT_EQ(accessibilityPercentChange(2.5, 1), QStringLiteral("up 2.5 percent"));
    EXPECT_EQ(accessibilityPercentChange(-0.005, 2), QStringLiteral("down 0.01 percent"))
        << "half away from 0";
    EXPECT_EQ(accessibilityPercentChange(std::nan(""), 2), QStringLiteral("unchanged"));
    QLocale::setDefault(QLocale(QLocale::German));
    // Only the digits follow the locale; the words stay English, and "down" replaces the minus
    // sign.
    EXPECT_EQ(accessibilityPercentChange(-1234.5, 1), QStringLiteral("down 1.234,5 percent"));
    QLocale::setDefault(QLocale::c());
}

TEST(MarketDirection, PercentChangeOfASeries)
{
    EXPECT_EQ(percentChange({}), std::nullopt);
    EXPECT_EQ(percentChange({5.0}), std::nullopt);
    // The first value is the divisor, so a zero, negative or NaN start gives no answer.
    EXPECT_EQ(percentChange({0.0, 5.0}), std::nullopt);
    EXPECT_EQ(percentChange({-1.0, 5.0}), std::nullopt);
    EXPECT_EQ(percentChange({std::nan(""), 5.0}), std::nullopt);
    // Only the ends count: (150 - 200) / 200 is -25 percent, and the 1.0 between them has no
    // effect.
    EXPECT_DOUBLE_EQ(*percentChange({200.0, 1.0, 150.0}), -25.0);
}

TEST(MarketDirection, TintGradientIsFainterForTheNeutralColour)
{
    const auto stops = tintGradient(Palette::marketUp).stops();
    ASSERT_EQ(stops.size(), 3);
    EXPECT_NEAR(stops[0].second.alphaF(), 0.32, 1e-3);
    EXPECT_NEAR(stops[1].second.alphaF(), 0.11, 1e-3);
    EXPECT_EQ(stops[2].second.alpha(), 0);
    EXPECT_DOUBLE_EQ(stops[1].first, 0.5);
    const auto neutral = tintGradient(Palette::marketNeutral).stops();
    // Both visible stops are scaled by 0.4 for the neutral colour: 0.32 becomes 0.128 and 0.11
    // becomes 0.044.
    EXPECT_NEAR(neutral[0].second.alphaF(), 0.128, 1e-3);
    EXPECT_NEAR(neutral[1].second.alphaF(), 0.044, 1e-3);
}
