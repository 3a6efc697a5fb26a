/*
 * Lets a test play the face set-up: callbacks passed in are kept for the test to answer when it
 * likes, calls are counted, and the scan state is whatever the test last assigned.
 */
#pragma once

#include "onboarding/OnboardingFaceSetup.h"

#include <functional>
#include <optional>

namespace lumrik::test {

// A face set-up whose answers the test hands out.
class FakeOnboardingFaceSetup final : public OnboardingFaceSetup {
public:
    // Empty until readCameraAccess runs; a second request replaces the first callback.
    std::function<void(bool)> cameraAnswer;
    std::function<void(std::optional<QString>)> ownerAnswer;
    QString checkedPassword;
    int ownerChecks = 0, starts = 0, stops = 0;
    bool waiting = false;
    ScanState state = ScanState::starting;

    void readCameraAccess(std::function<void(bool)> done) override { cameraAnswer = std::move(done); }
    void checkOwnerPassword(QString& password, std::function<void(std::optional<QString>)> done) override
    {
        ++ownerChecks;
        // QString copies share one buffer until written to; building from the characters avoids
        // holding on to the caller's.
        checkedPassword = QString(password.constData(), password.size()); // a copy of its own
        ownerAnswer = std::move(done);
    }
    void startScan() override { ++starts; }
    void stopScan() override { ++stops; }
    ScanState scanState() const override { return state; }
    double scanProgress() const override { return 0; }
    QString scanFailure() const override { return {}; }
    bool isWaitingForPermission() const override { return waiting; }
};

} // namespace lumrik::test
