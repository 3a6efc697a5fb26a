#pragma once

#include "platform/BluetoothAccess.h"

#include <QDBusConnection>
#include <QObject>

namespace lumrik {

// BlueZ's object tree (org.bluez, ObjectManager.GetManagedObjects on "/"): an org.bluez.Adapter1 object
// means Allowed; the bus's AccessDenied means Denied; anything else (no owner, no adapter, a reply of
// another signature, no answer within the call's limit) Unavailable.
class BluezBluetoothAccess final : public QObject, public BluetoothAccess {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;

    explicit BluezBluetoothAccess(QDBusConnection bus, QObject* parent = nullptr);
    void read(std::function<void(BluetoothAccessState)> done) override;

private:
    QDBusConnection m_bus;
};

} // namespace lumrik
