#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationSettingsGroup.h"

#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/DesktopSoundSettings.h"
#include "platform/EventSoundPlayer.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsToggleRow.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include "settings/ui/SettingsSwitch.h"
#include <QAbstractButton>

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// Keeps the event IDs in the order they were asked for and makes no sound, so a test can tell both
// which sound was requested and how often.
class RecordingEventSoundPlayer final : public EventSoundPlayer {
public:
    void play(const EventSound& sound) override { played.push_back(sound.eventId); }
    QStringList played;
};

// Stands for the desktop's own switch for event sounds. A test sets it before building the group
// when the footer should describe the silent state.
class SwitchableSoundSettings final : public DesktopSoundSettings {
public:
    std::optional<bool> eventSoundsSwitch() const override { return on; }
    bool on = true;
};

class SilentAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString&) override {}
};

// The order of the members is a dependency order: the player refers to the recorder and the
// desktop switch, and the center refers to the scheduler, the player and the announcer. The center
// asks for the sound through a callback, so a newly stored choice applies to the next
// notification.
struct SoundGroupFixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    RecordingEventSoundPlayer events;
    SwitchableSoundSettings desktop;
    SystemNotchNotificationSoundPlayer player{events, desktop, false};
    SilentAnnouncer announcer;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchNotificationCenter center{scheduler, player, [this] { return settings.notificationSound(); },
                                   announcer};

    // The group keeps using the fixture's services, and its callback captures the fixture itself,
    // so the fixture must outlive the group. The tests ensure this by declaring the fixture first.
    std::unique_ptr<NotificationSettingsGroup> makeGroup()
    {
        return std::make_unique<NotificationSettingsGroup>(NotificationSettingsGroup::Services{
            settings, player, center, [this] { return desktop.eventSoundsEnabled(); }});
    }
    // Acts as a user picking an entry by its visible name. Setting the index in code does not emit
    // activated in a Qt combo box, so the signal is sent by hand. An unknown name gives index -1
    // and fails here, which leaves this helper but not the calling test.
    static void choose(SettingsMenuPicker* picker, const QString& name)
    {
        const int index = picker->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
};

TEST(NotificationSettingsGroupsTest, SoundPickerStoresAndPlaysTheChoice)
{
    SoundGroupFixture f;
    auto group = f.makeGroup();
    EXPECT_EQ(group->title(), QStringLiteral("Sound"));
    EXPECT_EQ(group->footer(), NotificationSettingsGroup::footerText(true));
    SettingsMenuPicker* picker = group->soundPicker();
    // Asserted because the entries at 0 and 14 are read next; with 15 entries index 14 is the last
    // one, which is "None".
    ASSERT_EQ(picker->count(), 15);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("Error"));
    EXPECT_EQ(picker->itemText(14), QStringLiteral("None"));
    EXPECT_EQ(picker->currentText(), QStringLiteral("New message"));

    SoundGroupFixture::choose(picker, QStringLiteral("Bell"));
    // Three names belong to one choice: the picker shows "Bell", the setting stores "Glass", and
    // the event played is "bell". Changing the label must not change the stored value, or saved
    // settings would no longer match.
    EXPECT_EQ(f.settings.notificationSound(), NotchNotificationSoundChoice::Glass);
    EXPECT_EQ(f.defaults->string(QStringLiteral("notificationSound")), QStringLiteral("Glass"));
    EXPECT_EQ(f.events.played, QStringList{QStringLiteral("bell")});

    SoundGroupFixture::choose(picker, QStringLiteral("None"));
    EXPECT_EQ(f.settings.notificationSound(), NotchNotificationSoundChoice::None);
    EXPECT_EQ(f.events.played.size(), 1); // silence plays nothing

    group->postTestNotification(); // shown silently
    // Choosing silence mutes the notification but does not hold it back: it becomes the current
    // one while the count of played sounds stays at 1.
    ASSERT_TRUE(f.center.queue().current.has_value());
    EXPECT_EQ(f.events.played.size(), 1);
}

