/*
 * Tests the updater from the signed feed to the settings page. The static functions are checked on
 * their own first: whether a feed is accepted and whether its release is newer. The fixture then
 * runs whole checks against a local TLS server, with a manual clock and scheduler for the timers.
 * Answers arrive through the event loop while the timers move only when a test advances them, so
 * each test first waits for the state to leave Checking and then looks at delays, banners and
 * stored defaults.
 */
#include "remote/LumrikUpdater.h"
#include "RemoteSigning.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "remote/MakerWebSession.h"
#include "remote/RemoteNotice.h"
#include "remote/ui/UpdatesSettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"
#include "support/TlsHttpServer.h"

#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::json;
using test::signedEnvelope;
using test::TlsHttpServer;

const QSet<QString> kHosts = noticeLinkHosts(QUrl(QStringLiteral("https://lumrik.example")));

// Builds a feed signed by the given key. The build is fixed and the notes page is made from the
// version, so "2.3" gets a page ending in /releases/2.3. With another prefix the same content is
// signed for another purpose.
QByteArray release(const test::SigningKey& key, qint64 issuedAt, const QString& version,
                   QByteArrayView prefix = SignedEnvelope::kUpdatePrefix)
{
    return signedEnvelope(
        key,
        json({{QStringLiteral("v"), 1},
              {QStringLiteral("issuedAt"), issuedAt},
              {QStringLiteral("version"), version},
              {QStringLiteral("build"), QStringLiteral("500")},
              {QStringLiteral("notes"), QStringLiteral("https://lumrik.example/releases/") + version}}),
        prefix);
}

TEST(LumrikUpdaterTest, FeedIsVerifiedWithItsOwnPrefix)
{
    const test::SigningKey key;
    const auto good =
        LumrikUpdater::verifyFeed(release(key, 10, QStringLiteral("2.3")), key.keys(), 0, kHosts);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->version, QStringLiteral("2.3"));
    EXPECT_EQ(good->notesURL, QUrl(QStringLiteral("https://lumrik.example/releases/2.3")));
    // The key and the content are the good ones and only the prefix differs. As the signature
    // covers the prefix, a signed notice cannot be passed off as an update feed.
    const auto notice = LumrikUpdater::verifyFeed(
        release(key, 10, QStringLiteral("2.3"), SignedEnvelope::kNoticePrefix), key.keys(), 0, kHosts);
    ASSERT_FALSE(notice);
    EXPECT_EQ(notice.error(), RemoteConfigError::BadSignature);
    // The signature is valid, but 9 lies below the floor of 10, so a feed from before the last
    // accepted one is refused.
    const auto older =
        LumrikUpdater::verifyFeed(release(key, 9, QStringLiteral("2.3")), key.keys(), 10, kHosts);
    ASSERT_FALSE(older);
    EXPECT_EQ(older.error(), RemoteConfigError::Rollback);
    // Signed correctly as well: a valid signature does not make up for a version that is not a
    // number.
    const auto word =
        LumrikUpdater::verifyFeed(release(key, 10, QStringLiteral("latest")), key.keys(), 0, kHosts);
    ASSERT_FALSE(word);
    EXPECT_EQ(word.error(), RemoteConfigError::Malformed);
    // A release page elsewhere is not offered.
    EXPECT_FALSE(LumrikUpdater::verifyFeed(release(key, 10, QStringLiteral("2.3")), key.keys(), 0,
                                           noticeLinkHosts(QUrl(QStringLiteral("https://other.example"))))
                     ->notesURL);
}

// The version decides first and the build only breaks a tie: 2.1 with build 1 beats 2.0 with build
// 119, while 1.9 with build 999 does not. A trailing zero does not make 2.0.0 newer than 2.0. If
// the running build is unknown, a tie cannot be broken and nothing is offered.
TEST(LumrikUpdaterTest, OnlyNewerReleasesAreOffered)
{
    const auto offered = [](const char* version, const char* build) {
        return UpdateRelease{QString::fromLatin1(version), QString::fromLatin1(build), std::nullopt, 0};
    };
    const QString running = QStringLiteral("2.0");
    EXPECT_TRUE(LumrikUpdater::isNewer(offered("2.1", "1"), running, QStringLiteral("119")));
    EXPECT_TRUE(LumrikUpdater::isNewer(offered("2.0", "120"), running, QStringLiteral("119")));
    EXPECT_FALSE(LumrikUpdater::isNewer(offered("2.0", "119"), running, QStringLiteral("119")));
    EXPECT_FALSE(LumrikUpdater::isNewer(offered("2.0.0", "118"), running, QStringLiteral("119")));
    EXPECT_FALSE(LumrikUpdater::isNewer(offered("2.0", "120"), running, std::nullopt));
    EXPECT_FALSE(LumrikUpdater::isNewer(offered("1.9", "999"), running, QStringLiteral("119")));
}

