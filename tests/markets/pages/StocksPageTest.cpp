#include "common/AppLanguage.h"
#include "common/ui/NotchSymbol.h"
#include "markets/MarketsTestSupport.h"
#include "markets/StockSearchSource.h"
#include "markets/alerts/PriceAlertDraft.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/PriceAlertBellButton.h"
#include "markets/alerts/ui/PriceAlertComposer.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/crypto/ui/CryptoHeroPrice.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/StockLogoAvatar.h"
#include "markets/crypto/ui/TimeRangeSelector.h"
#include "markets/pages/StockBand.h"
#include "markets/pages/ui/AddStockSheet.h"
#include "markets/pages/ui/StockHeroBand.h"
#include "markets/pages/ui/StocksPageView.h"
#include "markets/stocks/AddStockSearch.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockDataSource.h"
#include "markets/stocks/StockFormatting.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StockGlyphs.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/TestMarketLogos.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace lumrik {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QStringList L(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

TEST(StockFormattingTest, PricesAndVolumesInEnglish)
{
    EXPECT_EQ(StockFormatting::price(1234.5, QStringLiteral("USD"), kEnglish), QStringLiteral("$1,234.50"));
    EXPECT_EQ(StockFormatting::price(0.5, QStringLiteral("USD"), kEnglish), QStringLiteral("$0.5000"));
    EXPECT_EQ(StockFormatting::price(1, QStringLiteral("USD"), kEnglish), QStringLiteral("$1.00"));
    EXPECT_EQ(StockFormatting::price(0.99999, QStringLiteral("USD"), kEnglish), QStringLiteral("$1.0000"));
    EXPECT_EQ(StockFormatting::price(-0.5, QStringLiteral("usd"), kEnglish), QStringLiteral("$-0.5000"));
    EXPECT_EQ(StockFormatting::price(523.4, QStringLiteral("GBp"), kEnglish), QStringLiteral("523.40p"));
    EXPECT_EQ(StockFormatting::price(523.4, QStringLiteral("GBX"), kEnglish), QStringLiteral("523.40p"));
    EXPECT_EQ(StockFormatting::price(5, QStringLiteral("GBP"), kEnglish), QStringLiteral("£5.00"));
    // A code ICU does not know stands in for its symbol, unchanged.
    EXPECT_EQ(StockFormatting::currencySymbol(QStringLiteral("zz"), kEnglish), QStringLiteral("ZZ"));
    EXPECT_EQ(StockFormatting::currencySymbol(QStringLiteral("XYZ"), kEnglish), QStringLiteral("XYZ"));
    EXPECT_EQ(StockFormatting::volume(999, kEnglish), QStringLiteral("999"));
    EXPECT_EQ(StockFormatting::volume(15300, kEnglish), QStringLiteral("15.3K"));
    EXPECT_EQ(StockFormatting::volume(1234567, kEnglish), QStringLiteral("1.2M"));
    EXPECT_EQ(StockFormatting::volume(2e9, kEnglish), QStringLiteral("2B"));
    EXPECT_EQ(StockFormatting::volume(0, kEnglish), QStringLiteral("0"));
}

TEST(StockFormattingTest, SymbolCacheIsBounded)
{
    for (int i = 0; i < 700; ++i)
        StockFormatting::currencySymbol(QStringLiteral("X%1").arg(i), kEnglish);
    EXPECT_LE(StockFormatting::cachedSymbolCount(), 512);
}

TEST(StockFormattingTest, StatusLines)
{
    qputenv("TZ", "UTC");
    const QDateTime now(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc());
    EXPECT_EQ(StockFormatting::statusLine(StockQuoteStatus::live(), QStringLiteral("nms"), now, kEnglish),
              std::nullopt);
    EXPECT_EQ(StockFormatting::statusLine(StockQuoteStatus::live(), QString(), now, kEnglish), std::nullopt);
    EXPECT_EQ(StockFormatting::statusLine(StockQuoteStatus::live(), QStringLiteral("LSE"), now, kEnglish),
              QStringLiteral("Delayed"));
    EXPECT_EQ(StockFormatting::statusLine(StockQuoteStatus::closed(), QStringLiteral("NMS"), now, kEnglish),
              QStringLiteral("Closed"));
    EXPECT_EQ(
        StockFormatting::statusLine(StockQuoteStatus::lunchBreak(), QStringLiteral("HKG"), now, kEnglish),
        QStringLiteral("Lunch break"));
    const QDateTime otherDay(QDate(2025, 3, 4), QTime(15, 45), QTimeZone::utc());
    EXPECT_EQ(StockFormatting::statusLine(StockQuoteStatus::stale(otherDay), {}, now, kEnglish),
              QStringLiteral("As of Mar 4, 3:45\u202FPM"));
    const QDateTime sameDay(QDate(2025, 3, 5), QTime(0, 1), QTimeZone::utc());
    EXPECT_EQ(StockFormatting::statusLine(StockQuoteStatus::stale(sameDay), {}, now, kEnglish),
              QStringLiteral("As of 12:01\u202FAM"));
}

CryptoPrice item(const QString& id)
{
    CryptoPrice price;
    price.coinId = id;
    price.symbol = id;
    return price;
}

std::vector<CryptoPrice> items(const QStringList& ids)
{
    std::vector<CryptoPrice> list;
    for (const QString& id : ids)
        list.push_back(item(id));
    return list;
}

QStringList ids(const std::vector<CryptoPrice>& list)
{
    QStringList result;
    for (const CryptoPrice& price : list)
        result.append(price.coinId);
    return result;
}

