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
#include "support/TestSupport.h"
#include "support/TlsHttpServer.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::json;
using test::signedEnvelope;
using test::TlsHttpServer;

const QSet<QString> kHosts = noticeLinkHosts(QUrl(QStringLiteral("https://lumrik.example")));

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
    const auto notice = LumrikUpdater::verifyFeed(
        release(key, 10, QStringLiteral("2.3"), SignedEnvelope::kNoticePrefix), key.keys(), 0, kHosts);
    ASSERT_FALSE(notice);
    EXPECT_EQ(notice.error(), RemoteConfigError::BadSignature);
    const auto older =
        LumrikUpdater::verifyFeed(release(key, 9, QStringLiteral("2.3")), key.keys(), 10, kHosts);
    ASSERT_FALSE(older);
    EXPECT_EQ(older.error(), RemoteConfigError::Rollback);
    const auto word =
        LumrikUpdater::verifyFeed(release(key, 10, QStringLiteral("latest")), key.keys(), 0, kHosts);
    ASSERT_FALSE(word);
    EXPECT_EQ(word.error(), RemoteConfigError::Malformed);
    // A release page elsewhere is not offered.
    EXPECT_FALSE(LumrikUpdater::verifyFeed(release(key, 10, QStringLiteral("2.3")), key.keys(), 0,
                                           noticeLinkHosts(QUrl(QStringLiteral("https://other.example"))))
                     ->notesURL);
}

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
        p.clock = &clock;
        p.defaults = &defaults;
        p.runningVersion = QStringLiteral("0.1.0");
        p.postBanner = [this](NotchNotification banner) { banners.push_back(banner); };
        p.isBusy = [] { return false; };
        p.openLink = [this](const QUrl& url) { opened.append(url); };
        return p;
    }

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
    LumrikUpdater updater(parts(false));
    updater.start();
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

TEST_F(UpdaterCheckTest, CheckNowReportsANewerSignedRelease)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/appcast.json"),
              TlsHttpServer::ok(release(key, 10, QStringLiteral("9.0")), "application/json"));
    LumrikUpdater updater(parts(true));
    updater.start();
    // Automatic checks are off by default: no timer.
    EXPECT_EQ(scheduler.pendingCount(), 0);
    UpdatesSettingsGroup group(updater);
    EXPECT_EQ(group.row()->subtitle(), QStringLiteral("Not checked yet"));
    group.checkButton()->click();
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
    LumrikUpdater updater(parts(true));
    updater.start();
    updater.setChecksAutomatically(true);
    ASSERT_TRUE(updater.isAutomaticCheckScheduled());
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), LumrikUpdater::kAutomaticCheckInterval);
    scheduler.advance(LumrikUpdater::kAutomaticCheckInterval);
    ASSERT_TRUE(test::waitUntil([&] { return updater.state() == LumrikUpdater::State::Available; }, 30000));
    // An automatic check announces a new release once.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].title, QStringLiteral("Lumrik 9.0 is available"));
    EXPECT_TRUE(updater.isAutomaticCheckScheduled());
    updater.setChecksAutomatically(false);
    EXPECT_FALSE(updater.isAutomaticCheckScheduled());
    EXPECT_EQ(defaults.boolValue(LumrikUpdater::kAutomaticKey), false);
}

} // namespace
} // namespace lumrik