class UpdaterCheckTest : public ::testing::Test {
protected:
    // Wires an updater to the fixture. Without a feed it gets neither an address nor a client,
    // which is how a build without updates looks. Every updater made from these parts shares the
    // defaults, so what one stores the next one finds.
    LumrikUpdater::Parts parts(bool withFeed)
    {
        LumrikUpdater::Parts p;
        if (withFeed) {
            p.feed = QUrl(server.url(QStringLiteral("/appcast.json")));
            p.client = &session.client();
        }
        p.keys = key.keys();
        p.linkHosts = kHosts;
        p.scheduler = &scheduler;
        p.defaults = &defaults;
        p.runningVersion = QStringLiteral("0.1.0");
        p.postBanner = [this](NotchNotification banner) { banners.push_back(banner); };
        p.isBusy = [] { return false; };
        p.openLink = [this](const QUrl& url) { opened.append(url); };
        p.random = [] { return 0.5; }; // the middle of the spread: the waits come out exact
        return p;
    }

    // The order of the members matters: the scheduler refers to the clock, the session needs the
    // scheduler and the address and certificates of the server, and the defaults file lies in the
    // temporary folder. The updaters are local to the tests and so go before all of these.
    test::SigningKey key;
    TlsHttpServer server;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    MakerWebSession session{scheduler, {QUrl(server.url(QString())), {}, server.clientTls()}};
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    std::vector<NotchNotification> banners;
    QList<QUrl> opened;
};

TEST_F(UpdaterCheckTest, SourceBuildChecksNothing)
{
    LumrikUpdater updater(clock, parts(false));
    updater.start();
    // Switching the automatic checks on must not start a timer when there is no feed to ask.
    updater.setChecksAutomatically(true);
    EXPECT_FALSE(updater.updatesAreOn());
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_FALSE(updater.statusText());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    UpdatesSettingsGroup group(updater);
    EXPECT_FALSE(group.checkButton()->isEnabled());
    EXPECT_FALSE(group.automaticRow()->isEnabled());
    EXPECT_TRUE(group.footer().startsWith(QStringLiteral("Updates are turned off in this build.")));
    EXPECT_TRUE(group.row()->subtitle().isEmpty());
}

TEST_F(UpdaterCheckTest, ReleaseWithoutItsOwnPageOpensTheSite)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/appcast.json"),
              TlsHttpServer::ok(release(key, 10, QStringLiteral("9.0")), "application/json"));
    LumrikUpdater::Parts p = parts(true);
    // The release page is on a host the links may not point at: the release has no page of its own.
    p.linkHosts = noticeLinkHosts(QUrl(QStringLiteral("https://other.example")));
    p.site = QUrl(QStringLiteral("https://maker.example"));
    LumrikUpdater updater(clock, std::move(p));
    updater.start();
    updater.checkForUpdates();
    // The check has set the state to Checking by the time the call returns, so waiting for another
    // state means waiting for its answer.
    ASSERT_TRUE(test::waitUntil([&] { return updater.state() != LumrikUpdater::State::Checking; }, 30000));
    ASSERT_EQ(updater.state(), LumrikUpdater::State::Available);
    ASSERT_TRUE(updater.available());
    EXPECT_FALSE(updater.available()->notesURL);
    // The release has no page that may be opened, so the maker's site is opened instead of leaving
    // the button without effect.
    updater.openReleasePage();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://maker.example"))});
}

