/*
 * Runs the window switcher from the trigger press to the switch. setEnabled starts the key tap,
 * whose handlers lead to trigger and open; open orders the windows, builds the session and shows
 * the panel, then handleKey and run change the selection. closeSwitcher ends an opening that has a
 * session and hands a chosen window to commitSwitch. A non-null m_session means the switcher is
 * open, and the methods that work on an opening return at once without it. The window recency and
 * the last switch outlive an opening and set the order of the next list.
 */
#include "switcher/AltTabController.h"

#include "platform/Clock.h"
#include "platform/GraphemeCount.h"
#include "platform/Log.h"
#include "platform/SessionEvents.h"
#include "platform/WindowWatch.h"
#include "switcher/AltTabCommand.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabThumbnailCache.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace lumrik {

namespace {

bool lcAppDebugEnabled()
{
    return log::app().isDebugEnabled();
}

// The key comes from the same AltTabOrder::appKey that open uses for listed windows, so the two
// can be compared. It is empty when no window is active or the active one is not among the client
// windows, and the caller then records nothing.
QString activeAppKey(DesktopWindows& windows, std::optional<DesktopWindows::WindowId> active)
{
    if (!active)
        return {};
    for (const DesktopWindows::ClientWindow& client : windows.clientWindows())
        if (client.id == *active) {
            AltTabWindow window;
            window.pid = client.pid;
            window.appID = client.appID();
            return AltTabOrder::appKey(window);
        }
    return {};
}

} // namespace

// m_source is built from *m_env.windows, so windows must be set before construction, and m_env
// must stay declared ahead of m_source.
AltTabController::AltTabController(Environment environment)
    : m_env(std::move(environment)), m_shortcut(AltTabSettings::commandShortcut()), m_source(*m_env.windows)
{}

AltTabController::~AltTabController()
{
    // No keyboard grab outlives the switcher.
    m_session.reset();
    m_panel.reset();
    m_sparePanel.reset();
    stopListening();
}

void AltTabController::setViewHooks(std::function<std::unique_ptr<AltTabPanelHost>()> makePanel,
                                    std::function<bool()> isRecordingShortcut,
                                    std::function<void()> trackRecordingShortcut,
                                    std::function<void()> alertSound)
{
    // trigger and listen call isRecordingShortcut without testing it, so it has to hold a function
    // before the switcher is turned on.
    m_env.makePanel = std::move(makePanel);
    m_env.isRecordingShortcut = std::move(isRecordingShortcut);
    m_env.trackRecordingShortcut = std::move(trackRecordingShortcut);
    m_env.alertSound = std::move(alertSound);
}

void AltTabController::follow(AltTabSettings& settings)
{
    // A second call does nothing, even with other settings. The observer keeps a reference to the
    // settings, which must therefore outlive it.
    if (m_isFollowing)
        return;
    m_isFollowing = true;
    m_settingsObserver.follow([this, &settings] {
        const bool enabled = settings.isEnabled();
        const ShortcutSpec shortcut = settings.effectiveShortcut();
        setEnabled(enabled, shortcut);
    });
}

