/*
 * Runs a real logo store against a local HTTP server and checks what it asks for, shows, announces
 * and writes to disk. A test registers replies under the relay's paths, starts a load, waits until
 * the store no longer reports it as running, and then looks at the image, the request counts and
 * the cache folder. Replies and cache files have to be in place before the load that meets them.
 * Ages and resting times are measured on a hand-driven clock, so hours and days pass without
 * waiting, while network and disk work run in real time. The last test goes one step further and
 * reads pixels of a painted coin avatar.
 */
#include "markets/stocks/StockLogoStore.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "net/RemoteImageCache.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/HttpTestSupport.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::FixtureServer;

QStringList names(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// A logo of the given size: opaque all over, or a disc on a transparent square.
QByteArray logoBytes(int side, bool opaqueCorners)
{
    // Both pictures have an alpha channel, so what tells them apart is the alpha of their corner
    // pixels, not the image format.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(opaqueCorners ? QColor(Qt::darkGreen) : QColor(Qt::transparent));
    if (!opaqueCorners) {
        // The painter ends with this block, so the drawing is finished before the image is encoded
        // below.
        QPainter painter(&image);
        painter.setBrush(Qt::darkGreen);
        painter.drawEllipse(image.rect());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// An empty fill sends no header at all, the case in which the store has to judge the picture by
// its corners.
FixtureServer::Reply logoReply(QByteArray body, QByteArray fill = {})
{
    FixtureServer::Reply reply{200, std::move(body), {}, false, false};
    if (!fill.isEmpty())
        reply.headers.append({"X-Logo-Fill", fill});
    return reply;
}

// The path is a fixed prefix, then the kind, then the id. Replies for other keys are registered
// under paths built the same way, with crypto in place of stock for coins.
const QString kAapl = QStringLiteral("/px/logo/v2/stock/AAPL");

class StockLogoStoreTest : public ::testing::Test {
protected:
    // A fixed UTC moment, so file ages and resting times come out the same whatever day and time
    // zone the tests run in.
    StockLogoStoreTest() : clock(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC)) {}

    // Without a folder the store gets an empty path; the tests that ask for this look at requests
    // and images, not at files. The store is a local of the test body and so goes before the
    // server, clock and timers it was given.
    std::unique_ptr<StockLogoStore> makeStore(bool withFolder = true)
    {
        return std::make_unique<StockLogoStore>(server.origin(), withFolder ? folder.path() : QString(),
                                                clock, timers);
    }
    // Loads a key and waits until its load ended.
    void loadAndWait(StockLogoStore& store, LogoKind kind, const QString& id)
    {
        // The end of a load says nothing about its success, so callers check the image themselves.
        // If the load starts nothing, the key is not loading and the wait is already over, which
        // lets tests call this to show that no request goes out. A failed ASSERT leaves this
        // helper alone; the calling test runs on.
        store.load(kind, id);
        ASSERT_TRUE(test::waitUntil([&] { return !store.isLoading(kind, id); }));
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // A cache file written ageDays before the test's clock.
    void writeFile(const QString& name, const QByteArray& bytes, double ageDays)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The bytes must reach the file before its times are set, since a write left for the close
        // would move the modification time to the real present.
        ASSERT_TRUE(file.flush());
        // An age of 31 days is 2,678,400 seconds, which takes noon on 4 March 2026 back to noon on
        // 1 February.
        const QDateTime when = clock.now().addSecs(static_cast<qint64>(-ageDays * 86400));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        // The access time matches the modification time, so the file looks unread since it was
        // written. A test that needs a recently read file changes the access time afterwards.
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileAccessTime));
    }

    FixtureServer server;
    QTemporaryDir folder;
    ManualClock clock;
    TimerScheduler timers; // the relay answers on real time
};

