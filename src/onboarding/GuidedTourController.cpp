/*
 * Runs one guided tour at a time, from the checks before it starts to the delayed release of its
 * overlays. A start passes through the asynchronous keyring answer into begin, which builds the
 * model and puts an overlay on the displays. Each step change then asks the notches for a new
 * state, holds back measuring while they move and settles after a computed delay, and every
 * placement goes to the tour display's overlay through applyPlacement. A non-null m_model is the
 * sign that a tour runs, so delayed callbacks test it first. However the tour ends, finish takes
 * everything down.
 */
#include "onboarding/GuidedTourController.h"

#include "notch/GuidedTourAnchors.h"
#include "onboarding/GuidedTourContext.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace lumrik {

// defaultSpring reads the settings through m_env, so m_env has to be declared before m_spring in
// the class.
GuidedTourController::GuidedTourController(Environment environment)
    : m_env(std::move(environment)), m_spring(defaultSpring())
{}

GuidedTourController::~GuidedTourController()
{
    // The connection's context object is the displays watcher, not this controller, so Qt would
    // keep it after the controller is gone and its lambda would use a dangling pointer.
    QObject::disconnect(m_displaysChanged);
}

void GuidedTourController::setViewHooks(
    std::function<std::unique_ptr<GuidedTourOverlayHost>(const NotchScreen&, GuidedTourModel*)> makeOverlay,
    std::function<std::optional<QString>()> pointerScreenID, std::function<bool()> isOnboardingShown,
    std::function<void(const GuidedTourNotchRequest&)> askNotches)
{
    // Set these before a start: without makeOverlay or pointerScreenID no tour begins. A missing
    // isOnboardingShown counts as not shown, and without askNotches the requests are dropped.
    m_env.makeOverlay = std::move(makeOverlay);
    m_env.pointerScreenID = std::move(pointerScreenID);
    m_env.isOnboardingShown = std::move(isOnboardingShown);
    m_env.askNotches = std::move(askNotches);
}

void GuidedTourController::askNotches(const GuidedTourNotchRequest& request)
{
    if (m_env.askNotches)
        m_env.askNotches(request);
}

Spring GuidedTourController::defaultSpring() const
{
    return GuidedTourMotion::springForAnimationSpeed(m_env.settings.animationSpeed.get());
}

// Counts the overlays of ended tours that are still kept for their fade; those of a running tour
// are not included.
int GuidedTourController::closingOverlayCount() const
{
    int count = 0;
    for (const Closing& closing : m_closing)
        count += static_cast<int>(closing.overlays.size());
    return count;
}

// Starting.

void GuidedTourController::startIfNeeded()
{
    // A key that was never stored counts as not completed. Only this entry point looks at it, so
    // start can show the tour again.
    const bool completed = m_env.defaults.boolValue(completedKey()).value_or(false);
    qCDebug(log::app) << "Guided tour: start asked" << (completed ? "(completed before)" : "");
    if (completed)
        return;
    m_pendingStart = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(kStartDelay, [this] {
        m_pendingStart = {};
        // The first-run window still open: no tour (and no second try).
        if (!m_env.isOnboardingShown || !m_env.isOnboardingShown())
            start();
    }));
}

void GuidedTourController::start()
{
    if (m_model || m_isStarting || m_env.isSuspended())
        return;
    if (!m_env.makeOverlay || !m_env.pointerScreenID)
        return;
    const std::optional<QString> id = m_env.pointerScreenID();
    const QList<NotchScreen> screens = m_env.screens();
    // With no screen under the pointer id is empty, nothing matches and no tour starts.
    const auto screen = std::find_if(screens.begin(), screens.end(),
                                     [&](const NotchScreen& s) { return id && s.screenID == *id; });
    if (screen == screens.end())
        return;
    // The Face Unlock stop's words need the keyring's answer, which never blocks the GUI thread.
    m_isStarting = true;
    // The flag and the number are set before the question is asked, so an answer given at once is
    // accepted too. An answer counts only for the start that asked it, and only once, because the
    // first one clears the flag.
    const quint64 generation = ++m_startGeneration;
    const QString screenID = screen->screenID;
    m_env.readSavedFace([this, generation, screenID](bool hasSavedFace) {
        if (generation != m_startGeneration || !m_isStarting)
            return;
        m_isStarting = false;
        // Things may have changed while the keyring answered.
        if (m_model || m_env.isSuspended())
            return;
        // The display is looked up again by its ID, since it may have gone or changed its geometry
        // in the meantime; begin gets the fresh entry.
        const QList<NotchScreen> now = m_env.screens();
        const auto found = std::find_if(now.begin(), now.end(),
                                        [&](const NotchScreen& s) { return s.screenID == screenID; });
        if (found != now.end())
            begin(*found, hasSavedFace);
    });
}

