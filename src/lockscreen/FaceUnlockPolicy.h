#pragma once

#include "lockscreen/FaceScanResult.h"
#include "lockscreen/FaceUnlockHistory.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// What started a face scan: a presence probe that saw attention, a click on the lock glyph, a double tap
// of Control, or the user coming back.
enum class FaceScanTrigger { automatic, click, keyboard, returned };
QString faceScanTriggerName(FaceScanTrigger trigger);
inline bool isAutomaticTrigger(FaceScanTrigger trigger)
{
    return trigger == FaceScanTrigger::automatic || trigger == FaceScanTrigger::returned;
}

// Decides, while the session is locked, when the camera may look for the returning user, when a look ends,
// what the lock screen shows and when to ask for the unlock. A plain value: no threads, timers or camera.
// The owner feeds it one event at a time with the current time (seconds since 2001-01-01 UTC) and carries
// out the commands it answers, in order; it sends a tick at nextDeadline().
class FaceUnlockPolicy {
public:
    struct Limits {
        double probeWindow = 2;
        std::vector<double> probeBackoff{5, 15, 45};
        qint64 scheduledProbesPerWake = 3;
        double manualLockInput = 2;
        double manualLockQuiet = 30;
        double relockAfterFaceUnlock = 60;
        double lockKeyGrace = 0.5;
        double wakeKeyGrace = 1;
        double ownTypingGrace = 1.5;
        double scanTimeout = 6;
        qint64 automaticAttentiveFrames = 3;
        qint64 automaticScansPerLock = 3;
        qint64 automaticMissesPerLock = 2;
        qint64 failuresPerLock = 5;
        qint64 automaticUnlocksPerWindow = 3;
        double automaticUnlockWindow = 900;
        double cameraSecondsPerLock = 20;
        double cameraSecondsPerHour = 120;
        double capResetAfterDisplayOff = 10;
        double minimumAutomaticScan = 2;
        double matchToUnlock = 20;
        std::vector<double> returnCooldown{15, 30, 60};
        double returnRestart = 30;
        bool operator==(const Limits&) const = default;
    };

    struct Activity {
        enum class Kind { probing, scanning, enteringPassword, idle };
        Kind kind = Kind::idle;
        FaceScanTrigger trigger = FaceScanTrigger::automatic;
        double since = 0;
        double cameraSince = 0;

        static Activity probing(double since)
        {
            return {Kind::probing, FaceScanTrigger::automatic, since, 0};
        }
        static Activity scanning(FaceScanTrigger trigger, double since, double cameraSince)
        {
            return {Kind::scanning, trigger, since, cameraSince};
        }
        static Activity enteringPassword(double since)
        {
            return {Kind::enteringPassword, FaceScanTrigger::automatic, since, 0};
        }
        static Activity idle() { return {}; }
        QString description() const;
        bool operator==(const Activity&) const = default;
    };

    // Why the unlock request ended without unlocking. On Linux only unavailable and rejected occur.
    enum class PasswordEntryOutcome { interrupted, unavailable, missingPassword, rejected, faceRejected };

    struct Feedback {
        enum class Kind {
            recognized,
            notRecognized,
            idle,
            tip,
            passwordNeeded,
            faceNeedsSetup,
            keyboardBusy,
            unavailable
        };
        Kind kind = Kind::idle;
        bool quiet = false;
        static Feedback recognized(bool quiet) { return {Kind::recognized, quiet}; }
        static Feedback notRecognized(bool quiet) { return {Kind::notRecognized, quiet}; }
        static Feedback of(Kind kind) { return {kind, false}; }
        bool operator==(const Feedback&) const = default;
    };

    struct Event {
        enum class Kind {
            locked,
            visibilityChanged,
            input,
            userReturned,
            keyTyped,
            camerasChanged,
            scanEnded,
            passwordEntryEnded,
            unlocked,
            click,
            modifierDoubleTap,
            probeSawAttention,
            probeCameraFailed,
            tick
        };
        Kind kind = Kind::tick;
        double lastInputAgo = 0;
        bool displayAwake = false;
        bool visible = false;
        bool displayAsleep = false;
        std::optional<double> lastInputAt;
        double at = 0;
        double idleFor = 0;
        bool automatic = false;
        bool onRequest = false;
        FaceScanResult result = FaceScanResult::matched;
        PasswordEntryOutcome outcome = PasswordEntryOutcome::interrupted;

        static Event locked(double lastInputAgo, bool displayAwake, bool visible);
        static Event visibilityChanged(bool visible, bool displayAsleep, std::optional<double> lastInputAt);
        static Event input(double at);
        static Event userReturned(double at, double idleFor);
        static Event keyTyped(double at);
        static Event camerasChanged(bool automatic, bool onRequest);
        static Event scanEnded(FaceScanResult result);
        static Event passwordEntryEnded(PasswordEntryOutcome outcome);
        static Event of(Kind kind);
        QString name() const;
        bool operator==(const Event&) const = default;
    };

