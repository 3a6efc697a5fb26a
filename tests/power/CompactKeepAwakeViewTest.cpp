#include "power/ui/CompactKeepAwakeView.h"

#include "notch/ui/ActivityWings.h"
#include "notch/ui/ClosedCompactWings.h"
#include "notch/ui/NotchContentRegistry.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "power/KeepAwakeController.h"
#include "power/ui/KeepAwakeNotchContent.h"

#include "common/ui/TabularDigits.h"
#include "notch/ClosedWingText.h"
#include "support/ProportionalDigitsFont.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <map>
#include <memory>

using namespace lumrik;

namespace {

// A session of some minutes that starts now, and its wings (not yet shown) on a manual clock.
struct Wings {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    KeepAwakeController controller;
    std::unique_ptr<CompactKeepAwakeView> view;

    Wings(int minutes, KeepAwakeDuration duration)
    {
        const QDateTime start = clock.now();
        controller.setSession(KeepAwakeSession{start, start.addSecs(minutes * 60), duration});
        view = std::make_unique<CompactKeepAwakeView>(controller, clock, scheduler);
        view->resize(240, 32);
    }
};

} // namespace

TEST(CompactKeepAwakeView, CountsDownOnTheMinuteGridOnlyWhileShown)
{
    Wings wings(150, KeepAwakeDuration::TwoHours);
    auto& [clock, scheduler, controller, shown] = wings;
    CompactKeepAwakeView& view = *shown;
    EXPECT_FALSE(view.isOnMinuteGrid()) << "nothing runs before it is shown";
    view.show();
    EXPECT_EQ(view.countdownText(), QStringLiteral("2h 30m"));
    EXPECT_EQ(view.accessibilityValueText(), QStringLiteral("2 hours, 30 minutes left"));
    EXPECT_EQ(scheduler.pendingCount(), 1);
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 60);
    scheduler.advance(60);
    EXPECT_EQ(view.countdownText(), QStringLiteral("2h 29m"));
    scheduler.advance(2 * CompactKeepAwakeView::kRollSeconds); // the digits' roll
    EXPECT_FALSE(view.isRolling());
    EXPECT_EQ(scheduler.pendingCount(), 1) << "one task at a time";

    // Narrow fits draw the ring, wide ones the text.
    view.setFit(ClosedWingFit::Compact);
    EXPECT_TRUE(view.ring()->isVisible());
    EXPECT_NEAR(view.ring()->fraction(), 149.0 / 150.0, 1e-6);
    view.setFit(ClosedWingFit::Full);
    EXPECT_FALSE(view.ring()->isVisible());

    view.hide();
    EXPECT_EQ(scheduler.pendingCount(), 0) << "hidden: no timer";

    // After its end: zero minutes and an empty ring, and no more ticks.
    view.show();
    clock.advance(3 * 3600);
    scheduler.runDue();
    EXPECT_EQ(view.countdownText(), QStringLiteral("0m"));
    EXPECT_EQ(view.remainingFraction(), 0);

    // Open-ended: the infinity sign, no ring, no ticks.
    controller.setSession(KeepAwakeSession{clock.now(), std::nullopt});
    view.setFit(ClosedWingFit::Housing);
    EXPECT_FALSE(view.ring()->isVisible());
    EXPECT_EQ(view.accessibilityValueText(), QStringLiteral("On until you turn it off"));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    view.render(&frame);
    const QPoint sign = ActivityWings::trailingBox(view.rect(), ClosedNotchLayout{}).center().toPoint();
    EXPECT_NE(frame.pixel(sign), QColor(Qt::black).rgb()) << "the sign is drawn";
}

