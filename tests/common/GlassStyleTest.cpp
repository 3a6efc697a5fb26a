/*
 * Covers the glass look from its setting to its pixels. The SystemGlassAppearance tests check how
 * a stored tint amount is read and when observers hear of a change. The GlassStyle tests check the
 * positions of the moving blobs, then paint cards and backdrops into small images and compare
 * single pixels. The last test shows a real GlassBackdrop and checks when it animates.
 */
#include "common/ui/GlassStyle.h"
#include "common/Palette.h"
#include "common/SystemGlassAppearance.h"
#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using namespace lumrik;

TEST(SystemGlassAppearance, ReadsTintAmountsLeniently)
{
    // Numbers are clamped to 0 to 1, so 1.7 gives 1, but infinity counts as unreadable and gives 0
    // instead of 1. Text is trimmed and parsed, while a byte array is refused even though it
    // spells 0.5.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        QVariant value;
        double expected;
    } cases[] = {
        {QVariant(), 0},
        {QVariant(0.35), 0.35},
        {QVariant(QStringLiteral("  0.5 \n")), 0.5},
        {QVariant(QStringLiteral("half")), 0},
        {QVariant(1.7), 1},
        {QVariant(-0.2), 0},
        {QVariant(inf), 0},
        {QVariant(std::nan("")), 0},
        {QVariant(QByteArray("0.5")), 0},
        {QVariant(QDateTime::currentDateTimeUtc()), 0},
        {QVariant(1), 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SystemGlassAppearance::readTintAmount(c.value), c.expected)
            << c.value.toString().toStdString();
}

TEST(SystemGlassAppearance, FollowsTheKeyAndTheEffect)
{
    test::TempDefaults defaults;
    defaults->set(SystemGlassAppearance::tintAmountKey(), 0.25);
    SystemGlassAppearance appearance(*defaults);
    EXPECT_DOUBLE_EQ(appearance.tintAmount(), 0.25);

    int changes = 0;
    // The body runs once when the observer is made, and reading the amount there is what ties it
    // to later changes. One change therefore brings the count to 2.
    Observer observer([&] {
        (void)appearance.tintAmount();
        ++changes;
    });
    defaults->set(SystemGlassAppearance::tintAmountKey(), 0.6);
    EXPECT_DOUBLE_EQ(appearance.tintAmount(), 0.25) << "re-read on the next turn of the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 2; }, 2000));
    EXPECT_DOUBLE_EQ(appearance.tintAmount(), 0.6);

    appearance.onEffectChanged();
    // The same value is stored again, and the short wait gives a mistaken notice time to arrive.
    defaults->set(SystemGlassAppearance::tintAmountKey(), 0.6);
    QTest::qWait(20);
    EXPECT_EQ(changes, 2) << "no change, no notice";
}

TEST(GlassStyle, BlobsRestAtTheirPhases)
{
    // With sides of 1000 the expected positions read as thousandths of the area: the first blob
    // rests at 0.5 across and 0.75 down.
    const QSizeF size(1000, 1000);
    const auto& table = GlassStyle::blobs();
    const auto first = GlassStyle::placeBlob(table[0], 0, size);
    EXPECT_NEAR(first.center.x(), 500, 0.5);
    EXPECT_NEAR(first.center.y(), 750, 0.5);
    EXPECT_DOUBLE_EQ(first.radius, 550);
    const auto second = GlassStyle::placeBlob(table[1], 0, size);
    EXPECT_NEAR(second.center.x(), 828, 1);
    EXPECT_NEAR(second.center.y(), 175, 1);
    const auto third = GlassStyle::placeBlob(table[2], 0, size);
    EXPECT_NEAR(third.center.x(), 169, 1);
    EXPECT_NEAR(third.center.y(), 654, 1);

    // The angle grows by 0.22 times the blob's speed each second, so after 2 * pi divided by that
    // rate the blob is back where it began.
    const double cycle = 2 * M_PI / (0.22 * table[0].speed);
    EXPECT_NEAR(GlassStyle::placeBlob(table[0], cycle, size).center.x(), 500, 1e-6)
        << "a cycle of about 57 s";
    // Seconds are counted from the start of 2001 in UTC, so one minute past midnight on that day
    // is 60.
    EXPECT_DOUBLE_EQ(GlassStyle::referenceSeconds(QDateTime(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC)), 60);
}

