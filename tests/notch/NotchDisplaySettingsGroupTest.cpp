/*
 * Checks the settings group that gives each display a row with a style picker, and the switch that
 * limits the notch to the built-in display. The tests build a real group over temporary defaults
 * and a display list they own. A settings write shows up in the rows without a signal, but a new
 * display list is only picked up when the group is rebuilt or the screen watcher's changed signal
 * is emitted. Expectations are read back through the rows, pickers and stored preferences.
 */
#include "notch/ui/NotchDisplaySettingsGroup.h"
#include "notch/NotchScreenMetrics.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

NotchDisplay display(const QString& id, bool builtIn, bool main, bool notch = false)
{
    // The aggregate takes notch before main while this helper takes main before notch, so the last
    // two arguments are swapped here on purpose.
    return NotchDisplay{id, id, id, builtIn, notch, main};
}

class NotchDisplaySettingsGroupTest : public ::testing::Test {
protected:
    std::unique_ptr<NotchDisplaySettingsGroup> makeGroup()
    {
        // The provider reads the fixture's list when it is called, not a copy taken here, so a
        // test can replace displays and then emit changed on a living group.
        return std::make_unique<NotchDisplaySettingsGroup>(settings, screens, [this] { return displays; });
    }
    SettingsMenuPicker* picker(NotchDisplaySettingsGroup& group, const QString& id)
    {
        // Both the row and the cast are used unchecked: the id must belong to a display that the
        // group currently shows.
        return qobject_cast<SettingsMenuPicker*>(group.rowFor(id)->control());
    }

    test::TempDefaults defaults;
    ScreenParameterWatcher screens{ScreenParameterWatcher::Unwatched{}};
    // Built from the defaults above, so it has to be declared after them.
    SettingsManager settings{*defaults};
    QList<NotchDisplay> displays;
};

} // namespace

TEST_F(NotchDisplaySettingsGroupTest, SubtitlesAndTheBuiltInOnlySwitch)
{
    displays = {display(QStringLiteral("eDP-1"), true, true, true)};
    auto group = makeGroup();
    EXPECT_EQ(group->rowFor(QStringLiteral("eDP-1"))->subtitle(),
              QStringLiteral("Built-in display with a camera notch"));
    EXPECT_TRUE(group->builtInOnlyRow()->isHidden());

    displays = {display(QStringLiteral("HDMI-A-1"), false, true),
                display(QStringLiteral("DP-1"), false, false)};
    group = makeGroup();
    EXPECT_EQ(group->rowFor(QStringLiteral("HDMI-A-1"))->subtitle(), QStringLiteral("Main display"));
    EXPECT_EQ(group->rowFor(QStringLiteral("DP-1"))->subtitle(), QStringLiteral("External display"));
    // One display is external and main, the other merely external; without a built-in display and
    // with the preference off, the switch has no use and stays hidden.
    EXPECT_TRUE(group->builtInOnlyRow()->isHidden());
}

