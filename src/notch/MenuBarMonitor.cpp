/*
 * Turns notices, timer ticks and registrations into menu-bar scans and hands the results to the
 * registered models. Every trigger goes through scheduleScan(), which keeps one pending scan and
 * at most one follow-up deadline. When the scan comes due, performScan() drops dead models, builds
 * a request from the current displays, runs the scanner and lets apply() distribute the snapshots.
 * Dead entries must be pruned before the request is built, because both later steps use the raw
 * model pointers.
 */
#include "notch/MenuBarMonitor.h"

#include "common/AppNotifications.h"
#include "common/SystemActivity.h"
#include "notch/NotchGeometryModel.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumrik {

MenuBarMonitor::MenuBarMonitor(Environment environment) : m_env(std::move(environment))
{}

MenuBarMonitor& MenuBarMonitor::shared()
{
    static MenuBarMonitor monitor(Environment{
        SystemClock::shared(),
        TimerScheduler::shared(),
        NotificationCenter::defaultCenter(),
        [] { return NotchScreen::current(); },
        [] { return SystemActivity::shared().isSuspended(); },
        {},
    });
    return monitor;
}

void MenuBarMonitor::registerGeometry(NotchGeometryModel* model)
{
    if (!model)
        return;
    // The address is the key, so a new model created where a dead one stood replaces the stale
    // entry, and registering a model twice leaves one entry.
    m_geometries[model] = WeakGeometry{model, model->lifetime()};
    start();
    scheduleScan(true, 0);
}

int MenuBarMonitor::liveGeometryCount()
{
    pruneDead();
    return static_cast<int>(m_geometries.size());
}

void MenuBarMonitor::pruneDead()
{
    std::erase_if(m_geometries, [](const auto& entry) { return entry.second.alive.expired(); });
}

void MenuBarMonitor::start()
{
    // The observer tokens double as the started flag.
    if (!m_tokens.empty())
        return;
    // Linux has no workspace notices of application launches and activations that change a global menu
    // bar; screen changes and system activity are what can move the notch's neighbours.
    const auto observe = [this](const QString& name, double delay, bool full) {
        const auto token = m_env.center.addObserver(
            name, nullptr, [this, delay, full](const Notification&) { scheduleScan(full, delay); });
        m_tokens.emplace_back(m_env.center, token);
    };
    observe(AppNotifications::screenParametersChanged(), 0.3, true);
    observe(AppNotifications::systemActivityChanged(), 0.5, false);
    armTimer();
}

void MenuBarMonitor::armTimer()
{
    // Each scheduled call fires once, so the callback arms the next one to keep the timer going.
    m_timer = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(kTimerInterval, [this] {
        armTimer();
        scheduleScan(false, 0);
    }));
}

void MenuBarMonitor::scheduleScan(bool full, double delay)
{
    // Recorded before any return below, so a full request that merges into a pending scan still
    // makes that scan full.
    m_pendingFullSweep = m_pendingFullSweep || full;
    const double now = m_env.clock.uptime();
    const double target = now + delay;
    // With a scan pending at 10.3, a request for 10.5 lies within the merge window and is
    // absorbed. One for 11.0 becomes the follow-up deadline, and another for 11.4 moves that
    // deadline to 11.4. A request due before the pending scan takes its place.
    if (m_pendingDeadline && *m_pendingDeadline <= target && m_pendingScan.isPending()) {
        if (target - *m_pendingDeadline <= kMergeWindow)
            return;
        m_followUpDeadline = m_followUpDeadline ? std::max(*m_followUpDeadline, target) : target;
        return;
    }
    m_pendingScan.cancel();
    m_pendingDeadline = target;
    m_pendingScan =
        ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(delay, [this] { performScan(); }));
}

