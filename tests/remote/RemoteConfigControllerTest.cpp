/*
 * Runs the controller on a manual clock and scheduler, with real configuration and notice services
 * fed by fake fetchers. Four seconds after the start the controller loads and refreshes both
 * documents, hands the policies to a sink, posts or queues banners, and sets a timer for the next
 * refresh. The fixture records what comes out: delivered policies, banners and opened links. Both
 * services share one folder and one set of user defaults, where shown and dismissed notices also
 * outlive a controller.
 */
#include "remote/RemoteConfigController.h"
#include "FakeFetcher.h"
#include "RemoteSigning.h"
#include "app/RemotePolicies.h"
#include "markets/data/FXRateService.h"
#include "markets/data/MarketDataRouter.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "remote/NoticeFeedService.h"
#include "remote/RemoteConfigService.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::json;
using test::signedEnvelope;

// Seconds since the Unix epoch. Start, end and expiry times below are offsets from it, while issue
// times are small numbers whose order is what matters.
constexpr qint64 kStart = 1'800'000'000;
const QSet<QString> kHosts = noticeLinkHosts(QUrl(QStringLiteral("https://lumrik.example")));

// The controller's callbacks write into this fixture through a captured pointer, so a controller
// must not outlive it. Tests hold theirs in locals, which go first.
class RemoteConfigControllerTest : public ::testing::Test {
protected:
    RemoteConfigControllerTest() { clock.setNow(QDateTime::fromSecsSinceEpoch(kStart, Qt::UTC)); }

    // Without configuration, both service pointers keep their defaults, which is how the
    // controller learns that there is no site. The callbacks read the fixture's busy flag and gap
    // at each call, so a test can change them after the controller is built.
    std::unique_ptr<RemoteConfigController> make(bool configured = true)
    {
        RemoteConfigController::Parts parts;
        if (configured) {
            parts.config = &configService;
            parts.notices = &noticeService;
        }
        parts.scheduler = &scheduler;
        parts.defaults = &defaults;
        parts.appVersion = QStringLiteral("1.9");
        parts.sink = [this](const MarketDataPolicy& market, const FXPolicy& fx) {
            delivered.push_back({market, fx});
        };
        parts.postBanner = [this](NotchNotification banner) { banners.push_back(banner); };
        parts.isBusy = [this] { return busy; };
        // A fixed gap makes the due times exact. The controller's own gap, used when this is not
        // set, can be up to 600 seconds longer.
        parts.refreshGap = [this] { return gap; };
        parts.openLink = [this](const QUrl& url) { opened.append(url); };
        return std::make_unique<RemoteConfigController>(clock, std::move(parts));
    }
    QByteArray config(qint64 issuedAt, const QJsonObject& extra = {}) const
    {
        // The extra members go in first and the required ones after them. As insert replaces an
        // existing name, the extras cannot override the version, issue time or expiry. The expiry
        // lies thirty days after the start, beyond the seven-day steps used below.
        QJsonObject payload = extra;
        payload.insert(QStringLiteral("v"), 1);
        payload.insert(QStringLiteral("issuedAt"), issuedAt);
        payload.insert(QStringLiteral("expires"), kStart + 30 * 86400);
        return signedEnvelope(key, json(payload));
    }
    QByteArray feed(qint64 issuedAt, const QJsonArray& notices) const
    {
        // The feed names its own signing prefix, while config() leaves that argument at its
        // default.
        return signedEnvelope(key,
                              json({{QStringLiteral("v"), 1},
                                    {QStringLiteral("issuedAt"), issuedAt},
                                    {QStringLiteral("notices"), notices}}),
                              SignedEnvelope::kNoticePrefix);
    }
    static QJsonObject notice(const QString& id, qint64 startsAt, const QString& url = {})
    {
        // A notice runs for twenty days, so one that began just before the start is still current
        // after a seven-day wait. The body contains markup so that tests can check it is shown as
        // plain text.
        QJsonObject object{{QStringLiteral("id"), id},
                           {QStringLiteral("title"), QStringLiteral("Title ") + id},
                           {QStringLiteral("body"), QStringLiteral("<b>plain</b>")},
                           {QStringLiteral("audience"), QStringLiteral("everyone")},
                           {QStringLiteral("startsAt"), startsAt},
                           {QStringLiteral("endsAt"), startsAt + 20 * 86400}};
        // Without a link the member is left out altogether, not written as an empty string.
        if (!url.isEmpty())
            object.insert(QStringLiteral("url"), url);
        return object;
    }
    void advance(double seconds) { scheduler.advance(seconds); }

