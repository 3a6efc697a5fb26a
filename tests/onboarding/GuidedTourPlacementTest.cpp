#include "onboarding/GuidedTourPlacement.h"
#include "onboarding/GuidedTourSpotlightGeometry.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Shape = GuidedTourSpotlightShape;
namespace Geometry = GuidedTourSpotlightGeometry;

GuidedTourLayout layout(NotchDisplayStyle style = NotchDisplayStyle::Notch)
{
    GuidedTourLayout layout;
    layout.screenFrame = QRectF(0, 0, 1920, 1080);
    layout.visibleFrame = QRectF(0, 24, 1920, 1056);
    layout.metrics.style = style;
    layout.metrics.notchHeight = 24;
    return layout;
}

} // namespace

TEST(GuidedTourPlacement, SpotlightAroundAnElementTable)
{
    struct Case {
        QRectF element;
        QRectF rect;
        double radius;
    };
    const Case cases[] = {
        {{100, 100, 10, 10}, {89, 89, 32, 32}, 16}, // grown to the 32-point minimum: a circle
        {{0, 0, 500, 40}, {-6, -6, 512, 52}, 12},   // large: corners of 12
        {{10, 10, 30, 20}, {4, 4, 42, 32}, 16},     // up to 44 × 44: a capsule
        {{0, 0, 40, 10}, {-6, -11, 52, 32}, 12},    // wider than 44
    };
    for (const Case& c : cases) {
        const auto spotlight = GuidedTourPlacement::around(c.element);
        EXPECT_EQ(spotlight.rect, c.rect) << c.element.width() << "x" << c.element.height();
        EXPECT_EQ(spotlight.shape, Shape::roundedRect(c.radius));
    }
}

TEST(GuidedTourPlacement, LayoutFramesForNotchAndIsland)
{
    const GuidedTourLayout notch = layout();
    EXPECT_EQ(notch.iconRowHeight(), 42);
    EXPECT_EQ(notch.openNotchFrame(NotchMode::Music), QRectF(690, 0, 540, 200));
    EXPECT_EQ(notch.closedNotchFrame().center().x(), 960);
    // The settings button's fallback sits 210 points right of the middle on a 540-point notch.
    EXPECT_EQ(notch.fallbackFrame(GuidedTourStop::Target::SettingsButton),
              QRectF(960 + 210 - 14, 23 - 14, 28, 28));
    EXPECT_EQ(notch.fallbackFrame(GuidedTourStop::Target::IconRow), QRectF(690, 0, 540, 42));
    EXPECT_EQ(notch.fallbackFrame(GuidedTourStop::Target::None), std::nullopt);

    const GuidedTourLayout island = layout(NotchDisplayStyle::Island);
    EXPECT_EQ(island.iconRowHeight(), 50);
    EXPECT_EQ(island.openNotchFrame(NotchMode::Calendar).height(), 244 + 12 + 8);
    EXPECT_EQ(island.fallbackFrame(GuidedTourStop::Target::SettingsButton),
              QRectF(960 + 270 - 31 - 14, 31 - 14, 28, 28));
}

TEST(GuidedTourPlacement, NotchOutlinePerStyleAndStop)
{
    NotchScreenMetrics housing;
    housing.housingWidth = 185;
    NotchScreenMetrics plain;
    NotchScreenMetrics island;
    island.style = NotchDisplayStyle::Island;
    EXPECT_EQ(GuidedTourPlacement::notchOutline(housing, false), Shape::notch(6, 10));
    EXPECT_EQ(GuidedTourPlacement::notchOutline(plain, false), Shape::notch(6, 10));
    EXPECT_EQ(GuidedTourPlacement::notchOutline(plain, true), Shape::notch(19, 24));
    EXPECT_EQ(GuidedTourPlacement::notchOutline(island, false), Shape::island(100));
    EXPECT_EQ(GuidedTourPlacement::notchOutline(island, true), Shape::island(31));
}

