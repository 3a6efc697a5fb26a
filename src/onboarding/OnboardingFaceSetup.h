#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// What the first-run window's face page asks of face unlock: the camera, the owner check, the enrolment
// scan and whether a permission is still missing afterwards. The face area provides it; the window's model
// only drives it. Answers arrive once, on the GUI thread, never inside the call. GUI thread only.
class OnboardingFaceSetup {
public:
    enum class ScanState { starting, scanning, complete, failed };

    virtual ~OnboardingFaceSetup() = default;

    // Whether this user may open a camera.
    virtual void readCameraAccess(std::function<void(bool allowed)> done) = 0;
    // Checks that the account's owner is at the computer with the login password: nothing on success,
    // else the message to show. Takes the password over and empties it; the setup keeps no copy.
    virtual void checkOwnerPassword(QString& password,
                                    std::function<void(std::optional<QString> error)> done) = 0;
    // Starts the enrolment scan afresh (progress back to 0); a running one starts over.
    virtual void startScan() = 0;
    // Stops the scan and the camera; its state stays readable.
    virtual void stopScan() = 0;
    // Observed where the implementation observes its scan.
    virtual ScanState scanState() const = 0;
    virtual double scanProgress() const = 0;
    virtual QString scanFailure() const = 0;
    // Whether face unlock, with a face saved, still waits for a permission (the allow step).
    virtual bool isWaitingForPermission() const = 0;
};

} // namespace lumrik
