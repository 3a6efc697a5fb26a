// The notch host's process-wide services (the full-screen watch, the banners and their sound, the guided
// tour's anchors and samples, the overlay window space), each made here with the shared services they use, so
// that the notch itself takes everything through its constructors.

#include "common/NotchStateChanges.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/LumrikSpaceHost.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchTourSamples.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/DesktopSoundSettings.h"
#include "platform/EventSoundPlayer.h"
#include "platform/Scheduler.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/SharedInstance.h"
#include "platform/linux/X11WindowWatch.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace lumrik {

// The screens go in as a function, so each call reads the names and geometry that QGuiApplication
// has at that moment, and a screen plugged in later is found too. The process id is a plain value,
// since it stays the same for the whole run.
FullScreenMonitor& FullScreenMonitor::shared()
{
    return sharedInstance<FullScreenMonitor>([] {
        auto screens = [] {
            QList<Screen> list;
            for (QScreen* screen : QGuiApplication::screens())
                list.push_back(Screen{screen->name(), screen->geometry()});
            return list;
        };
        return new FullScreenMonitor(X11WindowWatch::shared(), screens, SettingsManager::shared(),
                                     TimerScheduler::shared(), QCoreApplication::applicationPid(),
                                     ScreenParameterWatcher::shared());
    });
}

// FullScreenMonitor::shared() and GuidedTourController::shared() both take this instance, so the
// full-screen watch and the tour hear of screen changes from the same object.
ScreenParameterWatcher& ScreenParameterWatcher::shared()
{
    return sharedInstance<ScreenParameterWatcher>([] { return new ScreenParameterWatcher; });
}

NotchStateChanges& NotchStateChanges::shared()
{
    return sharedInstance<NotchStateChanges>([] { return new NotchStateChanges; });
}

// Makes the system player but hands it out as its base type, so callers such as the notification
// center depend on the base alone.
NotchNotificationSoundPlayer& NotchNotificationSoundPlayer::shared()
{
    return sharedInstance<NotchNotificationSoundPlayer>([] {
        return new SystemNotchNotificationSoundPlayer(EventSoundPlayer::shared(),
                                                      DesktopSoundSettings::shared());
    });
}

// The chosen sound is read through a function at each call, so a change in the settings counts
// without making the center again. The sound player is fetched while the center is being made, so
// making that player must not ask for the center.
NotchNotificationCenter& NotchNotificationCenter::shared()
{
    return sharedInstance<NotchNotificationCenter>([] {
        return new NotchNotificationCenter(
            TimerScheduler::shared(), NotchNotificationSoundPlayer::shared(),
            [] { return SettingsManager::shared().notificationSound(); }, AccessibilityAnnouncer::shared());
    });
}

LumrikSpaceHost& LumrikSpaceHost::shared()
{
    return sharedInstance<LumrikSpaceHost>();
}

GuidedTourAnchors& GuidedTourAnchors::shared()
{
    return sharedInstance<GuidedTourAnchors>([] { return new GuidedTourAnchors(TimerScheduler::shared()); });
}

// GuidedTourSamples::shared() gets a pointer to this same object, together with the function that
// fills its slots.
NotchTourSamples& NotchTourSamples::shared()
{
    return sharedInstance<NotchTourSamples>();
}

} // namespace lumrik
