// The process-wide clipboard history, its screen-share guard, its suggestions and the on-device
// intelligence engine, each made here with the shared services they use, so that the clipboard room itself
// takes everything through its constructors.

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/LumrikIntelligence.h"
#include "common/SystemActivity.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTourSamples.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Clock.h"
#include "platform/InstanceOwner.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/linux/PipeWireScreenCastWatch.h"
#include "platform/linux/WaylandClipboardMonitor.h"
#include "platform/linux/WaylandSessionClipboardMonitor.h"
#include "platform/linux/X11ClipboardMonitor.h"
#include "settings/SettingsManager.h"

namespace lumrik {

// On a Wayland session whose compositor offers data-control (KWin, the wlroots desktops), the clipboard is
// followed there and on XWayland's X11 selection together: KWin and sway take an X11 program's copy over
// only while an X11 window has the keyboard, and KWin hands a native program's copy to X11 only then.
// Elsewhere (X11, and GNOME, which offers no data-control but keeps the X11 selection in step with native
// programs' copies) the X11 selection is the clipboard.
ClipboardMonitor& ClipboardMonitor::shared()
{
    return sharedInstance<ClipboardMonitor>([]() -> ClipboardMonitor* {
        if (std::unique_ptr<WaylandClipboardMonitor> wayland = WaylandClipboardMonitor::connect()) {
            qCInfo(log::app) << "The clipboard is followed through the Wayland compositor";
            auto x11 = std::make_unique<X11ClipboardMonitor>();
            if (!x11->isAvailable())
                return wayland.release();
            qCInfo(log::app) << "The clipboard is followed on XWayland's X11 selection too";
            return new WaylandSessionClipboardMonitor(std::move(wayland), std::move(x11),
                                                      TimerScheduler::shared(), SystemClock::shared());
        }
        return new X11ClipboardMonitor;
    });
}

ClipboardScreenShare& ClipboardScreenShare::shared()
{
    return sharedInstance<ClipboardScreenShare>([] {
        auto* watch = &sharedInstance<PipeWireScreenCastWatch>(
            [] { return new PipeWireScreenCastWatch(TimerScheduler::shared()); });
        std::optional<Query> query;
        if (PipeWireScreenCastWatch::isAvailable())
            query = [watch] { return watch->isCasting(); };
        auto* made = new ClipboardScreenShare(
            std::move(query), [] { return SettingsManager::shared().clipboardHideWhileSharing(); });
        made->follow(*watch, TimerScheduler::shared(), SystemClock::shared(), [] {
            SettingsManager& settings = SettingsManager::shared();
            return settings.clipboardEnabled() && settings.clipboardHideWhileSharing();
        });
        return made;
    });
}

ClipboardSuggestions& ClipboardSuggestions::shared()
{
    return sharedInstance<ClipboardSuggestions>(
        [] { return new ClipboardSuggestions(NotchTourSamples::shared()); });
}

namespace {

std::unique_ptr<LumrikIntelligence>& intelligenceStorage()
{
    static std::unique_ptr<LumrikIntelligence> instance;
    return instance;
}

// The instance just made or installed ends with the other process-wide instances, as one made now.
void ownIntelligence()
{
    InstanceOwner::adopt(
        &intelligenceStorage(), [] { intelligenceStorage().reset(); }, InstanceOwner::Tier::Service);
}

} // namespace

LumrikIntelligence& LumrikIntelligence::shared()
{
    auto& instance = intelligenceStorage();
    if (!instance) {
        instance = std::make_unique<LumrikIntelligence>(Environment{SettingsManager::shared()});
        ownIntelligence();
    }
    return *instance;
}

void LumrikIntelligence::installShared(Environment environment)
{
    intelligenceStorage() = std::make_unique<LumrikIntelligence>(std::move(environment));
    ownIntelligence();
}

ClipboardHistory& ClipboardHistory::shared()
{
    return sharedInstance<ClipboardHistory>([] {
        return new ClipboardHistory({ClipboardMonitor::shared(),
                                     TimerScheduler::shared(),
                                     SystemClock::shared(),
                                     &ClipboardScreenShare::shared(),
                                     [] { return SystemActivity::shared().isSuspended(); },
                                     {},
                                     [] { NotchNotificationCenter::shared().post(copyRefusedNotice()); }});
    });
}

} // namespace lumrik
