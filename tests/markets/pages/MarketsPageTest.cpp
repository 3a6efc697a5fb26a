#include "common/ui/LayerLookEffect.h"
#include "markets/MarketsTestSupport.h"
#include "markets/alerts/ui/PriceAlertComposer.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/DetailPageBlocks.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/TimeRangeSelector.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/pages/AddMarketSearch.h"
#include "markets/pages/ui/AddMarketSheet.h"
#include "markets/pages/ui/MarketsPageView.h"
#include "markets/pages/ui/StockHeroBand.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockDataRouter.h"
#include "markets/stocks/StockRelayClient.h"
#include "markets/stocks/YahooFinance.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "support/HttpTestSupport.h"
#include "support/TestMarketLogos.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace lumrik {
namespace {

using Hit = MarketSearch::Hit;
using State = AddMarketSearch::State;

const QString kFailure = QStringLiteral("Search isn’t available right now. Try again in a moment.");

// A coin search that answers at once with what the test set and records what it was asked.
struct ScriptedCoins {
    Task<MarketResult<QList<CoinSearchResult>>> search(QString query)
    {
        asked.append(query);
        MarketResult<QList<CoinSearchResult>> reply = answer;
        co_return reply;
    }
    QStringList asked;
    MarketResult<QList<CoinSearchResult>> answer = QList<CoinSearchResult>{};
};

// The stock side is the real router against a local Yahoo; the coin side is scripted.
class MarketsTest : public ::testing::Test, public test::PriceStoreHarness {
protected:
    MarketsTest()
    {
        makeStore();
        model = makeViewModel();
        StockQuoteStore::Environment env = stockEnvironment();
        env.clock = &clock;
        env.scheduler = &scheduler;
        stocks = std::make_unique<StockQuoteStore>(env);
        selection = std::make_unique<MarketsSelection>(*stocks);
        hosts.search = yahoo.origin();
        hosts.chart = yahoo.origin();
        StockDataRouter::configureYahooClient(http);
        router = std::make_unique<StockDataRouter>(
            http, StockRelayClient(http, QUrl()), hosts, clock, [] { return 0.0; }, [](const QString&) {});
        settings.trackedCryptoIds.set({});
        settings.trackedStockSymbols.set({});
    }

    AddMarketSearch::Environment searchEnvironment()
    {
        AddMarketSearch::Environment env;
        env.settings = &settings;
        env.stocks = stocks.get();
        env.selection = selection.get();
        env.scheduler = &scheduler;
        env.stockSearch = [this](QString query) { return router->search(std::move(query)); };
        env.coinSearch = [this](QString query) { return coins.search(std::move(query)); };
        env.focus = &peers.focus;
        env.customCoins = &customCoins;
        env.changed = [this] { ++changes; };
        env.close = [this] { ++closes; };
        return env;
    }
    void answerStocks(int status = 200)
    {
        yahoo.on(QStringLiteral("/v1/finance/search"),
                 status == 200
                     ? test::FixtureServer::json(test::wireSample(QStringLiteral("yahoo-search.json")))
                     : test::FixtureServer::json("{}", status));
    }
    // Lets the pause pass and waits for the answers (they come over a real local connection).
    void settleSearch(const AddMarketSearch& search)
    {
        scheduler.advance(AddMarketSearch::kPause);
        scheduler.runDue();
        QElapsedTimer timer;
        timer.start();
        while (search.state() == State::Searching && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_NE(search.state(), State::Searching) << "the search did not end";
    }
    QStringList shownIds(const AddMarketSearch& search)
    {
        QStringList ids;
        for (const Hit& hit : search.shownHits())
            ids.append(hit.id());
        return ids;
    }

    std::unique_ptr<CryptoViewModel> model;
    std::unique_ptr<StockQuoteStore> stocks;
    std::unique_ptr<MarketsSelection> selection;
    test::FixtureServer yahoo;
    TimerScheduler timers;
    QtMarketHTTPClient http{timers};
    YahooHosts hosts;
    std::unique_ptr<StockDataRouter> router;
    ScriptedCoins coins;
    CustomCoinStore customCoins{*defaults};
    test::TestMarketLogos logos;
    StockCatalog stockCatalog{*defaults};
    PriceAlertStore stockAlerts{*defaults, QStringLiteral("stockAlerts")};
    int changes = 0;
    int closes = 0;
};

TEST_F(MarketsTest, EmptyFieldOffersSixPopularCoinsUntilAllAreFollowed)
{
    AddMarketSheet sheet(searchEnvironment(), logos, {});
    EXPECT_EQ(shownIds(sheet.search()),
              QStringList({QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("SOL"),
                           QStringLiteral("XRP"), QStringLiteral("BNB"), QStringLiteral("DOGE")}));
    const QStringList texts = sheet.panel()->listTexts();
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.front().toLower(), QStringLiteral("popular"));

    settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("SOL")});
    AddMarketSearch search(searchEnvironment());
    EXPECT_EQ(shownIds(search).mid(0, 2), QStringList({QStringLiteral("ETH"), QStringLiteral("XRP")}));
    // Return with an empty field follows the first popular coin.
    search.submit();
    EXPECT_TRUE(settings.trackedCryptoIds().contains(QStringLiteral("ETH")));
    EXPECT_EQ(selection->itemID(), QStringLiteral("ETH"));

    // Nothing left to offer: no rows and no message (nothing is being searched).
    settings.trackedCryptoIds.set(MarketShelf::builtInCoinIds().values());
    AddMarketSheet full(searchEnvironment(), logos, {});
    EXPECT_TRUE(full.search().shownHits().empty());
    EXPECT_EQ(full.search().message(), std::nullopt);
    EXPECT_TRUE(full.panel()->listTexts().isEmpty());
}

TEST_F(MarketsTest, TypedSymbolIsSearchedOnBothSidesAndReturnFollowsTheFirstHit)
{
    answerStocks();
    AddMarketSearch search(searchEnvironment());
    search.setQuery(QStringLiteral("A"));
    search.setQuery(QStringLiteral("AA"));
    search.setQuery(QStringLiteral(" AAPL "));
    search.setQuery(QStringLiteral("AAPL")); // the same text: the pause goes on
    scheduler.advance(AddMarketSearch::kPause - 0.01);
    scheduler.runDue();
    EXPECT_EQ(search.state(), State::Idle);
    ASSERT_NO_FATAL_FAILURE(settleSearch(search));
    EXPECT_EQ(yahoo.requests().size(), 1) << "only the last text of a burst is searched";
    EXPECT_EQ(coins.asked, QStringList(QStringLiteral("AAPL")));
    EXPECT_EQ(search.state(), State::Done);
    ASSERT_GE(search.hits().size(), 2u);
    EXPECT_EQ(shownIds(search).mid(0, 2),
              QStringList({QStringLiteral("stock:AAPL"), QStringLiteral("stock:AAPU")}));

    search.submit();
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(QStringLiteral("AAPL")));
    EXPECT_EQ(selection->itemID(), QStringLiteral("stock:AAPL"));
    EXPECT_EQ(closes, 1);
    // Followed now: Return passes over it to the next hit.
    EXPECT_TRUE(search.isFollowed(search.hits().front()));
    search.submit();
    EXPECT_EQ(settings.trackedStockSymbols.get().value(1), QStringLiteral("AAPU"));

    // Clearing the field brings the popular coins back at once.
    search.setQuery(QStringLiteral("  "));
    EXPECT_EQ(search.state(), State::Idle);
    EXPECT_TRUE(search.hits().empty());
    EXPECT_EQ(search.shownHits().size(), 6u);
}

TEST_F(MarketsTest, OnlyTheSidesAskedCountAsAnswers)
{
    // Stocks answering are an answer even when the coins failed (first: a failure rests the stock host).
    answerStocks();
    coins.answer = marketFailure(MarketDataError::unavailable(503));
    AddMarketSearch stocksOnly(searchEnvironment());
    stocksOnly.setQuery(QStringLiteral("zz"));
    ASSERT_NO_FATAL_FAILURE(settleSearch(stocksOnly));
    EXPECT_EQ(stocksOnly.state(), State::Done);

    // One character skips the coin search; the stock search failing is a failure, not "nothing matches".
    coins.asked.clear();
    answerStocks(500);
    AddMarketSearch one(searchEnvironment());
    one.setQuery(QStringLiteral("A"));
    ASSERT_NO_FATAL_FAILURE(settleSearch(one));
    EXPECT_TRUE(coins.asked.isEmpty());
    EXPECT_EQ(one.state(), State::Failed);
    ASSERT_TRUE(one.message());
    EXPECT_EQ(one.message()->text, kFailure);

    const struct {
        int stockStatus;
        bool coinsAnswer;
        State state;
        const char* message;
    } cases[] = {
        {500, false, State::Failed, "Search isn’t available right now. Try again in a moment."},
        {500, true, State::Done, "Nothing matches “zz”."},
    };
    for (const auto& c : cases) {
        answerStocks(c.stockStatus);
        if (c.coinsAnswer)
            coins.answer = QList<CoinSearchResult>{};
        else
            coins.answer = marketFailure(MarketDataError::unavailable(503));
        AddMarketSearch search(searchEnvironment());
        search.setQuery(QStringLiteral("zz"));
        ASSERT_NO_FATAL_FAILURE(settleSearch(search));
        EXPECT_EQ(search.state(), c.state) << c.stockStatus << c.coinsAnswer;
        const auto message = search.message();
        if (c.message) {
            ASSERT_TRUE(message);
            EXPECT_EQ(message->text, QString::fromUtf8(c.message));
        }
    }
}

