// The settings window's price alerts page: the status line of each stored alert and the new-alert form.
#include "support/HttpTestSupport.h"

#include "markets/alerts/AlertListStatus.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/AlertsSettingsContent.h"
#include "markets/data/CoinbaseProvider.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketListingCache.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsTextField.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace lumrik;
using Direction = PriceAlert::Direction;

namespace {

// The present for the status lines, in seconds; an alert fired at kNow - 60 went off one minute
// ago.
constexpr double kNow = 800000000;

// An armed BTC alert that has not fired yet. Each call makes a new id, so no two alerts built here
// can be taken for the same one.
PriceAlert alertOn(double target, QString currency = QStringLiteral("USD"),
                   Direction direction = Direction::above)
{
    PriceAlert alert(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), true,
                     QStringLiteral("BTC"), QStringLiteral("BTC"));
    alert.targetPrice = target;
    alert.currency = std::move(currency);
    alert.direction = direction;
    return alert;
}

// The first number is the price in the currency on display, the second the price in dollars. The
// cases below show dollars, so both are 95 there.
CryptoPrice latest(double price, double usd, bool approximate = false)
{
    CryptoPrice p;
    p.coinId = QStringLiteral("BTC");
    p.symbol = QStringLiteral("BTC");
    p.price = price;
    p.usdPrice = usd;
    p.isApproximate = approximate;
    return p;
}

// At 0.9 euros to the dollar, the 95 dollar price reads as 95 × 0.9 = €85.50 in the expected
// texts.
FXRateSet euroRates(bool approximate = false)
{
    FXRateSet rates;
    rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.9);
    rates.isApproximate = approximate;
    return rates;
}

