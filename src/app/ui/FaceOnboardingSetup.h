#pragma once

#include "lockscreen/FaceUnlockSetup.h"
#include "onboarding/OnboardingFaceSetup.h"
#include "onboarding/OnboardingModel.h"

#include <QObject>

#include <memory>
#include <optional>

namespace lumrik {

class FaceCamera;
class FaceEnrollmentScan;

// The first-run window's face page over face unlock itself: the owner check of the system's login
// password, the enrolment scan with the program's camera, and the prerequisites snapshot.
class FaceOnboardingSetup final : public OnboardingFaceSetup {
public:
    FaceOnboardingSetup();
    ~FaceOnboardingSetup() override;

    // Hands the first-run window its face set-up. The offer, asked on the GUI thread as the window opens,
    // reads only what is known of face unlock: nothing known, no face page (see whenKnown). It needs a
    // camera this account may open and one the camera choice takes, as the Lock Screen page does.
    static void install();
    static OnboardingModel::FaceOffer offer();
    // Runs show once the snapshot is known, or after 3 s without it (the window then has no face page).
    static void whenKnown(std::function<void()> show);

    void readCameraAccess(std::function<void(bool allowed)> done) override;
    void checkOwnerPassword(QString& password,
                            std::function<void(std::optional<QString> error)> done) override;
    void startScan() override;
    void stopScan() override;
    ScanState scanState() const override;
    double scanProgress() const override;
    QString scanFailure() const override;
    bool isWaitingForPermission() const override;
    FaceEnrollmentScan& scan() const { return *m_scan; }

private:
    static void readSnapshot();

    QObject m_context; // answers are dropped once the set-up is gone
    FaceEnrollmentScan* m_scan = nullptr;
};

} // namespace lumrik
