/*
 * Exercises the crypto watchlist end to end without a network or a real clock: list editing,
 * adding a coin, searching, rotation, and the fallback letters and logos drawn for a coin. The
 * pure helpers are checked as plain input and output pairs. Adding a coin runs against temporary
 * defaults shared by the settings and the custom coin store, so one call can be observed in both.
 * Search runs on a hand-advanced scheduler and a fake fetcher that holds each request open until
 * the test answers it, which lets answers arrive late or out of order.
 */
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/CoinMonogram.h"
#include "markets/crypto/CoinRotation.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/WatchlistSearchModel.h"
#include "markets/data/CustomCoinStore.h"
#include "net/RemoteImageCache.h"

#include "markets/MarketsTestSupport.h"
#include "support/HttpTestSupport.h"
#include "support/ImageSamples.h"

#include <gtest/gtest.h>

#include <QNetworkReply>

using namespace lumrik;

namespace {

QStringList ids(const char* text)
{
    // Splitting an empty string would give a list holding one empty entry, so the empty case
    // returns an empty list explicitly.
    return text[0] ? QString::fromLatin1(text).split(QLatin1Char(',')) : QStringList();
}

} // namespace

TEST(WatchlistEditing, ListOperations)
{
    // Moves: the index is a place in the final list, clamped; only the first occurrence moves.
    EXPECT_EQ(movingWatchlistId(QStringLiteral("C"), 3, ids("A,B,C,D")), ids("A,B,D,C"));
    // The id is taken out first and then inserted, so the index refers to the list as it looks
    // afterwards.
    EXPECT_EQ(movingWatchlistId(QStringLiteral("C"), 0, ids("A,B,C,D")), ids("C,A,B,D"));
    EXPECT_EQ(movingWatchlistId(QStringLiteral("C"), -5, ids("A,B,C")), ids("C,A,B"));
    // With A removed two entries remain, so 99 is clamped to 2, the end of the list.
    EXPECT_EQ(movingWatchlistId(QStringLiteral("A"), 99, ids("A,B,C")), ids("B,C,A"));
    EXPECT_EQ(movingWatchlistId(QStringLiteral("X"), 1, ids("A,B")), ids("A,B"));
    // Only the first A is lifted out, leaving B,A; inserting at 2 gives B,A,A.
    EXPECT_EQ(movingWatchlistId(QStringLiteral("A"), 2, ids("A,B,A")), ids("B,A,A"));
    // Neighbours.
    EXPECT_EQ(neighborWatchlistId(QStringLiteral("A"), ids("A")), std::nullopt);
    // The last entry has nothing after it, so the one before is returned; the first entry gets the
    // one after. An unknown id or a list of one has no neighbour.
    EXPECT_EQ(neighborWatchlistId(QStringLiteral("C"), ids("A,B,C")), QStringLiteral("B"));
    EXPECT_EQ(neighborWatchlistId(QStringLiteral("A"), ids("A,B,C")), QStringLiteral("B"));
    EXPECT_EQ(neighborWatchlistId(QStringLiteral("X"), ids("A,B,C")), std::nullopt);
    // Removal drops every occurrence.
    EXPECT_EQ(removingWatchlistId(QStringLiteral("A"), ids("A,B,A")), ids("B"));
    EXPECT_EQ(removingWatchlistId(QStringLiteral("X"), ids("A,B")), ids("A,B"));
    EXPECT_EQ(removingWatchlistId(QStringLiteral("A"), {}), QStringList());
    // Merging a reordered subset.
    EXPECT_EQ(reorderedWatchlist(ids("A,B,C,D,E"), ids("D,B")), ids("A,D,C,B,E"));
    // The subset's ids trade places only among the slots they already hold. Above, B and D hold
    // slots 1 and 3, so D,B fills those two and A, C and E stay put. Repeated, unknown or missing
    // ids in the subset must neither add nor lose an entry.
    EXPECT_EQ(reorderedWatchlist(ids("A,B,C"), ids("B,B")), ids("A,B,C"));
    EXPECT_EQ(reorderedWatchlist(ids("A,B,C"), ids("B,X")), ids("A,B,C"));
    EXPECT_EQ(reorderedWatchlist(ids("A,B,C"), {}), ids("A,B,C"));
    EXPECT_EQ(reorderedWatchlist({}, ids("A")), QStringList());
    EXPECT_EQ(reorderedWatchlist(ids("A,B,A"), ids("A")), ids("A,B,A"));
}

