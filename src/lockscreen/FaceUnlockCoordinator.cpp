/*
 * Runs face unlock from the moment the screen locks until it is unlocked. arm() gathers readiness,
 * session state and idle time one after the other, and armReady() then starts the policy. From
 * there on key presses, camera results and timers become events for handle(), which asks the
 * policy, saves its history, logs, carries out the commands and renews timers and watches.
 * carryOut() may feed a failure straight back into handle(). m_lockSession numbers the locks so
 * that answers meant for an earlier one can be dropped, and didUnlock() ends the round.
 */
#include "lockscreen/FaceUnlockCoordinator.h"

#include "lockscreen/CameraFaceLooks.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceUnlockCameraHint.h"
#include "lockscreen/FaceUnlockVault.h"
#include "platform/LockInputWatch.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

using Event = FaceUnlockPolicy::Event;
using Command = FaceUnlockPolicy::Command;
using Feedback = FaceUnlockPolicy::Feedback;

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString seconds(double value)
{
    return QString::number(value, 'f', 1);
}

// The caller picks the word for false, so the camera line reads "automatic none" instead of
// "automatic no".
QString yesNo(bool value, const char* no)
{
    return value ? QStringLiteral("yes") : QString::fromLatin1(no);
}

QString feedbackName(const Feedback& feedback)
{
    switch (feedback.kind) {
    case Feedback::Kind::recognized:
        return QStringLiteral("recognized(quiet: %1)").arg(flagText(feedback.quiet));
    case Feedback::Kind::notRecognized:
        return QStringLiteral("notRecognized(quiet: %1)").arg(flagText(feedback.quiet));
    case Feedback::Kind::idle:
        return QStringLiteral("idle");
    case Feedback::Kind::tip:
        return QStringLiteral("tip");
    case Feedback::Kind::passwordNeeded:
        return QStringLiteral("passwordNeeded");
    case Feedback::Kind::faceNeedsSetup:
        return QStringLiteral("faceNeedsSetup");
    case Feedback::Kind::keyboardBusy:
        return QStringLiteral("keyboardBusy");
    // Leaves the switch for the return below it, which also gives a text for a value outside the
    // enum. The other switches over kinds here end the same way.
    case Feedback::Kind::unavailable:
        break;
    }
    return QStringLiteral("unavailable");
}

QString outcomeName(FaceUnlockPolicy::PasswordEntryOutcome outcome)
{
    using Outcome = FaceUnlockPolicy::PasswordEntryOutcome;
    switch (outcome) {
    case Outcome::interrupted:
        return QStringLiteral("interrupted");
    case Outcome::unavailable:
        return QStringLiteral("unavailable");
    case Outcome::missingPassword:
        return QStringLiteral("missingPassword");
    case Outcome::rejected:
        return QStringLiteral("rejected");
    case Outcome::faceRejected:
        break;
    }
    return QStringLiteral("faceRejected");
}

} // namespace