void AltTabController::setEnabled(bool enabled, const ShortcutSpec& shortcut)
{
    if (!enabled) {
        if (m_isActive.peek())
            qCInfo(log::app).noquote()
                << "Window switcher off," << m_shortcut.displayString() << "is the desktop's again";
        // Cleared before the teardown, so a trigger or a retry arriving meanwhile returns early.
        m_isActive.set(false);
        // Goes before the steps below: closing still needs the tap and the capture, and it parks
        // the panel in m_sparePanel, which the next line empties.
        closeSwitcher(std::nullopt, false);
        m_sparePanel.reset(); // no window of the switcher is kept while it is off
        stopListening();
        m_retry.cancel();
        m_recordingFollower.stop();
        disconnect(m_env.watch, nullptr, this, nullptr);
        m_appRecency.clear();
        // The display stops keeping window contents, and no picture of a window stays behind.
        m_capture.reset();
        m_env.thumbnails->clear();
        m_shortcut = shortcut;
        return;
    }
    // A new shortcut drops the tap, so that listen makes one for the new keys. With the same
    // shortcut a listening tap stays, and listen merely refreshes whether it is suspended.
    const bool changed = shortcut != m_shortcut;
    if (changed) {
        closeSwitcher(std::nullopt, false);
        if (m_tap)
            stopListening();
    }
    // Has to be set before listen, which reads the keys to grab from it.
    m_shortcut = shortcut;
    listen();
    // The rest is done once per turning on; running it again would connect to the watch twice and
    // handle each change twice.
    if (m_isActive.peek())
        return;
    m_isActive.set(true);
    qCInfo(log::app) << "Window switcher on";
    if (!m_capture && m_env.makeCapture)
        m_capture = m_env.makeCapture();
    if (m_capture)
        m_capture->keepContents(true);
    if (m_env.trackRecordingShortcut) {
        m_recordingFollower.followChanges([this] { m_env.trackRecordingShortcut(); },
                                          [this] {
                                              if (m_tap)
                                                  m_tap->setSuspended(m_env.isRecordingShortcut());
                                          });
    }
    // The recency of applications and windows follows the window manager's active window.
    connect(m_env.watch, &WindowWatch::changed, this, [this] {
        triggerMayBeFree();
        const std::optional<DesktopWindows::WindowId> active = m_env.windows->activeWindow();
        // While the switcher is open a change of the active window is not recorded as an
        // activation; it can only close the switcher.
        if (m_session) {
            const QWindow* panel = m_panel ? m_panel->window() : nullptr;
            const bool isPanel =
                active && panel && panel->handle() && DesktopWindows::WindowId(panel->winId()) == *active;
            // Neither the switcher's own panel nor the window that was in front at the start
            // counts as another program. With an empty list m_frontWhenOpened is not set, and a
            // change of the active window closes nothing.
            if (!isPanel && m_frontWhenOpened && active && *active != m_frontWhenOpened->id)
                closeSwitcher(std::nullopt, false); // another program came to the front
            return;
        }
        const QString app = activeAppKey(*m_env.windows, active);
        if (!app.isEmpty())
            noteActivated(app, active);
    });
}

void AltTabController::noteActivated(const QString& app, std::optional<quint64> window)
{
    // Removing before prepending keeps each application in the list once: b, a becomes a, b when a
    // is noted. Past 64 entries the oldest fall off.
    m_appRecency.removeAll(app);
    m_appRecency.prepend(app);
    while (m_appRecency.size() > 64)
        m_appRecency.removeLast();
    if (window)
        m_windowRecency.touch(*window);
}

void AltTabController::listen()
{
    // Already listening: a second start is not needed, just the current recording state.
    if (m_tap && m_tap->isListening()) {
        m_tap->setSuspended(m_env.isRecordingShortcut());
        return;
    }
    // A tap that was refused is kept, so a retry starts the same one again.
    if (!m_tap && m_env.makeTap)
        m_tap = m_env.makeTap();
    if (!m_tap)
        return;
    AltTabKeyTap::Handler handler;
    // The handlers hold this, so the tap must not outlive the controller; the destructor drops it
    // through stopListening.
    handler.open = [this](bool reverse) { trigger(reverse); };
    handler.key = [this](const AltTabKeyTap::Key& key) { handleKey(key); };
    handler.modifiersChanged = [this] { commitIfReleased(); };
    handler.freed = [this] { closeSwitcher(std::nullopt, false); };
    handler.mayBeFree = [this] { triggerMayBeFree(); };
    const AltTabKeyTap::Start start = m_tap->start(m_shortcut.keyCode, m_shortcut.modifiers, handler);
    switch (start) {
    case AltTabKeyTap::Start::Listening:
        m_tap->setSuspended(m_env.isRecordingShortcut());
        // Success rearms the warning and the back-off, so a later refusal is logged again and its
        // first retry comes after kRetryInterval.
        m_loggedRefusal = false;
        m_registrationFailed.set(false);
        if (m_listening.peek() != Listening::EventTap)
            qCInfo(log::app).noquote()
                << "Window switcher:" << m_shortcut.displayString() << "through a key grab";
        m_listening.set(Listening::EventTap);
        m_retry.cancel();
        m_nextRetry = kRetryInterval;
        return;
    case AltTabKeyTap::Start::Taken:
        // One warning covers a whole run of refusals; the retries in between stay quiet.
        if (!m_loggedRefusal)
            qCWarning(log::app).noquote() << "Window switcher:" << m_shortcut.displayString()
                                          << "is taken by another program, the switcher waits for it";
        m_loggedRefusal = true;
        m_registrationFailed.set(true);
        m_listening.set(Listening::None);
        scheduleRetry();
        return;
    case AltTabKeyTap::Start::NoDisplay:
        // Only an X11 desktop lets a program take keys; elsewhere nothing listens and nothing retries.
        m_registrationFailed.set(false);
        m_listening.set(Listening::None);
        return;
    }
}

