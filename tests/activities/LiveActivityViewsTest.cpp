/*
 * Feeds monitors by hand, then compares what the live activity views report at chosen moments of
 * an animation. Time stands still until a test advances the scheduler, so a check made right after
 * a change sees the first instant of the movement, and one made after an advance sees a known
 * later point. Monitors, clock and scheduler are shared with the views by reference and are
 * therefore declared before them. Transitions are also looked up through the notch's registry, and
 * the settings pages are checked by their rows, switches and order.
 */
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "activities/ui/ActivitiesNotchContent.h"
#include "activities/ui/BatteryIconView.h"
#include "activities/ui/ChargingNotificationView.h"
#include "activities/ui/CompactAccessoryView.h"
#include "activities/ui/CompactClockTimerView.h"
#include "activities/ui/MediaKeyNotificationView.h"
#include "activities/ui/NotchHUDSettingsGroups.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/ui/ClosedCompactWings.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationsSettingsPage.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsToggleRow.h"

#include "support/TestSupport.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include <cstdlib>

using namespace lumrik;

namespace {

using Kind = MediaKeyNotificationView::Kind;

// A monitor the registration hands to views, none of which these cases make.
template <class Monitor> Monitor& unreached()
{
    // There is no monitor to refer to, so a factory that asked for one ends the whole test run
    // here instead of going on with a bad reference.
    std::abort();
}

// The area's activities in the notch's registry, as the program registers them.
void registerActivities()
{
    // The getters are passed as function addresses and not called here. A case may therefore
    // register the activities and read their transitions, but must not build a view from a
    // factory.
    ActivitiesNotchContent::registerContent({&unreached<ClockTimerMonitor>, &unreached<MediaKeyMonitor>,
                                             &unreached<BatteryMonitor>,
                                             &unreached<AccessoryActivityCenter>});
}

} // namespace

TEST(MediaKeyNotificationView, SymbolsValuesAndBar)
{
    struct Case {
        Kind kind;
        double level;
        const char* symbol;
        const char* value;
    };
    // The level 0.001 separates muted from rounded to nothing: it reads "0%" but keeps one wave,
    // because only an exact 0 counts as muted here. 0.33 already has two waves and 0.66 already
    // three, so these two rows sit at the edges where a changed threshold would show. Brightness
    // has no muted state, so its 0 stays "0%" with the usual sun.
    const Case cases[] = {
        {Kind::Volume, 0, "speaker.slash.fill", "Muted"},
        {Kind::Volume, 0.001, "speaker.wave.1.fill", "0%"},
        {Kind::Volume, 0.33, "speaker.wave.2.fill", "33%"},
        {Kind::Volume, 0.66, "speaker.wave.3.fill", "66%"},
        {Kind::Brightness, 0, "sun.max.fill", "0%"},
        {Kind::Volume, 0.5, "speaker.wave.2.fill", "50%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MediaKeyNotificationView::symbolName(c.kind, c.level), QString::fromLatin1(c.symbol))
            << c.level;
        EXPECT_EQ(MediaKeyNotificationView::accessibleValue(c.kind, c.level), QString::fromLatin1(c.value))
            << c.level;
    }
    // A level below 0 gives an empty bar, not a negative width.
    EXPECT_EQ(MediaKeyNotificationView::barFillWidth(-0.2), 0);
    EXPECT_EQ(MediaKeyNotificationView::barFillWidth(0.5), 19);
}

TEST(MediaKeyNotificationView, StartsAtTheLevelThenSpringsAndSwitchesLayoutByFit)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MediaKeyMonitor monitor;
    // Set before the view exists, so the view has to pick up 0.5 from the monitor while it is
    // being built; no later change signal would bring it.
    monitor.setLevels(0.5, 0.5);
    MediaKeyNotificationView view(Kind::Volume, monitor, clock, scheduler);
    view.resize(300, 32);
    EXPECT_EQ(view.animatedValue(), 0.5) << "not grown from 0";
    monitor.setLevels(0.7, 0.5);
    // level() is the target and changes at once, while animatedValue() is what is drawn and lags
    // behind it. The symbol is chosen from the target, so it shows three waves while the bar is
    // still growing from 0.5 to 0.7.
    EXPECT_EQ(view.level(), 0.7);
    EXPECT_EQ(MediaKeyNotificationView::symbolName(Kind::Volume, view.level()),
              QStringLiteral("speaker.wave.3.fill"));
    EXPECT_LT(view.animatedValue(), 0.7);
    // Two seconds are enough for the spring to settle within the tolerance of 0.001.
    scheduler.advance(2);
    EXPECT_NEAR(view.animatedValue(), 0.7, 0.001);

    view.setFit(ClosedWingFit::Compact);
    EXPECT_FALSE(view.ring()->isHidden());
    EXPECT_NEAR(view.ring()->fraction(), 0.7, 0.001);
    view.setFit(ClosedWingFit::Short);
    EXPECT_TRUE(view.ring()->isHidden());
    // In the short layout the bar replaces the ring and ends 4 points before the right edge, at
    // 296 of 300.
    EXPECT_EQ(view.barRect().right(), 300 - 4);

    // With reduced motion the drawn level jumps.
    view.setReduceMotion(true);
    // Time is not advanced before the check, so an animated change would still read 0.7 here.
    monitor.setLevels(0.2, 0.5);
    EXPECT_EQ(view.animatedValue(), 0.2);
}