    // The order of these members matters. The defaults need the folder's path, and the services
    // need the key, the clock, the defaults and their fetchers, so each is declared after what it
    // uses and destroyed before it.
    test::SigningKey key;
    QTemporaryDir folder;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    test::FakeFetcher configFetcher;
    test::FakeFetcher noticeFetcher;
    RemoteConfigService configService{RemoteDocumentStore(folder.path(), RemoteConfigService::kFileName),
                                      configFetcher, key.keys(), clock, &defaults};
    NoticeFeedService noticeService{RemoteDocumentStore(folder.path(), NoticeFeedService::kFileName),
                                    noticeFetcher,
                                    key.keys(),
                                    kHosts,
                                    clock,
                                    &defaults};
    std::vector<std::pair<MarketDataPolicy, FXPolicy>> delivered;
    std::vector<NotchNotification> banners;
    QList<QUrl> opened;
    bool busy = false;
    double gap = 21600;
};

TEST_F(RemoteConfigControllerTest, NoSiteMeansNothingAtAll)
{
    auto controller = make(false);
    controller->start();
    // Without the services, starting sets no timer at all, so even thirty days later nothing has
    // been fetched or delivered. The controller still answers with the built-in policy.
    EXPECT_EQ(scheduler.pendingCount(), 0);
    advance(30 * 86400);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(configFetcher.tags.empty());
    EXPECT_EQ(controller->marketDataPolicy(), MarketDataPolicy::defaults());
}

TEST_F(RemoteConfigControllerTest, CachedDocumentsAtFourSecondsThenSixHourlyRefreshes)
{
    auto controller = make();
    controller->start();
    // A second start must not add a second timer, or each refresh would run twice.
    controller->start();
    EXPECT_EQ(scheduler.pendingCount(), 1);
    advance(3.9);
    EXPECT_TRUE(delivered.empty());
    advance(0.1);
    // Nothing cached, the network down: the built-in policies, once; then one timer until the next refresh.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, MarketDataPolicy::defaults());
    EXPECT_EQ(delivered[0].second, FXPolicy());
    EXPECT_EQ(configFetcher.tags.size(), 1u);
    EXPECT_EQ(noticeFetcher.tags.size(), 1u);
    EXPECT_EQ(scheduler.pendingCount(), 1);
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 21600);

    configFetcher.answer(config(
        100, {{QStringLiteral("crypto"),
               QJsonObject{{QStringLiteral("providerOrder"), QJsonArray{QStringLiteral("kraken")}}}}}));
    // The new provider order is delivered. The refresh interval was not in the document and keeps
    // its built-in value of 30.
    advance(21600);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].first.providerOrder, QList<MarketProviderID>{MarketProviderID::kraken()});
    EXPECT_EQ(delivered[1].first.minimumRefreshInterval, 30);
    // The same configuration again delivers nothing.
    configFetcher.answer(RemoteFetchOutcome::Kind::NotModified);
    advance(21600);
    EXPECT_EQ(delivered.size(), 2u);
    // The tags count the requests: one at four seconds and one after each of the two gaps.
    EXPECT_EQ(configFetcher.tags.size(), 3u);

    // A refresh that falls due while the user is busy is skipped.
    busy = true;
    advance(21600);
    EXPECT_EQ(configFetcher.tags.size(), 3u);
    busy = false;
    // The skipped refresh is not made up for when the user becomes free. The next request, the
    // fourth, comes only with the next regular pass.
    advance(21600);
    EXPECT_EQ(configFetcher.tags.size(), 4u);
}

TEST_F(RemoteConfigControllerTest, DefaultRefreshGapStaysWithinItsBounds)
{
    // Only the services and the scheduler are set, so the controller must manage without the
    // callbacks and choose its own gap.
    RemoteConfigController::Parts parts;
    parts.config = &configService;
    parts.notices = &noticeService;
    parts.scheduler = &scheduler;
    RemoteConfigController controller(clock, std::move(parts));
    controller.start();
    for (int pass = 0; pass < 20; ++pass) {
        // Each pass jumps straight to the next timer and then looks at the delay newly chosen. The
        // first jump is the four-second start. Delays may differ between passes, within six hours
        // and six hours ten minutes, hence the twenty rounds.
        scheduler.advance(scheduler.nextDelay());
        EXPECT_GE(scheduler.nextDelay(), 21600);
        EXPECT_LE(scheduler.nextDelay(), 22200);
    }
}