// No event says that another program's passive grab ended, so the tries back off and then stop; changes
// of the desktop (triggerMayBeFree) start them over. Nothing is polled for long while the trigger is taken.
void AltTabController::scheduleRetry()
{
    // A try that is already pending is left alone, be it from the back-off or from a hint.
    if (!m_env.scheduler || m_retry.isPending())
        return;
    if (!m_nextRetry) {
        qCDebug(log::app)
            << "Window switcher: the trigger is still taken, asking again when the desktop changes";
        return;
    }
    const double delay = *m_nextRetry;
    // The waits double up to the longest one: 2, 4, 8, 16, 32, 64, 128, 256 and then 300 seconds,
    // as 512 is cut to 300. Taking the 300 leaves m_nextRetry empty, and the next call schedules
    // nothing.
    m_nextRetry =
        delay >= kRetryLongest ? std::nullopt : std::optional<double>(std::min(delay * 2, kRetryLongest));
    m_retryIsHint = false;
    m_retry = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(delay, [this] { askAgain(); }));
}

void AltTabController::triggerMayBeFree()
{
    // A hint matters only while the switcher is on and its trigger was refused; otherwise the many
    // changes of the desktop end here.
    if (!m_env.scheduler || !m_isActive.peek() || !m_registrationFailed.peek() ||
        m_listening.peek() == Listening::EventTap)
        return;
    // Restarted even when a hint is pending, so after a failed try the waits begin at 2 seconds
    // again.
    m_nextRetry = kRetryInterval;
    // Later changes of a burst do not push the try back: with changes at 0, 0.2 and 0.4 seconds it
    // still runs 0.5 seconds after the first. A pending back-off try, which may be minutes away,
    // gives way to the hint.
    if (m_retryIsHint && m_retry.isPending())
        return;
    m_retryIsHint = true;
    m_retry = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kHintDelay, [this] {
        // A try that succeeds does not pass through scheduleRetry, which would otherwise clear the
        // flag.
        m_retryIsHint = false;
        askAgain();
    }));
}

void AltTabController::askAgain()
{
    // The task may fire after the state has changed since it was scheduled, so both conditions are
    // looked at again.
    if (!m_isActive.peek() || m_listening.peek() == Listening::EventTap)
        return;
    if (m_env.isSuspended && m_env.isSuspended()) {
        scheduleRetry(); // asked again once the user is back
        return;
    }
    qCDebug(log::app) << "Window switcher: asking for the trigger again";
    listen();
}

void AltTabController::stopListening()
{
    if (m_tap)
        m_tap->stop();
    m_tap.reset();
    // Nothing of the old shortcut's refusal carries over: no pending try, no grown wait and no
    // failure shown for the next one.
    m_retry.cancel();
    m_retryIsHint = false;
    m_nextRetry = kRetryInterval;
    m_registrationFailed.set(false);
    m_listening.set(Listening::None);
}

void AltTabController::trigger(bool reverse)
{
    if (!m_isActive.peek() || m_env.isRecordingShortcut())
        return;
    // Pressed again while open, the trigger steps through the list instead of opening a second
    // session.
    if (m_session) {
        m_session->changeSelection([reverse](AltTabSelection& s) { s.move(reverse ? -1 : 1); });
        return;
    }
    open(reverse);
}