TEST_F(UpdaterCheckTest, CheckNowReportsANewerSignedRelease)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/appcast.json"),
              TlsHttpServer::ok(release(key, 10, QStringLiteral("9.0")), "application/json"));
    LumrikUpdater updater(clock, parts(true));
    updater.start();
    // Automatic checks are off by default: no timer.
    EXPECT_EQ(scheduler.pendingCount(), 0);
    UpdatesSettingsGroup group(updater);
    EXPECT_EQ(group.row()->subtitle(), QStringLiteral("Not checked yet"));
    group.checkButton()->click();
    // Disabled while the check runs, so a second click cannot start another one on top of it.
    EXPECT_FALSE(group.checkButton()->isEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return updater.state() != LumrikUpdater::State::Checking; }, 30000));
    EXPECT_EQ(updater.state(), LumrikUpdater::State::Available);
    EXPECT_EQ(group.row()->subtitle(), QStringLiteral("Lumrik 9.0 is available"));
    EXPECT_TRUE(group.checkButton()->isEnabled());
    EXPECT_FALSE(group.releaseButton()->isHidden());
    EXPECT_TRUE(banners.empty()); // the settings show the result
    group.releaseButton()->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://lumrik.example/releases/9.0"))});

    // A forged feed is refused and reported as a failed check.
    server.on(QStringLiteral("/appcast.json"),
              TlsHttpServer::ok(release(test::SigningKey(), 11, QStringLiteral("9.1")), "application/json"));
    // The argument asks for the result as a banner, which the check from the settings did not
    // post. The forged feed is dated 11, above the 10 accepted before, so its date cannot be the
    // reason for the refusal; its key is.
    updater.checkForUpdates(true);
    ASSERT_TRUE(test::waitUntil([&] { return updater.state() != LumrikUpdater::State::Checking; }, 30000));
    EXPECT_EQ(updater.state(), LumrikUpdater::State::Failed);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].title, QStringLiteral("Could not check for updates"));
}

TEST_F(UpdaterCheckTest, AutomaticChecksRunDailyOnlyWhileOn)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/appcast.json"),
              TlsHttpServer::ok(release(key, 10, QStringLiteral("9.0")), "application/json"));
    LumrikUpdater updater(clock, parts(true));
    updater.start();
    updater.setChecksAutomatically(true);
    ASSERT_TRUE(updater.isAutomaticCheckScheduled());
    // With no earlier check on record the first one is a whole interval away; switching the
    // setting on does not check at once.
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), LumrikUpdater::kAutomaticCheckInterval);
    scheduler.advance(LumrikUpdater::kAutomaticCheckInterval);
    ASSERT_TRUE(test::waitUntil([&] { return updater.state() == LumrikUpdater::State::Available; }, 30000));
    // An automatic check announces a new release once.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].title, QStringLiteral("Lumrik 9.0 is available"));
    // The next check is planned as soon as one has ended, which keeps the daily rhythm going.
    EXPECT_TRUE(updater.isAutomaticCheckScheduled());
    updater.setChecksAutomatically(false);
    EXPECT_FALSE(updater.isAutomaticCheckScheduled());
    EXPECT_EQ(defaults.boolValue(LumrikUpdater::kAutomaticKey), false);
}

