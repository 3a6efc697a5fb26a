// Price alerts: the per-alert state machine, the store's stored form, the evaluation of price lists and
// the banner texts of a firing.
#include "markets/alerts/AlertBanner.h"
#include "markets/alerts/AlertListStatus.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/DetailFormatting.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/FXRateSource.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;

namespace {

using Step = PriceAlert::Step;
using Direction = PriceAlert::Direction;

// Builds an active alert that has never fired. A test that needs another state sets the fields
// itself or drives the alert there with advance.
PriceAlert makeAlert(double target, Direction direction = Direction::above,
                     QString coin = QStringLiteral("BTC"), QString currency = QStringLiteral("USD"))
{
    // Each call makes a new id, so alerts with equal targets stay distinct in a store, where
    // setRepeat, rearm and replaceAlert find them by id. The coin text fills both coin arguments.
    PriceAlert alert(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), true, coin, coin);
    alert.targetPrice = target;
    alert.direction = direction;
    alert.currency = std::move(currency);
    // A fixed creation time keeps the alerts independent of the machine's clock.
    alert.createdAt = 800000000;
    return alert;
}

// Works on a copy and goes through applyRepeat, so its limits hold here too: a cool-down under 900
// s would come back as 900.
PriceAlert repeating(PriceAlert alert, double cooldown = 3600)
{
    alert.applyRepeat(RepeatChoice::everyTime(cooldown));
    return alert;
}

// Builds one row of a price list. Without a separate dollar price the row belongs to a USD list,
// where price and usdPrice are the same number. A row for a list in another currency needs usd
// passed in.
CryptoPrice priced(const QString& coin, double price, std::optional<double> usd = std::nullopt)
{
    CryptoPrice p;
    p.coinId = coin;
    p.symbol = coin;
    p.price = price;
    p.usdPrice = usd ? usd : std::optional(price);
    p.image = QStringLiteral("https://img.example/") + coin;
    return p;
}

