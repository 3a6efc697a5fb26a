#include "notch/ui/NotificationsSettingsPage.h"

#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "platform/UserDefaults.h"

#include <QVBoxLayout>

namespace lumrik {

namespace {
std::function<QWidget*()>& downloadRowsFactory()
{
    static std::function<QWidget*()> factory;
    return factory;
}
} // namespace

void NotificationsSettingsPage::setDownloadRows(std::function<QWidget*()> make)
{
    downloadRowsFactory() = std::move(make);
}

QWidget* NotificationsSettingsPage::make(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    // Switches show only for banners that can come: no group while nothing here can post one.
    const NotificationBannerSettingsGroup::Contents banners{
        NotificationBannerSettingsGroup::accessoriesFollowed(),
        downloadRowsFactory() ? downloadRowsFactory()() : nullptr};
    if (!banners.isEmpty())
        layout->addWidget(new NotificationBannerSettingsGroup(UserDefaults::standard(), banners, page));
    layout->addWidget(NotificationSettingsGroup::create(page));
    return page;
}

} // namespace lumrik
