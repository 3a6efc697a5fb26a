/*
 * Checks the stock settings pane and the list-editing functions behind it, first through plain
 * calls and then by driving real widgets with clicks and typed text. The fixture puts the
 * settings, catalogue, alert store and quote store over one temporary defaults file. A test
 * changes a setting or a store and reads the result from the widgets, or clicks a widget and reads
 * the stores. Delayed work such as the search waits on a manual scheduler, so a test has to
 * advance it and let the event loop run before it looks for a result.
 */
#include "markets/StockSearchSource.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/pages/ui/CryptoSettingsPage.h"
#include "markets/pages/ui/StocksSettingsContent.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/StocksSettingsEditing.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsTextField.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumrik {
namespace {

namespace Editing = StocksSettingsEditing;

// fromLatin1 turns each byte into one character, so these literals have to stay ASCII; a UTF-8
// letter outside it would come out as two characters.
QStringList L(std::initializer_list<const char*> symbols)
{
    QStringList list;
    for (const char* symbol : symbols)
        list.append(QString::fromLatin1(symbol));
    return list;
}

// Counting starts at 0: numbered(33) runs from S0 to S32, so the entry at index i is named S
// followed by i.
QStringList numbered(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("S%1").arg(i));
    return list;
}

// The last constructor argument is the part of the id after its last colon: "stock:AAPL" gives
// AAPL, and an id without a colon is taken whole. A fresh UUID for each call keeps alerts on the
// same symbol apart.
PriceAlert stockAlert(const QString& coinId, bool active, double target = 100)
{
    PriceAlert alert(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), active, coinId,
                     coinId.section(QLatin1Char(':'), -1));
    alert.targetPrice = target;
    alert.currency = QStringLiteral("USD");
    return alert;
}