TEST_F(StockLogoStoreTest, AcceptedIdsAndFileNames)
{
    struct Case {
        LogoKind kind;
        QString id;
        bool accepted;
    };
    // Lower case is refused for both kinds. A stock may hold a dot and a coin may start with a
    // digit, but a coin with a hyphen, with 21 letters or with no text is turned away.
    const Case cases[] = {
        {LogoKind::Stock, QStringLiteral("AAPL"), true},
        {LogoKind::Stock, QStringLiteral("aapl"), false}, // not in normal form
        {LogoKind::Stock, QStringLiteral("BRK.B"), true},
        {LogoKind::Crypto, QStringLiteral("BTC"), true},
        {LogoKind::Crypto, QStringLiteral("1INCH"), true},
        {LogoKind::Crypto, QStringLiteral("btc"), false},
        {LogoKind::Crypto, QStringLiteral("BTC-USD"), false},
        {LogoKind::Crypto, QString(21, QLatin1Char('A')), false},
        {LogoKind::Crypto, QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StockLogoStore::accepts(c.kind, c.id), c.accepted) << c.id.toStdString();

    // The key is "stock:AAPL"; its colon turns into a hyphen, and the prefix and the ending go
    // around it.
    EXPECT_EQ(StockLogoStore::fileName(StockLogoStore::key(LogoKind::Stock, QStringLiteral("AAPL")),
                                       QStringLiteral(".img")),
              QStringLiteral("c2-stock-AAPL.img"));
    // The slash is escaped while the dots stay. Without a slash, ".." is just part of a name and
    // cannot lead out of the folder.
    EXPECT_EQ(StockLogoStore::fileName(QStringLiteral("stock:../x"), QStringLiteral(".none")),
              QStringLiteral("c2-stock-..%2Fx.none"))
        << "a name from the network stays one file in the folder";

    // A refused id is never asked for.
    auto store = makeStore();
    store->load(LogoKind::Stock, QStringLiteral("aapl"));
    store->load(LogoKind::Crypto, QStringLiteral("BTC-USD"));
    EXPECT_FALSE(store->isLoading(LogoKind::Stock, QStringLiteral("aapl")));
    EXPECT_EQ(store->requestCount(), 0);
}

TEST_F(StockLogoStoreTest, FullBleedDecision)
{
    const QImage opaque = QImage::fromData(logoBytes(32, true));
    const QImage disc = QImage::fromData(logoBytes(32, false));
    const QImage dot = QImage::fromData(logoBytes(1, true));
    struct Case {
        const QImage* image;
        std::optional<QByteArray> fill;
        bool fullBleed;
    };
    // A fill of "bleed" in any of the spellings tried wins over the picture, and "mark" wins the
    // other way even for an opaque square. An unknown value such as "other" does not stop the
    // opaque square from counting as full. With no header the corners decide, except that a single
    // opaque pixel is too little to count.
    const Case cases[] = {
        {&opaque, std::nullopt, true},        {&disc, std::nullopt, false},
        {&disc, QByteArray("Bleed"), true},   {&disc, QByteArray("BLEED"), true},
        {&opaque, QByteArray("mark"), false}, {&opaque, QByteArray("other"), true},
        {&dot, std::nullopt, false},          {&dot, QByteArray("bleed"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StockLogoStore::isFullBleed(*c.image, c.fill), c.fullBleed)
            << c.image->width() << " " << c.fill.value_or("(none)").constData();
}

TEST_F(StockLogoStoreTest, RelayAnswers)
{
    const QString disc = QStringLiteral("/px/logo/v2/stock/MSFT");
    const QString svg = QStringLiteral("/px/logo/v2/stock/SVG");
    const QString atCap = QStringLiteral("/px/logo/v2/stock/CAP");
    const QString overCap = QStringLiteral("/px/logo/v2/stock/OVER");
    const QString missing = QStringLiteral("/px/logo/v2/crypto/NOLOGO");
    const QString broken = QStringLiteral("/px/logo/v2/stock/DOWN");
    // The header says full while the corners are transparent, so the check further down shows
    // which of the two wins. The next reply has the same picture without the header and must come
    // out the other way.
    server.on(kAapl, logoReply(logoBytes(64, false), "Bleed"));
    server.on(disc, logoReply(logoBytes(64, false)));
    server.on(svg, logoReply("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"));
    QByteArray padded = logoBytes(64, true);
    // Zeros after the end of a PNG do not disturb its decoding, so the body reaches the cap
    // exactly and is still a good picture. A logo of 500 bytes would get 299,500 zeros. The reply
    // for OVER adds one more, which leaves size as the reason for its refusal.
    padded.append(QByteArray(StockLogoStore::kLargestBody - padded.size(), '\0'));
    server.on(atCap, logoReply(padded));
    server.on(overCap, logoReply(padded + '\0'));
    // The two failures differ: a 404 means there is no logo and leaves a marker on disk, while a
    // 500 leaves no file and is tried again after a rest.
    server.on(missing, FixtureServer::json("not found", 404));
    server.on(broken, FixtureServer::json("oops", 500));
    auto store = makeStore();
    QStringList announced;
    QObject::connect(store.get(), &StockLogoStore::loaded, [&](const QString& key) { announced << key; });

    // Loads run one after another, so the announcements can be compared in order.
    for (const char* symbol : {"AAPL", "MSFT", "SVG", "CAP", "OVER", "DOWN"})
        loadAndWait(*store, LogoKind::Stock, QString::fromLatin1(symbol));
    loadAndWait(*store, LogoKind::Crypto, QStringLiteral("NOLOGO"));

    ASSERT_TRUE(store->image(LogoKind::Stock, QStringLiteral("AAPL")));
    EXPECT_TRUE(store->isFullBleed(LogoKind::Stock, QStringLiteral("AAPL")))
        << "the header wins over corners";
    ASSERT_TRUE(store->image(LogoKind::Stock, QStringLiteral("MSFT")));
    EXPECT_FALSE(store->isFullBleed(LogoKind::Stock, QStringLiteral("MSFT")));
    EXPECT_TRUE(store->image(LogoKind::Stock, QStringLiteral("CAP"))) << "300,000 bytes are accepted";
    EXPECT_FALSE(store->image(LogoKind::Stock, QStringLiteral("OVER"))) << "300,001 bytes are refused";
    EXPECT_FALSE(store->image(LogoKind::Stock, QStringLiteral("SVG"))) << "svg is never decoded";
    EXPECT_FALSE(store->image(LogoKind::Crypto, QStringLiteral("NOLOGO")));
    // Keys that ended without an image (SVG, OVER, DOWN and NOLOGO) are not announced.
    EXPECT_EQ(announced, (names({"stock:AAPL", "stock:MSFT", "stock:CAP"})));

    // The relay's bytes and the no-logo marker land in the folder (written off the GUI thread).
    EXPECT_TRUE(test::waitUntil([&] {
        // Waiting for a size above 0, not for mere existence, keeps the check from passing on a
        // file that was created but not yet filled. The marker is empty by design, so its
        // existence is what can be waited for.
        return QFile(path(QStringLiteral("c2-stock-AAPL.img"))).size() > 0 &&
               QFile::exists(path(QStringLiteral("c2-crypto-NOLOGO.none")));
    }));
    EXPECT_EQ(QFile(path(QStringLiteral("c2-crypto-NOLOGO.none"))).size(), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("c2-stock-OVER.img"))));
    // A marker here would answer for days, although the server's trouble may be over within the
    // hour.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("c2-stock-DOWN.none"))));

    // Settled keys are not asked again; failed ones rest for an hour, then are asked again.
    server.clearRequests();
    // The log was just cleared and the clock has not moved since the first round, so both the
    // settled and the failed keys must stay silent.
    for (const char* symbol : {"AAPL", "OVER", "DOWN", "SVG"})
        loadAndWait(*store, LogoKind::Stock, QString::fromLatin1(symbol));
    loadAndWait(*store, LogoKind::Crypto, QStringLiteral("NOLOGO"));
    EXPECT_TRUE(server.requests().isEmpty());
    // The failure happened at second 0 of the manual clock. At 3599 s the key still rests; two
    // more seconds make 3601 s, past the hour, and the next load asks again.
    clock.advance(3599);
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("DOWN"));
    EXPECT_EQ(server.count(broken), 0);
    clock.advance(2);
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("DOWN"));
    EXPECT_EQ(server.count(broken), 1);
}

