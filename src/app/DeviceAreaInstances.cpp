// The process-wide instances of the platform layer, the common services and the device areas (activities,
// audio, power, the window switcher), each made here with the shared services it uses, so that those
// rooms themselves take everything through their constructors.

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/BluetoothAccessoryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "audio/AirPlayReceiverBrowser.h"
#include "audio/AudioOutputDevices.h"
#include "audio/AudioOutputPicker.h"
#include "common/DockPresence.h"
#include "common/NotchStateChanges.h"
#include "common/SystemActivity.h"
#include "notch/FullScreenMonitor.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/AudioSystemActivityMonitor.h"
#include "platform/BluetoothBus.h"
#include "platform/Clock.h"
#include "platform/DesktopEntries.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/DesktopSoundSettings.h"
#include "platform/JsonFile.h"
#include "platform/LumrikKeychain.h"
#include "platform/SecretStore.h"
#include "platform/SessionEvents.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "platform/linux/AvahiAirPlayDiscovery.h"
#include "platform/linux/BootTimeScheduler.h"
#include "platform/linux/DBusKeepAwakeAssertion.h"
#include "platform/linux/DBusPowerSource.h"
#include "platform/linux/LinuxClockChanges.h"
#include "platform/linux/LinuxSessionEvents.h"
#include "platform/linux/LogindSystemPower.h"
#include "platform/linux/PulseAudioSystem.h"
#include "platform/linux/SysfsBacklightSource.h"
#include "platform/linux/X11CompositorWatch.h"
#include "platform/linux/X11InputShape.h"
#include "platform/linux/X11OutsideClickWatch.h"
#include "platform/linux/X11WindowWatch.h"
#include "power/KeepAwakeController.h"
#include "power/QuitAllService.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabThumbnailCache.h"

#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QThreadPool>
#include <QWindow>

#include <unistd.h>