// A new count of minutes rolls the digits that changed down, on the frames and only for the roll's quarter
// second; under reduced motion, hidden or in a narrow fit the text changes at once.
TEST(CompactKeepAwakeView, TheChangedDigitsRollDownOnTheFrames)
{
    Wings wings(60, KeepAwakeDuration::OneHour);
    auto& [clock, scheduler, controller, shown] = wings;
    CompactKeepAwakeView& view = *shown;
    view.show();
    auto render = [&] {
        QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        view.render(&frame);
        return frame;
    };
    EXPECT_EQ(view.shownText(), QStringLiteral("1h"));
    EXPECT_FALSE(view.isRolling()) << "the first text is simply there";
    const QImage hour = render();

    scheduler.advance(60);
    ASSERT_TRUE(view.isRolling());
    EXPECT_EQ(view.shownText(), QStringLiteral("59m"));
    EXPECT_EQ(scheduler.pendingCount(), 2) << "the minute grid and the next frame";
    scheduler.advance(CompactKeepAwakeView::kRollSeconds / 2);
    EXPECT_GT(view.rollProgress(), 0.2);
    EXPECT_LT(view.rollProgress(), 0.8);
    const QImage between = render();
    scheduler.advance(CompactKeepAwakeView::kRollSeconds);
    EXPECT_FALSE(view.isRolling());
    EXPECT_EQ(scheduler.pendingCount(), 1) << "no frames at rest";
    const QImage after = render();
    EXPECT_NE(between, hour);
    EXPECT_NE(between, after) << "half way, the texts are in motion";

    // At rest the roll's last frame looks as the text drawn plainly does.
    CompactKeepAwakeView plain(controller, clock, scheduler);
    plain.resize(view.size());
    plain.show();
    QImage still(plain.size(), QImage::Format_ARGB32_Premultiplied);
    still.fill(Qt::black);
    plain.render(&still);
    EXPECT_EQ(after, still);
    plain.hide();

    struct Case {
        const char* name;
        bool reduceMotion;
        ClosedWingFit fit;
        bool hidden;
    };
    for (const Case& c : {Case{"reduced motion", true, ClosedWingFit::Full, false},
                          Case{"narrow", false, ClosedWingFit::Compact, false},
                          Case{"hidden", false, ClosedWingFit::Full, true}}) {
        view.setReduceMotion(c.reduceMotion);
        view.setFit(c.fit);
        view.setVisible(!c.hidden);
        const QString before = view.shownText();
        clock.advance(60);
        view.setVisible(true); // a hidden view catches up when shown
        scheduler.runDue();
        EXPECT_NE(view.shownText(), before) << c.name;
        EXPECT_FALSE(view.isRolling()) << c.name;
        EXPECT_EQ(scheduler.pendingCount(), 1) << c.name;
    }

    // Hiding in the middle of a roll ends it.
    view.setReduceMotion(false);
    view.setFit(ClosedWingFit::Full);
    scheduler.advance(scheduler.nextDelay()); // to the next minute exactly
    ASSERT_TRUE(view.isRolling());
    view.hide();
    EXPECT_FALSE(view.isRolling());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// In a font whose digits differ in width, the countdown's digits keep their columns as the minutes pass, and
// the wings the notch makes for the session hold every text it shows.
TEST(CompactKeepAwakeView, CountdownDigitsAreMonospaced)
{
    test::ProportionalDigitsFont font;
    ASSERT_TRUE(font.isLoaded());
    const QFont wing = closedWingFont(QFont::DemiBold);
    ASSERT_NE(QFontMetricsF(wing).horizontalAdvance(QStringLiteral("1")),
              QFontMetricsF(wing).horizontalAdvance(QStringLiteral("8")))
        << "the font's own digits differ";
    Wings wings(20, KeepAwakeDuration::UntilTime);
    auto& [clock, scheduler, controller, shown] = wings;
    CompactKeepAwakeView& view = *shown;
    view.show();
    // The first column the text inks, from the left.
    const auto textStart = [&] {
        QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        view.render(&frame);
        for (int x = 40; x < frame.width(); ++x)
            for (int y = 0; y < frame.height(); ++y)
                if (qGray(frame.pixel(x, y)) > 96)
                    return x;
        return -1;
    };
    std::map<QString, int> starts;
    double elapsed = 0;
    for (const int minute : {1, 3, 9}) { // 19m, 17m and 11m: each starts with a one
        scheduler.advance(60 * minute - elapsed);
        scheduler.advance(2 * CompactKeepAwakeView::kRollSeconds); // the roll's end
        elapsed = 60 * minute + 2 * CompactKeepAwakeView::kRollSeconds;
        EXPECT_EQ(view.shownText(), keepAwakeMinutesText(20 - minute));
        starts[view.shownText()] = textStart();
    }
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts.begin()->second, starts.rbegin()->second) << starts.begin()->first.toStdString();
    EXPECT_EQ(std::next(starts.begin())->second, starts.begin()->second);

    const ClosedPillSides sides = keepAwakeLabelWidth(controller.session(), false);
    for (qint64 minutes = 0; minutes <= 20; ++minutes)
        EXPECT_GE(sides.trailing - 4, TabularDigits::width(wing, keepAwakeMinutesText(minutes)))
            << minutes << " minutes fit the wing";
}

TEST(CompactKeepAwakeView, ComesAndGoesAboutItsCentre)
{
    const PageTransition moving = CompactKeepAwakeView::transition(false);
    EXPECT_EQ(moving.insertion.from, (PageSwapEffect{0, 0.94, 0}));
    EXPECT_EQ(moving.removal.to, (PageSwapEffect{0, 0.96, 0}));
    EXPECT_EQ(moving.insertion.anchor, PageTransitionLeg::Anchor::Centre);
    ASSERT_TRUE(moving.insertion.curve);
    EXPECT_GT(moving.insertion.curve->settleTime(), 0.2);
    const PageTransition reduced = CompactKeepAwakeView::transition(true);
    ASSERT_TRUE(reduced.insertion.curve && reduced.removal.curve);
    EXPECT_EQ(reduced.insertion.curve->settleTime(), 0) << "under reduced motion it jumps";
    EXPECT_EQ(reduced.removal.curve->settleTime(), 0);

    // The notch plays it for the keep-awake wings, registered as the program does (no controller reached).
    KeepAwakeNotchContent::registerContent([]() -> KeepAwakeController& { std::abort(); });
    const NotchContentFactory* wings = NotchContentRegistry::activity(ClosedActivity::KeepAwake);
    ASSERT_TRUE(wings && wings->transition);
    EXPECT_EQ(wings->transition(false), moving);
    EXPECT_EQ(wings->transition(true), reduced);
}
