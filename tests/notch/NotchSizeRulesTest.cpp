/*
 * Checks the rules that turn positions picked in the size settings into stored offsets, and stored
 * offsets back into values, ranges and texts. Picked values are compared with a suggested size or
 * base, rounded to whole pixels and held to limits, and an island offset that comes to 0 is
 * returned as no value. The results are plain return values, so a test has to put a new preference
 * into the metrics before the next call can see it. The last test covers the tab and the display
 * the settings start from.
 */
#include "notch/NotchSizeRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

TEST(NotchSizeRules, ClosedNotchOnA24PointMenuBar)
{
    // Default metrics have no housing, so the suggested width is 360. The height range reaches 8
    // either way but not below 24: 24 - 8 would be 16, so it runs from 24 to 32.
    NotchScreenMetrics metrics;
    metrics.notchHeight = 24;
    EXPECT_EQ(NotchSizeRules::suggestedSize(metrics), QSizeF(360, 24));
    EXPECT_EQ(NotchSizeRules::heightRange(metrics), (NotchSizeRules::Range{24, 32}));
    // Makes sure the compact width is below 260 here, so the lower end checked next is 360 - 100
    // and cannot come from the compact width. The upper end is 360 + 120.
    ASSERT_LT(metrics.compactWidth(), 260);
    EXPECT_EQ(NotchSizeRules::widthRange(metrics), (NotchSizeRules::Range{260, 480}));
    EXPECT_EQ(NotchSizeRules::pointsText(32.5), QStringLiteral("33 px"));

    // 27.5 is 3.5 above the bar and rounds to an offset of 4, so the height then reads back as 28,
    // not 27.5.
    ClosedNotchSize taller = NotchSizeRules::withHeight(metrics, 27.5);
    EXPECT_EQ(taller.heightOffset, 4);
    EXPECT_EQ(taller.widthOffset, 0);
    EXPECT_TRUE(taller.isFlush);
    EXPECT_EQ(NotchSizeRules::withHeight(metrics, 100).heightOffset, 8) << "held to the offset range";
    EXPECT_EQ(NotchSizeRules::withHeight(metrics, std::nan("")).heightOffset, 0);
    // From here on the metrics carry the height offset of 4, which lets the width change below
    // show that it keeps the other offset. There 359.5 - 360 = -0.5 rounds to -1.
    metrics.sizePreference = taller;
    EXPECT_EQ(NotchSizeRules::heightValue(metrics), 28);
    const ClosedNotchSize narrower = NotchSizeRules::withWidth(metrics, 359.5);
    EXPECT_EQ(narrower.widthOffset, -1) << "rounded half away from zero";
    EXPECT_EQ(narrower.heightOffset, 4) << "the other offset stays";
}

TEST(NotchSizeRules, ClosedNotchBesideAHousing)
{
    NotchScreenMetrics metrics;
    metrics.housingWidth = 200;
    metrics.notchHeight = 32;
    // Beside a housing the suggested width is 200 + 174 = 374, and the range ends 120 above it, at
    // 494.
    EXPECT_EQ(NotchSizeRules::suggestedSize(metrics), QSizeF(374, 32));
    EXPECT_EQ(NotchSizeRules::heightRange(metrics), (NotchSizeRules::Range{24, 40}));
    EXPECT_EQ(NotchSizeRules::widthRange(metrics).upper, 494);
}

TEST(NotchSizeRules, IslandOffsets)
{
    NotchScreenMetrics housing;
    housing.housingWidth = 200;
    housing.notchHeight = 32;
    // The upper limit is the room under the open height of 340, held to 120: 1000 gives 120, and
    // 400 gives 60. Without a known bottom edge the range collapses to {0, 0}, and shownRange
    // widens it to {0, 1} so that its length is not zero.
    EXPECT_EQ(NotchSizeRules::islandVerticalLimits(housing, 1000), (NotchSizeRules::Range{-38, 120}));
    EXPECT_EQ(NotchSizeRules::islandVerticalLimits(housing, 400).upper, 60);
    EXPECT_EQ(NotchSizeRules::islandVerticalLimits(housing, std::nullopt), (NotchSizeRules::Range{0, 0}));
    EXPECT_EQ(NotchSizeRules::shownRange({0, 0}), (NotchSizeRules::Range{0, 1}));

    NotchScreenMetrics bar;
    bar.notchHeight = 24;
    const auto limits = NotchSizeRules::islandVerticalLimits(bar, 1000);
    EXPECT_EQ(limits.lower, -4);
    // Rounding goes away from zero on both sides, so moving up and down behave alike. The limits
    // still apply: -50 ends at -4, the most this bar allows.
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(2.5, limits), 3.0);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(-2.5, limits), -3.0);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(0.4, limits), std::nullopt) << "0 removes the entry";
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(std::nan(""), limits), std::nullopt);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(-50, limits), -4.0) << "held to the limits";
    // The text rounds first, so 0.4 reads as the default position. The sign turns into a direction
    // and the number is shown without it.
    EXPECT_EQ(NotchSizeRules::verticalPositionText(0.4), QStringLiteral("Default"));
    EXPECT_EQ(NotchSizeRules::verticalPositionText(-2), QStringLiteral("2 px up"));
    EXPECT_EQ(NotchSizeRules::verticalPositionText(40), QStringLiteral("40 px down"));

    // The base is the bar height plus 9: 24 + 9 = 33. Height offsets are measured from it, so
    // picking the base itself stores nothing, and 37.5 stores 4.5 rounded to 5.
    const double base = NotchSizeRules::islandBaseHeight(bar);
    EXPECT_EQ(base, 33);
    EXPECT_EQ(NotchSizeRules::storedIslandHeightOffset(base, base), std::nullopt);
    EXPECT_EQ(NotchSizeRules::storedIslandHeightOffset(base + 4.5, base), 5.0);
    EXPECT_EQ(NotchSizeRules::storedIslandHeightOffset(base - 4.5, base), -5.0);
}

TEST(NotchSizeRules, TabAndPickedDisplay)
{
    // The last flag marks the main display and is the only flag in which the two differ.
    const NotchDisplay main{
        QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("A"), false, false, true};
    const NotchDisplay side{
        QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("B"), false, false, false};
    NotchDisplayPreferences preferences;
    EXPECT_EQ(NotchSizeRules::defaultTab({}, preferences), NotchSizeRules::SizeTab::Notch);
    EXPECT_EQ(NotchSizeRules::defaultTab({main, side}, preferences), NotchSizeRules::SizeTab::Notch);
    EXPECT_EQ(NotchSizeRules::pickedDisplay({main, side}, preferences, std::nullopt), main)
        << "no island: the main";
    // The preferences are changed step by step, and each check relies on the styles set before it.
    // With both displays as islands, the explicit pick of b is honoured; once b is hidden, the
    // same pick no longer counts.
    preferences.styles[QStringLiteral("a")] = NotchDisplayStyle::Island;
    preferences.styles[QStringLiteral("b")] = NotchDisplayStyle::Island;
    EXPECT_EQ(NotchSizeRules::defaultTab({main, side}, preferences), NotchSizeRules::SizeTab::Island);
    EXPECT_EQ(NotchSizeRules::pickedDisplay({main, side}, preferences, QStringLiteral("b")), side);
    preferences.styles[QStringLiteral("b")] = NotchDisplayStyle::Hidden;
    EXPECT_EQ(NotchSizeRules::pickedDisplay({main, side}, preferences, QStringLiteral("b")), main)
        << "a hidden pick falls back to the first island display";
}
