#pragma once

#include "onboarding/OnboardingFaceSetup.h"
#include "onboarding/OnboardingPermissions.h"
#include "onboarding/OnboardingStep.h"
#include "platform/Observation.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class SettingsManager;

// The state of the first-run window: its pages, the page showing, the direction of the last move, whether
// the tour is being left, and the face page's set-up (camera, owner check, enrolment scan, switching face
// unlock on). It owns the privacy page's rows and, when the tour ends, switches off what was not allowed,
// stores that onboarding is completed and tells its window. GUI thread only.
class OnboardingModel {
public:
    // The face page's phases: intro, then the owner check, the scan, what is still missing, done.
    enum class FaceUnlockPhase { intro, password, scanning, allow, done };

    // What decides whether the tour offers face unlock.
    struct FaceOffer {
        bool builtIn = false;           // this build has face unlock
        bool hasCamera = false;         // a camera this user may open
        bool faceUnlockEnabled = false; // the setting
        bool hasSavedFace = false;      // a face is saved
    };
    static bool offersFaceUnlock(const FaceOffer& offer);

    // face may be null when face unlock is not offered.
    OnboardingModel(QList<OnboardingStep> steps, bool isRequired,
                    std::unique_ptr<OnboardingPermissions> permissions, SettingsManager& settings,
                    OnboardingFaceSetup* face = nullptr);
    ~OnboardingModel();
    OnboardingModel(const OnboardingModel&) = delete;
    OnboardingModel& operator=(const OnboardingModel&) = delete;

    const QList<OnboardingStep>& steps() const { return m_steps; }
    bool isRequired() const { return m_isRequired; }
    OnboardingPermissions& permissions() { return *m_permissions; }
    SettingsManager& settings() { return m_settings; }
    OnboardingFaceSetup* faceSetup() const { return m_face; }

    // Observed.
    int index() const { return m_index.get(); }
    OnboardingStep currentStep() const { return m_steps.at(m_index.get()); }
    bool isMovingForward() const { return m_isMovingForward.get(); }
    bool isLeaving() const { return m_isLeaving.get(); }
    // Reports the step at the new index when it changed.
    void setIndex(int index);

    // Told of every later step reached, and once finishTour has done its work.
    void setOnStepReached(std::function<void(OnboardingStep)> callback)
    {
        m_onStepReached = std::move(callback);
    }
    void setOnFinish(std::function<void()> callback) { m_onFinish = std::move(callback); }

    // True once the user moved past the privacy page of a required tour, and always for a tour opened again.
    bool canClose() const;
    void advance();
    void goBack();
    void finishTour();

    // The face page. Observed.
    FaceUnlockPhase faceUnlockPhase() const { return m_faceUnlockPhase.get(); }
    bool isCameraDenied() const { return m_isCameraDenied.get(); }
    bool hasFaceScan() const { return m_hasFaceScan.get(); }
    // Grows each time a typed password is to be forgotten (the page empties its field).
    int passwordResets() const { return m_passwordResets.get(); }
    const std::optional<QString>& faceUnlockPasswordError() const { return m_faceUnlockPasswordError.get(); }
    bool isCheckingFaceUnlockPassword() const { return m_isChecking.get(); }

    // "Set Up Face Unlock": reads the camera access, then asks for the login password.
    void startFaceSetup();
    // Return or "Save" in the password field with what it held: the owner check; on success the scan starts.
    // Takes the password over and always leaves it wiped and empty; the model keeps no copy.
    void checkFaceUnlockPassword(QString& password);
    // "Try Again" after a failed scan.
    void restartFaceScan();
    // Stops a running scan and forgets a typed password; a scan goes back to the intro.
    void cancelFaceScan();
    // The page's "Cancel" while scanning: back to the intro.
    void cancelFaceSetup();
    // "Continue" after a completed scan.
    void faceScanCompleted();
    // The allow step found everything granted.
    void completeAllowStep();
    // The footer's "Skip Face Unlock".
    void skipFaceUnlock();

private:
    void setPhase(FaceUnlockPhase phase) { m_faceUnlockPhase.set(phase); }
    void startScan();
    void switchFaceUnlockOn();

    const QList<OnboardingStep> m_steps;
    const bool m_isRequired;
    std::unique_ptr<OnboardingPermissions> m_permissions;
    SettingsManager& m_settings;
    OnboardingFaceSetup* m_face;
    std::function<void(OnboardingStep)> m_onStepReached;
    std::function<void()> m_onFinish;
    // Answers that arrive after the model is gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

    ObservationRegistrar m_registrar;
    Observed<int> m_index{m_registrar, 0};
    Observed<bool> m_isMovingForward{m_registrar, true};
    Observed<bool> m_isLeaving{m_registrar, false};
    Observed<FaceUnlockPhase> m_faceUnlockPhase{m_registrar, FaceUnlockPhase::intro};
    Observed<bool> m_isCameraDenied{m_registrar, false};
    Observed<bool> m_hasFaceScan{m_registrar, false};
    Observed<int> m_passwordResets{m_registrar, 0};
    Observed<std::optional<QString>> m_faceUnlockPasswordError{m_registrar};
    Observed<bool> m_isChecking{m_registrar, false};
};

} // namespace lumrik
