/*
 * Checks the way of a notice from served JSON to the stored feed: parsing of single notices and
 * links, the cut of a whole list, the choice of active notices, and the service that fetches,
 * verifies and stores signed feeds. The first tests call the parsing and selection functions
 * directly. The service tests share one key, store, fake fetcher and clock; an answer is set on
 * the fetcher before refresh, and a second service over the same store plays the part of a
 * restart.
 */
#include "FakeFetcher.h"
#include "RemoteSigning.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "remote/NoticeFeedService.h"
#include "support/CapturedLog.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::json;
using test::signedEnvelope;

const QSet<QString> kHosts = noticeLinkHosts(QUrl(QStringLiteral("https://lumrik.example")));

// A notice that passes the checks, so a test can spoil one field at a time. The default window of
// 1000 to 2000 contains 1500, the time of the service fixture.
QJsonObject notice(const QString& id, qint64 startsAt = 1000, qint64 endsAt = 2000)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), QStringLiteral("Title")},
            {QStringLiteral("body"), QStringLiteral("Body")},
            {QStringLiteral("audience"), QStringLiteral("everyone")},
            {QStringLiteral("startsAt"), startsAt},
            {QStringLiteral("endsAt"), endsAt}};
}

// Takes the object by value, so the caller's base stays unchanged; insert overwrites an existing
// key and adds a new one, such as url.
QJsonObject with(QJsonObject object, const char* key, const QJsonValue& value)
{
    object.insert(QString::fromLatin1(key), value);
    return object;
}