// A screen reader reads a heads-up as one element under its kind's name whose value is the level: a fraction
// from 0 to 1 with "Muted" or the percentage as its text, and nothing in its description.
TEST(MediaKeyNotificationView, ScreenReadersReadTheLevelAsItsValue)
{
    // The percentages are compared as text, so the default locale is fixed and the machine's own
    // settings play no part.
    QLocale::setDefault(QLocale::c());
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MediaKeyMonitor monitor;
    // The two levels differ on purpose: a view that read the other kind's level would say 25%
    // instead of 50%, or the reverse.
    monitor.setLevels(0.5, 0.25);
    for (const Kind kind : {Kind::Volume, Kind::Brightness}) {
        const bool volume = kind == Kind::Volume;
        SCOPED_TRACE(volume ? "volume" : "brightness");
        MediaKeyNotificationView view(kind, monitor, clock, scheduler);
        view.resize(300, 32);
        view.show();
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&view);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->text(QAccessible::Name),
                  volume ? QStringLiteral("Volume") : QStringLiteral("Brightness"));
        EXPECT_EQ(element->role(), QAccessible::ProgressBar);
        EXPECT_EQ(element->text(QAccessible::Description), QString());
        EXPECT_EQ(element->text(QAccessible::Value), volume ? QStringLiteral("50%") : QStringLiteral("25%"));
        EXPECT_EQ(element->childCount(), 0) << "the ring is not read on its own";
        // This pointer is kept and asked again after the levels change below, so the interface
        // must read the view's present level and not a value stored when it was fetched.
        QAccessibleValueInterface* value = element->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toDouble(), 0);
        EXPECT_EQ(value->maximumValue().toDouble(), 1);
        EXPECT_EQ(value->currentValue().toDouble(), volume ? 0.5 : 0.25);

        // Both kinds now report the number 0, but the text differs: volume says "Muted" and
        // brightness "0%".
        monitor.setLevels(0, 0);
        EXPECT_EQ(value->currentValue().toDouble(), 0);
        EXPECT_EQ(element->text(QAccessible::Value), volume ? QStringLiteral("Muted") : QStringLiteral("0%"));
        // The next pass builds its view on the same monitor and expects 0.25 for brightness, so
        // the zeros must not stay behind.
        monitor.setLevels(0.5, 0.25);
    }
}

