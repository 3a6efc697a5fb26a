/*
 * Exercises the helpers that a notch view updates on each render: they copy drawn sizes and banner
 * frames into a NotchGeometryModel, register the view with the price and stock stores, and measure
 * the closed coin pill. Each test calls update() with a render's inputs, changes a setting, a
 * store or the screen, and counts the resulting callbacks. The counts matter as much as the
 * values, since equal input has to stay silent. Inner scopes end a helper's life to show that its
 * registration or frame goes with it.
 */
#include "markets/crypto/ClosedCoinWidthSync.h"
#include "markets/crypto/PriceStoreLink.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/StockStoreLink.h"
#include "notch/NotchBannerFrameReporter.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchGeometrySync.h"
#include "notch/NotchTestSupport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A notch view's surroundings: settings, a price store over a fake service, a view model and the
// panel's geometry model.
class ModifierTest : public ::testing::Test, public test::NotchModelsHarness {
protected:
    ModifierTest()
    {
        viewModel = makeViewModel();
        geometry.onFootprintChange = [this] { ++footprintChanges; };
    }

    // Only the height offset varies between callers; the housing stays 200 wide and the notch 32
    // high, so an offset of -4 gives a closed height of 28.
    static NotchScreenMetrics notchMetrics(double heightOffset)
    {
        NotchScreenMetrics metrics;
        metrics.housingWidth = 200;
        metrics.notchHeight = 32;
        metrics.sizePreference.heightOffset = heightOffset;
        return metrics;
    }

    std::unique_ptr<CryptoViewModel> viewModel;
    NotchGeometryModel geometry{QStringLiteral("A"), notchMetrics(0)};
    int footprintChanges = 0;
};

} // namespace

TEST_F(ModifierTest, GeometrySyncCopiesDrawnValuesOnlyWhenTheyChange)
{
    NotchGeometrySync sync(geometry, *viewModel);
    NotchGeometrySync::Inputs inputs;
    inputs.drawnClosedNotchSize = QSizeF(216, 32);
    inputs.menuBarItems = {QRectF(0, 0, 30, 24), QRectF(600, 0, 40, 24)};
    sync.update(inputs);
    EXPECT_EQ(geometry.footprint().closedNotch, QSizeF(216, 32));
    EXPECT_EQ(geometry.footprint().menuBarItems, inputs.menuBarItems);
    // One call reports twice because the closed size and the menu bar items both changed: there is
    // one notification per changed value, not per update().
    EXPECT_EQ(footprintChanges, 2);

    sync.update(inputs);
    EXPECT_EQ(footprintChanges, 2) << "an equal render tells the panel nothing";

    std::swap(inputs.menuBarItems[0], inputs.menuBarItems[1]);
    sync.update(inputs);
    EXPECT_EQ(footprintChanges, 3) << "the same rectangles in another order are a change";

    inputs.drawnClosedNotchSize.reset();
    inputs.drawnOpenNotchWidth = 540;
    sync.update(inputs);
    // Clearing the closed size and setting the open width are two changes, so 3 becomes 5. The
    // cleared optional has to reach the footprint as absent.
    EXPECT_EQ(footprintChanges, 5);
    EXPECT_EQ(geometry.footprint().openNotchWidth, 540.0);
    EXPECT_FALSE(geometry.footprint().closedNotch);
    sync.update(inputs);
    EXPECT_EQ(footprintChanges, 5);

    inputs.isClosedNotchTucked = true;
    sync.update(inputs);
    EXPECT_TRUE(geometry.footprint().isClosedNotchTucked);
    EXPECT_EQ(footprintChanges, 6);
}

TEST_F(ModifierTest, BannerFramesCountOnlyWhileTheBannerIsShown)
{
    NotchGeometrySync sync(geometry, *viewModel);
    NotchGeometrySync::Inputs inputs;
    sync.update(inputs);
    const int before = footprintChanges;
    {
        NotchBannerFrameReporter reporter(geometry);
        // The geometry model keeps this frame but leaves it out of the footprint until the sync
        // says that the banner shows. That is why the flag alone, with no second report, brings
        // the rectangle in below.
        reporter.report(QRectF(100, 40, 400, 60));
        EXPECT_TRUE(geometry.footprint().banners.isEmpty());
        EXPECT_EQ(footprintChanges, before);

        inputs.showsNotificationBanner = true;
        sync.update(inputs);
        EXPECT_EQ(geometry.footprint().banners.value(NotchFootprint::Banner::Notification),
                  QRectF(100, 40, 400, 60));
        EXPECT_EQ(footprintChanges, before + 1);
        reporter.report(QRectF(100, 40, 400, 60));
        EXPECT_EQ(footprintChanges, before + 1);
    }
    // The banner view went away: its frame with it.
    EXPECT_TRUE(geometry.footprint().banners.isEmpty());
    // showsNotificationBanner is still true at this point, so the banners are empty because the
    // frame itself was removed, not because the flag hides it.
    EXPECT_TRUE(geometry.bannerFrames().isEmpty());
}