TEST(StocksSettingsEditingTest, MovesSwapNeighboursOnlyInsideTheList)
{
    const QStringList three = L({"AAPL", "MSFT", "NVDA"});
    // An expected value of nullopt means that the move is refused; otherwise it is the complete
    // list after the move, so a lost or doubled entry shows as well as a wrong order.
    struct Case {
        const char* symbol;
        int offset;
        std::optional<QStringList> expected;
    };
    const Case cases[] = {
        {"AAPL", -1, std::nullopt}, // the first row cannot go up
        {"NVDA", +1, std::nullopt}, // nor the last down
        {"TSLA", +1, std::nullopt}, // a symbol not in the list
        {"AAPL", +1, L({"MSFT", "AAPL", "NVDA"})},
        {"NVDA", -1, L({"AAPL", "NVDA", "MSFT"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Editing::moved(three, QString::fromLatin1(c.symbol), c.offset), c.expected) << c.symbol;

    // A single row moves nowhere; an imported list past 30 keeps every entry when one moves.
    EXPECT_FALSE(Editing::canMove(0, 1, -1));
    EXPECT_FALSE(Editing::canMove(0, 1, +1));
    const QStringList imported = numbered(33);
    const auto moved = Editing::moved(imported, QStringLiteral("S32"), -1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->size(), 33);
    // S32 starts at index 32, so one step up puts it at 31.
    EXPECT_EQ(moved->at(31), QStringLiteral("S32"));
}

// The pane over real stores in a temporary defaults file, with a search source on the manual clock.
class StocksSettingsContentTest : public ::testing::Test {
protected:
    // The two switches are set before the store and the pane exist, so both start with stocks on
    // and separate from the coins. The environment holds plain pointers to fixture members, which
    // therefore have to outlive the store.
    StocksSettingsContentTest()
    {
        settings.separateCryptoAndStocks.set(true);
        settings.stocksEnabled.set(true);
        StockQuoteStore::Environment env;
        env.settings = &settings;
        env.catalog = &catalog;
        env.alerts = &alerts;
        store = std::make_unique<StockQuoteStore>(env);
    }

    // Settings that must be in place when the pane is built are set before this call. The pane is
    // shown at a fixed size so that clicks land on laid-out widgets, and a second call would
    // destroy the pane that an earlier reference points to.
    StocksSettingsContent& makePane()
    {
        pane = std::make_unique<StocksSettingsContent>(
            StocksSettingsContent::Services{settings, *store, alerts, catalog, scheduler, clock, &source});
        pane->resize(520, 900);
        pane->show();
        return *pane;
    }
    // One handled event can post another, so the event loop is run five times after the timers.
    // advance(0) lets pending events and due work finish without moving time on.
    void advance(double seconds)
    {
        scheduler.advance(seconds);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Setting a line edit's text from code does not emit textEdited, which Qt keeps for edits by
    // the user, so the signal is sent by hand to stand for typing.
    void type(const QString& text)
    {
        pane->searchField()->setText(text);
        Q_EMIT pane->searchField()->textEdited(text);
    }
    // Hands the store a quote as a finished refresh would, without spark updates. The map key and
    // the quote's own symbol are the same, and the fetch time comes from the manual clock.
    void addQuote(const QString& symbol, double price)
    {
        StockQuoteUpdate update;
        update.quote.symbol = symbol;
        update.quote.price = price;
        update.quote.currency = QStringLiteral("USD");
        store->applyRefresh({{symbol, update}}, {}, clock.now());
    }

    // Declaration order matters here: members are destroyed in reverse, so the pane goes first,
    // then the quote store, and only then the stores, clock and defaults they refer to.
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    StockCatalog catalog{*defaults};
    PriceAlertStore alerts{*defaults, QStringLiteral("stockAlerts")};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SearchSource source;
    std::unique_ptr<StockQuoteStore> store;
    std::unique_ptr<StocksSettingsContent> pane;
};

// A lone row is both first and last, so neither of its move buttons is enabled. With three rows
// just the outer edges are blocked.
TEST_F(StocksSettingsContentTest, RowsMoveButtonsAndTheIntervalMenu)
{
    settings.trackedStockSymbols.set(L({"AAPL"}));
    StocksSettingsContent& page = makePane();
    ASSERT_EQ(page.stockRows().size(), 1);
    EXPECT_FALSE(page.stockRows()[0].up->isEnabled());
    EXPECT_FALSE(page.stockRows()[0].down->isEnabled());
    EXPECT_FALSE(page.stockRows()[0].price->isVisibleTo(&page)) << "no quote, no price";

    // The setting changes while the pane is open and no new pane is made, so the rows have to
    // follow the setting by themselves.
    settings.trackedStockSymbols.set(L({"AAPL", "MSFT", "NVDA"}));
    addQuote(QStringLiteral("MSFT"), 410.5);
    const auto& rows = page.stockRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0].up->isEnabled());
    EXPECT_TRUE(rows[0].down->isEnabled());
    EXPECT_TRUE(rows[1].up->isEnabled() && rows[1].down->isEnabled());
    EXPECT_TRUE(rows[2].up->isEnabled());
    EXPECT_FALSE(rows[2].down->isEnabled());
    EXPECT_TRUE(rows[1].price->text().contains(QStringLiteral("410")));

    // A click changes the list and with it the rows, so they are fetched from the page again.
    // NVDA, third, moves above MSFT; AAPL is still first and is the one removed next.
    QTest::mouseClick(page.stockRows()[2].up, Qt::LeftButton);
    EXPECT_EQ(settings.trackedStockSymbols(), L({"AAPL", "NVDA", "MSFT"}));
    QTest::mouseClick(page.stockRows()[0].remove, Qt::LeftButton);
    EXPECT_EQ(settings.trackedStockSymbols(), L({"NVDA", "MSFT"}));

    SettingsMenuPicker* interval = page.intervalPicker();
    ASSERT_EQ(interval->count(), 2);
    EXPECT_EQ(interval->itemData(0).toDouble(), 60);
    EXPECT_EQ(interval->itemData(1).toDouble(), 120);
    EXPECT_EQ(interval->itemText(1), QStringLiteral("120 seconds"));
    // A combo box does not emit activated when its index is set from code, so the signal that
    // stands for the user's choice is sent separately.
    interval->setCurrentIndex(1);
    Q_EMIT interval->activated(1);
    EXPECT_EQ(settings.stocksRefreshInterval(), 120);
}

// The Finance page holds the coins' and the stocks' refresh menus, each beside the label "Refresh interval":
// a screen reader that lists the page's menus tells them apart by their names.
TEST_F(StocksSettingsContentTest, TheFinancePageNamesEachOfItsMenusApart)
{
    // The fixture's store keeps stock alerts under its own key, while this one for the coins uses
    // the default key of the same defaults file.
    PriceAlertStore coinAlerts{*defaults};
    SettingsRouter router;
    CryptoSettingsContent::Parts parts;
    // The parts are functions that return new widgets without a parent. The search for menus below
    // counts the stocks' menu too, so it relies on the page having made that widget its child.
    parts.watchlist = [] { return new QWidget; };
    parts.stocks = [this] {
        return new StocksSettingsContent({settings, *store, alerts, catalog, scheduler, clock, &source});
    };
    CryptoSettingsContent page(settings, coinAlerts, router, std::move(parts));
    QStringList names;
    for (SettingsMenuPicker* menu : page.findChildren<SettingsMenuPicker*>())
        names.append(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name));
    ASSERT_EQ(names.size(), 3) << "the coins' cycle and refresh menus, the stocks' refresh menu";
    // removeDuplicates returns how many entries it took out, so 0 means that the names differ. It
    // works on a copy, which leaves the full list for the failure message.
    EXPECT_EQ(QStringList(names).removeDuplicates(), 0) << names.join(u'|').toStdString();
}

TEST_F(StocksSettingsContentTest, ImportedIntervalAndClosedNotchGroupFollowTheSettings)
{
    // 90 lies between the menu's two values, 60 and 120, so no entry matches it, and opening the
    // pane must not write either of them back.
    settings.stocksRefreshInterval.set(90);
    StocksSettingsContent& page = makePane();
    // A stored value outside the menu stays as it is.
    EXPECT_EQ(settings.stocksRefreshInterval(), 90);
    EXPECT_TRUE(page.groups()[1]->isVisibleTo(&page));
    settings.separateCryptoAndStocks.set(false);
    EXPECT_FALSE(page.groups()[1]->isVisibleTo(&page)) << "the closed-notch group is for separate stocks";
    // Combined with the coins, the crypto switch decides for stocks too.
    settings.cryptoEnabled.set(false);
    // stocksEnabled is still true from the fixture, so the groups go inert because of
    // cryptoEnabled alone.
    for (SettingsGroup* group : page.groups())
        EXPECT_FALSE(group->isEnabled()) << "stocks off: every group is dimmed and inert";
    EXPECT_EQ(page.emptyListText(), QStringLiteral("No stocks yet"));
}

TEST_F(StocksSettingsContentTest, SearchWaitsForThePauseAndAnAddEmptiesTheField)
{
    settings.trackedStockSymbols.set(L({"AAPL"}));
    StocksSettingsContent& page = makePane();
    type(QStringLiteral("   "));
    advance(1);
    EXPECT_TRUE(source.queries.isEmpty()) << "spaces alone send nothing";
    EXPECT_TRUE(page.resultTexts().isEmpty());

    // After 0.2 s the first text has not been sent yet, and the second text takes its place. One
    // request has gone out 0.31 s after the last edit, with the spaces cut off.
    type(QStringLiteral(" A"));
    advance(0.2);
    type(QStringLiteral(" AAP "));
    advance(0.31);
    EXPECT_EQ(source.queries, L({"AAP"})) << "one request, trimmed, for the final text";
    EXPECT_EQ(page.resultTexts(), L({"AAPL  Apple", "AAPU  Direxion"}));
    EXPECT_FALSE(page.addButtons().contains(QStringLiteral("AAPL"))) << "followed: a checkmark";
    ASSERT_TRUE(page.addButtons().contains(QStringLiteral("AAPU")));

    // The new symbol goes to the end of the followed list, and a successful add clears both the
    // field and the hits.
    QTest::mouseClick(page.addButtons().value(QStringLiteral("AAPU")), Qt::LeftButton);
    EXPECT_EQ(settings.trackedStockSymbols(), L({"AAPL", "AAPU"}));
    EXPECT_TRUE(page.searchField()->text().isEmpty());
    EXPECT_TRUE(page.resultTexts().isEmpty());

    // A failed search puts its message where the hits would be, so resultTexts returns that one
    // line.
    source.fails = true;
    type(QStringLiteral("zzz"));
    advance(0.31);
    EXPECT_EQ(page.resultTexts(), QStringList{QStringLiteral("Search isn\u2019t available right now")});
}

// The search field stays where it is while the list above it is made again (a price arrives) and while the
// hits open below it, in a page that scrolls as the settings window's do: never a frame with the rows
// packed as if they were not there, nor one laid out in the pane's old height.
TEST_F(StocksSettingsContentTest, TheSearchFieldStaysPutAsPricesArriveAndHitsOpen)
{
    settings.trackedStockSymbols.set(L({"AAPL", "MSFT"}));
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    scroll.resize(520, 400);
    pane = std::make_unique<StocksSettingsContent>(
        StocksSettingsContent::Services{settings, *store, alerts, catalog, scheduler, clock, &source});
    StocksSettingsContent& page = *pane;
    scroll.setWidget(pane.get());
    // The guard is declared after the scroll area and so runs before it is destroyed. Without it
    // the scroll area would delete the pane as its child, and the fixture's unique_ptr would
    // delete it a second time.
    const auto keep = qScopeGuard([&scroll] { scroll.takeWidget(); }); // the fixture owns the pane
    scroll.show();
    // Lets the first layout and paint finish, so that the place measured next is the settled one.
    advance(0);
    SettingsTextField* field = page.searchField();
    QWidget* viewport = scroll.viewport();
    const int place = field->mapTo(viewport, QPoint()).y();
    ASSERT_GT(place, 40) << "below the list";
    // Every place the field is drawn at.
    struct Watch final : QObject {
        QWidget* field;
        QWidget* viewport;
        QList<int> places;
        Watch(QWidget* f, QWidget* v) : field(f), viewport(v) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Paint events are watched rather than moves, because a position that is passed
            // through but not drawn is not seen by the user. Returning false lets the field handle
            // the event as usual.
            if (event->type() == QEvent::Paint)
                places.append(field->mapTo(viewport, QPoint()).y());
            return false;
        }
    } watch(field, viewport);
    field->installEventFilter(&watch);

    addQuote(QStringLiteral("AAPL"), 190.25);
    advance(0);
    type(QStringLiteral("AAP"));
    advance(0.31);
    ASSERT_EQ(page.resultTexts().size(), 2);
    advance(0);
    QStringList seen;
    for (const int y : watch.places)
        seen << QString::number(y);
    EXPECT_TRUE(std::all_of(watch.places.begin(), watch.places.end(), [place](int y) { return y == place; }))
        << place << ": " << seen.join(u' ').toStdString();
    // Reads the place once more in the final layout, whether or not it was painted since.
    EXPECT_EQ(field->mapTo(viewport, QPoint()).y(), place);
}