TEST_F(MarketsTest, PastedMegabyteEndsInAnAnswer)
{
    answerStocks();
    AddMarketSearch search(searchEnvironment());
    search.setQuery(QString(1 << 20, QLatin1Char('x')) + QStringLiteral("\n"));
    EXPECT_EQ(search.key().size(), AddMarketSearch::kLongestQuery);
    ASSERT_NO_FATAL_FAILURE(settleSearch(search));
    EXPECT_EQ(search.state(), State::Done);
    ASSERT_EQ(coins.asked.size(), 1);
    EXPECT_EQ(coins.asked.front().size(), AddMarketSearch::kLongestQuery);
    // A surrogate pair at the cut is never split.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString cut =
        AddMarketSearch::searchKey(QString(AddMarketSearch::kLongestQuery - 1, QLatin1Char('a')) + emoji);
    EXPECT_FALSE(cut.back().isHighSurrogate());
}

TEST_F(MarketsTest, FullListsRefuseAndKeepTheSheetOpen)
{
    QStringList symbols, ids;
    for (int i = 0; i < 30; ++i) {
        symbols.append(QStringLiteral("S%1").arg(i));
        ids.append(QStringLiteral("C%1").arg(i));
    }
    settings.trackedStockSymbols.set(symbols);
    settings.trackedCryptoIds.set(ids);
    AddMarketSearch search(searchEnvironment());
    EXPECT_FALSE(search.add(
        Hit::ofStock(StockInfo{QStringLiteral("AAPL"), QStringLiteral("Apple"), {}, StockKind::Equity})));
    EXPECT_FALSE(search.add(Hit::ofCoin(
        CoinSearchResult{
            QStringLiteral("BTC"), QStringLiteral("Bitcoin"), QStringLiteral("BTC"), {}, {}, {}, {}, {}},
        false)));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(selection->itemID(), std::nullopt);
    EXPECT_EQ(settings.trackedStockSymbols.get().size(), 30);
    EXPECT_EQ(settings.trackedCryptoIds().size(), 30);
}

TEST_F(MarketsTest, DexTokenIsFollowedAsACustomCoin)
{
    CoinSearchResult token;
    token.id = QStringLiteral("dex:solana:pepe1");
    token.name = QStringLiteral("<b>Pepe</b>");
    token.symbol = QStringLiteral("PEPE");
    token.detail = QStringLiteral("Solana · Raydium");
    AddMarketSearch search(searchEnvironment());
    EXPECT_TRUE(search.add(Hit::ofCoin(token, true)));
    EXPECT_EQ(settings.trackedCryptoIds(), QStringList(token.id));
    const auto stored = customCoins.coin(token.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, token.name);
    EXPECT_EQ(selection->itemID(), token.id);
    EXPECT_EQ(closes, 1);
}

