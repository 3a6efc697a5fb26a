#pragma once

#include "lockscreen/FaceCamera.h"
#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceEnrollmentProgress.h"
#include "lockscreen/FaceUnlockVault.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

namespace lumrik {

class Clock;
struct FaceUnlockSetup;

// Where an enrolment scan is.
struct FaceEnrollmentState {
    enum class Kind { failed, starting, scanning, complete };
    Kind kind = Kind::starting;
    QString message; // with failed: the text to show
    bool operator==(const FaceEnrollmentState&) const = default;
    static FaceEnrollmentState failed(QString message) { return {Kind::failed, std::move(message)}; }
};

// One face enrolment, from the press of the button to a saved face: it needs the owner's approval of the last
// 300 s (the sheet's password step), picks and starts the camera, feeds every analysed frame to a
// FaceEnrollmentProgress, publishes the ring and the hint (observed), gives up after 45 s or when the screen
// locks, and has the vault save the template. The camera stops on every end. GUI thread.
class FaceEnrollmentScan : public QObject {
    Q_OBJECT
public:
    using SaveResult = Expected<void, FaceUnlockVault::SaveError>;
    struct Services {
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<bool()> isScreenLocked; // followed while the scan runs
        FaceCamera* camera = nullptr;
        std::function<std::vector<FaceCameraDevice>()> cameras;
        std::function<FaceCameraHardware()> hardware;
        std::function<FaceCameraPreference()> preference;
        // The owner's approval, and forgetting it once it has been used or refused.
        std::function<std::optional<QDateTime>()> ownerApprovedAt;
        std::function<void()> clearApproval;
        // Saves off the GUI thread and answers on it.
        std::function<void(const FaceTemplate&, bool hasBuiltInCamera,
                           const std::optional<QDateTime>& approvedAt, std::function<void(SaveResult)>)>
            save;
        // After a save: switches face unlock on when nothing else is missing.
        std::function<void()> saved;
    };

    static constexpr double kTimeLimitSeconds = 45;

    explicit FaceEnrollmentScan(Services services, QObject* parent = nullptr);
    ~FaceEnrollmentScan() override;
    // The program's services over its camera: the shared keychain, owner check, settings and clock (made in
    // the composition root).
    static Services programServices(FaceCamera& camera);
    // Replaces the program's camera list (the journeys' camera plays a folder of pictures).
    static void setCameraLister(std::function<std::vector<FaceCameraDevice>()> lister);
    // The cameras face unlock may use (the replaced list, if any).
    static std::vector<FaceCameraDevice> listCameras();
    // What every camera choice of the program is made from: those cameras, the lid (from power) and
    // screens, the Camera setting. GUI thread.
    static FaceCameraSituation currentCameras(const FaceCameraPreference& preference,
                                              const PowerSource* power);

    // (Re)starts from the beginning; safe to call at any time.
    void start();
    // Stops the camera, the time limit and the lock watch; the published state stays.
    void stop();

    // Observed.
    const FaceEnrollmentState& state() const { return m_state.get(); }
    FaceEnrollmentProgress::Hint hint() const { return m_hint.get(); }
    const std::array<float, FaceEnrollmentProgress::kTicks>& tickFill() const { return m_tickFill.get(); }
    double ringProgress() const { return m_ringProgress.get(); }
    const std::optional<FaceCameraDevice>& device() const { return m_device.get(); }

    FaceCamera* camera() const { return m_services.camera; }
    bool isTiming() const { return m_timeout.isPending(); }
    bool isWatchingLock() const { return m_lockWatch.isFollowing(); }

    // What the camera hands over (public for tests).
    void handleFrame(const FaceFrame& frame);
    void cameraStarted(std::optional<FaceCamera::StartError> error);
    FaceEnrollmentProgress& progress() { return m_progress; }

    // The ring's progress in hundredths: the mean fill, rounded half away from zero.
    static double ringProgressOf(const std::array<float, FaceEnrollmentProgress::kTicks>& fills);

    // After a save: face unlock turns itself on when it is off and nothing else is missing.
    static bool shouldTurnOnAfterSave(const FaceUnlockSetup& setup, bool enabled);

    static QString ownerApprovalMessage();
    static QString noCameraMessage();
    static QString tooLongMessage();
    static QString lockedMessage();
    static QString failedMessage();

private:
    void begin();
    void fail(const QString& message);
    void finish();

    Services m_services;
    ObservationRegistrar m_registrar;
    Observed<FaceEnrollmentState> m_state{m_registrar};
    Observed<FaceEnrollmentProgress::Hint> m_hint{m_registrar, FaceEnrollmentProgress::Hint::positionFace};
    Observed<std::array<float, FaceEnrollmentProgress::kTicks>> m_tickFill{m_registrar};
    Observed<double> m_ringProgress{m_registrar, 0.0};
    Observed<std::optional<FaceCameraDevice>> m_device{m_registrar};
    FaceEnrollmentProgress m_progress;
    bool m_hasBuiltInCamera = true;
    ScheduledTask m_timeout;
    Observer m_lockWatch;
    quint64 m_run = 0;
};

// The camera problem as a sentence (the scan's failure) and as a few words (the settings page).
QString faceCameraUnavailableMessage(FaceCameraSelection::Unavailable reason, const QString& name = {});
QString faceCameraShortMessage(FaceCameraSelection::Unavailable reason, const QString& name = {});
// The instruction under the enrolment ring.
QString enrollmentGuidanceText(const FaceEnrollmentState& state, FaceEnrollmentProgress::Hint hint);

} // namespace lumrik
