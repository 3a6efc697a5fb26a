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
#include "switcher/AltTabThumbnailCache.h"

#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>

#include <unistd.h>

namespace lumrik {

namespace {

AltTabWindowSource::Own ownWindows()
{
    AltTabWindowSource::Own own;
    own.pid = QCoreApplication::applicationPid();
    own.appName = QGuiApplication::applicationDisplayName();
    if (own.appName.isEmpty())
        own.appName = QStringLiteral("Lumrik");
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->handle())
            continue;
        const auto id = DesktopWindows::WindowId(window->winId());
        own.allWindows.insert(id);
        const Qt::WindowType type = window->type();
        const bool shown = window->isVisible() || window->windowState() == Qt::WindowMinimized;
        if ((type == Qt::Window || type == Qt::Dialog) && !window->transientParent() && shown)
            own.ordinaryWindows.insert(id);
    }
    return own;
}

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
    env.screens = [] {
        QList<QRect> areas;
        for (QScreen* screen : QGuiApplication::screens())
            areas.push_back(screen->availableGeometry());
        return areas;
    };
    env.pointer = [] { return QCursor::pos(); };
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

} // namespace

MediaKeyMonitor& MediaKeyMonitor::shared()
{
    static auto* monitor = [] {
        // The backlight folder is a setting, so a machine with its backlights elsewhere (and the journeys)
        // can point it at them.
        const QString folder = UserDefaults::standard()
                                   .string(QStringLiteral("backlightFolder"))
                                   .value_or(QStringLiteral("/sys/class/backlight"));
        auto* backlight = new SysfsBacklightSource(folder);
        return new MediaKeyMonitor(Environment{&PulseAudioSystem::shared(), backlight,
                                               &DBusPowerSource::shared(), &SettingsManager::shared(),
                                               &SystemClock::shared(), &TimerScheduler::shared(),
                                               [] { return SystemActivity::shared().isSuspended(); }});
    }();
    static const bool followsScreens = [] {
        // Displays coming and going may change which backlight is the one to follow.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            const auto refresh = [] {
                if (MediaKeyMonitor::shared().isEnabled())
                    MediaKeyMonitor::shared().refreshBrightness(false);
            };
            QObject::connect(app, &QGuiApplication::screenAdded, app, refresh);
            QObject::connect(app, &QGuiApplication::screenRemoved, app, refresh);
        }
        return true;
    }();
    Q_UNUSED(followsScreens);
    return *monitor;
}

BatteryMonitor& BatteryMonitor::shared()
{
    static auto* monitor = new BatteryMonitor(
        Environment{&DBusPowerSource::shared(), &SettingsManager::shared(),
                    [](const NotchNotification& notice) { NotchNotificationCenter::shared().post(notice); },
                    &SystemClock::shared(), &TimerScheduler::shared()});
    return *monitor;
}

ClockTimerMonitor& ClockTimerMonitor::shared()
{
    static auto* monitor = [] {
        // The default folder is the program's own: made at once, so that it can be watched for a store.
        const QString folder = storeFolder();
        if (!UserDefaults::standard().string(QStringLiteral("clockTimerStoreFolder")))
            makeFolder(folder);
        return new ClockTimerMonitor(Environment{folder,
                                                 &SettingsManager::shared(),
                                                 &SystemClock::shared(),
                                                 &TimerScheduler::shared(),
                                                 [] { return SystemActivity::shared().isSuspended(); },
                                                 {},
                                                 true});
    }();
    static const bool retriesWhenActive = [] {
        // Back in the program after giving the store's folder read access: a failing monitor reads at once.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
                             [](Qt::ApplicationState state) {
                                 if (state == Qt::ApplicationActive)
                                     ClockTimerMonitor::shared().retry();
                             });
        return true;
    }();
    Q_UNUSED(retriesWhenActive);
    return *monitor;
}

AccessoryActivityCenter& AccessoryActivityCenter::shared()
{
    static auto* center = new AccessoryActivityCenter(TimerScheduler::shared(), SystemClock::shared(),
                                                      &AccessibilityAnnouncer::shared());
    return *center;
}

BluetoothAccessoryMonitor& BluetoothAccessoryMonitor::shared()
{
    static BluetoothAccessoryMonitor* monitor = [] {
        Conditions conditions;
        conditions.notchBusy = [] {
            return !SystemActivity::shared().openNotches().screens.isEmpty() ||
                   ClockTimerMonitor::shared().hasActiveTimer();
        };
        conditions.presentationBlocked = [] { return SystemActivity::shared().isScreenLocked(); };
        conditions.isSuspended = [] { return SystemActivity::shared().isSuspended(); };
        conditions.hiddenByFullScreen = [] {
            return SettingsManager::shared().hideInFullScreen.get() &&
                   !FullScreenMonitor::shared().fullScreenScreenIDs().isEmpty();
        };
        auto* created = new BluetoothAccessoryMonitor(
            {BluetoothBus::shared(), UserDefaults::standard(), SystemClock::shared(),
             TimerScheduler::shared(), AccessoryActivityCenter::shared(), NotchNotificationCenter::shared(),
             std::move(conditions)});
        SessionEvents& session = SystemActivity::shared().session();
        QObject::connect(&session, &SessionEvents::aboutToSleep, created,
                         &BluetoothAccessoryMonitor::handleSleep);
        QObject::connect(&session, &SessionEvents::wokeUp, created, &BluetoothAccessoryMonitor::handleWake);
        return created;
    }();
    return *monitor;
}