void AltTabController::open(bool reverse)
{
    // Kept in a member because run needs the same value later, when it quits an application.
    m_own = m_env.own ? m_env.own() : AltTabWindowSource::Own{};
    const QList<QRect> screens = m_env.screens ? m_env.screens() : QList<QRect>{};
    QList<AltTabWindow> windows = m_source.snapshot(m_own, screens, m_appRecency);
    const QDateTime now = m_env.clock ? m_env.clock->now() : QDateTime::currentDateTimeUtc();
    const std::optional<DesktopWindows::WindowId> active = m_env.windows->activeWindow();
    // Stays empty when the active window is not in the list; the last switch then explains nothing
    // below.
    std::optional<QString> frontApp;
    for (const AltTabWindow& w : windows)
        if (active && w.id == *active)
            frontApp = AltTabOrder::appKey(w);

    std::set<quint64> listed;
    for (const AltTabWindow& w : windows)
        listed.insert(w.id);
    m_windowRecency.prune(listed);
    // True when the last switch is recent enough and the application in front is the one it went
    // to or came from. The active window may lag behind such a switch, so it must not overwrite
    // the order commitSwitch left. The test of now against at is needed for a clock set back: a
    // minute back gives -60000 ms, which would pass as recent.
    const bool explained =
        m_recentSwitch && frontApp && m_recentSwitch->at.isValid() && now >= m_recentSwitch->at &&
        m_recentSwitch->at.msecsTo(now) < AltTabRecentSwitch::kMemoryMs &&
        (*frontApp == m_recentSwitch->targetApp || m_recentSwitch->previousApp == frontApp);
    // Reached by another way than the switcher, the active window counts as just used.
    if (!explained && active && listed.count(*active))
        m_windowRecency.touch(*active);
    windows = m_windowRecency.order(windows);
    if (m_recentSwitch)
        windows = m_recentSwitch->apply(windows, frontApp, now);
    // Taken from the ordered list, so it can differ from the active window. commitSwitch uses it
    // as the window being left.
    m_frontWhenOpened = windows.isEmpty() ? std::nullopt : std::optional<AltTabWindow>(windows.first());
    AltTabSelection selection(windows, reverse);
    // The titles are joined only when they will be logged, which spares each opening the work.
    if (lcAppDebugEnabled()) {
        QStringList listedTitles;
        for (const AltTabWindow& w : windows)
            listedTitles.push_back(QStringLiteral("0x%1 %2").arg(w.id, 0, 16).arg(log::escaped(w.title)));
        qCDebug(log::app).noquote() << "Window switcher: listed" << windows.size()
                                    << "windows:" << listedTitles.join(QStringLiteral(", "));
    }

    // Let go already: a quick press and release switches at once, without a panel.
    if (!m_tap || !m_tap->isHeld()) {
        if (m_tap)
            m_tap->endCapture();
        qCDebug(log::app) << "Window switcher: let go at once, switching without the panel";
        if (const AltTabWindow* chosen = selection.selectedWindow())
            commitSwitch(*chosen);
        return;
    }

    const QPoint pointer = m_env.pointer ? m_env.pointer() : QPoint();
    QList<QRectF> frames;
    for (const QRect& s : screens)
        frames.push_back(QRectF(s));
    const std::optional<int> index = AltTabOrder::displayIndex(frames, pointer);
    // When no screen matches, such as with an empty screen list, a fixed area still gives the
    // layout a size to work with.
    const QRect area = index ? screens[*index] : QRect(0, 0, 1280, 800);
    const AltTabLayout layout = AltTabLayout::make(int(windows.size()), area.width(), area.height());
    m_session = std::make_unique<AltTabSession>(selection, layout, m_env.scale ? m_env.scale(area) : 1.0,
                                                QPointF(pointer));
    // The id is selected first, so the window committed is the one the selection really holds.
    // closeSwitcher has to stay the last step: it destroys the session that this callback belongs
    // to.
    m_session->onCommit = [this](quint64 id) {
        if (!m_session)
            return;
        m_session->changeSelection([id](AltTabSelection& s) { s.select(id); });
        const AltTabWindow* chosen = m_session->selection().selectedWindow();
        closeSwitcher(chosen ? std::optional<quint64>(chosen->id) : std::nullopt, true);
    };
    m_session->onDismiss = [this] { closeSwitcher(std::nullopt, true); };
    // All asked at once: one wait for the server, not one per window.
    QList<DesktopWindows::WindowId> ids;
    ids.reserve(windows.size());
    for (const AltTabWindow& w : windows)
        ids.push_back(w.id);
    // Asked for in device pixels: a scale of 1.5 gives icons of 72.
    const QList<QImage> icons = m_env.windows->windowIcons(ids, int(48 * m_session->scale()));
    // value gives a null image past the end, so a reply shorter than the list leaves the remaining
    // windows without an icon instead of reading out of range.
    for (qsizetype i = 0; i < windows.size(); ++i)
        if (!icons.value(i).isNull())
            m_session->setIcon(windows[i].id, icons[i]);
    // The previews kept from the last opening are in the panel's first picture (drawn once, not again as
    // they arrive).
    showKeptPreviews();
    // The panel of the last opening shows this one (it may still be fading out): its window, its store and
    // its picture are made once.
    if (m_sparePanel)
        m_panel = std::move(m_sparePanel);
    else if (m_env.makePanel)
        m_panel = m_env.makePanel();
    if (m_panel)
        m_panel->show(*m_session, area);
    qCDebug(log::app) << "Window switcher: panel shown";
    m_session->setShown(true);
    startPreviews();
    installOpenObservers();
    scheduleReleaseCheck();
    // The keys may have been let go while the panel was being made. Asking now commits at once
    // instead of at the first timed check.
    commitIfReleased();
}