TEST(MarketShelfTest, MergeAndSplitTables)
{
    const auto coins = items({QStringLiteral("BTC"), QStringLiteral("ETH")});
    const auto stocks = items({QStringLiteral("stock:AAPL"), QStringLiteral("stock:MSFT")});
    EXPECT_EQ(ids(MarketShelf::orderedPrices(coins, stocks, {})),
              QStringList(L({"BTC", "ETH", "stock:AAPL", "stock:MSFT"})));
    EXPECT_EQ(ids(MarketShelf::orderedPrices(coins, stocks, L({"stock:MSFT", "ETH"}))),
              QStringList(L({"stock:MSFT", "ETH", "BTC", "stock:AAPL"})));
    EXPECT_EQ(ids(MarketShelf::orderedPrices(coins, stocks, L({"ETH", "stock:AAPL", "ETH", "BTC"}))),
              QStringList(L({"ETH", "stock:AAPL", "BTC", "stock:MSFT"})));

    const auto split = MarketShelf::splitSavedOrder(L({"ETH", "stock:AAPL", "BTC"}), L({"BTC", "X", "ETH"}),
                                                    L({"BTC", "SOL", "ETH"}), L({"MSFT", "AAPL"}));
    EXPECT_EQ(split.order, QStringList(L({"ETH", "stock:AAPL", "BTC", "X"})));
    EXPECT_EQ(split.cryptoIds, QStringList(L({"ETH", "SOL", "BTC"})));
    EXPECT_EQ(split.stockSymbols, QStringList(L({"MSFT", "AAPL"})));

    EXPECT_EQ(MarketShelf::stockSymbol(QStringLiteral("stock:")), QString());
    EXPECT_EQ(MarketShelf::stockSymbol(QStringLiteral("Stock:AAPL")), std::nullopt);
}

TEST(MarketShelfTest, NeighboursAndPrefetchWindow)
{
    const auto shelf = items(L({"BTC", "stock:A", "ETH", "stock:B"}));
    EXPECT_EQ(MarketShelf::adjacentStockSymbols(QStringLiteral("BTC"), shelf), QStringList(L({"A", "B"})));
    EXPECT_EQ(MarketShelf::adjacentStockSymbols(QStringLiteral("stock:A"), shelf), QStringList(L({"B"})));
    EXPECT_TRUE(MarketShelf::adjacentStockSymbols(QStringLiteral("nope"), shelf).isEmpty());
    EXPECT_TRUE(MarketShelf::adjacentStockSymbols(QStringLiteral("BTC"), items(L({"BTC"}))).isEmpty());

    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(QString::number(i));
    EXPECT_EQ(ids(MarketShelf::prefetchWindow(QStringLiteral("5"), items(twenty), 12)),
              QStringList(L({"5", "6", "4", "7", "3", "8", "2", "9", "1", "10", "0", "11"})));
    EXPECT_EQ(ids(MarketShelf::prefetchWindow(QStringLiteral("3"), items(L({"0", "1", "2", "3"})), 12)),
              QStringList(L({"3", "2", "1", "0"})));
    EXPECT_TRUE(MarketShelf::prefetchWindow(std::nullopt, items(twenty), 0).empty());
    EXPECT_EQ(MarketShelf::builtInCoinIds().size(), 15);
}

TEST(StockBandTest, ColumnsChangeAndEmptyStates)
{
    // The band's columns are the coin band's.
    EXPECT_EQ(HeroBandRules::widths(400).chart, 168);
    EXPECT_EQ(HeroBandRules::widths(400).side, 106);

    StockQuote quote;
    quote.price = 110;
    quote.previousClose = 100;
    const std::vector<ChartDataPoint> points{{QDateTime(), 50}, {QDateTime(), 100}};
    EXPECT_DOUBLE_EQ(StockBand::change(TimeRange::OneDay, points, quote), 10);
    EXPECT_DOUBLE_EQ(StockBand::change(TimeRange::OneMonth, points, quote), 100);
    EXPECT_DOUBLE_EQ(StockBand::change(TimeRange::OneMonth, {}, quote), 10) << "no chart: the day's change";
    quote.previousClose.reset();
    EXPECT_DOUBLE_EQ(StockBand::change(TimeRange::OneDay, points, quote), 0);

    using E = StockBand::EmptyState;
    EXPECT_EQ(
        StockBand::emptyState(false, false, true, true),
        (E{QStringLiteral("chart.line.uptrend.xyaxis"), QStringLiteral("Follow a stock, ETF or index")}));
    EXPECT_EQ(StockBand::emptyState(true, false, false, false).title,
              QStringLiteral("Follow a coin, stock, ETF or index"));
    EXPECT_EQ(StockBand::emptyState(true, false, true, true),
              (E{QStringLiteral("wifi.exclamationmark"),
                 QStringLiteral("Prices are offline. Lumrik will keep trying.")}));
    EXPECT_EQ(StockBand::emptyState(false, true, false, false),
              (E{QStringLiteral("hourglass"), QStringLiteral("Loading prices…")}));

    quote.symbol = QStringLiteral("X");
    quote.currency = QStringLiteral("USD");
    quote.exchangeCode = QStringLiteral("NMS");
    quote.dayLow = 9;
    quote.volume = 0;
    EXPECT_EQ(StockBand::figures(quote, kEnglish), QStringList(L({"L $9.00"})));
    EXPECT_EQ(StockBand::nameLine(quote, {}), QStringLiteral("X \u00B7 NMS"));
}