// Tasks hand their results over on the event loop's next turns.
void drainEvents()
{
    // One turn may only resume a task that then queues the next step, so several are run. The
    // fixed bound keeps a task that never finishes from hanging the test.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

// Runs scripted readings through advance and compares the step each one returns. The order within
// a script matters, because each reading acts on the state the previous one left.
TEST(PriceAlert, ReadingsDriveTheStateMachine)
{
    struct Reading {
        double at;
        double price;
        Step expected;
    };
    struct Case {
        const char* name;
        PriceAlert alert;
        std::vector<Reading> readings;
    };
    const PriceAlert above100 = makeAlert(100);
    // Starts as if it had fired at 0 and still waits for the price to move back, so the script
    // covers the way from a firing to the next one without playing the first firing.
    PriceAlert firedBelow = repeating(makeAlert(50, Direction::below));
    firedBelow.triggeredAt = 0;
    firedBelow.awaitsReset = true;
    // A crossing fires on a second reading at most 600 s after the first. At 601 s the late
    // reading becomes a new first one, so 1000 fires, being 399 s after 601. The last script needs
    // both locks released: a below alert at 50 resets 0.5 % past its target, at 50.25, so 50.2 is
    // too little and 50.3 enough. The readings at 49 then still return none until the 3600 s
    // cool-down ends, with 3600 itself already outside it.
    const std::vector<Case> cases{
        {"two readings within the window", above100, {{0, 100, Step::pending}, {600, 100, Step::fired}}},
        {"a reading between drops the first",
         above100,
         {{0, 100, Step::pending}, {10, 99.9, Step::none}, {20, 100, Step::pending}}},
        {"601 s restarts",
         above100,
         {{0, 100, Step::pending}, {601, 100, Step::pending}, {1000, 101, Step::fired}}},
        {"zero and NaN never start", above100, {{0, 0, Step::none}, {1, std::nan(""), Step::none}}},
        {"reset band, then cool-down",
         firedBelow,
         {{10, 50.2, Step::none},
          {20, 50.3, Step::reset},
          {30, 49, Step::none},
          {40, 49, Step::none},
          {3600, 49, Step::pending},
          {3610, 49, Step::fired}}},
    };
    for (const Case& c : cases) {
        // advance changes the alert, so each script gets its own copy. Three scripts start from
        // the same above100 and must not see each other's pending crossing.
        PriceAlert alert = c.alert;
        for (const Reading& r : c.readings)
            EXPECT_EQ(alert.advance(r.at, r.price), r.expected) << c.name << " at " << r.at;
    }

    // A one-time alert switches itself off when it fires, so the reading at 6 does nothing
    // although 101 is above the target. The recorded price is the second reading's, 100.5, unlike
    // a firing through confirm.
    PriceAlert once = above100;
    once.advance(0, 100);
    EXPECT_EQ(once.advance(5, 100.5), Step::fired);
    EXPECT_EQ(once.triggeredPrice, 100.5);
    EXPECT_FALSE(once.isActive);
    EXPECT_TRUE(once.isTriggered());
    EXPECT_EQ(once.advance(6, 101), Step::none);
}

// With the firing time ahead of the readings, a plain comparison would keep the alert silent for
// days. Here the wait is bounded by the cool-down counted from the first reading: 0 + 900 = 900,
// so 899 is still silent and 900 starts a crossing.
TEST(PriceAlert, AFiringInTheFutureCoolsDownNoLongerThanItsLength)
{
    PriceAlert alert = repeating(makeAlert(100), 900);
    alert.triggeredAt = 1'000'000; // the clock was set back by days
    EXPECT_EQ(alert.advance(0, 101), Step::none);
    EXPECT_EQ(alert.advance(899, 101), Step::none);
    EXPECT_EQ(alert.advance(900, 101), Step::pending);
    EXPECT_EQ(alert.advance(901, 101), Step::fired);
}

// confirm lets a price from another source stand in for the second reading, so a crossing need not
// wait for the next list.
TEST(PriceAlert, SecondSourceConfirmsAPendingCrossing)
{
    // The second source may fall slightly short of the target, since two sources rarely agree
    // exactly: for 100, 99.9 still confirms and 99.8 does not. A price of 0 counts as no
    // confirmation.
    for (const auto& [second, fires] :
         std::vector<std::pair<double, bool>>{{99.9, true}, {99.8, false}, {0, false}}) {
        PriceAlert alert = makeAlert(100);
        alert.advance(0, 100.4);
        EXPECT_EQ(alert.confirm(30, second), fires) << second;
        if (fires) {
            EXPECT_EQ(alert.triggeredPrice, 100.4) << "the first reading's price is recorded";
            EXPECT_EQ(alert.triggeredAt, 30);
            EXPECT_FALSE(alert.pendingSince);
        }
    }
    // The 600 s window holds for confirm as well, so even a price past the target cannot confirm a
    // crossing that is 601 s old.
    PriceAlert late = makeAlert(100);
    late.advance(0, 101);
    EXPECT_FALSE(late.confirm(601, 101));
}

TEST(PriceAlert, RearmRepeatAndCooldownTexts)
{
    PriceAlert alert = makeAlert(100);
    // Two readings above the target fire the alert and switch it off, which gives rearm something
    // to undo.
    alert.advance(0, 120);
    alert.advance(1, 120);
    alert.rearm(std::nullopt);
    EXPECT_TRUE(alert.isActive);
    EXPECT_FALSE(alert.awaitsReset);
    EXPECT_FALSE(alert.triggeredAt);
    // With the price already past the target, 120 against 100, the alert must first see it move
    // back. Without that wait it would fire again at once on a crossing the user already knows of.
    alert.rearm(120);
    EXPECT_TRUE(alert.awaitsReset);

    // Cool-downs are brought into range and not refused: 60 s is raised to the 900 s minimum, and
    // infinity, which names no usable length, becomes the default of 3600 s. Choosing once leaves
    // the cool-down as it was.
    alert.applyRepeat(RepeatChoice::everyTime(60));
    EXPECT_EQ(alert.cooldown, 900);
    alert.applyRepeat(RepeatChoice::everyTime(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(alert.cooldown, 3600);
    alert.applyRepeat(RepeatChoice::once());
    EXPECT_EQ(alert.repeatMode, PriceAlert::RepeatMode::once);
    EXPECT_EQ(alert.cooldown, 3600);

    // Hours are cut and not rounded, so 5400 s, one and a half hours, reads "1 h". A value under
    // the minimum is shown as the minimum, so 10 s reads "15 min".
    const std::vector<std::pair<double, const char*>> texts{{900, "15 min"},  {3600, "1 h"}, {14400, "4 h"},
                                                            {86400, "1 day"}, {5400, "1 h"}, {10, "15 min"}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(cooldownText(seconds), QString::fromUtf8(text)) << seconds;
    EXPECT_EQ(RepeatChoice::allChoices().size(), 5u);
    EXPECT_EQ(RepeatChoice::everyTime(3600).shortTitle(), QStringLiteral("Repeats · 1 h"));
    EXPECT_EQ(RepeatChoice::everyTime(900).title(), QStringLiteral("Every time, at most every 15 min"));
}

TEST(PriceAlert, StoredFormDefaultsAndDropsThePendingCrossing)
{
    PriceAlert alert = makeAlert(100);
    alert.advance(0, 101);
    ASSERT_TRUE(alert.pendingSince);
    const QJsonObject json = alert.toJson();
    // The count pins the stored form: a field that is written for every alert changes it, and
    // records stored earlier will not have that field, so fromJson must cope without it.
    EXPECT_EQ(json.size(), 11); // no trigger yet, no pending crossing
    std::optional<PriceAlert> back = PriceAlert::fromJson(json);
    ASSERT_TRUE(back);
    // A pending crossing is left out of the JSON, so the original has to drop its own before the
    // two can be equal. After a restart a crossing therefore starts over with a new first reading.
    alert.clearPending();
    EXPECT_EQ(*back, alert);

    // Records lacking the three repeat fields must still load, as one-time alerts with the default
    // cool-down and no wait for a reset.
    QJsonObject bare = json;
    for (const char* key : {"repeatMode", "cooldown", "awaitsReset"})
        bare.remove(QLatin1String(key));
    back = PriceAlert::fromJson(bare);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->repeatMode, PriceAlert::RepeatMode::once);
    EXPECT_EQ(back->cooldown, 3600);
    EXPECT_FALSE(back->awaitsReset);

    // Bad values are treated by kind. An unknown repeat mode falls back to once and a number out
    // of range is raised to 900, but a cool-down of the wrong type makes the whole record
    // unreadable. The unknown mode stays in place for the last check, so the refusal comes from
    // the text cool-down alone.
    bare[QStringLiteral("repeatMode")] = QStringLiteral("sometimes");
    bare[QStringLiteral("cooldown")] = 10;
    EXPECT_EQ(PriceAlert::fromJson(bare)->cooldown, 900);
    EXPECT_EQ(PriceAlert::fromJson(bare)->repeatMode, PriceAlert::RepeatMode::once);
    bare[QStringLiteral("cooldown")] = QStringLiteral("10");
    EXPECT_FALSE(PriceAlert::fromJson(bare));
}

TEST(PriceAlertStore, KeepsUnreadableElementsInPlaceAndCapsAtFifty)
{
    test::TempDefaults defaults;
    const PriceAlert first = makeAlert(10);
    const PriceAlert second = makeAlert(20);
    // A record without its creation date is unreadable, so unlike the repeat fields this one has
    // no default.
    QJsonObject noDate = makeAlert(30).toJson();
    noDate.remove(QStringLiteral("createdAt"));
    const QJsonArray stored{first.toJson(), noDate, QStringLiteral("future"), second.toJson()};
    defaults->set(QStringLiteral("priceAlerts"), QJsonDocument(stored).toJson(QJsonDocument::Compact));

    PriceAlertStore store(*defaults);
    ASSERT_EQ(store.alerts(), (std::vector<PriceAlert>{first, second}));
    EXPECT_EQ(store.unreadableCount(), 2);
    // The change is saved at once, without a call to save, which is why the defaults can be read
    // right after it.
    store.setRepeat(second.id, RepeatChoice::everyTime(60));
    EXPECT_EQ(store.alerts()[1].cooldown, 900);
    const QJsonArray written =
        QJsonDocument::fromJson(*defaults->data(QStringLiteral("priceAlerts"))).array();
    // The store's index and the stored index differ: second is alerts()[1] but element 3 of the
    // array, because the two unreadable elements keep places 1 and 2. Writing only the readable
    // alerts would lose data that cannot be rebuilt.
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[1], QJsonValue(noDate));
    EXPECT_EQ(written[2], QJsonValue(QStringLiteral("future")));
    EXPECT_EQ(written[3].toObject().value(QStringLiteral("cooldown")), 900);

    // Fills the list from 2 to 49, so the next add takes the last place and the one after it is
    // refused. The cap counts readable alerts, so the two unreadable elements take up no room.
    // ASSERT leaves the test on a failed add, which would otherwise loop forever.
    while (store.alerts().size() < 49)
        ASSERT_EQ(store.add(makeAlert(1)), PriceAlertStore::AddResult::added);
    EXPECT_EQ(store.add(makeAlert(2)), PriceAlertStore::AddResult::added);
    EXPECT_EQ(store.add(makeAlert(3)), PriceAlertStore::AddResult::full);
    EXPECT_EQ(store.alerts().size(), 50u);

    // An import replaces the whole list, unreadable elements too; what it cannot store it leaves out.
    store.setAlerts({first, makeAlert(std::numeric_limits<double>::quiet_NaN())});
    store.save();
    // The one element left is first: the fifty alerts and both unreadable elements are gone, and
    // the NaN target was left out.
    EXPECT_EQ(QJsonDocument::fromJson(*defaults->data(QStringLiteral("priceAlerts"))).array().size(), 1);
}

// An alert holding a number that cannot be stored is refused: the caller hears of it, the list does not
// keep it, and the changes after it are saved.
TEST(PriceAlertStore, ARefusedAlertIsNotKeptAndTheOthersAreStillSaved)
{
    test::TempDefaults defaults;
    PriceAlertStore store(*defaults);
    const PriceAlert first = makeAlert(10);
    ASSERT_EQ(store.add(first), PriceAlertStore::AddResult::added);
    // JSON has no form for NaN or infinity. Both are tried in the target, the creation time and,
    // through replaceAlert, the price of a firing.
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        PriceAlert broken = makeAlert(20);
        broken.targetPrice = bad;
        EXPECT_EQ(store.add(broken), PriceAlertStore::AddResult::notStorable);
        PriceAlert late = makeAlert(30);
        late.createdAt = bad;
        EXPECT_EQ(store.add(late), PriceAlertStore::AddResult::notStorable);
        // A copy keeps the id of first, so replaceAlert finds its alert and the refusal is due to
        // the number alone.
        PriceAlert fired = first;
        fired.triggeredPrice = bad;
        EXPECT_FALSE(store.replaceAlert(fired));
    }
    EXPECT_EQ(store.alerts(), std::vector<PriceAlert>{first});
    EXPECT_EQ(AlertListStatus::notAddedMessage(PriceAlertStore::AddResult::notStorable),
              QStringLiteral("The alert could not be saved."));
    // A reading at a time that cannot be stored starts no crossing.
    EXPECT_TRUE(store.evaluate({priced(first.coinId, 11)}, first.currency, std::nullopt, std::nan(""))
                    .pending.empty());
    // Besides returning no pending crossing, evaluate must leave the alert itself unchanged.
    // Otherwise a NaN time would sit in the list as the start of a crossing.
    EXPECT_EQ(store.alerts(), std::vector<PriceAlert>{first});

    const PriceAlert second = makeAlert(40);
    ASSERT_EQ(store.add(second), PriceAlertStore::AddResult::added);
    store.setRepeat(second.id, RepeatChoice::everyTime(14400));
    // Reads through reopened defaults and not the store in memory, so the check shows that saving
    // still worked after the refusals.
    const std::vector<PriceAlert> reread = PriceAlertStore(*defaults.reopen()).alerts();
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread[1].id, second.id);
    EXPECT_EQ(reread[1].cooldown, 14400);
}