TEST_F(MarketsTest, RowSubtitles)
{
    CoinSearchResult token;
    token.id = QStringLiteral("dex:base:x");
    const struct {
        Hit hit;
        const char* subtitle;
    } cases[] = {
        {Hit::ofStock({QStringLiteral("AAPL"), {}, QStringLiteral("NASDAQ"), StockKind::Equity}),
         "NASDAQ · Stock"},
        {Hit::ofStock({QStringLiteral("SPY"), {}, {}, StockKind::Etf}), "ETF"},
        {Hit::ofStock({QStringLiteral("X"), {}, QStringLiteral("NYSE"), StockKind::Other}), "NYSE"},
        {Hit::ofCoin(token, true), "DEX token"},
        {Hit::ofCoin(CoinSearchResult{token.id, {}, {}, QStringLiteral("Base · Aerodrome"), {}, {}, {}, {}},
                     true),
         "DEX token · Base · Aerodrome"},
        {Hit::ofCoin(token, false), "Coin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddMarketSheet::subtitle(c.hit), QString::fromUtf8(c.subtitle));
}

TEST_F(MarketsTest, SearchLeavesNoTimerBehind)
{
    AddMarketSearch search(searchEnvironment());
    search.setQuery(QStringLiteral("ab"));
    EXPECT_EQ(scheduler.pendingCount(), 1);
    search.cancel();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    {
        AddMarketSearch closing(searchEnvironment());
        closing.setQuery(QStringLiteral("cd"));
    }
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// ---- The page ----

class MarketsPageTest : public MarketsTest {
protected:
    std::unique_ptr<MarketsPageView> makePage(bool reduceMotion = true)
    {
        MarketsPageView::Environment env{
            *model,
            *stocks,
            settings,
            *selection,
            peers.focus,
            customCoins,
            {settings, alerts, {}, {}},
            stockAlerts,
            {clock, scheduler, logos, customCoins, stockCatalog, reduceMotion, true},
            scheduler,
            nullptr,
            {},
            {},
            {},
            {}};
        env.prefetch = [this](const std::vector<CryptoPrice>& coinItems, const QStringList& symbols,
                              const ChartTaskHandle&) {
            QStringList touched;
            for (const CryptoPrice& coin : coinItems)
                touched.append(coin.coinId);
            prefetched.append(touched + symbols);
        };
        env.stockSearch = [this](QString query) { return router->search(std::move(query)); };
        env.coinSearch = [this](QString query) { return coins.search(std::move(query)); };
        auto page = std::make_unique<MarketsPageView>(env);
        page->resize(540, 180);
        return page;
    }
    void click(QWidget& widget, QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
    }
    QList<QStringList> prefetched;
};

TEST_F(MarketsPageTest, StepsWrapAroundTheShelf)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    holdStockQuote(*stocks, QStringLiteral("MSFT"), 400);
    settings.marketItemOrder.set({QStringLiteral("stock:MSFT")});
    auto page = makePage();
    page->show();
    ASSERT_EQ(page->shelf().size(), 2u);
    EXPECT_EQ(page->shelf().front().coinId, QStringLiteral("stock:MSFT"));
    EXPECT_EQ(page->selected()->coinId, QStringLiteral("stock:MSFT")) << "the first item without a selection";
    EXPECT_TRUE(page->stockBand()->isVisible());

    page->step(1);
    EXPECT_EQ(selection->itemID(), QStringLiteral("stock:AAPL"));
    EXPECT_EQ(stocks->selectedSymbol(), QStringLiteral("AAPL"));
    page->step(1);
    EXPECT_EQ(selection->itemID(), QStringLiteral("stock:MSFT")) << "+1 from the last is the first";
    page->step(-1);
    EXPECT_EQ(selection->itemID(), QStringLiteral("stock:AAPL")) << "-1 from the first is the last";
    EXPECT_EQ(page->stockBand()->quote().symbol, QStringLiteral("AAPL"));
    // An item no longer on the shelf steps from the first one.
    selection->select(QStringLiteral("stock:GONE"));
    settings.marketItemOrder.set({});
    page->step(1);
    EXPECT_EQ(selection->itemID(), QStringLiteral("stock:MSFT"));
}

TEST_F(MarketsPageTest, PrefetchTouchesTwelveItemsAroundTheSelectionOnceOpenLongEnough)
{
    for (int i = 0; i < 20; ++i)
        holdStockQuote(*stocks, QStringLiteral("S%1").arg(i), 10 + i);
    selection->select(QStringLiteral("stock:S5"));
    model->expand();
    auto page = makePage();
    page->show();
    settle(MarketsPageView::kChartAfterOpening - 0.01);
    EXPECT_TRUE(prefetched.isEmpty()) << "no chart work before 0.45 s since opening";
    settle(0.02);
    ASSERT_EQ(prefetched.size(), 1);
    QStringList expected;
    for (int i : {5, 6, 4, 7, 3, 8, 2, 9, 1, 10, 0, 11})
        expected.append(QStringLiteral("S%1").arg(i));
    EXPECT_EQ(prefetched.front(), expected);

    // Another selection keeps the prefetch; another range starts it again.
    page->step(1);
    settle(1);
    EXPECT_EQ(prefetched.size(), 1);
    stocks->chooseRange(TimeRange::OneYear);
    settle(1);
    EXPECT_EQ(prefetched.size(), 2);

    page->hide();
    EXPECT_TRUE(page->prefetchKey().isEmpty());
    stocks->chooseRange(TimeRange::OneMonth);
    settle(600);
    EXPECT_EQ(prefetched.size(), 2) << "no chart work while the page is hidden";
}

TEST_F(MarketsPageTest, EmptyShelfOpensTheAddSheetAndAClickBesideClosesIt)
{
    auto page = makePage();
    page->show();
    EXPECT_TRUE(page->shelf().empty());
    EXPECT_EQ(page->selected(), std::nullopt);
    click(*page, page->emptyAddButtonRect().center());
    ASSERT_TRUE(page->isAddPresented());
    EXPECT_EQ(page->addSheet()->panel()->listTexts().value(0).toLower(), QStringLiteral("popular"));
    page->addSheet()->search().submit(); // Return: the first popular coin
    EXPECT_EQ(selection->itemID(), QStringLiteral("BTC"));
    EXPECT_FALSE(page->isAddPresented());

    page->setAddPresented(true);
    click(*page, QPointF(2, 2));
    EXPECT_FALSE(page->isAddPresented());
}

// A first run offline follows coins only: the page says it is offline as soon as the first coin refresh has
// failed (as the banner does), though the stock store never refreshed, and loads again once prices come.
TEST_F(MarketsPageTest, CoinsThatCannotBeFetchedShowTheOfflineStateAtOnce)
{
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    auto page = makePage();
    page->show();
    store->refresh();
    EXPECT_EQ(page->emptyStateTitle(), QStringLiteral("Loading prices…"));
    fail(PricingError::other(QStringLiteral("offline")));
    ASSERT_TRUE(store->pricesUnavailable());
    ASSERT_FALSE(stocks->lastRefreshFailed());
    EXPECT_EQ(page->emptyStateTitle(), QStringLiteral("Prices are offline. Lumrik will keep trying."));

    // The offline text is only for what is followed: with no coin, the page asks for one.
    settings.trackedCryptoIds.set({});
    EXPECT_EQ(page->emptyStateTitle(), QStringLiteral("Follow a coin, stock, ETF or index"));
}

// What the empty page draws is there for a screen reader too: what it waits for as a text, and its "Add",
// which a press opens the sheet with; both go once the shelf holds something.
TEST_F(MarketsPageTest, TheEmptyStateIsReadAsATextAndAnAddButton)
{
    auto page = makePage();
    page->show();
    ASSERT_TRUE(page->shelf().empty());
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(node);
    const auto painted = [node] {
        QList<QAccessibleInterface*> found;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i); child && !child->object())
                found.append(child);
        return found;
    };
    ASSERT_EQ(painted().size(), 2);
    EXPECT_EQ(painted()[0]->role(), QAccessible::StaticText);
    EXPECT_EQ(painted()[0]->text(QAccessible::Name), page->emptyStateTitle());
    EXPECT_FALSE(page->emptyStateTitle().isEmpty());
    QAccessibleInterface* add = painted()[1];
    EXPECT_EQ(add->role(), QAccessible::Button);
    EXPECT_EQ(add->text(QAccessible::Name), QStringLiteral("Add"));
    EXPECT_TRUE(add->rect().contains(page->mapToGlobal(page->emptyAddButtonRect().center().toPoint())));
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(page->isAddPresented());
    EXPECT_EQ(painted().size(), 1) << "the sheet covers the Add button";
    page->setAddPresented(false);

    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    ASSERT_FALSE(page->shelf().empty());
    EXPECT_TRUE(painted().isEmpty());
    EXPECT_TRUE(page->emptyStateTitle().isEmpty());
}

