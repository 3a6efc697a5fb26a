#pragma once

#include "lockscreen/FaceCameraSelection.h"
#include "notch/NotchNotification.h"

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class SettingsRouter;
class UserDefaults;

// The notch banner that asks to set Face Unlock up for the camera it looks through, when the saved face was
// set up with another one. Each camera (by model, else by name) gets it once for the life of the user
// defaults ("faceUnlockCameraHintsShown").
namespace FaceUnlockCameraHint {

// The camera looks on request go through (the Camera setting, the cameras present, the lid), when the saved
// face has no template for it; nothing when there is no such camera or the face knows it.
std::optional<FaceCameraDevice> cameraNeedingSetup(const FaceCameraSituation& situation,
                                                   const FaceTemplate& face);

// The banner for the camera; its Set Up button and a click on it open Settings › Lock Screen (the router's
// page, then the window asked for there).
NotchNotification banner(const FaceCameraDevice& camera, SettingsRouter& router);

// Posts the banner unless the camera had it already; answers whether it was posted.
bool post(const FaceCameraDevice& camera, UserDefaults& defaults,
          const std::function<void(NotchNotification)>& postBanner, SettingsRouter& router);

inline constexpr auto kShownKey = "faceUnlockCameraHintsShown";

} // namespace FaceUnlockCameraHint

} // namespace lumrik
