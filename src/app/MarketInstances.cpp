// The program's market services: each process-wide instance of the markets area is assembled here from the
// other shared instances it uses, so the services themselves take everything through their constructors.

#include "app/MarketInstances.h"

#include "common/NotchStateChanges.h"
#include "common/SystemActivity.h"
#include "markets/MarketLogos.h"
#include "markets/alerts/AlertBanner.h"
#include "markets/alerts/AlertNotifier.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/RouterPricingService.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/data/FXRateService.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockDataRouter.h"
#include "markets/stocks/StockLogoStore.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "net/MarketHTTPClient.h"
#include "net/RemoteImageCache.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "platform/linux/DBusDesktopNotifications.h"
#include "remote/RemoteConfigController.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/AppCounters.h"

#include <QDBusConnection>
#include <QRandomGenerator>
#include <QThreadPool>

namespace lumrik {

namespace {

// Exchange-rate answers are a few kilobytes; a larger body is cut off while it streams.
constexpr qint64 kMaxFXBodyBytes = 1024 * 1024;

class SharedFXService {
public:
    SharedFXService()
        : client(TimerScheduler::shared(), QtMarketHTTPClient::Options{12, 20, kMaxFXBodyBytes}),
          service(FXPolicy{},
                  FXRateService::defaultProviders(client, SystemClock::shared(),
                                                  MarketEndpoints::fromEnvironment()),
                  UserDefaults::standard(), SystemClock::shared(),
                  [] { AppCounters::reportFetchFailed(QStringLiteral("fx")); })
    {}
    QtMarketHTTPClient client;
    FXRateService service;
};

class MarketSessionHost {
public:
    MarketSessionHost() : client(TimerScheduler::shared(), MarketDataRouter::sessionOptions()) {}
    QtMarketHTTPClient client;
};

struct SharedRouterPricingService {
    RouterPricingService service{MarketDataRouter::shared()};
};

struct StockRouterHost {
    StockRouterHost()
        : yahoo(TimerScheduler::shared(),
                QtMarketHTTPClient::Options{10, 15, StockDataRouter::kMaxBodyBytes}),
          relayHTTP(TimerScheduler::shared(),
                    QtMarketHTTPClient::Options{12, 20, StockDataRouter::kMaxBodyBytes}),
          router(yahoo, StockRelayClient(relayHTTP, MarketEndpoints::fromEnvironment().relay),
                 YahooHosts::fromEnvironment(), SystemClock::shared(), &StockHostBackoff::systemUnitRandom,
                 [](const QString& label) { AppCounters::shared().recordFetchFailed(label); })
    {
        StockDataRouter::configureYahooClient(yahoo);
    }
    QtMarketHTTPClient yahoo;
    QtMarketHTTPClient relayHTTP;
    StockDataRouter router;
};

struct StockCatalogHost {
    StockCatalogHost()
        : catalog(UserDefaults::standard(),
                  [] { return SettingsManager::shared().trackedStockSymbols.get(); })
    {}
    StockCatalog catalog;
};

// One writer thread: cache writes run one after another, in the order they were started.
QThreadPool& stockWriterPool()
{
    return sharedInstance<QThreadPool>([] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(5000);
        return p;
    });
}

void announceShared(const FiredAlert& fired)
{
    announceFiredAlert(fired, NotchNotificationCenter::shared(), AlertNotifier::shared());
}

StockQuoteStore::Environment stockStoreEnvironment()
{
    StockQuoteStore::Environment env;
    env.settings = &SettingsManager::shared();
    env.clock = &SystemClock::shared();
    env.scheduler = &TimerScheduler::shared();
    env.source = &StockDataRouter::shared();
    env.cache = StockDiskCache::standard();
    env.catalog = &StockCatalog::shared();
    env.alerts = &PriceAlertStore::stocks();
    env.announce = &announceShared;
    env.isSuspended = [] { return SystemActivity::shared().isSuspended(); };
    env.minimumRefreshInterval = [] {
        return RemoteConfigController::shared().marketDataPolicy().minimumRefreshInterval;
    };
    env.runWrite = [](std::function<void()> work) { stockWriterPool().start(std::move(work)); };
    return env;
}

struct StockStoreHost {
    StockStoreHost() : store(stockStoreEnvironment()) {}
    StockQuoteStore store;
};

} // namespace

