/*
 * Checks how settings turn into the tour's context and how screen metrics turn into its layout.
 * The context tests change settings or a switcher shortcut, build a context from them, and in two
 * cases pass it on to GuidedTourStop to see which stops or words come out. The layout test feeds
 * screens, notch styles and module sets to GuidedTourLayout and compares widths and positions.
 */
#include "onboarding/GuidedTourContext.h"
#include "onboarding/GuidedTourPlacement.h"
#include "onboarding/GuidedTourStop.h"
#include "settings/SettingsManager.h"
#include "switcher/AltTabSettings.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Switcher = GuidedTourContext::WindowSwitcher;

// The order matters: settings is built on defaults, so defaults must be constructed first and
// destroyed last.
struct ContextFixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
};

ShortcutSpec shortcut(int key, Qt::KeyboardModifiers modifiers)
{
    // The result is dereferenced unchecked, so pass only combinations that fromKey accepts.
    return *ShortcutSpec::fromKey(key, modifiers);
}

} // namespace

TEST(GuidedTourContext, OpenShortcutShowsOnlyWhileSwitchedOn)
{
    ContextFixture f;
    f.settings.globalShortcut.set(shortcut(Qt::Key_N, Qt::MetaModifier | Qt::ShiftModifier));
    f.settings.globalShortcutEnabled.set(true);
    EXPECT_EQ(GuidedTourContext::make(f.settings, std::nullopt, false).openShortcut,
              std::optional<QString>(QStringLiteral("Meta+Shift+N")));
    // The shortcut itself stays stored; the switch alone must be enough to drop it from the
    // context.
    f.settings.globalShortcutEnabled.set(false);
    EXPECT_EQ(GuidedTourContext::make(f.settings, std::nullopt, false).openShortcut, std::nullopt);
}

TEST(GuidedTourContext, WindowSwitcherKeysAndTheModifiersHeld)
{
    test::TempDefaults defaults;
    AltTabSettings switcher(*defaults);
    // The built-in trigger.
    EXPECT_EQ(GuidedTourContext::switcherKeys(switcher.effectiveShortcut()),
              (Switcher{QStringLiteral("Meta+Tab"), QStringLiteral("Meta")}));
    // A custom shortcut of Alt, Ctrl and a one-character key: a Shift stored with it is never shown.
    ASSERT_TRUE(switcher.useShortcut(
        40, ShortcutSpec::kOption | ShortcutSpec::kControl | ShortcutSpec::kShift, QStringLiteral("K")));
    switcher.setTrigger(AltTabTrigger::Custom);
    // Ctrl is expected before Alt although the flags were combined the other way round, so the
    // text has a fixed order of its own.
    EXPECT_EQ(GuidedTourContext::switcherKeys(switcher.effectiveShortcut()),
              (Switcher{QStringLiteral("Ctrl+Alt+K"), QStringLiteral("Ctrl+Alt")}));

    ContextFixture f;
    EXPECT_EQ(GuidedTourContext::make(f.settings, std::nullopt, false).windowSwitcher, std::nullopt);
    const auto context = GuidedTourContext::make(f.settings, switcher.effectiveShortcut(), false);
    ASSERT_TRUE(context.windowSwitcher);
    EXPECT_EQ(context.windowSwitcher->hold, QStringLiteral("Ctrl+Alt"));
    const auto stops = GuidedTourStop::stops(context);
    // The space after "of Ctrl+Alt " matters: without it the full "Ctrl+Alt+K" could satisfy the
    // second check, and a message lacking the modifiers to hold would pass.
    EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [](const GuidedTourStop& stop) {
        return stop.message.contains(QStringLiteral("Ctrl+Alt+K")) &&
               stop.message.contains(QStringLiteral("of Ctrl+Alt "));
    }));
}

TEST(GuidedTourContext, FaceUnlockCountsAsSetUpOnlyWhenOnWithASavedFace)
{
    ContextFixture f;
    struct Case {
        bool switchedOn;
        bool savedFace;
        bool built;
        bool enabled;
        bool faceStop;
    };
    // Enabled needs both the switch and a saved face. The stop appears when that holds or when
    // built is true, so {true, false, true} gives a stop although face unlock does not count as
    // enabled.
    const Case cases[] = {
        {false, false, false, false, false}, {false, true, false, false, false},
        {true, false, false, false, false},  {true, true, false, true, true},
        {true, false, true, false, true},    {false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.switchedOn << c.savedFace << c.built);
        f.settings.faceUnlockEnabled.set(c.switchedOn);
        const auto context = GuidedTourContext::make(f.settings, std::nullopt, c.savedFace, c.built);
        EXPECT_EQ(context.faceUnlockEnabled, c.enabled);
        EXPECT_EQ(context.faceUnlockAvailable, c.built);
        const auto steps = GuidedTourStop::steps(context);
        // Counting rather than searching also catches a stop that is listed twice.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), GuidedTourStep::FaceUnlock), c.faceStop ? 1 : 0);
    }
}

TEST(GuidedTourLayout, OpenWidthAndSettingsButtonFollowTheNavigationBar)
{
    // The display starts at x = 1920, so a layout that forgot to subtract the display's origin
    // would show up in the visible frame.
    const QRectF screen(1920, 0, 1280, 800);
    const QRectF available(1920, 24, 1280, 776);
    NotchScreenMetrics notch;
    notch.notchHeight = 24;
    NotchScreenMetrics island = notch;
    island.style = NotchDisplayStyle::Island;
    NotchScreenMetrics wideHousing = notch;
    wideHousing.housingWidth = 600;
    const NotchModules none{false, false, false, false, false, false, false};
    NotchModules every = none;
    // The colour picker stays off here despite the variable's name; the row below gives that
    // module a case of its own.
    every.crypto = every.stocks = every.music = every.calendar = every.clipboard = every.converter = true;
    NotchModules picker = none;
    picker.colorPicker = true;
    const NotchIconArrangement arrangement = NotchIconArrangement::defaultArrangement();

    struct Case {
        const char* name;
        NotchScreenMetrics metrics;
        NotchModules modules;
        double openWidth;
        bool settingsTrailing; // the bar balances its sides: alone, the gear moves to the leading one
    };
    const Case cases[] = {
        {"no page, notch", notch, none, 540, false},
        {"no page, island", island, none, 502, false},
        {"colour picker only", notch, picker, 540, true},
        {"a bar wider than 680", wideHousing, every, 680, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = GuidedTourLayout::make(screen, available, c.metrics, c.modules, arrangement);
        EXPECT_EQ(layout.openWidth, c.openWidth);
        EXPECT_EQ(layout.screenFrame, screen);
        // The visible frame in the display's own coordinates: 24 points of top panel, nothing at the left.
        EXPECT_EQ(layout.visibleFrame, QRectF(0, 24, 1280, 776));
        // The settings button sits inside the open notch, on the side the bar gives it.
        ASSERT_TRUE(layout.settingsCenterX);
        // The centre is measured from the middle of the notch, so a positive value means the
        // trailing side and a negative one the leading side.
        EXPECT_EQ(*layout.settingsCenterX > 0, c.settingsTrailing);
        // For a 540-point notch the centre must lie less than 270 - 13 = 257 points from the
        // middle, on either side.
        EXPECT_LT(std::abs(*layout.settingsCenterX), layout.openWidth / 2 - 13);
    }
    // The island hangs below the top edge by its offset.
    island.islandOffset = 10;
    // Changing island here cannot disturb the rows above, since cases holds copies of the metrics.
    EXPECT_EQ(GuidedTourLayout::make(screen, available, island, none, arrangement).topInset,
              island.islandTopInset());
}
