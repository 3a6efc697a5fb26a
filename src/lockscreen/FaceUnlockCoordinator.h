#pragma once

#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceCameraWatch.h"
#include "lockscreen/FaceUnlockPolicy.h"
#include "lockscreen/FaceUnlockReadiness.h"
#include "lockscreen/FaceUnlockRequest.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/LockReturnDetector.h"
#include "lockscreen/ModifierDoubleTap.h"
#include "lockscreen/StoredFaceTemplate.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SessionUnlock.h"

#include <functional>
#include <memory>

namespace lumrik {

class FaceAnalyzer;

class UserDefaults;

// What a matched scan could teach the saved face: the lesson, the saved face it was matched against and the
// enrolled camera of the template it used (its model; absent for a template without a camera).
struct FaceUnlockLesson {
    FaceLesson lesson;
    StoredFaceTemplate face;
    std::optional<QString> cameraKey;
};

// The cameras the looks would go through now, by identifier (none when the chosen camera is absent or the
// saved face is not set up with it), whether the camera of a running look has gone, and the log text of it
// all.
struct FaceUnlockCameraReport {
    std::optional<QString> automatic;
    std::optional<QString> onRequest;
    bool activeCameraGone = false;
    QString description;
};

// The looks of face unlock: the camera's presence probe and face scan. Each reports through the
// coordinator's handle() (probeSawAttention, probeCameraFailed, scanEnded).
class FaceUnlockLooks {
public:
    virtual ~FaceUnlockLooks() = default;
    // Reads the cameras present (GUI thread; it may take a moment).
    virtual FaceUnlockCameraReport cameraReport() = 0;
    virtual void startProbe() = 0;
    virtual void startScan(FaceScanTrigger trigger, double timeout, bool automaticLook,
                           qint64 attentiveFrames) = 0;
    // Releases the camera; nothing is reported for a look that was running.
    virtual void stop() = 0;
    // The attentive frames the running presence probe has seen so far (0 when no probe runs).
    virtual qint64 probeAttentiveFrames() const { return 0; }
    // A lock began: the saved face is read afresh, since it may have been replaced or deleted since the last
    // lock. A scan that starts before the answer waits for it.
    virtual void reloadFace() = 0;
};

// Arms face unlock at a lock, feeds the policy its events, carries out its commands (looks, the unlock
// request, the lock screen's feedback), keeps its deadline and watches for the user's return while armed.
// Everything runs on the GUI thread; reading the readiness (camera, keyring, logind) happens off it.
class FaceUnlockCoordinator {
public:
    struct Services {
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        UserDefaults* defaults = nullptr;
        SessionUnlock* session = nullptr;
        FaceUnlockLooks* looks = nullptr;
        // Reads what arming needs, off the GUI thread, and answers on it.
        std::function<void(std::function<void(const FaceUnlockReadiness&)>)> readReadiness;
        std::function<bool()> startsOnReturn;
        // The lock screen is visible: locked, the displays on (the screensaver is the locker's own shield).
        std::function<bool()> displayAsleep;
        // Seconds since the last input of any kind, when the desktop tells; and the same read at a lock,
        // where some desktops answer only later (without it, idleSeconds).
        std::function<std::optional<double>()> idleSeconds;
        std::function<void(std::function<void(std::optional<double>)>)> readIdle;
        // Starts or stops the input watch while armed and locked (raw keys on X11, the idle monitor's
        // watches on Wayland).
        std::function<void(bool)> watchKeys;
        // Feedback for the lock screen.
        std::function<void(const FaceUnlockPolicy::Feedback&)> show;
        // Adds a match's lesson to the saved face, off the GUI thread, and answers on it with the new saved
        // face, or why nothing was written (the saved face is no longer the one matched, the keyring refused
        // or did not answer in time).
        using Learnt = Expected<StoredFaceTemplate, FaceUnlockVault::ChangeError>;
        std::function<void(const FaceUnlockLesson&, std::function<void(Learnt)>)> learn;
        // Tells the user, after the unlock, that the chosen camera has no saved face yet.
        std::function<void(const FaceCameraDevice&)> postCameraHint;
        // Says when the cameras, the displays or the Camera setting changed; started at each armed lock
        // (it starts once).
        FaceCameraWatch* cameraWatch = nullptr;
        // What the camera choice of the display's looks is made from (the cameras, the lid and screens, the
        // Camera setting); read as each look starts.
        std::function<FaceCameraSituation()> cameras;
        // The analyser the display's looks share (one of their own when absent).
        std::shared_ptr<FaceAnalyzer> analyzer;
    };