// Several rules can fit one alert, and the first that fits gives the text. The cases put alerts
// where two of them compete, so a change in the order of the rules shows up as a wrong line.
TEST(AlertListStatusTest, StatusLinesInRuleOrder)
{
    // The texts hold formatted amounts such as $99.50, so the locale is fixed and does not follow
    // the machine's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PriceAlert fired = alertOn(100);
    // Inactive with a firing time is an alert that is done; inactive without one, as the repeating
    // alert below, is paused.
    fired.isActive = false;
    fired.triggeredAt = kNow - 60;
    fired.triggeredPrice = 101;
    PriceAlert paused = alertOn(100);
    paused.applyRepeat(RepeatChoice::everyTime(3600));
    paused.isActive = false;
    PriceAlert resetWait = alertOn(100);
    resetWait.awaitsReset = true;
    // A copy of the waiting alert with a firing added, so the two texts differ only by the part
    // about the firing.
    PriceAlert resetAfterFiring = resetWait;
    resetAfterFiring.triggeredAt = kNow - 60;
    PriceAlert firedRepeating = alertOn(100);
    firedRepeating.applyRepeat(RepeatChoice::everyTime(3600));
    firedRepeating.triggeredAt = kNow - 60;

    // The inputs are the latest price, the currency on display, the exchange rates and the time.
    // Each set changes one thing, so a case shows which of them its rule depends on.
    const AlertListStatus::Inputs none{std::nullopt, QStringLiteral("USD"), std::nullopt, kNow};
    const AlertListStatus::Inputs usd{latest(95, 95), QStringLiteral("USD"), std::nullopt, kNow};
    const AlertListStatus::Inputs rated{latest(95, 95), QStringLiteral("USD"), euroRates(), kNow};
    const AlertListStatus::Inputs roughRates{latest(95, 95), QStringLiteral("USD"), euroRates(true), kNow};
    const AlertListStatus::Inputs roughPrice{latest(95, 95, true), QStringLiteral("USD"), std::nullopt, kNow};
    struct Case {
        const char* name;
        PriceAlert alert;
        AlertListStatus::Inputs inputs;
        QString text;
    };
    const QString hit = fired.detailText(kNow);
    // "approximate price" uses the same alert as "reset wait" and gets the line about the rate,
    // which shows that this rule comes before the one about the reset. "euro alert without rates
    // waits" needs a price as well: with none at all, the same alert is just active.
    const Case cases[] = {
        {"fired once", fired, usd, hit},
        {"euro alert without rates waits", alertOn(90, QStringLiteral("EUR")), usd,
         QStringLiteral("Waiting: prices are shown in USD, this alert is in EUR")},
        {"BTC alert waits whatever the rates", alertOn(1, QStringLiteral("BTC")), rated,
         QStringLiteral("Waiting: prices are shown in USD, this alert is in BTC")},
        {"no price at all", alertOn(90, QStringLiteral("EUR")), none, QStringLiteral("Active")},
        {"paused", paused, usd, QStringLiteral("Paused")},
        {"approximate rates", alertOn(90, QStringLiteral("EUR")), roughRates,
         QStringLiteral("Approximate rate · now about €85.50. Fires once live exchange rates load.")},
        {"approximate price", resetWait, roughPrice,
         QStringLiteral("Approximate rate · now about $95.00. Fires once live exchange rates load.")},
        {"reset wait", resetWait, usd, QStringLiteral("Active · Again after a dip below $99.50")},
        {"reset wait after firing", resetAfterFiring, usd,
         resetAfterFiring.detailText(kNow) + QStringLiteral(" · Again after a dip below $99.50")},
        {"display currency", alertOn(100), usd, QStringLiteral("Active")},
        {"other currency converted", alertOn(90, QStringLiteral("EUR")), rated,
         QStringLiteral("Active · now €85.50")},
        {"fired repeating", firedRepeating, usd,
         QStringLiteral("Active · ") + firedRepeating.detailText(kNow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlertListStatus::statusText(c.alert, c.inputs), c.text);
    }
    // An alert has to move half a percent back over its target before it is armed again: under
    // $99.50 for one above 100, over $100.50 for one below it.
    EXPECT_EQ(AlertListStatus::resetText(alertOn(100, QStringLiteral("USD"), Direction::below)),
              QStringLiteral("Again after a rise above $100.50"));
    using Tone = AlertListStatus::Tone;
    // The colour for a fired alert depends on the second argument. A paused alert is grey although
    // the argument is true, and an armed one is white.
    EXPECT_EQ(AlertListStatus::iconTone(fired, true), Tone::rise);
    EXPECT_EQ(AlertListStatus::iconTone(fired, false), Tone::grey);
    EXPECT_EQ(AlertListStatus::iconTone(paused, true), Tone::grey);
    EXPECT_EQ(AlertListStatus::iconTone(alertOn(1), true), Tone::white);
}

// The page works on the fixture's stores by reference. Each test keeps its page in a local
// variable, so the page is gone before the stores are.
class AlertsPageTest : public ::testing::Test {
protected:
    std::unique_ptr<AlertsSettingsContent> page()
    {
        // A page without outside help: the question about notifications is answered with no at
        // once, and the empty last function means that no price is fetched.
        return std::make_unique<AlertsSettingsContent>(
            AlertsSettingsContent::Services{store,
                                            settings,
                                            clock,
                                            customCoins,
                                            nullptr,
                                            [](std::function<void(bool)> done) { done(false); },
                                            {}});
    }
    // Declared first because the settings and both stores are built on it, and so it is also
    // destroyed after them.
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore store{*defaults};
    CustomCoinStore customCoins{*defaults};
    ManualClock clock;
};

TEST_F(AlertsPageTest, StartsOnTheFirstKnownWatchlistCoin)
{
    // An empty watchlist falls back to BTC, so the form has a coin in any case.
    EXPECT_EQ(AlertsSettingsContent::initialCoin({}, customCoins), QStringLiteral("BTC"));
    // NOPE-1 is not known and is passed over; the next entry, ETH, is taken rather than the
    // fallback.
    EXPECT_EQ(
        AlertsSettingsContent::initialCoin({QStringLiteral("NOPE-1"), QStringLiteral("ETH")}, customCoins),
        QStringLiteral("ETH"));
    // A coin of the page's own custom coins counts as known.
    customCoins.add({QStringLiteral("dex:base:0xabc"), QStringLiteral("Tokie"), QStringLiteral("TOK")});
    EXPECT_EQ(AlertsSettingsContent::initialCoin({QStringLiteral("dex:base:0xabc"), QStringLiteral("ETH")},
                                                 customCoins),
              QStringLiteral("dex:base:0xabc"));
}

TEST_F(AlertsPageTest, AddsAlertsAndListsThemInOrder)
{
    // Switched off beforehand, so that the check further down can show that adding an alert
    // switches the feature on.
    settings.priceAlertsEnabled.set(false);
    auto content = page();
    EXPECT_EQ(content->notificationText(), QStringLiteral("No notification service is running"));
    // An empty list still has one row, the one that says so; the number of rows is the number of
    // alerts only once there are some.
    ASSERT_EQ(content->alertRows().size(), 1);
    EXPECT_EQ(content->alertRows()[0]->title(), QStringLiteral("No alerts yet"));
    EXPECT_FALSE(content->addButton()->isEnabled());

    // Typed with a dot for the thousands and a comma for the decimals; it must be read as 70000.5.
    // No price is known for the coin here, so neither target can be refused as already passed.
    QTest::keyClicks(content->priceField(), QStringLiteral("70.000,5"));
    ASSERT_TRUE(content->addButton()->isEnabled());
    content->addButton()->click();
    content->setDirection(Direction::below);
    // A pause of 60 seconds is asked for, but the stored alert has 900: shorter pauses are raised
    // to that minimum.
    content->setRepeatChoice(RepeatChoice::everyTime(60));
    content->setPriceText(QStringLiteral("50000"));
    content->addAlert();
    ASSERT_EQ(store.alerts().size(), 2u);
    EXPECT_TRUE(settings.priceAlertsEnabled());
    // A successful add empties the field and leaves no message, so the form is ready for the next
    // alert.
    EXPECT_EQ(content->priceText(), QString());
    EXPECT_EQ(content->formMessage(), std::nullopt);
    EXPECT_DOUBLE_EQ(store.alerts()[0].targetPrice, 70000.5);
    EXPECT_EQ(store.alerts()[1].repeatMode, PriceAlert::RepeatMode::everyTime);
    EXPECT_DOUBLE_EQ(store.alerts()[1].cooldown, 900);
    // The rows are read only after the event loop has run, since the list follows a change of the
    // store from there.
    QCoreApplication::processEvents();
    const QList<SettingsRow*> rows = content->alertRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0]->title().startsWith(QStringLiteral("BTC rises above")));
    EXPECT_TRUE(rows[1]->title().startsWith(QStringLiteral("BTC falls below")));
    EXPECT_EQ(rows[0]->subtitle(), QStringLiteral("Active"));

    // Removed in the store and not through the page: the list has to follow changes made elsewhere
    // too.
    store.remove(store.alerts()[0].id);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->alertRows().size(), 1);
}

