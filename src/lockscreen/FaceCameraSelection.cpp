/*
 * Gathers the cameras and the machine's state, and picks the camera to look through. choose()
 * works only on what it is given: a camera picked in the settings is final, found or not;
 * otherwise a built-in one goes first, then an external one that belongs to a connected display,
 * then the first external one. A closed lid takes the built-in cameras out before any of this.
 */
#include "lockscreen/FaceCameraSelection.h"

#include "platform/CameraDevices.h"
#include "platform/PowerSource.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <set>

namespace lumrik {

FaceCameraHardware FaceCameraHardware::current(const PowerSource* power)
{
    FaceCameraHardware hardware;
    // Without a power source state or a lid, lid stays none, which choose() treats like an open
    // one.
    if (const auto state = PowerSourceState::of(power); state && state->lidIsPresent)
        hardware.lid = state->lidIsClosed ? Lid::closed : Lid::open;
    // A screen that reports no model is listed under its name instead.
    for (QScreen* screen : QGuiApplication::screens())
        hardware.displayNames.append(screen->model().isEmpty() ? screen->name() : screen->model());
    return hardware;
}

// A lid is taken as the sign of a laptop, so the answer is yes even when the list shows no
// built-in camera, for example while it is switched off. Without a lid the list decides.
bool FaceCameraHardware::hasBuiltInCamera(const std::vector<FaceCameraDevice>& cameras, Lid lid)
{
    if (lid != Lid::none)
        return true;
    return std::any_of(cameras.begin(), cameras.end(),
                       [](const FaceCameraDevice& c) { return c.kind == FaceCameraKind::builtIn; });
}

namespace FaceCameraSelection {

std::vector<FaceCameraDevice> availableCameras(const CameraDevices& devices)
{
    std::vector<FaceCameraDevice> cameras;
    std::set<QString> seen;
    for (const CameraDeviceInfo& device : devices.list()) {
        // Devices without an id cannot be opened or stored, and of several with the same id the
        // first one stays.
        if (device.id.isEmpty() || !seen.insert(device.id).second)
            continue;
        cameras.push_back({device.id, device.model, device.name,
                           device.fixed ? FaceCameraKind::builtIn : FaceCameraKind::external});
    }
    return cameras;
}

std::vector<FaceCameraDevice> availableCameras()
{
    return availableCameras(CameraDevices::system());
}

namespace {

// The camera's name without a trailing " Display Camera", else without a trailing " Camera".
QString shortenedCameraName(const QString& name)
{
    // The longer suffix has to be tried first: "Desk Display Camera" becomes "Desk", while "
    // Camera" alone would leave "Desk Display".
    for (const QLatin1String suffix : {QLatin1String(" Display Camera"), QLatin1String(" Camera")}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return name.left(name.size() - suffix.size());
    }
    return name;
}

// Compares both ways, as either name may be the longer one: the camera "Desk27 Camera" belongs to
// the display "Desk27 Pro" because its shortened name is part of it.
bool belongsToDisplay(const FaceCameraDevice& camera, const QString& display)
{
    if (camera.name.contains(display, Qt::CaseInsensitive))
        return true;
    const QString shortened = shortenedCameraName(camera.name);
    // The length check matters for an empty remainder above all, which every display name would
    // contain.
    return shortened.size() >= 3 && display.contains(shortened, Qt::CaseInsensitive);
}

} // namespace

Choice choose(const std::vector<FaceCameraDevice>& cameras, const FaceCameraPreference& preference,
              FaceCameraHardware::Lid lid, const QStringList& displayNames)
{
    std::vector<FaceCameraDevice> candidates;
    for (const FaceCameraDevice& camera : cameras) {
        // This holds for a picked camera as well: a built-in one behind a closed lid is reported
        // as pickedCameraMissing.
        if (!(lid == FaceCameraHardware::Lid::closed && camera.kind == FaceCameraKind::builtIn))
            candidates.push_back(camera);
    }
    // The pointer leads into candidates, which must not change while it is in use.
    auto firstOf = [&](auto&& test) -> const FaceCameraDevice* {
        const auto found = std::find_if(candidates.begin(), candidates.end(), test);
        return found == candidates.end() ? nullptr : &*found;
    };

    // The id is tried first, then the model, since a camera can come back under another node:
    // stored as /dev/video0, now /dev/video2. If both fail, no other camera steps in, and the
    // stored name goes along for the message.
    if (preference.device) {
        const auto& stored = *preference.device;
        const FaceCameraDevice* found = firstOf([&](const FaceCameraDevice& c) { return c.id == stored.id; });
        if (!found && !stored.model.isEmpty())
            found = firstOf([&](const FaceCameraDevice& c) { return c.model == stored.model; });
        if (!found)
            return Choice::unavailable(Unavailable::pickedCameraMissing, stored.name);
        return Choice::of(*found);
    }

    if (const auto* builtIn =
            firstOf([](const FaceCameraDevice& c) { return c.kind == FaceCameraKind::builtIn; }))
        return Choice::of(*builtIn);
    // The order of the displays counts before that of the cameras: a camera matching the first
    // display wins over one listed earlier that matches the second.
    for (const QString& rawName : displayNames) {
        const QString display = rawName.trimmed();
        // Names this short, or blank after trimming, would turn up in camera names by chance.
        if (display.size() < 3)
            continue;
        for (const FaceCameraDevice& camera : candidates) {
            if (camera.kind == FaceCameraKind::external && belongsToDisplay(camera, display))
                return Choice::of(camera);
        }
    }
    // No display claimed a camera, so the order of the list decides.
    if (const auto* external =
            firstOf([](const FaceCameraDevice& c) { return c.kind == FaceCameraKind::external; }))
        return Choice::of(*external);
    return Choice::unavailable(Unavailable::noCamera);
}

} // namespace FaceCameraSelection

} // namespace lumrik
