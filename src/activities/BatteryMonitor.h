#pragma once

#include "platform/Observation.h"

namespace lumrik {

// Whether the charging indicator is showing in the notch; shared and observed (GUI thread). The power
// source reading that raises it comes with the battery activity.
class BatteryMonitor {
public:
    BatteryMonitor() = default;
    BatteryMonitor(const BatteryMonitor&) = delete;
    BatteryMonitor& operator=(const BatteryMonitor&) = delete;
    static BatteryMonitor& shared();

    bool showChargingNotification() const { return m_showChargingNotification.get(); }
    void setShowChargingNotification(bool shows) { m_showChargingNotification.set(shows); }

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_showChargingNotification{m_registrar, false};
};

} // namespace lumrik