    struct Command {
        enum class Kind { startProbe, startScan, show, stopCamera, enterPassword };
        Kind kind = Kind::stopCamera;
        double window = 0;
        FaceScanTrigger trigger = FaceScanTrigger::automatic;
        double timeout = 0;
        bool automaticLook = false;
        qint64 attentiveFrames = 0;
        Feedback feedback;

        static Command of(Kind kind)
        {
            Command command;
            command.kind = kind;
            return command;
        }
        static Command startProbe(double window)
        {
            Command command = of(Kind::startProbe);
            command.window = window;
            return command;
        }
        static Command startScan(FaceScanTrigger trigger, double timeout, bool automaticLook,
                                 qint64 attentiveFrames)
        {
            Command command = of(Kind::startScan);
            command.trigger = trigger;
            command.timeout = timeout;
            command.automaticLook = automaticLook;
            command.attentiveFrames = attentiveFrames;
            return command;
        }
        static Command show(Feedback feedback)
        {
            Command command = of(Kind::show);
            command.feedback = feedback;
            return command;
        }
        static Command stopCamera() { return of(Kind::stopCamera); }
        static Command enterPassword() { return of(Kind::enterPassword); }
        bool operator==(const Command&) const = default;
    };

    // The first condition that stops an automatic look, in the order of the checks.
    enum class Block {
        notLocked,
        notVisible,
        automaticOff,
        passwordOnly,
        cameraProblem,
        relockQuiet,
        manualLockQuiet,
        typedSinceWake,
        returnCooldown,
        missLimit,
        scanLimit,
        unlockLimit,
        cameraBudget
    };

    struct Match {
        FaceScanTrigger trigger = FaceScanTrigger::automatic;
        double at = 0;
    };

    FaceUnlockPolicy();
    FaceUnlockPolicy(Limits limits, FaceUnlockHistory history);

    std::vector<Command> handle(const Event& event, double now);
    std::optional<double> nextDeadline() const;
    bool canLookAutomatically() const;
    QString summary(double now) const;

    std::optional<Block> automaticBlock(double now) const;
    QString blockText(Block block, double now) const;
    double cameraRemaining(double now) const;
    QString cameraBudgetText(double now) const;
    std::optional<double> nextProbeAllowedAt() const;
    std::optional<QString> lookRefusal(double now, bool forScan) const;

    // The state (read by the owner and by tests; the owner writes automaticLooksAllowed).
    Limits limits;
    FaceUnlockHistory history;
    Activity activity;
    bool automaticLooksAllowed = true;
    bool isLocked = false;
    bool isVisible = false;
    std::optional<double> lockedAt;
    std::optional<double> visibleSince;
    std::optional<double> manualLockUntil;
    std::optional<double> relockQuietUntil;
    bool typedSinceWake = false;
    bool isPasswordOnly = false;
    bool automaticOffForLock = false;
    bool automaticCameraFailed = false;
    bool automaticCameraMissing = false;
    bool requestCameraMissing = false;
    qint64 automaticScans = 0;
    qint64 automaticMisses = 0;
    qint64 failures = 0;
    qint64 probesSinceWake = 0;
    std::optional<double> lastProbeEnd;
    std::optional<double> scheduledProbe;
    double lockCameraSeconds = 0;
    std::optional<double> ownTypingStart;
    std::optional<double> ownTypingEnd;
    std::optional<Match> lastMatch;
    bool sawInputThisWake = false;
    qint64 returnMisses = 0;
    std::optional<double> returnCooldownUntil;
    std::optional<double> displaySleptAt;

    static constexpr double kHourWindow = 3600;
    static constexpr double kScanDeadlineGrace = 2;

private:
    std::vector<Command> startProbeIfAllowed(double now);
    std::vector<Command> startReturnScanIfAllowed(double inputAt, double now);
    std::vector<Command> endLook(double now);
    bool isOwnTyping(double t) const;
    void noteAutomaticMiss(FaceScanTrigger trigger, double now);
    void scheduleNextProbe();
    void resetForLock();
    void charge(double from, double now);
    void markInput(double t);

    std::vector<Command> locked(const Event& event, double now);
    std::vector<Command> visibilityChanged(const Event& event, double now);
    std::vector<Command> userReturned(const Event& event, double now);
    std::vector<Command> keyTyped(double at, double now);
    std::vector<Command> camerasChanged(const Event& event, double now);
    std::vector<Command> scanEnded(FaceScanResult result, double now);
    std::vector<Command> passwordEntryEnded(PasswordEntryOutcome outcome, double now);
    std::vector<Command> didUnlock(double now);
    std::vector<Command> requestScan(FaceScanTrigger trigger, double now);
    std::vector<Command> probeSawAttention(double now);
    std::vector<Command> probeCameraFailed(double now);
    std::vector<Command> tick(double now);
};

} // namespace lumrik