// A check that fails (the feed answers 404, serves a document that does not verify, or nothing listens) is
// not repeated at once: the next automatic one waits 15 minutes, doubling to a day, and only the first
// failure is logged at the default level. A check that reaches the feed again starts from a day.
TEST_F(UpdaterCheckTest, AFailedAutomaticCheckBacksOffToADay)
{
    ASSERT_TRUE(server.isReady());
    // Listening on port 0 gets a free port from the system. Once it is closed again, connections
    // to that address are refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("https://127.0.0.1:%1/appcast.json").arg(closed.serverPort());
    closed.close();
    struct Case {
        const char* name;
        std::optional<TlsHttpServer::Route> route; // none: nothing listens at the feed's address
    };
    const Case cases[] = {
        {"404", TlsHttpServer::status("404 Not Found")},
        {"forged",
         TlsHttpServer::ok(release(test::SigningKey(), 10, QStringLiteral("9.0")), "application/json")},
        {"refused", std::nullopt},
    };
    const QString path = QStringLiteral("/appcast.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the defaults. Without this, the time of the last check in the case
        // before would change the first delay of this one.
        defaults.remove(LumrikUpdater::kLastCheckKey);
        // The server counts requests over all cases, so each case counts from here.
        const int before = server.count(path);
        LumrikUpdater::Parts p = parts(true);
        if (c.route)
            server.on(path, *c.route);
        else
            p.feed = QUrl(refused);
        // Made anew in each case and before the updater, so it sees that updater's lines from the
        // first one on.
        test::CapturedLog log("com.quorvanta.app.Updates");
        LumrikUpdater updater(clock, std::move(p));
        updater.start();
        updater.setChecksAutomatically(true);
        ASSERT_DOUBLE_EQ(scheduler.nextDelay(), LumrikUpdater::kAutomaticCheckInterval);
        scheduler.advance(LumrikUpdater::kAutomaticCheckInterval);
        int checks = 1;
        // From 900 seconds each wait is twice the one before, up to 57600. The next would be
        // 115200 and is cut to a day, 86400; the second 86400 shows that it stays there.
        for (const double wait : {900., 1800., 3600., 7200., 14400., 28800., 57600., 86400., 86400.}) {
            ASSERT_TRUE(
                test::waitUntil([&] { return updater.state() != LumrikUpdater::State::Checking; }, 30000));
            ASSERT_EQ(updater.state(), LumrikUpdater::State::Failed);
            if (c.route)
                EXPECT_EQ(server.count(path) - before, checks);
            ASSERT_TRUE(updater.isAutomaticCheckScheduled());
            ASSERT_TRUE(updater.retryAt());
            EXPECT_DOUBLE_EQ(static_cast<double>(clock.now().msecsTo(*updater.retryAt())) / 1000.0, wait);
            // Ten minutes are shorter than the shortest wait of 15, so no check may start here in
            // any round. The rest of the wait below then ends exactly at the planned time.
            scheduler.advance(600);
            EXPECT_EQ(updater.state(), LumrikUpdater::State::Failed) << "no check 10 minutes after a failure";
            scheduler.advance(wait - 600);
            EXPECT_EQ(updater.state(), LumrikUpdater::State::Checking);
            ++checks;
        }
        // The last round has started a tenth check. It has to end before the log is read, so that
        // all ten failures are covered by the single line expected.
        ASSERT_TRUE(
            test::waitUntil([&] { return updater.state() != LumrikUpdater::State::Checking; }, 30000));
        EXPECT_EQ(log.shownLines().size(), 1) << log.shownLines().join(QLatin1Char('\n')).toStdString();

        // This updater asks a closed port, so a good feed on the test server would not reach it.
        if (!c.route)
            continue;
        server.on(path, TlsHttpServer::ok(release(key, 10, QStringLiteral("9.0")), "application/json"));
        // Advances by exactly what is left until the retry, so the good feed is fetched by the
        // automatic check and not by a call from the test.
        scheduler.advance(static_cast<double>(clock.now().msecsTo(*updater.retryAt())) / 1000.0);
        ASSERT_TRUE(
            test::waitUntil([&] { return updater.state() == LumrikUpdater::State::Available; }, 30000));
        // One success clears the retry time, and the next delay is the normal interval again
        // instead of a doubled one.
        EXPECT_FALSE(updater.retryAt());
        EXPECT_DOUBLE_EQ(scheduler.nextDelay(), LumrikUpdater::kAutomaticCheckInterval);
    }
}

// A feed dated far ahead of this clock is used, but its date does not become the floor: a later feed with
// an honest date is still accepted.
TEST_F(UpdaterCheckTest, AFeedFromTheFutureDoesNotRaiseTheFloor)
{
    ASSERT_TRUE(server.isReady());
    clock.setNow(QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC));
    const QString path = QStringLiteral("/appcast.json");
    LumrikUpdater updater(clock, parts(true));
    updater.start();
    // Serves a feed that differs from the others only in its date, and returns the state after the
    // check. It uses EXPECT because the ASSERT macros return without a value, which a lambda that
    // returns the state does not allow.
    const auto checkWith = [&](qint64 issuedAt) {
        server.on(path, TlsHttpServer::ok(release(key, issuedAt, QStringLiteral("9.0")), "application/json"));
        updater.checkForUpdates();
        EXPECT_TRUE(
            test::waitUntil([&] { return updater.state() != LumrikUpdater::State::Checking; }, 30000));
        return updater.state();
    };
    EXPECT_EQ(checkWith(1'799'000'000), LumrikUpdater::State::Available);
    EXPECT_EQ(defaults.integer(LumrikUpdater::kFloorKey), 1'799'000'000);
    // One day and one second ahead of the clock. The release is offered, but the floor stays at
    // the date of the feed before.
    EXPECT_EQ(checkWith(1'800'000'000 + 86400 + 1), LumrikUpdater::State::Available);
    EXPECT_EQ(defaults.integer(LumrikUpdater::kFloorKey), 1'799'000'000);
    // An hour ahead still raises the floor. This feed is older than the one before it, so it would
    // have been refused if that one had moved the floor.
    EXPECT_EQ(checkWith(1'800'000'000 + 3600), LumrikUpdater::State::Available);
    EXPECT_EQ(defaults.integer(LumrikUpdater::kFloorKey), 1'800'003'600);
    // Newer than the first feed, but below the floor of 1'800'003'600 that the third one set.
    EXPECT_EQ(checkWith(1'799'500'000), LumrikUpdater::State::Failed) << "below the floor";
}

} // namespace
} // namespace lumrik
