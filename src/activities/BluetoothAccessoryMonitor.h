#pragma once

namespace lumrik {

// Bluetooth accessories and their battery levels.
class BluetoothAccessoryMonitor {
public:
    static BluetoothAccessoryMonitor& shared();
    // Starts once.
    void start();
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace lumrik
