/*
 * Stores the chosen camera as a dictionary of strings and reads it back, falling back to the
 * automatic choice for anything malformed.
 */
#include "settings/FaceCameraPreference.h"

namespace lumrik {

std::optional<QVariantMap> FaceCameraPreference::storedObject() const
{
    if (!device)
        return std::nullopt;
    return QVariantMap{{QStringLiteral("id"), device->id},
                       {QStringLiteral("model"), device->model},
                       {QStringLiteral("name"), device->name}};
}

FaceCameraPreference FaceCameraPreference::fromStored(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return automatic();
    const QVariantMap map = stored.toMap();
    // One value that is not a string rejects the whole dictionary, even under a key that is not
    // read here: a good id beside a numeric model gives automatic.
    for (const QVariant& value : map) {
        if (value.typeId() != QMetaType::QString)
            return automatic();
    }
    if (!map.contains(QStringLiteral("id")))
        return automatic();
    return forDevice(map.value(QStringLiteral("id")).toString(),
                     map.value(QStringLiteral("model")).toString(),
                     map.value(QStringLiteral("name")).toString());
}

} // namespace lumrik