// Bundles everything an add touches. The defaults come first because members are initialised in
// declaration order and both the settings and the custom store are built from them.
class AddToWatchlistTest : public ::testing::Test {
protected:
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    CustomCoinStore custom{*defaults};
    WatchlistFocusRequest focus;

    // Name and symbol have defaults because most cases turn on the id alone.
    bool add(const QString& id, const QString& name = QStringLiteral("Name"),
             const QString& symbol = QStringLiteral("SYM"))
    {
        return addToWatchlist(id, name, symbol, settings, focus, custom);
    }
};

TEST_F(AddToWatchlistTest, AppendsUpToThirtyAndRefusesDuplicates)
{
    QStringList list;
    // 29 entries leave exactly one free place, so the same list can show a duplicate refusal, a
    // success and then a refusal for being full.
    for (int i = 0; i < 29; ++i)
        list << QStringLiteral("C%1").arg(i);
    settings.trackedCryptoIds.set(list);

    // There is still room here, so the refusal comes from the duplicate. A refused add must not
    // raise a focus request, hence the serial stays 0.
    EXPECT_FALSE(add(QStringLiteral("C3")));
    EXPECT_EQ(focus.serial(), 0);

    EXPECT_TRUE(add(QStringLiteral("BTC"), QStringLiteral("Bitcoin"), QStringLiteral("BTC")));
    EXPECT_EQ(settings.trackedCryptoIds().size(), 30);
    EXPECT_EQ(settings.trackedCryptoIds().last(), QStringLiteral("BTC"));
    EXPECT_EQ(focus.coinId(), QStringLiteral("BTC"));
    EXPECT_EQ(focus.serial(), 1);
    // A built-in coin is not kept as a custom coin.
    EXPECT_FALSE(custom.coin(QStringLiteral("BTC")));

    EXPECT_FALSE(add(QStringLiteral("ETH")));
    EXPECT_EQ(settings.trackedCryptoIds().size(), 30);
    EXPECT_EQ(focus.serial(), 1);
}

TEST_F(AddToWatchlistTest, FoundCoinBecomesCustomCoinAndLongImportIsKept)
{
    EXPECT_TRUE(
        add(QStringLiteral("dex:base:0xabc"), QStringLiteral("Baby Doge"), QStringLiteral("BABYDOGE")));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(custom.coin(QStringLiteral("dex:base:0xabc")),
              (CustomCoin{QStringLiteral("dex:base:0xabc"), QStringLiteral("Baby Doge"),
                          QStringLiteral("BABYDOGE")}));
    // It survives a restart of the store.
    const auto reopened = defaults.reopen();
    EXPECT_TRUE(CustomCoinStore(*reopened).coin(QStringLiteral("dex:base:0xabc")));

    // A longer list that came in another way stays as it is; adding refuses.
    QStringList imported;
    // 33 is already past the limit of 30, so a check for exactly 30 would wrongly let SOL in.
    for (int i = 0; i < 33; ++i)
        imported << QStringLiteral("I%1").arg(i);
    settings.trackedCryptoIds.set(imported);
    EXPECT_FALSE(add(QStringLiteral("SOL")));
    EXPECT_EQ(settings.trackedCryptoIds(), imported);
}

// Replaces the fetcher with one that records each query and suspends. A test advances the
// scheduler to let a search start, then picks a recorded call and answers it whenever it likes.
class SearchModelTest : public ::testing::Test {
protected:
    using Result = MarketResult<QList<CoinSearchResult>>;
    struct Call {
        QString query;
        std::function<void(Result)> answer;
    };

