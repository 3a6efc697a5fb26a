#include "notch/ui/ClosedCompactWings.h"
#include "notch/ClosedWingText.h"
#include "notch/ui/NotchNudgeEffect.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>

using namespace lumrik;

TEST(ClosedCompactWingsTest, WingsSitFlushAgainstBothEnds)
{
    auto* leading = new QWidget;
    auto* trailing = new QWidget;
    ClosedCompactWings wings(leading, trailing, ClosedNotchLayout{32, false});
    wings.resize(300, 32);
    wings.show();
    EXPECT_EQ(wings.leadingBox(), QRectF(0, 6, 20, 20));
    EXPECT_EQ(wings.trailingBox(), QRectF(280, 6, 20, 20));
    EXPECT_EQ(leading->geometry(), QRect(0, 6, 20, 20));
    EXPECT_EQ(trailing->geometry(), QRect(280, 6, 20, 20));
    wings.setLayout(ClosedNotchLayout{32, true});
    EXPECT_EQ(trailing->geometry(), QRect(268, 0, 32, 32));
}

TEST(ClosedCompactWingsTest, LevelRingDrawsItsFraction)
{
    ClosedLevelRing ring(1.4, Qt::green);
    EXPECT_EQ(ring.fraction(), 1);
    ring.resize(ring.sizeHint());
    EXPECT_EQ(ring.sizeHint(), QSize(18, 18));
    const auto greenAt = [&ring](int x, int y) {
        const QImage image = ring.grab().toImage();
        return qGreen(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 100;
    };
    // Full: the whole circle is green, the left side too.
    EXPECT_TRUE(greenAt(1, 9));
    ring.setFraction(0.25);
    // A quarter from the top, clockwise: the right side, not the left.
    EXPECT_TRUE(greenAt(16, 9));
    EXPECT_FALSE(greenAt(1, 9));
    ring.setFraction(-1);
    EXPECT_FALSE(greenAt(16, 9));
}

// The ring is decoration beside a content that says the level itself: a screen reader passes over it
// even in a shown wing, and the keyboard never stops on it.
TEST(ClosedCompactWingsTest, LevelRingIsHiddenFromScreenReaders)
{
    QWidget content;
    content.setAccessibleName(QStringLiteral("Keep Awake"));
    auto* ring = new ClosedLevelRing(0.5, Qt::green, {}, &content);
    content.resize(40, 32);
    content.show();
    ASSERT_TRUE(ring->isVisible());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ring);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().invisible);
    EXPECT_FALSE(face->state().focusable);
    EXPECT_EQ(face->childCount(), 0);
    EXPECT_TRUE(face->text(QAccessible::Name).isEmpty());
}

TEST(NotchNudgeEffectTest, EachTriggerPlaysOnceAndReduceMotionStaysStill)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    NotchNudge nudge;
    QList<QTransform> applied;
    NotchNudgeEffect effect(
        nudge, NotchNudgeStyle::notchPanel(), clock, scheduler, [] { return QRectF(0, 0, 100, 40); },
        [&applied](const QTransform& transform) { applied.push_back(transform); });
    EXPECT_FALSE(effect.isPlaying());
    nudge.trigger(NotchNudge::Kind::Press);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.transformAt(0.2).m11(), 0.986, 1e-9);
    EXPECT_EQ(effect.transformAt(1.3), QTransform());
    scheduler.advance(0.2);
    EXPECT_NEAR(applied.back().m11(), 0.986, 1e-9) << "squeezed at the peak";
    scheduler.advance(1.2);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(applied.back(), QTransform()) << "back at rest, and no frame runs any more";
    EXPECT_EQ(scheduler.pendingCount(), 0);

    NotchNudge still;
    NotchNudgeEffect reduced(still, NotchNudgeStyle::musicCard(), clock, scheduler,
                             [] { return QRectF(0, 0, 100, 40); }, {});
    reduced.setReduceMotion(true);
    still.trigger(NotchNudge::Kind::Leading);
    EXPECT_EQ(still.serial(), 1);
    EXPECT_FALSE(reduced.isPlaying());
}

// The timer, keep-awake and colour-picker wings take the width measured for their labels: it must hold the
// label as the wing draws it and add no more than the rounding up.
TEST(ClosedWingTextTest, MeasuredWidthFitsTheDrawnLabel)
{
    const QFont drawn = closedWingFont(QFont::DemiBold);
    EXPECT_DOUBLE_EQ(drawn.pointSizeF(), 11 * 72.0 / 96.0);
    const QFontMetricsF metrics(drawn);
    for (const char* text : {"0:00", "12:34:56", "Timer", "59 min", "#FFAA00", "Keep Awake"}) {
        const QString label = QString::fromUtf8(text);
        const double measured = closedWingTextWidth(label, QFont::DemiBold);
        const double width = metrics.horizontalAdvance(label);
        EXPECT_GE(measured, width) << text;
        EXPECT_LT(measured - width, 1.0) << text;
    }
}