class AddStockSearchTest : public ::testing::Test {
protected:
    AddStockSearchTest()
    {
        settings.trackedStockSymbols.set({QStringLiteral("AAPL")});
        StockQuoteStore::Environment env;
        env.settings = &settings;
        store = std::make_unique<StockQuoteStore>(env);
        search = std::make_unique<AddStockSearch>(AddStockSearch::Environment{
            store.get(), &source, &scheduler, [this] { return settings.trackedStockSymbols.get(); }, [] {},
            [this] { ++closes; }});
    }
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SearchSource source;
    std::unique_ptr<StockQuoteStore> store;
    std::unique_ptr<AddStockSearch> search;
    int closes = 0;
    // Moves the clock, then lets the finished searches hand over their answers.
    void advance(double seconds)
    {
        scheduler.advance(seconds);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(AddStockSearchTest, OneRequestPerPauseAndReturnAddsTheFirstNotFollowed)
{
    search->setQuery(QStringLiteral("AAP"));
    advance(0.2);
    search->setQuery(QStringLiteral(" AAPU"));  // typed on within the pause
    search->setQuery(QStringLiteral(" AAPU ")); // only white space: the same run
    advance(0.29);
    EXPECT_TRUE(source.queries.isEmpty());
    advance(0.02);
    EXPECT_EQ(source.queries, QStringList(L({"AAPU"})));
    EXPECT_EQ(search->state(), AddStockSearch::State::Done);
    ASSERT_EQ(search->results().size(), 2u);
    EXPECT_TRUE(search->isFollowed(QStringLiteral("AAPL")));
    search->submit();
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(L({"AAPL", "AAPU"})));
    EXPECT_EQ(store->selectedSymbol(), QStringLiteral("AAPU"));
    EXPECT_EQ(closes, 1);
}

TEST_F(AddStockSearchTest, MessagesAndTheFullList)
{
    EXPECT_EQ(search->message()->text, QStringLiteral("Stocks, ETFs and indexes from markets worldwide."));
    search->setQuery(QStringLiteral("   "));
    advance(1);
    EXPECT_TRUE(source.queries.isEmpty());
    source.hits.clear();
    search->setQuery(QStringLiteral("zzz"));
    advance(0.3);
    EXPECT_EQ(search->message()->text, QStringLiteral("No stocks match “zzz”."));
    source.fails = true;
    search->setQuery(QStringLiteral("zz"));
    advance(0.3);
    EXPECT_EQ(search->state(), AddStockSearch::State::Failed);

    QStringList full;
    for (int i = 0; i < 30; ++i)
        full.append(QStringLiteral("S%1").arg(i));
    settings.trackedStockSymbols.set(full);
    EXPECT_TRUE(search->isFull());
    EXPECT_EQ(search->message()->text, QStringLiteral("Your list is full. Remove a stock to add another."));
    EXPECT_FALSE(search->add({{QStringLiteral("NEW"), {}, {}, StockKind::Equity}}));
    EXPECT_EQ(settings.trackedStockSymbols.get().size(), 30);
    EXPECT_EQ(closes, 0);
}

TEST_F(AddStockSearchTest, ACancelledRunWritesNothing)
{
    search->setQuery(QStringLiteral("AAPU"));
    search->cancel();
    advance(1);
    EXPECT_TRUE(source.queries.isEmpty());
    EXPECT_EQ(search->state(), AddStockSearch::State::Idle);
}

// The sheet over a stock store that searches the scripted source: its hits are rows of the notch's search
// panel, each heard as its symbol, name and exchange and pressed as a click; a followed one takes no press.
class AddStockSheetTest : public AddStockSearchTest {
protected:
    AddStockSheetTest()
    {
        StockQuoteStore::Environment env;
        env.settings = &settings;
        env.source = &source;
        store = std::make_unique<StockQuoteStore>(env);
        sheet = std::make_unique<AddStockSheet>(*store, settings, scheduler, logos, [this] { ++closes; });
        sheet->resize(360, 220);
        sheet->show();
    }
    QAccessibleInterface* row(const QString& symbol)
    {
        auto* widget = sheet->findChild<QWidget*>(QStringLiteral("search.row.") + symbol);
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    test::TestMarketLogos logos;
    std::unique_ptr<AddStockSheet> sheet;
};

TEST_F(AddStockSheetTest, HitsAreRowsThatAreHeardAndPressed)
{
    EXPECT_EQ(sheet->panel()->listTexts(),
              QStringList(L({"Stocks, ETFs and indexes from markets worldwide."})));
    QTest::keyClicks(sheet->field(), QStringLiteral("AAP"));
    advance(0.3);
    ASSERT_EQ(sheet->panel()->rowIDs(), QStringList(L({"AAPL", "AAPU"})));
    QAccessibleInterface* followed = row(QStringLiteral("AAPL"));
    QAccessibleInterface* other = row(QStringLiteral("AAPU"));
    ASSERT_TRUE(followed && other);
    EXPECT_EQ(other->text(QAccessible::Name), QStringLiteral("AAPU, Direxion, NASDAQ"));
    EXPECT_TRUE(followed->state().disabled) << "a followed stock cannot be chosen again";
    EXPECT_FALSE(other->state().disabled);
    EXPECT_EQ(AddStockSheet::subtitle({QStringLiteral("X"), QStringLiteral("X Fund"), {}, StockKind::Etf}),
              StockKinds::displayName(StockKind::Etf));

    other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(L({"AAPL", "AAPU"})));
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
}

TEST_F(AddStockSheetTest, AFullListTurnsTheFieldOffAndSaysSo)
{
    QStringList full;
    for (int i = 0; i < 30; ++i)
        full.append(QStringLiteral("S%1").arg(i));
    settings.trackedStockSymbols.set(full);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet->field()->isEnabled());
    EXPECT_TRUE(sheet->panel()->rowIDs().isEmpty());
    EXPECT_EQ(sheet->panel()->listTexts(),
              QStringList(L({"Your list is full. Remove a stock to add another."})));
}

// The page over a real coin view model (the notch's opening time, the chart memory) and a stock store
// whose charts come from a scripted source.
class StocksPageTest : public ::testing::Test, public test::PriceStoreHarness {
protected:
    class ChartSource final : public StockDataSource {
    public:
        Task<MarketResult<StockQuotesResult>> quotes(QStringList, QStringList) override
        {
            co_return StockQuotesResult{};
        }
        Task<MarketResult<std::vector<StockChartPoint>>> chart(QString symbol, TimeRange range) override
        {
            calls.append(StockQuoteStore::chartKey(symbol, range));
            MarketResult<std::vector<StockChartPoint>> answer =
                marketFailure(MarketDataError::unavailable(503));
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            co_return answer;
        }
        Task<MarketResult<std::vector<StockSearchResult>>> search(QString) override
        {
            co_return std::vector<StockSearchResult>();
        }
        QStringList calls;
        std::deque<MarketResult<std::vector<StockChartPoint>>> answers;
    };