TEST(RemoteNoticeTest, ServedNoticesAreCheckedOneByOne)
{
    const QJsonObject base = notice(QStringLiteral("n"));
    struct Case {
        const char* name;
        QJsonObject element;
        bool kept;
    };
    // A bad url costs only the link, while a bad title or id drops the notice. Lengths are taken
    // after trimming, so 64 letters plus a space and a tab still fit, and they count characters:
    // fifty accented letters pass although they take 100 bytes in UTF-8. A line feed at the end is
    // refused, not trimmed. The longest window is 31 * 86400 = 2678400 seconds, inclusive. In the
    // 64-bit case end minus start is 18 * 10^18, more than a signed 64-bit integer holds, so a
    // plain subtraction would overflow.
    const std::vector<Case> cases = {
        {"valid", base, true},
        {"url a number", with(base, "url", 5), true},
        {"title a number", with(base, "title", 5), false},
        {"id of 64 after trimming", with(base, "id", QString(64, QLatin1Char('i')) + QStringLiteral(" \t")),
         true},
        {"id of 65", with(base, "id", QString(65, QLatin1Char('i'))), false},
        {"title of 50 accented letters", with(base, "title", QString(50, QChar(0x00E9))), true},
        {"title of 51", with(base, "title", QString(51, QLatin1Char('t'))), false},
        {"body of 121", with(base, "body", QString(121, QLatin1Char('b'))), false},
        {"empty body", with(base, "body", QString()), true},
        {"title ending in a line feed", with(base, "title", QStringLiteral("Title\n")), false},
        {"body with U+2028", with(base, "body", QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b")),
         false},
        {"audience in capitals", with(base, "audience", QStringLiteral("Everyone")), false},
        {"audience free", with(base, "audience", QStringLiteral("free")), true},
        {"starts when it ends", notice(QStringLiteral("n"), 5, 5), false},
        {"31 days", notice(QStringLiteral("n"), 0, 2'678'400), true},
        {"31 days and a second", notice(QStringLiteral("n"), 0, 2'678'401), false},
        {"span beyond 64 bits",
         notice(QStringLiteral("n"), -9'000'000'000'000'000'000, 9'000'000'000'000'000'000), false},
        {"startsAt missing",
         [&] {
             QJsonObject o = base;
             o.remove(QStringLiteral("startsAt"));
             return o;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoteNotice::fromFeed(c.element, kHosts).has_value(), c.kept);
    }
    const auto trimmed = RemoteNotice::fromFeed(with(base, "title", QStringLiteral(" \tHello\t ")), kHosts);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->title, QStringLiteral("Hello"));
    EXPECT_FALSE(RemoteNotice::fromFeed(with(base, "url", 5), kHosts)->url);
}

TEST(RemoteNoticeTest, LinksOnlyToTheSiteOverHttps)
{
    struct Case {
        QString link;
        bool accepted;
    };
    // The host must match as a whole, whatever its case, so the site name as a prefix of another
    // host is not enough. Port 443 is the https default and may be written out. The length limit
    // covers the whole link: the 23 characters up to the first path slash plus 277 make 300 and
    // pass, plus 278 make 301 and fail.
    const std::vector<Case> cases = {
        {QStringLiteral("https://lumrik.example/news?x=1#top"), true},
        {QStringLiteral("https://WWW.Lumrik.example/news"), true},
        {QStringLiteral("https://lumrik.example:443/news"), true},
        {QStringLiteral("https://lumrik.example:8443/news"), false},
        {QStringLiteral("http://lumrik.example/news"), false},
        {QStringLiteral("https://evil.example/news"), false},
        {QStringLiteral("https://lumrik.example.evil.example/"), false},
        {QStringLiteral("https://user:pw@lumrik.example/"), false},
        {QStringLiteral("https://lumrik.example/") + QString(277, QLatin1Char('a')), true},
        {QStringLiteral("https://lumrik.example/") + QString(278, QLatin1Char('a')), false},
        {QStringLiteral("javascript:alert(1)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        EXPECT_EQ(validatedNoticeLink(c.link, kHosts).has_value(), c.accepted);
    }
    // A refused link leaves the notice without a link.
    const auto kept = RemoteNotice::fromFeed(
        with(notice(QStringLiteral("n")), "url", QStringLiteral("http://lumrik.example/")), kHosts);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->url);
}

TEST(RemoteNoticeTest, FeedKeepsTwentyValidNoticesInOrder)
{
    QJsonArray all;
    for (int i = 0; i < 25; ++i)
        all.append(notice(QStringLiteral("n%1").arg(i)));
    const QList<RemoteNotice> first = feedNotices(all, kHosts);
    ASSERT_EQ(first.size(), 20);
    EXPECT_EQ(first.front().id, QStringLiteral("n0"));
    EXPECT_EQ(first.back().id, QStringLiteral("n19"));
    QJsonArray mixed;
    for (int i = 0; i < 25; ++i)
        mixed.append(i % 5 < 2 ? with(notice(QStringLiteral("n%1").arg(i)), "title", 1)
                               : notice(QStringLiteral("n%1").arg(i)));
    // Two of each five elements are broken, which leaves 15 of 25, the first being n2. The limit
    // of 20 counts valid notices: had the first 20 elements been taken before checking, only 12
    // would remain.
    const QList<RemoteNotice> valid = feedNotices(mixed, kHosts);
    ASSERT_EQ(valid.size(), 15);
    EXPECT_EQ(valid.front().id, QStringLiteral("n2"));
    // A value that is not an array counts as an empty feed, not as an error.
    EXPECT_TRUE(feedNotices(QJsonObject{}, kHosts).isEmpty());
    EXPECT_TRUE(feedNotices(QStringLiteral("notices"), kHosts).isEmpty());
}

TEST(RemoteNoticeTest, SelectionAtItsBoundaries)
{
    const auto make = [](const char* id, qint64 start, qint64 end,
                         RemoteNotice::Audience audience = RemoteNotice::Audience::Everyone) {
        RemoteNotice n;
        n.id = QString::fromLatin1(id);
        n.title = n.id;
        n.startsAt = QDateTime::fromSecsSinceEpoch(start, Qt::UTC);
        n.endsAt = QDateTime::fromSecsSinceEpoch(end, Qt::UTC);
        n.audience = audience;
        return n;
    };
    const QDateTime now = QDateTime::fromSecsSinceEpoch(100, Qt::UTC);
    // At time 100 the start is inclusive and the end exclusive: starts-now is in, ends-now is out.
    // The free audience, the later start and the dismissed id gone also drop out. The rest is
    // sorted by start, newest first.
    const QList<RemoteNotice> notices = {
        make("starts-now", 100, 200), make("ends-now", 10, 100),
        make("old", 20, 200),         make("dup", 30, 200),
        make("dup", 90, 200),         make("free", 50, 200, RemoteNotice::Audience::Free),
        make("later", 150, 300),      make("gone", 40, 200),
    };
    QStringList ids;
    for (const RemoteNotice& n : activeNotices(notices, {QStringLiteral("gone")}, now))
        ids.append(n.id);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("starts-now"), QStringLiteral("dup"), QStringLiteral("old")}));
    // With gone no longer dismissed, index 1 starts at 40. That also shows which dup was kept: the
    // first in the list, starting at 30, sorts below 40, while the one starting at 90 would have
    // taken index 1.
    EXPECT_EQ(activeNotices(notices, {}, now)[1].startsAt.toSecsSinceEpoch(), 40); // "gone" now kept
}

