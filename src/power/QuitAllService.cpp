/*
 * Closes the open applications after a countdown and then, if chosen, suspends or locks the
 * computer. A run goes from Idle through Countdown and Quitting to Waiting if some applications
 * stay open; it ends when m_pending is empty, on a cancel or after a time limit, and reset()
 * brings it back to Idle. Exit watches and a repeated look at the window list both feed
 * removeGone(), which calls finish() when the last application is gone. Windows are only asked to
 * close, so an application may refuse. One banner key per run ties its banners together, and
 * closing that banner calls off what would follow.
 */
#include "power/QuitAllService.h"

#include "notch/NotchNotification.h"
#include "platform/Log.h"
#include "platform/ProcessExitWatch.h"
#include "platform/SystemPower.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <set>

#include <unistd.h>

namespace lumrik {

namespace {

// File managers keep the desktop itself; they are never quit.
const std::set<QString> kNeverQuit{
    QStringLiteral("lumrik"),
    QStringLiteral("com.quorvanta.app"),
    QStringLiteral("nautilus"),
    QStringLiteral("org.gnome.nautilus"),
    QStringLiteral("nemo"),
    QStringLiteral("thunar"),
    QStringLiteral("org.xfce.thunar"),
    QStringLiteral("dolphin"),
    QStringLiteral("org.kde.dolphin"),
    QStringLiteral("caja"),
    QStringLiteral("pcmanfm"),
    QStringLiteral("pcmanfm-qt"),
    QStringLiteral("spacefm"),
    QStringLiteral("xfdesktop"),
    QStringLiteral("desktop_window"),
};

struct ActionLook {
    QString symbol;
    QColor tint;
};

ActionLook look(QuitAllAfterAction action)
{
    switch (action) {
    case QuitAllAfterAction::Sleep:
        return {QStringLiteral("moon.fill"), QColor(88, 86, 214)};
    case QuitAllAfterAction::Lock:
        return {QStringLiteral("lock.fill"), QColor(0, 122, 255)};
    case QuitAllAfterAction::Nothing:
        break;
    }
    return {QStringLiteral("power"), QColor(255, 149, 0)};
}

// All banners of a run start from this silent form; callers add the title, the subtitle and any
// button.
NotchNotification banner(const QString& key, NotchNotification::Icon icon, int seconds,
                         NotchNotification::Priority priority)
{
    NotchNotification notice(key);
    notice.icon = std::move(icon);
    notice.subtitleLineLimit = 1;
    notice.showsCloseButton = true;
    notice.pausesOnHover = true;
    notice.sound = NotchNotification::Sound::None;
    notice.duration = std::chrono::seconds(seconds);
    notice.priority = priority;
    return notice;
}

} // namespace

QuitAllService::QuitAllService(Environment environment) : m_environment(std::move(environment))
{}

QuitAllService::~QuitAllService() = default;

void QuitAllService::setShortcutHooks(
    std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut,
    std::function<bool()> isRecordingShortcut)
{
    m_environment.registerShortcut = std::move(registerShortcut);
    m_environment.isRecordingShortcut = std::move(isRecordingShortcut);
}

void QuitAllService::start()
{
    if (m_started)
        return;
    m_started = true;
    SettingsManager* settings = m_environment.settings;
    if (!settings)
        return;
    // Every assignment counts, an unchanged one too: assigning the same shortcut tries it again.
    m_settingsFollower.followChanges(
        [settings] {
            // Only these two affect the hot key. The after-action and the keep-open list are read
            // during a run, so they need no following.
            settings->quitAllEnabled.trackAssignments();
            settings->quitAllShortcut.trackAssignments();
        },
        [this] { registerHotkey(); });
    registerHotkey();
}

// Registers the hot key or, when the feature is off, passes none to unregister it. Switching off
// also ends a run under way, but windows already asked to close stay asked.
void QuitAllService::registerHotkey()
{
    SettingsManager* settings = m_environment.settings;
    if (!settings)
        return;
    const bool enabled = settings->quitAllEnabled();
    if (m_environment.registerShortcut) {
        const bool registered = m_environment.registerShortcut(
            enabled ? std::optional(settings->quitAllShortcut()) : std::nullopt);
        m_shortcutRegistrationFailed.set(!registered);
    }
    if (!enabled)
        reset();
}

// What a press does depends on the phase: it starts a run, then cuts the countdown short, and
// after that only shows the progress again without asking the applications twice.
void QuitAllService::shortcutPressed()
{
    SettingsManager* settings = m_environment.settings;
    if (!settings || !settings->quitAllEnabled())
        return;
    if (m_environment.isRecordingShortcut && m_environment.isRecordingShortcut())
        return;
    switch (m_phase) {
    case Phase::Idle:
        begin();
        break;
    case Phase::Countdown:
        quitNow();
        break;
    case Phase::Quitting:
        postQuittingBanner();
        break;
    case Phase::Waiting:
        postWaitingBanner();
        break;
    }
}

QString QuitAllService::appId(const DesktopWindows::ClientWindow& window)
{
    return window.appID();
}

bool QuitAllService::isNeverQuit(const QString& id)
{
    // The entries of kNeverQuit are lower case, so the id has to be lowered before the lookup.
    return kNeverQuit.count(id.toLower()) > 0;
}

QList<QuitAllService::App> QuitAllService::appsToQuit(const QList<DesktopWindows::ClientWindow>& windows,
                                                      const QStringList& keepOpen, qint64 ownPid)
{
    std::set<QString> kept;
    for (const QString& id : keepOpen)
        kept.insert(id.toLower());
    QList<App> apps;
    for (const DesktopWindows::ClientWindow& window : windows) {
        const QString id = appId(window);
        if ((window.pid && *window.pid == ownPid) || isNeverQuit(id) || kept.count(id))
            continue;
        // One application per process; windows without a process of this host group by their class.
        auto same = std::find_if(apps.begin(), apps.end(), [&](const App& app) {
            // Two windows of process 4000 become one application with two windows. A window
            // without a process never joins an application that has one, even with the same id.
            return window.pid ? app.pid == window.pid : (!app.pid && app.id == id);
        });
        if (same == apps.end()) {
            apps.push_back(App{
                id, window.className.isEmpty() ? window.instanceName : window.className, window.pid, {}, {}});
            same = std::prev(apps.end());
        }
        // Every window is recorded, also one that does not accept a close request: windows tells
        // recheckWindows() whether the application is still there, while closable lists those
        // quitNow() may ask.
        same->windows.push_back(window.id);
        if (window.acceptsClose)
            same->closable.push_back(window.id);
    }
    return apps;
}

QList<QuitAllService::App> QuitAllService::appsToQuit(const QStringList& keepOpen) const
{
    if (!m_environment.windows)
        return {};
    // The class or instance name from the window stays as the shown name unless appName finds a
    // better one.
    QList<App> apps = appsToQuit(m_environment.windows->clientWindows(), keepOpen, m_environment.ownPid);
    if (m_environment.appName) {
        for (App& app : apps)
            if (const std::optional<QString> name = m_environment.appName(app.id))
                app.name = *name;
    }
    return apps;
}

QString QuitAllService::progressText(int count, QuitAllAfterAction action)
{
    // With no applications only the after-action is left to announce; begin() sends the case with
    // Nothing to postNoApps() before a countdown banner is made.
    if (count <= 0)
        return action == QuitAllAfterAction::Lock ? tr("Locking the screen…") : tr("Going to sleep…");
    switch (action) {
    case QuitAllAfterAction::Sleep:
        return tr("Quitting %n apps and sleeping…", nullptr, count);
    case QuitAllAfterAction::Lock:
        return tr("Quitting %n apps and locking…", nullptr, count);
    case QuitAllAfterAction::Nothing:
        break;
    }
    return tr("Quitting %n apps…", nullptr, count);
}

QString QuitAllService::afterActionLabel(QuitAllAfterAction action)
{
    switch (action) {
    case QuitAllAfterAction::Sleep:
        return tr("Sleep");
    case QuitAllAfterAction::Lock:
        return tr("Lock screen");
    case QuitAllAfterAction::Nothing:
        break;
    }
    return tr("Nothing");
}

// A new key for each run keeps the closing of an earlier banner from counting as a dismissal of
// this one.
QString QuitAllService::newBannerKey() const
{
    return QStringLiteral("quit-all:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool QuitAllService::isDismissed() const
{
    return m_environment.isDismissed && m_environment.isDismissed(m_bannerKey);
}

void QuitAllService::begin()
{
    // Fixed for the whole run, so changing the setting during the countdown does not change what
    // follows it.
    m_afterAction = m_environment.settings->quitAllAfterAction();
    // Only the number for the countdown text; quitNow() makes its own list.
    const int count = static_cast<int>(appsToQuit(m_environment.settings->quitAllKeepOpen()).size());
    m_bannerKey = newBannerKey();
    // With Sleep or Lock chosen the countdown runs even without applications, which leaves time to
    // cancel.
    if (count < 1 && m_afterAction == QuitAllAfterAction::Nothing) {
        postNoApps();
        return;
    }
    m_phase = Phase::Countdown;
    countdownTick(kCountdownSeconds, count);
}

// Each tick posts the banner and schedules the next with one second less; the tick that gets 0
// goes on to quitNow(). The count stays the one from begin(), even if applications close
// meanwhile.
void QuitAllService::countdownTick(int secondsLeft, int count)
{
    if (m_phase != Phase::Countdown)
        return;
    // Closing the countdown banner cancels the run, just as its Cancel button does.
    if (isDismissed()) {
        reset();
        return;
    }
    if (secondsLeft <= 0) {
        quitNow();
        return;
    }
    postCountdownBanner(count, secondsLeft);
    if (!m_environment.scheduler)
        return;
    m_timer = ScheduledTask(*m_environment.scheduler,
                            m_environment.scheduler->schedule(
                                1, [this, secondsLeft, count] { countdownTick(secondsLeft - 1, count); }));
}

void QuitAllService::quitNow()
{
    // A second press can come in the middle of a second, when the next tick is still pending.
    m_timer.cancel();
    // After a press on a closed banner the run needs a new key; with the old one, finish() would
    // see a dismissal and leave out the after-action.
    if (isDismissed())
        m_bannerKey = newBannerKey();
    m_phase = Phase::Quitting;
    // Listed anew, because applications may have been opened or closed during the countdown.
    m_pending = appsToQuit(m_environment.settings->quitAllKeepOpen());
    m_total = static_cast<int>(m_pending.size());
    // Nothing to wait for, so the after-action follows directly.
    if (m_pending.isEmpty()) {
        finish();
        return;
    }
    for (const App& app : m_pending) {
        // One watch per application; it only watches, never signals.
        if (m_environment.watchExits && app.pid && !m_exitWatches.count(*app.pid)) {
            auto watch = std::make_unique<ProcessExitWatch>(*app.pid);
            connect(watch.get(), &ProcessExitWatch::exited, this, [this, pid = *app.pid] { appGone(pid); });
            m_exitWatches.emplace(*app.pid, std::move(watch));
        }
        for (DesktopWindows::WindowId window : app.closable)
            m_environment.windows->askToClose(window);
        qCDebug(log::app).noquote() << QStringLiteral("Quit all: asked %1 of %2 windows of %3 to close")
                                           .arg(app.closable.size())
                                           .arg(app.windows.size())
                                           .arg(log::priv(app.id));
    }
    postQuittingBanner();
    if (!m_environment.scheduler)
        return;
    // m_timer serves the countdown, this limit and later the waiting time, one after the other.
    // The recheck has its own task because it runs alongside the last two.
    m_timer = ScheduledTask(*m_environment.scheduler,
                            m_environment.scheduler->schedule(kQuitSeconds, [this] { quitTimedOut(); }));
    m_recheck =
        ScheduledTask(*m_environment.scheduler,
                      m_environment.scheduler->schedule(kRecheckSeconds, [this] { recheckWindows(); }));
}

// The common way out for applications that are gone. It may finish the run and reset the phase, so
// callers have to look at m_phase again afterwards.
void QuitAllService::removeGone(const std::function<bool(const App&)>& gone)
{
    if (m_phase != Phase::Quitting && m_phase != Phase::Waiting)
        return;
    const auto before = m_pending.size();
    m_pending.removeIf([&](const App& app) { return gone(app); });
    // No banner is posted again when nothing changed, which matters because the recheck comes here
    // repeatedly.
    if (m_pending.size() == before)
        return;
    if (m_pending.isEmpty()) {
        finish();
        return;
    }
    if (m_phase == Phase::Waiting)
        postWaitingBanner();
    else
        postQuittingBanner();
}

void QuitAllService::appGone(qint64 pid)
{
    removeGone([pid](const App& app) { return app.pid == pid; });
}

void QuitAllService::recheckWindows()
{
    if (m_phase != Phase::Quitting && m_phase != Phase::Waiting)
        return;
    // An application none of whose windows is listed any more counts as gone.
    const QList<DesktopWindows::ClientWindow> windows = m_environment.windows->clientWindows();
    std::set<DesktopWindows::WindowId> listed;
    for (const auto& window : windows)
        listed.insert(window.id);
    // This catches applications without a process id, which have no exit watch, and those that
    // close their windows but keep running in the background.
    removeGone([&](const App& app) {
        return std::none_of(app.windows.begin(), app.windows.end(),
                            [&](DesktopWindows::WindowId id) { return listed.count(id) > 0; });
    });
    // The removal above may have finished the run; then the phase is Idle and no further look is
    // scheduled.
    if ((m_phase == Phase::Quitting || m_phase == Phase::Waiting) && m_environment.scheduler)
        m_recheck =
            ScheduledTask(*m_environment.scheduler,
                          m_environment.scheduler->schedule(kRecheckSeconds, [this] { recheckWindows(); }));
}

void QuitAllService::quitTimedOut()
{
    // One last look at the exit watches, so an application that has already exited is not named in
    // the waiting banner.
    removeGone([this](const App& app) {
        auto watch = app.pid ? m_exitWatches.find(*app.pid) : m_exitWatches.end();
        return watch != m_exitWatches.end() && watch->second->hasExited();
    });
    // If that emptied the list, finish() has already run and there is nothing to wait for.
    if (m_phase != Phase::Quitting)
        return;
    // Whoever closed the banner while the applications were quitting gets no waiting banner and no
    // after-action.
    if (isDismissed()) {
        reset();
        return;
    }
    m_phase = Phase::Waiting;
    postWaitingBanner();
    // The wait has a limit too: after kWaitSeconds the run is given up without sleeping or
    // locking. Until then the rechecks go on, and the last application to go still triggers
    // finish().
    if (m_environment.scheduler)
        m_timer = ScheduledTask(*m_environment.scheduler,
                                m_environment.scheduler->schedule(kWaitSeconds, [this] { reset(); }));
}

void QuitAllService::finish()
{
    const bool dismissed = isDismissed();
    const QuitAllAfterAction action = m_afterAction;
    const int total = m_total;
    const QString key = m_bannerKey;
    // Reset comes before the banner or the after-action, so the service is already Idle when the
    // computer suspends or locks.
    reset();
    // A closed banner means that the user called off the rest, although the applications have quit
    // by now.
    if (dismissed) {
        qCDebug(log::app) << "Quit all: the banner was closed, nothing follows";
        return;
    }
    if (action == QuitAllAfterAction::Nothing) {
        postDone(total);
        return;
    }
    // The progress banner is taken down before suspending or locking, so it is not left standing
    // with an old count.
    if (m_environment.takeDown)
        m_environment.takeDown(key);
    runAfterAction(action);
}

void QuitAllService::runAfterAction(QuitAllAfterAction action)
{
    if (!m_environment.power)
        return;
    if (action == QuitAllAfterAction::Sleep) {
        qCDebug(log::app) << "Quit all: suspending";
        // The answer can come after the service is gone, so the guard is tested before posting.
        // Only a refusal is told; for locking no answer is asked.
        m_environment.power->suspend([this, guard = QPointer<QuitAllService>(this)](bool accepted) {
            if (guard && !accepted)
                postSleepRefused();
        });
    } else if (action == QuitAllAfterAction::Lock) {
        qCDebug(log::app) << "Quit all: locking";
        m_environment.power->lockAndBlank();
    }
}

// Can be called in any phase. m_bannerKey is kept, because the done and refused banners are posted
// after the reset and still use it.
void QuitAllService::reset()
{
    m_phase = Phase::Idle;
    m_timer.cancel();
    m_recheck.cancel();
    m_exitWatches.clear();
    m_pending.clear();
    m_waitingIcon.reset();
}

void QuitAllService::actAnyway(QuitAllAfterAction action)
{
    // The run ends first; otherwise the last application to quit later would call finish() and
    // sleep or lock a second time. Applications still open are left as they are.
    reset();
    runAfterAction(action);
}

void QuitAllService::postCountdownBanner(int count, int secondsLeft)
{
    if (!m_environment.post)
        return;
    const ActionLook by = look(m_afterAction);
    // Shown for 10 s but posted again each second, so it does not run out between two ticks.
    NotchNotification notice = banner(m_bannerKey, NotchNotification::SymbolIcon{by.symbol, by.tint}, 10,
                                      NotchNotification::Priority::High);
    notice.title = progressText(count, m_afterAction);
    notice.subtitle = tr("In %n s. Press %1 to go now", nullptr, secondsLeft)
                          .arg(m_environment.settings->quitAllShortcut().displayString());
    // The button acts through a guarded pointer, as the banner may outlive the service.
    notice.action = NotchNotification::Action{tr("Cancel"), QStringLiteral("xmark"), false,
                                              [guard = QPointer<QuitAllService>(this)] {
                                                  if (guard)
                                                      guard->reset();
                                              }};
    m_environment.post(notice);
}

void QuitAllService::postQuittingBanner()
{
    if (m_phase != Phase::Quitting || !m_environment.post)
        return;
    const ActionLook by = look(m_afterAction);
    NotchNotification notice = banner(m_bannerKey, NotchNotification::SymbolIcon{by.symbol, by.tint}, 12,
                                      NotchNotification::Priority::High);
    // The title keeps the number the run started with while the subtitle counts down: with 5 asked
    // and 2 gone it reads "3 of 5 left…".
    notice.title = progressText(m_total, m_afterAction);
    //: Applications still open of those asked to quit, e.g. "2 of 3 left…"
    notice.subtitle = tr("%1 of %2 left…").arg(m_pending.size()).arg(m_total);
    m_environment.post(notice);
}

// The icon found by application id comes first, then the first window that has one. A null image
// tells the caller to use the hourglass.
QImage QuitAllService::appIcon(const App& app) const
{
    if (m_environment.appIcon && !app.id.isEmpty()) {
        if (QImage image = m_environment.appIcon(app.id, kIconPixels); !image.isNull())
            return image;
    }
    if (m_environment.windows) {
        for (DesktopWindows::WindowId window : app.windows) {
            if (QImage image = m_environment.windows->windowIcon(window, kIconPixels); !image.isNull())
                return image;
        }
    }
    return {};
}

void QuitAllService::postWaitingBanner()
{
    if (m_phase != Phase::Waiting || m_pending.isEmpty() || !m_environment.post)
        return;
    const App& waitingFor = m_pending.first();
    // The banner is posted again after each application that goes and on each press, so the icon
    // is kept and looked up anew only when another application comes first.
    if (!m_waitingIcon || m_waitingIcon->first != waitingFor)
        m_waitingIcon.emplace(waitingFor, appIcon(waitingFor));
    const QImage& image = m_waitingIcon->second;
    NotchNotification notice =
        banner(m_bannerKey,
               image.isNull() ? NotchNotification::Icon(NotchNotification::SymbolIcon{
                                    QStringLiteral("hourglass"), QColor(255, 149, 0)})
                              : NotchNotification::Icon(NotchNotification::ImageIcon{image}),
               120, NotchNotification::Priority::High);
    const QString first = m_pending.first().name.isEmpty() ? tr("an app") : m_pending.first().name;
    // With three applications pending this is 2, and the title names the first "and 2 more".
    const int more = static_cast<int>(m_pending.size()) - 1;
    notice.title = more == 0 ? tr("Waiting for %1").arg(first)
                             : tr("Waiting for %1 and %n more", nullptr, more).arg(first);
    notice.subtitle = tr("It may be asking to save. Nothing is force-quit");
    if (m_afterAction != QuitAllAfterAction::Nothing) {
        // Copied for the button, so it does what its label says even if a later run sets another
        // after-action.
        const QuitAllAfterAction action = m_afterAction;
        notice.action = NotchNotification::Action{
            action == QuitAllAfterAction::Sleep ? tr("Sleep anyway") : tr("Lock anyway"),
            action == QuitAllAfterAction::Sleep ? QStringLiteral("moon.fill") : QStringLiteral("lock.fill"),
            false, [guard = QPointer<QuitAllService>(this), action] {
                if (guard)
                    guard->actAnyway(action);
            }};
    }
    m_environment.post(notice);
}

// Reached from begin() before the phase changes, so the service stays Idle and the next press
// tries again.
void QuitAllService::postNoApps()
{
    if (!m_environment.post)
        return;
    const ActionLook power = look(QuitAllAfterAction::Nothing);
    NotchNotification notice = banner(m_bannerKey, NotchNotification::SymbolIcon{power.symbol, power.tint}, 3,
                                      NotchNotification::Priority::Normal);
    notice.title = tr("No apps to quit");
    notice.subtitle = tr("The file manager, Lumrik and the apps you keep open stay");
    m_environment.post(notice);
}

// Comes after finish() has taken the progress banner down or after the button of the waiting
// banner, so it is the one sign that suspending failed.
void QuitAllService::postSleepRefused()
{
    if (!m_environment.post)
        return;
    NotchNotification notice =
        banner(m_bannerKey, NotchNotification::SymbolIcon{QStringLiteral("moon.fill"), QColor(255, 159, 10)},
               6, NotchNotification::Priority::Normal);
    notice.title = tr("The computer did not go to sleep");
    notice.subtitle = tr("The system refused to suspend. Use your desktop's own Suspend");
    m_environment.post(notice);
}

void QuitAllService::postDone(int total)
{
    if (!m_environment.post)
        return;
    NotchNotification notice =
        banner(m_bannerKey, NotchNotification::SymbolIcon{QStringLiteral("checkmark"), QColor(52, 199, 89)},
               3, NotchNotification::Priority::Normal);
    // The total is the number of applications listed when quitting began, not the count shown
    // during the countdown.
    notice.title = tr("Quit %n apps", nullptr, total);
    m_environment.post(notice);
}

} // namespace lumrik
