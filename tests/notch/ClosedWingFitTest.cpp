/*
 * Checks how wide the closed notch may be beside the menu bar's items, and the sizes of what sits
 * in its wings. Input::make joins screen metrics, an optional menu bar snapshot, the candidate
 * widths and the preference. From that, fit takes the clearance between the centre line and the
 * nearest relevant item and picks the widest allowed width that clears it. The layout tests at the
 * end stand apart and depend on notch height and style alone.
 */
#include "notch/ClosedNotchLayout.h"
#include "notch/MenuBarClearance.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A 1000 × 600 display with a 200-point housing centred at x 500, a 32-point notch and a 32-point bar.
MenuBarClearance::Input input(QList<QRectF> status, QList<QRectF> titles,
                              ClosedNotchWidthPreference preference,
                              ClosedNotchWidths widths = {400, 300, 260, 200})
{
    // The default widths read full 400, short 300, compact 260 and housing 200. The short width is
    // optional, and other tests leave it out.
    NotchScreenMetrics metrics;
    metrics.housingWidth = 200;
    metrics.notchHeight = 32;
    const MenuBarSnapshot snapshot{QSizeF(1000, 600), 32, std::move(status), std::move(titles)};
    return MenuBarClearance::Input::make(metrics, snapshot, widths, preference);
}

} // namespace

TEST(ClosedWingFitTest, ClearanceDecidesTheWidestFittingWings)
{
    // An item 100 points right of the centre line: clearance 96.
    auto in = input({QRectF(600, 0, 20, 22)}, {}, ClosedNotchWidthPreference::Automatic,
                    {193, std::nullopt, 150, 120});
    auto result = MenuBarClearance::fit(in);
    // The item starts 600 - 500 = 100 points from the centre, and a margin of 4 is taken off.
    // Wings may use half a point more per side, so 2 × 96.5 = 193 is the widest width that fits.
    EXPECT_EQ(result.clearance, 96);
    EXPECT_EQ(result.fit, ClosedWingFit::Full);
    EXPECT_EQ(result.width, 193);
    // One point over the 193 limit. With no short width to try, the choice drops straight to
    // compact at 150.
    in.widths.full = 194;
    result = MenuBarClearance::fit(in);
    EXPECT_EQ(result.fit, ClosedWingFit::Compact); // no short form
    EXPECT_EQ(result.width, 150);
}

TEST(ClosedWingFitTest, PreferencesAllowTheirFitsAndFallBackAsListed)
{
    const QRectF spanning(480, 0, 40, 22);   // overlaps the housing: ignored
    const QRectF nearTitle(294, 0, 2, 22);   // 204 points left of the centre line: clearance 200
    const QRectF nearStatus(704, 0, 10, 22); // clearance 200
    // Its right edge at 390 is 110 points from the centre, less 4 is 106. The limit is then 2 ×
    // 106.5 = 213, which rules out 260 and leaves 200.
    const QRectF blocking(350, 0, 40, 22);   // clearance 106: only the housing fits
    struct Case {
        ClosedNotchWidthPreference preference;
        QList<QRectF> status;
        QList<QRectF> titles;
        ClosedWingFit fit;
        double width;
    };
    // Widths follow from the fit through the defaults of input(). The row with nearStatus moved by
    // 2 has clearance 198 and so a limit of 397: 400 fails and 300 is taken.
    const Case cases[] = {
        // Nothing relevant: the widest allowed fit.
        {ClosedNotchWidthPreference::Automatic, {spanning}, {}, ClosedWingFit::Full, 400},
        {ClosedNotchWidthPreference::Compact, {}, {}, ClosedWingFit::Compact, 260},
        {ClosedNotchWidthPreference::HousingOnly, {}, {}, ClosedWingFit::Housing, 200},
        // 400 fits in 2 × 200.5: full; 2 points nearer, the short wings.
        {ClosedNotchWidthPreference::Automatic, {nearStatus}, {}, ClosedWingFit::Full, 400},
        {ClosedNotchWidthPreference::Automatic,
         {nearStatus.translated(-2, 0)},
         {},
         ClosedWingFit::Short,
         300},
        // Menu titles count under automatic, not under full.
        {ClosedNotchWidthPreference::Automatic, {}, {blocking}, ClosedWingFit::Housing, 200},
        {ClosedNotchWidthPreference::Full, {}, {blocking}, ClosedWingFit::Full, 400},
        {ClosedNotchWidthPreference::Automatic, {}, {nearTitle}, ClosedWingFit::Full, 400},
        // Nothing clears: full and activities-only never go bare.
        {ClosedNotchWidthPreference::Full, {blocking}, {}, ClosedWingFit::Compact, 260},
        {ClosedNotchWidthPreference::ActivitiesOnly, {blocking}, {}, ClosedWingFit::Compact, 260},
        {ClosedNotchWidthPreference::Automatic, {blocking}, {}, ClosedWingFit::Housing, 200},
    };
    for (const Case& c : cases) {
        const auto result = MenuBarClearance::fit(input(c.status, c.titles, c.preference));
        EXPECT_EQ(result.fit, c.fit) << rawValue(c.preference).toStdString();
        EXPECT_EQ(result.width, c.width) << rawValue(c.preference).toStdString();
    }
}

