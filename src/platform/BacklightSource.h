#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace lumrik {

// The display backlight whose level the brightness heads-up follows. GUI thread.
class BacklightSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The device to follow now (its name), none when the machine has none.
    virtual std::optional<QString> preferredDevice() const = 0;
    // The device's level 0…1 read now; none when it cannot be read.
    virtual std::optional<double> level(const QString& device) const = 0;
    // Starts (a device) or ends (none) the change notices of a device; true when notices will come.
    virtual bool watch(const std::optional<QString>& device) = 0;

Q_SIGNALS:
    // A notice that the watched device's level changed.
    void changed();
};

} // namespace lumrik