void GuidedTourController::begin(const NotchScreen& screen, bool hasSavedFace)
{
    GuidedTourLayout layout =
        GuidedTourLayout::make(screen.frame, screen.visibleFrame, m_env.metrics(screen),
                               notchModules(m_env.settings), m_env.settings.notchIconArrangement.get());
    // The notch hangs below the display's top panels.
    layout.topInset += std::max(0.0, screen.topPanelHeight);
    const GuidedTourContext context =
        GuidedTourContext::make(m_env.settings, m_env.windowSwitcherShortcut(), hasSavedFace);
    // With no stops the function leaves here, before any state of the controller, the anchors or
    // the notches has changed.
    std::vector<GuidedTourStop> stops = GuidedTourStop::stops(context);
    if (stops.empty())
        return;
    // Counted now because the vector is moved into the model below, while the log line at the end
    // still needs the number.
    const int stopCount = static_cast<int>(stops.size());
    m_screenID = screen.screenID;
    m_screenFrame = screen.frame;
    GuidedTourAnchors& anchors = m_env.anchors;
    const QRectF frame = screen.frame;
    // The provider subtracts the display's origin: on a display whose frame starts at (1920, 0),
    // an element at (2000, 10) is at (80, 10) in the overlay. An anchor without a rectangle gives
    // none.
    m_model = std::make_unique<GuidedTourModel>(
        std::move(stops), layout, [&anchors, frame](GuidedTourAnchor anchor) -> std::optional<QRectF> {
            // Global screen coordinates to the overlay's.
            if (const auto rect = anchors.rect(anchor, frame))
                return rect->translated(-frame.topLeft());
            return std::nullopt;
        });
    m_model->onStepChange = [this](const GuidedTourStop& stop) { stepChanged(stop); };
    m_model->onEnd = [this] { finish(); };
    m_spring = defaultSpring();

    // The anchors must be active before the first stepChanged below, which pauses them only if
    // they are.
    m_env.anchors.setActive(true);
    if (m_env.showSamples)
        m_env.showSamples(true);

    for (const NotchScreen& display : m_env.screens()) {
        const bool isTourDisplay = display.screenID == screen.screenID;
        std::unique_ptr<GuidedTourOverlayHost> overlay =
            m_env.makeOverlay(display, isTourDisplay ? m_model.get() : nullptr);
        if (!overlay)
            continue;
        // Every overlay takes the tour's keys once clicked into; only the tour's display has the card.
        overlay->onNext = [this] {
            // An overlay outlives its tour by the closing delay, so a key can still arrive when
            // the model has already been handed over.
            if (m_model)
                m_model->handleKey(Qt::Key_Right);
        };
        overlay->onBack = [this] {
            if (m_model)
                m_model->handleKey(Qt::Key_Left);
        };
        overlay->onEnd = [this] { finish(); };
        overlay->onOpenSettings = [this] {
            // A second click during the fade finds no model and so does not ask for the settings
            // window again.
            if (!m_model)
                return;
            finish();
            openSettings();
        };
        // The raw pointer is taken before ownership moves into m_overlays, and finish clears it
        // when the overlays leave that list.
        if (isTourDisplay)
            m_overlay = overlay.get();
        m_overlays.push_back(std::move(overlay));
    }

    // The first placement is applied before the overlays show, so they appear with the spotlight
    // and card in place. As nothing was applied before, it goes in without a transition.
    stepChanged(m_model->currentStop());
    applyPlacement(false);
    for (const auto& overlay : m_overlays)
        overlay->show();
    installObservers();
    trackPlacement();
    qCDebug(log::app).noquote()
        << QStringLiteral("Guided tour started with %1 stops on %2").arg(stopCount).arg(screen.screenID);
}

// Following the stops.

GuidedTourNotchRequest GuidedTourController::request(const std::optional<QString>& screenID,
                                                     const GuidedTourStop& stop)
{
    // No stop of this tour sizes the closed notch.
    return {screenID, stop.page, stop.opensNotch, true, false};
}

// The request that releases the notches: it names no page and does not hold the notch open.
GuidedTourNotchRequest GuidedTourController::finalRequest(const std::optional<QString>& screenID)
{
    return {screenID, std::nullopt, false, false, false};
}

