/*
 * Decides when the camera may look for a face on the lock screen and what follows from each look,
 * without driving camera, keyboard or timer itself. handle takes one event with the current time,
 * changes the state and returns commands for the caller to carry out in the order given. A probe
 * watches briefly for attention and can grow into a scan; a match leads to password entry, and the
 * unlocked event then credits it. Automatic looks must pass automaticBlock, while clicks and
 * double taps skip it through requestScan. nextDeadline tells the caller when a tick is due.
 */
#include "lockscreen/FaceUnlockPolicy.h"

#include <algorithm>

namespace lumrik {

namespace {

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

using Command = FaceUnlockPolicy::Command;
using Feedback = FaceUnlockPolicy::Feedback;

void append(std::vector<Command>& to, const std::vector<Command>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

QString faceScanTriggerName(FaceScanTrigger trigger)
{
    // With no default case, the compiler can warn when a new trigger has no name here.
    switch (trigger) {
    case FaceScanTrigger::automatic:
        return QStringLiteral("automatic");
    case FaceScanTrigger::click:
        return QStringLiteral("click");
    case FaceScanTrigger::keyboard:
        return QStringLiteral("keyboard");
    case FaceScanTrigger::returned:
        return QStringLiteral("returned");
    }
    return {};
}

QString FaceUnlockPolicy::Activity::description() const
{
    switch (kind) {
    case Kind::probing:
        return QStringLiteral("probing");
    case Kind::scanning:
        return QStringLiteral("scanning(%1)").arg(faceScanTriggerName(trigger));
    case Kind::enteringPassword:
        return QStringLiteral("entering password");
    case Kind::idle:
        break;
    }
    return QStringLiteral("idle");
}

// lastInputAgo is an age in seconds, while lastInputAt and at in the other events are points in
// time on the same clock as now.
FaceUnlockPolicy::Event FaceUnlockPolicy::Event::locked(double lastInputAgo, bool displayAwake, bool visible)
{
    Event event = of(Kind::locked);
    event.lastInputAgo = lastInputAgo;
    event.displayAwake = displayAwake;
    event.visible = visible;
    return event;
}

FaceUnlockPolicy::Event FaceUnlockPolicy::Event::visibilityChanged(bool visible, bool displayAsleep,
                                                                   std::optional<double> lastInputAt)
{
    Event event = of(Kind::visibilityChanged);
    event.visible = visible;
    event.displayAsleep = displayAsleep;
    event.lastInputAt = lastInputAt;
    return event;
}

// at is when the input happened, which can be earlier than the now passed to handle; grace periods
// are measured against at.
FaceUnlockPolicy::Event FaceUnlockPolicy::Event::input(double at)
{
    Event event = of(Kind::input);
    event.at = at;
    return event;
}

FaceUnlockPolicy::Event FaceUnlockPolicy::Event::userReturned(double at, double idleFor)
{
    Event event = of(Kind::userReturned);
    event.at = at;
    event.idleFor = idleFor;
    return event;
}

FaceUnlockPolicy::Event FaceUnlockPolicy::Event::keyTyped(double at)
{
    Event event = of(Kind::keyTyped);
    event.at = at;
    return event;
}

FaceUnlockPolicy::Event FaceUnlockPolicy::Event::camerasChanged(bool automatic, bool onRequest)
{
    Event event = of(Kind::camerasChanged);
    event.automatic = automatic;
    event.onRequest = onRequest;
    return event;
}

FaceUnlockPolicy::Event FaceUnlockPolicy::Event::scanEnded(FaceScanResult result)
{
    Event event = of(Kind::scanEnded);
    event.result = result;
    return event;
}

FaceUnlockPolicy::Event FaceUnlockPolicy::Event::passwordEntryEnded(PasswordEntryOutcome outcome)
{
    Event event = of(Kind::passwordEntryEnded);
    event.outcome = outcome;
    return event;
}

// Fields that do not belong to the kind keep their defaults, so read a field only after checking
// the kind.
FaceUnlockPolicy::Event FaceUnlockPolicy::Event::of(Kind kind)
{
    Event event;
    event.kind = kind;
    return event;
}

QString FaceUnlockPolicy::Event::name() const
{
    switch (kind) {
    case Kind::locked:
        return QStringLiteral("locked");
    case Kind::visibilityChanged:
        return visible ? QStringLiteral("lock screen shown") : QStringLiteral("lock screen gone");
    case Kind::input:
        return QStringLiteral("input");
    case Kind::userReturned:
        return QStringLiteral("user returned after %1 s").arg(oneDecimal(idleFor));
    case Kind::keyTyped:
        return QStringLiteral("key typed");
    case Kind::camerasChanged:
        return QStringLiteral("cameras changed (automatic %1, on request %2)")
            .arg(flag(automatic), flag(onRequest));
    case Kind::scanEnded:
        return QStringLiteral("scan ended: %1").arg(faceScanResultName(result));
    case Kind::passwordEntryEnded:
        return QStringLiteral("unlock request ended");
    case Kind::unlocked:
        return QStringLiteral("unlocked");
    case Kind::click:
        return QStringLiteral("click");
    case Kind::modifierDoubleTap:
        return QStringLiteral("Control double tap");
    case Kind::probeSawAttention:
        return QStringLiteral("probe saw attention");
    case Kind::probeCameraFailed:
        return QStringLiteral("probe camera failed");
    case Kind::tick:
        break;
    }
    return QStringLiteral("tick");
}

FaceUnlockPolicy::FaceUnlockPolicy() : FaceUnlockPolicy(Limits(), FaceUnlockHistory())
{}

FaceUnlockPolicy::FaceUnlockPolicy(Limits initialLimits, FaceUnlockHistory initialHistory)
    : limits(std::move(initialLimits)), history(std::move(initialHistory))
{}

// Queries.

std::optional<double> FaceUnlockPolicy::nextDeadline() const
{
    // Must agree with tick, which compares now with the same sums: an earlier deadline would bring
    // a tick that does nothing. Password entry has none because it waits for an event, not for
    // time.
    switch (activity.kind) {
    case Activity::Kind::probing:
        return activity.since + limits.probeWindow;
    case Activity::Kind::scanning:
        return activity.since + limits.scanTimeout + kScanDeadlineGrace;
    case Activity::Kind::enteringPassword:
        return std::nullopt;
    case Activity::Kind::idle:
        break;
    }
    return scheduledProbe;
}

// Looser than automaticBlock: quiet times, typing, the return cooldown, the unlock count and the
// camera budget are left out. True therefore does not mean that a look could start now.
bool FaceUnlockPolicy::canLookAutomatically() const
{
    return isLocked && isVisible && activity.kind == Activity::Kind::idle && automaticLooksAllowed &&
           !isPasswordOnly && !automaticOffForLock && !automaticCameraFailed && !automaticCameraMissing &&
           automaticMisses < limits.automaticMissesPerLock && automaticScans < limits.automaticScansPerLock;
}

QString FaceUnlockPolicy::summary(double now) const
{
    // The first arg call fills %1 to %4 at once; each later one fills the lowest number left, so
    // their order must follow the text.
    return QStringLiteral("locked=%1 visible=%2 activity=%3 automatic=%4 scans=%5/%6 misses=%7 failures=%8 "
                          "typed=%9 ")
               .arg(flag(isLocked), flag(isVisible), activity.description(), flag(automaticLooksAllowed))
               .arg(automaticScans)
               .arg(limits.automaticScansPerLock)
               .arg(automaticMisses)
               .arg(failures)
               .arg(flag(typedSinceWake)) +
           cameraBudgetText(now);
}

double FaceUnlockPolicy::cameraRemaining(double now) const
{
    // The tighter of the two budgets counts. With 45 of 60 s used this lock and 110 of 120 s this
    // hour, min(15, 10) leaves 10. A look still running is not in these sums, because charge adds
    // it when it ends.
    return std::max(0.0, std::min(limits.cameraSecondsPerLock - lockCameraSeconds,
                                  limits.cameraSecondsPerHour - history.cameraSeconds(now, kHourWindow)));
}

QString FaceUnlockPolicy::cameraBudgetText(double now) const
{
    return QStringLiteral("lock %1/%2 s, hour %3/%4 s")
        .arg(oneDecimal(lockCameraSeconds), oneDecimal(limits.cameraSecondsPerLock),
             oneDecimal(history.cameraSeconds(now, kHourWindow)), oneDecimal(limits.cameraSecondsPerHour));
}

// Gives the first reason that holds, so the order decides what blockText reports. cameraBudget
// must stay last: probeSawAttention takes it as proof that every other test passed. Whether a look
// is already running is not tested here, so callers check activity themselves.
std::optional<FaceUnlockPolicy::Block> FaceUnlockPolicy::automaticBlock(double now) const
{
    if (!isLocked)
        return Block::notLocked;
    if (!isVisible)
        return Block::notVisible;
    if (!automaticLooksAllowed)
        return Block::automaticOff;
    if (isPasswordOnly)
        return Block::passwordOnly;
    // These three end differently: a failed camera is forgotten at a wake from display sleep or
    // when an automatic camera is reported, automaticOffForLock lasts until the lock ends, and a
    // missing camera lasts until camerasChanged says otherwise.
    if (automaticCameraFailed || automaticOffForLock || automaticCameraMissing)
        return Block::cameraProblem;
    if (relockQuietUntil && now < *relockQuietUntil)
        return Block::relockQuiet;
    if (manualLockUntil && now < *manualLockUntil)
        return Block::manualLockQuiet;
    if (typedSinceWake)
        return Block::typedSinceWake;
    if (returnCooldownUntil && now < *returnCooldownUntil)
        return Block::returnCooldown;
    if (automaticMisses >= limits.automaticMissesPerLock)
        return Block::missLimit;
    if (automaticScans >= limits.automaticScansPerLock)
        return Block::scanLimit;
    // Counted from the history, so locking again does not start it afresh as it does the miss and
    // scan counts above.
    if (history.automaticUnlockCount(now, limits.automaticUnlockWindow) >= limits.automaticUnlocksPerWindow)
        return Block::unlockLimit;
    // Demands room for a whole probe, so a probe that starts can run its full window.
    if (cameraRemaining(now) < limits.probeWindow)
        return Block::cameraBudget;
    return std::nullopt;
}

QString FaceUnlockPolicy::blockText(Block block, double now) const
{
    switch (block) {
    case Block::notLocked:
        return QStringLiteral("not locked");
    case Block::notVisible:
        // displaySleptAt is set when the display went to sleep and taken back when the lock screen
        // shows again, so it tells the two hidden states apart.
        return displaySleptAt ? QStringLiteral("display asleep")
                              : QStringLiteral("lock screen not on screen (display off or screensaver)");
    case Block::automaticOff:
        return QStringLiteral("\"Start automatically when you return\" is off");
    case Block::passwordOnly:
        return QStringLiteral("password only (%1 failures this lock)").arg(failures);
    case Block::cameraProblem:
        // The same order of precedence matters when several of the three flags are set: a missing
        // camera hides the other two reasons.
        if (automaticCameraMissing)
            return QStringLiteral("no camera for automatic looks");
        if (automaticCameraFailed)
            return QStringLiteral("the camera failed to start (retried at the next wake or camera change)");
        return QStringLiteral("Face Unlock could not enter the password this lock");
    // Falling back to now makes the remaining time 0.0 s if this text is asked for while no quiet
    // time is set.
    case Block::relockQuiet:
        return QStringLiteral(
                   "locked within %1 s of the last Face Unlock: click or \u2303 only for %2 s more")
            .arg(oneDecimal(limits.relockAfterFaceUnlock), oneDecimal(relockQuietUntil.value_or(now) - now));
    case Block::manualLockQuiet:
        return QStringLiteral("manual lock: quiet %1 s more")
            .arg(oneDecimal(manualLockUntil.value_or(now) - now));
    case Block::typedSinceWake:
        return QStringLiteral("typing on the lock screen since the wake");
    case Block::returnCooldown:
        return QStringLiteral("cooldown: %1 s left after %2 return scan(s) without a match")
            .arg(oneDecimal(returnCooldownUntil.value_or(now) - now))
            .arg(returnMisses);
    case Block::missLimit:
        return QStringLiteral("%1 automatic \"not recognised\" this lock").arg(automaticMisses);
    case Block::scanLimit:
        return QStringLiteral("automatic scans %1/%2 this lock")
            .arg(automaticScans)
            .arg(limits.automaticScansPerLock);
    case Block::unlockLimit:
        return QStringLiteral("automatic unlocks %1/%2 in %3 min")
            .arg(history.automaticUnlockCount(now, limits.automaticUnlockWindow))
            .arg(limits.automaticUnlocksPerWindow)
            .arg(oneDecimal(limits.automaticUnlockWindow / 60));
    case Block::cameraBudget:
        return QStringLiteral("camera budget used up: ") + cameraBudgetText(now);
    }
    return {};
}

std::optional<double> FaceUnlockPolicy::nextProbeAllowedAt() const
{
    // The first probe of a wake has no wait, and neither has any probe when the backoff list is
    // empty.
    if (probesSinceWake <= 0 || !lastProbeEnd || limits.probeBackoff.empty())
        return std::nullopt;
    // The wait grows with the number of probes and then stays at the last entry. With a backoff of
    // 5, 15 and 60 s, the second probe uses index 1 and waits 15 s, and the fifth is held to index
    // 2 and waits 60 s. lastProbeEnd also moves when an automatic scan ends, so the wait runs from
    // the latest such look.
    const auto index = std::min<qint64>(probesSinceWake, qint64(limits.probeBackoff.size())) - 1;
    return *lastProbeEnd + limits.probeBackoff[size_t(index)];
}

// Explains a refusal and changes nothing. It repeats the tests of startProbeIfAllowed and, with
// forScan, those of startReturnScanIfAllowed apart from own typing, so a change there belongs here
// too.
std::optional<QString> FaceUnlockPolicy::lookRefusal(double now, bool forScan) const
{
    if (activity.kind != Activity::Kind::idle)
        return QStringLiteral("a look is already running (%1)").arg(activity.description());
    if (const auto block = automaticBlock(now))
        return blockText(*block, now);
    // Backoff holds back probes, not scans, so this branch returns before it is looked at.
    if (forScan) {
        if (cameraRemaining(now) < limits.minimumAutomaticScan)
            return QStringLiteral("camera budget too small for a scan: ") + cameraBudgetText(now);
        return std::nullopt;
    }
    if (const auto allowed = nextProbeAllowedAt(); allowed && now < *allowed)
        return QStringLiteral("probe backoff: %1 s left (probe %2 of this wake)")
            .arg(oneDecimal(*allowed - now))
            .arg(probesSinceWake);
    return std::nullopt;
}

// Shared routines.

void FaceUnlockPolicy::charge(double from, double now)
{
    // A clock set back during a look would give a negative length; it is charged as 0 so that it
    // cannot refund camera time.
    const double seconds = std::max(0.0, now - from);
    // Both budgets are charged together: this sum ends with the lock, the history entry counts on
    // across locks. Callers charge a look once, when it ends, and leave out scans the user asked
    // for.
    lockCameraSeconds += seconds;
    history.cameraUse.push_back({now, seconds});
}

void FaceUnlockPolicy::markInput(double t)
{
    // Input shortly before the screen appeared counts for this wake, since it may be what woke it.
    // With visibleSince 100 and manualLockInput 2, input at 98 counts and at 97 does not. The flag
    // decides whether tick may show the tip.
    if (visibleSince && t >= *visibleSince - limits.manualLockInput)
        sawInputThisWake = true;
}

std::vector<Command> FaceUnlockPolicy::startProbeIfAllowed(double now)
{
    // A refusal leaves the state as it was and sets no retry for the time the block ends; another
    // event has to ask again.
    if (activity.kind != Activity::Kind::idle || automaticBlock(now))
        return {};
    if (const auto allowed = nextProbeAllowedAt(); allowed && *allowed > now)
        return {};
    // Counted at the start, so the backoff after this probe already uses its number.
    probesSinceWake += 1;
    scheduledProbe.reset();
    activity = Activity::probing(now);
    return {Command::startProbe(std::min(cameraRemaining(now), limits.probeWindow))};
}

// Goes straight to a scan, without a probe first, because the input already shows that someone is
// there. An empty result means nothing changed, and callers then try a probe instead.
std::vector<Command> FaceUnlockPolicy::startReturnScanIfAllowed(double inputAt, double now)
{
    // Without the own typing test, the keys sent for a password entry would look like a returning
    // user and start another scan.
    if (activity.kind != Activity::Kind::idle || isOwnTyping(inputAt) || automaticBlock(now))
        return {};
    const double remaining = cameraRemaining(now);
    if (remaining < limits.minimumAutomaticScan)
        return {};
    markInput(inputAt);
    automaticScans += 1;
    scheduledProbe.reset();
    activity = Activity::scanning(FaceScanTrigger::returned, now, now);
    return {Command::startScan(FaceScanTrigger::returned, std::min(remaining, limits.scanTimeout), true,
                               limits.automaticAttentiveFrames)};
}

// Cuts a running look short and charges it if it was automatic. It schedules no further probe and
// returns nothing during password entry, which has to run to its own end.
std::vector<Command> FaceUnlockPolicy::endLook(double now)
{
    switch (activity.kind) {
    case Activity::Kind::probing:
        charge(activity.since, now);
        lastProbeEnd = now;
        break;
    case Activity::Kind::scanning:
        if (isAutomaticTrigger(activity.trigger)) {
            charge(activity.cameraSince, now);
            lastProbeEnd = now;
        }
        break;
    case Activity::Kind::enteringPassword:
    case Activity::Kind::idle:
        return {};
    }
    activity = Activity::idle();
    return {Command::stopCamera(), Command::show(Feedback::of(Feedback::Kind::idle))};
}

bool FaceUnlockPolicy::isOwnTyping(double t) const
{
    // During password entry any time counts as own typing, even one before ownTypingStart.
    if (activity.kind == Activity::Kind::enteringPassword)
        return true;
    if (!ownTypingStart || t < *ownTypingStart)
        return false;
    // A start without an end means the entry is still open. Once it has ended, the grace covers
    // keys reported late: from 100 to 102 with a grace of 1 s, times from 100 to 103 are own
    // typing.
    if (!ownTypingEnd)
        return true;
    return t <= *ownTypingEnd + limits.ownTypingGrace;
}

// Callers must set lastProbeEnd first, because the next probe is timed from it.
void FaceUnlockPolicy::noteAutomaticMiss(FaceScanTrigger trigger, double now)
{
    if (trigger == FaceScanTrigger::returned) {
        returnMisses += 1;
        if (!limits.returnCooldown.empty()) {
            // Repeated misses wait longer, up to the last entry: with cooldowns of 10 and 30 s,
            // the first miss waits 10 s, the second and later ones 30 s. No probe is scheduled
            // after a return scan.
            const auto index = std::min<qint64>(returnMisses, qint64(limits.returnCooldown.size())) - 1;
            returnCooldownUntil = now + limits.returnCooldown[size_t(index)];
        }
    } else if (trigger == FaceScanTrigger::automatic) {
        scheduleNextProbe();
    }
}

void FaceUnlockPolicy::scheduleNextProbe()
{
    // With a limit of 3, probes 1 and 2 each schedule a successor and probe 3 does not. Further
    // probes then need an event such as input.
    if (probesSinceWake < limits.scheduledProbesPerWake && isVisible)
        scheduledProbe = nextProbeAllowedAt();
    else
        scheduledProbe.reset();
}

// Clears what belongs to one lock. The history, the limits, the automatic setting and the two
// camera-missing flags stay, since they hold across locks. Callers must read activity and
// lastMatch before this.
void FaceUnlockPolicy::resetForLock()
{
    activity = Activity::idle();
    isLocked = isVisible = typedSinceWake = isPasswordOnly = false;
    automaticOffForLock = automaticCameraFailed = sawInputThisWake = false;
    automaticScans = automaticMisses = failures = probesSinceWake = returnMisses = 0;
    lockCameraSeconds = 0;
    lockedAt.reset();
    visibleSince.reset();
    manualLockUntil.reset();
    relockQuietUntil.reset();
    lastProbeEnd.reset();
    scheduledProbe.reset();
    ownTypingStart.reset();
    ownTypingEnd.reset();
    lastMatch.reset();
    returnCooldownUntil.reset();
    displaySleptAt.reset();
}

// Events.

std::vector<Command> FaceUnlockPolicy::handle(const Event& event, double now)
{
    using Kind = Event::Kind;
    switch (event.kind) {
    case Kind::locked:
        return locked(event, now);
    case Kind::visibilityChanged:
        return visibilityChanged(event, now);
    case Kind::input:
        if (!isLocked || !isVisible)
            return {};
        // Noted even during a look, so the tip can still follow when a running probe ends.
        markInput(event.at);
        return activity.kind == Activity::Kind::idle ? startProbeIfAllowed(now) : std::vector<Command>{};
    case Kind::userReturned:
        return userReturned(event, now);
    case Kind::keyTyped:
        return keyTyped(event.at, now);
    case Kind::camerasChanged:
        return camerasChanged(event, now);
    case Kind::scanEnded:
        return scanEnded(event.result, now);
    case Kind::passwordEntryEnded:
        return passwordEntryEnded(event.outcome, now);
    case Kind::unlocked:
        return didUnlock(now);
    case Kind::click:
        return requestScan(FaceScanTrigger::click, now);
    case Kind::modifierDoubleTap:
        return requestScan(FaceScanTrigger::keyboard, now);
    case Kind::probeSawAttention:
        return probeSawAttention(now);
    case Kind::probeCameraFailed:
        return probeCameraFailed(now);
    case Kind::tick:
        return tick(now);
    }
    return {};
}

std::vector<Command> FaceUnlockPolicy::locked(const Event& event, double now)
{
    // Read before the reset wipes it; otherwise a look left over from before would get no
    // stopCamera.
    const bool wasIdle = activity.kind == Activity::Kind::idle;
    resetForLock();
    isLocked = true;
    lockedAt = now;
    // One age serves both lists, so it must be the longer of the two windows, or entries that a
    // limit still counts would be lost.
    history.prune(now, std::max(limits.automaticUnlockWindow, kHourWindow));
    // Input just before the lock on a lit display suggests that the user locked by hand, so
    // automatic looks wait instead of unlocking again at once.
    if (event.displayAwake && event.lastInputAgo <= limits.manualLockInput)
        manualLockUntil = now + limits.manualLockQuiet;
    if (history.lastFaceUnlock) {
        const double elapsed = now - *history.lastFaceUnlock;
        // With a limit of 10 s and a face unlock 4 s ago, looks stay quiet for 6 s more. If the
        // clock was set back, elapsed is negative and counts as 0, which caps the quiet time at 10
        // s.
        if (elapsed < limits.relockAfterFaceUnlock)
            relockQuietUntil = now + (limits.relockAfterFaceUnlock - std::max(0.0, elapsed));
    }
    std::vector<Command> result;
    if (!wasIdle)
        result.push_back(Command::stopCamera());
    // Comes after the quiet times are set, because the probe is tested against them.
    if (event.visible) {
        isVisible = true;
        visibleSince = now;
        append(result, startProbeIfAllowed(now));
    }
    return result;
}

std::vector<Command> FaceUnlockPolicy::visibilityChanged(const Event& event, double now)
{
    // A repeated report of the same visibility must not pass, or it would reset the counts of this
    // wake.
    if (!isLocked || event.visible == isVisible)
        return {};
    isVisible = event.visible;
    if (!event.visible) {
        visibleSince.reset();
        scheduledProbe.reset();
        // Display sleep ends both quiet times, so the next wake may look at once. Hiding without
        // sleep, as with a screensaver, keeps them.
        if (event.displayAsleep) {
            manualLockUntil.reset();
            relockQuietUntil.reset();
            displaySleptAt = now;
        }
        return endLook(now);
    }
    // Takes the sleep time and clears it in one step, so it serves a single wake and
    // automaticBlock no longer sees the display as asleep.
    const auto sleptAt = std::exchange(displaySleptAt, std::nullopt);
    visibleSince = now;
    // Reset before any look is tried below, since typedSinceWake and the cooldown would block it.
    typedSinceWake = sawInputThisWake = false;
    probesSinceWake = returnMisses = 0;
    lastProbeEnd.reset();
    scheduledProbe.reset();
    returnCooldownUntil.reset();
    if (!sleptAt)
        return startProbeIfAllowed(now);
    automaticCameraFailed = false;
    // A long enough sleep renews the scan count and the camera seconds of this lock. Misses,
    // failures and the hourly budget go on counting.
    if (now - *sleptAt >= limits.capResetAfterDisplayOff) {
        automaticScans = 0;
        lockCameraSeconds = 0;
    }
    // Input later than the start of the sleep points to a user who woke the display, so a scan is
    // tried first. Older input says nothing about who is there now.
    if (event.lastInputAt && *event.lastInputAt > *sleptAt) {
        if (auto commands = startReturnScanIfAllowed(*event.lastInputAt, now); !commands.empty())
            return commands;
    }
    return startProbeIfAllowed(now);
}

std::vector<Command> FaceUnlockPolicy::userReturned(const Event& event, double now)
{
    if (!isLocked || !isVisible)
        return {};
    // After a long enough absence the earlier misses and typing no longer hold back a look, as
    // they may belong to an earlier visit.
    if (event.idleFor >= limits.returnRestart) {
        returnMisses = 0;
        returnCooldownUntil.reset();
        typedSinceWake = false;
    }
    if (auto commands = startReturnScanIfAllowed(event.at, now); !commands.empty())
        return commands;
    // startReturnScanIfAllowed marks the input itself when it starts, so this covers the case
    // where it did not.
    markInput(event.at);
    return activity.kind == Activity::Kind::idle ? startProbeIfAllowed(now) : std::vector<Command>{};
}

// Typing means the user has chosen the password, so it ends the look, a requested scan included,
// and blocks automatic looks until the next showing or a long absence.
std::vector<Command> FaceUnlockPolicy::keyTyped(double at, double now)
{
    // Keys right after the lock or the showing are ignored, so the key that locked or woke the
    // screen does not count as typing. With visibleSince 50 and wakeKeyGrace 1, a key at 50.9 is
    // ignored and one at 51 counts.
    if (!isLocked || (lockedAt && at < *lockedAt + limits.lockKeyGrace) || !isVisible || !visibleSince ||
        at < *visibleSince + limits.wakeKeyGrace || isOwnTyping(at) ||
        activity.kind == Activity::Kind::enteringPassword)
        return {};
    typedSinceWake = true;
    scheduledProbe.reset();
    return endLook(now);
}

std::vector<Command> FaceUnlockPolicy::camerasChanged(const Event& event, double now)
{
    // Stored even while unlocked, so the next lock starts out knowing which cameras there are.
    automaticCameraMissing = !event.automatic;
    requestCameraMissing = !event.onRequest;
    if (!isLocked)
        return {};
    std::vector<Command> result;
    const bool manualScan =
        activity.kind == Activity::Kind::scanning && !isAutomaticTrigger(activity.trigger);
    const bool automaticLook =
        activity.kind == Activity::Kind::probing ||
        (activity.kind == Activity::Kind::scanning && isAutomaticTrigger(activity.trigger));
    // A look stops only when the camera for its own kind is gone: a requested scan goes on when
    // just the automatic camera disappears.
    if ((manualScan && !event.onRequest) || (automaticLook && !event.automatic))
        result = endLook(now);
    if (event.automatic) {
        automaticCameraFailed = false;
        // Appended after the commands of endLook, so the old look is stopped before a new probe
        // starts.
        append(result, startProbeIfAllowed(now));
    } else {
        scheduledProbe.reset();
    }
    return result;
}

std::vector<Command> FaceUnlockPolicy::scanEnded(FaceScanResult result, double now)
{
    // A result that arrives after the scan was cut short or timed out is dropped here, so it is
    // neither charged nor counted twice.
    if (activity.kind != Activity::Kind::scanning)
        return {};
    const auto trigger = activity.trigger;
    const bool automatic = isAutomaticTrigger(trigger);
    if (automatic) {
        // cameraSince and not since: a scan that grew out of a probe has used the camera from the
        // start of that probe.
        charge(activity.cameraSince, now);
        lastProbeEnd = now;
    }
    activity = Activity::idle();
    switch (result) {
    case FaceScanResult::matched:
        // Kept for didUnlock, which needs the trigger and the time to credit the unlock to this
        // match.
        lastMatch = Match{trigger, now};
        activity = Activity::enteringPassword(now);
        // Set before the password is entered, so that the keys sent for it are not taken for the
        // user's.
        ownTypingStart = now;
        ownTypingEnd.reset();
        scheduledProbe.reset();
        return {Command::show(Feedback::recognized(automatic)), Command::enterPassword()};
    case FaceScanResult::notRecognized:
        // Failures count scans of every trigger, automaticMisses the automatic ones alone. With
        // failuresPerLock 5, the fourth failure may still lead to another look and the fifth
        // leaves only the password.
        failures += 1;
        if (automatic)
            automaticMisses += 1;
        if (failures < limits.failuresPerLock) {
            if (automatic)
                noteAutomaticMiss(trigger, now);
            return {Command::show(Feedback::notRecognized(automatic))};
        }
        isPasswordOnly = true;
        scheduledProbe.reset();
        return {Command::show(Feedback::of(Feedback::Kind::passwordNeeded))};
    case FaceScanResult::noFace:
        // No face is not a failure and does not move towards password only, but it still sets the
        // cooldown or the next probe.
        if (automatic)
            noteAutomaticMiss(trigger, now);
        return {Command::show(Feedback::of(Feedback::Kind::idle))};
    case FaceScanResult::cameraUnavailable:
        if (automatic) {
            // Blocks automatic looks until a wake or a camera change. The user is told about the
            // camera only for a scan they asked for.
            automaticCameraFailed = true;
            scheduledProbe.reset();
            return {Command::show(Feedback::of(Feedback::Kind::idle))};
        }
        return {Command::show(Feedback::of(Feedback::Kind::unavailable))};
    }
    return {};
}

std::vector<Command> FaceUnlockPolicy::passwordEntryEnded(PasswordEntryOutcome outcome, double now)
{
    if (activity.kind != Activity::Kind::enteringPassword)
        return {};
    activity = Activity::idle();
    // Closes the own typing period and starts its grace, so late keys of this entry are still
    // recognised.
    ownTypingEnd = now;
    switch (outcome) {
    case PasswordEntryOutcome::interrupted:
        // Treated like typing: automatic looks pause, but the next wake allows them again.
        typedSinceWake = true;
        return {Command::show(Feedback::of(Feedback::Kind::keyboardBusy))};
    case PasswordEntryOutcome::unavailable:
        // Ends automatic looks for this lock, while a click may still scan; a rejected entry below
        // sets isPasswordOnly, which refuses clicks too.
        automaticOffForLock = true;
        return {Command::show(Feedback::of(Feedback::Kind::unavailable))};
    case PasswordEntryOutcome::missingPassword:
        automaticOffForLock = true;
        return {Command::show(Feedback::of(Feedback::Kind::passwordNeeded))};
    case PasswordEntryOutcome::rejected:
        isPasswordOnly = true;
        return {Command::show(Feedback::of(Feedback::Kind::passwordNeeded))};
    case PasswordEntryOutcome::faceRejected:
        isPasswordOnly = true;
        return {Command::show(Feedback::of(Feedback::Kind::faceNeedsSetup))};
    }
    return {};
}

std::vector<Command> FaceUnlockPolicy::didUnlock(double now)
{
    // Credits the unlock to the face only if a match came shortly before. Without one, as after a
    // typed password, the history stays unchanged.
    if (lastMatch && now - lastMatch->at <= limits.matchToUnlock) {
        history.lastFaceUnlock = now;
        // Counts from 1 up and stops at 5: no value becomes 1, 4 becomes 5, and 5 stays 5.
        history.faceUnlocks = std::min<qint64>(history.faceUnlocks.value_or(0) + 1, 5);
        if (isAutomaticTrigger(lastMatch->trigger))
            history.automaticUnlocks.push_back(now);
    }
    std::vector<Command> result;
    // Unlocking can interrupt a look, so it is charged and stopped here, before the reset forgets
    // when it started.
    if (activity.kind == Activity::Kind::probing) {
        charge(activity.since, now);
        result.push_back(Command::stopCamera());
    } else if (activity.kind == Activity::Kind::scanning) {
        if (isAutomaticTrigger(activity.trigger))
            charge(activity.cameraSince, now);
        result.push_back(Command::stopCamera());
    }
    resetForLock();
    return result;
}

// Skips automaticBlock, so quiet times, cooldowns and camera budgets do not hold back a user who
// asks.
std::vector<Command> FaceUnlockPolicy::requestScan(FaceScanTrigger trigger, double now)
{
    if (!isLocked || requestCameraMissing)
        return {};
    if (isPasswordOnly)
        return {Command::show(Feedback::of(Feedback::Kind::passwordNeeded))};
    switch (activity.kind) {
    case Activity::Kind::enteringPassword:
        return {};
    case Activity::Kind::scanning:
        // A second click leaves the requested scan running; an automatic one is charged and
        // replaced.
        if (!isAutomaticTrigger(activity.trigger))
            return {};
        charge(activity.cameraSince, now);
        lastProbeEnd = now;
        break;
    case Activity::Kind::probing:
        charge(activity.since, now);
        lastProbeEnd = now;
        break;
    case Activity::Kind::idle:
        break;
    }
    scheduledProbe.reset();
    // The camera start is reset to now because the time before it was just charged to the
    // automatic look.
    activity = Activity::scanning(trigger, now, now);
    return {Command::startScan(trigger, limits.scanTimeout, false, 0)};
}

std::vector<Command> FaceUnlockPolicy::probeSawAttention(double now)
{
    if (activity.kind != Activity::Kind::probing)
        return {};
    const double since = activity.since;
    // The probe so far is not charged yet, so it is taken off both budgets by hand. With 50 of 60
    // s used this lock, 90 of 120 s this hour and 3 s of probe, rest is min(7, 27) = 7.
    const double elapsed = std::max(0.0, now - since);
    const double hour = history.cameraSeconds(now, kHourWindow);
    const auto block = automaticBlock(now);
    const double rest = std::max(0.0, std::min(limits.cameraSecondsPerLock - lockCameraSeconds - elapsed,
                                               limits.cameraSecondsPerHour - hour - elapsed));
    // A budget block is let through because it asks for a whole probe window, while here rest
    // against the smallest useful scan decides.
    if ((!block || *block == Block::cameraBudget) && rest >= limits.minimumAutomaticScan) {
        automaticScans += 1;
        // Keeps the probe's start as cameraSince, so the end of the scan charges both at once;
        // charging here as well would count the probe twice.
        activity = Activity::scanning(FaceScanTrigger::automatic, now, since);
        return {Command::startScan(FaceScanTrigger::automatic, std::min(rest, limits.scanTimeout), true,
                                   limits.automaticAttentiveFrames)};
    }
    charge(since, now);
    activity = Activity::idle();
    lastProbeEnd = now;
    return {Command::stopCamera(), Command::show(Feedback::of(Feedback::Kind::idle))};
}

std::vector<Command> FaceUnlockPolicy::probeCameraFailed(double now)
{
    if (activity.kind != Activity::Kind::probing)
        return {};
    automaticCameraFailed = true;
    // The time until the failure is charged too, and no probe is scheduled, as
    // automaticCameraFailed would block it.
    charge(activity.since, now);
    activity = Activity::idle();
    scheduledProbe.reset();
    return {Command::stopCamera(), Command::show(Feedback::of(Feedback::Kind::idle))};
}

std::vector<Command> FaceUnlockPolicy::tick(double now)
{
    switch (activity.kind) {
    case Activity::Kind::probing: {
        // An early tick does nothing, so the caller may send ticks more often than nextDeadline
        // asks.
        if (now < activity.since + limits.probeWindow)
            return {};
        charge(activity.since, now);
        activity = Activity::idle();
        // Must precede scheduleNextProbe, which adds the backoff to it.
        lastProbeEnd = now;
        scheduleNextProbe();
        std::vector<Command> result{Command::stopCamera(), Command::show(Feedback::of(Feedback::Kind::idle))};
        // Shown once, when a probe ran out although there was input in this wake. tipShown lives
        // in the history, so later locks do not show it again. It follows the idle feedback, which
        // would otherwise replace it.
        if (sawInputThisWake && !history.tipShown) {
            history.tipShown = true;
            result.push_back(Command::show(Feedback::of(Feedback::Kind::tip)));
        }
        return result;
    }
    case Activity::Kind::scanning: {
        // Steps in when no scanEnded arrived in time. It is handled like a scan without a face: no
        // failure is counted, but an automatic one gets its cooldown or next probe.
        if (now < activity.since + limits.scanTimeout + kScanDeadlineGrace)
            return {};
        const auto trigger = activity.trigger;
        const double cameraSince = activity.cameraSince;
        activity = Activity::idle();
        if (isAutomaticTrigger(trigger)) {
            charge(cameraSince, now);
            lastProbeEnd = now;
            noteAutomaticMiss(trigger, now);
        }
        return {Command::stopCamera(), Command::show(Feedback::of(Feedback::Kind::idle))};
    }
    case Activity::Kind::idle:
        if (scheduledProbe && now >= *scheduledProbe) {
            // Cleared first, so a probe that is refused now is not tried again on each later tick.
            scheduledProbe.reset();
            return startProbeIfAllowed(now);
        }
        return {};
    case Activity::Kind::enteringPassword:
        return {};
    }
    return {};
}

} // namespace lumrik
