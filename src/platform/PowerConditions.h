#pragma once

#include <QObject>

#include <optional>

namespace lumrik {

// The machine's power state as far as background work cares: the power-saver profile and whether it runs
// on battery. Values are read ahead and followed, so asking never waits.
class PowerConditions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The power-saver profile is active.
    virtual bool isPowerSaver() const = 0;
    // Whether the machine runs on battery; none while that could not be read.
    virtual std::optional<bool> isOnBattery() const = 0;

Q_SIGNALS:
    void changed();
};

} // namespace lumrik