TEST_F(ModifierTest, CollapsedSizeFollowsTheMetricsAndAnimatesAStyleChange)
{
    std::vector<NotchAnimation> animations;
    // The callback records the animation and must run change() itself, because the new collapsed
    // size is applied inside it. Running it at once lets the test read the size straight after
    // setScreen().
    NotchGeometrySync sync(geometry, *viewModel,
                           [&](const NotchAnimation& animation, const std::function<void()>& change) {
                               animations.push_back(animation);
                               change();
                           });
    sync.update({});
    const QSizeF initial = viewModel->collapsedFootprint();
    EXPECT_TRUE(animations.empty());

    // Height offsets: -12 gives 24 (the floor of min(32, 24)), -4 gives 28.
    geometry.setScreen(notchMetrics(-12));
    // 32 - 12 is 20, below the floor of 24, so the floor wins. No update() is needed: the sync
    // follows setScreen() by itself.
    EXPECT_EQ(viewModel->collapsedFootprint().height(), 24);
    geometry.setScreen(notchMetrics(-4));
    EXPECT_EQ(viewModel->collapsedFootprint().height(), 28);
    EXPECT_EQ(viewModel->collapsedFootprint().width(), notchMetrics(-4).closedWidth());
    EXPECT_TRUE(animations.empty()) << "the same style resizes at once";
    EXPECT_NE(viewModel->collapsedFootprint(), initial);

    NotchScreenMetrics island = notchMetrics(0);
    island.style = NotchDisplayStyle::Island;
    // The height offset returns from -4 to 0 in the same call that changes the style, yet a single
    // animation carries the whole change.
    geometry.setScreen(island);
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0], NotchAnimation::spring(0.55, 0.82, 0));
    EXPECT_EQ(viewModel->collapsedFootprint(), QSizeF(260, clampedIslandHeight(38, 0)));
}

TEST_F(ModifierTest, PriceLinkRegistersWhilePricesShowAndReschedulesOnce)
{
    int syncs = 0;
    int rateRefreshes = 0;
    {
        // No scheduler is passed, so the converter sync and the rate request run inside the first
        // update() and can be counted right after it.
        PriceStoreLink link(*viewModel, settings, {[&] { ++syncs; }, [&] { ++rateRefreshes; }});
        link.update(false);
        EXPECT_FALSE(store->hasClient(viewModel.get()));
        EXPECT_FALSE(store->isScheduled()) << "attached, not rescheduled";
        EXPECT_EQ(syncs, 1);
        EXPECT_EQ(rateRefreshes, 1) << "the converter is on by default";

        link.update(true);
        EXPECT_TRUE(store->hasClient(viewModel.get()));
        EXPECT_TRUE(store->isScheduled());

        showPrices({"BTC"}); // new prices in the store
        EXPECT_EQ(syncs, 2);
        EXPECT_EQ(rateRefreshes, 2);

        settings.converterFiatEnabled.set(false);
        EXPECT_EQ(syncs, 3);
        EXPECT_EQ(rateRefreshes, 2) << "a converter setting only resyncs";
        // Switching the converter off and then bringing new prices adds one sync in total, 3 to 4,
        // and no rate request.
        settings.converterEnabled.set(false);
        showPrices({"ETH"});
        EXPECT_EQ(syncs, 4);
        EXPECT_EQ(rateRefreshes, 2);
    }
    EXPECT_FALSE(store->hasClient(viewModel.get())) << "disappearing withdraws the registration";
}