TEST_F(StockLogoStoreTest, OneRequestPerKeyAndACancelledLoadDoesNotRest)
{
    // A reply that hangs keeps the first load open, so the second one meets it still running.
    FixtureServer::Reply hanging;
    hanging.hang = true;
    server.on(kAapl, hanging);
    auto store = makeStore(false);
    store->load(LogoKind::Stock, QStringLiteral("AAPL"));
    store->load(LogoKind::Stock, QStringLiteral("AAPL")); // a second avatar of the same stock
    ASSERT_TRUE(test::waitUntil([&] { return server.count(kAapl) == 1; }));
    // The server may have seen one request while another is still on its way, so the store's own
    // count settles it.
    EXPECT_EQ(store->requestCount(), 1);

    // The avatar leaves the screen: the load ends, and the next one asks again at once.
    store->cancel(LogoKind::Stock, QStringLiteral("AAPL"));
    EXPECT_FALSE(store->isLoading(LogoKind::Stock, QStringLiteral("AAPL")));
    // The good reply must replace the hanging one before the next load, or that load would hang as
    // well.
    server.on(kAapl, logoReply(logoBytes(16, true)));
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("AAPL"));
    // One request is the cancelled one, the other the new one. The clock was not advanced, so a
    // cancel treated like a failure would have left the count at 1.
    EXPECT_EQ(server.count(kAapl), 2);
    EXPECT_TRUE(store->image(LogoKind::Stock, QStringLiteral("AAPL")));
    EXPECT_TRUE(store->isFullBleed(LogoKind::Stock, QStringLiteral("AAPL")));
}

