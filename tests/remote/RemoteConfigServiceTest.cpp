/*
 * Takes the service through launches, refreshes and rejections, using real files and a fake
 * fetcher that answers at once. A refresh asks with the stored ETag; an accepted envelope becomes
 * the current configuration and is saved with its tag, and a later load verifies it again. A
 * separate floor in the user defaults holds back documents with an older issue time, even when the
 * file is damaged or its configuration has expired. The last test covers the encoding of the
 * stored record.
 */
#include "remote/RemoteConfigService.h"
#include "FakeFetcher.h"
#include "RemoteSigning.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "support/CapturedLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::json;
using test::signedEnvelope;

// The store, the defaults and the fetcher belong to the fixture and not to a service. A second
// makeService() therefore acts like a restart of the program: memory is lost, while the file and
// the floor remain.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigServiceTest() { clock.setNow(QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC)); }

    QByteArray config(qint64 issuedAt, qint64 expires = 1'900'000'000) const
    {
        // The same arguments give the same bytes, and a test relies on this when it compares the
        // stored envelope with a newly built one.
        return signedEnvelope(key, json({{QStringLiteral("v"), 1},
                                         {QStringLiteral("issuedAt"), issuedAt},
                                         {QStringLiteral("expires"), expires}}));
    }
    std::unique_ptr<RemoteConfigService> makeService()
    {
        return std::make_unique<RemoteConfigService>(store, fetcher, key.keys(), clock, &defaults);
    }
    std::optional<RemoteConfig> refresh(RemoteConfigService& service)
    {
        // The outer optional tells whether the callback ran, the inner one whether a configuration
        // is in force. The fake fetcher answers during the call, so nothing has to be waited for.
        std::optional<std::optional<RemoteConfig>> answer;
        service.refresh([&answer](std::optional<RemoteConfig> config) { answer = std::move(config); });
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(std::nullopt);
    }
    QByteArray fileBytes() const
    {
        QFile file(store.path());
        // A file that cannot be opened reads as empty, so a missing file and an empty one look
        // alike to the comparisons.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::SigningKey key;
    QTemporaryDir folder;
    RemoteDocumentStore store{folder.path() + QStringLiteral("/RemoteConfig"),
                              RemoteConfigService::kFileName};
    test::FakeFetcher fetcher;
    ManualClock clock;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
};

// What changes the configuration in force, or keeps it from coming, is written at the default level: a run
// without --verbose says it.
TEST_F(RemoteConfigServiceTest, AcceptedFailedAndExpiredConfigurationsAreLoggedAboveDebug)
{
    test::CapturedLog log("com.quorvanta.app.RemoteConfig");
    auto service = makeService();
    // The configuration lasts 60 seconds and the clock later moves on by 120. The failed fetch in
    // between leaves it in force.
    fetcher.answer(config(100, clock.now().toSecsSinceEpoch() + 60));
    ASSERT_TRUE(refresh(*service));
    fetcher.fail(FetchError::network(-1009));
    refresh(*service);
    clock.advance(120);
    // A 304 brings no new document, but the one in force is still checked against the clock, and
    // here it is found to have expired.
    fetcher.answer(RemoteFetchOutcome::Kind::NotModified);
    refresh(*service);
    auto restarted = makeService();
    // The restarted service finds the same expired document in the file, which has a log line of
    // its own.
    restarted->load();
    for (const char* line : {"Remote config 100 (kid ", "Remote config not fetched:",
                             "Remote config has expired; using the built-in defaults",
                             "Stored remote config has expired; using the built-in defaults"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(log.levelOf(QString::fromLatin1(line)), QtInfoMsg)
            << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(RemoteConfigServiceTest, FirstLaunchFetchesUnconditionallyAndStores)
{
    auto service = makeService();
    EXPECT_FALSE(service->load());
    fetcher.answer(config(100), QStringLiteral("\"e1\""));
    const auto applied = refresh(*service);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->issuedAt, 100);
    // There was no record yet, so the single request so far carried no tag.
    EXPECT_EQ(fetcher.tags, (std::vector<std::optional<QString>>{std::nullopt}));
    const auto stored = store.load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->envelope, config(100));
    EXPECT_EQ(stored->etag, QStringLiteral("\"e1\""));
    EXPECT_EQ(stored->issuedAt, 100);
    EXPECT_EQ(stored->savedAt, clock.now());

    // The next launch verifies the file again and asks with its tag; 304 changes nothing.
    auto next = makeService();
    EXPECT_EQ(next->load(), applied);
    const QByteArray before = fileBytes();
    fetcher.answer(RemoteFetchOutcome::Kind::NotModified);
    EXPECT_EQ(refresh(*next), applied);
    EXPECT_EQ(fetcher.tags.back(), QStringLiteral("\"e1\""));
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(RemoteConfigServiceTest, RejectionsKeepConfigurationAndFile)
{
    auto service = makeService();
    fetcher.answer(config(100), QStringLiteral("\"e1\""));
    const auto applied = refresh(*service);
    const QByteArray before = fileBytes();
    test::SigningKey stranger;
    // Each envelope fails for its own reason. The floor is 100, so 99 is too old. An expiry equal
    // to the current time already counts as expired. The third is one byte over 65536. The fourth
    // has a valid payload but a key the service does not hold, and the last has Base64 padding,
    // which is not accepted.
    const std::vector<QByteArray> refused = {
        config(99),                 // rollback
        config(200, 1'800'000'000), // expired
        QByteArray(65537, ' '),     // too large
        signedEnvelope(stranger, "{\"v\":1,\"issuedAt\":300,\"expires\":1900000000}"),
        "{\"kid\":\"2026-10\",\"payload\":\"e30=\",\"sig\":\"\"}", // padding
    };
    for (const QByteArray& envelope : refused) {
        fetcher.answer(envelope, QStringLiteral("\"bad\""));
        EXPECT_EQ(refresh(*service), applied);
        // The tag of a refused document must not be stored. Otherwise the next request would ask
        // with it, and a 304 would confirm a document that was never accepted.
        EXPECT_EQ(service->record()->etag, QStringLiteral("\"e1\""));
        EXPECT_EQ(fileBytes(), before);
    }
    // The same issue time again is accepted quietly, with its new tag.
    clock.advance(60);
    // An issue time equal to the floor is not a rollback. The configuration stays the same, but
    // the new tag has to be saved for the next request.
    fetcher.answer(config(100), QStringLiteral("\"e2\""));
    EXPECT_EQ(refresh(*service), applied);
    EXPECT_EQ(store.load()->etag, QStringLiteral("\"e2\""));
    // Transport failures change nothing.
    fetcher.fail(FetchError::timedOut());
    EXPECT_EQ(refresh(*service), applied);
}

TEST_F(RemoteConfigServiceTest, StoredRecordThatNoLongerVerifiesIsIgnoredNotDeleted)
{
    auto service = makeService();
    fetcher.answer(config(100), QStringLiteral("\"e1\""));
    refresh(*service);
    const QByteArray before = fileBytes();

    const test::SigningKey newKey;
    // The same file and defaults, but another key: the stored envelope no longer verifies, so
    // neither a configuration nor a record is taken from it.
    RemoteConfigService rotated(store, fetcher, newKey.keys(), clock, &defaults);
    EXPECT_FALSE(rotated.load());
    EXPECT_FALSE(rotated.record());
    EXPECT_EQ(fileBytes(), before);
    // Without a record the next download is unconditional, but the floor still holds.
    test::CapturedLog log("com.quorvanta.app.RemoteConfig");
    fetcher.answer(signedEnvelope(newKey, "{\"v\":1,\"issuedAt\":5,\"expires\":1900000000}"));
    // An empty callback is allowed. The result is read from the log and from current() instead.
    rotated.refresh({});
    EXPECT_EQ(fetcher.tags.back(), std::nullopt);
    EXPECT_TRUE(log.contains(QStringLiteral("Rejected the remote config: rollback")));
    // The floor is 100 from the document signed with the former key. Issue time 5 was refused
    // despite its valid signature, while 101 passes.
    fetcher.answer(signedEnvelope(newKey, "{\"v\":1,\"issuedAt\":101,\"expires\":1900000000}"));
    rotated.refresh({});
    ASSERT_TRUE(rotated.current());
    EXPECT_EQ(rotated.current()->issuedAt, 101);
}

// The floor lives apart from the record: a record that cannot be read does not let an older document in,
// and a record written before the floor was kept apart still gives it.
TEST_F(RemoteConfigServiceTest, ADamagedRecordKeepsTheFloor)
{
    auto service = makeService();
    fetcher.answer(config(100), QStringLiteral("\"e1\""));
    ASSERT_TRUE(refresh(*service));
    const QByteArray good = fileBytes();
    // A text cut short, an empty file and valid JSON of the wrong shape: none of them gives a
    // record.
    for (const QByteArray& damaged : {QByteArray("{\"envelope\":\"eyJr"), QByteArray(), QByteArray("[]")}) {
        QFile file(store.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        auto next = makeService();
        EXPECT_FALSE(next->load());
        test::CapturedLog log("com.quorvanta.app.RemoteConfig");
        fetcher.answer(config(99));
        // Nothing was loaded and 99 is below the floor, so the service is left without a
        // configuration instead of taking the older one.
        EXPECT_FALSE(refresh(*next));
        EXPECT_TRUE(log.contains(QStringLiteral("Rejected the remote config: rollback")))
            << log.lines().join(QLatin1Char('\n')).toStdString();
    }

    QFile file(store.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(good);
    file.close();
    // With the separate floor gone, load() has to take it from the record's own issue time, 100.
    defaults.remove(RemoteConfigService::kFloorKey);
    auto earlier = makeService();
    EXPECT_TRUE(earlier->load());
    EXPECT_EQ(earlier->floor(), 100);
    fetcher.answer(config(99));
    EXPECT_EQ(refresh(*earlier)->issuedAt, 100);

    // A document dated more than a day ahead of the clock is used, but does not raise the floor.
    const qint64 now = clock.now().toSecsSinceEpoch();
    // This issue time lies 60 seconds beyond the one-day allowance. If it raised the floor,
    // correctly dated documents would be refused until the clock had caught up with it.
    fetcher.answer(config(now + 86400 + 60));
    EXPECT_EQ(refresh(*earlier)->issuedAt, now + 86400 + 60);
    EXPECT_EQ(earlier->floor(), 100);
    // Older than the configuration in use, but above the floor of 100, so it replaces it. Being
    // dated now, it also raises the floor.
    fetcher.answer(config(now));
    EXPECT_EQ(refresh(*earlier)->issuedAt, now);
    EXPECT_EQ(earlier->floor(), now);
}

TEST_F(RemoteConfigServiceTest, ExpiryDropsTheConfigurationButKeepsTheFloor)
{
    auto service = makeService();
    fetcher.answer(config(100, 1'800'000'100), QStringLiteral("\"e1\""));
    ASSERT_TRUE(refresh(*service));
    // The clock now stands exactly at the expiry time, which already counts as expired.
    clock.advance(100);
    fetcher.answer(RemoteFetchOutcome::Kind::NotModified);
    EXPECT_FALSE(refresh(*service));

    auto next = makeService();
    EXPECT_FALSE(next->load());
    // The configuration is not usable, but its record is kept for the tag, which the next request
    // still sends.
    ASSERT_TRUE(next->record());
    fetcher.answer(config(99), QStringLiteral("\"old\""));
    EXPECT_FALSE(refresh(*next));
    EXPECT_EQ(fetcher.tags.back(), QStringLiteral("\"e1\""));
    // The refusal of 99 does not block the service: 101 is above the floor and has a later expiry,
    // so it comes into force.
    fetcher.answer(config(101), QStringLiteral("\"e3\""));
    EXPECT_TRUE(refresh(*next));
}

TEST_F(RemoteConfigServiceTest, LoadReadsTheFileOnce)
{
    auto service = makeService();
    fetcher.answer(config(100));
    refresh(*service);
    auto next = makeService();
    EXPECT_TRUE(next->load());
    // With the file gone, the second load can only answer from what the first one kept in memory.
    QFile::remove(store.path());
    EXPECT_TRUE(next->load());
}

TEST(RemoteDocumentStoreTest, RecordRoundTripsAndRefusesOtherShapes)
{
    // The envelope holds bytes that are not text, and the issue time is negative, to show that
    // both survive the JSON form. The saved time is written in seconds counted from 978307200
    // after the Unix epoch: 978307200.5 becomes 0.5.
    RemoteDocumentStore::Record record{QByteArray("\x01\x02{}", 4), QStringLiteral("\"t\""), -5,
                                       QDateTime::fromMSecsSinceEpoch(978307200500, Qt::UTC)};
    const QByteArray encoded = RemoteDocumentStore::encode(record);
    EXPECT_TRUE(encoded.contains("\"savedAt\":0.5"));
    EXPECT_EQ(RemoteDocumentStore::decode(encoded), record);
    // Envelope and tag are optional, and an absent one must come back as absent, not as empty.
    record.envelope.reset();
    record.etag.reset();
    EXPECT_EQ(RemoteDocumentStore::decode(RemoteDocumentStore::encode(record)), record);
    // The saved time is required, the issue time must be a whole number, and an envelope that is
    // not valid Base64 loses the whole record.
    EXPECT_FALSE(RemoteDocumentStore::decode("{\"issuedAt\":1}"));
    EXPECT_FALSE(RemoteDocumentStore::decode("{\"issuedAt\":1.5,\"savedAt\":0}"));
    EXPECT_FALSE(RemoteDocumentStore::decode("{\"envelope\":\"!!\",\"issuedAt\":1,\"savedAt\":0}"));
    EXPECT_FALSE(RemoteDocumentStore::decode("[]"));
    // A number can be valid JSON and still be far outside the range of a date, in either
    // direction, so the range is checked as well as the type.
    EXPECT_FALSE(RemoteDocumentStore::decode("{\"issuedAt\":1,\"savedAt\":1.2e73}")) << "beyond any date";
    EXPECT_FALSE(RemoteDocumentStore::decode("{\"issuedAt\":1,\"savedAt\":-1e300}"));
}

} // namespace
} // namespace lumrik
