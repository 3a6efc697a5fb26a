// The program's services over the maker's site (its one session, the update checker and the remote
// configuration): each process-wide instance is assembled here from the shared instances it uses, so the
// remote room itself takes everything through its constructors.

#include "app/RemotePolicies.h"
#include "common/SystemActivity.h"
#include "lockscreen/LockScreenController.h"
#include "markets/data/FXRateService.h"
#include "markets/data/MarketDataRouter.h"
#include "notch/NotchNotificationCenter.h"
#include "onboarding/GuidedTourController.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "remote/LumrikUpdater.h"
#include "remote/MakerWebSession.h"
#include "remote/NoticeFeedService.h"
#include "remote/RemoteConfigController.h"
#include "remote/RemoteConfigService.h"
#include "remote/RemoteDocumentFetcher.h"
#include "remote/RemoteDocumentStore.h"
#include "remote/RemoteNotice.h"
#include "remote/TrustedKeys.h"
#include "settings/LumrikVersion.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <memory>
#include <optional>

namespace lumrik {

namespace {

// The holder is a local static, made at the first call, so it is ready whichever source file's
// statics are set up first. It stays empty until setSharedSettings() fills it.
std::optional<MakerWebSession::Settings>& sharedSessionSettings()
{
    static std::optional<MakerWebSession::Settings> settings;
    return settings;
}

void postBanner(NotchNotification banner)
{
    NotchNotificationCenter::shared().post(std::move(banner));
}

void openInBrowser(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

// Gathers the updater's parts from the maker's session and the shared services. The feed and its
// client are set together or not at all, so a feed address that fails the test leaves an updater
// without either.
LumrikUpdater* makeSharedUpdater()
{
    // Static because the updater is handed this clock and lives on after the function returns.
    static SystemClock clock;
    MakerWebSession& session = MakerWebSession::shared();
    LumrikUpdater::Parts parts;
    const QUrl feed(LumrikUpdater::feedAddress(), QUrl::StrictMode);
    // All three tests are needed: a relative path is a valid QUrl but has no scheme, and an
    // address with a scheme can still lack a host. An empty address fails as well.
    if (feed.isValid() && feed.scheme() == QLatin1String("https") && !feed.host().isEmpty()) {
        parts.feed = feed;
        parts.client = &session.client();
    }
    parts.keys = remoteTrustedKeys();
    parts.linkHosts = noticeLinkHosts(session.site());
    parts.site = session.site();
    parts.scheduler = &TimerScheduler::shared();
    parts.defaults = &UserDefaults::standard();
    // A missing marketing version becomes an empty string here, while the build is passed on just
    // as LumrikVersion gives it.
    parts.runningVersion = LumrikVersion::current().marketing.value_or(QString());
    parts.runningBuild = LumrikVersion::current().build;
    parts.postBanner = &postBanner;
    // Fetches the test at each call instead of copying it now, so a test put into busyTest() later
    // also counts for an updater already made.
    parts.isBusy = [] { return RemoteConfigController::busyTest()(); };
    parts.openLink = &openInBrowser;
    return new LumrikUpdater(clock, std::move(parts));
}

// The configuration's and the notice feed's services over the maker's site; none without a site.
struct SharedRemoteDocuments {
    // Without a site the constructor leaves all four pointers null, and makeSharedRemoteConfig()
    // passes those nulls on to the controller.
    SharedRemoteDocuments()
    {
        MakerWebSession& session = MakerWebSession::shared();
        if (!session.hasSite())
            return;
        const QString folder = RemoteDocumentStore::defaultFolder();
        configFetcher = std::make_unique<RemoteDocumentHTTPFetcher>(
            session.address(RemoteConfigService::kPath), session.client(), LumrikVersion::current(), false);
        noticeFetcher = std::make_unique<RemoteDocumentHTTPFetcher>(
            session.address(NoticeFeedService::kPath), session.client(), LumrikVersion::current(), true);
        // Each service takes its fetcher by dereferencing the pointer, so the fetchers have to be
        // made first.
        config = std::make_unique<RemoteConfigService>(
            RemoteDocumentStore(folder, RemoteConfigService::kFileName), *configFetcher, remoteTrustedKeys(),
            clock, &UserDefaults::standard());
        notices = std::make_unique<NoticeFeedService>(
            RemoteDocumentStore(folder, NoticeFeedService::kFileName), *noticeFetcher, remoteTrustedKeys(),
            noticeLinkHosts(session.site()), clock, &UserDefaults::standard());
    }
    // The order of the members matters: they are destroyed from last to first, so the services go
    // before the fetchers and the clock they were given.
    SystemClock clock;
    std::unique_ptr<RemoteDocumentHTTPFetcher> configFetcher;
    std::unique_ptr<RemoteDocumentHTTPFetcher> noticeFetcher;
    std::unique_ptr<RemoteConfigService> config;
    std::unique_ptr<NoticeFeedService> notices;
};

// The controller gets bare pointers into the shared documents, and their clock. The documents keep
// ownership, so they must live at least as long as the controller.
RemoteConfigController* makeSharedRemoteConfig()
{
    SharedRemoteDocuments* documents = &sharedInstance<SharedRemoteDocuments>();
    RemoteConfigController::Parts parts;
    parts.config = documents->config.get();
    parts.notices = documents->notices.get();
    parts.scheduler = &TimerScheduler::shared();
    parts.defaults = &UserDefaults::standard();
    // With no application version set, appVersion keeps the default it has in Parts.
    if (const QString version = QCoreApplication::applicationVersion(); !version.isEmpty())
        parts.appVersion = version;
    // Both services are looked up when policies arrive, so making the controller does not make
    // them.
    parts.sink = [](const MarketDataPolicy& market, const FXPolicy& fx) {
        applyRemotePolicies(MarketDataRouter::shared(), FXRateService::shared(), market, fx);
    };
    parts.postBanner = &postBanner;
    parts.isBusy = [] { return RemoteConfigController::busyTest()(); };
    parts.openLink = &openInBrowser;
    parts.startUpdate = [] {
        // The release page of a release found already; else a check whose result comes as a banner; without
        // an update feed the maker's site.
        LumrikUpdater& updater = LumrikUpdater::shared();
        if (updater.available()) {
            updater.openReleasePage();
            return;
        }
        if (updater.updatesAreOn()) {
            updater.checkForUpdates(true);
            return;
        }
        // Without a site either, the request ends here and nothing opens.
        if (const QUrl site = MakerWebSession::shared().site(); !site.isEmpty())
            QDesktopServices::openUrl(site);
    };
    return new RemoteConfigController(documents->clock, std::move(parts));
}

} // namespace

// Has to run before the first call of MakerWebSession::shared(). Later it only changes the stored
// settings, not the session already made from them.
void MakerWebSession::setSharedSettings(Settings settings)
{
    sharedSessionSettings() = std::move(settings);
}

MakerWebSession& MakerWebSession::shared()
{
    return sharedInstance<MakerWebSession>([] {
        // The session gets a copy of the stored settings. The argument of value_or is worked out
        // in every case, so builtInSettings() runs even when settings were stored.
        return new MakerWebSession(TimerScheduler::shared(),
                                   sharedSessionSettings().value_or(builtInSettings()));
    });
}

LumrikUpdater& LumrikUpdater::shared()
{
    return sharedInstance<LumrikUpdater>(&makeSharedUpdater);
}

// Tells whether banners and the like should wait: while the tour has a model, the lock screen is
// not hidden or the system is suspended. The tests run in that order and stop at the first true
// one. The function is returned by reference, so assigning to it replaces the test for the updater
// and the configuration alike.
std::function<bool()>& RemoteConfigController::busyTest()
{
    static std::function<bool()> test = [] {
        return GuidedTourController::shared().hasModel() ||
               !LockScreenController::shared().phase().isHidden() || SystemActivity::shared().isSuspended();
    };
    return test;
}

RemoteConfigController& RemoteConfigController::shared()
{
    return sharedInstance<RemoteConfigController>(&makeSharedRemoteConfig);
}

} // namespace lumrik
