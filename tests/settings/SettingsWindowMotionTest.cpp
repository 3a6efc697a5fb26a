/*
 * Runs the settings window's animations on a clock moved by hand and checks positions, fills and
 * opacities at chosen instants. A test builds its own Motion first, gives its clock and scheduler
 * to a widget or a page, starts a change and then switches between advancing the scheduler and
 * reading the widget. Advancing the scheduler also moves the clock, so timings are exact and need
 * no real waiting. Checks in mid-animation use loose bounds, while those at the end mostly ask for
 * exact values.
 */
#include "common/Spring.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/NotchBackgroundChoice.h"
#include "settings/ui/SettingsDetail.h"
#include "settings/ui/SettingsFade.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsSidebar.h"
#include "settings/ui/SidebarItem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QScrollArea>

using namespace lumrik;

namespace {

// Declared first in a test, it is destroyed last, so the widgets holding its clock and scheduler
// never outlive them.
struct Motion {
    // Must stay above the scheduler, which is constructed from it; members are initialised in
    // declaration order.
    ManualClock clock;
    ManualScheduler scheduler{clock};
};

} // namespace

TEST(SettingsWindowMotion, TheSidebarHighlightGlidesPastItsEntryAndSettlesOnIt)
{
    Motion motion;
    SettingsSidebar sidebar(motion.clock, motion.scheduler, {});
    sidebar.resize(SettingsSidebar::kWidth, 640);
    // A default value leaves reduced motion off, so the spring runs whatever the desktop running
    // the test prefers.
    sidebar.setAccessibility([] { return DesktopAccessibility{}; });
    sidebar.show();
    // Placed without animation, to give a settled rectangle to measure the glide from.
    sidebar.setSelection(SettingsSection::General, false);
    const QRectF from = sidebar.highlight();
    ASSERT_FALSE(from.isEmpty());

    const double start = motion.clock.uptime();
    sidebar.setSelection(SettingsSection::About, true);
    const QRectF to(sidebar.item(SettingsSection::About)->geometry());
    // The entry must lie lower down, because the overshoot check below takes a larger y to mean
    // further along.
    ASSERT_GT(to.y(), from.y());
    EXPECT_TRUE(sidebar.isGliding());
    // On the 0.4 s spring of damping 0.8: a fifth of a second in, it has come most of the way.
    const Spring spring{0.4, 0.8};
    motion.scheduler.advance(0.2);
    // The expected y is the start plus the distance times the spring's progress; one pixel of
    // slack absorbs rounding.
    EXPECT_NEAR(sidebar.highlight().y(), from.y() + (to.y() - from.y()) * spring.progress(0.2), 1.0);
    double furthest = sidebar.highlight().y();
    // The two-second limit ends the loop if the glide never settles, so the test fails instead of
    // hanging.
    while (sidebar.isGliding() && motion.clock.uptime() - start < 2.0) {
        motion.scheduler.advance(FrameTween::kFrameInterval);
        furthest = std::max(furthest, sidebar.highlight().y());
    }
    EXPECT_GT(furthest, to.y()) << "it overshoots a little";
    // The end is noticed only after a whole step, so the measured time may miss the computed one
    // by up to two frames.
    EXPECT_NEAR(motion.clock.uptime() - start, spring.settleTime(), 2 * FrameTween::kFrameInterval);
    EXPECT_EQ(sidebar.highlight(), to);

    // Under reduced motion a short ease-out, never past the entry.
    sidebar.setAccessibility([] { return DesktopAccessibility{false, true, false}; });
    sidebar.setSelection(SettingsSection::General, true);
    const QRectF home(sidebar.item(SettingsSection::General)->geometry());
    motion.scheduler.advance(0.05);
    EXPECT_GT(sidebar.highlight().y(), home.y());
    EXPECT_LT(sidebar.highlight().y(), to.y());
    // Makes 0.11 s in total, by which time the short ease must have ended.
    motion.scheduler.advance(0.06);
    EXPECT_FALSE(sidebar.isGliding());
    EXPECT_EQ(sidebar.highlight(), home);
}

// An entry's hover fill eases in over 0.12 s when the pointer comes and out when it goes; the selected
// entry shows none.
TEST(SettingsWindowMotion, TheHoverFillOfASidebarEntryEasesInAndOut)
{
    Motion motion;
    SettingsSidebar sidebar(motion.clock, motion.scheduler, {});
    sidebar.resize(SettingsSidebar::kWidth, 640);
    sidebar.show();
    SidebarItem* music = sidebar.item(SettingsSection::Music);
    music->setHovered(true);
    // Half of the 0.12 s; the bounds around it are wide, so they don't pin the exact curve.
    motion.scheduler.advance(0.06);
    EXPECT_GT(music->hoverFill(), 0.3);
    EXPECT_LT(music->hoverFill(), 1) << "halfway in";
    // Reaches 0.16 s, past the end, where the fill must be exactly 1 and not merely close.
    motion.scheduler.advance(0.1);
    EXPECT_EQ(music->hoverFill(), 1);
    music->setHovered(false);
    motion.scheduler.advance(0.06);
    EXPECT_GT(music->hoverFill(), 0);
    EXPECT_LT(music->hoverFill(), 0.7) << "halfway out";
    motion.scheduler.advance(0.1);
    EXPECT_EQ(music->hoverFill(), 0);
}

