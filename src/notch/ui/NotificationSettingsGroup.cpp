/*
 * Ties the stored banner sound to a picker and sends a sample banner on request. A pick is turned
 * from its raw text into a choice, saved in the settings and then played at once. The preview
 * button builds a fresh notification and posts it to the notification center, the object that
 * shows it. The services are held by reference, so the settings, the player and the center must
 * outlive the group.
 */
#include "notch/ui/NotificationSettingsGroup.h"

#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"

#include <QPushButton>

namespace lumrik {

// The base is initialised before m_services, so uiSoundsEnabled is called here before services is
// moved from. A missing function counts as sounds enabled. The answer is taken once, so the footer
// keeps its wording if the desktop setting changes later.
NotificationSettingsGroup::NotificationSettingsGroup(Services services, QWidget* parent)
    : SettingsGroup(tr("Sound"), footerText(!services.uiSoundsEnabled || services.uiSoundsEnabled()), parent),
      m_services(std::move(services))
{
    m_picker = new SettingsMenuPicker(
        tr("Notification sound"),
        [this] {
            // The picker works with raw values, the same ones its options are added with below, so
            // the current choice can be matched to an option.
            return QVariant(NotchNotificationSoundChoices::rawValue(m_services.settings.notificationSound()));
        },
        [this](const QVariant& value) {
            const auto choice = NotchNotificationSoundChoices::fromRawValue(value.toString());
            // A text that matches no choice is dropped: the stored sound stays and nothing plays.
            if (!choice)
                return;
            m_services.settings.notificationSound.set(*choice);
            m_services.soundPlayer.play(*choice);
        });
    for (NotchNotificationSoundChoice choice : NotchNotificationSoundChoices::allCases) {
        m_picker->addOption(NotchNotificationSoundChoices::displayName(choice),
                            NotchNotificationSoundChoices::rawValue(choice));
    }
    addRow(new SettingsRow(QStringLiteral("audio-volume-high"), QColor(255, 45, 85), tr("Notification sound"),
                           tr("Plays when a notification appears"), m_picker));
    addRow(new SettingsDivider(56));

    auto* preview = new QPushButton(tr("Preview"));
    SettingsButtonStyle::apply(preview, SettingsButtonStyle::Kind::Secondary);
    connect(preview, &QPushButton::clicked, this, [this] { postTestNotification(); });
    m_preview = preview;
    addRow(new SettingsRow(QStringLiteral("preferences-desktop-notification"), QColor(255, 149, 0),
                           tr("Test notification"),
                           tr("Shows a sample banner under the notch, with its sound"), preview));
}

// Static because the constructor calls it for the base class's argument, before this object's own
// members exist.
QString NotificationSettingsGroup::footerText(bool uiSoundsEnabled)
{
    if (uiSoundsEnabled) {
        return tr(
            "Price alerts and meeting reminders appear under the notch. The sound follows your desktop's "
            "event sound volume. It stays quiet when event sounds are off.");
    }
    return tr(
        "Price alerts and meeting reminders appear under the notch. The sound follows your desktop's event "
        "sound volume. Event sounds are off in your desktop's sound settings, so it stays silent.");
}

NotchNotification NotificationSettingsGroup::testNotification()
{
    NotchNotification notification = NotchNotification::keyedByOwnId();
    notification.icon = NotchNotification::LumrikIcon{};
    notification.title = tr("This is a Lumrik notification");
    notification.subtitle = tr("Price alerts and meeting reminders look like this");
    notification.subtitleLineLimit = 1;
    notification.showsCloseButton = true;
    notification.onTap = NotchNotification::Dismiss{};
    notification.duration = std::chrono::seconds(5);
    notification.pausesOnHover = true;
    notification.priority = NotchNotification::Priority::Normal;
    notification.sound = NotchNotification::Sound::Default;
    return notification;
}

void NotificationSettingsGroup::postTestNotification()
{
    // Goes through the same center as a posted banner from elsewhere would, and not straight to
    // the sound player.
    m_services.center.post(testNotification());
}

} // namespace lumrik