// The log texts of events and commands.
QString faceUnlockEventText(const Event& event, double now)
{
    switch (event.kind) {
    case Event::Kind::locked:
        return QStringLiteral("Locked (last input %1 s before, display %2, lock screen %3)")
            .arg(seconds(event.lastInputAgo),
                 event.displayAwake ? QStringLiteral("on") : QStringLiteral("off"),
                 event.visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
    case Event::Kind::visibilityChanged:
        if (!event.visible)
            return QStringLiteral("Lock screen gone (%1)")
                .arg(event.displayAsleep ? QStringLiteral("display asleep")
                                         : QStringLiteral("screensaver or display off"));
        // now and the event's times share the scale of referenceTime(): with now at 1000.0 and the
        // last input at 987.7 the text says 12.3 s.
        return event.lastInputAt ? QStringLiteral("Lock screen back, last input %1 s ago")
                                       .arg(seconds(now - *event.lastInputAt))
                                 : QStringLiteral("Lock screen back");
    case Event::Kind::input:
        return QStringLiteral("Input %1 s ago").arg(seconds(now - event.at));
    case Event::Kind::userReturned:
        return QStringLiteral("Someone is back: input %1 s ago after %2 s idle")
            .arg(seconds(now - event.at), seconds(event.idleFor));
    case Event::Kind::keyTyped:
        return QStringLiteral("Key %1 s ago").arg(seconds(now - event.at));
    case Event::Kind::camerasChanged:
        return QStringLiteral("Cameras: automatic %1, on request %2")
            .arg(yesNo(event.automatic, "none"), yesNo(event.onRequest, "none"));
    case Event::Kind::scanEnded:
        return QStringLiteral("Scan ended: ") + faceScanResultName(event.result);
    case Event::Kind::passwordEntryEnded:
        return QStringLiteral("Unlock request ended: ") + outcomeName(event.outcome);
    case Event::Kind::unlocked:
        return QStringLiteral("Unlocked");
    case Event::Kind::click:
        return QStringLiteral("Click on the notch");
    case Event::Kind::modifierDoubleTap:
        return QStringLiteral("\u2303 double tap");
    case Event::Kind::probeSawAttention:
        return QStringLiteral("Probe saw an attentive face");
    case Event::Kind::probeCameraFailed:
        return QStringLiteral("Probe camera failed");
    case Event::Kind::tick:
        break;
    }
    return QStringLiteral("Tick");
}

QString faceUnlockCommandsText(const std::vector<Command>& commands)
{
    // Gives the log line a right-hand side when the policy decided to do nothing.
    if (commands.empty())
        return QStringLiteral("nothing");
    QStringList texts;
    for (const auto& command : commands) {
        switch (command.kind) {
        case Command::Kind::startProbe:
            texts << QStringLiteral("probe %1 s").arg(seconds(command.window));
            break;
        case Command::Kind::startScan:
            texts << QStringLiteral("scan (%1) %2 s")
                         .arg(faceScanTriggerName(command.trigger), seconds(command.timeout));
            break;
        case Command::Kind::show:
            texts << QStringLiteral("show ") + feedbackName(command.feedback);
            break;
        case Command::Kind::stopCamera:
            texts << QStringLiteral("camera off");
            break;
        case Command::Kind::enterPassword:
            texts << QStringLiteral("unlock request");
            break;
        }
    }
    return texts.join(QStringLiteral(", "));
}

// The delegated constructor stores the services first, and the body then replaces their idle
// readers, key watch and looks with real ones. The clock and the scheduler must be set, since both
// are dereferenced here.
FaceUnlockCoordinator::FaceUnlockCoordinator(Services services, WithDisplayLooks)
    : FaceUnlockCoordinator(std::move(services))
{
    // The display's input while locked: keys (only that one was pressed, and whether it was Control) and
    // the idle time; watched only while armed and locked.
    auto* watch = LockInputWatch::make(*m_services.clock, *m_services.scheduler, qApp);
    QObject::connect(watch, &LockInputWatch::keyPressed, watch, [this] { keyPressed(); });
    QObject::connect(watch, &LockInputWatch::modifiersChanged, watch,
                     [this](int modifiers) { modifiersChanged(modifiers); });
    m_services.idleSeconds = [watch] { return watch->idleSeconds(); };
    m_services.readIdle = [watch](std::function<void(std::optional<double>)> done) {
        watch->readIdle(std::move(done));
    };
    m_services.watchKeys = [watch](bool on) { watch->setWatching(on); };
    // The camera's looks, through the camera the Camera setting chooses as each look starts.
    auto looks = std::make_unique<CameraFaceLooks>(
        *m_services.scheduler,
        [this](std::function<void(std::optional<StoredFaceTemplate>)> done) {
            // m_loadFace is looked up when a face is wanted, not when this function is made, so
            // setFaceLoader() may be called after construction. Without a loader the looks are
            // told that there is no face.
            if (m_loadFace)
                m_loadFace(std::move(done));
            else
                done(std::nullopt);
        },
        [analyzer = m_services.analyzer ? m_services.analyzer
                                        : std::make_shared<FaceAnalyzer>()](FaceCamera::Mode mode) {
            // Each camera made here shares the one analyser captured above, taken from the
            // services or created once.
            return std::make_unique<FaceCamera>(mode, FrameSource::make(), analyzer);
        },
        [this] { return m_services.cameras(); });
    // What a look finds out comes back as an event and takes the same way through the policy as
    // input and timers.
    looks->setReport([this](const Event& event) { handle(event); });
    looks->setTaughtHandler([this](FaceScanResult result, std::optional<FaceUnlockLesson> lesson) {
        scanTaught(result, std::move(lesson));
    });
    // The camera looks on request go through, checked against the face each lock reads.
    looks->setFaceReadHandler([this](const StoredFaceTemplate& face) {
        // The camera is merely noted while the screen is locked; didUnlock() passes it on for the
        // hint.
        if (const auto camera = FaceUnlockCameraHint::cameraNeedingSetup(m_services.cameras(), face.face))
            noteCameraNeedingSetup(*camera);
        // The cameras the face is set up with may differ from what arming told the policy.
        if (m_isArmed && m_services.looks)
            reportCameras(m_services.looks->cameraReport(), false);
    });
    // The services hold a plain pointer and m_ownLooks the ownership. The pointer is taken first
    // because the move leaves looks empty.
    m_services.looks = looks.get();
    m_ownLooks = std::move(looks);
}

void FaceUnlockCoordinator::setFaceLoader(
    std::function<void(std::function<void(std::optional<StoredFaceTemplate>)>)> load)
{
    m_loadFace = std::move(load);
}

// arm() calls the reader at each lock, so a new one counts from the next lock on.
void FaceUnlockCoordinator::setReadinessReader(
    std::function<void(std::function<void(const FaceUnlockReadiness&)>)> read)
{
    m_services.readReadiness = std::move(read);
}

// m_services has to be initialised before m_policy, whose history is loaded through it; the
// parameter itself has been moved from by then. Without defaults the policy starts with an empty
// history.
FaceUnlockCoordinator::FaceUnlockCoordinator(Services services)
    : m_services(std::move(services)),
      m_policy(FaceUnlockPolicy::Limits(),
               m_services.defaults ? FaceUnlockHistory::load(*m_services.defaults) : FaceUnlockHistory())
{
    // Without a session or a scheduler there is no request object, and carryOut() answers an
    // unlock request with "unavailable".
    if (m_services.session && m_services.scheduler)
        m_request = std::make_unique<FaceUnlockRequest>(*m_services.session, *m_services.scheduler);
}

FaceUnlockCoordinator::~FaceUnlockCoordinator()
{
    *m_alive = false;
    // The connection was made without a context object, so Qt would not end it when this object
    // goes. It would stay for as long as the camera watch lives.
    QObject::disconnect(m_camerasConnection);
}

void FaceUnlockCoordinator::start()
{
    // A second connection would run camerasChanged() twice for each signal. The camera watch
    // itself is not started here but at the first armed lock.
    if (m_started)
        return;
    m_started = true;
    if (m_services.cameraWatch) {
        std::weak_ptr<bool> alive = m_alive;
        m_camerasConnection =
            QObject::connect(m_services.cameraWatch, &FaceCameraWatch::changed, [this, alive] {
                if (!alive.expired())
                    camerasChanged();
            });
    }
}

// Seconds since 2001-01-01 UTC with milliseconds as the fraction: one and a half seconds after
// that date is 1.5. Event times, deadlines and the return detector use this scale, so they can be
// subtracted from one another.
double FaceUnlockCoordinator::referenceTime(const QDateTime& time)
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return static_cast<double>(reference.msecsTo(time)) / 1000.0;
}

