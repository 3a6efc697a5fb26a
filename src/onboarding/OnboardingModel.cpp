/*
 * Drives the tour through a page index, moved by advance, goBack and setIndex, and a face page
 * phase that runs intro, password, scanning, then allow or straight to done. advance, goBack and
 * finishTour all go through cancelFaceScan, so leaving the face page by them stops the camera and
 * sends a running scan back to the intro. Answers from the face setup arrive later, so each
 * callback first checks that the model still exists, then that page and phase still fit. Finishing
 * switches off what was not allowed before it stores completion and tells the window.
 */
#include "onboarding/OnboardingModel.h"

#include "platform/AccountPasswordCheck.h"
#include "settings/SettingsManager.h"

#include <algorithm>

namespace lumrik {

bool OnboardingModel::offersFaceUnlock(const FaceOffer& offer)
{
    if (!offer.builtIn || !offer.hasCamera)
        return false;
    // A face saved while face unlock is on means it is set up already.
    return !offer.faceUnlockEnabled || !offer.hasSavedFace;
}

// An empty list becomes a lone finish page, so m_steps has at least one entry; the clamp in
// setIndex and the lookup in currentStep rely on that.
OnboardingModel::OnboardingModel(QList<OnboardingStep> steps, bool isRequired,
                                 std::unique_ptr<OnboardingPermissions> permissions,
                                 SettingsManager& settings, OnboardingFaceSetup* face)
    : m_steps(steps.isEmpty() ? QList<OnboardingStep>{OnboardingStep::finish} : std::move(steps)),
      m_isRequired(isRequired), m_permissions(std::move(permissions)), m_settings(settings), m_face(face)
{}

OnboardingModel::~OnboardingModel()
{
    if (m_face && m_hasFaceScan.peek())
        m_face->stopScan();
}

void OnboardingModel::setIndex(int index)
{
    index = std::clamp(index, 0, static_cast<int>(m_steps.size()) - 1);
    if (m_index.set(index) && m_onStepReached)
        m_onStepReached(m_steps.at(index));
}

bool OnboardingModel::canClose() const
{
    if (!m_isRequired)
        return true;
    // indexOf gives -1 for a tour without a privacy page, which may then close at once. With
    // welcome, personalize, privacy the page sits at index 2, so closing is allowed from index 3
    // on.
    const auto privacy = m_steps.indexOf(OnboardingStep::privacy);
    return privacy < 0 || privacy < m_index.get();
}

void OnboardingModel::advance()
{
    // With four pages, index 3 gives 3 + 1 >= 4, so the last page ends the tour instead of moving.
    if (m_index.peek() + 1 >= m_steps.size()) {
        m_isLeaving.set(true);
        finishTour();
        return;
    }
    cancelFaceScan();
    m_isMovingForward.set(true);
    setIndex(m_index.peek() + 1);
}

void OnboardingModel::goBack()
{
    if (m_index.peek() == 0)
        return;
    cancelFaceScan();
    m_isMovingForward.set(false);
    setIndex(m_index.peek() - 1);
}

void OnboardingModel::finishTour()
{
    cancelFaceScan();
    m_permissions->turnOffNotAllowed();
    m_settings.onboardingCompleted.set(true);
    if (m_onFinish)
        m_onFinish();
}

void OnboardingModel::cancelFaceScan()
{
    if (m_face && m_hasFaceScan.peek())
        m_face->stopScan();
    // Raised even when no scan ran, so a half-typed password is dropped on every move as well.
    m_passwordResets.set(m_passwordResets.peek() + 1);
    if (m_faceUnlockPhase.peek() == FaceUnlockPhase::scanning)
        setPhase(FaceUnlockPhase::intro);
}

void OnboardingModel::cancelFaceSetup()
{
    cancelFaceScan();
    setPhase(FaceUnlockPhase::intro);
}

void OnboardingModel::startFaceSetup()
{
    if (!m_face)
        return;
    m_face->readCameraAccess([this, alive = std::weak_ptr<int>(m_alive)](bool allowed) {
        if (alive.expired())
            return;
        m_isCameraDenied.set(!allowed);
        // The user may have left the page while the camera was asked.
        if (!allowed || currentStep() != OnboardingStep::faceUnlock)
            return;
        if (m_faceUnlockPhase.peek() == FaceUnlockPhase::intro)
            setPhase(FaceUnlockPhase::password);
    });
}

void OnboardingModel::checkFaceUnlockPassword(QString& password)
{
    if (!m_face || password.isEmpty() || m_isChecking.peek()) {
        wipeString(password);
        return;
    }
    m_isChecking.set(true);
    m_face->checkOwnerPassword(password,
                               [this, alive = std::weak_ptr<int>(m_alive)](std::optional<QString> error) {
                                   if (alive.expired())
                                       return;
                                   m_isChecking.set(false);
                                   m_faceUnlockPasswordError.set(error);
                                   // A success that arrives after the user left the page or
                                   // cancelled must not switch the camera on. The error was stored
                                   // before this test, and a success clears an earlier one.
                                   if (error || currentStep() != OnboardingStep::faceUnlock ||
                                       m_faceUnlockPhase.peek() != FaceUnlockPhase::password)
                                       return;
                                   startScan();
                               });
    wipeString(password);
}

void OnboardingModel::startScan()
{
    // Stays true from the first scan on; cancelFaceScan and the destructor read it so that they
    // never stop a scan that was not started.
    m_hasFaceScan.set(true);
    setPhase(FaceUnlockPhase::scanning);
    m_face->startScan();
}

void OnboardingModel::restartFaceScan()
{
    if (m_face && m_faceUnlockPhase.peek() == FaceUnlockPhase::scanning)
        m_face->startScan();
}

void OnboardingModel::faceScanCompleted()
{
    if (!m_face || m_faceUnlockPhase.peek() != FaceUnlockPhase::scanning)
        return;
    m_face->stopScan();
    if (m_face->isWaitingForPermission())
        setPhase(FaceUnlockPhase::allow);
    else
        switchFaceUnlockOn();
}

void OnboardingModel::completeAllowStep()
{
    if (m_faceUnlockPhase.peek() == FaceUnlockPhase::allow)
        switchFaceUnlockOn();
}

void OnboardingModel::switchFaceUnlockOn()
{
    m_settings.faceUnlockEnabled.set(true);
    setPhase(FaceUnlockPhase::done);
}

void OnboardingModel::skipFaceUnlock()
{
    m_settings.faceUnlockEnabled.set(false);
    advance();
}

} // namespace lumrik