    SearchModelTest()
        : model(scheduler, [this](QString query) -> Task<Result> {
              // The pointer is kept across the suspension, so the container must not move its
              // elements when more calls are added. A deque guarantees that for insertion at the
              // end; a vector would not.
              Call* call = &calls.emplace_back(Call{query, {}});
              std::function<void(std::function<void(Result)>)> start =
                  [call](std::function<void(Result)> done) { call->answer = std::move(done); };
              CallbackAwaitable<Result> answer(std::move(start));
              Result result = co_await answer;
              co_return result;
          })
    {}

    // Answers a search; the answer reaches the model on the event loop.
    static void reply(Call& call, Result result)
    {
        call.answer(std::move(result));
        QCoreApplication::processEvents();
    }

    static CoinSearchResult hit(const char* id)
    {
        // The id doubles as the first three fields; the remaining five stay empty.
        return CoinSearchResult{
            QString::fromLatin1(id), QString::fromLatin1(id), QString::fromLatin1(id), {}, {}, {}, {}, {}};
    }

    // Order matters: the scheduler needs the clock, and the model needs the scheduler. The calls
    // outlive the model because members are destroyed in reverse order.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::deque<Call> calls;
    WatchlistSearchModel model;
};

TEST_F(SearchModelTest, WaitsForThePauseAndSendsOnlyTheLastQuery)
{
    // One character is too short to search, and the padded version trims to the same single
    // character, so a full second passes without a request.
    model.setQuery(QStringLiteral("s"));
    EXPECT_EQ(model.status(), WatchlistSearchModel::Status::Idle);
    model.setQuery(QStringLiteral(" s \n"));
    scheduler.advance(1);
    EXPECT_TRUE(calls.empty());

    model.setQuery(QStringLiteral("so"));
    EXPECT_EQ(model.status(), WatchlistSearchModel::Status::Searching);
    // The new text restarts the 0.3 second pause. At 0.2 + 0.29 = 0.49 seconds "so" would long
    // have been sent had its own pause kept running; the last 0.01 completes the pause for "sol",
    // which goes out trimmed.
    scheduler.advance(0.2);
    model.setQuery(QStringLiteral(" sol\n"));
    scheduler.advance(0.29);
    EXPECT_TRUE(calls.empty());
    scheduler.advance(0.01);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().query, QStringLiteral("sol"));

    reply(calls.front(), QList<CoinSearchResult>{hit("SOL")});
    EXPECT_EQ(model.status(), WatchlistSearchModel::Status::Done);
    EXPECT_EQ(model.results().size(), 1);

    // The same text again starts nothing.
    model.setQuery(QStringLiteral(" sol\n"));
    scheduler.advance(1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SearchModelTest, OvertakenAndCancelledSearchesWriteNothing)
{
    model.setQuery(QStringLiteral("bt"));
    scheduler.advance(0.3);
    ASSERT_EQ(calls.size(), 1u);
    // The status turns to Searching at once, although the request for this text waits for its
    // pause, so only the first call exists when the old answer arrives.
    model.setQuery(QStringLiteral("eth"));
    // The first answer arrives after the newer query began: dropped.
    reply(calls.front(), QList<CoinSearchResult>{hit("BTC")});
    EXPECT_TRUE(model.results().isEmpty());
    EXPECT_EQ(model.status(), WatchlistSearchModel::Status::Searching);
    scheduler.advance(0.3);
    ASSERT_EQ(calls.size(), 2u);
    reply(calls.back(), QList<CoinSearchResult>{});
    EXPECT_EQ(model.status(), WatchlistSearchModel::Status::NoMatches);

    model.setQuery(QStringLiteral("doge"));
    scheduler.advance(0.3);
    // Cancelling leaves the status as it was; the late answer must change neither status nor
    // results.
    model.cancel();
    reply(calls.back(), QList<CoinSearchResult>{hit("DOGE")});
    EXPECT_TRUE(model.results().isEmpty());
    EXPECT_EQ(model.status(), WatchlistSearchModel::Status::Searching);
}

