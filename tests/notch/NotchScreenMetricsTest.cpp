/*
 * Pins the numbers and rules behind the closed notch and the island: sizes and offsets from the
 * screen metrics, the activity that wins the closed notch, the displays that show it, and the
 * geometry model's change signals. The two helpers build plain metrics and screens, so each test
 * states just the values it depends on. The metrics tests mostly fill a NotchScreenMetrics
 * directly, while the housing test goes through make, which derives one from a screen. The
 * preference tests go from stored or default settings to a style and offset per display. The last
 * test drives one model through a sequence of setters, and its counters build up from step to
 * step.
 */
#include "notch/NotchScreenMetrics.h"
#include "notch/ClosedActivity.h"
#include "notch/NotchGeometryModel.h"
#include "settings/NotchDisplayPreferences.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

// Sets the fields directly instead of calling make, so no screen, menu bar or stored preference
// affects the result. A size is written as width offset, height offset and flush flag, so {0, 8,
// true} means 8 higher and flush.
NotchScreenMetrics metrics(std::optional<double> housing, double h,
                           NotchDisplayStyle style = NotchDisplayStyle::Notch, ClosedNotchSize size = {},
                           double islandOffset = 0)
{
    NotchScreenMetrics m;
    m.housingWidth = housing;
    m.notchHeight = h;
    m.style = style;
    m.sizePreference = size;
    m.islandOffset = islandOffset;
    return m;
}

// The id doubles as the name. The uuid and the auxiliary top widths keep their defaults, and tests
// that depend on them set them afterwards.
NotchScreen screen(const QString& id, QRectF frame, QRectF visible, bool builtIn = false, bool main = false)
{
    NotchScreen s;
    s.screenID = id;
    s.name = id;
    s.frame = frame;
    s.visibleFrame = visible;
    s.isBuiltIn = builtIn;
    s.isMain = main;
    return s;
}

} // namespace

TEST(NotchScreenMetricsTest, NoScreenGivesTheDefaults)
{
    // A null screen must still give usable metrics, and an absent style means Notch. The island is
    // 9 higher than the 32 it is based on, hence 41; a height of 24 gives 33 in the same way.
    const auto notch = NotchScreenMetrics::make(nullptr, {}, std::nullopt, {}, {});
    EXPECT_EQ(notch.notchHeight, 32);
    EXPECT_FALSE(notch.housingWidth);
    EXPECT_EQ(notch.style, NotchDisplayStyle::Notch);
    EXPECT_EQ(notch.defaultClosedSize(), QSizeF(360, 32));
    EXPECT_EQ(notch.closedWidth(), 360);
    const auto island = NotchScreenMetrics::make(nullptr, {}, NotchDisplayStyle::Island, {}, {});
    EXPECT_EQ(island.defaultClosedSize(), QSizeF(260, 41));
    EXPECT_EQ(island.closedWidth(), 260);
}

TEST(NotchScreenMetricsTest, SizesOfANotchWithoutHousing)
{
    // The offset is added to the default width of 360: 360 + 120 = 480 and 360 - 100 = 260.
    // Heights, compact width and open size must not react to it, so they are checked again in each
    // round. In the case after the loop, 574 is the housing of 400 plus 174, the same margin that
    // makes a housing of 200 default to 374.
    struct Case {
        double widthOffset;
        double closedWidth;
    };
    for (const Case c : {Case{0, 360}, Case{120, 480}, Case{-100, 260}}) {
        const auto m = metrics(std::nullopt, 32, NotchDisplayStyle::Notch, {c.widthOffset, 0, true});
        EXPECT_EQ(m.closedContentHeight(), 32);
        EXPECT_EQ(m.wingIconSize(), 20);
        EXPECT_EQ(m.compactWidth(), 260);
        EXPECT_EQ(m.closedWidth(), c.closedWidth) << c.widthOffset;
        EXPECT_EQ(m.housingSize(), QSizeF(180, 32));
        EXPECT_EQ(m.openSize(), QSizeF(680, 340));
    }
    // A wide housing raises the cap above 540.
    EXPECT_EQ(metrics(400, 32, NotchDisplayStyle::Notch, {120, 0, true}).closedWidth(), 574);
    // The island's closed width ignores the offset.
    EXPECT_EQ(metrics(std::nullopt, 24, NotchDisplayStyle::Island, {120, 0, true}).closedWidth(), 260);
}

