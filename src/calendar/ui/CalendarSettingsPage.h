#pragma once

class QWidget;

namespace lumrik {

// The Calendar section of the settings window. Registered with SettingsPages::add by
// the program at start; the window builds it when it first shows the section.
namespace CalendarSettingsPage {
QWidget* make(QWidget* parent);
}

} // namespace lumrik
