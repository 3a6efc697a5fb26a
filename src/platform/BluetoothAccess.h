#pragma once

#include <functional>

namespace lumrik {

// Whether Lumrik may see the Bluetooth adapter. Allowed: the Bluetooth service answers with an adapter;
// Denied: the bus refuses this user the service; Unavailable: no service, no adapter, no answer, or an
// answer of the wrong shape. NotDetermined is kept for the models built on it (Linux never asks).
enum class BluetoothAccessState { NotDetermined, Allowed, Denied, Unavailable };

class BluetoothAccess {
public:
    virtual ~BluetoothAccess() = default;
    // Reads the access; done runs once on the GUI thread, never inside this call.
    virtual void read(std::function<void(BluetoothAccessState)> done) = 0;
    // BlueZ on the system bus: the program's Bluetooth bus (BluetoothBus::shared()) answers it.
    static BluetoothAccess& shared();
};

} // namespace lumrik
