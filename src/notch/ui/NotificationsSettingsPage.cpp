/*
 * Builds the Notifications page from top to bottom: live activities, banner switches, then sound.
 * The first two are optional and come from factories that other features supply, while the sound
 * group is made on each call. The row factories are kept for the whole program, so they have to be
 * set before make() runs to appear on that page.
 */
#include "notch/ui/NotificationsSettingsPage.h"

#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "settings/ui/SettingsPlaceLog.h"

#include <QVBoxLayout>

namespace lumrik {

namespace {
std::function<QWidget*()>& downloadRowsFactory()
{
    // Created empty at first use, so a setter can run at any point of the start-up. An empty
    // function means the feature has no rows.
    static std::function<QWidget*()> factory;
    return factory;
}

std::function<QWidget*()>& accessoryRowsFactory()
{
    static std::function<QWidget*()> factory;
    return factory;
}
} // namespace

void NotificationsSettingsPage::setDownloadRows(std::function<QWidget*()> make)
{
    // Replaces the earlier factory; pages already built keep the rows they have.
    downloadRowsFactory() = std::move(make);
}

void NotificationsSettingsPage::setAccessoryRows(std::function<QWidget*()> make)
{
    accessoryRowsFactory() = std::move(make);
}

QWidget* NotificationsSettingsPage::make(QWidget* parent, const NotificationSettingsGroup::Services& sound,
                                         const std::function<QWidget*()>& liveActivities)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    if (liveActivities) {
        // The factory may also return null, and then the page gets neither the block nor its place
        // log.
        if (QWidget* groups = liveActivities()) {
            groups->setParent(page);
            layout->addWidget(groups);
            logPlaceForJourneys(groups, QStringLiteral("liveActivities"));
        }
    }
    // Switches show only for banners that can come: no group while nothing here can post one.
    const NotificationBannerSettingsGroup::Contents contents{
        accessoryRowsFactory() ? accessoryRowsFactory()() : nullptr,
        downloadRowsFactory() ? downloadRowsFactory()() : nullptr};
    // A factory that returns null counts the same as one that was not set.
    if (!contents.isEmpty()) {
        auto* banners = new NotificationBannerSettingsGroup(contents, page);
        layout->addWidget(banners);
        logPlaceForJourneys(banners, QStringLiteral("notificationBanners"));
    }
    auto* soundGroup = new NotificationSettingsGroup(sound, page);
    layout->addWidget(soundGroup);
    // The journeys read the order of the blocks from where they are drawn.
    logPlaceForJourneys(soundGroup, QStringLiteral("notificationSound"));
    return page;
}

} // namespace lumrik
