/*
 * Answers the bus's queries from a plain device list that a test edits directly, so no radio is
 * involved. Lookups return copies, so a device is changed through the list, put or setConnected.
 * Of these, setConnected alone emits a signal; put and direct edits stay silent.
 */
#pragma once

#include "platform/BluetoothBus.h"

#include <QHash>

#include <vector>

namespace lumrik::test {

// An in-memory Bluetooth service: the test sets devices and emits the service's signals; discovery
// switches and battery reads are recorded.
class FakeBluetoothBus final : public BluetoothBus {
public:
    void start() override
    {
        // Counts each call, also when already started, so a test can spot a second start.
        ++starts;
        started = true;
    }
    void stop() override
    {
        started = false;
        discovering = false;
    }
    bool isReady() const override { return started; }
    BluetoothAccessState access() const override { return accessState; }
    bool isPowered() const override { return powered; }
    std::vector<BluetoothDevice> pairedDevices() const override
    {
        std::vector<BluetoothDevice> result;
        for (const auto& d : devices)
            if (d.paired)
                result.push_back(d);
        return result;
    }
    std::optional<BluetoothDevice> device(const QString& address) const override
    {
        for (const auto& d : devices)
            if (d.address == address)
                return d;
        return std::nullopt;
    }
    void setDiscovering(bool on) override
    {
        // Records changes, not calls: on, on, off leaves {true, false}. stop() clears the flag
        // without adding an entry.
        if (on != discovering)
            discoverySwitches.push_back(on);
        discovering = on;
    }
    bool isDiscovering() const override { return discovering; }
    void readBattery(const QString& address, std::function<void(std::optional<int>)> done) override
    {
        batteryReads.push_back(address);
        const auto d = device(address);
        // The callback runs before readBattery returns. An unknown or disconnected device gives
        // nullopt, yet the read is still recorded.
        done(d && d->connected ? d->battery : std::nullopt);
    }

    // Adds or replaces a device by address.
    BluetoothDevice& put(BluetoothDevice d)
    {
        for (auto& existing : devices)
            if (existing.address == d.address)
                return existing = std::move(d);
        devices.push_back(std::move(d));
        // The reference points into the vector, so a later put that adds a device may invalidate
        // it.
        return devices.back();
    }
    void setConnected(const QString& address, bool connected)
    {
        for (auto& d : devices)
            if (d.address == address) {
                d.connected = connected;
                // Emitted after the flag is stored, even if it did not change. Slots must not add
                // or remove devices, as the loop is still walking the vector.
                Q_EMIT connectedChanged(d);
            }
    }

    std::vector<BluetoothDevice> devices;
    BluetoothAccessState accessState = BluetoothAccessState::Allowed;
    bool powered = true;
    bool started = false;
    bool discovering = false;
    int starts = 0;
    std::vector<bool> discoverySwitches;
    std::vector<QString> batteryReads;
};

} // namespace lumrik::test