TEST(ChargingNotificationView, RingGlyphAndReducedMotion)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    BatteryMonitor battery; // publishes 100 until told otherwise
    ChargingNotificationView view(battery, clock, scheduler);
    view.resize(300, 32);
    view.setFit(ClosedWingFit::Compact);
    EXPECT_FALSE(view.ring()->isHidden());
    // The monitor has been told nothing, so the full ring and the "100%" below come from its
    // starting value.
    EXPECT_EQ(view.ring()->fraction(), 1.0);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Charging"));
    EXPECT_EQ(view.accessibleValue(), QStringLiteral("100%"));
    view.setFit(ClosedWingFit::Full);
    EXPECT_TRUE(view.ring()->isHidden());

    // The glyph: 18 points of fill when full, never under 2, 2 points inside the body.
    EXPECT_EQ(BatteryIconView::fillRect({0, 0}, 1.0), QRectF(2, 2, 18, 7));
    EXPECT_EQ(BatteryIconView::fillRect({0, 0}, 0.0).width(), 2);

    // Showing the view starts the pulse and hiding it stops the pulse; no other call is needed.
    view.show();
    EXPECT_TRUE(view.isPulsing());
    // 0.3 is the glow's resting opacity, as the reduced motion checks below confirm, so anything
    // above it means that the glow is under way.
    scheduler.advance(0.75);
    EXPECT_GT(view.glowOpacity(), 0.3);
    // By now 2.75 seconds have passed since the view was shown, and the battery's fill has
    // finished growing to the full level.
    scheduler.advance(2);
    EXPECT_NEAR(view.drawnLevel(), 1.0, 1e-9);
    view.hide();
    EXPECT_FALSE(view.isPulsing());
    // Set while the view is hidden, so the next show has to start at rest: glow at 0.3, scale at 1
    // and the fill complete, all without advancing time.
    view.setReduceMotion(true);
    view.show();
    EXPECT_FALSE(view.isPulsing());
    EXPECT_EQ(view.glowOpacity(), 0.3);
    EXPECT_EQ(view.pulseScale(), 1.0);
    EXPECT_EQ(view.drawnLevel(), 1.0) << "drawn at once";
    view.hide();
}

TEST(CompactClockTimerView, BadgeCountdownSpokenValueAndHover)
{
    ClockTimerMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // The view's callbacks write to these two by reference. They are declared before the view so
    // that they still exist if it reports a hover while being destroyed.
    std::vector<bool> hovers;
    int taps = 0;
    auto view = std::make_unique<CompactClockTimerView>(
        monitor, clock, scheduler, [&](bool hovering) { hovers.push_back(hovering); }, [&] { ++taps; });
    view->resize(300, 32);
    EXPECT_EQ(view->remainingSeconds(), 0);
    EXPECT_EQ(view->countdownText(), QStringLiteral("0:00"));
    EXPECT_TRUE(view->badgeText().isEmpty());

    // The remaining time is rounded up: 0.4 seconds counts as 1, so the text does not reach "0:00"
    // while the timer still has time left.
    monitor.setTimers({{1, 10, 0.4, std::nullopt, false}});
    EXPECT_EQ(view->remainingSeconds(), 1);
    EXPECT_EQ(view->countdownText(), QStringLiteral("0:01"));
    EXPECT_TRUE(view->badgeText().isEmpty());
    // The timer that ends first is shown, whatever its place in the list: 30 seconds wins over the
    // 90 listed before it. The badge counts the others, 2 - 1 = 1.
    monitor.setTimers({{1, 600, 90, std::nullopt, false}, {2, 600, 30, std::nullopt, false}});
    EXPECT_EQ(view->badgeText(), QStringLiteral("+1"));
    EXPECT_EQ(view->accessibilityValueText(), QStringLiteral("30 seconds left, 1 more timer"));
    QList<ClockTimerSnapshot> five;
    for (int i = 1; i <= 5; ++i)
        five.append({i, 600, 60.0 * i, std::nullopt, false});
    // The timers have 60, 120, 180, 240 and 300 seconds left, so the first gives "1 minute left"
    // and the badge 5 - 1 = 4. The spoken text also has to change from "timer" to "timers".
    monitor.setTimers(five);
    EXPECT_EQ(view->badgeText(), QStringLiteral("+4"));
    EXPECT_EQ(view->accessibilityValueText(), QStringLiteral("1 minute left, 4 more timers"));
    EXPECT_EQ(view->controlRect().width(), view->controlDiameter() + 8);

    // The pointer on the control, then the view goes: it reports that the hover ended.
    view->show();
    // The target is taken from controlRect() and not from fixed coordinates, so the move and the
    // click below still land on the control if its size changes.
    QTest::mouseMove(view.get(), view->controlRect().center().toPoint());
    ASSERT_EQ(hovers, std::vector<bool>{true});
    // The hover is reported at once, but the disc behind the control grows in over time and is
    // complete after 0.2 seconds.
    EXPECT_LT(view->hoverProgress(), 1);
    scheduler.advance(0.2);
    EXPECT_EQ(view->hoverProgress(), 1) << "the disc has grown in";
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->controlRect().center().toPoint());
    EXPECT_EQ(taps, 1);
    // Assistive technology sees one element with the spoken value and the same action as the click.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->childCount(), 0);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Timer"));
    EXPECT_EQ(accessible->text(QAccessible::Value), view->accessibilityValueText());
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_EQ(accessible->actionInterface()->actionNames(), QStringList{QStringLiteral("Open Clock")});
    // The action has to run the same callback as the click, which takes the count from 1 to 2.
    accessible->actionInterface()->doAction(QStringLiteral("Open Clock"));
    EXPECT_EQ(taps, 2);
    view->hide();
    // The extra parentheses keep the macro from reading the comma inside the braces as the start
    // of another argument.
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(view->isHoveringControl());
}

