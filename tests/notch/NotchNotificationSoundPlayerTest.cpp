#include "notch/NotchNotificationSoundPlayer.h"

#include "platform/DesktopSettingsMonitor.h"
#include "platform/DesktopSoundSettings.h"
#include "platform/EventSoundPlayer.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

namespace lumrik {
namespace {

class RecordingEventSoundPlayer final : public EventSoundPlayer {
public:
    void play(const EventSound& sound) override { played.push_back(sound); }
    std::vector<EventSound> played;
};

class FixedSoundSettings final : public DesktopSoundSettings {
public:
    std::optional<bool> eventSoundsSwitch() const override { return value; }
    std::optional<bool> value;
};

TEST(NotchNotificationSoundPlayerTest, EachSoundHasItsOwnThemeEventAndNoneHasNone)
{
    std::set<QString> events;
    for (NotchNotificationSoundChoice choice : NotchNotificationSoundChoices::allCases) {
        const auto event = NotchNotificationSoundChoices::themeEventId(choice);
        if (choice == NotchNotificationSoundChoice::None) {
            EXPECT_FALSE(event.has_value());
            continue;
        }
        ASSERT_TRUE(event.has_value());
        EXPECT_TRUE(events.insert(*event).second) << event->toStdString();
    }
    EXPECT_EQ(events.size(), 14u);
}

TEST(NotchNotificationSoundPlayerTest, PlaysOnlyWhenEventSoundsAreAllowed)
{
    RecordingEventSoundPlayer events;
    FixedSoundSettings settings;
    SystemNotchNotificationSoundPlayer player(events, settings, false);

    // No switch stored: allowed.
    player.play(NotchNotificationSoundChoice::Morse);
    ASSERT_EQ(events.played.size(), 1u);
    EXPECT_EQ(events.played[0].eventId, QStringLiteral("message-new-instant"));
    EXPECT_EQ(events.played[0].description, QStringLiteral("New message"));

    player.play(NotchNotificationSoundChoice::None);
    EXPECT_EQ(events.played.size(), 1u);

    settings.value = false;
    EXPECT_FALSE(player.uiSoundsEnabled());
    player.play(NotchNotificationSoundChoice::Glass);
    EXPECT_EQ(events.played.size(), 1u);

    settings.value = true;
    player.play(NotchNotificationSoundChoice::Glass);
    EXPECT_EQ(events.played.size(), 2u);
}

TEST(NotchNotificationSoundPlayerTest, SilentOnTheTestPlatform)
{
    RecordingEventSoundPlayer events;
    FixedSoundSettings settings;
    SystemNotchNotificationSoundPlayer player(events, settings);
    ASSERT_TRUE(SystemNotchNotificationSoundPlayer::isTestPlatform());
    for (NotchNotificationSoundChoice choice : NotchNotificationSoundChoices::allCases)
        player.play(choice);
    EXPECT_TRUE(events.played.empty());
}

TEST(NotchNotificationSoundPlayerTest, DesktopSwitchReadsWithoutASchema)
{
    // The test home has no dconf database; the switch reads as the schema's default or as absent, and
    // must not abort either way.
    DesktopSettingsMonitor monitor;
    const bool enabled = DesktopSoundSettings::following(monitor)->eventSoundsEnabled();
    EXPECT_TRUE(enabled);
}

} // namespace
} // namespace lumrik
