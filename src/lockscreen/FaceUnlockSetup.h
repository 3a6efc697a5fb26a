#pragma once

#include "lockscreen/FaceCameraSelection.h"
#include "platform/CameraProbe.h"

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class FaceUnlockVault;

// What face unlock still needs before it can be switched on, in the order the allow step lists them.
enum class FaceUnlockRequirement {
    camera, // this account may open a camera
    face    // a face is saved
};

// Whether the chosen camera can look for the saved face.
struct FaceUnlockCameraStatus {
    enum class Kind { ready, unavailable, needsEnrollment };
    Kind kind = Kind::ready;
    std::optional<FaceCameraDevice> device; // ready, needsEnrollment
    FaceCameraSelection::Unavailable reason = FaceCameraSelection::Unavailable::noCamera; // unavailable
    QString pickedName; // unavailable with pickedCameraMissing
    bool operator==(const FaceUnlockCameraStatus&) const = default;

    // Unavailable for a choice without a camera; ready without a template or when the template has a variant
    // for the camera; needsEnrollment otherwise.
    static FaceUnlockCameraStatus of(const FaceCameraSelection::Choice& choice, const FaceTemplate* face,
                                     bool hasBuiltInCamera);
};

// A snapshot of face unlock's prerequisites, read off the GUI thread.
struct FaceUnlockSetup {
    bool isAvailableInThisBuild = true;
    CameraProbe::Result camera = CameraProbe::Result::Opens;
    bool hasFace = false;
    // A face is saved but made with an older face print: hasFace is false, it has to be set up again.
    bool faceOutdated = false;
    // Why faces cannot be told apart here (the face print's model or the face analysis module missing or
    // damaged); empty when they can.
    QString modelProblem;
    // The keyring could not be asked for the face: it is locked (a face is saved in it), or it is missing
    // or failed (whether a face is saved is not known). hasFace is false then: there is nothing to match.
    enum class KeyringProblem { none, locked, unreadable };
    KeyringProblem keyringProblem = KeyringProblem::none;
    // Whether the keyring was asked for the face (see Keyring); when not, hasFace is false unasked.
    bool keyringAsked = true;
    std::optional<FaceUnlockCameraStatus> cameraStatus;
    bool operator==(const FaceUnlockSetup&) const = default;

    // Whether a read asks the keyring for the saved face. Asking may unlock the keyring or prompt for its
    // password: a read that needs no face (face unlock switched off) skips it, and hasFace stays false.
    // whenRunning asks only a keyring that runs already (asking would start one, which then outlives the
    // program).
    enum class Keyring { ask, skip, whenRunning };

    // Fills hasFace, faceOutdated and modelProblem from the vault's keyring, the model files and the module
    // (FaceAnalysisModule::check: opened only by a look or by a readiness read with face unlock on).
    // Blocking.
    void readFaceNow(FaceUnlockVault& vault, Keyring keyring = Keyring::ask);

    bool cameraAllowed() const { return camera != CameraProbe::Result::Refused; }
    // The requirements not met; empty when face unlock is not in this build.
    std::vector<FaceUnlockRequirement> missingRequirements() const;
    // Nothing when face unlock is not in this build or cannot run, or no face is saved; false when nothing is
    // missing; true
    // when only what the system grants (camera, session) is missing.
    std::optional<bool> needsPermission() const;
    bool isWaitingForPermission() const { return needsPermission().value_or(false); }

    // Reads a snapshot off the GUI thread (camera nodes, the vault's keyring) and answers on it while context
    // lives; a registered reader reads it instead.
    using Reader =
        std::function<void(QObject* context, Keyring keyring, std::function<void(const FaceUnlockSetup&)>)>;
    static void setReader(Reader reader);
    static void read(FaceUnlockVault& vault, QObject* context,
                     std::function<void(const FaceUnlockSetup&)> done, Keyring keyring = Keyring::ask);
};

} // namespace lumrik