// With something on the shelf, every control the page draws itself is a button to a screen reader (the coins
// of the strip, the steps, the bell), none a nameless filler, and pressing one does what a click does.
TEST_F(MarketsPageTest, ThePagesSelfDrawnControlsAreButtonsThatPress)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    holdStockQuote(*stocks, QStringLiteral("MSFT"), 400);
    settings.marketItemOrder.set({QStringLiteral("stock:AAPL"), QStringLiteral("stock:MSFT")});
    auto page = makePage();
    page->show();
    ASSERT_EQ(page->selected()->coinId, QStringLiteral("stock:AAPL"));
    std::map<QString, QAccessibleInterface*> buttons;
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(page.get())};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
            if (!child || (widget && !widget->isVisible()))
                continue;
            pending.push_back(child);
            const QString name = child->text(QAccessible::Name);
            if (name.isEmpty() || child->childCount() > 0)
                continue;
            SCOPED_TRACE(name.toStdString());
            EXPECT_NE(child->role(), QAccessible::Client) << "a named control without a role";
            // The strip's coins are choices of a row (one checked) that press as buttons do.
            if (child->role() == QAccessible::Button || child->role() == QAccessible::RadioButton)
                buttons[name] = child;
        }
    }
    for (const QString& name :
         {QStringLiteral("Next"), QStringLiteral("Previous"), QStringLiteral("Set a price alert")})
        EXPECT_TRUE(buttons.count(name)) << name.toStdString();
    const auto coin = std::find_if(buttons.begin(), buttons.end(), [](const auto& entry) {
        return entry.first.startsWith(QStringLiteral("MSFT"));
    });
    ASSERT_NE(coin, buttons.end()) << "the strip's coins are pressed";
    EXPECT_EQ(coin->second->role(), QAccessible::RadioButton);
    EXPECT_FALSE(coin->second->state().checked) << "the chart shows the other one";

    buttons.at(QStringLiteral("Next"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selection->itemID(), QStringLiteral("stock:MSFT"));
    buttons.at(QStringLiteral("Set a price alert"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(page->alertComposer()) << "the bell opens the composer";
}

// The hero band's lines that only tell (the day's figures, a notice in place of the chart) read as text.
TEST(DetailPageBlocks, FiguresAndNoticesReadAsText)
{
    CryptoDayFigures figures;
    figures.setItems({{QStringLiteral("Vol"), QStringLiteral("$758.53M")},
                      {QStringLiteral("High"), QStringLiteral("$2")}});
    ChartNotice notice(QStringLiteral("wifi.exclamationmark"), QStringLiteral("Chart is offline"));
    for (QWidget* widget : {static_cast<QWidget*>(&figures), static_cast<QWidget*>(&notice)}) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->role(), QAccessible::StaticText) << widget->accessibleName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&figures)->text(QAccessible::Name),
              QStringLiteral("Vol $758.53M, High $2"));
}

