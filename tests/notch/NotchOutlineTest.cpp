#include "notch/NotchOutline.h"
#include "platform/PathMemo.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace lumrik;

namespace {

class NotchOutlineTest : public ::testing::Test {
protected:
    void SetUp() override { PathMemo::shared().clear(); }
};

// Fills the path into an image (one pixel per point) to check what a person would see.
QImage render(const QPainterPath& path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    return image;
}

bool filled(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 200;
}

bool empty(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) < 30;
}

} // namespace

TEST_F(NotchOutlineTest, NotchFormHasFlaresAtTheTopAndRoundedFeet)
{
    const QRectF rect(0, 0, 200, 40);
    const QImage image = render(NotchOutline{10, 12}.path(rect), QSize(200, 40));
    // The flares widen the top edge to nearly the full width; just below it they curve inwards.
    EXPECT_TRUE(filled(image, 5, 0));
    EXPECT_TRUE(filled(image, 194, 0));
    EXPECT_TRUE(empty(image, 1, 8));
    EXPECT_TRUE(empty(image, 198, 8));
    // The body, and the empty bottom corners of the feet.
    EXPECT_TRUE(filled(image, 100, 20));
    EXPECT_TRUE(filled(image, 11, 20));
    EXPECT_TRUE(empty(image, 11, 39));
    EXPECT_TRUE(empty(image, 188, 39));
    EXPECT_TRUE(filled(image, 100, 39));
    // The outline runs: outer top-right corner first, back along the top edge last.
    const QPainterPath path = NotchOutline{10, 12}.path(rect);
    EXPECT_EQ(path.elementAt(0).x, 200);
    EXPECT_EQ(path.elementAt(0).y, 0);
    EXPECT_EQ(path.currentPosition(), QPointF(200, 0));
}

TEST_F(NotchOutlineTest, IslandIsAPillAndMorphFramesBlend)
{
    const QRectF rect(0, 0, 200, 40);
    NotchOutline outline{10, 12, 1, 20};
    const QImage island = render(outline.path(rect), QSize(200, 40));
    EXPECT_TRUE(empty(island, 1, 1));    // rounded top corners
    EXPECT_TRUE(empty(island, 198, 38)); // rounded bottom corners
    EXPECT_TRUE(filled(island, 100, 1));
    EXPECT_TRUE(filled(island, 100, 38));
    outline.island = 2;
    EXPECT_EQ(outline.path(rect), NotchOutline({10, 12, 1, 20}).path(rect));
    // Morph frames never touch the cache.
    outline.island = 0.5;
    outline.path(rect);
    EXPECT_TRUE(PathMemo::shared().keys().empty());
    // island 0 and -1 both give the cached notch form.
    outline.island = -1;
    const QPainterPath notch = outline.path(rect);
    outline.island = 0;
    EXPECT_EQ(outline.path(rect), notch);
    EXPECT_EQ(PathMemo::shared().keys().size(), 1u);
}

TEST_F(NotchOutlineTest, OmittedFlaresKeepTheNarrowedBody)
{
    const QRectF rect(0, 0, 200, 40);
    const QPainterPath path = NotchOutline{10, 0, 0, 0, true}.path(rect);
    EXPECT_EQ(path.boundingRect(), QRectF(10, 0, 180, 40));
    // A flare larger than half a square-ish rectangle leaves a body of width 0.
    const QPainterPath tiny = NotchOutline::notchPath(false, QRectF(0, 0, 40, 30), 50, 0);
    EXPECT_EQ(tiny.boundingRect().width(), 0);
}

TEST_F(NotchOutlineTest, CacheReturnsTheSamePathAndEvictsTheLeastRecentlyUsed)
{
    const NotchOutline outline{8, 10};
    const QPainterPath first = outline.path(QRectF(0, 0, 100, 30));
    EXPECT_EQ(outline.path(QRectF(0, 0, 100, 30)), first);
    EXPECT_EQ(PathMemo::shared().keys().size(), 1u);
    for (int i = 1; i <= 5; ++i)
        outline.path(QRectF(0, 0, 100 + i, 30));
    // Touch the oldest so the next insertion evicts the second oldest instead.
    outline.path(QRectF(0, 0, 100, 30));
    outline.path(QRectF(0, 0, 200, 30));
    // A key holds the rectangle's x, y, width and height first.
    const std::vector<PathMemo::Key> keys = PathMemo::shared().keys();
    ASSERT_EQ(keys.size(), 6u);
    const auto contains = [&keys](double width) {
        return std::any_of(keys.begin(), keys.end(),
                           [width](const PathMemo::Key& key) { return key[2] == width; });
    };
    EXPECT_TRUE(contains(100));
    EXPECT_FALSE(contains(101));
    EXPECT_EQ(keys.front()[2], 200);
}

TEST_F(NotchOutlineTest, ContinuousCornersReachAndHandles)
{
    struct Case {
        QRectF rect;
        double radius;
        double reach;
        double handle;
    };
    const Case cases[] = {
        {QRectF(0, 0, 100, 100), 10, 12.8, 0.85},
        {QRectF(0, 0, 100, 16), 10, 8, 0.5523},
        {QRectF(0, 0, 100, 16), -3, 0, 0.5523},
    };
    for (const Case& c : cases) {
        const auto corners = ContinuousCorners::roundedRect(c.rect, c.radius);
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_NEAR(corners[0].start.x(), c.reach, 1e-9) << c.radius;
        EXPECT_NEAR(corners[0].end.y(), c.reach, 1e-9);
        EXPECT_NEAR(corners[0].start.x() - corners[0].control1.x(), c.handle * c.reach, 1e-9);
    }
    const auto zero = ContinuousCorners::roundedRect(QRectF(5, 5, 10, 10), 0);
    EXPECT_EQ(zero[0].start, QPointF(5, 5));
    EXPECT_EQ(zero[2].end, QPointF(15, 15));
    // Blending lists of different lengths yields as many corners as the shorter one.
    auto three = zero;
    three.pop_back();
    EXPECT_EQ(ContinuousCorners::interpolate(zero, three, 0.5).size(), 3u);
    EXPECT_TRUE(ContinuousCorners::path(three).isEmpty());
}

TEST_F(NotchOutlineTest, BodySegmentsStartOnTheRightAndSkipTheTopEdge)
{
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(100, 0);
    body.lineTo(100, 20);
    body.lineTo(100, 40);
    body.lineTo(0, 40);
    body.lineTo(0, 0);
    body.closeSubpath();
    const auto segments = NotchOutline::bodySegments(body, 0, 50);
    ASSERT_TRUE(segments.has_value());
    // The last two lines merge, then the first two: the walk starts down the right side.
    ASSERT_EQ(segments->size(), 2u);
    EXPECT_EQ(segments->front().start, QPointF(100, 0));
    EXPECT_EQ(segments->front().end, QPointF(100, 40));
    EXPECT_EQ(segments->back().end, QPointF(0, 0));

    // Drawn the other way round, the list is reversed so it still starts on the right.
    const auto reversedSegments = NotchOutline::bodySegments(body.toReversed(), 0, 50);
    ASSERT_TRUE(reversedSegments.has_value());
    EXPECT_EQ(reversedSegments->front().start.x(), 100);

    QPainterPath open;
    open.moveTo(0, 0);
    open.lineTo(100, 0);
    open.lineTo(100, 40);
    EXPECT_FALSE(NotchOutline::bodySegments(open, 0, 50).has_value());
    QPainterPath floating;
    floating.addRect(0, 10, 100, 20);
    EXPECT_FALSE(NotchOutline::bodySegments(floating, 0, 50).has_value());
}