TEST_F(RemoteConfigControllerTest, PolicyReachesTheMarketDataRouter)
{
    RemoteConfig config;
    config.marketProviderOrder = QList<MarketProviderID>{MarketProviderID::coinbase()};
    config.marketMinimumRefresh = 45;
    config.fxProviderOrder = QStringList{QStringLiteral("frankfurter")};
    config.expires = kStart + 100;
    auto controller = make();
    // Applying directly leaves out fetching, signatures and timers. The expiry lies 100 seconds
    // ahead, so the configuration is still in force.
    controller->apply(config);
    ASSERT_EQ(delivered.size(), 1u);
    FXPolicy fx;
    fx.providerOrder = QStringList{QStringLiteral("frankfurter")};
    EXPECT_EQ(delivered[0].second, fx); // the refresh interval, retry and currencies stay built in
    EXPECT_EQ(delivered[0].first.backoffBase, MarketDataPolicy::defaults().backoffBase);
    // The program hands them to its router and exchange rates.
    FXRateService rates(FXPolicy(), {}, defaults, clock);
    MarketDataRouter router(
        MarketDataPolicy::defaults(), {}, rates, clock, [] { return 0.0; }, nullptr);
    applyRemotePolicies(router, rates, delivered[0].first, delivered[0].second);
    EXPECT_EQ(router.policy().providerOrder, QList<MarketProviderID>{MarketProviderID::coinbase()});
    EXPECT_EQ(router.policy().minimumRefreshInterval, 45);
    EXPECT_EQ(rates.policy(), fx);
    // Handing over the defaults replaces the whole policy on both sides, so nothing of the earlier
    // remote values remains.
    applyRemotePolicies(router, rates, MarketDataPolicy::defaults(), FXPolicy());
    EXPECT_EQ(router.policy(), MarketDataPolicy::defaults());
    EXPECT_EQ(rates.policy(), FXPolicy());
}

TEST_F(RemoteConfigControllerTest, NoticeAndUpdateDueTogether)
{
    // The program's version is 1.9 and the minimum 1.10, which is higher because the parts are
    // compared as numbers. The same document therefore gives a notice and an update banner.
    configFetcher.answer(config(
        100,
        {{QStringLiteral("minAppVersion"), QStringLiteral("1.10")},
         {QStringLiteral("notice"), QJsonObject{{QStringLiteral("id"), QStringLiteral("cfg")},
                                                {QStringLiteral("title"), QStringLiteral("Config")},
                                                {QStringLiteral("body"), QStringLiteral("<b>plain</b>")}}}}));
    auto controller = make();
    controller->start();
    advance(4);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].key(), QStringLiteral("lumrik.remote-notice"));
    EXPECT_EQ(banners[0].subtitle, QStringLiteral("<b>plain</b>"));
    // The notice has no link, so its banner has nothing to open.
    EXPECT_FALSE(banners[0].action);
    // Two banners due at once are kept twelve seconds apart: the notice at second 4, and the
    // update at 4 + 11.9 + 0.1 = 16.
    advance(11.9);
    EXPECT_EQ(banners.size(), 1u);
    advance(0.1);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1].key(), QStringLiteral("lumrik.update-recommended"));
    EXPECT_EQ(controller->recommendedVersion(), QStringLiteral("1.10"));
    // The version is announced once.
    configFetcher.answer(config(101, {{QStringLiteral("minAppVersion"), QStringLiteral("1.10")}}));
    // Issue time 101 is above 100, so the document is accepted as a newer one. It asks for the
    // same version, and that one has already been announced.
    advance(21600);
    EXPECT_EQ(banners.size(), 2u);
}

TEST_F(RemoteConfigControllerTest, FeedNoticeBannersAreSevenDaysApart)
{
    const QJsonArray two = {
        notice(QStringLiteral("older"), kStart - 200, QStringLiteral("https://lumrik.example/a")),
        notice(QStringLiteral("newer"), kStart - 100)};
    noticeFetcher.answer(feed(5, two));
    auto controller = make();
    controller->start();
    advance(4);
    ASSERT_EQ(banners.size(), 1u);
    // The notice with the later start goes first. The characters around the title are Unicode's
    // first strong isolate and its closing mark; they keep right-to-left text in a title from
    // reordering what stands next to it.
    EXPECT_EQ(banners[0].title, QStringLiteral("\u2068Title newer\u2069"));
    EXPECT_EQ(defaults.stringArray(RemoteConfigController::kShownKey), QStringList{QStringLiteral("newer")});
    // Six-hourly passes bring nothing new; seven days later the next scheduling shows the older notice.
    noticeFetcher.answer(feed(6, two));
    advance(21600);
    EXPECT_EQ(banners.size(), 1u);
    // This moves the clock alone, past the seven days counted from the first banner. The advance
    // below then runs the refresh that schedules banners again.
    clock.advance(7 * 86400);
    noticeFetcher.answer(feed(7, {two[0]}));
    advance(21600);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1].title, QStringLiteral("\u2068Title older\u2069"));
    ASSERT_TRUE(banners[1].action);
    // Performing the action passes the notice's link to the openLink callback, which records it.
    banners[1].action->perform();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://lumrik.example/a"))});
}