void AltTabController::installOpenObservers()
{
    // A screen that comes or goes, or the computer going to sleep, closes the switcher at once.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app) {
        // Made once an opening and undone by closeSwitcher (Qt refuses a unique connection to a lambda).
        connect(app, &QGuiApplication::screenAdded, this, [this] { closeSwitcher(std::nullopt, false); });
        connect(app, &QGuiApplication::screenRemoved, this, [this] { closeSwitcher(std::nullopt, false); });
    }
    // Before sleep: the keyboard is let go while the machine still runs.
    if (SessionEvents* session = m_env.session ? m_env.session() : nullptr) {
        connect(session, &SessionEvents::aboutToSleep, this, [this] {
            if (!m_session)
                return;
            qCDebug(log::app) << "Window switcher: closing before sleep";
            closeSwitcher(std::nullopt, false);
        });
        // Remembered so that closeSwitcher can undo this connection without asking for the session
        // again; the QPointer turns null if the object goes first.
        m_sleepWatch = session;
    }
}

void AltTabController::scheduleReleaseCheck()
{
    if (!m_env.scheduler)
        return;
    // Each check schedules the next one, as long as the session is open. It catches a release that
    // was not reported through modifiersChanged. m_session is tested after commitIfReleased, since
    // that call may just have closed the switcher.
    m_releaseCheck = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kReleaseCheckInterval, [this] {
        commitIfReleased();
        if (m_session)
            scheduleReleaseCheck();
    }));
}

void AltTabController::commitIfReleased()
{
    // During a search the keys may be let go to type freely, so the release commits nothing;
    // Return, Escape or a click has to end it.
    if (!m_session || m_session->isSearching())
        return;
    if (m_tap && m_tap->isHeld())
        return;
    const AltTabWindow* chosen = m_session->selection().selectedWindow();
    // The id is copied out before the call, because chosen points into the session that
    // closeSwitcher destroys.
    closeSwitcher(chosen ? std::optional<quint64>(chosen->id) : std::nullopt, true);
}

void AltTabController::handleKey(const AltTabKeyTap::Key& key)
{
    if (!m_session)
        return;
    // The trigger is handled ahead of forKey, or its key could take on another meaning: with a
    // shortcut on W, stepping on would close the selected window.
    if (key.isTrigger) {
        run(AltTabCommand{key.shift ? AltTabCommand::Kind::Previous : AltTabCommand::Kind::Next, {}});
        return;
    }
    run(AltTabCommand::forKey(key.keysym, key.text, key.shift, m_session->isSearching()));
}

