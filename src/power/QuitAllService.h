#pragma once

#include "common/ShortcutSpec.h"
#include "platform/DesktopWindows.h"
#include "platform/Observation.h"
#include "platform/ProcessExitWatch.h"
#include "platform/Scheduler.h"
#include "settings/QuitAllAfterAction.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace lumrik {

class NotchNotification;
class SettingsManager;
class SystemPower;

// Quit All & Sleep: after a 3-second countdown in the notch, asks every open application to quit as its
// windows' close buttons would (WM_DELETE_WINDOW, only to windows that take it; nothing is ever forced),
// waits for them to go, then suspends, locks or does nothing further. A closed banner cancels what follows.
// One shared instance on the GUI thread; between runs nothing is followed and no timer runs.
class QuitAllService : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, Countdown, Quitting, Waiting };

    // One application: the windows of one process (or, without a process id, of one window class).
    struct App {
        QString id;   // the desktop id, from WM_CLASS
        QString name; // the name shown
        std::optional<qint64> pid;
        QList<DesktopWindows::WindowId> windows;
        QList<DesktopWindows::WindowId> closable; // those that take a polite close request
        bool operator==(const App&) const = default;
    };

    struct Environment {
        SettingsManager* settings = nullptr;
        DesktopWindows* windows = nullptr;
        SystemPower* power = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<void(const NotchNotification&)> post;
        // Whether the user closed the banner of a key; taking down the current banner of a key.
        std::function<bool(const QString& key)> isDismissed;
        std::function<void(const QString& key)> takeDown;
        // Registers the hot key (none: unregister); false when the desktop refused it.
        std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut;
        std::function<bool()> isRecordingShortcut;
        // Lumrik's own process.
        qint64 ownPid = 0;
        // The name shown for a desktop id (its entry's Name), when known.
        std::function<std::optional<QString>(const QString& id)> appName;
        // The icon of a desktop id's entry at a size in pixels (null when it has none).
        std::function<QImage(const QString& id, int pixels)> appIcon;
        // Watch processes through pidfds.
        bool watchExits = true;
    };

    static constexpr int kCountdownSeconds = 3;
    static constexpr double kQuitSeconds = 10;
    static constexpr double kWaitSeconds = 120;
    // While quitting, the window list is read again this often to see applications whose windows are gone.
    static constexpr double kRecheckSeconds = 1;
    // The side of the application icon the waiting banner shows, in pixels (the banner scales it down).
    static constexpr int kIconPixels = 64;

    QuitAllService() = default;
    explicit QuitAllService(Environment environment);
    ~QuitAllService() override;
    static QuitAllService& shared();
    void setShortcutHooks(std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut,
                          std::function<bool()> isRecordingShortcut);

    // Follows the settings and the shortcut; once.
    void start();
    bool isStarted() const { return m_started; }
    bool shortcutRegistrationFailed() const { return m_shortcutRegistrationFailed.get(); }

    // The applications a run would quit now: every window the window manager lists, grouped by process,
    // without Lumrik, file managers and the keep-open ids (compared without case).
    QList<App> appsToQuit(const QStringList& keepOpen) const;
    static QList<App> appsToQuit(const QList<DesktopWindows::ClientWindow>& windows,
                                 const QStringList& keepOpen, qint64 ownPid);
    // The desktop id of a window (its WM_CLASS class, else instance, in lower case).
    static QString appId(const DesktopWindows::ClientWindow& window);
    // Desktop ids that are never quit.
    static bool isNeverQuit(const QString& id);

    Phase phase() const { return m_phase; }
    const QList<App>& pending() const { return m_pending; }
    int total() const { return m_total; }
    QString bannerKey() const { return m_bannerKey; }

    void registerHotkey();
    // The quit-all hot key was pressed.
    void shortcutPressed();
    // The title of the countdown and quitting banners.
    static QString progressText(int count, QuitAllAfterAction action);
    static QString afterActionLabel(QuitAllAfterAction action);
    // The icon the waiting banner shows for an application: its entry's icon, else one of its windows' own
    // icons, else none.
    QImage appIcon(const App& app) const;

private:
    void begin();
    void countdownTick(int secondsLeft, int count);
    void quitNow();
    void appGone(qint64 pid);
    void recheckWindows();
    void removeGone(const std::function<bool(const App&)>& gone);
    void quitTimedOut();
    void finish();
    void reset();
    void actAnyway(QuitAllAfterAction action);
    void runAfterAction(QuitAllAfterAction action);
    bool isDismissed() const;
    QString newBannerKey() const;
    void postCountdownBanner(int count, int secondsLeft);
    void postQuittingBanner();
    void postWaitingBanner();
    void postNoApps();
    void postDone(int total);
    void postSleepRefused();

    Environment m_environment;
    ObservationRegistrar m_registrar;
    Observed<bool> m_shortcutRegistrationFailed{m_registrar, false};
    bool m_started = false;
    Phase m_phase = Phase::Idle;
    QString m_bannerKey;
    QuitAllAfterAction m_afterAction = QuitAllAfterAction::Sleep;
    QList<App> m_pending;
    int m_total = 0;
    ScheduledTask m_timer;
    ScheduledTask m_recheck;
    // The icon of the application the waiting banner names, kept while it is the one named, so that posting
    // the banner again leaves its icon as it was.
    std::optional<std::pair<App, QImage>> m_waitingIcon;
    std::map<qint64, std::unique_ptr<ProcessExitWatch>> m_exitWatches;
    Observer m_settingsFollower;
};

} // namespace lumrik
