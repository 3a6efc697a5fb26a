#pragma once

class QWidget;

namespace lumrik {

// The Notifications section of the settings window: the notch banners and the notices. Registered with
// SettingsPages::add by the program at start; the window builds it when it first shows the section.
namespace NotificationsSettingsPage {
QWidget* make(QWidget* parent);
}

} // namespace lumrik
