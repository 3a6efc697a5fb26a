// The notch host's process-wide services (the full-screen watch, the banners and their sound, the guided
// tour's anchors), each made here with the shared services they use, so that the notch itself takes
// everything through its constructors.

#include "common/NotchStateChanges.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/DesktopSoundSettings.h"
#include "platform/EventSoundPlayer.h"
#include "platform/Scheduler.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/linux/X11WindowWatch.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace lumrik {

FullScreenMonitor& FullScreenMonitor::shared()
{
    static FullScreenMonitor* monitor = [] {
        auto screens = [] {
            QList<Screen> list;
            for (QScreen* screen : QGuiApplication::screens())
                list.push_back(Screen{screen->name(), screen->geometry()});
            return list;
        };
        return new FullScreenMonitor(X11WindowWatch::shared(), screens, SettingsManager::shared(),
                                     TimerScheduler::shared(), QCoreApplication::applicationPid(),
                                     ScreenParameterWatcher::shared());
    }();
    return *monitor;
}

ScreenParameterWatcher& ScreenParameterWatcher::shared()
{
    static auto* watcher = new ScreenParameterWatcher;
    return *watcher;
}

NotchStateChanges& NotchStateChanges::shared()
{
    static auto* changes = new NotchStateChanges;
    return *changes;
}

NotchNotificationSoundPlayer& NotchNotificationSoundPlayer::shared()
{
    static auto* player =
        new SystemNotchNotificationSoundPlayer(EventSoundPlayer::shared(), DesktopSoundSettings::shared());
    return *player;
}

NotchNotificationCenter& NotchNotificationCenter::shared()
{
    static auto* center = new NotchNotificationCenter(
        TimerScheduler::shared(), NotchNotificationSoundPlayer::shared(),
        [] { return SettingsManager::shared().notificationSound(); }, AccessibilityAnnouncer::shared());
    return *center;
}

GuidedTourAnchors& GuidedTourAnchors::shared()
{
    static auto* anchors = new GuidedTourAnchors(TimerScheduler::shared());
    return *anchors;
}

} // namespace lumrik