// Space on a row's Delete button with the keyboard alone: the keyboard stays in the list, on the row that
// took the deleted one's place, on the row before when the last one went, and goes to the price field once
// the list is empty; always to a button that is shown, never to one on its way out. A triggered alert's row
// (a Re-arm button for its switch) takes it as any other does.
TEST_F(AlertsPageTest, DeletingAnAlertKeepsTheKeyboardInTheList)
{
    auto content = page();
    content->resize(600, 900);
    content->show();
    content->activateWindow();
    // Keyboard focus exists only in an active window, so without this wait focusWidget() could be
    // null for reasons that have nothing to do with the list.
    ASSERT_TRUE(QTest::qWaitForWindowActive(content.get()));
    for (const char* price : {"50000", "60000", "70000"}) {
        content->setPriceText(QString::fromLatin1(price));
        content->addAlert();
    }
    ASSERT_EQ(store.alerts().size(), 3u);
    // The middle alert becomes a triggered one. It is the row that takes the focus after the first
    // deletion and again after the second.
    PriceAlert fired = store.alerts()[1];
    fired.isActive = false;
    fired.triggeredAt = kNow - 60;
    ASSERT_TRUE(store.replaceAlert(fired));
    QCoreApplication::processEvents();
    // Looked up anew by row number each time, because a deletion moves the rows and a kept pointer
    // could belong to a button that is going away.
    const auto deleteButton = [&](int row) {
        return content->alertRows().value(row)->findChild<QPushButton*>(QStringLiteral("deleteAlert"));
    };
    const auto deleteByKeyboard = [&](QWidget* button) {
        ASSERT_NE(button, nullptr);
        // Focus comes first, as with Tab, since the page can only pass on the keyboard if the
        // button had it. Space then presses and releases the button.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
    };
    // Of rows 0, 1 and 2 the last goes, so there is no row after it and the focus falls back to
    // row 1.
    deleteByKeyboard(deleteButton(2));
    ASSERT_EQ(store.alerts().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), deleteButton(1)) << "on the row before, the last having gone";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());

    // Of the two rows left the first goes. The triggered one moves up from 1 to 0 and takes the
    // focus.
    deleteByKeyboard(deleteButton(0));
    ASSERT_EQ(store.alerts().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), deleteButton(0)) << "on the row now first";
    // Uses the focused button itself, so the last deletion works only if the one before left the
    // keyboard on a real Delete button.
    deleteByKeyboard(QApplication::focusWidget());
    EXPECT_TRUE(store.alerts().empty());
    EXPECT_EQ(QApplication::focusWidget(), content->priceField());
}