TEST_F(StockLogoStoreTest, CacheFolder)
{
    // Fresh and old logos and markers.
    writeFile(QStringLiteral("c2-stock-AAPL.img"), logoBytes(32, false), 1);
    writeFile(QStringLiteral("c2-stock-MSFT.img"), logoBytes(32, true), 31);
    // The two markers lie on either side of the age at which a marker stops answering: 6 days
    // still answers, 8 days leads to a new request. Both are young enough to survive the purge.
    writeFile(QStringLiteral("c2-stock-IBM.none"), {}, 6);
    writeFile(QStringLiteral("c2-stock-ORCL.none"), {}, 8);
    writeFile(QStringLiteral("c2-stock-BAD.img"), "not an image", 1);
    // The older naming goes at start; so does a file unused for more than 30 days.
    writeFile(QStringLiteral("c-stock-AAPL.img"), logoBytes(8, true), 1);
    writeFile(QStringLiteral("c-crypto-BTC.none"), {}, 1);
    // This one goes for its age, while the two before it go for their prefix although they are a
    // day old. The text file after it is ten times older and stays, because its name is not one of
    // the store's.
    writeFile(QStringLiteral("c2-stock-GONE.img"), logoBytes(8, true), 40);
    writeFile(QStringLiteral("notes.txt"), "kept", 400);
    for (const char* symbol : {"MSFT", "ORCL", "BAD"})
        server.on(QStringLiteral("/px/logo/v2/stock/") + QString::fromLatin1(symbol),
                  logoReply(logoBytes(16, true)));

    StockLogoStore::purgeOldFiles(folder.path(), clock.now());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (names({"c2-stock-AAPL.img", "c2-stock-BAD.img", "c2-stock-IBM.none", "c2-stock-ORCL.none",
                      "notes.txt"})))
        << "MSFT's logo of 31 days, never read since, went too";
    // MSFT's logo is old but was read lately: it stays, and shows while a new one is fetched.
    writeFile(QStringLiteral("c2-stock-MSFT.img"), logoBytes(32, true), 31);
    // Setting a file time needs an open file. The modification time stays at 31 days and the
    // access time moves to 2 days ago: the recent read carries the file through the purge, while
    // its age still makes the store fetch a new logo.
    QFile msft(path(QStringLiteral("c2-stock-MSFT.img")));
    ASSERT_TRUE(msft.open(QIODevice::ReadWrite));
    ASSERT_TRUE(msft.setFileTime(clock.now().addDays(-2), QFileDevice::FileAccessTime));
    msft.close();
    StockLogoStore::purgeOldFiles(folder.path(), clock.now());
    EXPECT_TRUE(msft.exists());

    auto store = makeStore();
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("AAPL"));
    ASSERT_TRUE(store->image(LogoKind::Stock, QStringLiteral("AAPL")))
        << "a fresh file shows without a request";
    EXPECT_FALSE(store->isFullBleed(LogoKind::Stock, QStringLiteral("AAPL")));
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("IBM"));
    EXPECT_TRUE(server.requests().isEmpty()) << "a marker of 6 days answers without a request";

    // Started without the waiting helper, so the old picture from disk can be checked on its own
    // before the test waits for the fetch to end.
    store->load(LogoKind::Stock, QStringLiteral("MSFT"));
    ASSERT_TRUE(
        test::waitUntil([&] { return store->image(LogoKind::Stock, QStringLiteral("MSFT")).has_value(); }));
    EXPECT_TRUE(store->isFullBleed(LogoKind::Stock, QStringLiteral("MSFT")))
        << "judged by its corners from disk";
    ASSERT_TRUE(test::waitUntil([&] { return !store->isLoading(LogoKind::Stock, QStringLiteral("MSFT")); }));
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("ORCL"));
    loadAndWait(*store, LogoKind::Stock, QStringLiteral("BAD"));
    // Each has its own reason to ask: MSFT's file is too old, ORCL's marker has run out and BAD's
    // bytes do not decode.
    for (const char* symbol : {"MSFT", "ORCL", "BAD"})
        EXPECT_EQ(server.count(QStringLiteral("/px/logo/v2/stock/") + QString::fromLatin1(symbol)), 1)
            << symbol;
    EXPECT_TRUE(store->image(LogoKind::Stock, QStringLiteral("ORCL")));
    EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(path(QStringLiteral("c2-stock-ORCL.none"))); }))
        << "a logo that arrived replaces the marker";

    // A store starts by purging its folder.
    writeFile(QStringLiteral("c-stock-IBM.img"), logoBytes(8, true), 1);
    // Nothing is loaded through this store; creating it must be enough to remove the file. The
    // wait allows for the purge running after the constructor.
    auto second = makeStore();
    EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(path(QStringLiteral("c-stock-IBM.img"))); }));
}