// How each live activity comes and goes while the closed notch stays, as the notch is told it.
TEST(LiveActivityTransitions, ScaleAndFadeAboutTheCentreAndJumpWithReducedMotion)
{
    using Anchor = PageTransitionLeg::Anchor;
    struct Case {
        ClosedActivity activity;
        PageTransition (*transition)(bool);
        double inScale;
        double outScale;
    };
    // Charging, volume and brightness use the same scale both ways. The timer differs: it grows in
    // from 0.94 but shrinks to 0.96 as it leaves, so swapped legs would show up in its row.
    const Case cases[] = {
        {ClosedActivity::Charging, &ChargingNotificationView::transition, 0.9, 0.9},
        {ClosedActivity::Volume, &MediaKeyNotificationView::transition, 0.9, 0.9},
        {ClosedActivity::Brightness, &MediaKeyNotificationView::transition, 0.9, 0.9},
        {ClosedActivity::Timer, &CompactClockTimerView::transition, 0.94, 0.96},
    };
    // The registry is filled before the first lookup; the factories asked for below come from this
    // call.
    registerActivities();
    for (const Case& c : cases) {
        const NotchContentFactory* factory = NotchContentRegistry::activity(c.activity);
        // The factory and its transition can each be empty, so both are checked before the
        // transition is called.
        ASSERT_TRUE(factory && factory->transition) << static_cast<int>(c.activity);
        for (const bool reduced : {false, true})
            EXPECT_EQ(factory->transition(reduced), c.transition(reduced)) << static_cast<int>(c.activity);
        // Each leg fades as it scales. For the timer, insertion runs from {0, 0.94, 0} to {1, 1,
        // 0} and removal from {1, 1, 0} to {0, 0.96, 0}.
        const PageTransition moving = c.transition(false);
        EXPECT_EQ(moving.insertion.from, (PageSwapEffect{0, c.inScale, 0}));
        EXPECT_EQ(moving.insertion.to, (PageSwapEffect{1, 1, 0}));
        EXPECT_EQ(moving.removal.from, (PageSwapEffect{1, 1, 0}));
        EXPECT_EQ(moving.removal.to, (PageSwapEffect{0, c.outScale, 0}));
        EXPECT_EQ(moving.insertion.anchor, Anchor::Centre);
        EXPECT_EQ(moving.removal.anchor, Anchor::Centre);
        const PageTransition reduced = c.transition(true);
        EXPECT_FALSE(reduced.insertion.moves());
        EXPECT_FALSE(reduced.removal.moves());
    }
    // An accessory comes in by its own entrance and leaves on the spring that ends its event: shrinking
    // to 96 % as it fades, or fading alone.
    const NotchContentFactory* accessory = NotchContentRegistry::activity(ClosedActivity::Accessory);
    // The accessory is kept out of the table because its insertion does not move even with full
    // motion, which the checks on the other activities would reject.
    ASSERT_TRUE(accessory && accessory->transition);
    EXPECT_EQ(accessory->transition(false), CompactAccessoryView::transition(false));
    for (const bool reduced : {false, true}) {
        const PageTransition t = CompactAccessoryView::transition(reduced);
        EXPECT_FALSE(t.insertion.moves());
        // With reduced motion the scale stays at 1.0, so only the fade is left, and it runs on a
        // shorter spring of 0.3 instead of 0.45.
        EXPECT_EQ(t.removal.to, (PageSwapEffect{0, reduced ? 1.0 : 0.96, 0}));
        EXPECT_EQ(t.removal.curve, PageMotionCurve::spring(reduced ? 0.3 : 0.45, 1.0));
        EXPECT_EQ(t.removal.anchor, Anchor::Centre);
    }
}

