#include "notch/ui/NotificationsSettingsPage.h"

#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "platform/UserDefaults.h"

#include <QVBoxLayout>

namespace lumrik {

QWidget* NotificationsSettingsPage::make(QWidget* parent, const std::function<QWidget*()>& liveActivities)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    if (liveActivities) {
        if (QWidget* groups = liveActivities()) {
            groups->setParent(page);
            layout->addWidget(groups);
        }
    }
    layout->addWidget(new NotificationBannerSettingsGroup(UserDefaults::standard(), nullptr, page));
    layout->addWidget(NotificationSettingsGroup::create(page));
    return page;
}

} // namespace lumrik