// The add sheet and the alert composer come up over the page and leave the same way, on the page spring
// (a fade alone under reduced motion); the page behind the sheet dims and shrinks while it shows and is
// itself again once the sheet has gone, with nothing left ticking. A leaving one takes no clicks and a screen
// reader no longer finds it; one opened again is found.
TEST_F(MarketsPageTest, SheetAndComposerComeAndLeaveOverThePage)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        auto page = makePage(reduceMotion);
        page->show();
        ASSERT_FALSE(page->shelf().empty());
        page->setAddPresented(true);
        const QPointer<AddMarketSheet> sheet = page->addSheet();
        ASSERT_NE(sheet, nullptr);
        scheduler.advance(0.05);
        const LayerLook coming = LayerLookEffect::lookOf(sheet);
        EXPECT_GT(coming.opacity, 0);
        EXPECT_LT(coming.opacity, 1);
        EXPECT_EQ(coming.offset.y() > 0, !reduceMotion) << "it rises in from below";
        EXPECT_EQ(coming.scale < 1, !reduceMotion) << "it grows from 0.98";
        EXPECT_GT(page->contentLook().opacity, OverlayPresentation::kBehindOpacity);
        EXPECT_LT(page->contentLook().opacity, 1);

        scheduler.advance(2);
        EXPECT_TRUE(LayerLookEffect::lookOf(sheet).isIdentity());
        EXPECT_NEAR(page->contentLook().opacity, 0.35, 1e-9);
        EXPECT_NEAR(page->contentLook().scale, 0.96, 1e-9);
        EXPECT_EQ(LayerLookEffect::lookOf(page->strip()), page->contentLook())
            << "the strip dims with the page";

        const QPoint field =
            sheet->panel()->field()->mapTo(page.get(), sheet->panel()->field()->rect().center());
        EXPECT_TRUE(test::readsChild(*page, sheet));
        EXPECT_TRUE(test::clicksAt(*page, sheet, field));
        page->setAddPresented(false);
        EXPECT_FALSE(page->isAddPresented());
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible()) << "it leaves before it goes";
        EXPECT_TRUE(sheet->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(test::clicksAt(*page, sheet, field));
        EXPECT_FALSE(test::readsChild(*page, sheet)) << "a screen reader no longer finds it";
        EXPECT_TRUE(test::readsChild(*page, page->strip()));
        scheduler.advance(0.05);
        EXPECT_LT(LayerLookEffect::lookOf(sheet).opacity, 1);
        // Opened again while the last one leaves: the new sheet is found.
        page->setAddPresented(true);
        ASSERT_NE(page->addSheet(), nullptr);
        EXPECT_TRUE(test::readsChild(*page, page->addSheet()));
        page->setAddPresented(false);
        scheduler.advance(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(sheet, nullptr);
        EXPECT_TRUE(page->contentLook().isIdentity());
        EXPECT_EQ(page->strip()->graphicsEffect(), nullptr);
        EXPECT_FALSE(page->strip()->testAttribute(Qt::WA_TransparentForMouseEvents));

        page->openAlertComposer();
        const QPointer<PriceAlertComposer> composer = page->alertComposer();
        ASSERT_NE(composer, nullptr);
        EXPECT_TRUE(page->composerPresentation().isMoving());
        scheduler.advance(2);
        EXPECT_TRUE(LayerLookEffect::lookOf(composer).isIdentity());
        EXPECT_TRUE(test::readsChild(*page, composer));
        composer->close();
        EXPECT_EQ(page->alertComposer(), nullptr);
        EXPECT_TRUE(page->composerPresentation().isMoving()) << "the card leaves on the spring";
        EXPECT_FALSE(test::readsChild(*page, composer)) << "a screen reader no longer finds it";
        scheduler.advance(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(composer, nullptr);
        EXPECT_FALSE(page->sheetPresentation().isMoving());
        EXPECT_FALSE(page->composerPresentation().isMoving());

        // Hidden, the page ends a presentation at once.
        page->setAddPresented(true);
        page->hide();
        EXPECT_FALSE(page->isAddPresented());
        EXPECT_FALSE(page->sheetPresentation().isMoving());
        EXPECT_TRUE(page->contentLook().isIdentity());
    }
}

// The alert composer's target field blinks its cursor on the page's scheduler, as it does in a coin's
// detail.
TEST_F(MarketsPageTest, TheComposersCursorBlinksOnThePagesScheduler)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    struct RestoredFlashTime {
        int saved = QGuiApplication::styleHints()->cursorFlashTime();
        ~RestoredFlashTime() { QGuiApplication::styleHints()->setCursorFlashTime(saved); }
    } restored;
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    auto page = makePage();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    page->openAlertComposer();
    ASSERT_NE(page->alertComposer(), nullptr);
    scheduler.advance(2);
    QLineEdit* field = page->alertComposer()->field();
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_End);
    const QImage on = field->grab().toImage();
    scheduler.advance(0.51);
    EXPECT_NE(field->grab().toImage(), on) << "the cursor blinked off";
    scheduler.advance(0.5);
    EXPECT_EQ(field->grab().toImage(), on);
}