TEST_F(RemoteConfigControllerTest, NothingWhileBusy)
{
    noticeFetcher.answer(feed(5, {notice(QStringLiteral("n"), kStart - 100)}));
    busy = true;
    auto controller = make();
    controller->start();
    advance(4);
    advance(29);
    EXPECT_TRUE(banners.empty());
    // The first load at four seconds goes ahead even while the user is busy; only the banner is
    // held back. It waits in the queue and is not lost.
    EXPECT_EQ(controller->bannerQueue().size(), 1u);
    busy = false;
    // The flag is cleared 29 seconds after the banner was queued, and the attempt at 30 seconds
    // posts it.
    advance(1);
    EXPECT_EQ(banners.size(), 1u);
}

TEST_F(RemoteConfigControllerTest, DismissedNoticesKeepTheNewestTwoHundred)
{
    auto controller = make();
    for (int i = 0; i < 250; ++i)
        controller->dismissNotice(QStringLiteral("id-%1").arg(i, 3, 10, QLatin1Char('0')));
    // This id sorts before all the others but is dismissed last. It must be kept, which shows that
    // the list is cut by order of dismissal and not by name.
    controller->dismissNotice(QStringLiteral("a-first-in-the-alphabet"));
    const QStringList stored =
        defaults.stringArray(RemoteConfigController::kDismissedKey).value_or(QStringList());
    ASSERT_EQ(stored.size(), 200);
    EXPECT_EQ(stored.back(), QStringLiteral("a-first-in-the-alphabet"));
    // There are 251 ids and room for 200, so the oldest 51 go: id-000 to id-050. The first one
    // kept is id-051.
    EXPECT_FALSE(stored.contains(QStringLiteral("id-050")));
    EXPECT_TRUE(stored.contains(QStringLiteral("id-249")));
    // The limit applies to what is stored. The running controller still knows all 251, so a notice
    // dismissed in this session does not come back during it.
    EXPECT_EQ(controller->dismissedNotices().size(), 251);
    // Read back at construction.
    EXPECT_EQ(make()->dismissedNotices().size(), 200);
}

TEST_F(RemoteConfigControllerTest, ConfigurationNoticeComesLastAndIsShownOnce)
{
    auto controller = make();
    noticeFetcher.answer(feed(5, {notice(QStringLiteral("feed"), kStart - 100)}));
    configFetcher.answer(config(
        100, {{QStringLiteral("notice"), QJsonObject{{QStringLiteral("id"), QStringLiteral("cfg")},
                                                     {QStringLiteral("title"), QStringLiteral("Config")},
                                                     {QStringLiteral("body"), QString()}}}}));
    controller->start();
    advance(4);
    const QList<RemoteNotice> all = controller->allNotices();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.back().source, RemoteNotice::Source::Config);
    // A configuration's notice has no start of its own and takes the issue time of its document,
    // here 100.
    EXPECT_EQ(all.back().startsAt.toSecsSinceEpoch(), 100);
    // The configuration's notice goes first; the feed's waits seven days from that banner.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].title, QStringLiteral("\u2068Config\u2069"));
    // Twelve seconds is enough between a notice and an update banner, but not between two notices.
    advance(12);
    EXPECT_EQ(banners.size(), 1u);
    // Applied again, a notice shown before is never shown again.
    controller->apply(std::nullopt);
    // Applying nothing withdraws the notice and applying the configuration brings it back. Its id
    // was remembered when it was shown, so it gets no second banner.
    controller->apply(configService.current());
    advance(60);
    EXPECT_EQ(banners.size(), 1u);
    clock.advance(7 * 86400);
    // Called directly, so the feed's notice can appear without waiting for the next refresh.
    controller->scheduleBanners();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1].title, QStringLiteral("\u2068Title feed\u2069"));
}

} // namespace
} // namespace lumrik
