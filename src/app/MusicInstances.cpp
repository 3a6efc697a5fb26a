// The process-wide music services (the player, the lyrics and the system volume), each made here with the
// shared services they use, so that the music room itself takes everything through its constructors.

#include "BuildConfig.h"

#include "common/SystemActivity.h"
#include "common/TestHooks.h"
#include "common/WebIdentity.h"
#include "music/LyricsService.h"
#include "music/MusicPlayerManager.h"
#include "music/MusicSiteFilter.h"
#include "music/SystemVolume.h"
#include "net/MarketHTTPClient.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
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
    static MusicPlayerManager* manager = [] {
        auto* loader = new ArtworkLoader(AppNetworkSession::shared(), TimerScheduler::shared());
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
    }();
    return *manager;
}

MusicSiteFilter& MusicSiteFilter::shared()
{
    static auto* filter = new MusicSiteFilter(SystemClock::shared(), &MusicSiteFilter::applicationCategory);
    return *filter;
}

LyricsService& LyricsService::shared()
{
    static auto* host = new LyricsHost;
    return host->service;
}

SystemVolume& SystemVolume::shared()
{
    static auto* volume = new SystemVolume(&PulseAudioSystem::shared());
    return *volume;
}

} // namespace lumrik