namespace {

// Runs the given painting on an opaque black canvas of 100 by 60, so a pixel that the painting
// leaves alone reads as black.
QImage render(const std::function<void(QPainter&)>& paint)
{
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

} // namespace

TEST(GlassStyle, CardsUnderReducedTransparencyAndIncreasedContrast)
{
    const QRectF rect(0, 0, 100, 60);
    DesktopAccessibility flat;
    flat.reduceTransparency = true;
    const QImage tinted =
        render([&](QPainter& p) { GlassStyle::paintGlassCard(p, rect, 20, QColor(Qt::red), flat); });
    EXPECT_EQ(tinted.pixel(50, 30), Palette::cardFill.rgb()) << "the tint is ignored";

    const QImage plain =
        render([&](QPainter& p) { GlassStyle::paintGlassCard(p, rect, 20, std::nullopt, {}); });
    DesktopAccessibility contrast;
    contrast.increaseContrast = true;
    const QImage bordered =
        render([&](QPainter& p) { GlassStyle::paintGlassCard(p, rect, 20, std::nullopt, contrast); });
    // White at 0.45 lifts a level L by 0.45 * (255 - L), about 115 over black, so a threshold of
    // 60 leaves room for the card's own brightness.
    EXPECT_GT(bordered.pixelColor(50, 0).lightness(), plain.pixelColor(50, 0).lightness() + 60)
        << "a white border at 0.45 along the inner edge";
    EXPECT_EQ(bordered.pixel(50, 30), plain.pixel(50, 30)) << "nothing else changes";
    EXPECT_EQ(bordered.pixel(0, 0), QColor(Qt::black).rgb()) << "the corner stays outside the card";
}

TEST(GlassStyle, BackdropLayers)
{
    const QRectF rect(0, 0, 100, 60);
    // The last argument asks for the flat look: two opposite corners show the plain base colour,
    // although the tint is passed as 1.
    const QImage flat = render([&](QPainter& p) { GlassStyle::paintBackdrop(p, rect, 1, 1, 0, true); });
    EXPECT_EQ(flat.pixel(10, 10), Palette::glassBase.rgb());
    EXPECT_EQ(flat.pixel(90, 50), Palette::glassBase.rgb());

    // From here each compared pair differs in one argument only: the fourth switches the tint, the
    // third the strength of the blobs.
    const QImage untinted = render([&](QPainter& p) { GlassStyle::paintBackdrop(p, rect, 1, 0, 0, false); });
    const QImage tinted = render([&](QPainter& p) { GlassStyle::paintBackdrop(p, rect, 1, 1, 0, false); });
    EXPECT_NE(untinted.pixel(5, 5), tinted.pixel(5, 5));
    const QImage faint = render([&](QPainter& p) { GlassStyle::paintBackdrop(p, rect, 0, 0, 0, false); });
    // This pixel is the resting place of the first blob, 0.5 * 100 across and 0.75 * 60 down.
    EXPECT_GT(untinted.pixelColor(50, 45).red(), faint.pixelColor(50, 45).red()) << "the crimson blob glows";
}

TEST(GlassStyle, BackdropAnimatesOnlyWhileActiveAndMotionIsAllowed)
{
    ManualClock clock;
    test::TempDefaults defaults;
    SystemGlassAppearance appearance(*defaults);
    DesktopSettingsMonitor desktop;
    GlassBackdrop backdrop(0.7, 12, {clock, appearance, desktop});
    backdrop.setAccessibility({});
    backdrop.resize(200, 100);
    EXPECT_FALSE(backdrop.isAnimating()) << "hidden";
    backdrop.show();
    QApplication::setActiveWindow(&backdrop);
    // Activation arrives through the event loop, and the checks that follow make sense only once
    // the window is active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backdrop.isActiveWindow(); }, 2000));
    EXPECT_TRUE(backdrop.isAnimating());
    // The manual clock stands still, so the two times can be compared exactly.
    EXPECT_DOUBLE_EQ(backdrop.animationTime(), GlassStyle::referenceSeconds(clock.now()));

    DesktopAccessibility still;
    still.reduceMotion = true;
    backdrop.setAccessibility(still);
    EXPECT_FALSE(backdrop.isAnimating());
    EXPECT_DOUBLE_EQ(backdrop.animationTime(), 0) << "the blobs rest at their phases";
    const QImage image = backdrop.grab().toImage();
    EXPECT_EQ(image.size(), QSize(200, 100));
    // Motion is allowed again before hiding, so it is the hiding alone that must stop the
    // animation.
    backdrop.setAccessibility({});
    backdrop.hide();
    EXPECT_FALSE(backdrop.isAnimating());
}