TEST(ClosedWingFitTest, RelevantItemsFollowTheBandAndTheBar)
{
    // Of the four items, the first starts at y 40, below the 32-point bar. The second ends exactly
    // at y 0 and only touches the band, and the third has no width. Only the last one overlaps the
    // band with a real area.
    auto in = input(
        {QRectF(700, 40, 10, 10), QRectF(700, -20, 10, 20), QRectF(700, 0, 0, 10), QRectF(800, 4, 10, 20)},
        {}, ClosedNotchWidthPreference::Automatic);
    const auto items = MenuBarClearance::relevantItems(in);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0], QRectF(800, 4, 10, 20));
    // No snapshot: no items, the widest fit, a 680-point default screen only places the housing.
    NotchScreenMetrics metrics;
    const auto bare = MenuBarClearance::Input::make(metrics, std::nullopt, {400, 300, 260, 200},
                                                    ClosedNotchWidthPreference::Automatic);
    EXPECT_EQ(bare.screen, QRectF(0, 0, 680, 340));
    EXPECT_EQ(MenuBarClearance::fit(bare).fit, ClosedWingFit::Full);
}

TEST(ClosedWingFitTest, WidestFitAndMaximumWidth)
{
    auto in = input({}, {}, ClosedNotchWidthPreference::Automatic);
    // widestFit caps the choice from above: the full width would clear here, since the bar is
    // empty, but it is not considered.
    in.widestFit = ClosedWingFit::Compact;
    EXPECT_EQ(MenuBarClearance::fit(in).fit, ClosedWingFit::Compact);
    in = input({QRectF(350, 0, 40, 22)}, {}, ClosedNotchWidthPreference::Full);
    // The cap also beats the floor of the preference. With the same blocking item, Full otherwise
    // stops at Compact, as the table above shows.
    in.widestFit = ClosedWingFit::Housing;
    EXPECT_EQ(MenuBarClearance::fit(in).fit, ClosedWingFit::Housing);
    in = input({}, {}, ClosedNotchWidthPreference::Automatic, {400.4, std::nullopt, 260, 200});
    // The limit has a small tolerance: 400.4 still passes for 400, while 400.6 does not and falls
    // to compact, as there is no short width.
    in.maximumWidth = 400;
    EXPECT_EQ(MenuBarClearance::fit(in).fit, ClosedWingFit::Full);
    in.widths.full = 400.6;
    EXPECT_EQ(MenuBarClearance::fit(in).fit, ClosedWingFit::Compact);
    // A narrowed notch sets the maximum width.
    NotchScreenMetrics narrowed;
    narrowed.sizePreference.widthOffset = -50;
    EXPECT_EQ(MenuBarClearance::Input::make(narrowed, std::nullopt, {}, ClosedNotchWidthPreference::Full)
                  .maximumWidth,
              310);
}