// The composer's own motions (here its direction pill) run on the page's frames for a stock as for a coin,
// and jump under reduced motion.
TEST_F(MarketsPageTest, TheComposersPartsMoveOnThePagesFrames)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    showPrices({"BTC"});
    for (const char* item : {"stock:AAPL", "BTC"}) {
        for (const bool reduceMotion : {false, true}) {
            SCOPED_TRACE(std::string(item) + (reduceMotion ? ", reduced motion" : ""));
            selection->select(QString::fromLatin1(item));
            auto page = makePage(reduceMotion);
            page->show();
            ASSERT_EQ(page->selected()->coinId, QString::fromLatin1(item));
            page->openAlertComposer();
            const QPointer<PriceAlertComposer> composer = page->alertComposer();
            ASSERT_NE(composer, nullptr);
            scheduler.advance(2);
            QTest::mouseClick(composer->findChild<QPushButton*>(QStringLiteral("below")), Qt::LeftButton);
            ASSERT_EQ(composer->direction(), PriceAlert::Direction::below);
            scheduler.advance(0.05);
            if (reduceMotion) {
                EXPECT_EQ(composer->directionPill(), 1);
            } else {
                EXPECT_GT(composer->directionPill(), 0) << "the pill slides";
                EXPECT_LT(composer->directionPill(), 1);
            }
            scheduler.advance(2);
            EXPECT_NEAR(composer->directionPill(), 1, 1e-9);
            page->hide();
        }
    }
}

// With the keyboard, an open add sheet or alert composer holds the ring as a modal dialog does: Tab and
// Shift+Tab go round its controls alone, never to the dimmed page behind it, and once Escape has closed it
// the ring is back on the control that opened it.
TEST_F(MarketsPageTest, TabStaysInAnOpenSheetOrComposerAndEscapeGivesTheRingBack)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    auto page = makePage();
    page->show();
    ASSERT_FALSE(page->shelf().empty());
    test::RingWalk ring(page.get());
    const auto escape = [&ring] {
        // As the notch does: Escape goes to the control with the ring, or the field holding the keyboard.
        QWidget* target = ring.focus.focused() ? ring.focus.focused()->widget.data() : nullptr;
        if (QWidget* field = QApplication::focusWidget())
            target = field;
        ASSERT_TRUE(target);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    struct Case {
        const char* opener;
        std::function<QWidget*()> layer;
    };
    for (const Case& c :
         {Case{"Add coin", [&page]() -> QWidget* { return page->addSheet(); }},
          Case{"Set a price alert", [&page]() -> QWidget* { return page->alertComposer(); }}}) {
        SCOPED_TRACE(c.opener);
        ASSERT_TRUE(ring.to(QString::fromLatin1(c.opener))) << ring.name().toStdString();
        const NotchKeyboardFocus::Stop opener = *ring.focus.focused();
        EXPECT_TRUE(ring.key(Qt::Key_Space));
        QWidget* layer = c.layer();
        ASSERT_TRUE(layer);
        scheduler.advance(2);
        const int stops = static_cast<int>(ring.focus.chain().size());
        ASSERT_GE(stops, 2);
        for (const Qt::Key direction : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int i = 0; i < 2 * stops + 1; ++i) {
                ring.key(direction);
                ASSERT_TRUE(ring.focus.focused());
                QWidget* at = ring.focus.focused()->widget;
                EXPECT_TRUE(at == layer || layer->isAncestorOf(at))
                    << "the ring left the sheet for " << ring.name().toStdString();
            }
        }
        escape();
        scheduler.advance(2);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.layer(), nullptr) << "Escape closes it";
        ASSERT_TRUE(ring.focus.focused());
        EXPECT_EQ(*ring.focus.focused(), opener) << ring.name().toStdString();
        EXPECT_EQ(ring.name(), QString::fromLatin1(c.opener));
    }
}

// With the keyboard, the rows of an open add sheet below its fold are reached too: Tab brings each one whole
// into view, Up and Down go along them (Up from the first back into the field, Down from the field to the
// first), and Escape with the ring on a row closes the sheet, the ring back on "Add coin".
TEST_F(MarketsPageTest, TheRingReachesTheSheetsRowsBelowTheFoldAndEscapeGivesItBack)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    auto page = makePage();
    page->show();
    page->activateWindow();
    test::RingWalk ring(page.get());
    ASSERT_TRUE(ring.to(QStringLiteral("Add coin")));
    EXPECT_TRUE(ring.key(Qt::Key_Space));
    scheduler.advance(2);
    ASSERT_TRUE(page->addSheet());
    NotchSearchPanel* panel = page->addSheet()->panel();
    auto* list = panel->findChild<QScrollArea*>();
    ASSERT_TRUE(list);
    QList<QWidget*> rows;
    for (QWidget* row : list->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (row->objectName().startsWith(QStringLiteral("search.row.")) && row->isEnabled())
            rows.append(row);
    std::sort(rows.begin(), rows.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    const auto nameOf = [](QWidget* row) {
        return QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
    };
    const auto inView = [list](QWidget* row) {
        return list->viewport()->rect().contains(QRect(row->mapTo(list->viewport(), QPoint()), row->size()));
    };
    ASSERT_GE(rows.size(), 4);
    ASSERT_FALSE(inView(rows.last())) << "rows below the fold to reach";

    // Into the sheet: its field, Close, then the rows from the top, each scrolled whole into view.
    ASSERT_TRUE(ring.to(nameOf(rows.first())));
    for (QWidget* row : rows) {
        EXPECT_EQ(ring.name(), nameOf(row));
        EXPECT_TRUE(inView(row)) << nameOf(row).toStdString();
        ring.key(Qt::Key_Tab);
    }
    EXPECT_EQ(ring.focus.focused()->widget, panel->field()) << "round to the field after the last row";
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        ASSERT_TRUE(ring.key(i == static_cast<int>(rows.size()) - 1 ? Qt::Key_Backtab : Qt::Key_Up));
        EXPECT_EQ(ring.name(), nameOf(rows.at(i)));
        EXPECT_TRUE(inView(rows.at(i))) << nameOf(rows.at(i)).toStdString();
    }
    EXPECT_TRUE(ring.key(Qt::Key_Up)) << "Up on the first row";
    EXPECT_EQ(ring.focus.focused()->widget, panel->field()) << "back in the field";
    if (QApplication::focusWidget() != panel->field())
        GTEST_SKIP() << "the platform gives no window the keyboard";
    EXPECT_TRUE(ring.key(Qt::Key_Down)) << "Down in the field";
    EXPECT_EQ(ring.name(), nameOf(rows.first()));
    EXPECT_TRUE(ring.key(Qt::Key_Down));
    EXPECT_EQ(ring.name(), nameOf(rows.at(1)));

    // Escape goes to the row with the ring and up to the sheet, as in the notch.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(ring.focus.focused()->widget, &escape);
    scheduler.advance(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->addSheet()) << "Escape closes it";
    EXPECT_EQ(ring.name(), QStringLiteral("Add coin"));
}