void MenuBarMonitor::performScan()
{
    // Cleared before the early returns, so the next request schedules afresh instead of merging
    // into a scan that has already come due.
    m_pendingScan = ScheduledTask();
    m_pendingDeadline.reset();
    pruneDead();
    if (m_geometries.empty())
        return;
    // Returning here leaves the full-sweep flag and the follow-up deadline untouched, so the next
    // scan that runs still honours them.
    if (m_env.isSuspended && m_env.isSuspended())
        return;
    if (m_isScanning) {
        m_rescanAfterCurrent = true;
        return;
    }
    m_isScanning = true;
    const double now = m_env.clock.uptime();
    // The first scan is full, and so is one at least 60 seconds after the last full one. With just
    // the 8-second timer running, a full sweep at 0 is followed by the next at about 64, since 56
    // is still too early.
    const bool full = m_pendingFullSweep || !m_lastFullSweep || now - *m_lastFullSweep >= kFullSweepInterval;
    m_pendingFullSweep = false;
    const MenuBarScanner::Request request = makeRequest(full);
    // The stand-in sources answer at once, so the scan runs here; a source that blocks would move this
    // call to a worker thread and apply the result back on the GUI thread.
    const MenuBarScanner::Result result = MenuBarScanner::scan(request, m_env.sources);
    ++m_scanCount;
    if (full)
        m_lastFullSweep = m_env.clock.uptime();
    m_knownExtrasPIDs = result.extrasPIDs;
    apply(result, request.usesAccessibility);
    if (m_rescanAfterCurrent) {
        m_rescanAfterCurrent = false;
        scheduleScan(false, 0.1);
    }
    if (m_followUpDeadline) {
        const double deadline = *m_followUpDeadline;
        // Reset before scheduling, because scheduleScan() may store the deadline again when the
        // rescan requested above is due more than the merge window earlier. A deadline already
        // past becomes a delay of 0.
        m_followUpDeadline.reset();
        scheduleScan(true, std::max(0.0, deadline - m_env.clock.uptime()));
    }
    m_isScanning = false;
}

namespace {

MenuBarScanner::Screen scannerScreen(const NotchScreen& screen, const QString& id)
{
    // Measured from the display's own top edge: a display at y 1080 whose visible area starts at
    // 1110 has a panel of 30.
    const double panel = screen.visibleFrame.top() - screen.frame.top();
    return {id, screen.frame, std::max({screen.topSafeAreaInset, panel, kStatusBarThickness})};
}

} // namespace

MenuBarScanner::Request MenuBarMonitor::makeRequest(bool fullSweep)
{
    const QList<NotchScreen> screens = m_env.screens ? m_env.screens() : QList<NotchScreen>{};
    MenuBarScanner::Request request;
    for (const auto& [key, geometry] : m_geometries) {
        const auto& id = geometry.model->screenID();
        const NotchScreen* found = nullptr;
        // A model with an ID gets that display or none; one without an ID follows the main
        // display, or the first if none is marked main. A model whose display is not found adds
        // nothing to the request.
        if (id) {
            const auto match = std::find_if(screens.begin(), screens.end(),
                                            [&id](const NotchScreen& s) { return s.screenID == *id; });
            found = match == screens.end() ? nullptr : &*match;
        } else {
            const auto main =
                std::find_if(screens.begin(), screens.end(), [](const NotchScreen& s) { return s.isMain; });
            found = main == screens.end() ? (screens.isEmpty() ? nullptr : &screens.front()) : &*main;
        }
        if (found)
            request.screens.push_back(scannerScreen(*found, id.value_or(QString())));
    }
    // These IDs do not match the ones in request.screens, so the scanner has to tell displays
    // apart by frame.
    for (qsizetype i = 0; i < screens.size(); ++i)
        request.displays.push_back(scannerScreen(screens[i], QStringLiteral("display-%1").arg(i)));
    if (m_env.ownStatusItem)
        request.ownStatusItem = m_env.ownStatusItem();
    request.usesAccessibility = false; // no way to read other applications' menu bars here
    request.ownPID = QCoreApplication::applicationPid();
    Q_UNUSED(fullSweep)
    return request;
}

void MenuBarMonitor::apply(const MenuBarScanner::Result& result, bool usesAccessibility)
{
    const bool needs =
        m_env.accessibilityAvailable && !(result.windowServerListsStatusItems || usesAccessibility);
    m_needsAccessibility.set(needs);
    for (const auto& [key, geometry] : m_geometries) {
        NotchGeometryModel* model = geometry.model;
        const QString id = model->screenID().value_or(QString());
        // Stays empty when the scan has no entry for the model's display, which clears a snapshot
        // left from before that display went away.
        std::optional<MenuBarSnapshot> snapshot;
        if (auto found = result.snapshots.find(id); found != result.snapshots.end())
            snapshot = found.value();
        if (snapshot == model->menuBar())
            continue;
        model->setMenuBar(snapshot);
        // A count of -1 in the log means no snapshot, as opposed to a snapshot with no items.
        qCDebug(log::notch, "Menu bar on %s: %lld items, %lld menus",
                qUtf8Printable(model->screenID().value_or(QStringLiteral("-"))),
                snapshot ? static_cast<long long>(snapshot->statusItems.size()) : -1LL,
                snapshot ? static_cast<long long>(snapshot->menuTitles.size()) : -1LL);
    }
}

} // namespace lumrik
