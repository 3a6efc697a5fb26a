#include "notch/NotchSurface.h"
#include "notch/NotchNudge.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace lumrik;

TEST(NotchSurfaceTest, NotchFadeStops)
{
    const auto short32 = NotchSurfaceStops::notchFade(32);
    ASSERT_EQ(short32.size(), 17);
    EXPECT_DOUBLE_EQ(short32.front().first, 0.5);
    EXPECT_NEAR(short32[8].first, 0.75, 1e-9);
    EXPECT_NEAR(short32[8].second.alphaF(), 0.9021, 1e-3);
    EXPECT_NEAR(short32.back().second.alphaF(), 0.55, 1e-3);
    EXPECT_NEAR(NotchSurfaceStops::notchFade(300).front().first, 188.0 / 300, 1e-9);
    const auto flat = NotchSurfaceStops::notchFade(0);
    ASSERT_EQ(flat.size(), 1);
    EXPECT_EQ(flat.front().second.alphaF(), 1);
}

TEST(NotchSurfaceTest, GammaFadeRunsBetweenItsEnds)
{
    const auto stops = NotchSurfaceStops::gammaFade(0.45, 0.32);
    ASSERT_EQ(stops.size(), 9);
    const double expected[] = {0.45, 0.4346, 0.4189, 0.403, 0.3869, 0.3705, 0.3539, 0.3371, 0.32};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(stops[i].second.alphaF(), expected[i], 2e-3) << i;
}

TEST(NotchSurfaceTest, GlassIsPlainBlackWithoutEffectiveGlass)
{
    const QRectF rect(0, 0, 100, 100);
    QPainterPath outline;
    outline.addRect(rect);
    const auto render = [&](bool isGlass, bool reduce, const GlassSurfaceStyle& style) {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintNotchSurface(painter, rect, outline, isGlass, style, true, reduce);
        return image;
    };
    EXPECT_EQ(qAlpha(render(false, false, GlassSurfaceStyle::switcherPanel()).pixel(50, 99)), 255);
    EXPECT_EQ(qAlpha(render(true, true, GlassSurfaceStyle::switcherPanel()).pixel(50, 99)), 255);
    // Glass on: the notch fade is opaque at the top and 55 % at the bottom.
    const QImage glass = render(true, false, GlassSurfaceStyle::notch());
    EXPECT_EQ(qAlpha(glass.pixel(50, 10)), 255);
    EXPECT_NEAR(qAlpha(glass.pixel(50, 99)), 0.55 * 255, 8);
    // The switcher preset draws its white rim inside the edge, brightest at the top.
    const QImage switcher = render(true, false, GlassSurfaceStyle::switcherPanel());
    EXPECT_GT(qRed(switcher.pixel(50, 0)), qRed(switcher.pixel(50, 50)));
}

TEST(NotchSurfaceTest, ScrollEdgeFade)
{
    EXPECT_DOUBLE_EQ(scrollEdgeFade(true, 24, 0, 400, 48, 0), 0.5);
    EXPECT_DOUBLE_EQ(scrollEdgeFade(true, 200, 0, 400, 48, 0), 1);
    EXPECT_DOUBLE_EQ(scrollEdgeFade(true, -10, 0, 400, 48, 0), 0);
    EXPECT_DOUBLE_EQ(scrollEdgeFade(false, 0, 0, 400, 48, 0), 1);
    EXPECT_DOUBLE_EQ(scrollEdgeFade(true, 0, 0, 400, 0, 0), 1);
}

TEST(NotchNudgeTest, TriggerCountsAndStoresTheKindOnce)
{
    NotchNudge nudge;
    int kindChanges = 0;
    Observer observer([&] {
        nudge.kind();
        ++kindChanges;
    });
    nudge.trigger(NotchNudge::Kind::Press);
    nudge.trigger(NotchNudge::Kind::Press);
    EXPECT_EQ(nudge.serial(), 2);
    EXPECT_EQ(kindChanges, 1);
    nudge.trigger(NotchNudge::Kind::Trailing);
    EXPECT_EQ(kindChanges, 2);
    EXPECT_EQ(nudge.serial(), 3);
}

TEST(NotchNudgeTest, MotionPeaksOvershootsAndEndsAtRest)
{
    EXPECT_EQ(NotchNudgeMotion::value(0), 0);
    EXPECT_NEAR(NotchNudgeMotion::value(0.1), 0.55, 1e-9);
    EXPECT_NEAR(NotchNudgeMotion::value(0.2), 1.0, 1e-9);
    double lowest = 1;
    for (double t = 0.2; t < 1.3; t += 0.01)
        lowest = std::min(lowest, NotchNudgeMotion::value(t));
    EXPECT_LT(lowest, 0); // the spring overshoots
    EXPECT_NEAR(NotchNudgeMotion::value(1.29), 0, 0.02);
    EXPECT_EQ(NotchNudgeMotion::value(1.3), 0);

    const QRectF rect(0, 0, 100, 40);
    const auto style = NotchNudgeStyle::notchPanel();
    // Trailing grows from the leading edge; leading from the trailing edge; press shrinks about the top.
    EXPECT_EQ(NotchNudgeMotion::transform(NotchNudge::Kind::Trailing, 1, style, rect).map(QPointF(0, 20)),
              QPointF(0, 20));
    EXPECT_NEAR(
        NotchNudgeMotion::transform(NotchNudge::Kind::Trailing, 1, style, rect).map(QPointF(100, 20)).x(),
        101.4, 1e-9);
    EXPECT_EQ(NotchNudgeMotion::transform(NotchNudge::Kind::Leading, 1, style, rect).map(QPointF(100, 20)),
              QPointF(100, 20));
    const QPointF bottom =
        NotchNudgeMotion::transform(NotchNudge::Kind::Press, 1, style, rect).map(QPointF(50, 40));
    EXPECT_NEAR(bottom.y(), 40 * 0.986, 1e-9);
}