TEST(PriceAlertStore, ANonListIsKeptAsideAndOperationsKeepTheOrder)
{
    test::TempDefaults defaults;
    defaults->set(QStringLiteral("stockAlerts"), QByteArray("{\"not\": \"a list\"}"));
    {
        PriceAlertStore store(*defaults, QStringLiteral("stockAlerts"));
        EXPECT_TRUE(store.alerts().empty());
        // A value that is not a list cannot be kept element by element, so it moves as a whole to
        // the store's key with ".unreadable" added. The expected text lacks the space after the
        // colon because the content is compared in compact JSON.
        EXPECT_EQ(defaults->data(QStringLiteral("stockAlerts.unreadable")),
                  QByteArray("{\"not\":\"a list\"}"))
            << "kept as the record it is";
    }

    PriceAlertStore store(*defaults);
    for (double target : {30.0, 10.0, 20.0})
        store.add(makeAlert(target, Direction::above, QStringLiteral("SOL")));
    store.add(makeAlert(5, Direction::above, QStringLiteral("ETH")));
    std::vector<double> targets;
    for (const PriceAlert& alert : store.alertsFor(QStringLiteral("SOL")))
        targets.push_back(alert.targetPrice);
    // alertsFor sorts by target, while alerts() keeps the order of adding. The first element below
    // is therefore still the alert at 30.
    EXPECT_EQ(targets, (std::vector<double>{10, 20, 30}));

    const QString id = store.alerts()[0].id;
    PriceAlert waiting = repeating(store.alerts()[0]);
    waiting.triggeredAt = 5;
    waiting.awaitsReset = true;
    store.replaceAlert(waiting);
    // Switching off changes only the active flag. The last firing and the wait for a reset stay,
    // so the alert does not lose its history by being paused.
    store.rearm(id, false, std::nullopt);
    EXPECT_FALSE(store.alerts()[0].isActive);
    EXPECT_TRUE(store.alerts()[0].awaitsReset);
    EXPECT_EQ(store.alerts()[0].triggeredAt, 5);
    // Switching on decides the wait anew from the given price. Against the target of 30, 25 has
    // not crossed, so no wait is needed; 35 has, so the alert must first see a dip.
    store.rearm(id, true, 25);
    EXPECT_FALSE(store.alerts()[0].awaitsReset) << "short of the target";
    store.rearm(id, true, 35);
    EXPECT_TRUE(store.alerts()[0].awaitsReset);
    // The three SOL alerts and the ETH one. An alert waiting for its reset still counts as active.
    EXPECT_EQ(store.activeCount(), 4);

    store.removeAlerts(QStringLiteral("SOL"));
    EXPECT_EQ(store.alerts().size(), 1u);
    // A second store on the same defaults must see the same list, which shows that the removal was
    // saved.
    EXPECT_EQ(PriceAlertStore(*defaults).alerts(), store.alerts());
}