// A screen reader's user acts on an alert's row as a click does: Toggle on its "Active" switch pauses the
// alert and arms it again, Press on "Delete alert" removes it from the store.
TEST_F(AlertsPageTest, AnAlertsSwitchAndDeleteActThroughTheirAccessibleActions)
{
    auto content = page();
    content->setPriceText(QStringLiteral("70000"));
    content->addAlert();
    ASSERT_EQ(store.alerts().size(), 1u);
    ASSERT_TRUE(store.alerts()[0].isActive);
    QCoreApplication::processEvents();
    // The row's "Active" switch and its "Delete alert" button, as a screen reader reaches them.
    const auto control = [&](const QString& name) -> QAccessibleInterface* {
        // Goes through the switches and push buttons of every row and compares the name a screen
        // reader would read out. A control without an accessible interface is passed over, and no
        // match gives null, which the test checks before each use.
        for (SettingsRow* row : content->alertRows()) {
            QList<QWidget*> controls;
            for (SettingsSwitch* toggle : row->findChildren<SettingsSwitch*>())
                controls.append(toggle);
            for (QPushButton* button : row->findChildren<QPushButton*>())
                controls.append(button);
            for (QWidget* widget : controls)
                if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
                    read && read->text(QAccessible::Name) == name)
                    return read;
        }
        return nullptr;
    };
    // With a single alert in the store the name alone is enough to find the right control.
    QAccessibleInterface* active = control(QStringLiteral("Active"));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->role(), QAccessible::CheckBox);
    EXPECT_TRUE(active->state().checked);
    ASSERT_TRUE(
        active->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    active->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(store.alerts()[0].isActive) << "Toggle paused the alert";
    QCoreApplication::processEvents();
    // Fetched again after the change, because the row may have been rebuilt and the earlier
    // interface would then belong to a switch that is gone.
    active = control(QStringLiteral("Active"));
    ASSERT_NE(active, nullptr);
    EXPECT_FALSE(active->state().checked);
    active->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(store.alerts()[0].isActive) << "Toggle armed it again";
    QCoreApplication::processEvents();

    QAccessibleInterface* remove = control(QStringLiteral("Delete alert"));
    ASSERT_NE(remove, nullptr);
    remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt's push button answers a press with an animated click.
    EXPECT_TRUE(test::waitUntil([&] { return store.alerts().empty(); }));
}

TEST_F(AlertsPageTest, AFullStoreSaysSoAndKeepsTheTypedPrice)
{
    auto content = page();
    // Prices from 1000 upwards, one per alert, so every add is a new alert and none can be turned
    // down as a repeat.
    for (int i = 0; i < PriceAlertStore::kMaxAlerts; ++i) {
        content->setPriceText(QString::number(1000 + i));
        content->addAlert();
    }
    ASSERT_EQ(store.alerts().size(), size_t(PriceAlertStore::kMaxAlerts));
    // The alert that fills the store is still accepted without a message; it is the next one that
    // is refused.
    EXPECT_EQ(content->formMessage(), std::nullopt);
    content->setPriceText(QStringLiteral("5"));
    content->addAlert();
    EXPECT_EQ(content->formMessage(), QStringLiteral("You can keep up to 50 alerts."));
    // The refused price stays in the field, so the user can delete an alert and add this one
    // without typing it again.
    EXPECT_EQ(content->priceText(), QStringLiteral("5"));
    EXPECT_EQ(store.alerts().size(), size_t(PriceAlertStore::kMaxAlerts));
}

// Passes the answer on unchanged and counts it, failures included. The task is taken by value and
// so lives as long as this coroutine; the counter is a reference and has to outlive it.
Task<MarketResult<QList<CryptoPrice>>> counted(Task<MarketResult<QList<CryptoPrice>>> prices, int& answered)
{
    MarketResult<QList<CryptoPrice>> answer = co_await prices;
    ++answered;
    co_return answer;
}