TEST(NotificationSettingsGroupsTest, WithEventSoundsOffNothingPlaysButThePreviewShows)
{
    SoundGroupFixture f;
    f.desktop.on = false;
    auto group = f.makeGroup();
    EXPECT_EQ(group->footer(), NotificationSettingsGroup::footerText(false));
    EXPECT_NE(NotificationSettingsGroup::footerText(false), NotificationSettingsGroup::footerText(true));

    SoundGroupFixture::choose(group->soundPicker(), QStringLiteral("Welcome"));
    // The choice is stored although nothing can be heard, so it is already in place if desktop
    // sounds are switched on later.
    EXPECT_EQ(f.settings.notificationSound(), NotchNotificationSoundChoice::Hero);
    QTest::mouseClick(group->previewButton(), Qt::LeftButton);
    EXPECT_TRUE(f.center.queue().current.has_value());
    EXPECT_TRUE(f.events.played.isEmpty());
}

TEST(NotificationSettingsGroupsTest, PreviewTwiceShowsTheSecondSampleWithItsSound)
{
    SoundGroupFixture f;
    auto group = f.makeGroup();
    QTest::mouseClick(group->previewButton(), Qt::LeftButton);
    const QUuid first = f.center.queue().current->id();
    QTest::mouseClick(group->previewButton(), Qt::LeftButton);
    ASSERT_TRUE(f.center.queue().current.has_value());
    EXPECT_NE(f.center.queue().current->id(), first);
    // The second sample takes the place of the first instead of waiting behind it, so the queue
    // has nothing pending. Both samples play, which gives two sounds.
    EXPECT_TRUE(f.center.queue().pending.empty());
    EXPECT_EQ(f.events.played.size(), 2);
    // No time passes between the clicks, so the second sample began at 0. It is still shown at 4.9
    // s and gone at exactly 5 s, the duration the sample sets.
    f.scheduler.advance(4.9);
    EXPECT_TRUE(f.center.queue().current.has_value());
    f.scheduler.advance(0.1);
    EXPECT_FALSE(f.center.queue().current.has_value());
}

TEST(NotificationSettingsGroupsTest, TestNotificationFields)
{
    const NotchNotification sample = NotificationSettingsGroup::testNotification();
    // The key is the sample's own fresh ID, so two samples have different keys and the second is
    // not taken for the first.
    EXPECT_EQ(sample.key(), sample.id().toString(QUuid::WithoutBraces));
    EXPECT_NE(NotificationSettingsGroup::testNotification().key(), sample.key());
    EXPECT_TRUE(std::holds_alternative<NotchNotification::LumrikIcon>(sample.icon));
    EXPECT_EQ(sample.title, QStringLiteral("This is a Lumrik notification"));
    EXPECT_EQ(sample.subtitle, QStringLiteral("Price alerts and meeting reminders look like this"));
    EXPECT_EQ(sample.duration, std::chrono::seconds(5));
    EXPECT_TRUE(std::holds_alternative<NotchNotification::Dismiss>(sample.onTap));
    EXPECT_EQ(sample.sound, NotchNotification::Sound::Default);
    EXPECT_EQ(sample.priority, NotchNotification::Priority::Normal);
    EXPECT_TRUE(sample.showsCloseButton);
    EXPECT_TRUE(sample.pausesOnHover);
    EXPECT_FALSE(sample.action.has_value());
}

// The group shows the rows its features give, the accessory rows first, a divider between them.
TEST(NotificationSettingsGroupsTest, BannerGroupHoldsTheFeaturesRows)
{
    EXPECT_TRUE(NotificationBannerSettingsGroup::Contents{}.isEmpty());
    auto* accessories = new QWidget;
    auto* downloads = new QWidget;
    NotificationBannerSettingsGroup group({.accessoryRows = accessories, .downloadRows = downloads});
    EXPECT_EQ(group.title(), QStringLiteral("Banners"));
    EXPECT_EQ(group.footer(), NotificationBannerSettingsGroup::footerText());
    // Two feature rows make three rows in the group, because the divider takes index 1 and moves
    // the download row to index 2.
    ASSERT_EQ(group.rowCount(), 3);
    EXPECT_EQ(group.row(0), accessories);
    EXPECT_EQ(group.row(2), downloads);

    auto* onlyDownloads = new QWidget;
    NotificationBannerSettingsGroup alone({.downloadRows = onlyDownloads});
    // With a single feature row there is nothing to divide, so it stands alone at index 0.
    ASSERT_EQ(alone.rowCount(), 1);
    EXPECT_EQ(alone.row(0), onlyDownloads);
}

} // namespace
} // namespace lumrik
