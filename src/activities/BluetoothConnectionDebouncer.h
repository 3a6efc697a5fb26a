#pragma once

#include "activities/BluetoothAccessoryBattery.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace lumrik {

// Keeps one connection from being announced twice. Times are seconds on one monotonic clock.
class BluetoothConnectionDebouncer {
public:
    struct Shown {
        double at = 0;
        BluetoothAccessoryBattery battery;
    };
    static constexpr double kReconnectQuiet = 5.0;
    static constexpr double kRepeatAfter = 10.0;

    // Records the connect; false within 5 s of a disconnect of the same address.
    bool shouldAnnounceConnect(const QString& address, double now);
    // True when the address was not shown in the last 10 s, or its battery changed notably since.
    bool allowsRepeat(const QString& address, const BluetoothAccessoryBattery& battery, double now) const;

    void recordDisconnect(const QString& address, double now) { m_lastDisconnect.insert(address, now); }
    void recordShown(const QString& address, double now, const BluetoothAccessoryBattery& battery)
    {
        m_lastShown.insert(address, {now, battery});
    }
    std::optional<double> lastConnect(const QString& address) const;
    std::optional<double> lastDisconnect(const QString& address) const;
    std::optional<Shown> lastShown(const QString& address) const;

    // Nothing is shown before this time (sleep sets it far ahead, wake a few seconds ahead).
    std::optional<double> quietUntil;
    bool isQuiet(double now) const { return quietUntil && *quietUntil > now; }

    // Forgets every address that is not in the set, so the tables hold paired devices only.
    void keepOnly(const QSet<QString>& addresses);
    int addressCount() const;

private:
    QHash<QString, double> m_lastConnect;
    QHash<QString, double> m_lastDisconnect;
    QHash<QString, Shown> m_lastShown;
};

} // namespace lumrik
