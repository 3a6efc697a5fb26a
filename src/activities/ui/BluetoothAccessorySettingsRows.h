#pragma once

#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class BluetoothAccessoryMonitor;
class PermissionGatedSwitch;
class SettingsToggleRow;
class UserDefaults;

// The Banners group's accessory rows: the main switch (connections, gated by the Bluetooth service being
// there), disconnections and the case-open battery. The two dependent rows are enabled only while the
// main switch is on and Bluetooth is not refused. Every change of the main switch, every showing of the
// rows and every return to the program has the monitor read the access again and start or stop watching.
class BluetoothAccessorySettingsRows : public QWidget {
    Q_OBJECT
public:
    BluetoothAccessorySettingsRows(BluetoothAccessoryMonitor& monitor, UserDefaults& defaults,
                                   QWidget* parent = nullptr);
    ~BluetoothAccessorySettingsRows() override;

    PermissionGatedSwitch* mainSwitch() const { return m_main; }
    SettingsToggleRow* disconnectionsRow() const { return m_disconnections; }
    SettingsToggleRow* caseOpenRow() const { return m_caseOpen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateEnabled();

    BluetoothAccessoryMonitor& m_monitor;
    UserDefaults& m_defaults;
    PermissionGatedSwitch* m_main = nullptr;
    SettingsToggleRow* m_disconnections = nullptr;
    SettingsToggleRow* m_caseOpen = nullptr;
    Observer m_observer;
};

} // namespace lumrik