    StocksPageTest()
    {
        makeStore();
        model = makeViewModel();
        StockQuoteStore::Environment stockEnv = stockEnvironment();
        stockEnv.clock = &clock;
        stockEnv.scheduler = &scheduler;
        stockEnv.source = &source;
        stockEnv.unitRandom = [] { return 0.0; };
        stocks = std::make_unique<StockQuoteStore>(stockEnv);
        settings.trackedStockSymbols.set({});
    }
    std::unique_ptr<StocksPageView> makePage(bool reduceMotion = true)
    {
        auto page = std::make_unique<StocksPageView>(*stocks, settings, stockAlerts, *model,
                                                     CryptoHeroBand::Services{clock, scheduler, logos,
                                                                              peers.customCoins, stockCatalog,
                                                                              reduceMotion, true});
        page->resize(540, 180);
        return page;
    }
    // A page shown over AAPL, MSFT and NVDA at $100 each, AAPL selected.
    std::unique_ptr<StocksPageView> makeStripPage(bool reduceMotion = true)
    {
        for (const char* symbol : {"AAPL", "MSFT", "NVDA"})
            holdStockQuote(*stocks, QString::fromLatin1(symbol), 100);
        stocks->setSelectedSymbol(QStringLiteral("AAPL"));
        auto page = makePage(reduceMotion);
        page->show();
        QCoreApplication::processEvents();
        return page;
    }
    std::vector<StockChartPoint> chartPoints()
    {
        return {{clock.now().addSecs(-120), 240}, {clock.now().addSecs(-60), 250}};
    }

    ChartSource source;
    std::unique_ptr<CryptoViewModel> model;
    std::unique_ptr<StockQuoteStore> stocks;
    test::TestMarketLogos logos;
    StockCatalog stockCatalog{*defaults};
    PriceAlertStore stockAlerts{*defaults, QStringLiteral("stockAlerts")};
};

TEST_F(StocksPageTest, EmptyStateAndTheSheet)
{
    auto page = makePage();
    page->show();
    EXPECT_FALSE(page->band()->isVisible());
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    page->render(&image);
    page->setAddPresented(true);
    ASSERT_NE(page->addSheet(), nullptr);
    QPointer<AddStockSheet> sheet = page->addSheet();
    EXPECT_EQ(sheet->search().state(), AddStockSearch::State::Idle);
    page->render(&image);
    page->setAddPresented(false);
    EXPECT_EQ(page->addSheet(), nullptr);
    scheduler.advance(1);
    EXPECT_FALSE(sheet->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull()) << "the closed sheet goes once its handlers returned and it has left";
}

// The sheet comes on the pages' spring while the page behind dims to 0.35 and shrinks to 0.96; it leaves
// the same way, taking no clicks and out of what a screen reader finds, and is gone once it has left.
TEST_F(StocksPageTest, TheSheetComesAndGoesOnTheSpring)
{
    auto page = makePage(false);
    page->show();
    page->setAddPresented(true);
    QPointer<AddStockSheet> sheet = page->addSheet();
    ASSERT_TRUE(sheet);
    EXPECT_DOUBLE_EQ(page->sheetPresentation().presence(), 0);
    scheduler.advance(0.08);
    const double midway = page->sheetPresentation().presence();
    EXPECT_GT(midway, 0.05);
    EXPECT_LT(midway, 0.95);
    EXPECT_GT(page->contentLook().opacity, OverlayPresentation::kBehindOpacity);
    EXPECT_LT(page->contentLook().opacity, 1);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(page->sheetPresentation().presence(), 1);
    EXPECT_DOUBLE_EQ(page->contentLook().opacity, OverlayPresentation::kBehindOpacity);
    EXPECT_DOUBLE_EQ(page->contentLook().scale, OverlayPresentation::kBehindScale);
    EXPECT_TRUE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));

    const QPoint field = sheet->panel()->field()->mapTo(page.get(), sheet->panel()->field()->rect().center());
    EXPECT_TRUE(test::readsChild(*page, sheet));
    EXPECT_TRUE(test::clicksAt(*page, sheet, field));
    page->setAddPresented(false);
    scheduler.advance(0.08);
    EXPECT_TRUE(sheet && sheet->isVisible()) << "the sheet is still leaving";
    EXPECT_TRUE(sheet->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(test::clicksAt(*page, sheet, field));
    EXPECT_FALSE(test::readsChild(*page, sheet)) << "a screen reader no longer finds it";
    EXPECT_TRUE(test::readsChild(*page, page->band()));
    // Opened again while the last one leaves: the new sheet is found.
    page->setAddPresented(true);
    ASSERT_NE(page->addSheet(), nullptr);
    EXPECT_TRUE(test::readsChild(*page, page->addSheet()));
    page->setAddPresented(false);
    scheduler.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(page->contentLook().isIdentity());
    EXPECT_FALSE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// What the page draws itself reaches a screen reader: the empty state as a text with its "Add"; pressing the
// "Add" does what a click does. Once quotes show, the page draws nothing of its own: the stocks and the "+"
// are the strip's.
TEST_F(StocksPageTest, ThePagesSelfDrawnPartsAreReadAndPressed)
{
    auto page = makePage();
    page->show();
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
    EXPECT_FALSE(painted()[0]->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(painted()[0]->text(QAccessible::Name), page->emptyStateTitle());
    EXPECT_EQ(painted()[1]->role(), QAccessible::Button);
    EXPECT_EQ(painted()[1]->text(QAccessible::Name), QStringLiteral("Add"));
    painted()[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(page->isAddPresented());
    EXPECT_EQ(painted().size(), 1) << "the sheet covers the Add button";
    page->setAddPresented(false);

    holdStockQuote(*stocks, QStringLiteral("AAPL"), 244.87);
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted().isEmpty());
}

namespace {

// The strip's stocks as a screen reader finds them, from left to right.
std::vector<QAccessibleInterface*> stripStocks(QWidget& page)
{
    std::vector<QWidget*> cells;
    for (QWidget* child : page.findChildren<QWidget*>())
        if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(child);
            read && read->role() == QAccessible::RadioButton && child->isVisibleTo(&page))
            cells.push_back(child);
    std::sort(cells.begin(), cells.end(), [](QWidget* a, QWidget* b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    std::vector<QAccessibleInterface*> found;
    for (QWidget* cell : cells)
        found.push_back(QAccessible::queryAccessibleInterface(cell));
    return found;
}

QStringList stripNames(QWidget& page)
{
    QStringList names;
    for (QAccessibleInterface* stock : stripStocks(page))
        names.append(stock->text(QAccessible::Name).section(QLatin1Char(','), 0, 0));
    return names;
}

} // namespace

// The followed stocks stand in the coins' strip: one choice each, named by its price and checked while its
// band shows; pressing one shows it. "Edit watchlist" starts rearranging, where "Move left" and "Move right"
// store the new order in the followed list and "Remove" takes a stock out of it (the selected one hands the
// selection to its neighbour). The strip's "+" opens the add-stock sheet.
TEST_F(StocksPageTest, StripStocksAreChosenMovedAndRemovedByAScreenReader)
{
    auto page = makeStripPage();
    auto read = stripStocks(*page);
    ASSERT_EQ(stripNames(*page), QStringList(L({"AAPL", "MSFT", "NVDA"})));
    // The price is read in the running language's number format ("$100.00", "100,00 $").
    const QString name = read[0]->text(QAccessible::Name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("AAPL, ")) && name.endsWith(QStringLiteral(", unchanged")) &&
                name.contains(QLocale().toString(100.0, 'f', 2)))
        << name.toStdString();
    EXPECT_TRUE(read[0]->state().checked);
    EXPECT_FALSE(read[1]->state().checked);
    read[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(stocks->selectedQuote()->symbol, QStringLiteral("MSFT"));
    EXPECT_TRUE(read[1]->state().checked);

    read[0]->actionInterface()->doAction(QStringLiteral("Edit watchlist"));
    read[0]->actionInterface()->doAction(QStringLiteral("Move right"));
    QCoreApplication::processEvents();
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(L({"MSFT", "AAPL", "NVDA"})));
    EXPECT_EQ(stripNames(*page), QStringList(L({"MSFT", "AAPL", "NVDA"})));
    read = stripStocks(*page);
    read[2]->actionInterface()->doAction(QStringLiteral("Move left"));
    QCoreApplication::processEvents();
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(L({"MSFT", "NVDA", "AAPL"})));

    read = stripStocks(*page);
    read[0]->actionInterface()->doAction(QStringLiteral("Remove"));
    QCoreApplication::processEvents();
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(L({"NVDA", "AAPL"})));
    EXPECT_EQ(stripNames(*page), QStringList(L({"NVDA", "AAPL"})));
    EXPECT_EQ(stocks->selectedQuote()->symbol, QStringLiteral("NVDA")) << "the neighbour is selected";

    // A page built again reads the stored order.
    page.reset();
    page = makePage();
    page->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(stripNames(*page), QStringList(L({"NVDA", "AAPL"})));

    QWidget* plus = nullptr;
    for (QWidget* child : page->findChildren<QWidget*>())
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
            node && node->text(QAccessible::Name) == QStringLiteral("Add stock") &&
            child->isVisibleTo(page.get()))
            plus = child;
    ASSERT_NE(plus, nullptr);
    QAccessible::queryAccessibleInterface(plus)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(page->isAddPresented());
}