TEST_F(NotchDisplaySettingsGroupTest, BuiltInOnlyDisablesExternalRows)
{
    displays = {display(QStringLiteral("eDP-1"), true, true),
                display(QStringLiteral("HDMI-A-1"), false, false)};
    NotchDisplayPreferences preferences;
    preferences.styles.insert(QStringLiteral("HDMI-A-1"), NotchDisplayStyle::Island);
    settings.notchDisplayPreferences.set(preferences);
    auto group = makeGroup();
    EXPECT_FALSE(group->builtInOnlyRow()->isHidden());
    preferences.builtInOnly = true;
    settings.notchDisplayPreferences.set(preferences);
    SettingsRow* external = group->rowFor(QStringLiteral("HDMI-A-1"));
    // The row follows the write by itself; no screen signal is emitted between the set and this
    // check.
    EXPECT_EQ(external->subtitle(), QStringLiteral("Hidden: Lumrik shows only on the built-in display"));
    EXPECT_FALSE(external->control()->isEnabled());
    // The disabled picker still shows the stored Island style, so the user's choice is not lost
    // while the switch is on.
    EXPECT_EQ(picker(*group, QStringLiteral("HDMI-A-1"))->selectedValue().toInt(),
              static_cast<int>(NotchDisplayStyle::Island));

    // Lid closed: only the external display; its row is enabled and the switch stays (on).
    displays = {display(QStringLiteral("HDMI-A-1"), false, true)};
    Q_EMIT screens.changed();
    // Rows are fetched again by id from here on, since the display list has changed under the
    // group.
    ASSERT_EQ(group->displays().size(), 1);
    EXPECT_TRUE(group->rowFor(QStringLiteral("HDMI-A-1"))->control()->isEnabled());
    EXPECT_EQ(group->rowFor(QStringLiteral("HDMI-A-1"))->subtitle(), QStringLiteral("Main display"));
    // A single display normally hides the switch, but here the preference is on and the user needs
    // a way to turn it off.
    EXPECT_FALSE(group->builtInOnlyRow()->isHidden());
}

TEST_F(NotchDisplaySettingsGroupTest, ChoosingTheDefaultStyleLeavesNoEntry)
{
    displays = {display(QStringLiteral("eDP-1"), true, true),
                display(QStringLiteral("HDMI-A-1"), false, false)};
    int changes = 0;
    // The first callback only reads the preference to track it and the second counts changes, so
    // the count is still 0 after construction.
    Observer follower([&] { (void)settings.notchDisplayPreferences(); }, [&] { ++changes; });
    auto group = makeGroup();
    auto* builtIn = picker(*group, QStringLiteral("eDP-1"));
    EXPECT_EQ(builtIn->selectedValue().toInt(), static_cast<int>(NotchDisplayStyle::Notch));
    // Looking the index up by style value keeps the test independent of the order of the picker's
    // entries.
    Q_EMIT builtIn->activated(builtIn->findData(static_cast<int>(NotchDisplayStyle::Notch)));
    EXPECT_TRUE(settings.notchDisplayPreferences().styles.isEmpty());
    // Choosing what is already the default must neither store an entry nor notify observers.
    EXPECT_EQ(changes, 0);

    auto* external = picker(*group, QStringLiteral("HDMI-A-1"));
    Q_EMIT external->activated(external->findData(static_cast<int>(NotchDisplayStyle::Island)));
    EXPECT_EQ(settings.notchDisplayPreferences().styles.value(QStringLiteral("HDMI-A-1")),
              NotchDisplayStyle::Island);
    EXPECT_EQ(changes, 1);
    // The same picker pointer is still used after its own choice was stored, so a preference write
    // must not replace the picker.
    EXPECT_EQ(external->selectedValue().toInt(), static_cast<int>(NotchDisplayStyle::Island));
    // Hide is the external display's default: choosing it removes the entry.
    Q_EMIT external->activated(external->findData(static_cast<int>(NotchDisplayStyle::Hidden)));
    EXPECT_TRUE(settings.notchDisplayPreferences().styles.isEmpty());

    // A display attached while the group is open gets its row.
    displays.push_back(display(QStringLiteral("DP-2"), false, false));
    Q_EMIT screens.changed();
    EXPECT_NE(group->rowFor(QStringLiteral("DP-2")), nullptr);
}

TEST_F(NotchDisplaySettingsGroupTest, MetricsFollowTheStoredSizePreference)
{
    settings.closedNotchSize.set(ClosedNotchSize{60, 0, true});
    // No screen and no fallback are given, so the stored preference is what the test varies.
    const auto metrics = NotchScreenMetrics::forScreen(nullptr, std::nullopt, settings);
    EXPECT_EQ(metrics.closedWidth(), 420);
    EXPECT_EQ(metrics.sizePreference.widthOffset, 60);
}