// The notch's window shows before its converter is synced and the first exchange rates are asked for (that
// request loads the network's TLS backend): on the next turn of the event loop, and not at all when the view
// leaves first. Later price changes still sync at once.
TEST_F(ModifierTest, PriceLinkLeavesTheAppearancesConverterWorkForTheNextTurn)
{
    int syncs = 0;
    int rateRefreshes = 0;
    // The last argument makes the link queue its first converter work on this scheduler, where it
    // waits for runDue().
    PriceStoreLink link(*viewModel, settings, {[&] { ++syncs; }, [&] { ++rateRefreshes; }}, &scheduler);
    link.update(false);
    EXPECT_EQ(std::pair(syncs, rateRefreshes), std::pair(0, 0)) << "nothing before the window shows";
    scheduler.runDue();
    EXPECT_EQ(std::pair(syncs, rateRefreshes), std::pair(1, 1));
    showPrices({"BTC"});
    EXPECT_EQ(std::pair(syncs, rateRefreshes), std::pair(2, 2));

    // The link can be used again after disappear(). The second update(false) is a new appearance
    // with work of its own, and the second disappear() has to drop that work before the scheduler
    // runs, or the counts would rise above 2.
    link.disappear();
    link.update(false);
    link.disappear();
    scheduler.runDue();
    EXPECT_EQ(std::pair(syncs, rateRefreshes), std::pair(2, 2)) << "a view gone first asks for nothing";
}

// With the markets off the notch's appearance asks for no exchange rates: the converter does, once shown.
TEST_F(ModifierTest, PriceLinkAsksNoRatesWithTheMarketsOff)
{
    settings.cryptoEnabled.set(false);
    int rateRefreshes = 0;
    PriceStoreLink link(*viewModel, settings, {[] {}, [&] { ++rateRefreshes; }});
    link.update(false);
    settings.converterFiatEnabled.set(false);
    EXPECT_EQ(rateRefreshes, 0);
}

TEST_F(ModifierTest, StockLinkReschedulesOnlyWhenItsRegistrationChanges)
{
    // Only the address matters: the store knows a client by this pointer. It is declared outside
    // the inner block so that it outlives both links.
    const int owner = 0;
    {
        StockStoreLink link(&owner, stocks);
        link.update(false);
        EXPECT_TRUE(stocks.isAttached());
        EXPECT_EQ(stocks.refreshSchedules(), 0);
        link.update(true);
        // The repeated call leaves the registration as it is, so the schedule count stays at 1.
        link.update(true);
        EXPECT_TRUE(stocks.onScreenClients().contains(&owner));
        EXPECT_EQ(stocks.refreshSchedules(), 1);
    }
    EXPECT_FALSE(stocks.onScreenClients().contains(&owner));
    EXPECT_EQ(stocks.refreshSchedules(), 2) << "disappearing while registered reschedules once";

    StockStoreLink unregistered(&owner, stocks);
    unregistered.update(false);
    unregistered.disappear();
    EXPECT_EQ(stocks.refreshSchedules(), 2);
}

TEST_F(ModifierTest, CoinPillSidesAreMeasuredAndRoundedUp)
{
    std::optional<ClosedPillSides> sides;
    int writes = 0;
    int measures = 0;
    std::pair<double, double> widths{41.2, 57.0};
    ClosedCoinWidthSync sync(*viewModel, settings, &stocks,
                             [&](const std::vector<CryptoPrice>&, bool, bool) {
                                 ++measures;
                                 return widths;
                             },
                             {[&] { return sides; },
                              [&](const std::optional<ClosedPillSides>& value) {
                                  ++writes;
                                  sides = value;
                              }});
    sync.update(true, false);
    EXPECT_FALSE(sides) << "no closed-notch items: absent";
    EXPECT_EQ(writes, 0);

    showPrices({"BTC"}); // the store announces its prices
    ASSERT_TRUE(sides);
    // Each side is rounded up to a whole number: 41.2 becomes 42, while 57.0 is already whole and
    // stays 57.
    EXPECT_EQ(*sides, (ClosedPillSides{42, 57}));
    EXPECT_EQ(writes, 1);

    stocks.remove(QStringLiteral("MSFT")); // a change of the followed stocks
    EXPECT_EQ(writes, 1) << "the same sides are not written again";
    widths = {10.01, 20};
    // The first argument goes from true to false, so this render differs from the last and
    // measures again: 10.01 becomes 11 and 20 stays.
    sync.update(false, false);
    EXPECT_EQ(*sides, (ClosedPillSides{11, 20}));
    settings.cryptoShowInClosedNotch.set(false);
    EXPECT_FALSE(sides);
    const int measured = measures;
    sync.update(false, false);
    EXPECT_EQ(measures, measured) << "an unchanged render measures nothing";
}