namespace {

// A rate source that answers when told to.
class HeldRates final : public FXRateSource {
public:
    // Counts the request before answering, so a test can tell how often the centre asked. The
    // rates are read when the body runs, so a test sets them before it triggers a refresh.
    Task<FXRateSet> currentRates() override
    {
        ++asked;
        co_return rates;
    }
    FXRateSet rates;
    int asked = 0;
};

struct CenterFixture {
    CenterFixture()
    {
        FXRateSet set = FXRateSet::builtIn();
        set.unitsPerUSD.insert(QStringLiteral("EUR"), 0.9);
        // Approximate rates only clear pending crossings, so the set must be marked exact for
        // converted prices to start or confirm one.
        set.isApproximate = false;
        PriceAlertCenter::Environment env{
            .store = store, .settings = settings, .clock = clock, .fxSource = fx};
        env.rates = set;
        // The asset is taken by value because a coroutine may run on after its caller's argument
        // is gone. With secondPrice left empty, the source answers that it has no price.
        env.secondOpinion = [this](AssetID asset) -> Task<std::optional<double>> {
            asked.push_back(asset.symbol());
            co_return secondPrice;
        };
        env.announce = [this](const FiredAlert& f) { fired.push_back(f); };
        env.prepareNotifier = [] {};
        center = std::make_unique<PriceAlertCenter>(env);
    }
    double now() const { return referenceSeconds(clock.now()); }