TEST_F(SearchModelTest, FailuresBecomeStatuses)
{
    struct Case {
        FetchError error;
        WatchlistSearchModel::Status status;
    };
    // Network errors are sorted by their code: an unresolved host counts as offline, while an
    // invalid operation counts as unavailable.
    const Case cases[] = {
        {FetchError::from(MarketDataError::rateLimited(12)), WatchlistSearchModel::Status::RateLimited},
        {FetchError::network(QNetworkReply::HostNotFoundError), WatchlistSearchModel::Status::Offline},
        {FetchError::timedOut(), WatchlistSearchModel::Status::Offline},
        {FetchError::from(MarketDataError::blocked(403)), WatchlistSearchModel::Status::Unavailable},
        {FetchError::from(MarketDataError::badResponse()), WatchlistSearchModel::Status::Unavailable},
        {FetchError::network(QNetworkReply::ProtocolInvalidOperationError),
         WatchlistSearchModel::Status::Unavailable},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each round needs new text, since repeating a query starts no search. The counter is
        // raised here, so a failure message shows 1 for query q0.
        model.setQuery(QStringLiteral("q%1").arg(n++));
        scheduler.advance(0.3);
        reply(calls.back(), unexpected(c.error));
        EXPECT_EQ(model.status(), c.status) << n;
        EXPECT_TRUE(model.results().isEmpty());
    }
}

TEST(CoinRotation, StepsAndIndexes)
{
    // Steps have a floor of one second: 0.2 becomes 1000 ms, while 2.5 passes through as 2500.
    // Negative and NaN values also end at the floor.
    EXPECT_EQ((CoinRotation{true, 0.2, 2, false}).stepMilliseconds(), 1000);
    EXPECT_EQ((CoinRotation{true, 2.5, 2, false}).stepMilliseconds(), 2500);
    EXPECT_EQ((CoinRotation{true, -0.05, 2, false}).stepMilliseconds(), 1000);
    EXPECT_EQ((CoinRotation{true, std::nan(""), 2, false}).stepMilliseconds(), 1000);
    // Rotation needs the first flag set, at least two coins and the last flag clear; each refusal
    // breaks just one of these.
    EXPECT_FALSE((CoinRotation{true, 4, 1, false}).runs());
    EXPECT_FALSE((CoinRotation{false, 4, 3, false}).runs());
    EXPECT_FALSE((CoinRotation{true, 4, 3, true}).runs());
    EXPECT_TRUE((CoinRotation{true, 4, 2, false}).runs());

    EXPECT_EQ(CoinRotation::nextIndex(std::nullopt, 0, 1), std::nullopt);
    EXPECT_EQ(CoinRotation::nextIndex(std::nullopt, 1, 3), 2);
    // Wraps around: 2 + 1 = 3 returns to 0 in a list of three.
    EXPECT_EQ(CoinRotation::nextIndex(2, 0, 3), 0);
    EXPECT_EQ(CoinRotation::nextIndex(7, 0, 3), 1); // the list shrank: counts as 0
    // A negative index also counts as 0, giving 1; simply adding one would have given 0.
    EXPECT_EQ(CoinRotation::nextIndex(-1, 0, 3), 1);
}