// The page fetches the price of a coin the alert centre does not follow: once each time it is shown,
// again when the coin changes, never while hidden; a failed fetch leaves the form without a price.
TEST_F(AlertsPageTest, FetchesItsOwnPriceWhileShown)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString products = QStringLiteral("/api/v3/brokerage/market/products");
    test::FixtureServer server;
    server.on(products,
              test::FixtureServer::json(test::wireSample(QStringLiteral("coinbase-products.json"))));
    ManualScheduler scheduler{clock};
    QtMarketHTTPClient client{scheduler};
    QTemporaryDir dir;
    MarketListingCache cache{dir.path()};
    FixedFXRateSource fx;
    MarketDataRouter::Providers providers;
    providers.push_back(std::make_unique<CoinbaseProvider>(client, cache, clock, server.origin()));
    MarketDataPolicy policy = MarketDataPolicy::defaults();
    policy.providerOrder = {MarketProviderID::coinbase()};
    MarketDataRouter router(
        policy, std::move(providers), fx, clock, [] { return 0.0; }, nullptr);
    // Both are filled through references held by the page's fetch function, so they are declared
    // before the page and outlive it.
    QStringList asked;
    int answered = 0;
    AlertsSettingsContent content(AlertsSettingsContent::Services{
        store, settings, clock, customCoins, nullptr, nullptr, [&](QStringList coins, QString currency) {
            // Noted when the fetch is asked for, while the counter moves only once it is answered.
            // The two together tell a fetch not made from one still under way.
            asked.append(coins.join(QLatin1Char(',')) + QLatin1Char(' ') + currency);
            return counted(router.prices(std::move(coins), std::move(currency)), answered);
        }});
    content.resize(600, 700);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.isEmpty()) << "nothing is fetched before the page is shown";

    content.show();
    ASSERT_TRUE(test::waitUntil([&] { return content.selectedCoinPrice().has_value(); }));
    EXPECT_DOUBLE_EQ(*content.selectedCoinPrice(), 68925.98);
    EXPECT_EQ(asked, QStringList{QStringLiteral("BTC USD")});
    // The placeholder is the fetched price without its cents: 68925.98 becomes $68,926.
    EXPECT_EQ(content.priceField()->placeholderText(), QStringLiteral("$68,926"));
    // The alert would fire above 60000, but the coin is at 68925.98 already, so it is refused.
    content.setPriceText(QStringLiteral("60000"));
    content.addAlert();
    EXPECT_EQ(content.formMessage(), QStringLiteral("BTC is already above that price."))
        << "the fetched price takes part in the side check";

    // Another coin: its own fetch; the sample lists no ETH, so the form has no price for it.
    content.setCoin(QStringLiteral("ETH"));
    // The old coin's price must go at once, before the new answer is there, or ETH would be
    // checked against the price of BTC.
    EXPECT_EQ(content.selectedCoinPrice(), std::nullopt);
    // Waits until the fetch for ETH is over. Without this, the missing price checked next could
    // just mean that the answer was still on its way.
    ASSERT_TRUE(test::waitUntil([&] { return answered == 2; }));
    EXPECT_EQ(asked.last(), QStringLiteral("ETH USD"));
    EXPECT_EQ(content.selectedCoinPrice(), std::nullopt);
    EXPECT_EQ(content.priceField()->placeholderText(), QStringLiteral("0"));

    content.hide();
    // The coin changes while the page is hidden. The fetch for it is made up for by the next
    // showing, which is the third in the list.
    content.setCoin(QStringLiteral("BTC"));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 2) << "no fetch while hidden";
    content.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 3) << "one fetch per showing";
    // The coin is the same and its price may already be known, but a new showing asks again.
    content.hide();
    content.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 4);
    // Lets every fetch finish before the test ends, since they work with the router, the client
    // and the server that are local to it.
    ASSERT_TRUE(test::waitUntil([&] { return answered == 4; }));
    EXPECT_DOUBLE_EQ(content.selectedCoinPrice().value_or(0), 68925.98);
}

TEST(AlertListStatusTest, AlreadyPastTheTarget)
{
    using AlertListStatus::alreadyPastMessage;
    // The target comes first, then the price. Being exactly at the target counts as past it, in
    // both directions.
    EXPECT_EQ(alreadyPastMessage(QStringLiteral("BTC"), Direction::above, 100, 100),
              QStringLiteral("BTC is already above that price."));
    EXPECT_EQ(alreadyPastMessage(QStringLiteral("BTC"), Direction::below, 100, 100),
              QStringLiteral("BTC is already below that price."));
    // 101 has not been reached at a price of 100, so there is nothing to say.
    EXPECT_EQ(alreadyPastMessage(QStringLiteral("BTC"), Direction::above, 101, 100), std::nullopt);
    // Without a price the side cannot be judged, so the alert is let through rather than refused.
    EXPECT_EQ(alreadyPastMessage(QStringLiteral("BTC"), Direction::below, 100, std::nullopt), std::nullopt);
}

} // namespace
