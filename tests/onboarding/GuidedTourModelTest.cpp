/*
 * Checks how the tour model steps through its stops and which frames it lights, with no window or
 * real notch involved. A fixture stands in for the screen: its anchor callback hands the model
 * whatever notch and row frames a test has set, and its two hooks record step changes and endings.
 * Tests alter those frames between calls, so the order of moving, settling and reading the
 * placement decides which frame is expected.
 */
#include "onboarding/GuidedTourModel.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

GuidedTourLayout layout()
{
    GuidedTourLayout layout;
    layout.screenFrame = QRectF(0, 0, 1920, 1080);
    layout.visibleFrame = QRectF(0, 24, 1920, 1056);
    layout.metrics.notchHeight = 24;
    return layout;
}

struct ModelFixture {
    std::optional<QRectF> notch;
    std::optional<QRectF> row;
    // The callback reads notch and row through this at call time, so later assignments reach the
    // model. Both are declared before the model so they exist if its constructor measures.
    GuidedTourModel model{GuidedTourStop::stops({}), layout(), [this](GuidedTourAnchor anchor) {
                              return anchor == GuidedTourAnchor::Notch           ? notch
                                     : anchor == GuidedTourAnchor::NavigationRow ? row
                                                                                 : std::nullopt;
                          }};
    std::vector<GuidedTourStep> changes;
    int ends = 0;
    ModelFixture()
    {
        model.onStepChange = [this](const GuidedTourStop& stop) { changes.push_back(stop.step); };
        model.onEnd = [this] { ++ends; };
    }
};

} // namespace

TEST(GuidedTourModel, KeysAndButtonsStepThroughTheStops)
{
    ModelFixture f; // open notch, pages, finish
    EXPECT_TRUE(f.model.handleKey(Qt::Key_Left));
    EXPECT_EQ(f.model.index(), 0) << "nothing before the first stop";
    EXPECT_TRUE(f.changes.empty());
    EXPECT_TRUE(f.model.handleKey(Qt::Key_Right));
    EXPECT_TRUE(f.model.handleKey(Qt::Key_Return));
    EXPECT_EQ(f.model.index(), 2);
    EXPECT_EQ(f.changes, (std::vector{GuidedTourStep::Pages, GuidedTourStep::Finish}));
    EXPECT_TRUE(f.model.handleKey(Qt::Key_Enter));
    EXPECT_EQ(f.ends, 1) << "moving on from the last stop ends the tour";
    // Unlike a key press, advancing past the last stop neither moves nor ends the tour: ends is
    // still 1 here, and Escape below makes it 2.
    f.model.advance(1);
    EXPECT_EQ(f.model.index(), 2);
    EXPECT_TRUE(f.model.handleKey(Qt::Key_Left));
    EXPECT_EQ(f.model.index(), 1);
    EXPECT_TRUE(f.model.handleKey(Qt::Key_Escape));
    EXPECT_EQ(f.ends, 2);
    EXPECT_FALSE(f.model.handleKey(Qt::Key_A));
}

TEST(GuidedTourModel, WhileTheNotchMovesTheSpotlightGoesWhereItCameToRestBefore)
{
    ModelFixture f;
    f.model.advance(1); // the pages stop opens the notch on crypto
    f.model.setMoving(true);
    f.notch = QRectF(700, 0, 500, 100); // still on its way
    EXPECT_EQ(f.model.notchFrame(), f.model.layout().openNotchFrame(NotchMode::Crypto))
        << "never settled: computed";
    // A measured row is ignored until the stop settles: the icon row's fallback is lit.
    f.row = QRectF(700, 4, 400, 30);
    EXPECT_EQ(
        f.model.placement().spotlight,
        GuidedTourPlacement::around(*f.model.layout().fallbackFrame(GuidedTourStop::Target::IconRow)).rect);
    // Settling is what makes measured frames count; this one is also remembered for the stop and
    // expected again below.
    f.notch = QRectF(690, 0, 540, 240);
    f.model.settle();
    EXPECT_EQ(f.model.placement().spotlight, GuidedTourPlacement::around(*f.row).rect);
    EXPECT_EQ(f.model.notchFrame(), *f.notch);

    // Back to the closed stop and again to the open one: while moving, the remembered frame is used.
    f.model.advance(-1);
    f.model.setMoving(true);
    f.model.advance(1);
    f.model.setMoving(true);
    // Differs from the settled frame on purpose, so using the live measurement would fail the next
    // check.
    f.notch = QRectF(800, 0, 300, 60);
    EXPECT_EQ(f.model.notchFrame(), QRectF(690, 0, 540, 240));
    EXPECT_EQ(GuidedTourModel::settledFrameKey(f.model.currentStop()), QStringLiteral("open.crypto"));
}

TEST(GuidedTourModel, CardSitsUnderTheSpotlight)
{
    ModelFixture f;
    f.notch = QRectF(860, 0, 200, 24);
    f.model.settle();
    const GuidedTourPlacement placement = f.model.placement();
    ASSERT_TRUE(placement.spotlight);
    EXPECT_EQ(*placement.spotlight, *f.notch);
    EXPECT_EQ(placement.shape, GuidedTourSpotlightShape::notch(6, 10));
    // Centred under the notch: its middle is 860 + 100 = 960, less half of 340 gives 790; the top
    // is 24 + a gap of 20 = 44.
    EXPECT_EQ(placement.card, QRectF(790, 44, 340, 196));
}