double FaceUnlockCoordinator::now() const
{
    return referenceTime(m_services.clock->now());
}

// Keeps "unknown" apart from 0, which means input just now; pollInput() relies on the difference.
// A negative reading is raised to 0, so the last input cannot lie in the future.
std::optional<double> FaceUnlockCoordinator::idleReading() const
{
    const auto seconds = m_services.idleSeconds ? m_services.idleSeconds() : std::nullopt;
    if (!seconds)
        return std::nullopt;
    return std::max(0.0, *seconds);
}

// For callers that need a number: an unknown idle time counts as 0, as if there had been input
// this moment.
double FaceUnlockCoordinator::idle() const
{
    return idleReading().value_or(0.0);
}

// Without a way to ask about the display, the lock screen counts as visible.
bool FaceUnlockCoordinator::lockScreenVisible() const
{
    return !(m_services.displayAsleep && m_services.displayAsleep());
}

void FaceUnlockCoordinator::arm()
{
    // Raising the number first makes the answers still on their way for an earlier arm() stale.
    // What that lock left behind, a running look, a noted camera or a lesson, is cleared before
    // the new round of questions begins.
    const qint64 lock = ++m_lockSession;
    if (m_services.looks)
        m_services.looks->stop();
    m_isArmed = false;
    m_cameraNeedingSetup.reset();
    m_pendingLesson.reset();
    std::weak_ptr<bool> alive = m_alive;
    // The local facts first (off the GUI thread), then our logind session, read afresh.
    auto withSession = [this, alive, lock](FaceUnlockReadiness readiness) {
        if (alive.expired() || lock != m_lockSession)
            return;
        if (!m_services.session) {
            // Without a session object nothing can be asked, so the problem is entered by hand and
            // armWith() is reached all the same.
            readiness.session.problem = SessionUnlock::Problem::noManager;
            armWith(readiness, lock);
            return;
        }
        m_services.session->readState(
            [this, alive, lock, readiness](const SessionUnlock::State& state) mutable {
                // Checks only that the coordinator still exists; armWith() compares the lock
                // number itself.
                if (alive.expired())
                    return;
                readiness.session = state;
                armWith(readiness, lock);
            });
    };
    if (m_services.readReadiness)
        m_services.readReadiness(withSession);
    else
        withSession(FaceUnlockReadiness{});
}