// The alert composer is about the stock the band shows: any other stock chosen (a step, a press on the strip,
// the shown one removed) closes it at once, while a new price of the same stock leaves it open.
TEST_F(StocksPageTest, AnotherStockClosesTheAlertComposer)
{
    const struct {
        const char* name;
        std::function<void(StockQuoteStore&)> change;
    } cases[] = {
        {"a step", [](StockQuoteStore& quotes) { quotes.selectAdjacent(1); }},
        {"a press", [](StockQuoteStore& quotes) { quotes.setSelectedSymbol(QStringLiteral("NVDA")); }},
        {"a removal", [](StockQuoteStore& quotes) { quotes.remove(QStringLiteral("AAPL")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.trackedStockSymbols.set({});
        auto page = makeStripPage();
        page->openAlertComposer();
        QPointer<PriceAlertComposer> composer = page->alertComposer();
        ASSERT_TRUE(composer);
        holdStockQuote(*stocks, QStringLiteral("AAPL"), 101);
        QCoreApplication::processEvents();
        EXPECT_EQ(page->alertComposer(), composer) << "a new price of the same stock";

        c.change(*stocks);
        QCoreApplication::processEvents();
        EXPECT_NE(stocks->selectedQuote()->symbol, QStringLiteral("AAPL"));
        EXPECT_EQ(page->alertComposer(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(composer.isNull());
        EXPECT_FALSE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents))
            << "the band takes clicks";
        page->openAlertComposer();
        EXPECT_NE(page->alertComposer(), nullptr) << "the bell opens one for the new stock";
    }
}

// The bell brings the alert composer in on the pages' spring (rising from below as it fades in and grows
// from 0.98; only fading under reduced motion) and it leaves the same way. A close while it is still coming
// turns it round from where it is and it ends closed. From the close on it takes no clicks and is out of
// the page's accessibility tree; once it has gone it is out of the page, and the band under it takes clicks
// again.
TEST_F(StocksPageTest, TheAlertComposerComesAndGoesOnTheSpring)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        settings.trackedStockSymbols.set({});
        auto page = makeStripPage(reduceMotion);
        const auto lookNow = [](const QPointer<PriceAlertComposer>& composer) {
            EXPECT_TRUE(composer);
            return composer ? LayerLookEffect::lookOf(composer) : LayerLook();
        };
        const auto expectMidway = [&](const QPointer<PriceAlertComposer>& composer) {
            const LayerLook look = lookNow(composer);
            EXPECT_GT(look.opacity, 0.02);
            EXPECT_LT(look.opacity, 0.98);
            EXPECT_EQ(look.offset.y() > 1, !reduceMotion) << "it rises from below the page";
            EXPECT_EQ(look.scale < 1 && look.scale >= OverlayPresentation::kEntryScale, !reduceMotion);
        };

        QTest::mouseClick(page->bell(), Qt::LeftButton);
        QPointer<PriceAlertComposer> composer = page->alertComposer();
        ASSERT_TRUE(composer);
        EXPECT_TRUE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));
        scheduler.advance(reduceMotion ? 0.04 : 0.05);
        expectMidway(composer);
        scheduler.advance(2);
        EXPECT_TRUE(lookNow(composer).isIdentity());

        // Closed at rest, by Escape as the user does: it leaves on the spring, taking no clicks.
        EXPECT_TRUE(test::readsChild(*page, composer));
        const QPoint centre = composer->rect().center();
        EXPECT_TRUE(page->childAt(centre) == composer || composer->isAncestorOf(page->childAt(centre)));
        QTest::keyClick(composer->field(), Qt::Key_Escape);
        EXPECT_EQ(page->alertComposer(), nullptr);
        EXPECT_FALSE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents))
            << "the band takes clicks";
        ASSERT_TRUE(composer);
        EXPECT_TRUE(composer->isVisible()) << "it leaves before it goes";
        const QWidget* hit = page->childAt(centre);
        EXPECT_FALSE(hit == composer || composer->isAncestorOf(hit)) << "a leaving card takes no clicks";
        EXPECT_FALSE(test::readsChild(*page, composer)) << "nor does a screen reader find it";
        scheduler.advance(reduceMotion ? 0.04 : 0.05);
        expectMidway(composer);
        scheduler.advance(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(composer.isNull());
        EXPECT_FALSE(page->composerPresentation().isMoving());

        // Closed while it is still coming: it turns round and ends closed, gone from the page.
        QTest::mouseClick(page->bell(), Qt::LeftButton);
        composer = page->alertComposer();
        ASSERT_TRUE(composer);
        scheduler.advance(0.03);
        const double coming = page->composerPresentation().presence();
        EXPECT_GT(coming, 0);
        EXPECT_LT(coming, 1);
        composer->close();
        scheduler.advance(0.05);
        EXPECT_LT(page->composerPresentation().presence(), coming) << "it goes back from where it was";
        EXPECT_GT(page->composerPresentation().presence(), 0);
        scheduler.advance(2);
        EXPECT_DOUBLE_EQ(page->composerPresentation().presence(), 0);
        EXPECT_FALSE(page->composerPresentation().isShown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(composer.isNull());
        EXPECT_EQ(page->alertComposer(), nullptr);
        EXPECT_TRUE(page->findChildren<PriceAlertComposer*>().isEmpty());
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(page.get());
        ASSERT_NE(tree, nullptr);
        for (int i = 0; i < tree->childCount(); ++i)
            EXPECT_EQ(qobject_cast<PriceAlertComposer*>(tree->child(i)->object()), nullptr);
    }
}