TEST(CompactClockTimerView, DigitsRollRingEasesBadgeSpringsWhileOnScreen)
{
    ClockTimerMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // Makes count timers out of 100 seconds each, the first with the given time left and every
    // further one a second longer. The first therefore stays the one shown, and its ring share is
    // remaining / 100: timers(79, 3) gives 79, 80 and 81 seconds and a share of 0.79.
    const auto timers = [&monitor](double remaining, int count) {
        QList<ClockTimerSnapshot> list;
        for (int i = 0; i < count; ++i)
            list.append({i + 1, 100, remaining + i, std::nullopt, false});
        monitor.setTimers(list);
    };
    timers(90, 1);
    // The hover and click callbacks are left empty, as this case does not touch the control.
    CompactClockTimerView view(monitor, clock, scheduler, {}, {});
    view.resize(300, 32);
    view.show();
    EXPECT_FALSE(view.isMoving()) << "nothing moves before anything changes";

    // Wide wings: the changed digits roll from the last second's text over a quarter second.
    timers(89, 1);
    EXPECT_EQ(view.previousCountdownText(), QStringLiteral("1:30"));
    EXPECT_EQ(view.countdownText(), QStringLiteral("1:29"));
    // The text has already changed, but no time has passed, so the roll stands at its very start.
    EXPECT_EQ(view.digitProgress(), 0);
    // Half of the quarter second. The wide bounds accept an eased curve, which need not be at
    // exactly 0.5 here.
    scheduler.advance(0.125);
    EXPECT_GT(view.digitProgress(), 0.2);
    EXPECT_LT(view.digitProgress(), 0.8);
    scheduler.advance(0.2);
    EXPECT_EQ(view.digitProgress(), 1);
    EXPECT_FALSE(view.isMoving()) << "no frames once the digits stand";
    EXPECT_NEAR(view.ring()->fraction(), 0.89, 1e-9) << "the hidden ring takes its share at once";

    // Narrow wings: the ring eases to the new share instead; the digits are not drawn.
    view.setFit(ClosedWingFit::Compact);
    timers(79, 1);
    // The text changed from 1:29 to 1:19, but no roll starts for digits that are not drawn. The
    // ring still stands at the old share, 0.89, and moves from there.
    EXPECT_EQ(view.digitProgress(), 1);
    EXPECT_NEAR(view.ring()->fraction(), 0.89, 1e-9);
    scheduler.advance(0.125);
    EXPECT_GT(view.ring()->fraction(), 0.79);
    EXPECT_LT(view.ring()->fraction(), 0.89);
    scheduler.advance(0.2);
    EXPECT_NEAR(view.ring()->fraction(), 0.79, 1e-9);
    EXPECT_FALSE(view.isMoving());

    // The badge springs in from half its size and out again, keeping its text while it leaves.
    timers(79, 2);
    // The timer shown keeps its 79 seconds, so the digits and the ring stand still and whatever
    // moves now is the badge.
    EXPECT_EQ(view.badgeText(), QStringLiteral("+1"));
    EXPECT_EQ(view.badgeProgress(), 0);
    scheduler.advance(0.1);
    EXPECT_GT(view.badgeProgress(), 0.3);
    scheduler.advance(2);
    EXPECT_NEAR(view.badgeProgress(), 1, 1e-9);
    timers(79, 3);
    EXPECT_EQ(view.badgeText(), QStringLiteral("+2"));
    // Going from "+1" to "+2" swaps the text in place. The spring runs when the badge appears or
    // disappears, not when its number changes.
    EXPECT_FALSE(view.isMoving()) << "another count: the badge stays";
    timers(79, 1);
    // badgeText() follows the timers and is empty at once, while badgeProgress() still has to fall
    // from 1 to 0.
    EXPECT_TRUE(view.badgeText().isEmpty());
    scheduler.advance(0.1);
    EXPECT_LT(view.badgeProgress(), 0.7);
    scheduler.advance(2);
    EXPECT_NEAR(view.badgeProgress(), 0, 1e-9);
    EXPECT_FALSE(view.isMoving());

    // Reduced motion, or a view off screen: every change jumps and no frame runs.
    struct Case {
        bool reduceMotion;
        bool shown;
    };
    // Each pass switches off movement by one cause alone: first reduced motion with the view on
    // screen, then a hidden view with normal motion.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        view.setReduceMotion(c.reduceMotion);
        view.setVisible(c.shown);
        // Full wings come first, to test the digits and the badge coming in, then compact wings,
        // to test the ring and the badge going out. Each pass ends with one timer at 40 seconds,
        // so the next call is a real change again.
        view.setFit(ClosedWingFit::Full);
        timers(50, 2);
        EXPECT_EQ(view.digitProgress(), 1);
        EXPECT_EQ(view.badgeProgress(), 1);
        view.setFit(ClosedWingFit::Compact);
        timers(40, 1);
        // 40 of 100 seconds, reached without advancing time.
        EXPECT_NEAR(view.ring()->fraction(), 0.4, 1e-9);
        EXPECT_EQ(view.badgeProgress(), 0);
        EXPECT_FALSE(view.isMoving()) << c.reduceMotion;
    }
    // A change under way when the view leaves the screen ends where it was heading.
    view.setReduceMotion(false);
    view.show();
    // The loop left one timer at 40 seconds in compact wings, so this starts two movements
    // together: the ring from 0.4 to 0.3 and the badge from 0 to 1.
    timers(30, 2);
    EXPECT_TRUE(view.isMoving());
    view.hide();
    EXPECT_FALSE(view.isMoving());
    // Hiding takes both movements to their targets, 30 / 100 and a full badge, so that showing the
    // view again does not resume a stale animation.
    EXPECT_NEAR(view.ring()->fraction(), 0.3, 1e-9);
    EXPECT_EQ(view.badgeProgress(), 1);
}

