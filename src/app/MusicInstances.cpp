// The process-wide music services (the player, the lyrics, the system volume and the page's state), each made
// here with the shared services they use, so that the music room itself takes everything through its
// constructors.

#include "BuildConfig.h"

#include "common/SystemActivity.h"
#include "common/TestHooks.h"
#include "common/WebIdentity.h"
#include "music/LyricsService.h"
#include "music/MusicPageState.h"
#include "music/MusicPlayerManager.h"
#include "music/MusicSiteFilter.h"
#include "music/SystemVolume.h"
#include "net/MarketHTTPClient.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/linux/MprisNowPlayingBus.h"
#include "platform/linux/PulseAudioSystem.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumrik {

namespace {

void followMusicEnabled(MusicPlayerManager* manager)
{
    static ObservationHandle handle;
    bool enabled = false;
    handle = withObservationTracking([&enabled] { enabled = SettingsManager::shared().musicEnabled(); },
                                     [manager] {
                                         QTimer::singleShot(0, QCoreApplication::instance(),
                                                            [manager] { followMusicEnabled(manager); });
                                     });
    manager->setMonitoringEnabled(enabled);
}

struct LyricsHost {
    LyricsHost()
        : client(TimerScheduler::shared(), QtMarketHTTPClient::Options{10, 10, LyricsService::kMaxBytes}),
          service({&client, LyricsService::baseUrlFrom(TestHooks::value(TestHook::lyrics)),
                   AppPaths::bundleCachePath(QStringLiteral("Lyrics")), &SystemClock::shared()})
    {
        QString agent = userAgentString();
        const QString site = QString::fromUtf8(build::kVendorBaseUrl).trimmed();
        if (!site.isEmpty())
            agent += QStringLiteral(" (") + site + QLatin1Char(')');
        client.setHeaders({{QByteArrayLiteral("User-Agent"), agent.toUtf8()},
                           {QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("*")}});
        client.discardCookies();
    }
    QtMarketHTTPClient client;
    LyricsService service;
};

} // namespace

MusicPlayerManager& MusicPlayerManager::shared()
{
    return sharedInstance<MusicPlayerManager>([] {
        auto* loader = &sharedInstance<ArtworkLoader>(
            [] { return new ArtworkLoader(AppNetworkSession::shared(), TimerScheduler::shared()); });
        Environment environment;
        environment.bus = &MprisNowPlayingBus::shared();
        environment.artwork = loader;
        environment.clock = &SystemClock::shared();
        environment.scheduler = &TimerScheduler::shared();
        environment.notchIsOpen = [] { return !SystemActivity::shared().openNotches().isEmpty(); };
        environment.isSuspended = [] { return SystemActivity::shared().isSuspended(); };
        environment.isAudioRunning = [] { return SystemActivity::shared().isAudioRunning(); };
        environment.musicSitesOnly = [] { return SettingsManager::shared().musicSitesOnly(); };
        environment.filter = &MusicSiteFilter::shared();
        auto* created = new MusicPlayerManager(std::move(environment));
        followMusicEnabled(created);
        return created;
    });
}

MusicSiteFilter& MusicSiteFilter::shared()
{
    return sharedInstance<MusicSiteFilter>(
        [] { return new MusicSiteFilter(SystemClock::shared(), &MusicSiteFilter::applicationCategory); });
}

LyricsService& LyricsService::shared()
{
    return sharedInstance<LyricsHost>().service;
}

SystemVolume& SystemVolume::shared()
{
    return sharedInstance<SystemVolume>([] { return new SystemVolume(&PulseAudioSystem::shared()); });
}

MusicPageState& MusicPageState::shared()
{
    return sharedInstance<MusicPageState>();
}

} // namespace lumrik