// What the width settings promise on a desktop whose top panel is never measured (no snapshot): Full and
// Automatic fit alike, and narrowing the notch's Width takes them down to the icons but never below;
// Compact always shows the icons.
TEST(ClosedWingFitTest, WithoutATopPanelOnlyTheWidthNarrows)
{
    // Steps of 10 are exact in a double, so the loop really includes -400.
    for (double offset = 0; offset >= -400; offset -= 10) {
        NotchScreenMetrics metrics;
        metrics.sizePreference.widthOffset = offset;
        // The compact width is taken from the same metrics and so follows the offset, while the
        // other three stay fixed. That is how the icons can still fit when the notch is narrowed.
        const ClosedNotchWidths widths{520, 420, metrics.compactWidth(), 190};
        const auto fitFor = [&](ClosedNotchWidthPreference preference) {
            return MenuBarClearance::fit(
                       MenuBarClearance::Input::make(metrics, std::nullopt, widths, preference))
                .fit;
        };
        SCOPED_TRACE(offset);
        const ClosedWingFit full = fitFor(ClosedNotchWidthPreference::Full);
        EXPECT_EQ(fitFor(ClosedNotchWidthPreference::Automatic), full);
        // Relies on the enum being ordered from narrow to wide, so that this means the fit is
        // never Housing.
        EXPECT_GE(full, ClosedWingFit::Compact);
        // Only the unchanged width has one exact answer. Below it the fit may step down, at
        // offsets this test leaves open.
        if (offset == 0)
            EXPECT_EQ(full, ClosedWingFit::Full);
        EXPECT_EQ(fitFor(ClosedNotchWidthPreference::Compact), ClosedWingFit::Compact);
    }
}

TEST(ClosedWingFitTest, WidthsGrowWithTheFit)
{
    // The full width is deliberately smaller than short and compact. A narrower fit must not come
    // out wider than a wider one, so 400 and 300 are both cut to 250, while the housing's 200 is
    // already below it.
    const ClosedNotchWidths widths{250, 400, 300, 200};
    EXPECT_EQ(widths.width(ClosedWingFit::Housing), 200);
    EXPECT_EQ(widths.width(ClosedWingFit::Compact), 250);
    EXPECT_EQ(widths.width(ClosedWingFit::Short), 250);
    EXPECT_EQ(widths.width(ClosedWingFit::Full), 250);
    // A missing short width is reported as missing and not replaced by a neighbour, which lets the
    // choice of a fit skip it.
    EXPECT_EQ((ClosedNotchWidths{400, std::nullopt, 300, 200}.width(ClosedWingFit::Short)), std::nullopt);
}

TEST(ClosedNotchLayoutTest, InsetBoxAndRingSides)
{
    struct Case {
        double height;
        double inset;
        double box;
        double ringNotch;
        double ringIsland;
    };
    // The box is the height less the inset on both sides, but at least 16: height 32 gives 32 - 12
    // = 20, while height 12 would give 12 and is raised to 16. In these rows the notch's ring is
    // the box less 2, capped at 18. The island's ring differs only at height 28, with 18 instead
    // of 16.
    const Case cases[] = {
        {12, 0, 16, 14, 14}, {24, 4, 16, 14, 14}, {28, 5, 18, 16, 18},
        {32, 6, 20, 18, 18}, {38, 7, 24, 18, 18}, {44, 8, 28, 18, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClosedNotchLayout::contentInset(c.height, false), c.inset) << c.height;
        EXPECT_EQ((ClosedNotchLayout{c.height, false}.wingBoxSide()), c.box) << c.height;
        EXPECT_EQ((ClosedNotchLayout{c.height, false}.levelRingSide()), c.ringNotch) << c.height;
        EXPECT_EQ((ClosedNotchLayout{c.height, true}.levelRingSide()), c.ringIsland) << c.height;
    }
    // An island keeps no inset around its box, so the box takes the whole height.
    EXPECT_EQ((ClosedNotchLayout{32, true}.wingBoxSide()), 32);
    // The default layout gives the same box as the 32-point notch in the table.
    EXPECT_EQ(ClosedNotchLayout{}.wingBoxSide(), 20);
}
