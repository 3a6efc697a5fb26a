// The process-wide calendar service, the tray's download notifier, drag-out, quick look and thumbnails, each
// made here with the shared services they use, so that those rooms themselves take everything through their
// constructors.

#include "calendar/CalendarService.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "platform/linux/LinuxClockChanges.h"
#include "tray/DownloadNotifier.h"
#include "tray/TrayDragOut.h"
#include "tray/TrayQuickLook.h"
#include "tray/TrayThumbnailCache.h"

namespace lumrik {

CalendarService& CalendarService::shared()
{
    return sharedInstance<CalendarService>([] {
        auto* made = new CalendarService(SystemClock::shared(), TimerScheduler::shared(),
                                         UserDefaults::standard(), NotchNotificationCenter::shared());
        made->setClockChangesSource([] { return std::make_unique<LinuxClockChanges>(); });
        made->setReadCacheFile(AppPaths::bundleCachePath(QStringLiteral("calendar/read-cache")));
        return made;
    });
}

DownloadNotifier& DownloadNotifier::shared()
{
    return sharedInstance<DownloadNotifier>([] { return new DownloadNotifier(UserDefaults::standard()); });
}

TrayDragOut& TrayDragOut::shared()
{
    return sharedInstance<TrayDragOut>([] {
        return new TrayDragOut(SystemClock::shared(), TimerScheduler::shared(), &trayDragExportPrivateFolder);
    });
}

TrayQuickLook& TrayQuickLook::shared()
{
    return sharedInstance<TrayQuickLook>();
}

TrayThumbnailCache& TrayThumbnailCache::shared()
{
    return sharedInstance<TrayThumbnailCache>([] { return new TrayThumbnailCache; });
}

} // namespace lumrik