// Choosing another background springs both cards to their new look on the window's clock.
TEST(SettingsWindowMotion, ABackgroundCardSpringsToItsNewLook)
{
    Motion motion;
    QWidget page;
    // The cards get no clock of their own in the constructor; they are made as children of the
    // page that carries it.
    SettingsMotion::provide(page, motion.clock, motion.scheduler);
    auto* normal = new NotchBackgroundChoice(NotchBackground::Normal, &page);
    auto* glass = new NotchBackgroundChoice(NotchBackground::LiquidGlass, &page);
    // The first call on each card sets its look without animation. Only the later calls, which
    // change the choice, start a spring.
    normal->setSelected(true);
    glass->setSelected(false);
    page.show();
    EXPECT_EQ(normal->selectedLook(), 1) << "the first choice is drawn at once";
    normal->setSelected(false);
    glass->setSelected(true);
    motion.scheduler.advance(0.05);
    EXPECT_GT(glass->selectedLook(), 0.1);
    EXPECT_LT(glass->selectedLook(), 0.9) << "on its way";
    EXPECT_GT(normal->selectedLook(), 0.1);
    EXPECT_LT(normal->selectedLook(), 0.9);
    // Long enough for both springs to settle, after which the looks must be exactly 1 and 0.
    motion.scheduler.advance(1);
    EXPECT_EQ(glass->selectedLook(), 1);
    EXPECT_EQ(normal->selectedLook(), 0);
    EXPECT_TRUE(glass->isChecked());
}

// The page starts 10 pixels low and fully transparent, before any time has passed, so it can't
// flash in its final place.
TEST(SettingsWindowMotion, ANewPageRisesAndFadesInThenRestsInPlace)
{
    Motion motion;
    SettingsDetail detail(motion.clock, motion.scheduler,
                          [](SettingsSection, QWidget* parent) { return new QWidget(parent); });
    detail.setAccessibility([] { return DesktopAccessibility{}; });
    detail.resize(680, 640);
    detail.show();
    detail.showSection(SettingsSection::Music, true);
    QWidget* canvas = detail.scrollArea()->widget();
    auto* shade = qobject_cast<QGraphicsOpacityEffect*>(canvas->graphicsEffect());
    ASSERT_TRUE(shade);
    EXPECT_DOUBLE_EQ(shade->opacity(), 0);
    EXPECT_EQ(canvas->y(), 10);

    motion.scheduler.advance(0.1);
    EXPECT_GT(shade->opacity(), 0.5) << "fast at first";
    EXPECT_LT(canvas->y(), 10);
    // At 0.45 s in total the transition is over. The effect is gone from the canvas by then, so
    // shade dangles and must not be read again.
    motion.scheduler.advance(0.35);
    EXPECT_FALSE(detail.isTransitioning());
    EXPECT_EQ(canvas->graphicsEffect(), nullptr);
    EXPECT_EQ(canvas->y(), 0);
}

// A block is often made, and may start to dim, before it is placed in a page: its fades take the clock and
// scheduler of the window they start in, even while the window makes the page, end exactly where they head
// and leave nothing scheduled.
TEST(SettingsWindowMotion, ABlockDimsOnTheClockOfTheWindowItIsPlacedIn)
{
    Motion motion;
    test::ObservedValue<bool> on(true);
    // Made without a parent on purpose; the page factory below gives it one, and with it an owner.
    auto* block = new QWidget;
    DimmedUnless* dim = DimmedUnless::apply(block, [&on] { return on(); });
    ASSERT_EQ(dim->opacity(), 1.0) << "the first state is drawn at once";
    on.set(false);
    ASSERT_TRUE(SettingsFade::find(*block)->isRunning()) << "outside a window, on a clock of its own";
    // Nothing is queued on the window's scheduler yet, which shows that the running fade doesn't
    // use it.
    EXPECT_EQ(motion.scheduler.pendingCount(), 0);

    // It turns back while its page is being made, before the page is in the detail's scroll area.
    SettingsDetail detail(motion.clock, motion.scheduler, [block, &on](SettingsSection, QWidget* parent) {
        // The parent is set before the value changes, so the fade that turns back already starts
        // under the window's widgets.
        block->setParent(parent);
        on.set(true);
        return block;
    });
    detail.resize(680, 640);
    detail.showSection(SettingsSection::Music, false);
    detail.show();
    EXPECT_GT(motion.scheduler.pendingCount(), 0) << "the fade turned back on the window's clock";
    // The extra frame lets the last tick land at or after the end of the fade.
    motion.scheduler.advance(DimmedUnless::kDuration + FrameTween::kFrameInterval);
    EXPECT_FALSE(SettingsFade::find(*block)->isRunning());
    EXPECT_EQ(dim->opacity(), 1.0);
    EXPECT_FALSE(block->graphicsEffect()->isEnabled())
        << "at full opacity the block draws without the effect";
    EXPECT_EQ(motion.scheduler.pendingCount(), 0);

    on.set(false);
    EXPECT_FALSE(block->isEnabled());
    motion.scheduler.advance(0.05);
    // The fade runs from 1 to 0.45, so half-way is 1 - 0.275 = 0.725, and an ease-out must already
    // be below that.
    EXPECT_LT(dim->opacity(), 1 - 0.55 / 2) << "ease-out: past half-way after a third of the time";
    EXPECT_GT(dim->opacity(), 0.45);
    motion.scheduler.advance(0.1 + FrameTween::kFrameInterval);
    EXPECT_EQ(dim->opacity(), 0.45) << "exactly, not a rounding short of it";
    EXPECT_EQ(motion.scheduler.pendingCount(), 0);
}
