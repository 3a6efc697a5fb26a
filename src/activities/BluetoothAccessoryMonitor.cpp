#include "activities/BluetoothAccessoryMonitor.h"
#include "platform/SharedInstance.h"

namespace lumrik {

BluetoothAccessoryMonitor& BluetoothAccessoryMonitor::shared()
{
    return sharedInstance<BluetoothAccessoryMonitor>();
}

void BluetoothAccessoryMonitor::start()
{
    m_started = true;
}

} // namespace lumrik