void AltTabController::run(const AltTabCommand& command)
{
    if (!m_session)
        return;
    using K = AltTabCommand::Kind;
    // The reference dangles once closeSwitcher has run, so the cases that call it return without
    // touching s again.
    AltTabSession& s = *m_session;
    const int columns = s.layout().columns;
    switch (command.kind) {
    case K::Next:
        s.changeSelection([](AltTabSelection& sel) { sel.move(1); });
        return;
    case K::Previous:
        s.changeSelection([](AltTabSelection& sel) { sel.move(-1); });
        return;
    case K::Up:
        s.changeSelection([columns](AltTabSelection& sel) { sel.moveRow(-1, columns); });
        return;
    case K::Down:
        s.changeSelection([columns](AltTabSelection& sel) { sel.moveRow(1, columns); });
        return;
    case K::Commit: {
        const AltTabWindow* chosen = s.selection().selectedWindow();
        closeSwitcher(chosen ? std::optional<quint64>(chosen->id) : std::nullopt, true);
        return;
    }
    case K::Dismiss:
        // The first Escape during a search empties the query and keeps the switcher open; with an
        // empty query it closes without switching.
        if (!s.selection().query.isEmpty())
            s.changeSelection([](AltTabSelection& sel) { sel.applyQuery(QString()); });
        else
            closeSwitcher(std::nullopt, true);
        return;
    case K::CloseWindow: {
        const AltTabWindow* chosen = s.selection().selectedWindow();
        if (!chosen)
            return;
        // A copy, because chosen points into the selection that changeSelection is about to alter.
        const AltTabWindow window = *chosen;
        if (m_source.closeWindow(window)) {
            m_env.thumbnails->remove(window.id);
            s.changeSelection([id = window.id](AltTabSelection& sel) { sel.removeWindow(id); },
                              kRemovalSpring);
            return;
        }
        // It stays in the list with its preview.
        qCDebug(log::app) << "Window switcher: the window does not close";
        if (m_env.alertSound)
            m_env.alertSound();
        return;
    }
    case K::QuitApp: {
        const AltTabWindow* chosen = s.selection().selectedWindow();
        if (!chosen)
            return;
        const AltTabWindow window = *chosen;
        m_source.quitApplication(window, m_own);
        // The previews have to go before removeApplication, which takes these windows out of the
        // list the loop reads.
        for (const AltTabWindow& w : s.selection().windows)
            if (w.sameApplication(window))
                m_env.thumbnails->remove(w.id);
        s.changeSelection([&window](AltTabSelection& sel) { sel.removeApplication(window); }, kRemovalSpring);
        return;
    }
    case K::Erase:
        // Removes a whole visible character, so a letter goes together with its combining marks.
        // With an empty query the key does nothing.
        if (!s.selection().query.isEmpty())
            s.changeSelection([](AltTabSelection& sel) { sel.applyQuery(withoutLastGrapheme(sel.query)); });
        return;
    case K::Ignore:
        return;
    case K::Type:
        // From the first typed character on, letting go of the shortcut no longer commits. Nothing
        // in run turns this off again, not even erasing the whole query.
        s.setSearching(true);
        s.changeSelection([&command](AltTabSelection& sel) { sel.applyQuery(sel.query + command.text); });
        return;
    }
}

