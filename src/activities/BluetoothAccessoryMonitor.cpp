#include "activities/BluetoothAccessoryMonitor.h"

namespace lumrik {

BluetoothAccessoryMonitor& BluetoothAccessoryMonitor::shared()
{
    static BluetoothAccessoryMonitor* monitor = new BluetoothAccessoryMonitor; // lives until the process ends
    return *monitor;
}

void BluetoothAccessoryMonitor::start()
{
    m_started = true;
}

} // namespace lumrik