TEST(GuidedTourPlacement, CardGoesUnderTheSpotlightElseBesideItAndStaysOnTheDisplay)
{
    const QRectF visible(0, 24, 1920, 1056); // bounds: 16..1904 × 40..1064
    const QRectF notch(690, 0, 540, 240);
    struct Case {
        const char* name;
        QRectF visible;
        std::optional<QRectF> spotlight;
        QRectF expected;
    };
    const Case cases[] = {
        // No spotlight: centred, at the middle or under the notch, whichever is lower.
        {"no spotlight", visible, std::nullopt, {790, 454, 340, 196}},
        // Under the spotlight, centred on it.
        {"under", visible, QRectF(684, -6, 552, 54), {790, 260, 340, 196}},
        // Near the right edge: pushed back inside.
        {"under, right edge", visible, QRectF(1800, 0, 100, 40), {1564, 260, 340, 196}},
        // A short display: beside the obstacle, right of it.
        {"beside right", QRectF(0, 0, 1920, 400), QRectF(684, -6, 552, 54), {1256, 16, 340, 196}},
        // No room on the right either: left of it.
        {"beside left", QRectF(0, 0, 1400, 400), QRectF(684, -6, 552, 54), {324, 16, 340, 196}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuidedTourPlacement::cardFrame(c.visible, notch, c.spotlight), c.expected) << c.name;
    EXPECT_EQ(GuidedTourPlacement::cardFrame(visible, notch, std::nullopt, true).size(), QSizeF(440, 270));
}

TEST(GuidedTourPlacement, CloseMeansWithinHalfAPoint)
{
    GuidedTourPlacement a{QRectF(10, 10, 100, 40), Shape::roundedRect(12), QRectF(0, 60, 340, 196),
                          QRectF(0, 0, 200, 32), Shape::notch(6, 10)};
    GuidedTourPlacement b = a;
    b.spotlight = QRectF(10.4, 10, 100.4, 40);
    b.card.translate(0.49, 0);
    EXPECT_TRUE(a.isClose(b));
    b.card.translate(0.02, 0);
    EXPECT_FALSE(a.isClose(b));
    GuidedTourPlacement c = a;
    c.shape = Shape::roundedRect(12.01);
    EXPECT_FALSE(a.isClose(c)) << "shapes compare exactly";
    GuidedTourPlacement d = a;
    d.spotlight.reset();
    EXPECT_FALSE(a.isClose(d));
}

TEST(GuidedTourSpotlightGeometry, NotchCornersClampTheirRadii)
{
    const QRectF rect(100, 0, 40, 20);
    const auto flared = Geometry::notchCorners(rect, 50, 0);
    EXPECT_EQ(flared[0].end, QPointF(110, 10)) << "a quarter of the width and half the height at most";
    const auto square = Geometry::notchCorners(rect, -5, 0);
    EXPECT_EQ(square[0].start, square[0].end) << "a negative flare gives square corners";
    const auto feet = Geometry::notchCorners(rect, 10, 100);
    EXPECT_EQ(feet[1].end, QPointF(120, 20)) << "the feet meet in the middle";
    EXPECT_EQ(feet[2].start, QPointF(120, 20));
    // A notch narrower than 3 points: a zero-width outline 1.5 points right of its left edge.
    const auto narrow = Geometry::corners(Shape::notch(6, 10), QRectF(50, 0, 2, 20));
    EXPECT_EQ(narrow[0].start, QPointF(51.5, -1.5));
    EXPECT_EQ(narrow[3].end, QPointF(51.5, -1.5));
    // An island of 3 × 3 or less collapses to its centre.
    const auto dot = Geometry::corners(Shape::island(1), QRectF(10, 10, 3, 3));
    for (const auto& corner : dot)
        EXPECT_EQ(corner.end, QPointF(11.5, 11.5));
}

TEST(GuidedTourSpotlightGeometry, EveryPlacementGivesPathsOfTheSameElements)
{
    const QRectF bounds(0, 0, 1920, 1080);
    const QRectF notch(690, 0, 540, 240);
    const std::vector<GuidedTourPlacement> frames = {
        {std::nullopt, Shape::roundedRect(0), {}, QRectF(860, 0, 200, 24), Shape::notch(6, 10)},
        {notch, Shape::notch(19, 24), {}, notch, Shape::notch(19, 24)},
        {QRectF(684, -6, 552, 54),
         Shape::roundedRect(12),
         {},
         notch,
         Shape::notch(19, 24)}, // inside the notch
        {QRectF(1100, 200, 100, 80),
         Shape::roundedRect(12),
         {},
         notch,
         Shape::notch(19, 24)}, // over its bottom
        {QRectF(100, 600, 40, 40), Shape::roundedRect(20), {}, notch, Shape::notch(19, 24)}, // away from it
        {QRectF(860, 0, 200, 24), Shape::island(31), {}, QRectF(860, 10, 200, 32), Shape::island(100)},
    };
    // Every outline of every frame is four corners: any frame blends into any other.
    for (const GuidedTourPlacement& from : frames) {
        for (const GuidedTourPlacement& to : frames) {
            const auto blended =
                Geometry::Paths::blend(Geometry::paths(from, bounds), Geometry::paths(to, bounds), 0.5);
            for (const auto& outline : blended.dim)
                ASSERT_EQ(outline.size(), 4u);
            for (const auto& outline : blended.notchDim)
                ASSERT_EQ(outline.size(), 4u);
        }
    }
    const auto end = Geometry::paths(frames[4], bounds);
    EXPECT_EQ(Geometry::Paths::blend(Geometry::paths(frames[1], bounds), end, 1), end);
    // The lit holes: the notch's middle and the spotlight's are not dimmed, the rest of the display is.
    const auto away = Geometry::paths(frames[4], bounds);
    EXPECT_FALSE(away.dimPath().contains(QPointF(120, 620)));
    EXPECT_FALSE(away.dimPath().contains(QPointF(960, 120)));
    EXPECT_TRUE(away.dimPath().contains(QPointF(400, 400)));
    // A spotlight inside the notch: the notch is dimmed except under the spotlight.
    const auto inside = Geometry::paths(frames[2], bounds);
    EXPECT_FALSE(inside.notchDimPath().contains(QPointF(960, 20)));
    EXPECT_TRUE(inside.notchDimPath().contains(QPointF(960, 150)));
}