QuitAllService& QuitAllService::shared()
{
    static auto* service = [] {
        Environment environment;
        environment.settings = &SettingsManager::shared();
        environment.windows = &DesktopWindows::shared();
        environment.power = new LogindSystemPower(
            QDBusConnection::systemBus(),
            [] {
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
        environment.takeDown = [](const QString& key) {
            NotchNotificationCenter& center = NotchNotificationCenter::shared();
            if (center.queue().current && center.queue().current->key() == key)
                center.dismiss();
        };
        environment.ownPid = ::getpid();
        environment.appName = [](const QString& id) { return DesktopEntries::displayName(id); };
        environment.appIcon = [](const QString& id, int pixels) { return DesktopEntries::icon(id, pixels); };
        return new QuitAllService(std::move(environment));
    }();
    return *service;
}

KeepAwakeController& KeepAwakeController::shared()
{
    static auto* controller = [] {
        Environment environment;
        environment.settings = &SettingsManager::shared();
        environment.assertion =
            new DBusKeepAwakeAssertion(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), qApp);
        environment.power = &DBusPowerSource::shared();
        environment.clock = new BootTimeClock;
        environment.scheduler = new BootTimeScheduler(qApp);
        environment.post = [](const NotchNotification& notice) {
            NotchNotificationCenter::shared().post(notice);
        };
        environment.sessionEvents = &SystemActivity::shared().session();
        environment.clockChanges = [] { return std::make_unique<LinuxClockChanges>(); };
        environment.openExtrasSettings = [] {
            SettingsRouter& router = SettingsRouter::shared();
            router.setPendingSection(SettingsSection::Extras);
            router.requestWindow();
        };
        return new KeepAwakeController(std::move(environment));
    }();
    return *controller;
}

AudioOutputDevices& AudioOutputDevices::shared()
{
    static AudioOutputDevices devices(PulseAudioSystem::shared());
    return devices;
}

AirPlayReceiverBrowser& AirPlayReceiverBrowser::shared()
{
    static AirPlayReceiverBrowser browser(&AvahiAirPlayDiscovery::shared(), TimerScheduler::shared());
    return browser;
}

AudioOutputPicker& AudioOutputPicker::shared()
{
    static AudioOutputPicker* picker = [] {
        auto* made = new AudioOutputPicker(
            AudioOutputDevices::shared(), AirPlayReceiverBrowser::shared(), TimerScheduler::shared(),
            UserDefaults::standard(),
            [](NotchNotification banner) { NotchNotificationCenter::shared().post(std::move(banner)); },
            QSysInfo::machineHostName());
        made->setClickWatch(&X11OutsideClickWatch::shared());
        return made;
    }();
    return *picker;
}

AltTabController& AltTabController::shared()
{
    static auto* controller = new AltTabController(desktopSwitcherEnvironment());
    return *controller;
}

PulseAudioSystem& PulseAudioSystem::shared()
{
    static auto* system = new PulseAudioSystem(TimerScheduler::shared());
    return *system;
}

LumrikKeychain& LumrikKeychain::shared()
{
    static auto* keychain = new LumrikKeychain(LibsecretStore::shared());
    return *keychain;
}

SystemActivity& SystemActivity::shared()
{
    static SystemActivity* activity = [] {
        auto* session = new LinuxSessionEvents;
        auto* audio = new AudioSystemActivityMonitor(PulseAudioSystem::shared());
        return new SystemActivity(*session, *audio, TimerScheduler::shared(), NotchStateChanges::shared());
    }();
    return *activity;
}

DockPresence& DockPresence::shared()
{
    // Linux task bars follow the windows themselves: the policy is recorded, never refused.
    static DockPresence* presence = new DockPresence(
        &DockPresence::windowTraits, [](Policy) { return true; }, TimerScheduler::shared());
    return *presence;
}

InputShape& InputShape::shared()
{
    static auto* shape = new X11InputShape(static_cast<X11CompositorWatch&>(CompositorWatch::shared()));
    return *shape;
}

DesktopSoundSettings& DesktopSoundSettings::shared()
{
    static DesktopSoundSettings* settings = following(DesktopSettingsMonitor::shared()).release();
    return *settings;
}

} // namespace lumrik
