#pragma once

#include <QWidget>

namespace lumrik {

class CalendarService;
class CalendarSettingsContent;
class PermissionGatedSwitch;
class SettingsManager;
class UserDefaults;

// The Calendar section of the settings window: the module's switch, gated on the calendar folder (no
// folder chosen: not asked yet, and "Continue" opens the folder chooser; no chosen folder readable:
// refused, and the button chooses another), then the calendar's own settings, in use only while the
// module counts as on. It holds no state: it follows the setting and the service's access.
class CalendarModuleSettingsContent : public QWidget {
    Q_OBJECT
public:
    CalendarModuleSettingsContent(SettingsManager& settings, CalendarService& calendar,
                                  CalendarSettingsContent* calendarSettings, QWidget* parent = nullptr);

    PermissionGatedSwitch* moduleSwitch() const { return m_switch; }
    CalendarSettingsContent* calendarSettings() const { return m_calendarSettings; }
    // The module counts as on: wanted and allowed (or not knowable).
    bool countsAsOn() const;

private:
    SettingsManager& m_settings;
    CalendarService& m_calendar;
    PermissionGatedSwitch* m_switch = nullptr;
    CalendarSettingsContent* m_calendarSettings = nullptr;
};

// Registered with SettingsPages::add by the program at start; the window builds it when it first shows
// the section.
namespace CalendarSettingsPage {
QWidget* make(QWidget* parent, SettingsManager& settings, CalendarService& calendar, UserDefaults& defaults);
}

} // namespace lumrik