TEST(NotchHUDSettingsGroups, RowsByBatteryAndTheClockGate)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    ClockTimerMonitor monitor;
    // The last argument says whether the machine has a battery. Without one, two of the five live
    // activity rows go and the alerts group is not made at all, so callers must expect a null
    // pointer from batteryAlerts().
    NotchHUDSettingsGroups withBattery(settings, monitor, true);
    EXPECT_EQ(withBattery.liveActivities()->title(), QStringLiteral("Live activities"));
    EXPECT_EQ(withBattery.liveActivities()->rowCount(), 5);
    ASSERT_NE(withBattery.batteryAlerts(), nullptr);
    EXPECT_EQ(withBattery.batteryAlerts()->rowCount(), 5);
    NotchHUDSettingsGroups without(settings, monitor, false);
    EXPECT_EQ(without.liveActivities()->rowCount(), 3);
    EXPECT_EQ(without.batteryAlerts(), nullptr);
    // A fresh installation: live activities on, alerts off.
    EXPECT_TRUE(qobject_cast<SettingsToggleRow*>(withBattery.liveActivities()->row(2))->isOn());
    // Rows are addressed by position, so adding or moving a row makes these checks look at another
    // switch, or at a null pointer if the row there is not a toggle.
    EXPECT_TRUE(qobject_cast<SettingsToggleRow*>(withBattery.liveActivities()->row(4))->isOn());
    EXPECT_FALSE(qobject_cast<SettingsToggleRow*>(withBattery.batteryAlerts()->row(0))->isOn());
    // Holds the default locale in force, which is put back after the check so that the fixed US
    // English format does not reach later cases.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(NotchHUDSettingsGroups::lowBatterySubtitle(),
              QStringLiteral("At 20% and 10% while on battery"));
    QLocale::setDefault(before);

    struct Case {
        bool wanted;
        ClockTimerAccess access;
        bool switchOn;
        bool waiting;
    };
    // A refusal matters only if the user wants the timer: wanted and denied turns the switch off
    // and shows the waiting subtitle. Missing or unknown access leaves a wanted switch on, and an
    // unwanted one is simply off, with nothing to wait for.
    const Case cases[] = {
        {false, ClockTimerAccess::denied, false, false}, {true, ClockTimerAccess::ok, true, false},
        {true, ClockTimerAccess::missing, true, false},  {true, ClockTimerAccess::unknown, true, false},
        {true, ClockTimerAccess::denied, false, true},
    };
    for (const Case& c : cases) {
        const PermissionGate gate = NotchHUDSettingsGroups::clockTimerGate(c.wanted, c.access);
        EXPECT_EQ(gate.switchOn(), c.switchOn) << static_cast<int>(c.access);
        EXPECT_EQ(gate.showsWaitingSubtitle(), c.waiting) << static_cast<int>(c.access);
    }
    // Off until asked for (no clock program of the desktop writes the store), and the row names the folder
    // it reads.
    EXPECT_FALSE(settings.clockTimerHUDEnabled());
    // The name is taken from the path the monitor itself works out from these settings, so the
    // check follows the folder if its location changes.
    const QString folder = QDir(ClockTimerMonitor::storeFolder(settings.defaults())).dirName();
    bool named = false;
    // Looks through all labels in the row, so it does not matter which of them carries the name.
    for (const QLabel* label : withBattery.clockTimerSwitch()->findChildren<QLabel*>())
        named = named || label->text().contains(folder);
    EXPECT_TRUE(named) << "the row says which folder it reads";
    settings.clockTimerHUDEnabled.set(true);
    // The setting is already on when access is refused. The prompt has to appear from this change
    // alone, with no call to refresh the row.
    monitor.setAccessState(ClockTimerAccess::denied);
    EXPECT_NE(withBattery.clockTimerSwitch()->prePrompt(), nullptr) << "wanted but refused: the prompt shows";
}