// With the keyboard, the chart's ranges are reached as the pointer shows them: the ring on the chart's column
// ("Chart range") shows the range buttons, each a stop after it read as a radio button with its checked
// state; Space chooses one as a click does, and the buttons go again once the ring has left the column.
TEST_F(MarketsPageTest, TheRingOnTheChartShowsItsRangesAndSpaceChoosesOne)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 200);
    auto page = makePage();
    page->show();
    ASSERT_FALSE(page->shelf().empty());
    test::RingWalk ring(page.get());
    const auto selector = [&page]() -> TimeRangeSelector* {
        for (TimeRangeSelector* each : page->findChildren<TimeRangeSelector*>())
            if (each->parentWidget()->parentWidget()->isVisible())
                return each;
        return nullptr;
    };
    ASSERT_TRUE(selector());
    EXPECT_FALSE(selector()->isVisible()) << "no ranges before the pointer or the ring comes";
    // Hidden, the range buttons are not on screen for assistive technologies either.
    const auto rangesShown = [&selector] {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(selector());
        int shown = 0;
        for (int i = 0; i < row->childCount(); ++i)
            shown += !row->child(i)->state().invisible && !row->child(i)->state().offscreen;
        return shown;
    };
    EXPECT_EQ(rangesShown(), 0);

    ASSERT_TRUE(ring.to(QStringLiteral("Chart range")));
    EXPECT_EQ(ring.control()->role(), QAccessible::Button);
    EXPECT_TRUE(selector()->isVisible()) << "the ring on the chart shows its ranges";
    const TimeRange first = selector()->ranges().front();
    const TimeRange other = selector()->ranges().at(2);
    ASSERT_NE(other, selector()->selectedRange());
    ring.key(Qt::Key_Tab);
    EXPECT_EQ(ring.name(), TimeRanges::shortLabel(first)) << "the first range follows the chart";
    EXPECT_EQ(ring.control()->role(), QAccessible::RadioButton);
    EXPECT_TRUE(ring.control()->state().focused);
    EXPECT_TRUE(selector()->isVisible()) << "the ranges stay while the ring walks them";
    EXPECT_EQ(rangesShown(), static_cast<int>(selector()->ranges().size()));
    ASSERT_TRUE(ring.to(TimeRanges::shortLabel(other)));
    EXPECT_FALSE(ring.control()->state().checked);
    EXPECT_TRUE(ring.key(Qt::Key_Space));
    scheduler.advance(0.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(selector()->selectedRange(), other) << "Space chose the range";
    ASSERT_EQ(ring.name(), TimeRanges::shortLabel(other));
    EXPECT_TRUE(ring.control()->state().checked);

    // Past the last range the ring leaves the column, and the ranges go as on the pointer's leave.
    ASSERT_TRUE(ring.to(TimeRanges::shortLabel(selector()->ranges().back())));
    ring.key(Qt::Key_Tab);
    scheduler.advance(1);
    QCoreApplication::processEvents();
    EXPECT_NE(ring.name(), QStringLiteral("Chart range"));
    EXPECT_FALSE(selector()->isVisible()) << "the ring left for " << ring.name().toStdString();
    // Back with Shift+Tab, the chart's stop shows them again.
    ring.key(Qt::Key_Backtab);
    EXPECT_EQ(ring.name(), QStringLiteral("Chart range"));
    EXPECT_TRUE(selector()->isVisible());
}

} // namespace
} // namespace lumrik