GuidedTourController::Motion GuidedTourController::motion(const std::optional<GuidedTourNotchRequest>& last,
                                                          const GuidedTourNotchRequest& next,
                                                          double animationSpeed)
{
    // Speeds below 0.5 count as 0.5, which also rules out a division by zero. At speed 0.25 the
    // ordinary spring's first value is 0.42 / 0.5 = 0.84, at speed 2 it is 0.21.
    const double speed = std::max(animationSpeed, 0.5);
    const bool lastOpen = last && last->isOpen;
    // Closing.
    if (lastOpen && !next.isOpen)
        return {{0.45 / speed, 1.0}, true};
    // The closed notch takes or leaves its configured width.
    if (!next.isOpen && ((!last && next.showsClosedWidth) ||
                         (last && !last->isOpen && last->showsClosedWidth != next.showsClosedWidth)))
        return {{0.38 / speed, 0.8}, true};
    // What remains is opening, switching pages or resting. From open to open the notch moves only
    // if the page differs; from closed or no request to open it moves.
    const Spring spring{0.42 / speed, 0.8};
    if (lastOpen && next.isOpen)
        return {spring, last->page != next.page};
    return {spring, lastOpen != next.isOpen};
}

// The index counts from zero: title "A", message "B.", index 0 and count 5 are read as "A. B. Part
// 1 of 5."
QString GuidedTourController::announcement(const GuidedTourStop& stop, int index, int count)
{
    return stop.title + QStringLiteral(". ") + stop.message + QLatin1Char(' ') +
           QCoreApplication::translate("GuidedTourController", "Part %1 of %2").arg(index + 1).arg(count) +
           QLatin1Char('.');
}

void GuidedTourController::stepChanged(const GuidedTourStop& stop)
{
    if (!m_model)
        return;
    const GuidedTourNotchRequest next = request(m_screenID, stop);
    if (m_lastRequest == next) {
        // The notch stays: the new stop is where the notch already rests.
        if (m_model->isSettled())
            m_model->settle();
    } else {
        // The motion compares the old request with the new one, so it must be worked out before
        // m_lastRequest is overwritten.
        const Motion change = motion(m_lastRequest, next, m_env.settings.animationSpeed.get());
        m_spring = change.spring;
        m_model->setMoving(change.isNotchMoving);
        m_lastRequest = next;
        qCDebug(log::app).noquote() << QStringLiteral("Tour step %1: %2")
                                           .arg(GuidedTourStop::rawValue(stop.step))
                                           .arg(change.isNotchMoving ? QStringLiteral("the notch moves")
                                                                     : QStringLiteral("the notch stays"));
        // Frames measured while the notch moves are held back until the settle.
        if (m_env.anchors.isActive())
            m_env.anchors.setPaused(true);
        askNotches(next);
        scheduleSettle();
    }
    // Applied for an unchanged request too, because the card and spotlight can differ between two
    // stops that share one notch state.
    applyPlacement(true);
    m_env.announcer.announce(announcement(stop, m_model->index(), static_cast<int>(m_model->stops().size())));
}

void GuidedTourController::scheduleSettle()
{
    if (!m_model)
        return;
    m_model->setMoving(m_model->isNotchMoving());
    // The delay depends on m_spring, so stepChanged sets the step's spring before it calls this.
    const double delay =
        GuidedTourMotion::settleDelay(m_model->isNotchMoving(), m_spring, m_env.reduceMotion());
    m_settleTask = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(delay, [this] { settle(); }));
}

void GuidedTourController::settle()
{
    m_settleTask = {};
    if (!m_model)
        return;
    // The notch rests: every marked element is measured once, then trusted.
    m_env.anchors.remeasure();
    m_model->settle();
    // The step's own spring has served its purpose. The placement below and later corrections use
    // the default one, read again so that a changed animation speed takes effect.
    m_spring = defaultSpring();
    qCDebug(log::app).noquote()
        << QStringLiteral("Tour step settled: %1").arg(GuidedTourStop::rawValue(m_model->currentStop().step));
    applyPlacement(true);
}