// 31 is one past the limit of 30. The limit stops adds but does not trim what is already there.
TEST_F(StocksSettingsContentTest, AnImportedListPastThirtyIsShownKeptAndRefusesAdds)
{
    settings.trackedStockSymbols.set(numbered(31));
    StocksSettingsContent& page = makePane();
    EXPECT_EQ(page.stockRows().size(), 31);
    type(QStringLiteral("AAP"));
    advance(0.31);
    EXPECT_EQ(page.resultTexts(), L({"Your list is full"}));
    EXPECT_TRUE(page.addButtons().isEmpty());
    // Calling addStock directly is refused too, so the limit holds without relying on the add
    // buttons being gone.
    EXPECT_FALSE(page.addStock({QStringLiteral("AAPU"), QStringLiteral("Direxion"), {}, StockKind::Etf}));
    EXPECT_EQ(settings.trackedStockSymbols(), numbered(31));
    EXPECT_EQ(page.searchField()->text(), QStringLiteral("AAP")) << "a refused add keeps the query";
}

// At most 20 stock alerts can be active. S0 to S19 fill the limit, and the inactive alert on AAPL
// is the twenty-first and last row.
TEST_F(StocksSettingsContentTest, TheTwentyFirstAlertStaysOffAndAlertsRearmWithTheirQuote)
{
    settings.trackedStockSymbols.set(L({"AAPL"}));
    StocksSettingsContent& page = makePane();
    EXPECT_EQ(page.emptyAlertsText(), QStringLiteral("No stock alerts"));
    for (int i = 0; i < 20; ++i)
        alerts.add(stockAlert(QStringLiteral("stock:S%1").arg(i), true));
    const PriceAlert extra = stockAlert(QStringLiteral("stock:AAPL"), false, 150);
    alerts.add(extra);
    ASSERT_EQ(page.alertRows().size(), 21);
    SettingsSwitch* toggle = page.alertRows().last().toggle;
    // The click flips the switch before the store has its say, so after the refusal the switch has
    // to be set back to match the alert.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked()) << "refused: the switch shows it off";
    EXPECT_EQ(alerts.activeCount(), 20);
    EXPECT_FALSE(alerts.alerts().back().isActive);

    // Off always works; then the extra one goes on, re-armed against its quote: 200 is past 150, so it
    // waits for the price to come back first.
    QTest::mouseClick(page.alertRows().first().toggle, Qt::LeftButton);
    EXPECT_EQ(alerts.activeCount(), 19);
    // A screen reader's Toggle does what a click does: on again, and off.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(page.alertRows().first().toggle);
    ASSERT_TRUE(read && read->actionInterface());
    read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(alerts.activeCount(), 20);
    // The interface is asked for again because the change of the alert may have made the rows
    // anew, which would leave the earlier pointer without its widget.
    read = QAccessible::queryAccessibleInterface(page.alertRows().first().toggle);
    read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(alerts.activeCount(), 19);
    addQuote(QStringLiteral("AAPL"), 200);
    EXPECT_TRUE(page.setAlertActive(extra, true));
    EXPECT_EQ(alerts.activeCount(), 20);
    EXPECT_TRUE(alerts.alerts().back().isActive);
    EXPECT_TRUE(alerts.alerts().back().awaitsReset) << "armed with the current price";

    // The rows are read afresh after each removal. The bound of 30 is above the 21 alerts, so the
    // loop ends even if a removal has no effect.
    for (int i = 0; i < 30 && !page.alertRows().isEmpty(); ++i)
        QTest::mouseClick(page.alertRows().first().remove, Qt::LeftButton);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_EQ(page.emptyAlertsText(), QStringLiteral("No stock alerts"));

    // A coin id without the stock prefix is re-armed without a price.
    const PriceAlert coin = stockAlert(QStringLiteral("AAPL"), false, 150);
    // Stays empty unless the price lookup is called, which shows that no price was asked for.
    std::optional<QString> asked;
    EXPECT_TRUE(Editing::setAlertActive(alerts, coin, true, [&](const QString& s) -> std::optional<double> {
        asked = s;
        return 200;
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(Editing::alertSymbol(coin), std::nullopt);
}

} // namespace
} // namespace lumrik
