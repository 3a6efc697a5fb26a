#pragma once

#include "common/ShortcutSpec.h"
#include "platform/AltTabKeyTap.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "platform/WindowCapture.h"
#include "switcher/AltTabSession.h"
#include "switcher/AltTabWindowRecency.h"
#include "switcher/AltTabWindowSource.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class QWindow;

namespace lumrik {

class AltTabSettings;
class AltTabThumbnailCache;
class Clock;
class SessionEvents;
class WindowWatch;
struct AltTabCommand;

// The panel of one opening, as the views draw it.
class AltTabPanelHost {
public:
    virtual ~AltTabPanelHost() = default;
    // Shows the session's panel centred in area (a screen's free area), without taking the keyboard.
    virtual void show(AltTabSession& session, const QRect& area) = 0;
    // Hides it; animated: it fades first. Nothing of the session is read afterwards.
    virtual void close(bool animated) = 0;
    // The panel's window, handed to the window manager as the one giving up the keyboard.
    virtual const QWindow* window() const { return nullptr; }
};

// The keyboard window switcher: on with its shortcut or off, how it listens, each opening from the trigger
// press to the switch, and the recency of windows and applications.
class AltTabController : public QObject {
    Q_OBJECT
public:
    enum class Listening { None, EventTap };

    // What the controller reaches; tests hand in their own. The windows, the watch and the previews are
    // required.
    struct Environment {
        DesktopWindows* windows = nullptr;
        // Says when the active window may have changed.
        WindowWatch* watch = nullptr;
        // The previews kept from one opening to the next.
        AltTabThumbnailCache* thumbnails = nullptr;
        std::function<std::unique_ptr<AltTabKeyTap>()> makeTap;
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<AltTabWindowSource::Own()> own;
        // The screens' free areas, and where the pointer is.
        std::function<QList<QRect>()> screens;
        std::function<QPoint()> pointer;
        std::function<double(const QRect&)> scale;
        std::function<bool()> isRecordingShortcut;
        // Lets the running observation follow a shortcut recorder starting and stopping.
        std::function<void()> trackRecordingShortcut;
        // Whether the user's session is away (asleep, locked): no retries then.
        std::function<bool()> isSuspended;
        // The desktop session, whose sleep closes an open switcher (asked for only while one is open).
        std::function<SessionEvents*()> session;
        std::function<std::unique_ptr<AltTabPanelHost>()> makePanel;
        // Pictures of the windows for the tiles; made while the switcher is on.
        std::function<std::unique_ptr<WindowCapture>()> makeCapture;
        // The desktop's alert sound: a window that would not close.
        std::function<void()> alertSound;
    };
    // The largest preview in a tile, in points.
    static constexpr QSizeF kPreviewSize{160, 100};

    explicit AltTabController(Environment environment);
    ~AltTabController() override;
    static AltTabController& shared();
    // What the views provide, set once at start: the panel, whether a shortcut is being recorded, and the
    // alert sound.
    void setViewHooks(std::function<std::unique_ptr<AltTabPanelHost>()> makePanel,
                      std::function<bool()> isRecordingShortcut, std::function<void()> trackRecordingShortcut,
                      std::function<void()> alertSound);

    bool isFollowing() const { return m_isFollowing; }
    bool isEnabled() const { return m_isActive.get(); }
    Listening listening() const { return m_listening.get(); }
    // The trigger could not be grabbed: another program (mostly the window manager) holds it.
    bool shortcutRegistrationFailed() const { return m_registrationFailed.get(); }
    const ShortcutSpec& shortcut() const { return m_shortcut; }
    bool isOpen() const { return m_session != nullptr; }
    AltTabSession* session() const { return m_session.get(); }
    const AltTabWindowRecency& windowRecency() const { return m_windowRecency; }

    // Turns the switcher on or off with the shortcut; a changed shortcut closes an open switcher.
    void setEnabled(bool enabled, const ShortcutSpec& shortcut);
    // Once per process: applies the switcher settings now and whenever they change.
    void follow(AltTabSettings& settings);

    // What the key thread reports (public for tests).
    void trigger(bool reverse);
    void handleKey(const AltTabKeyTap::Key& key);
    void run(const AltTabCommand& command);
    void commitIfReleased();
    void closeSwitcher(std::optional<quint64> commit, bool animated);
    // An application came to the front (its identity as AltTabOrder::appKey gives it).
    void noteActivated(const QString& app, std::optional<quint64> window);
    // While another program holds the trigger: the desktop changed in a way that may have let it go (a
    // window went, the active window or the keyboard's layout changed). Asks again shortly, once for a burst.
    void triggerMayBeFree();

    // A refused trigger is asked for again after kRetryInterval seconds, then after twice as long each time
    // up to kRetryLongest; after that try only a change of the desktop asks again. kHintDelay gathers a
    // burst of such changes into one try. The release check runs every kReleaseCheckInterval while open.
    static constexpr double kRetryInterval = 2.0;
    static constexpr double kRetryLongest = 300.0;
    static constexpr double kHintDelay = 0.5;
    static constexpr double kReleaseCheckInterval = 0.1;
    // The grid closes up on this spring after a window closed or an application quit from the switcher.
    static constexpr NotchAnimation kRemovalSpring{NotchAnimation::Kind::Spring, 0.2, 1.0};

private:
    void listen();
    void stopListening();
    void scheduleRetry();
    void askAgain();
    void open(bool reverse);
    void commitSwitch(const AltTabWindow& window);
    void scheduleReleaseCheck();
    void installOpenObservers();
    void showKeptPreviews();
    void startPreviews();
    void takePreview(quint64 window, const QImage& picture);

    Environment m_env;
    bool m_isFollowing = false;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
    Observed<Listening> m_listening{m_registrar, Listening::None};
    Observed<bool> m_registrationFailed{m_registrar, false};
    ShortcutSpec m_shortcut;
    std::unique_ptr<AltTabKeyTap> m_tap;
    std::unique_ptr<WindowCapture> m_capture;
    bool m_loggedRefusal = false;
    ScheduledTask m_retry;
    std::optional<double> m_nextRetry = kRetryInterval; // none: the back-off has ended
    bool m_retryIsHint = false;
    ScheduledTask m_releaseCheck;
    // While on: the tap is suspended while a shortcut recorder records.
    Observer m_recordingFollower;
    QList<quint64> m_openTokens;
    QPointer<SessionEvents> m_sleepWatch; // while open
    Observer m_settingsObserver;

    AltTabWindowSource m_source;
    QStringList m_appRecency;
    AltTabWindowRecency m_windowRecency;
    std::optional<AltTabRecentSwitch> m_recentSwitch;
    std::optional<AltTabWindow> m_frontWhenOpened;
    AltTabWindowSource::Own m_own;
    std::unique_ptr<AltTabSession> m_session;
    std::unique_ptr<AltTabPanelHost> m_panel;
    // The panel of the last opening, closed (unmapped, or still fading out), for the next one.
    std::unique_ptr<AltTabPanelHost> m_sparePanel;
};

} // namespace lumrik
