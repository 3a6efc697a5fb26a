#pragma once

#include "lockscreen/FaceTemplate.h"
#include "settings/FaceCameraPreference.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <variant>
#include <vector>

namespace lumrik {

class CameraDevices;
class PowerSource;

// A camera face unlock may look through.
struct FaceCameraDevice {
    QString id;    // the video node, e.g. /dev/video0
    QString model; // USB vendor:product, empty when unknown
    QString name;
    FaceCameraKind kind = FaceCameraKind::external;
    bool operator==(const FaceCameraDevice&) const = default;
};

// The facts of the machine that decide between cameras.
struct FaceCameraHardware {
    enum class Lid { none, open, closed };
    Lid lid = Lid::none;
    QStringList displayNames;
    bool operator==(const FaceCameraHardware&) const = default;

    // The lid from the power source (none without one or without a lid) and the screens' names.
    static FaceCameraHardware current(const PowerSource* power);
    static bool hasBuiltInCamera(const std::vector<FaceCameraDevice>& cameras, Lid lid);
};

// Lists the cameras and picks one for a look.
namespace FaceCameraSelection {

enum class Unavailable { pickedCameraMissing, noCamera };

struct Choice {
    std::optional<FaceCameraDevice> camera; // the camera, or why there is none
    Unavailable reason = Unavailable::noCamera;
    QString pickedName; // with pickedCameraMissing: the stored name of the chosen camera
    bool operator==(const Choice&) const = default;

    static Choice of(FaceCameraDevice device) { return {std::move(device), Unavailable::noCamera, {}}; }
    static Choice unavailable(Unavailable why, QString name = {})
    {
        return {std::nullopt, why, std::move(name)};
    }
};

// The cameras of the computer in their order: built-in when its USB port is fixed, external otherwise.
// May be slow: call it off the GUI thread where that matters.
std::vector<FaceCameraDevice> availableCameras();
std::vector<FaceCameraDevice> availableCameras(const CameraDevices& devices);

// Pure.
Choice choose(const std::vector<FaceCameraDevice>& cameras, const FaceCameraPreference& preference,
              FaceCameraHardware::Lid lid, const QStringList& displayNames);

} // namespace FaceCameraSelection

// What a camera choice is made from, read at one moment: the cameras present, the lid and screens, and the
// Camera setting.
struct FaceCameraSituation {
    std::vector<FaceCameraDevice> cameras;
    FaceCameraHardware hardware;
    FaceCameraPreference preference;

    FaceCameraSelection::Choice choice() const
    {
        return FaceCameraSelection::choose(cameras, preference, hardware.lid, hardware.displayNames);
    }
    bool hasBuiltInCamera() const { return FaceCameraHardware::hasBuiltInCamera(cameras, hardware.lid); }
    bool lists(const QString& id) const
    {
        return std::any_of(cameras.begin(), cameras.end(),
                           [&](const FaceCameraDevice& c) { return c.id == id; });
    }
};

} // namespace lumrik