    // The program's coordinator: the display's input watch and the camera's looks are its own.
    struct WithDisplayLooks {};
    FaceUnlockCoordinator(Services services, WithDisplayLooks);
    explicit FaceUnlockCoordinator(Services services);
    ~FaceUnlockCoordinator();
    FaceUnlockCoordinator(const FaceUnlockCoordinator&) = delete;
    FaceUnlockCoordinator& operator=(const FaceUnlockCoordinator&) = delete;
    static FaceUnlockCoordinator& shared();

    // Starts once.
    void start();
    // The program hands over how the saved face is read at each lock (off the GUI thread, answered on it).
    void setFaceLoader(std::function<void(std::function<void(std::optional<StoredFaceTemplate>)>)> load);
    // The program hands over how the readiness is read (the keyring lives in the shell).
    void setReadinessReader(std::function<void(std::function<void(const FaceUnlockReadiness&)>)> read);
    bool isStarted() const { return m_started; }

    // The lock screen's calls: a lock began, the lock ended (answers whether this lock was armed and was
    // unlocked by face unlock's request), the lock screen's visibility may have changed.
    void arm();
    std::pair<bool, bool> didUnlock();
    void lockScreenVisibilityChanged();

    void handle(const FaceUnlockPolicy::Event& event);
    // A camera came or went, the displays or the Camera setting changed (the camera watch): while
    // armed and locked, a look whose camera went away ends as failed, and the policy hears of the cameras
    // when they changed.
    void camerasChanged();

    // The looks' findings while armed: what a scan that ended could teach (before its scanEnded; kept until
    // the unlock, learnt only when this lock's request unlocked), and a chosen camera the saved face was not
    // set up with (its hint follows the unlock).
    void scanTaught(FaceScanResult result, std::optional<FaceUnlockLesson> lesson);
    void noteCameraNeedingSetup(const FaceCameraDevice& camera);
    bool hasPendingLesson() const { return m_pendingLesson.has_value(); }

    // The input watchers: a sample of the idle time (4 Hz while an automatic look may start), a key press
    // (only that one happened, now), the modifiers held now (a ModifierDoubleTap mask).
    void pollInput();
    void keyPressed();
    void modifiersChanged(int modifiers);

    bool isArmed() const { return m_isArmed; }
    bool isWatchingInput() const { return m_inputPoll.isPending(); }
    qint64 lockSession() const { return m_lockSession; }
    const FaceUnlockPolicy& policy() const { return m_policy; }
    qint64 faceUnlocks() const { return m_policy.history.faceUnlocks.value_or(0); }
    bool hasAutomaticCamera() const { return false; }

    static constexpr double kInputPollInterval = 0.25;
    // Seconds since 2001-01-01 UTC, the policy's time.
    static double referenceTime(const QDateTime& time);

private:
    double now() const;
    bool lockScreenVisible() const;
    // Seconds since the last input, when the desktop tells; idle() counts an unknown time as none.
    std::optional<double> idleReading() const;
    double idle() const;
    void carryOut(const FaceUnlockPolicy::Command& command);
    void logAfterHandle(const FaceUnlockPolicy::Event& event,
                        const std::vector<FaceUnlockPolicy::Command>& commands,
                        const FaceUnlockPolicy::Activity& before, bool typedBefore, double now);
    void rescheduleDeadline();
    void updateWatching();
    void scheduleInputPoll();
    void armWith(const FaceUnlockReadiness& readiness, qint64 lock);
    void armReady(qint64 lock, double idleAtLock);
    void learnFromMatch(bool byFace);
    // Tells the policy which kinds of look have a camera, unless that is what it was told last (force:
    // always).
    void reportCameras(const FaceUnlockCameraReport& report, bool force);

    Services m_services;
    FaceUnlockPolicy m_policy;
    bool m_started = false;
    bool m_isArmed = false;
    bool m_watchingKeys = false;
    qint64 m_lockSession = 0;
    std::optional<qint64> m_typedSession;
    std::optional<LockReturnDetector> m_returnDetector;
    ModifierDoubleTap m_doubleTap;
    std::optional<double> m_lastKeyDown;
    std::optional<double> m_lastReportedKey;
    std::optional<std::pair<QString, double>> m_lastLoggedHold;
    ScheduledTask m_deadline;
    ScheduledTask m_inputPoll;
    std::unique_ptr<FaceUnlockRequest> m_request;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::optional<FaceUnlockLesson> m_pendingLesson;
    std::optional<FaceCameraDevice> m_cameraNeedingSetup;
    // The cameras last reported to the policy (automatic, on request); none before the first report of a
    // lock.
    std::optional<std::pair<std::optional<QString>, std::optional<QString>>> m_reportedCameras;
    QMetaObject::Connection m_camerasConnection;
    std::unique_ptr<FaceUnlockLooks> m_ownLooks;
    std::function<void(std::function<void(std::optional<StoredFaceTemplate>)>)> m_loadFace;
};

} // namespace lumrik
