/*
 * Checks the pure functions that decide what the closed and the open notch show, without building
 * the page stack. For the closed notch, a set of inputs goes in and a plan for the label and the
 * activity over it comes out. For the open notch, the mode and a few flags give the page, its
 * height and its insets. The last test covers the chart task's identity and the geometry of the
 * shade behind the housing.
 */
#include "markets/pages/ui/CryptoNotchContent.h"
#include "notch/ClosedNotchContent.h"
#include "notch/OpenNotchPage.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
// The common starting point: the page is both the closed and the current one, and the crypto
// ticker is allowed. Each case then changes only what it is about.
ClosedContentInputs closedOn(NotchMode page)
{
    ClosedContentInputs inputs;
    inputs.closedPage = page;
    inputs.currentMode = page;
    inputs.cryptoEnabled = true;
    inputs.cryptoShowInClosedNotch = true;
    return inputs;
}
} // namespace

TEST(ClosedNotchContentTest, LabelAndActivityLayers)
{
    using Label = ClosedLabelContent;
    using Width = ClosedNotchWidthPreference;
    struct Case {
        const char* name;
        ClosedContentInputs inputs;
        ClosedContentPlan plan;
    };
    std::vector<Case> cases;
    cases.push_back({"coin ticker", closedOn(NotchMode::Crypto), {true, Label::Crypto, 1, false, true, {}}});
    {
        auto in = closedOn(NotchMode::Crypto);
        in.cryptoShowInClosedNotch = false;
        cases.push_back({"ticker off for the closed notch", in, {true, Label::None, 1, false, true, {}}});
        // The same inputs go on from the case before, so the crypto ticker is still off here;
        // stocks alone bring the label back. Each case holds its own copy and is not touched by
        // later changes.
        in.effectiveStocksShowInClosedNotch = true;
        cases.push_back({"stocks shown instead", in, {true, Label::Crypto, 1, false, true, {}}});
    }
    {
        auto in = closedOn(NotchMode::Music);
        // The label stays Music at opacity 0 instead of becoming None: an activity hides it but
        // does not remove it.
        in.activity = ClosedActivity::Timer;
        cases.push_back(
            {"activity covers the track", in, {true, Label::Music, 0, true, true, ClosedActivity::Timer}});
    }
    {
        auto in = closedOn(NotchMode::Converter);
        in.widthPreference = Width::ActivitiesOnly;
        cases.push_back({"activities only: converter empty", in, {true, Label::None, 0, true, false, {}}});
        in.closedPage = NotchMode::Music;
        cases.push_back(
            {"activities only: track kept, hidden", in, {true, Label::Music, 0, true, false, {}}});
        // The width preference is still ActivitiesOnly; the expansion alone lifts the label from
        // opacity 0 to 1.
        in.showNowPlayingExpansion = true;
        cases.push_back(
            {"activities only: new-track expansion shows", in, {true, Label::Music, 1, false, true, {}}});
    }
    {
        auto in = closedOn(NotchMode::Music);
        in.wingFit = ClosedWingFit::Housing;
        in.activity = ClosedActivity::Volume;
        cases.push_back({"no wing fits: nothing, activities included", in, {}});
        // The full fit has to come back first, or the empty plan would prove nothing about the
        // open notch. The volume activity is still set and must give way too.
        in.wingFit = ClosedWingFit::Full;
        in.isExpanded = true;
        cases.push_back({"open: nothing", in, {}});
    }
    {
        auto in = closedOn(NotchMode::Tray);
        // currentMode is still Tray, so the missing label shows that the closed page decides.
        in.closedPage.reset();
        cases.push_back({"no closed page", in, {true, Label::None, 1, false, true, {}}});
    }
    for (const Case& c : cases) {
        const ClosedContentPlan plan = closedContentPlan(c.inputs);
        EXPECT_EQ(plan.isBuilt, c.plan.isBuilt) << c.name;
        EXPECT_EQ(plan.label, c.plan.label) << c.name;
        EXPECT_EQ(plan.labelOpacity, c.plan.labelOpacity) << c.name;
        EXPECT_EQ(plan.isLabelCovered, c.plan.isLabelCovered) << c.name;
        EXPECT_EQ(plan.labelTakesClicks, c.plan.labelTakesClicks) << c.name;
        EXPECT_EQ(plan.activity, c.plan.activity) << c.name;
    }
}

TEST(OpenNotchPageTest, PageOfEachModeAndItsHeight)
{
    struct Case {
        NotchMode mode;
        bool cryptoEnabled;
        bool separate;
        bool hasPrice;
        OpenPageKind kind;
        double height;
    };
    // The first row has a price and still gets the notice, so the switch is tested before the
    // price. The Tray row has crypto off and keeps its page: the flag replaces the Crypto page
    // alone.
    const Case cases[] = {
        {NotchMode::Crypto, false, true, true, OpenPageKind::ModulesOff, 186},
        {NotchMode::Crypto, true, true, true, OpenPageKind::CryptoDetail, 186},
        {NotchMode::Crypto, true, true, false, OpenPageKind::CryptoEmptyList, 186},
        {NotchMode::Crypto, true, false, false, OpenPageKind::Markets, 186},
        {NotchMode::Music, true, false, false, OpenPageKind::Music, 146},
        {NotchMode::Converter, true, false, false, OpenPageKind::Converter, 214},
        {NotchMode::Tray, false, false, false, OpenPageKind::Tray, 190},
        {NotchMode::Clipboard, true, false, false, OpenPageKind::Clipboard, 186},
        {NotchMode::Calendar, true, false, false, OpenPageKind::Calendar, 202},
        {NotchMode::Stocks, true, true, false, OpenPageKind::Stocks, 186},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openPageKind(c.mode, c.cryptoEnabled, c.separate, c.hasPrice), c.kind)
            << NotchModes::rawValue(c.mode).toStdString();
        // Height follows the mode, not the page kind: all four Crypto rows expect 186.
        EXPECT_EQ(openPageHeight(c.mode), c.height);
    }
    EXPECT_EQ(openPageTopInset(true), 50);
    EXPECT_EQ(openPageTopInset(false), 42);
    EXPECT_EQ(navigationBarTopInset(true), 12);
    EXPECT_EQ(navigationBarTopInset(false), 2);
}

TEST(OpenNotchPageTest, ChartTaskIdentityShadeAndCoverFlag)
{
    EXPECT_EQ(
        CryptoNotchContent::chartTaskID(QStringLiteral("BTC"), TimeRange::OneWeek, QStringLiteral("EUR")),
        QStringLiteral("BTC-1W-EUR"));
    // An identifier with colons of its own goes in unchanged.
    EXPECT_EQ(CryptoNotchContent::chartTaskID(QStringLiteral("dex:base:0xab"), TimeRange::OneMonth,
                                              QStringLiteral("EUR")),
              QStringLiteral("dex:base:0xab-1M-EUR"));

    EXPECT_TRUE(showsHousingShade(true, false, 180));
    EXPECT_FALSE(showsHousingShade(false, false, 180));
    EXPECT_FALSE(showsHousingShade(true, true, 126));
    // A housing without width gets no shade, even where the flags allow one.
    EXPECT_FALSE(showsHousingShade(true, false, 0));
    // 180 + 140 gives a width of 320, and (516 - 320) / 2 puts its left edge at 98. Half of the
    // height of 204 lies above the top edge, hence -102.
    EXPECT_EQ(housingShadeRect(180, 516), QRectF(98, -102, 320, 204));
}