// The page tells the page stack while the pointer rests on it, so that the open notch stays open under it.
TEST_F(StocksPageTest, ThePointerOnThePageIsReportedToTheStack)
{
    for (const char* symbol : {"AAPL", "MSFT"})
        holdStockQuote(*stocks, QString::fromLatin1(symbol), 100);
    QList<bool> heard;
    StocksPageView page(*stocks, settings, stockAlerts, *model,
                        {clock, scheduler, logos, peers.customCoins, stockCatalog, true, true}, nullptr,
                        [&heard](bool hovering) { heard.append(hovering); });
    page.resize(540, 180);
    page.show();
    QEnterEvent enter(QPointF(270, 90), QPointF(270, 90), QPointF(270, 90));
    QCoreApplication::sendEvent(&page, &enter);
    EXPECT_EQ(heard, QList<bool>{true});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&page, &leave);
    EXPECT_EQ(heard, (QList<bool>{true, false}));
}

// Held for half a second, a stock lifts (the keyboard stays where it was); dragged a little over one slot to
// the right and let go, it lands there and the followed list stores the new order.
TEST_F(StocksPageTest, AStockDraggedAlongTheStripIsStoredInItsNewPlace)
{
    auto page = makeStripPage();
    scheduler.advance(1);
    auto* strip = page->findChild<CoinStripView*>();
    ASSERT_NE(strip, nullptr);
    QWidget* cell = page->childAt(
        strip->mapTo(page.get(), strip->cellRect(QStringLiteral("stock:AAPL")).center().toPoint()));
    ASSERT_NE(cell, nullptr);
    // The notch takes the keyboard for a press only on a widget that takes focus on a click (a field): none
    // stands between the stock and the page, so pressing it leaves the keyboard with the user's window.
    for (QWidget* up = cell; up && up != page.get(); up = up->parentWidget())
        EXPECT_NE(up->focusPolicy() & Qt::ClickFocus, Qt::ClickFocus) << up->metaObject()->className();
    const QPointF grab(22, 22);
    test::pressCell(cell, grab);
    scheduler.advance(0.6);
    ASSERT_TRUE(strip->isEditing()) << "the long press starts rearranging";
    for (int step = 1; step <= 8; ++step) {
        test::sendToCell(cell, QEvent::MouseMove, grab + QPointF(step * 8, 0), Qt::LeftButton);
        scheduler.advance(1.0 / 60);
    }
    test::sendToCell(cell, QEvent::MouseButtonRelease, grab + QPointF(64, 0), Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(settings.trackedStockSymbols.get(), QStringList(L({"MSFT", "AAPL", "NVDA"})));
    EXPECT_EQ(stripNames(*page), QStringList(L({"MSFT", "AAPL", "NVDA"})));
    strip->endEditing();
    scheduler.advance(1);
}

// A stock in the strip is drawn as the stock views draw it (its logo, or its whole symbol while it has
// none), not with a coin's first letters.
TEST_F(StocksPageTest, TheStripDrawsAStockAsTheStockViewsDo)
{
    const auto drawn = [](const std::function<void(QPainter&)>& paint) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        paint(painter);
        return image;
    };
    const QRectF disc(1, 1, 38, 38);
    for (const bool selected : {false, true}) {
        const QImage strip = drawn([&](QPainter& painter) {
            CoinAvatar::paint(painter, disc, QStringLiteral("stock:AAPL"), QStringLiteral("AAPL"),
                              std::nullopt, selected, logos);
        });
        const QImage stock = drawn([&](QPainter& painter) {
            StockLogoAvatar::paintStock(painter, disc, QStringLiteral("AAPL"), selected, logos.relay);
        });
        EXPECT_EQ(strip, stock) << (selected ? "selected" : "not selected");
    }
}