TEST(NotchScreenMetricsTest, HeightsWithFlushAndOffsets)
{
    // Flush hides growth but not shrinking. With +8 the notch stays level at 32 while its content
    // height is 40, and the fitting height follows the content.
    const auto up = metrics(200, 32, NotchDisplayStyle::Notch, {0, 8, true});
    EXPECT_EQ(up.closedHeight(), 32);
    EXPECT_EQ(up.closedContentHeight(), 40);
    EXPECT_EQ(up.closedHeightFitting(), 40);
    // The -12 is held to -8, so the notch shrinks to 24, the lower end of the range for this
    // height. The fitting height does not go below the original 32.
    const auto down = metrics(200, 32, NotchDisplayStyle::Notch, {0, -12, true});
    EXPECT_EQ(down.closedHeight(), 24);
    EXPECT_EQ(down.closedHeightFitting(), 32);
    // Not flush: the height offset shows.
    EXPECT_EQ(metrics(200, 32, NotchDisplayStyle::Notch, {0, 8, false}).closedHeight(), 40);
}

TEST(NotchScreenMetricsTest, IslandHeightClamp)
{
    // The offset is held to 12 either way, so 38 becomes 50 or 26 at the extremes. A floor applies
    // as well: 18 - 12 would be 6, yet the result stays 18. A NaN offset counts as none, since it
    // would otherwise spread into every size computed from it.
    EXPECT_EQ(clampedIslandHeight(38, 20), 50);
    EXPECT_EQ(clampedIslandHeight(38, -20), 26);
    EXPECT_EQ(clampedIslandHeight(18, -12), 18);
    EXPECT_EQ(clampedIslandHeight(38, std::nan("")), 38);
}

TEST(NotchScreenMetricsTest, IslandPlacement)
{
    // Without a housing the island rests 4 below the top edge, so it can move up by 4 at most; -10
    // is held to -4 and the inset becomes 0.
    EXPECT_EQ(metrics(std::nullopt, 24, NotchDisplayStyle::Island, {}, -10).islandVerticalOffset(), -4);
    EXPECT_EQ(metrics(std::nullopt, 24, NotchDisplayStyle::Island, {}, -10).islandTopInset(), 0);
    // Moving down by 30 gives an inset of 4 + 30 = 34, and the open size grows by the same 30,
    // from 340 to 370, to make room for the lowered island.
    const auto down = metrics(std::nullopt, 24, NotchDisplayStyle::Island, {}, 30);
    EXPECT_EQ(down.islandTopInset(), 34);
    EXPECT_EQ(down.openSize(), QSizeF(680, 370));
    // With a housing the upward limit depends on its height: 32 + 6 = 38, so -50 is held to -38.
    EXPECT_EQ(metrics(200, 32, NotchDisplayStyle::Island, {}, -50).islandVerticalOffset(), -38);
    // The notch style never moves.
    EXPECT_EQ(metrics(std::nullopt, 24, NotchDisplayStyle::Notch, {}, 30).islandTopInset(), 0);
}

TEST(NotchScreenMetricsTest, WidthsForLabelsAndWings)
{
    // Both sides get the width of the wider one, which keeps the housing centred. For wings of 60
    // and 10 that is 60 + 6 = 66 on each side, plus the centre of 180 and 28 for the edges. Wings
    // of 10 would come to 2 × 16 + 208 = 240, below the compact width of 260. Labels of 300 run
    // into the cap of 540.
    const auto plain = metrics(std::nullopt, 32);
    EXPECT_EQ(plain.closedWidthForLabels(10, 20), 288); // 2 × 40 + 208
    EXPECT_EQ(plain.closedWidthForLabels(300, 0), 540);
    EXPECT_EQ(plain.closedWidthForWings(10, 10), 260); // compact width wins
    EXPECT_EQ(plain.closedWidthForWings(60, 10), 2 * 66 + 180 + 28);
    // A real housing replaces the assumed centre of 180 with its own 200. The short labels still
    // get 40 a side.
    const auto housed = metrics(200, 32);
    EXPECT_EQ(housed.closedWidthForLabels(10, 10), 80 + 200 + 28);
    EXPECT_EQ(metrics(std::nullopt, 24, NotchDisplayStyle::Island).closedWidthForLabels(0, 0), 132);
}