TEST_F(StockLogoStoreTest, NoRelayAddressAsksNothing)
{
    // The id is an accepted one, so the empty address alone is what stops the load.
    StockLogoStore store(QUrl(), folder.path(), clock, timers);
    store.load(LogoKind::Stock, QStringLiteral("AAPL"));
    EXPECT_FALSE(store.isLoading(LogoKind::Stock, QStringLiteral("AAPL")));
    EXPECT_EQ(store.requestCount(), 0);
}

// A listed coin without a picture of its own (no bundled logo, no image address) shows the relay's logo of
// its symbol once the store holds it, and its monogram until then; exchange tokens never ask the relay.
TEST_F(StockLogoStoreTest, CoinsWithoutAPictureShowTheRelayLogo)
{
    server.on(QStringLiteral("/px/logo/v2/crypto/PEPE"), logoReply(logoBytes(32, true)));
    server.on(QStringLiteral("/px/logo/v2/crypto/WIF"), logoReply(logoBytes(32, true)));
    auto store = makeStore(false);
    CoinLogos bundled;
    RemoteImageCache images{timers};
    const MarketLogos logos{bundled, images, *store};
    // Paints one avatar and returns a sample of it. The text before the first colon goes in beside
    // the id: PEPE stays PEPE, and dex:base:0xabc gives dex.
    const auto paintCoin = [&logos](const QString& id, const std::optional<QString>& image) {
        QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        CoinAvatar::paint(painter, QRectF(0, 0, 40, 40), id, id.section(QLatin1Char(':'), 0, 0), image, true,
                          logos);
        painter.end();
        // The point lies 15 px above the centre of the 40 px square, inside even a round avatar
        // but away from the middle.
        return canvas.pixelColor(20, 5);
    };
    const QColor logo(Qt::darkGreen);

    // This paint also starts the load: the test never calls load itself, yet the image arrives in
    // the wait below.
    EXPECT_NE(paintCoin(QStringLiteral("PEPE"), std::nullopt), logo) << "the monogram while it loads";
    ASSERT_TRUE(
        test::waitUntil([&] { return store->image(LogoKind::Crypto, QStringLiteral("PEPE")).has_value(); }));
    EXPECT_EQ(paintCoin(QStringLiteral("PEPE"), std::nullopt), logo);

    // An image text that names no address counts as none.
    paintCoin(QStringLiteral("WIF"), QStringLiteral("not an address"));
    ASSERT_TRUE(
        test::waitUntil([&] { return store->image(LogoKind::Crypto, QStringLiteral("WIF")).has_value(); }));
    EXPECT_EQ(paintCoin(QStringLiteral("WIF"), QStringLiteral("not an address")), logo);

    // The token is painted between two readings of the counter, so even a request to an address
    // the server does not know would show.
    const int asked = store->requestCount();
    EXPECT_NE(paintCoin(QStringLiteral("dex:base:0xabc"), std::nullopt), logo);
    EXPECT_EQ(store->requestCount(), asked);
    EXPECT_EQ(server.count(QStringLiteral("/px/logo/v2/crypto/PEPE")), 1);
}

} // namespace
} // namespace lumrik