namespace lumrik {

namespace {

// Gathers the program's own windows for the switcher. Every top-level window that has a native
// window goes into allWindows, and ordinaryWindows is the part of them that a user would expect to
// switch to. The controller gets this function by address, so the sets are collected when it is
// called and not when the environment is built.
AltTabWindowSource::Own ownWindows()
{
    AltTabWindowSource::Own own;
    own.pid = QCoreApplication::applicationPid();
    own.appName = QGuiApplication::applicationDisplayName();
    if (own.appName.isEmpty())
        own.appName = QStringLiteral("Lumrik");
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // In Qt, winId() makes the native window when there is none yet. Skipping windows without
        // a handle keeps this listing from creating windows as a side effect.
        if (!window->handle())
            continue;
        const auto id = DesktopWindows::WindowId(window->winId());
        own.allWindows.insert(id);
        const Qt::WindowType type = window->type();
        // The minimized state counts as shown even if the window does not report itself visible. A
        // hidden window that is not minimized goes into allWindows alone.
        const bool shown = window->isVisible() || window->windowState() == Qt::WindowMinimized;
        // A visible Qt::Tool or Qt::Popup window fails the type test, and a dialog with a
        // transient parent belongs to that parent, so both stay in allWindows only. A visible
        // Qt::Dialog without a parent lands in both sets.
        if ((type == Qt::Window || type == Qt::Dialog) && !window->transientParent() && shown)
            own.ordinaryWindows.insert(id);
    }
    return own;
}

// Lasting collaborators go in as pointers to shared instances. What changes while the program
// runs, such as the screens, the pointer and the suspension, goes in as functions, so that the
// controller gets the state of the moment it asks.
AltTabController::Environment desktopSwitcherEnvironment()
{
    AltTabController::Environment env;
    env.windows = &DesktopWindows::shared();
    env.watch = &X11WindowWatch::shared();
    env.thumbnails = &AltTabThumbnailCache::shared();
    env.makeTap = [] { return AltTabKeyTap::make(); };
    env.clock = &SystemClock::shared();
    env.scheduler = &TimerScheduler::shared();
    env.own = &ownWindows;
    // One rectangle for each screen, less the space that the desktop reserves for panels and
    // docks, in Qt's device-independent coordinates.
    env.screens = [] {
        QList<QRect> areas;
        for (QScreen* screen : QGuiApplication::screens())
            areas.push_back(screen->availableGeometry());
        return areas;
    };
    env.pointer = [] { return QCursor::pos(); };
    // The area's centre picks the screen: an area at 0,0 of 1920 by 1040 is looked up at 959,519.
    // When no screen contains that point, for instance because the display has gone since the area
    // was taken, screenAt gives null and the scale is 1.0.
    env.scale = [](const QRect& area) {
        QScreen* screen = QGuiApplication::screenAt(area.center());
        return screen ? screen->devicePixelRatio() : 1.0;
    };
    env.isRecordingShortcut = [] { return false; };
    env.isSuspended = [] { return SystemActivity::shared().isSuspended(); };
    env.session = [] { return &SystemActivity::shared().session(); };
    env.makeCapture = [] { return WindowCapture::make(); };
    return env;
}

// The Clock timers' reads, on one worker thread of their own so that they never overlap, answered on the
// GUI thread.
void readClockTimersOnWorker(std::function<ClockTimerDatabase::Outcome()> read,
                             std::function<void(ClockTimerDatabase::Outcome)> done)
{
    // With a single thread, a read asked for during another one waits in the pool's queue. Raising
    // the count would let two reads run at the same time.
    QThreadPool& pool = sharedInstance<QThreadPool>([] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    });
    // Both functions move into the job because the caller returns before it runs. read is called
    // on the worker thread, so it must not touch objects that belong to the GUI thread.
    pool.start([read = std::move(read), done = std::move(done)] {
        ClockTimerDatabase::Outcome outcome = read();
        // The application object is the context, so the queued call runs in that object's thread
        // at a later turn of its event loop. The outcome moves into the closure, as the worker's
        // local is gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done, outcome = std::move(outcome)] { done(outcome); },
            Qt::QueuedConnection);
    });
}

} // namespace

// Gives the monitor and, at the first call, also ties it to the display changes. Making the
// monitor comes first, so it exists before any of those signals can ask for it.
MediaKeyMonitor& MediaKeyMonitor::shared()
{
    MediaKeyMonitor& monitor = sharedInstance<MediaKeyMonitor>([] {
        // The backlight folder is a setting, so a machine with its backlights elsewhere (and the journeys)
        // can point it at them.
        auto* backlight = &sharedInstance<SysfsBacklightSource>([] {
            return new SysfsBacklightSource(UserDefaults::standard()
                                                .string(QStringLiteral("backlightFolder"))
                                                .value_or(QStringLiteral("/sys/class/backlight")));
        });
        return new MediaKeyMonitor(Environment{&PulseAudioSystem::shared(), backlight,
                                               &DBusPowerSource::shared(), &SettingsManager::shared(),
                                               &SystemClock::shared(), &TimerScheduler::shared(),
                                               [] { return SystemActivity::shared().isSuspended(); }});
    });
    // A function's static is initialized once, so the signals are connected once however often
    // shared() is called. The first call has to come after the QGuiApplication exists: without one
    // the cast gives null, nothing is connected, and later calls do not try again.
    static const bool followsScreens = [] {
        // Displays coming and going may change which backlight is the one to follow.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            // Calls shared() anew, which works because it runs on a signal, after the static
            // around it is initialized. Calling it directly in the initializer would enter that
            // initialization a second time, which C++ leaves undefined.
            const auto refresh = [] {
                // While the monitor is disabled, a display change leads to no brightness refresh.
                if (MediaKeyMonitor::shared().isEnabled())
                    MediaKeyMonitor::shared().refreshBrightness(false);
            };
            QObject::connect(app, &QGuiApplication::screenAdded, app, refresh);
            QObject::connect(app, &QGuiApplication::screenRemoved, app, refresh);
        }
        return true;
    }();
    Q_UNUSED(followsScreens);
    return monitor;
}