CustomCoinStore& CustomCoinStore::shared()
{
    return sharedInstance<CustomCoinStore>([] { return new CustomCoinStore(UserDefaults::standard()); });
}

MarketListingCache& MarketListingCache::shared()
{
    return sharedInstance<MarketListingCache>(
        [] { return new MarketListingCache(AppPaths::bundleCachePath(QStringLiteral("MarketData"))); });
}

PriceAlertStore& PriceAlertStore::shared()
{
    return sharedInstance<PriceAlertStore>([] { return new PriceAlertStore(UserDefaults::standard()); });
}

PriceAlertStore& PriceAlertStore::stocks()
{
    return sharedInstance<PriceAlertStore>(
        [] { return new PriceAlertStore(UserDefaults::standard(), QStringLiteral("stockAlerts")); });
}

AlertNotifier& AlertNotifier::shared()
{
    return sharedInstance<AlertNotifier>([] {
        auto* notifications = &sharedInstance<DBusDesktopNotifications>([] {
            auto* made = new DBusDesktopNotifications(QDBusConnection::sessionBus());
            made->setAppIcon([] {
                return AlertNotifier::appIconFile(
                    AppPaths::bundleCachePath(QStringLiteral("notification-icon/lumrik.png")));
            });
            return made;
        });
        return new AlertNotifier(notifications);
    });
}

CoinLogos& CoinLogos::shared()
{
    return sharedInstance<CoinLogos>();
}

WatchlistFocusRequest& WatchlistFocusRequest::shared()
{
    return sharedInstance<WatchlistFocusRequest>();
}

FXRateService& FXRateService::shared()
{
    return sharedInstance<SharedFXService>().service;
}

MarketDataRouter& MarketDataRouter::shared()
{
    return sharedInstance<MarketDataRouter>([] {
        return new MarketDataRouter(
            MarketDataPolicy::defaults(),
            makeDefaultProviders(sharedInstance<MarketSessionHost>().client, MarketListingCache::shared(),
                                 SystemClock::shared(), TimerScheduler::shared()),
            FXRateService::shared(), SystemClock::shared(),
            [] { return QRandomGenerator::global()->generateDouble(); },
            [](const MarketProviderID& id) {
                // Later, on the event loop, so a report never holds up the router; once an hour per source.
                if (const QString label = MarketDataRouter::failureLabel(id); !label.isEmpty())
                    AppCounters::reportFetchFailed(label);
            });
    });
}

RouterPricingService& RouterPricingService::shared()
{
    return sharedInstance<SharedRouterPricingService>().service;
}

StockDataRouter& StockDataRouter::shared()
{
    return sharedInstance<StockRouterHost>().router;
}

StockCatalog& StockCatalog::shared()
{
    return sharedInstance<StockCatalogHost>().catalog;
}

StockLogoStore& StockLogoStore::shared()
{
    return sharedInstance<StockLogoStore>([] {
        return new StockLogoStore(MarketEndpoints::fromEnvironment().relay,
                                  AppPaths::bundleCachePath(QStringLiteral("Logos")), SystemClock::shared(),
                                  TimerScheduler::shared());
    });
}

StockQuoteStore& StockQuoteStore::shared()
{
    return sharedInstance<StockStoreHost>().store;
}

MarketsSelection& MarketsSelection::shared()
{
    return sharedInstance<MarketsSelection>([] { return new MarketsSelection(StockQuoteStore::shared()); });
}

PriceAlertCenter& PriceAlertCenter::shared()
{
    return sharedInstance<PriceAlertCenter>([] {
        PriceAlertCenter::Environment env{
            .store = PriceAlertStore::shared(),
            .settings = SettingsManager::shared(),
            .clock = SystemClock::shared(),
            .fxSource = FXRateService::shared(),
            .rates = FXRateSet::stored(UserDefaults::standard()),
            .secondOpinion = [](AssetID asset) { return MarketDataRouter::shared().quote(std::move(asset)); },
            .announce = &announceShared,
            .prepareNotifier = [] { AlertNotifier::shared(); }};
        return new PriceAlertCenter(std::move(env));
    });
}