    // Members are built in this order and destroyed in reverse. The settings and the store need
    // the defaults first, and the centre comes last so that it goes before everything its
    // environment refers to.
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore store{*defaults};
    ManualClock clock;
    HeldRates fx;
    std::optional<double> secondPrice;
    QStringList asked;
    std::vector<FiredAlert> fired;
    std::unique_ptr<PriceAlertCenter> center;
};

} // namespace

TEST(PriceAlertEvaluation, ConvertsSkipsAndConfirmsOncePerCoin)
{
    CenterFixture f;
    FXRateSet rates = FXRateSet::builtIn();
    rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.9);
    rates.isApproximate = false;

    // 100 dollars at 0.9 make 90 euros, just above the target of 89. Comparing the unconverted 100
    // would cross too, so the check of pendingPrice against 90 is what proves the conversion.
    const PriceAlert eur = makeAlert(89, Direction::above, QStringLiteral("ETH"), QStringLiteral("EUR"));
    const PriceAlert btc = makeAlert(1, Direction::above, QStringLiteral("SOL"), QStringLiteral("BTC"));
    f.store.setAlerts({eur, btc});
    auto result = f.store.evaluate({priced(QStringLiteral("ETH"), 100), priced(QStringLiteral("SOL"), 150)},
                                   QStringLiteral("USD"), rates, 0);
    ASSERT_EQ(result.pending.size(), 1u) << "the BTC alert is skipped on a USD list";
    EXPECT_EQ(f.store.alerts()[0].pendingPrice, 90);
    EXPECT_NEAR(*result.pending[0].unitsPerUSD, 0.9, 1e-12);
    EXPECT_FALSE(f.store.alerts()[1].pendingSince);

    rates.isApproximate = true;
    // With exact rates this second reading, 10 s after the first, would fire. An approximate rate
    // could push a price over the target by its own error, so it must neither start nor confirm a
    // crossing.
    result = f.store.evaluate({priced(QStringLiteral("ETH"), 100)}, QStringLiteral("USD"), rates, 10);
    EXPECT_TRUE(result.fired.empty());
    EXPECT_FALSE(f.store.alerts()[0].pendingSince) << "an approximate price only clears";

    // Two pending alerts on a coin: one request; a DEX token is never sent.
    const QString dex = QStringLiteral("dex:solana:So11111111111111111111111111111111111111112");
    f.store.setAlerts({makeAlert(100), makeAlert(99), makeAlert(1, Direction::above, dex)});
    f.secondPrice = 101;
    f.center->receive({priced(QStringLiteral("BTC"), 101), priced(dex, 2)}, QStringLiteral("usd"));
    // The second price arrives through a task, so nothing has fired by the time receive returns.
    drainEvents();
    // Comparing the whole list checks both halves at once: BTC was asked for once although two
    // alerts wait on it, and the DEX token does not appear.
    EXPECT_EQ(f.asked, QStringList{QStringLiteral("BTC")});
    ASSERT_EQ(f.fired.size(), 2u);
    EXPECT_EQ(f.fired[0].price, 101);
    EXPECT_EQ(f.fired[0].imageURL, QStringLiteral("https://img.example/BTC"));
    EXPECT_TRUE(f.store.alerts()[2].pendingSince) << "the DEX crossing waits for the next list";
    // The list came in as "usd". The centre stores the code in upper case, so it matches the
    // currency written in the alerts.
    EXPECT_EQ(f.center->latestCurrency(), QStringLiteral("USD"));
    const auto current = f.center->currentPrice(f.store.alerts()[0]);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->price, 101);

    // Switched off: prices are kept, nothing is evaluated.
    f.settings.priceAlertsEnabled.set(false);
    f.store.setAlerts({makeAlert(100)});
    f.center->receive({priced(QStringLiteral("BTC"), 150)}, QStringLiteral("USD"));
    // 150 is well above 100 and would start a crossing if alerts were on. The stored price still
    // moves from 101 to 150, so the price display does not depend on the switch.
    EXPECT_FALSE(f.store.alerts()[0].pendingSince);
    EXPECT_EQ(f.center->latestPrices().value(QStringLiteral("BTC")).price, 150);
}