class NoticeFeedServiceTest : public ::testing::Test {
protected:
    NoticeFeedServiceTest() { clock.setNow(QDateTime::fromSecsSinceEpoch(1500, Qt::UTC)); }
    // Signs with the notice prefix; issuedAt is the value held against the floor. An explicit
    // empty array gives a valid feed without notices.
    QByteArray feed(qint64 issuedAt, QJsonArray notices = {notice(QStringLiteral("a"))}) const
    {
        return signedEnvelope(key,
                              json({{QStringLiteral("v"), 1},
                                    {QStringLiteral("issuedAt"), issuedAt},
                                    {QStringLiteral("notices"), notices}}),
                              SignedEnvelope::kNoticePrefix);
    }
    // An empty table stands for the fixture's own key here, so this helper can't make a service
    // that trusts nothing.
    std::unique_ptr<NoticeFeedService> makeService(TrustedKeys keys = {})
    {
        return std::make_unique<NoticeFeedService>(store, fetcher, keys.isEmpty() ? key.keys() : keys, kHosts,
                                                   clock, &defaults);
    }
    QList<RemoteNotice> refresh(NoticeFeedService& service)
    {
        QList<RemoteNotice> answer;
        // The lambda writes to a local through a reference, so the callback has to run before this
        // function returns. If it isn't called, the answer stays an empty list.
        service.refresh([&answer](QList<RemoteNotice> notices) { answer = std::move(notices); });
        return answer;
    }

    test::SigningKey key;
    QTemporaryDir folder;
    RemoteDocumentStore store{folder.path(), NoticeFeedService::kFileName};
    test::FakeFetcher fetcher;
    ManualClock clock;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
};