BatteryMonitor& BatteryMonitor::shared()
{
    // The notification center is looked up inside the posting function, so making the monitor does
    // not by itself make the center.
    return sharedInstance<BatteryMonitor>([] {
        return new BatteryMonitor(Environment{
            &DBusPowerSource::shared(), &SettingsManager::shared(),
            [](const NotchNotification& notice) { NotchNotificationCenter::shared().post(notice); },
            &SystemClock::shared(), &TimerScheduler::shared()});
    });
}

ClockTimerMonitor& ClockTimerMonitor::shared()
{
    ClockTimerMonitor& monitor = sharedInstance<ClockTimerMonitor>([] {
        // The default folder is the program's own: made at once, so that it can be watched for a store.
        const QString folder = storeFolder(UserDefaults::standard());
        // A folder named by the setting is not created here, even when it is missing. Only the
        // absence of the setting leads to makeFolder.
        if (!UserDefaults::standard().string(QStringLiteral("clockTimerStoreFolder")))
            makeFolder(folder);
        // The monitor's reads go through readClockTimersOnWorker, so the store is read away from
        // the GUI thread and the outcome comes back through the event loop.
        return new ClockTimerMonitor(
            Environment{.folder = folder,
                        .settings = &SettingsManager::shared(),
                        .clock = &SystemClock::shared(),
                        .scheduler = &TimerScheduler::shared(),
                        .isSuspended = [] { return SystemActivity::shared().isSuspended(); },
                        .runRead = &readClockTimersOnWorker,
                        .watchFiles = true});
    });
    // Connected once, at the first call, which must find the QGuiApplication already made, as in
    // MediaKeyMonitor::shared().
    static const bool retriesWhenActive = [] {
        // Back in the program after giving the store's folder read access: a failing monitor reads at once.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
                             [](Qt::ApplicationState state) {
                                 // The signal also reports the program becoming inactive, hidden
                                 // or suspended; those states are ignored.
                                 if (state == Qt::ApplicationActive)
                                     ClockTimerMonitor::shared().retry();
                             });
        return true;
    }();
    Q_UNUSED(retriesWhenActive);
    return monitor;
}

AccessoryActivityCenter& AccessoryActivityCenter::shared()
{
    return sharedInstance<AccessoryActivityCenter>([] {
        return new AccessoryActivityCenter(TimerScheduler::shared(), SystemClock::shared(),
                                           &AccessibilityAnnouncer::shared());
    });
}

// The conditions are functions and not values, so the monitor can ask for the state at the time it
// has something to show.
BluetoothAccessoryMonitor& BluetoothAccessoryMonitor::shared()
{
    return sharedInstance<BluetoothAccessoryMonitor>([] {
        Conditions conditions;
        // Busy when at least one screen has its notch open or a clock timer is active. The timer
        // monitor is asked only when no notch is open, and that question makes it if it does not
        // exist yet.
        conditions.notchBusy = [] {
            return !SystemActivity::shared().openNotches().screens.isEmpty() ||
                   ClockTimerMonitor::shared().hasActiveTimer();
        };
        conditions.presentationBlocked = [] { return SystemActivity::shared().isScreenLocked(); };
        conditions.isSuspended = [] { return SystemActivity::shared().isSuspended(); };
        // Needs both the setting and a screen in full screen. With the setting off, the answer is
        // false and FullScreenMonitor is not asked. With it on, one full-screen display out of
        // three is enough for true.
        conditions.hiddenByFullScreen = [] {
            return SettingsManager::shared().hideInFullScreen.get() &&
                   !FullScreenMonitor::shared().fullScreenScreenIDs().isEmpty();
        };
        auto* created = new BluetoothAccessoryMonitor(
            {BluetoothBus::shared(), UserDefaults::standard(), SystemClock::shared(),
             TimerScheduler::shared(), AccessoryActivityCenter::shared(), NotchNotificationCenter::shared(),
             std::move(conditions)});
        // The monitor is the receiver of both connections, so Qt drops them when it is destroyed.
        // They are made here, after construction, and before the maker hands the monitor out.
        SessionEvents& session = SystemActivity::shared().session();
        QObject::connect(&session, &SessionEvents::aboutToSleep, created,
                         &BluetoothAccessoryMonitor::handleSleep);
        QObject::connect(&session, &SessionEvents::wokeUp, created, &BluetoothAccessoryMonitor::handleWake);
        return created;
    });
}