TEST(PriceAlertEvaluation, RatesRefreshOnlyForAnotherCurrency)
{
    CenterFixture f;
    // Neither alert needs a currency rate on a EUR list: rates are counted per dollar, so a USD
    // alert can use the dollar price directly, and a price in BTC is not covered by currency
    // rates.
    f.store.setAlerts(
        {makeAlert(100), makeAlert(1, Direction::above, QStringLiteral("ETH"), QStringLiteral("BTC"))});
    f.center->receive({}, QStringLiteral("EUR"));
    EXPECT_EQ(f.fx.asked, 0);
    f.store.setAlerts({makeAlert(100, Direction::above, QStringLiteral("BTC"), QStringLiteral("GBP"))});
    f.fx.rates = FXRateSet::builtIn();
    f.fx.rates.unitsPerUSD.insert(QStringLiteral("GBP"), 0.5);
    f.center->receive({}, QStringLiteral("EUR"));
    EXPECT_TRUE(f.center->isRefreshingRates());
    // A second list while the refresh is still running must join it and not start another, hence a
    // count of 1 after the events are drained.
    f.center->receive({}, QStringLiteral("EUR"));
    drainEvents();
    EXPECT_EQ(f.fx.asked, 1);
    EXPECT_EQ(f.center->fxRates().rate(QStringLiteral("GBP")), 0.5);
}