// The page is sized before it is first shown (as the notch builds it), when the band has not laid out its
// buttons yet: the bell still sits centred under the step buttons, not over the chart.
TEST_F(StocksPageTest, TheBellSitsUnderTheStepButtonsFromTheStart)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 244.87);
    stocks->setSelectedSymbol(QStringLiteral("AAPL"));
    auto page = makePage();
    page->show();
    const StockHeroBand& band = *page->band();
    ASSERT_TRUE(band.isVisible());
    const auto* bell = page->findChild<PriceAlertBellButton*>();
    ASSERT_NE(bell, nullptr);
    const QRectF steps = band.stepRect(-1).united(band.stepRect(1)).translated(band.pos());
    EXPECT_NEAR(bell->geometry().center().x(), steps.center().x(), 1.5);
    EXPECT_GT(bell->y(), steps.bottom());
    EXPECT_GT(bell->x(), band.x() + band.chartColumnRect().right()) << "right of the chart column";

    // The bell reads the stock alerts the page was given.
    EXPECT_EQ(bell->symbolName(), QStringLiteral("bell"));
    stockAlerts.setAlerts({PriceAlertDraft::makeAlert(
        QStringLiteral("stock:AAPL"), QStringLiteral("AAPL"), 300, QStringLiteral("USD"),
        PriceAlert::Direction::above, RepeatChoice::once(), 0)});
    QCoreApplication::processEvents();
    EXPECT_EQ(bell->symbolName(), QStringLiteral("bell.badge.fill"));
}

TEST_F(StocksPageTest, BandFetchesTheChosenRangeOnceTheNotchWasOpenLongEnough)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 244.87);
    stocks->setSelectedSymbol(QStringLiteral("AAPL"));
    stocks->chooseRange(TimeRange::OneMonth);
    model->expand();
    source.answers.push_back(chartPoints());
    auto page = makePage();
    page->show();
    StockHeroBand& band = *page->band();
    ASSERT_TRUE(band.isVisible());
    EXPECT_EQ(band.fetchIdentity(), QStringLiteral("AAPL-1M"));
    EXPECT_TRUE(band.isStatusTimerRunning());
    settle(0.44);
    EXPECT_TRUE(source.calls.isEmpty()) << "no chart work before 0.45 s since opening";
    settle(0.02);
    EXPECT_EQ(source.calls, QStringList(L({"AAPL|1M"})));
    EXPECT_EQ(band.chartArea(), HeroBandRules::ChartArea::Chart);
    EXPECT_EQ(band.replayKey(), QStringLiteral("stock-AAPL-1M-true"));
    EXPECT_EQ(band.chart()->inputs().data.size(), 2u);
    EXPECT_NEAR(band.change(), 250.0 / 240 * 100 - 100, 1e-9);

    // Another range is another fetch; the first one is cancelled with its identity.
    stocks->chooseRange(TimeRange::OneYear);
    EXPECT_EQ(band.fetchIdentity(), QStringLiteral("AAPL-1Y"));
    settle(0.1);
    // Three failed tries mark the chart offline.
    for (int i = 0; i < 12 && band.chartArea() != HeroBandRules::ChartArea::Offline; ++i)
        settle(5);
    EXPECT_EQ(source.calls.count(QStringLiteral("AAPL|1Y")), 3);
    EXPECT_EQ(band.chartArea(), HeroBandRules::ChartArea::Offline);

    page->hide();
    EXPECT_TRUE(band.fetchIdentity().isEmpty());
    EXPECT_FALSE(band.isStatusTimerRunning());
    const qsizetype asked = source.calls.size();
    settle(600);
    EXPECT_EQ(source.calls.size(), asked) << "no chart work while the page is hidden";
}

TEST_F(StocksPageTest, ColumnHoverFadesThePanelInAndOut)
{
    holdStockQuote(*stocks, QStringLiteral("AAPL"), 244.87);
    auto page = makePage(false);
    page->show();
    StockHeroBand& band = *page->band();
    ASSERT_TRUE(band.isVisible());
    EXPECT_DOUBLE_EQ(band.price()->inputs().opacity, 1.0);

    auto* column = band.findChild<HoverArea*>();
    ASSERT_NE(column, nullptr);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(column, &enter);
    EXPECT_TRUE(band.isHoveringColumn());
    EXPECT_TRUE(band.rangeSelector()->isVisible());
    scheduler.advance(0.09);
    scheduler.runDue();
    const double halfway = band.columnHoverFraction();
    EXPECT_GT(halfway, 0.5) << "ease-out: past half at half time";
    EXPECT_LT(halfway, 1.0);
    settle(0.1);
    EXPECT_DOUBLE_EQ(band.columnHoverFraction(), 1.0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(column, &leave);
    EXPECT_TRUE(band.rangeSelector()->isVisible()) << "the panel fades out before it goes";
    EXPECT_TRUE(band.rangeSelector()->testAttribute(Qt::WA_TransparentForMouseEvents));
    settle(0.2);
    EXPECT_DOUBLE_EQ(band.columnHoverFraction(), 0.0);
    EXPECT_FALSE(band.rangeSelector()->isVisible());
}

// The summed brightness of a band's price column (logo, price and change).
qint64 priceColumnLight(StockHeroBand& band)
{
    QImage image(band.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    band.render(&image);
    const int right = qRound(HeroBandRules::widths(band.width()).side);
    qint64 light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < right; ++x)
            light += qGray(image.pixel(x, y));
    return light;
}

TEST_F(StocksPageTest, AStalePriceDimsThePriceColumnAndTheChart)
{
    // In the middle of a regular session, fetched now: live. Ten minutes without a refresh: stale.
    settings.trackedStockSymbols.set({QStringLiteral("AAPL")});
    StockQuote quote;
    quote.symbol = QStringLiteral("AAPL");
    quote.price = 244.87;
    quote.currency = QStringLiteral("USD");
    quote.marketTime = clock.now();
    quote.fetchedAt = clock.now();
    quote.session = StockSession{std::nullopt, {clock.now().addSecs(-3600), clock.now().addSecs(3600)}, {}};
    stocks->applyRefresh({{quote.symbol, StockQuoteUpdate{quote, {}}}}, {}, clock.now());
    model->expand();

    auto fresh = makePage();
    fresh->show();
    StockHeroBand& freshBand = *fresh->band();
    ASSERT_TRUE(freshBand.isVisible());
    ASSERT_EQ(stocks->status(quote).kind, StockQuoteStatus::Kind::Live);
    EXPECT_DOUBLE_EQ(freshBand.price()->inputs().opacity, 1.0);
    EXPECT_DOUBLE_EQ(freshBand.chart()->opacity(), 1.0);
    const qint64 freshLight = priceColumnLight(freshBand);
    fresh.reset();

    clock.advance(600);
    ASSERT_EQ(stocks->status(quote).kind, StockQuoteStatus::Kind::Stale);
    auto stale = makePage();
    stale->show();
    StockHeroBand& staleBand = *stale->band();
    EXPECT_DOUBLE_EQ(staleBand.price()->inputs().opacity, 0.5);
    EXPECT_DOUBLE_EQ(staleBand.chart()->opacity(), 0.5);
    const qint64 staleLight = priceColumnLight(staleBand);
    EXPECT_GT(staleLight, 0);
    EXPECT_LT(static_cast<double>(staleLight), 0.6 * static_cast<double>(freshLight))
        << "logo, price and change all at half strength";
    // A screen reader hears the price's heading with the time the price is from, as the status line says.
    QAccessibleInterface* price = QAccessible::queryAccessibleInterface(staleBand.price());
    ASSERT_TRUE(price);
    EXPECT_EQ(price->role(), QAccessible::Heading);
    const auto line = StockFormatting::statusLine(stocks->status(quote), quote.exchangeCode,
                                                  QDateTime::currentDateTimeUtc(), QLocale());
    ASSERT_TRUE(line);
    EXPECT_EQ(price->text(QAccessible::Description), *line);
}

} // namespace
} // namespace lumrik

