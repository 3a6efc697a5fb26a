#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace lumrik {

// The camera that face unlock uses: chosen automatically, or one device by its identifier, model and name.
struct FaceCameraPreference {
    struct Device {
        QString id;
        QString model;
        QString name;
        bool operator==(const Device&) const = default;
    };

    std::optional<Device> device; // nothing: automatic

    static FaceCameraPreference automatic() { return {}; }
    static FaceCameraPreference forDevice(QString id, QString model, QString name)
    {
        return {Device{std::move(id), std::move(model), std::move(name)}};
    }
    bool isAutomatic() const { return !device; }
    bool operator==(const FaceCameraPreference&) const = default;

    // Nothing for automatic; for a device the dictionary {"id", "model", "name"} of strings.
    std::optional<QVariantMap> storedObject() const;
    // A dictionary of strings holding "id" gives that device ("model" and "name" empty when missing);
    // anything else, or nothing, gives automatic.
    static FaceCameraPreference fromStored(const QVariant& stored);
};

} // namespace lumrik