// New notices, a feed that could not be fetched and one no longer served are written at the default level.
TEST_F(NoticeFeedServiceTest, AcceptedFailedAndGoneFeedsAreLoggedAboveDebug)
{
    test::CapturedLog log("com.quorvanta.app.RemoteConfig");
    auto service = makeService();
    fetcher.answer(feed(10));
    refresh(*service);
    fetcher.fail(FetchError::network(-1009));
    refresh(*service);
    fetcher.answer(RemoteFetchOutcome::Kind::Gone);
    refresh(*service);
    for (const char* line : {"Notices 10 (kid ", "Notices not fetched:", "No notices served any more"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(log.levelOf(QString::fromLatin1(line)), QtInfoMsg);
    }
}

TEST_F(NoticeFeedServiceTest, GoneClearsNoticesButKeepsTheFloor)
{
    auto service = makeService();
    EXPECT_TRUE(service->load().isEmpty());
    fetcher.answer(feed(10), QStringLiteral("\"t1\""));
    EXPECT_EQ(refresh(*service).size(), 1);
    // Nothing is stored yet, so the first request carries no tag.
    EXPECT_EQ(fetcher.tags.front(), std::nullopt);

    fetcher.answer(RemoteFetchOutcome::Kind::Gone);
    EXPECT_TRUE(refresh(*service).isEmpty());
    const auto cleared = store.load();
    ASSERT_TRUE(cleared);
    EXPECT_FALSE(cleared->envelope);
    EXPECT_EQ(cleared->issuedAt, 10);
    // A second 404 writes nothing.
    QFile::remove(store.path());
    fetcher.answer(RemoteFetchOutcome::Kind::Gone);
    refresh(*service);
    EXPECT_FALSE(QFile::exists(store.path()));

    // After a restart the record without an envelope sends no tag and still refuses older feeds.
    store.save(*cleared);
    auto next = makeService();
    fetcher.answer(feed(9));
    EXPECT_TRUE(refresh(*next).isEmpty());
    EXPECT_EQ(fetcher.tags.back(), std::nullopt);
    // An issue time equal to the floor is accepted, unlike 9 before it. This feed is empty as
    // well, so the empty result proves nothing and the stored envelope has to show that it was
    // taken.
    fetcher.answer(feed(10, {}), std::nullopt);
    EXPECT_TRUE(refresh(*next).isEmpty());
    EXPECT_TRUE(store.load()->envelope);
}

TEST_F(NoticeFeedServiceTest, StoredFeedOfAnUntrustedKeyIsIgnored)
{
    auto service = makeService();
    fetcher.answer(feed(10), QStringLiteral("\"t1\""));
    refresh(*service);
    const auto stored = store.load();

    test::SigningKey rotated;
    // This service trusts only the new key under a new kid, so it can't verify the stored
    // envelope. It must leave the file as it is, since issue time 10 in it is still needed as the
    // floor.
    auto next = makeService(rotated.keys(QStringLiteral("2027-01")));
    EXPECT_TRUE(next->load().isEmpty());
    EXPECT_FALSE(next->record());
    EXPECT_EQ(store.load(), stored);
    // Without a record the next feed is fetched unconditionally; the floor of the old record still holds.
    for (const qint64 issuedAt : {3, 11}) {
        fetcher.answer(
            signedEnvelope(rotated, json({{QStringLiteral("v"), 1}, {QStringLiteral("issuedAt"), issuedAt}}),
                           SignedEnvelope::kNoticePrefix, QStringLiteral("2027-01")));
        // 3 lies below the stored 10 and is refused; 11 is accepted even though its payload has no
        // notices member.
        refresh(*next);
        EXPECT_EQ(fetcher.tags.back(), std::nullopt);
    }
    EXPECT_EQ(next->record()->issuedAt, 11) << "3 was refused";
}

TEST_F(NoticeFeedServiceTest, RejectedFeedsChangeNothing)
{
    auto service = makeService();
    fetcher.answer(feed(10), QStringLiteral("\"t1\""));
    const QList<RemoteNotice> notices = refresh(*service);
    fetcher.answer(feed(9), QStringLiteral("\"t0\""));
    EXPECT_EQ(refresh(*service), notices);
    // A configuration envelope is no notice feed.
    fetcher.answer(signedEnvelope(key, json({{QStringLiteral("v"), 1}, {QStringLiteral("issuedAt"), 20}})));
    // Issue time 20 is above the floor, so only the signature prefix can stop this envelope.
    EXPECT_EQ(refresh(*service), notices);
    fetcher.fail(FetchError::from(MarketDataError::badResponse()));
    EXPECT_EQ(refresh(*service), notices);
    // The tag must stay with the feed it came with: t0 belonged to the refused answer, and sending
    // it later could get a not-modified reply for a feed the service never took.
    EXPECT_EQ(store.load()->etag, QStringLiteral("\"t1\""));
    // The same issue time again replaces the list and the tag.
    fetcher.answer(feed(10, {}), QStringLiteral("\"t2\""));
    EXPECT_TRUE(refresh(*service).isEmpty());
    EXPECT_EQ(store.load()->etag, QStringLiteral("\"t2\""));
}

} // namespace
} // namespace lumrik