TEST(NotchScreenMetricsTest, HousingComesFromTheAuxiliaryAreasAndMenuBarFromTheTopPanel)
{
    // The visible area starts 28 below the top, and the menu bar height comes out one less, at 27.
    NotchScreen s = screen(QStringLiteral("eDP-1"), {0, 0, 1000, 800}, {0, 28, 1000, 772}, true, true);
    EXPECT_EQ(menuBarHeight(s), 27);
    // The housing is what the two auxiliary areas leave free: 1000 - 480 - 480 = 40. A gap of
    // exactly 40 does not count as a housing, while 40.5 does, so the comparison is strict.
    s.auxiliaryTopLeftWidth = 480;
    s.auxiliaryTopRightWidth = 480;
    EXPECT_FALSE(NotchScreenMetrics::make(&s, {s}, std::nullopt, {}, {}).housingWidth);
    s.auxiliaryTopRightWidth = 479.5;
    EXPECT_EQ(NotchScreenMetrics::make(&s, {s}, std::nullopt, {}, {}).housingWidth, 40.5);
    // No top panel, or an implausible one, gives the 24-point default.
    EXPECT_EQ(menuBarHeight(screen(QStringLiteral("a"), {0, 0, 100, 100}, {0, 0, 100, 100})), 24);
    // A visible area that starts at 80 on a screen 100 high would mean a bar of about 80, so the
    // default replaces it.
    EXPECT_EQ(menuBarHeight(screen(QStringLiteral("a"), {0, 0, 100, 100}, {0, 80, 100, 20})), 24);
    EXPECT_EQ(NotchScreenMetrics::make(&s, {s}, std::nullopt, {}, {}).notchHeight, 27);
}

TEST(ClosedActivityTest, PriorityAndLiveContent)
{
    ClosedNotchSignals flags;
    EXPECT_FALSE(closedNotchActivity(flags));
    // Two signals are raised together so that the result shows which one ranks higher, not merely
    // that one was found. The flags are reset between cases because a leftover signal could win
    // the next one.
    flags.hasColorPeek = flags.hasClockTimer = true;
    EXPECT_EQ(closedNotchActivity(flags), ClosedActivity::ColorPeek);
    flags = {};
    flags.showsBrightness = flags.showsVolume = true;
    EXPECT_EQ(closedNotchActivity(flags), ClosedActivity::Brightness);
    flags = {};
    flags.showsKeepAwake = true;
    EXPECT_EQ(closedNotchActivity(flags), ClosedActivity::KeepAwake);

    // A page without a live signal counts as activity under Automatic but not under
    // ActivitiesOnly.
    flags = {};
    flags.page = NotchMode::Converter;
    EXPECT_FALSE(closedNotchHasActivity(ClosedNotchWidthPreference::ActivitiesOnly, false, flags));
    EXPECT_TRUE(closedNotchHasActivity(ClosedNotchWidthPreference::Automatic, false, flags));
    // Under ActivitiesOnly a playing track counts only when the second argument allows it; the two
    // calls differ in nothing else.
    flags.page = NotchMode::Music;
    flags.hasNowPlaying = true;
    EXPECT_TRUE(closedNotchHasActivity(ClosedNotchWidthPreference::ActivitiesOnly, true, flags));
    EXPECT_FALSE(closedNotchHasActivity(ClosedNotchWidthPreference::ActivitiesOnly, false, flags));
    flags.page = NotchMode::Calendar;
    flags.showsStocksClosed = true;
    EXPECT_TRUE(closedNotchHasActivity(ClosedNotchWidthPreference::Full, false, flags));
    // With the same arguments otherwise, the page decides: Crypto hides without activity, Music
    // does not.
    EXPECT_TRUE(hidesWithoutActivity(ClosedNotchWidthPreference::ActivitiesOnly, NotchMode::Crypto, true));
    EXPECT_FALSE(hidesWithoutActivity(ClosedNotchWidthPreference::ActivitiesOnly, NotchMode::Music, true));
}