void FaceUnlockCoordinator::armWith(const FaceUnlockReadiness& readiness, qint64 lock)
{
    if (lock != m_lockSession)
        return;
    const QStringList reasons = readiness.notReadyReasons();
    if (!reasons.isEmpty()) {
        qCInfo(log::faceUnlock).noquote() << FaceUnlockReadiness::notArmedLine(reasons);
        // A lock that cannot be served is reported to the policy as unlocked, so it plans no looks
        // for it. m_isArmed stays false from arm().
        handle(Event::of(Event::Kind::unlocked));
        updateWatching();
        return;
    }
    // The idle time at the lock tells how it began (by hand, or after the user left).
    if (!m_services.readIdle) {
        armReady(lock, idle());
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    // The answer may come after an unlock or another lock, and the number tells it apart. An
    // unknown idle time counts as 0, as in idle().
    m_services.readIdle([this, alive, lock](std::optional<double> seconds) {
        if (!alive.expired() && lock == m_lockSession)
            armReady(lock, std::max(0.0, seconds.value_or(0.0)));
    });
}

void FaceUnlockCoordinator::armReady(qint64 lock, double idleAtLock)
{
    if (lock != m_lockSession)
        return;
    // Set before the face is reloaded, because the face-read handler ignores cameras and hints
    // while not armed.
    m_isArmed = true;
    // Read afresh at each lock: a face set up again or deleted since counts from this lock on.
    if (m_services.looks)
        m_services.looks->reloadFace();
    // Starting a look when the user returns is the default when nobody supplies the setting.
    const bool startsOnReturn = !m_services.startsOnReturn || m_services.startsOnReturn();
    // Cameras that come and go are followed from the first armed lock on.
    if (m_services.cameraWatch)
        m_services.cameraWatch->start();
    const auto cameras = m_services.looks ? m_services.looks->cameraReport() : FaceUnlockCameraReport{};
    qCInfo(log::faceUnlock).noquote() << QStringLiteral("Lock: armed, starts on return %1, %2")
                                             .arg(flagText(startsOnReturn), cameras.description);
    // Forgetting the last report and forcing a new one tells the policy about the cameras at each
    // lock, even if they are unchanged. This comes before the locked event, so the policy knows
    // them when it decides on a first look.
    m_reportedCameras.reset();
    reportCameras(cameras, true);
    const double t = now();
    m_returnDetector = LockReturnDetector::armed(t, idleAtLock);
    qCInfo(log::faceUnlock).noquote()
        << QStringLiteral("Return detector started (idle at lock %1 s)").arg(seconds(idleAtLock));
    m_doubleTap.reset();
    // Set before the locked event, since handling that event may already lead to an automatic
    // look.
    m_policy.automaticLooksAllowed = startsOnReturn;
    handle(Event::locked(idleAtLock, !(m_services.displayAsleep && m_services.displayAsleep()),
                         lockScreenVisible()));
    updateWatching();
}

std::pair<bool, bool> FaceUnlockCoordinator::didUnlock()
{
    const bool armed = m_isArmed;
    // True when this lock's own request marked its number in m_typedSession. The comparison has to
    // come before the number is raised below.
    const bool byFace = m_typedSession && *m_typedSession == m_lockSession;
    // Runs before the state of this lock is cleared, and takes the pending lesson whether or not
    // it is used.
    learnFromMatch(byFace);
    m_typedSession.reset();
    // A new number: answers of this lock's request that arrive later are dropped.
    ++m_lockSession;
    handle(Event::of(Event::Kind::unlocked));
    if (m_services.looks)
        m_services.looks->stop();
    m_isArmed = false;
    updateWatching();
    // The exchange empties the note in any case, so a camera seen during this lock cannot raise a
    // hint after a later one.
    if (auto camera = std::exchange(m_cameraNeedingSetup, std::nullopt); camera && m_services.postCameraHint)
        m_services.postCameraHint(*camera);
    return {armed, byFace};
}

void FaceUnlockCoordinator::camerasChanged()
{
    if (!m_isArmed || !m_policy.isLocked || !m_services.looks)
        return;
    const auto cameras = m_services.looks->cameraReport();
    if (cameras.activeCameraGone) {
        qCInfo(log::faceUnlock).noquote()
            << QStringLiteral("The camera in use went away (%1)").arg(cameras.description);
        // Read before the look is stopped, because the kind of look that was running decides which
        // failure the policy is told.
        const auto activity = m_policy.activity.kind;
        m_services.looks->stop();
        if (activity == FaceUnlockPolicy::Activity::Kind::probing)
            handle(Event::of(Event::Kind::probeCameraFailed));
        else if (activity == FaceUnlockPolicy::Activity::Kind::scanning)
            handle(Event::scanEnded(FaceScanResult::cameraUnavailable));
    }
    // Forced when the active camera went away, so the policy hears of the cameras again even if
    // the pair of ids is the same as last time.
    reportCameras(cameras, cameras.activeCameraGone);
}

void FaceUnlockCoordinator::reportCameras(const FaceUnlockCameraReport& cameras, bool force)
{
    // The ids are compared, but the policy learns only whether there is a camera of each sort.
    // Changing from one camera to another therefore sends an event whose two flags may be the same
    // as before.
    const std::pair ids{cameras.automatic, cameras.onRequest};
    if (!force && m_reportedCameras == ids)
        return;
    m_reportedCameras = ids;
    handle(Event::camerasChanged(cameras.automatic.has_value(), cameras.onRequest.has_value()));
}

void FaceUnlockCoordinator::scanTaught(FaceScanResult result, std::optional<FaceUnlockLesson> lesson)
{
    // A scan without a verdict on the face leaves an earlier lesson in place.
    if (result == FaceScanResult::matched || result == FaceScanResult::notRecognized)
        m_pendingLesson = std::move(lesson);
}

// Ignored unless armed. A later camera replaces an earlier one, so a lock leads to one hint at
// most.
void FaceUnlockCoordinator::noteCameraNeedingSetup(const FaceCameraDevice& camera)
{
    if (!m_isArmed)
        return;
    qCInfo(log::faceUnlock).noquote()
        << QStringLiteral("The face is not set up with the camera in use (\"%1\"): a hint follows the unlock")
               .arg(camera.name);
    m_cameraNeedingSetup = camera;
}

void FaceUnlockCoordinator::learnFromMatch(bool byFace)
{
    // Taken out before the tests, so a lesson is used at most once and one from a lock that was
    // opened another way is dropped.
    const auto pending = std::exchange(m_pendingLesson, std::nullopt);
    // Only a match whose request unlocked this lock teaches: another unlock says nothing about the face.
    if (!pending || !byFace || !m_services.learn)
        return;
    // Rounded for the log line alone, 0.8342 to 0.83; the lesson keeps its full value. The
    // callback captures this number and not the coordinator, so it may run after the coordinator
    // is gone.
    const double distance = std::round(static_cast<double>(pending->lesson.distance) * 100) / 100;
    m_services.learn(*pending, [distance](const Services::Learnt& learnt) {
        if (!learnt) {
            qCInfo(log::faceUnlock)
                << (learnt.error() == FaceUnlockVault::ChangeError::timedOut
                        ? "Did not learn from the match: the keyring did not answer in time"
                        : "Did not learn from the match: the saved face changed, or could not be checked");
            return;
        }
        qCInfo(log::faceUnlock).noquote()
            << QStringLiteral("Learnt the face from the match (face print at %1\u00d7 its limit)")
                   .arg(QString::number(distance, 'g', QLocale::FloatingPointShortest));
    });
}

void FaceUnlockCoordinator::lockScreenVisibilityChanged()
{
    if (!m_policy.isLocked)
        return;
    const bool visible = lockScreenVisible();
    // Compared with what the policy last heard, so repeated notices of the same state send no
    // second event.
    if (visible != m_policy.isVisible) {
        const double idleNow = idle();
        const bool asleep = m_services.displayAsleep && m_services.displayAsleep();
        qCInfo(log::faceUnlock).noquote()
            << QStringLiteral("Lock screen %1: display %2, last input %3 s ago")
                   .arg(visible ? QStringLiteral("visible") : QStringLiteral("hidden"),
                        asleep ? QStringLiteral("asleep") : QStringLiteral("awake"), seconds(idleNow));
        // The time of the last input goes along only when the screen comes back: at 1000 with 12 s
        // idle it is 988.
        handle(Event::visibilityChanged(visible, asleep,
                                        visible ? std::optional<double>(now() - idleNow) : std::nullopt));
    }
    updateWatching();
}

// The single way into the policy. The order matters: copy the old state, let the policy decide,
// save, log, act, and last renew the deadline and the watches from the state that results.
void FaceUnlockCoordinator::handle(const Event& event)
{
    const double t = now();
    // Copies, because the policy changes these while handling the event. They show whether the
    // history needs saving and let the log tell what changed.
    const FaceUnlockHistory historyBefore = m_policy.history;
    const auto activityBefore = m_policy.activity;
    const bool typedBefore = m_policy.typedSinceWake;
    const auto commands = m_policy.handle(event, t);
    if (m_policy.history != historyBefore && m_services.defaults)
        m_policy.history.save(*m_services.defaults);
    // Logged before the commands run, so a cause stands above the events its commands set off, and
    // a probe's frame count is read while its camera is still there.
    logAfterHandle(event, commands, activityBefore, typedBefore, t);
    // carryOut() may call handle() again when a command fails at once. The loop runs over a local
    // list, so such a nested event cannot disturb it.
    for (const auto& command : commands)
        carryOut(command);
    // After a nested event this repeats the work with the final state, so the deadline left
    // standing fits the policy as it is now.
    rescheduleDeadline();
    updateWatching();
}

void FaceUnlockCoordinator::carryOut(const Command& command)
{
    switch (command.kind) {
    case Command::Kind::startProbe:
        // Without looks the failure is reported at once, as a real camera would report it later;
        // otherwise the policy would wait for a look that was not started.
        if (m_services.looks)
            m_services.looks->startProbe();
        else
            handle(Event::of(Event::Kind::probeCameraFailed));
        return;
    case Command::Kind::startScan:
        if (m_services.looks)
            m_services.looks->startScan(command.trigger, command.timeout, command.automaticLook,
                                        command.attentiveFrames);
        else
            handle(Event::scanEnded(FaceScanResult::cameraUnavailable));
        return;
    case Command::Kind::show:
        if (m_services.show)
            m_services.show(command.feedback);
        return;
    case Command::Kind::stopCamera:
        if (m_services.looks)
            m_services.looks->stop();
        return;
    case Command::Kind::enterPassword: {
        const qint64 lock = m_lockSession;
        if (!m_request) {
            handle(Event::passwordEntryEnded(FaceUnlockPolicy::PasswordEntryOutcome::unavailable));
            return;
        }
        std::weak_ptr<bool> alive = m_alive;
        // The request gets the number of the lock it is for and a function that reads the current
        // number, so it can tell when that lock is over. Its next callback marks the lock in
        // m_typedSession, which didUnlock() compares to tell whether the face opened it.
        m_request->start(
            lock, [this] { return m_lockSession; }, [this, lock] { m_typedSession = lock; },
            [this, alive](FaceUnlockPolicy::PasswordEntryOutcome outcome) {
                if (alive.expired())
                    return;
                // A request the locker ignored does not make the later unlock the face's.
                m_typedSession.reset();
                handle(Event::passwordEntryEnded(outcome));
            });
        return;
    }
    }
}

// Writes up to three kinds of line: a note on a probe that ended or on the first key typed, the
// event with its commands and the policy's summary, and the reason why no automatic look followed.
void FaceUnlockCoordinator::logAfterHandle(const Event& event, const std::vector<Command>& commands,
                                           const FaceUnlockPolicy::Activity& before, bool typedBefore,
                                           double t)
{
    using Kind = Event::Kind;
    if (event.kind == Kind::tick && before.kind == FaceUnlockPolicy::Activity::Kind::probing &&
        m_policy.activity.kind == FaceUnlockPolicy::Activity::Kind::idle)
        // The probe's count before the tick: its camera is released only after this line.
        qCInfo(log::faceUnlock).noquote()
            << QStringLiteral("Probe ended: no attentive face (%1 attentive frames)")
                   .arg(m_services.looks ? m_services.looks->probeAttentiveFrames() : 0);
    if (event.kind == Kind::keyTyped) {
        // The state from before the event limits this line to the first key since the wake; later
        // keys that lead to no command are not logged at all.
        if (m_policy.typedSinceWake && !typedBefore)
            qCInfo(log::faceUnlock) << "Typing on the lock screen: automatic looks held until the next wake "
                                       "or a return after 30 s away";
        if (commands.empty())
            return;
    }
    // Ticks and input can come several times a second, so they are logged only when they led to a
    // command.
    if (!((event.kind == Kind::tick || event.kind == Kind::input) && commands.empty()))
        qCInfo(log::faceUnlock).noquote() << faceUnlockEventText(event, t) + QStringLiteral(" \u2192 ") +
                                                 faceUnlockCommandsText(commands) + QStringLiteral(" [") +
                                                 m_policy.summary(t) + QStringLiteral("]");
    const bool lookStarts = std::any_of(commands.begin(), commands.end(), [](const Command& c) {
        return c.kind == Command::Kind::startProbe || c.kind == Command::Kind::startScan;
    });
    if (lookStarts || !m_policy.isLocked)
        return;
    // Empty means that the event calls for no explanation. Otherwise it says which look to ask
    // lookRefusal() about: true for a scan after someone returned or the screen came back, false
    // for the rest.
    std::optional<bool> forScan;
    switch (event.kind) {
    case Kind::visibilityChanged:
        if (event.visible)
            forScan = true;
        break;
    case Kind::userReturned:
        forScan = true;
        break;
    case Kind::input:
    case Kind::locked:
    case Kind::camerasChanged:
    case Kind::scanEnded:
    case Kind::passwordEntryEnded:
        forScan = false;
        break;
    case Kind::tick:
        // A tick that ended a running look has been explained above; one that found the policy
        // idle was a chance to look, so its refusal is worth a line.
        if (before.kind == FaceUnlockPolicy::Activity::Kind::idle)
            forScan = false;
        break;
    default:
        break;
    }
    if (!forScan)
        return;
    const auto reason = m_policy.lookRefusal(t, *forScan);
    if (!reason)
        return;
    // Keeps steady input from repeating one reason: logged at 100, it is skipped at 110 and logged
    // again from 115 on. Another reason, or another kind of event, is logged at once.
    if (event.kind == Kind::input && m_lastLoggedHold && m_lastLoggedHold->first == *reason &&
        t - m_lastLoggedHold->second < 15)
        return;
    m_lastLoggedHold = std::pair{*reason, t};
    qCInfo(log::faceUnlock).noquote() << QStringLiteral("No automatic look: ") + *reason;
}

void FaceUnlockCoordinator::rescheduleDeadline()
{
    // The old timer goes first, so at most one is set and none remains when the policy names no
    // deadline.
    m_deadline = {};
    const auto deadline = m_policy.nextDeadline();
    if (!deadline || !m_services.scheduler)
        return;
    std::weak_ptr<bool> alive = m_alive;
    // A deadline at 105 seen at 103.5 waits 1.5 s. One already past waits 0 s but still goes
    // through the scheduler, rather than calling handle() from within handle().
    m_deadline =
        ScheduledTask(*m_services.scheduler,
                      m_services.scheduler->schedule(std::max(0.0, *deadline - now()), [this, alive] {
                          if (!alive.expired())
                              handle(Event::of(Event::Kind::tick));
                      }));
}

// Brings the input poll, the return detector and the key watch in line with the current state. It
// acts on differences only, so it can be called after each event without restarting what already
// runs.
void FaceUnlockCoordinator::updateWatching()
{
    const bool armedAndLocked = m_isArmed && m_policy.isLocked;
    const bool watch = armedAndLocked && m_policy.canLookAutomatically() && m_services.idleSeconds;
    if (watch && !m_inputPoll.isPending()) {
        // Input made while nobody polled is handed to the detector before polling resumes: at 500
        // with 2 s idle, a last input of 400 becomes 498. Taking the larger value keeps the time
        // from moving back.
        if (const auto seconds = idleReading(); m_returnDetector && seconds)
            m_returnDetector->lastInput = std::max(m_returnDetector->lastInput, now() - *seconds);
        qCInfo(log::faceUnlock) << "Watching for input (4 Hz)";
        scheduleInputPoll();
    } else if (!watch && m_inputPoll.isPending()) {
        m_inputPoll = {};
        QString reason;
        // Polling also stops when the policy refuses nothing but is busy with a look, hence the
        // text for a missing reason.
        if (armedAndLocked)
            reason = m_policy.lookRefusal(now(), true).value_or(QStringLiteral("a look is running"));
        else
            reason = m_policy.isLocked ? QStringLiteral("not armed") : QStringLiteral("unlocked");
        qCInfo(log::faceUnlock).noquote() << QStringLiteral("Stopped watching for input: ") + reason;
    }
    if (!armedAndLocked) {
        if (m_returnDetector) {
            qCInfo(log::faceUnlock) << "Return detector stopped";
            m_returnDetector.reset();
        }
        // handle() sets the deadline just before it calls this method, so a timer set for a policy
        // that is unlocked or not armed is dropped here.
        m_deadline = {};
        if (m_watchingKeys) {
            m_watchingKeys = false;
            m_doubleTap.reset();
            if (m_services.watchKeys)
                m_services.watchKeys(false);
        }
        return;
    }
    // Keys are watched throughout an armed lock, even while the input poll rests, because the
    // double tap has to work when automatic looks are held.
    if (!m_watchingKeys) {
        m_watchingKeys = true;
        if (m_services.watchKeys)
            m_services.watchKeys(true);
    }
}

// Schedules a single poll, which then schedules the next, so polling ends by itself once the
// conditions no longer hold.
void FaceUnlockCoordinator::scheduleInputPoll()
{
    std::weak_ptr<bool> alive = m_alive;
    m_inputPoll = ScheduledTask(
        *m_services.scheduler, m_services.scheduler->schedule(kInputPollInterval, [this, alive] {
            if (alive.expired())
                return;
            // Cleared before polling, so isPending() tells afterwards whether an event handled in
            // pollInput() has already made updateWatching() schedule the next poll. The test below
            // then avoids a second one.
            m_inputPoll = {};
            pollInput();
            if (m_isArmed && m_policy.isLocked && m_policy.canLookAutomatically() && !m_inputPoll.isPending())
                scheduleInputPoll();
        }));
}

void FaceUnlockCoordinator::pollInput()
{
    const double t = now();
    std::optional<double> newKey;
    // A key counts as new when it is more than 0.05 s later than the last one reported: after
    // 100.00, one at 100.04 is passed over and one at 100.06 is taken.
    if (m_lastKeyDown && (!m_lastReportedKey || *m_lastKeyDown > *m_lastReportedKey + 0.05)) {
        newKey = m_lastKeyDown;
        m_lastReportedKey = m_lastKeyDown;
    }
    // Without an idle time nothing tells input from its absence: no return and no activity.
    std::optional<LockReturnDetector::Event> detected;
    if (const auto seconds = idleReading(); m_returnDetector && seconds)
        detected = m_returnDetector->observe(t, *seconds);
    if (!detected) {
        // Keys are reported even when the detector saw nothing or no idle time could be read.
        if (newKey)
            handle(Event::keyTyped(*newKey));
        return;
    }
    if (detected->kind == LockReturnDetector::Event::Kind::returned) {
        if (newKey) {
            // The key press that ended the absence shows up both as a key and as a return. With a
            // return at 200.00, a key at 200.10 is taken for the same press and not reported as
            // typing, while one at 200.30 is.
            if (std::abs(*newKey - detected->at) > 0.15)
                handle(Event::keyTyped(*newKey));
            else
                qCInfo(log::faceUnlock) << "The key that brought someone back is not typing";
        }
        handle(Event::userReturned(detected->at, detected->idleFor));
        return;
    }
    if (newKey)
        handle(Event::keyTyped(*newKey));
    // A key is input as well. When both lie within 0.15 s of each other the key event stands for
    // both, so one press is not handled twice.
    if (!newKey || std::abs(*newKey - detected->at) > 0.15)
        handle(Event::input(detected->at));
}

// Notes the time only; the next pollInput() makes the event from it. Several keys between two
// polls thus count as one, with the time of the last.
void FaceUnlockCoordinator::keyPressed()
{
    if (m_isArmed && m_policy.isLocked)
        m_lastKeyDown = now();
}

void FaceUnlockCoordinator::modifiersChanged(int modifiers)
{
    if (!m_policy.isLocked)
        return;
    // Handled at once instead of at the next poll. The time of the last key goes along so that the
    // detector can take a key pressed between the taps into account.
    if (m_doubleTap.flagsChanged(modifiers, now(), m_lastKeyDown))
        handle(Event::of(Event::Kind::modifierDoubleTap));
}

} // namespace lumrik