// The empty page's Add pill is as wide as its word in the language shown: German's "Hinzufügen" fits whole.
TEST(StockGlyphs, TheAddPillFitsItsWordInEveryLanguage)
{
    lumrik::test::TempDefaults defaults;
    defaults->set(lumrik::AppLanguagePreference::key(), QStringLiteral("de"));
    ASSERT_EQ(lumrik::AppLanguageSettings::installTranslator(*qApp, *defaults), QStringLiteral("de"));
    const QString word = QCoreApplication::translate("StocksPageView", "Add");
    ASSERT_EQ(word, QStringLiteral("Hinzufügen"));
    const QRectF content(0, 0, 480, 200);
    const QRectF pill = lumrik::StockGlyphs::emptyStateAddRect(content);
    EXPECT_GE(pill.width() - 22 - 6,
              QFontMetricsF(lumrik::notchBannerFont(9, QFont::DemiBold)).horizontalAdvance(word));
    EXPECT_DOUBLE_EQ(pill.center().x(), content.center().x());
    // Back to English with its plural forms, which the tests after this one read.
    lumrik::test::removeTranslators();
}

// In Japanese the empty text's "ETF" is drawn in the interface's Latin font and the rest in a fallback font
// without a semibold face: both scripts come out at the one heavier weight, never bold Latin beside regular
// Japanese.
TEST(StockGlyphs, TheEmptyTitleIsOneWeightInEveryScript)
{
    const auto ink = [](const QString& text, const QFont& font) {
        QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(image.rect()), Qt::AlignCenter, text);
        painter.end();
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qAlpha(image.pixel(x, y));
        return sum;
    };
    const QFont title = lumrik::StockGlyphs::emptyStateTitleFont();
    QFont regular = title;
    regular.setWeight(QFont::Normal);
    for (const QString& text : {QStringLiteral("ETF"), QString::fromUtf8("株式指数をフォロー")})
        EXPECT_GT(ink(text, title), ink(text, regular) * 1.05) << text.toStdString();
}

// A stock's disc shows its whole symbol, never its first letters alone: AAP is another stock than AAPL. A
// symbol too long for the disc is cut with an ellipsis, at every size the pages draw.
TEST(StockLogoAvatar, TheDiscShowsTheWholeSymbolOrMarksTheCut)
{
    using lumrik::CoinAvatar;
    for (const double size : {18.0, 24.0, 40.0}) {
        for (const char* symbol : {"AAPL", "BRK-B", "^GSPC", "F", "SUPERCALIFRAGILISTIC"}) {
            const QString whole = QString::fromLatin1(symbol).toUpper();
            const QString shown =
                CoinAvatar::monogramText(QRectF(0, 0, size, size), whole, CoinAvatar::Letters::WholeSymbol)
                    .first;
            EXPECT_TRUE(shown == whole || (shown.endsWith(QChar(0x2026)) && shown.size() > 1))
                << symbol << " at " << size << " shows " << shown.toStdString();
        }
    }
    // The band's 40-point disc has room for a four-letter symbol.
    EXPECT_EQ(CoinAvatar::monogramText(QRectF(0, 0, 40, 40), QStringLiteral("AAPL"),
                                       CoinAvatar::Letters::WholeSymbol)
                  .first,
              QStringLiteral("AAPL"));
    // Coins keep their first letters.
    EXPECT_EQ(
        CoinAvatar::monogramText(QRectF(0, 0, 40, 40), QStringLiteral("AAPL"), CoinAvatar::Letters::First)
            .first,
        QStringLiteral("AAP"));
}

// Without a logo a stock shows the coin monogram: AAPL and AAPU share their three letters, and their discs
// differ in colour, which follows the whole symbol (the same as a coin of that symbol).
TEST(StockLogoAvatar, SymbolsSharingAPrefixDifferInColour)
{
    const auto render = [](const std::function<void(QPainter&, const QRectF&)>& paint) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        paint(painter, QRectF(0, 0, 40, 40));
        painter.end();
        return image.pixelColor(8, 30); // on the disc, off the letters and the shine
    };
    const auto stock = [&](const QString& symbol) {
        return render(
            [&](QPainter& p, const QRectF& r) { lumrik::StockLogoAvatar::paint(p, r, symbol, false); });
    };
    const auto coin = [&](const QString& symbol) {
        return render(
            [&](QPainter& p, const QRectF& r) { lumrik::CoinAvatar::paintMonogram(p, r, symbol, false); });
    };
    const QColor aapl = stock(QStringLiteral("AAPL")), aapu = stock(QStringLiteral("AAPU"));
    EXPECT_GT(std::abs(aapl.hsvHue() - aapu.hsvHue()), 60);
    EXPECT_EQ(aapl, coin(QStringLiteral("AAPL")));
}