TEST(CoinMonogram, LettersHueAndSize)
{
    EXPECT_DOUBLE_EQ(CoinMonogram::hue(QStringLiteral("BTC")), 248.0 / 360);
    EXPECT_DOUBLE_EQ(CoinMonogram::hue(QStringLiteral("btc")), 248.0 / 360);
    EXPECT_DOUBLE_EQ(CoinMonogram::hue(QString()), 61.0 / 360);
    // Other characters are dropped before cutting, so "w-eth" becomes WETH and then WET. Size 40
    // has room for three letters, size 28 for one, and a symbol with nothing left shows a question
    // mark.
    EXPECT_EQ(CoinMonogram::letters(QStringLiteral("1INCH"), 40), QStringLiteral("1IN"));
    EXPECT_EQ(CoinMonogram::letters(QStringLiteral("1inch"), 28), QStringLiteral("1"));
    EXPECT_EQ(CoinMonogram::letters(QStringLiteral("$$$"), 40), QStringLiteral("?"));
    EXPECT_EQ(CoinMonogram::letters(QStringLiteral("w-eth"), 40), QStringLiteral("WET"));
    // Fewer letters get a larger share of the size: 0.34 × 40 = 13.6 for three, 0.46 × 40 = 18.4
    // for one.
    EXPECT_DOUBLE_EQ(CoinMonogram::fontSize(QStringLiteral("1IN"), 40), 13.6);
    EXPECT_DOUBLE_EQ(CoinMonogram::fontSize(QStringLiteral("1"), 40), 18.4);
}

TEST(CoinLogos, EachSymbolIsReadOnceAndTokensNever)
{
    QStringList reads;
    CoinLogos logos([&reads](const QString& key) {
        reads << key;
        // A null image stands for a logo that does not exist.
        if (key != QLatin1String("btc"))
            return QImage();
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    });
    EXPECT_TRUE(logos.bundledImage(QStringLiteral("BTC")));
    EXPECT_TRUE(logos.bundledImage(QStringLiteral("btc")));
    EXPECT_FALSE(logos.bundledImage(QStringLiteral("PEPE")));
    EXPECT_FALSE(logos.bundledImage(QStringLiteral("PEPE")));
    EXPECT_FALSE(logos.bundledImage(QStringLiteral("dex:base:0xabc")));
    EXPECT_FALSE(logos.bundledImage(QString()));
    EXPECT_FALSE(logos.bundledImage(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    // Keys reach the reader in lower case, and a miss is remembered like a hit, so pepe appears
    // once. The token id, the empty symbol and the overlong one never reach the reader.
    EXPECT_EQ(reads, (QStringList{QStringLiteral("btc"), QStringLiteral("pepe")}));
}

TEST(RemoteImageCache, RefusesAddressesAndDataItMustNotRead)
{
    EXPECT_TRUE(RemoteImageCache::isAllowed(QUrl(QStringLiteral("https://assets.example/btc.png"))));
    EXPECT_FALSE(RemoteImageCache::isAllowed(QUrl(QStringLiteral("http://assets.example/btc.png"))));
    EXPECT_FALSE(RemoteImageCache::isAllowed(QUrl(QStringLiteral("https:///btc.png"))));
    EXPECT_FALSE(RemoteImageCache::isAllowed(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(RemoteImageCache::isAllowed(QUrl(QStringLiteral("http://127.0.0.1/x.png"))));
    // The second argument admits plain http to the loopback host, which is refused by default.
    EXPECT_TRUE(RemoteImageCache::isAllowed(QUrl(QStringLiteral("http://127.0.0.1/x.png")), true));

    const QImage thumb = RemoteImageCache::thumbnail(test::encodedImage(200, 100));
    // The longer side is reduced to 56 and the ratio kept: 100 × 56 / 200 = 28.
    EXPECT_EQ(thumb.size(), QSize(56, 28));
    // Refusal is reported as a null image, here for a picture of only 50,000 pixels but 5000 wide.
    EXPECT_TRUE(RemoteImageCache::thumbnail(test::encodedImage(5000, 10)).isNull());
    EXPECT_TRUE(RemoteImageCache::thumbnail(
                    QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"))
                    .isNull());
    EXPECT_TRUE(
        RemoteImageCache::thumbnail(QByteArrayLiteral("<html><body>Not found</body></html>")).isNull());
    EXPECT_TRUE(RemoteImageCache::thumbnail(QByteArray(RemoteImageCache::kLargestData + 1, 'x')).isNull());
}