TEST(NotchDisplayPreferencesTest, DefaultStylesAndBuiltInOnly)
{
    const NotchScreen builtIn =
        screen(QStringLiteral("eDP-1"), {0, 0, 1000, 800}, {0, 0, 1000, 800}, true, true);
    const NotchScreen external =
        screen(QStringLiteral("HDMI-A-1"), {1000, 0, 1000, 800}, {1000, 0, 1000, 800});
    // With nothing stored, the built-in display gets the notch and the external one stays out of
    // the list.
    NotchDisplayPreferences preferences;
    auto shown = preferences.shownScreens({builtIn, external});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first.screenID, QStringLiteral("eDP-1"));
    EXPECT_EQ(shown[0].second, NotchDisplayStyle::Notch);
    // The hidden external display still draws as a notch when asked.
    EXPECT_EQ(preferences.style(&external, {builtIn, external}), NotchDisplayStyle::Notch);
    EXPECT_EQ(preferences.style(nullptr, {}), NotchDisplayStyle::Notch);

    // A stored style brings the external display into the list. The size is asserted before
    // shown[1] is read, because a shorter list would make that access invalid.
    preferences.styles.insert(QStringLiteral("HDMI-A-1"), NotchDisplayStyle::Island);
    shown = preferences.shownScreens({builtIn, external});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].second, NotchDisplayStyle::Island);

    // The island style for the external display is still stored here, so this shows that
    // builtInOnly overrides an explicit style.
    preferences.builtInOnly = true;
    EXPECT_EQ(preferences.shownScreens({builtIn, external}).size(), 1);
    // Without a built-in display, builtInOnly has no effect.
    EXPECT_EQ(preferences.shownScreens({external}).size(), 1);

    // Two external displays: only the main one, or the first when none is main.
    const NotchScreen second =
        screen(QStringLiteral("DP-2"), {2000, 0, 800, 600}, {2000, 0, 800, 600}, false, true);
    // Starts from fresh preferences, because the stored style and builtInOnly above would change
    // the choice. DP-2 wins although it comes second in the list, since it is the main display.
    NotchDisplayPreferences none;
    shown = none.shownScreens({external, second});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first.screenID, QStringLiteral("DP-2"));
    NotchScreen notMain = second;
    notMain.isMain = false;
    shown = none.shownScreens({external, notMain});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first.screenID, QStringLiteral("HDMI-A-1"));
    // No screens give no value at all, which differs from an empty list.
    EXPECT_EQ(none.shownDisplays({}), std::nullopt);
}

TEST(NotchDisplayPreferencesTest, StableIdPrefersTheSerial)
{
    // Without a uuid the connector name serves as the id. With one, the id changes while screenID
    // keeps the connector, so both remain available.
    NotchScreen s = screen(QStringLiteral("DP-1"), {0, 0, 100, 100}, {0, 0, 100, 100});
    EXPECT_EQ(NotchDisplay::from(s).id, QStringLiteral("DP-1"));
    s.uuid = QStringLiteral("DEL-U2720Q-ABC123");
    EXPECT_EQ(NotchDisplay::from(s).id, QStringLiteral("DEL-U2720Q-ABC123"));
    EXPECT_EQ(NotchDisplay::from(s).screenID, QStringLiteral("DP-1"));
    EXPECT_TRUE(isBuiltInConnector(QStringLiteral("eDP-1")));
    EXPECT_TRUE(isBuiltInConnector(QStringLiteral("LVDS1")));
    EXPECT_FALSE(isBuiltInConnector(QStringLiteral("HDMI-A-1")));
    // DP-1 is contained in eDP-1, so the check must not accept a connector for containing DP
    // alone.
    EXPECT_FALSE(isBuiltInConnector(QStringLiteral("DP-1")));
}