CryptoPriceStore& CryptoPriceStore::shared()
{
    return sharedInstance<CryptoPriceStore>([] {
        CryptoPriceStore::Environment environment{
            .settings = SettingsManager::shared(),
            .alerts = PriceAlertStore::shared(),
            .clock = SystemClock::shared(),
            .scheduler = TimerScheduler::shared(),
            .isSuspended = [] { return SystemActivity::shared().isSuspended(); },
            .unitRandom = {},
            .minimumRefreshInterval =
                [] { return MarketDataRouter::shared().policy().minimumRefreshInterval; },
            .alertCoinIds = {},
            .notify = [](const NotchNotification& notice) { NotchNotificationCenter::shared().post(notice); },
            .receiveAlerts =
                [](const std::vector<CryptoPrice>& prices, const QString& currency) {
                    PriceAlertCenter::shared().receive(prices, currency);
                },
            .snapshots = PriceSnapshotFile::standard(),
            .runInBackground = {}};
        // Lives until the process ends.
        return new CryptoPriceStore(RouterPricingService::shared(), std::move(environment));
    });
}

std::unique_ptr<ConverterViewModel> ConverterViewModel::makeShared()
{
    ConverterEnvironment environment{
        .settings = SettingsManager::shared(),
        .customCoins = CustomCoinStore::shared(),
        .clock = SystemClock::shared(),
        .scheduler = TimerScheduler::shared(),
        .minimumRefreshInterval = [] { return MarketDataRouter::shared().policy().minimumRefreshInterval; }};
    return std::make_unique<ConverterViewModel>(
        FXRateService::shared(), RouterPricingService::shared(),
        [](QString query) { return MarketDataRouter::shared().search(std::move(query)); },
        UserDefaults::standard(), std::nullopt, std::move(environment));
}

const MarketLogos& marketLogos()
{
    return sharedInstance<MarketLogos>([] {
        return new MarketLogos{CoinLogos::shared(), RemoteImageCache::shared(), StockLogoStore::shared()};
    });
}

const CoinLabelServices& coinLabelServices()
{
    return sharedInstance<CoinLabelServices>([] {
        return new CoinLabelServices{marketLogos(), CustomCoinStore::shared(),
                                     [] { return SystemActivity::shared().isSuspended(); }};
    });
}

const MarketServices& marketServices()
{
    return sharedInstance<MarketServices>([] {
        return new MarketServices{
            SettingsManager::shared(),
            SystemClock::shared(),
            TimerScheduler::shared(),
            StockQuoteStore::shared(),
            StockCatalog::shared(),
            MarketsSelection::shared(),
            WatchlistFocusRequest::shared(),
            CustomCoinStore::shared(),
            PriceAlertStore::shared(),
            PriceAlertStore::stocks(),
            SettingsRouter::shared(),
            marketLogos(),
            [](QString query) { return MarketDataRouter::shared().search(std::move(query)); },
            [](QStringList coins, QString currency) {
                return MarketDataRouter::shared().prices(std::move(coins), std::move(currency));
            },
            [] { return CryptoPriceStore::shared().cryptos(); },
            []() -> PriceAlertCenter& { return PriceAlertCenter::shared(); },
            [](std::function<void(bool)> done) {
                AlertNotifier::shared().authorizationStatus(
                    [done = std::move(done)](AlertNotifier::Authorization a) {
                        done(a == AlertNotifier::Authorization::authorized);
                    });
            }};
    });
}

CryptoViewModelEnvironment sharedCryptoViewModelEnvironment(SettingsManager& settings)
{
    return {
        .settings = settings,
        .notchStates = &NotchStateChanges::shared(),
        .hasNowPlaying = [&music = MusicPlayerManager::shared()] { return music.nowPlaying().has_value(); },
        .showsNowPlayingExpansion =
            [&music = MusicPlayerManager::shared()] { return music.showNowPlayingExpansion(); },
        .isMusicPlaying = [&music = MusicPlayerManager::shared()] { return music.isPlaying(); },
        .stocks = StockQuoteStore::shared(),
        .selection = MarketsSelection::shared(),
        .closedNotchSize = {},
        .runInBackground = {},
        .runDetached = {}};
}

} // namespace lumrik