QuitAllService& QuitAllService::shared()
{
    return sharedInstance<QuitAllService>([] {
        Environment environment;
        environment.settings = &SettingsManager::shared();
        environment.windows = &DesktopWindows::shared();
        environment.power = new LogindSystemPower(
            QDBusConnection::systemBus(),
            [] {
                // Looked up at each call, so a session path that becomes known later is still
                // found. Session events of another class than LinuxSessionEvents give an empty
                // path.
                auto* events = qobject_cast<LinuxSessionEvents*>(&SystemActivity::shared().session());
                return events ? events->sessionPath() : QString();
            },
            {}, qApp);
        environment.scheduler = &TimerScheduler::shared();
        environment.post = [](const NotchNotification& notice) {
            NotchNotificationCenter::shared().post(notice);
        };
        environment.isDismissed = [](const QString& key) {
            return NotchNotificationCenter::shared().dismissedKeys().contains(key);
        };
        // dismiss() takes no key, so the current notice is compared first; without that, another
        // sender's notice could be taken down. If the notice with this key waits in the queue
        // behind another one, nothing happens here.
        environment.takeDown = [](const QString& key) {
            NotchNotificationCenter& center = NotchNotificationCenter::shared();
            if (center.queue().current && center.queue().current->key() == key)
                center.dismiss();
        };
        environment.ownPid = ::getpid();
        environment.appName = [](const QString& id) { return DesktopEntries::displayName(id); };
        environment.appIcon = [](const QString& id, int pixels) { return DesktopEntries::icon(id, pixels); };
        return new QuitAllService(std::move(environment));
    });
}

KeepAwakeController& KeepAwakeController::shared()
{
    return sharedInstance<KeepAwakeController>([] {
        Environment environment;
        environment.settings = &SettingsManager::shared();
        environment.assertion =
            new DBusKeepAwakeAssertion(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), qApp);
        environment.power = &DBusPowerSource::shared();
        // Clock and scheduler are the boot time pair, where the other services made here take
        // SystemClock and TimerScheduler. Change them together, so that times are read and waited
        // for on the same base.
        environment.clock = &sharedInstance<BootTimeClock>([] { return new BootTimeClock; });
        environment.scheduler = new BootTimeScheduler(qApp);
        environment.post = [](const NotchNotification& notice) {
            NotchNotificationCenter::shared().post(notice);
        };
        environment.sessionEvents = &SystemActivity::shared().session();
        // Each call makes a new watcher, and the unique_ptr gives it to the caller, who decides
        // how long it lives.
        environment.clockChanges = [] { return std::make_unique<LinuxClockChanges>(); };
        environment.openExtrasSettings = [] {
            // The section is set before the window is requested, so that it is already in place
            // when the request is acted on.
            SettingsRouter& router = SettingsRouter::shared();
            router.setPendingSection(SettingsSection::Extras);
            router.requestWindow();
        };
        return new KeepAwakeController(std::move(environment));
    });
}

AudioOutputDevices& AudioOutputDevices::shared()
{
    return sharedInstance<AudioOutputDevices>(
        [] { return new AudioOutputDevices(PulseAudioSystem::shared()); });
}