// The live activities first, then the banner switches (only where a banner of theirs can come: none
// follows accessories or downloads here), then the sound, 22 points apart.
TEST(NotificationsSettingsPage, GroupsInOrder22PointsApart)
{
    // One object fills both roles, sound player and announcer, and does nothing in either. It is
    // declared first because the notification center and the page go on using it.
    struct Silent final : NotchNotificationSoundPlayer, AccessibilityAnnouncer {
        void play(NotchNotificationSoundChoice) override {}
        void announce(const QString&) override {}
    } silent;
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    NotchNotificationCenter bannerCenter{scheduler, silent, [] { return NotchNotificationSoundChoice::None; },
                                         silent};
    // Filled in by the builder passed to the page, so the first check below can tell that this
    // very widget, and not some other, heads the page.
    QWidget* hud = nullptr;
    std::unique_ptr<QWidget> page(
        NotificationsSettingsPage::make(nullptr, {settings, silent, bannerCenter, [] { return true; }}, [&] {
            hud = new QWidget;
            return hud;
        }));
    QLayout* layout = page->layout();
    // Guarantees that the items at 0 and 1 exist before they are dereferenced.
    ASSERT_GE(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), hud);
    // Both layouts are accepted. With the banner group the page has three items: activities,
    // banners and sound. Without it the sound group moves up to index 1, the cast gives null and
    // two items are expected.
    const bool banners =
        qobject_cast<NotificationBannerSettingsGroup*>(layout->itemAt(1)->widget()) != nullptr;
    EXPECT_EQ(layout->count(), banners ? 3 : 2) << "the sound group closes the page";
    EXPECT_EQ(layout->spacing(), 22);
}