TEST(NotchDisplayPreferencesTest, IslandOffsetsAreCappedByTheRoomBelow)
{
    NotchDisplayPreferences preferences;
    preferences.islandOffsets.insert(QStringLiteral("a"), 500);
    preferences.islandOffsets.insert(QStringLiteral("b"), -30);
    // The stored 500 is cut to the room left under the open height of 340, and to 120 at most: 900
    // leaves 560 and gives 120, 400 leaves 60, and 300 leaves none and gives 0.
    const struct {
        double visibleBottom;
        double offset;
    } cases[] = {{900, 120}, {400, 60}, {300, 0}};
    for (const auto& c : cases) {
        const NotchScreen s =
            screen(QStringLiteral("a"), {0, 0, 1000, 1000}, {0, 30, 1000, c.visibleBottom - 30});
        EXPECT_EQ(preferences.islandOffset(s), c.offset) << c.visibleBottom;
    }
    // An upward offset passes through unchanged here; the upward limit is applied later by
    // islandVerticalOffset in the metrics.
    EXPECT_EQ(preferences.islandOffset(screen(QStringLiteral("b"), {0, 0, 10, 900}, {0, 0, 10, 900})), -30);
}

TEST(NotchDisplayPreferencesTest, StoredOffsetsAreRoundedClampedAndFiltered)
{
    // Bad entries are dropped one by one without rejecting the rest of the map. The offset 10.4
    // rounds to 10, 2.5 rounds to 3 and -70 is held to -64. The 0.3 rounds to 0 and disappears, as
    // does the boolean, which must not be read as 1. The height offset of 30 is held to 12.
    const QVariantMap stored{
        {QStringLiteral("styles"), QVariantMap{{QStringLiteral("a"), QStringLiteral("island")},
                                               {QStringLiteral("b"), QStringLiteral("bogus")}}},
        {QStringLiteral("islandLayout"), 2},
        {QStringLiteral("islandOffsets"), QVariantMap{{QStringLiteral("a"), 10.4},
                                                      {QStringLiteral("b"), -70},
                                                      {QStringLiteral("c"), 0.3},
                                                      {QStringLiteral("d"), true},
                                                      {QStringLiteral("e"), 2.5}}},
        {QStringLiteral("islandHeightOffsets"), QVariantMap{{QStringLiteral("a"), 30}}},
    };
    const auto preferences = NotchDisplayPreferences::fromStored(stored);
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->styles.size(), 1);
    const QMap<QString, double> expected{
        {QStringLiteral("a"), 10}, {QStringLiteral("b"), -64}, {QStringLiteral("e"), 3}};
    EXPECT_EQ(preferences->islandOffsets, expected);
    EXPECT_EQ(preferences->islandHeightOffsets.value(QStringLiteral("a")), 12);
}

TEST(NotchGeometryModelTest, FootprintCallbackRunsOnlyOnRealChanges)
{
    NotchGeometryModel model(QStringLiteral("eDP-1"), metrics(std::nullopt, 32));
    int calls = 0;
    // Each setter is called twice with equal values, so a callback that fired on every call would
    // be counted double.
    model.onFootprintChange = [&calls] { ++calls; };
    model.setClosedNotch(QSizeF(360, 32));
    model.setClosedNotch(QSizeF(360, 32));
    EXPECT_EQ(calls, 1);
    model.updateMenuBarItems({QRectF(0, 0, 10, 10)});
    model.updateMenuBarItems({QRectF(0, 0, 10, 10)});
    EXPECT_EQ(calls, 2);
    // A reported banner reaches the footprint only once it is shown too.
    model.setBannerFrame(NotchFootprint::Banner::Notification, QRectF(0, 0, 300, 80));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(model.footprint().banners.isEmpty());
    model.setBannerShown(NotchFootprint::Banner::Notification, true);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(model.footprint().banners.size(), 1);

    // Observers of the metrics hear only real changes.
    int changes = 0;
    // Reading screen() inside the callback is what subscribes the observer, so the call matters
    // although its result is unused. The callback also runs once on construction, which accounts
    // for the first count; setting equal metrics adds none.
    Observer observer([&] {
        model.screen();
        ++changes;
    });
    model.setScreen(metrics(std::nullopt, 32));
    EXPECT_EQ(changes, 1);
    model.setScreen(metrics(std::nullopt, 24));
    EXPECT_EQ(changes, 2);
}