AirPlayReceiverBrowser& AirPlayReceiverBrowser::shared()
{
    return sharedInstance<AirPlayReceiverBrowser>([] {
        return new AirPlayReceiverBrowser(&AvahiAirPlayDiscovery::shared(), TimerScheduler::shared());
    });
}

// The picker's devices and receivers are the shared ones, so its maker also makes them when they
// are first needed. Its banners reach the notification center only when one is posted.
AudioOutputPicker& AudioOutputPicker::shared()
{
    return sharedInstance<AudioOutputPicker>([] {
        auto* made = new AudioOutputPicker(
            AudioOutputDevices::shared(), AirPlayReceiverBrowser::shared(), TimerScheduler::shared(),
            UserDefaults::standard(),
            [](NotchNotification banner) { NotchNotificationCenter::shared().post(std::move(banner)); },
            QSysInfo::machineHostName());
        // The click watch is not a constructor argument, so it is set here, before any caller can
        // get hold of the picker.
        made->setClickWatch(&X11OutsideClickWatch::shared());
        return made;
    });
}

AltTabSettings& AltTabSettings::shared()
{
    return sharedInstance<AltTabSettings>([] { return new AltTabSettings(UserDefaults::standard()); });
}

AltTabThumbnailCache& AltTabThumbnailCache::shared()
{
    return sharedInstance<AltTabThumbnailCache>();
}

AltTabController& AltTabController::shared()
{
    // The environment is built inside the maker, so the window list, the window watch and the
    // thumbnail cache are reached only once the switcher itself is first wanted.
    return sharedInstance<AltTabController>(
        [] { return new AltTabController(desktopSwitcherEnvironment()); });
}

// One instance serves the media keys, the output devices and the audio activity monitor, so all
// three work on the same audio system object.
PulseAudioSystem& PulseAudioSystem::shared()
{
    return sharedInstance<PulseAudioSystem>([] { return new PulseAudioSystem(TimerScheduler::shared()); });
}

LumrikKeychain& LumrikKeychain::shared()
{
    return sharedInstance<LumrikKeychain>([] { return new LumrikKeychain(LibsecretStore::shared()); });
}

// Many makers and functions above call this. Of the instances made here, its own maker needs only
// PulseAudioSystem and the two below, none of which leads back to it. Keep it so, or making it
// would require itself.
SystemActivity& SystemActivity::shared()
{
    return sharedInstance<SystemActivity>([] {
        // Shared under its concrete class, LinuxSessionEvents, which is the class that the cast in
        // QuitAllService::shared() looks for to get the session path.
        auto* session = &sharedInstance<LinuxSessionEvents>([] { return new LinuxSessionEvents; });
        auto* audio = &sharedInstance<AudioSystemActivityMonitor>(
            [] { return new AudioSystemActivityMonitor(PulseAudioSystem::shared()); });
        return new SystemActivity(*session, *audio, TimerScheduler::shared(), NotchStateChanges::shared());
    });
}

DockPresence& DockPresence::shared()
{
    // Linux task bars follow the windows themselves: the policy is recorded, never refused.
    return sharedInstance<DockPresence>([] {
        return new DockPresence(
            &DockPresence::windowTraits, [](Policy) { return true; }, TimerScheduler::shared());
    });
}

InputShape& InputShape::shared()
{
    // static_cast does no check at run time: this line relies on CompositorWatch::shared() being
    // an X11CompositorWatch. If that instance ever becomes another class, this maker has to change
    // with it.
    return sharedInstance<InputShape>(
        [] { return new X11InputShape(static_cast<X11CompositorWatch&>(CompositorWatch::shared())); });
}

DesktopSoundSettings& DesktopSoundSettings::shared()
{
    // release() gives up the smart pointer's ownership, since a maker returns a plain pointer.
    // With get() the object would be destroyed at the end of this statement.
    return sharedInstance<DesktopSoundSettings>(
        [] { return following(DesktopSettingsMonitor::shared()).release(); });
}

} // namespace lumrik