void AltTabController::closeSwitcher(std::optional<quint64> commit, bool animated)
{
    if (!m_session)
        return;
    // Moving both out first makes m_session null, so a call that comes back here during the
    // teardown returns at once. The local session stays alive to the end of the method, as the
    // commit below still reads its windows.
    std::unique_ptr<AltTabSession> session = std::move(m_session);
    std::unique_ptr<AltTabPanelHost> panel = std::move(m_panel);
    // Every way out gives the keyboard back first.
    if (m_tap)
        m_tap->endCapture();
    if (m_capture)
        m_capture->cancel();
    m_releaseCheck.cancel();
    // Takes away all connections from the application object to this controller, not just the two
    // of installOpenObservers; a lasting one added elsewhere would be lost here.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        disconnect(app, nullptr, this, nullptr);
    if (m_sleepWatch)
        disconnect(m_sleepWatch, nullptr, this, nullptr);
    m_sleepWatch = nullptr;
    if (commit) {
        // An id that is no longer in the selection switches to nothing, and the switcher still
        // closes.
        for (const AltTabWindow& w : session->selection().windows)
            if (w.id == *commit) {
                commitSwitch(w);
                break;
            }
    }
    session->setShown(false);
    qCDebug(log::app) << "Window switcher: closed";
    if (!panel)
        return;
    // Closed, the panel is unmapped and keeps nothing running; it is kept for the next opening.
    panel->close(animated && m_env.scheduler);
    m_sparePanel = std::move(panel);
}

// The previews of the last opening show at once.
void AltTabController::showKeptPreviews()
{
    AltTabThumbnailCache& cache = *m_env.thumbnails;
    for (const AltTabWindow& w : m_session->selection().windows)
        if (const auto entry = cache.entries().constFind(w.id); entry != cache.entries().cend()) {
            // Even a preview that is out of date is shown here, to be replaced when startPreviews
            // delivers a new one.
            cache.use(w.id);
            m_session->setPreview(w.id, entry->thumbnail.image);
        }
}

// Fresh previews are taken, windows whose picture is missing or older than their size or title first, the
// others only when they were drawn in since.
void AltTabController::startPreviews()
{
    AltTabThumbnailCache& cache = *m_env.thumbnails;
    QList<quint64> stale, rest;
    for (const AltTabWindow& w : m_session->selection().windows)
        (cache.isStale(w) ? stale : rest).push_back(w.id);
    if (!m_capture)
        return;
    WindowCapture::Request request;
    // With windows 1, 2 and 3 of which 2 is stale, the request lists 2, 1, 3 and keeps 1 and 3.
    request.windows = stale + rest;
    // The previews shown already are taken again only when their windows were drawn in since.
    request.kept = rest;
    request.maxSize = kPreviewSize;
    request.scale = m_session->scale();
    m_capture->start(request,
                     [this](quint64 window, const QImage& picture) { takePreview(window, picture); });
}

void AltTabController::takePreview(quint64 window, const QImage& picture)
{
    // Pictures arrive later than they were asked for. One that comes after closing, or for a
    // window removed from the list meanwhile, is dropped and not stored.
    if (!m_session)
        return;
    for (const AltTabWindow& w : m_session->selection().windows) {
        if (w.id != window)
            continue;
        // An unchanged picture redraws nothing.
        if (m_env.thumbnails->store(picture, AltTabThumbnail::fingerprintOf(picture), w))
            m_session->setPreview(window, picture);
        return;
    }
}

void AltTabController::commitSwitch(const AltTabWindow& window)
{
    qCDebug(log::app).noquote() << QStringLiteral("Window switcher: switching to 0x%1").arg(window.id, 0, 16);
    std::optional<AltTabWindow> previous;
    // Choosing the window that was already in front leaves previous empty, so no window is
    // recorded as left.
    if (m_frontWhenOpened && m_frontWhenOpened->id != window.id)
        previous = m_frontWhenOpened;
    AltTabRecentSwitch recent;
    recent.target = window.id;
    recent.targetApp = AltTabOrder::appKey(window);
    if (previous) {
        recent.previous = previous->id;
        recent.previousApp = AltTabOrder::appKey(*previous);
        // The window left is touched before the target, which puts it second: with A, B, C in
        // order and C chosen, the next list is C, A, B, and a quick press goes back to A.
        m_windowRecency.touch(previous->id);
    }
    // open measures from this moment whether the switch still explains the application in front.
    recent.at = m_env.clock ? m_env.clock->now() : QDateTime::currentDateTimeUtc();
    m_recentSwitch = recent;
    m_windowRecency.touch(window.id);
    m_source.focus(window, m_panel ? m_panel->window() : nullptr);
}

} // namespace lumrik