// Every place that shows an alert's price (banner, desktop notification, the alert list, the composer's
// "now" line, all through formatPrice) writes it as the coin page's price does: grouped, the symbol
// before the number, no space, also where the desktop's language is the C locale.
TEST(AlertBanner, PricesReadAlikeEverywhere)
{
    // A default-constructed QLocale is a copy of the current default, taken before the loop
    // changes it. The default is shared by the whole process, so it is put back for the tests that
    // follow.
    const QLocale previous;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        PriceAlert btc = makeAlert(68000, Direction::above, QStringLiteral("BTC"));
        const AlertBanner banner = AlertBanner::from({btc, 68926.4, std::nullopt});
        EXPECT_EQ(banner.title(), QStringLiteral("BTC rose above $68,000")) << qPrintable(locale.name());
        EXPECT_EQ(banner.subtitle(), QStringLiteral("Now $68,926")) << qPrintable(locale.name());
        EXPECT_EQ(banner.notificationBody(), QStringLiteral("Now $68,926.")) << qPrintable(locale.name());
        // The reset level is 0.5 % under the target: 68,000 × 0.995 = 67,660, the same band the
        // state machine uses.
        EXPECT_EQ(AlertListStatus::resetText(btc), QStringLiteral("Again after a dip below $67,660"))
            << qPrintable(locale.name());
        EXPECT_EQ(formatPrice(QStringLiteral("USD"), 1234567.8), QStringLiteral("$1,234,568"))
            << qPrintable(locale.name());
    }
    QLocale::setDefault(previous);
    // The coin page's hero price in the same words.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // heroPriceText is handed its locale, while formatPrice gets none, so the default has to be
    // set to the same one for a fair comparison.
    QLocale::setDefault(english);
    EXPECT_EQ(formatPrice(QStringLiteral("USD"), 68926.4),
              heroPriceText(68926.4, QStringLiteral("USD"), english));
    QLocale::setDefault(previous);
}

TEST(AlertBanner, TextsOfAFiring)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PriceAlert sol = makeAlert(150, Direction::above, QStringLiteral("SOL"));
    const AlertBanner banner = AlertBanner::from({sol, 151.25, std::nullopt});
    const NotchNotification notice = banner.notification();
    EXPECT_EQ(notice.key(), QStringLiteral("price:SOL"));
    // A price of this size keeps two decimals, even when they are zeros, whereas the prices in the
    // tens of thousands above are rounded to whole units.
    EXPECT_EQ(notice.title, QStringLiteral("SOL rose above $150.00"));
    EXPECT_EQ(notice.subtitle, QStringLiteral("Now $151.25"));
    EXPECT_EQ(banner.notificationBody(), QStringLiteral("Now $151.25."));
    EXPECT_EQ(notice.duration, std::chrono::seconds(7));
    // Checked with ASSERT because std::get throws when the variant holds another alternative.
    ASSERT_TRUE(std::holds_alternative<NotchNotification::OpenCoin>(notice.onTap));
    EXPECT_EQ(std::get<NotchNotification::OpenCoin>(notice.onTap).id, QStringLiteral("SOL"));
    QLocale::setDefault(previous);
}
