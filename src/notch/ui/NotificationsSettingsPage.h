#pragma once

#include "notch/ui/NotificationSettingsGroup.h"

#include <functional>

class QWidget;

namespace lumrik {

// The Notifications section of the settings window: the live activities' groups (made by their feature,
// when given), the notch banners and the notices, 22 points apart. Registered with SettingsPages::add by the
// program at start; the window builds it when it first shows the section.
namespace NotificationsSettingsPage {
// The sound group reads and plays through sound.
QWidget* make(QWidget* parent, const NotificationSettingsGroup::Services& sound,
              const std::function<QWidget*()>& liveActivities = {});
// The download area's rows of the Banners group, made with each page; none leaves them out.
void setDownloadRows(std::function<QWidget*()> make);
// The Bluetooth accessories' rows of the Banners group, made with each page; none leaves them out.
void setAccessoryRows(std::function<QWidget*()> make);
} // namespace NotificationsSettingsPage

} // namespace lumrik