void GuidedTourController::applyPlacement(bool animated)
{
    if (!m_model || !m_overlay)
        return;
    const GuidedTourPlacement placement = m_model->placement();
    // A placement that is practically the same is not sent again, so it does not set off another
    // transition.
    if (m_applied && placement.isClose(*m_applied))
        return;
    GuidedTourTransition transition = GuidedTourTransition::none();
    if (m_applied && animated)
        transition =
            m_env.reduceMotion() ? GuidedTourTransition::fade() : GuidedTourTransition::springing(m_spring);
    m_applied = placement;
    // Journeys read where the spotlight and the card are.
    const auto text = [](const QRectF& rect) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(qRound(rect.x()))
            .arg(qRound(rect.y()))
            .arg(qRound(rect.width()))
            .arg(qRound(rect.height()));
    };
    qCDebug(log::app).noquote() << QStringLiteral("Tour spotlight at %1, card at %2")
                                       .arg(text(placement.spotlight.value_or(QRectF())),
                                            text(placement.card));
    m_overlay->apply(placement, transition);
}

// Reading placement inside the tracking records what it depends on. One tracking reports one
// change, so placementChanged has to set up the next. The raw model pointer stays valid because
// finish cancels the tracking before the model is released.
void GuidedTourController::trackPlacement()
{
    if (!m_model)
        return;
    GuidedTourModel* model = m_model.get();
    m_placementTracking = withObservationTracking(
        [model] { (void)model->placement(); },
        [this] {
            // Not inside the change that fired it.
            m_placementWake =
                ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(0, [this] { placementChanged(); }));
        });
}

void GuidedTourController::placementChanged()
{
    m_placementWake = {};
    if (!m_model)
        return;
    // Tracking resumes before the debounce wait, so changes during the wait are noticed. The
    // delayed task computes the placement when it runs and thus applies the latest one.
    trackPlacement();
    m_placementTask = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(kPlacementDebounce, [this] {
        m_placementTask = {};
        applyPlacement(true);
    }));
}

void GuidedTourController::installObservers()
{
    const auto end = [this](const char* why) {
        if (!m_model)
            return;
        qCInfo(log::app) << "Guided tour ends:" << why;
        finish();
    };
    m_displaysChanged = QObject::connect(&m_env.displays, &ScreenParameterWatcher::changed, &m_env.displays,
                                         [end] { end("displays changed"); });
    // The first function only reads the state so that it is observed. The second ends the tour
    // when the state turns to suspended and ignores a change the other way.
    m_activity.followChanges([this] { (void)m_env.isSuspended(); },
                             [this, end] {
                                 if (m_env.isSuspended())
                                     end("nobody looks at the screen");
                             });
}

// Ending.

void GuidedTourController::openSettings()
{
    // Called after finish, which leaves this task alone, so the request survives the end of the
    // tour.
    m_openSettingsTask = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(kOpenSettingsDelay, [this] {
        m_openSettingsTask = {};
        if (m_env.openSettings)
            m_env.openSettings();
    }));
}

// Safe to call repeatedly: the first call moves the model out, and later ones return at once. That
// also covers an overlay that reports an end while it is being closed.
void GuidedTourController::finish()
{
    if (!m_model)
        return;
    // The model and the overlays may be the callers (a key, a button): they go after the fade.
    Closing& closing = m_closing.emplace_back();
    closing.model = std::move(m_model);
    closing.overlays = std::move(m_overlays);
    // A moved-from vector has no guaranteed content, and the next tour appends to this one, so it
    // is emptied explicitly.
    m_overlays.clear();
    m_settleTask = {};
    m_placementTask = {};
    m_placementWake = {};
    m_placementTracking.cancel();
    m_applied.reset();
    m_overlay = nullptr;
    m_lastRequest.reset();

    // Every way of ending counts as completed, including a display change or a suspended screen,
    // so startIfNeeded will not offer the tour again.
    m_env.defaults.set(completedKey(), true);
    m_env.defaults.sync();
    QObject::disconnect(m_displaysChanged);
    m_activity.stop();
    m_env.anchors.deactivate();
    if (m_env.showSamples)
        m_env.showSamples(false);
    // Every notch back to its own behaviour, whatever the last request was.
    askNotches(finalRequest(m_screenID));

    // A closed overlay takes no more input; what was on its way finds no tour.
    for (const auto& overlay : closing.overlays)
        overlay->close();
    // The task erases its own entry through this iterator, so m_closing must be a container whose
    // iterators survive other insertions and removals, as a std::list's do. A new tour may start
    // and end while this entry still waits.
    const auto entry = std::prev(m_closing.end());
    entry->task = ScheduledTask(
        m_env.scheduler, m_env.scheduler.schedule(kCloseDelay, [this, entry] { m_closing.erase(entry); }));
    qCDebug(log::app) << "Guided tour ended";
}

} // namespace lumrik
