/*
 * Runs the finance settings page as a real, shown widget and checks that it follows the settings,
 * and that clicks on it write back to them. The tests change a SettingsManager value or click a
 * control, then read titles, enabled state, dimming or the router's pending section. Enabling and
 * dimming are read right after a change in the shared fixture, while rows that appear or go away
 * are read only after the event loop has run. One test builds its own page around the real
 * watchlist group; the others use empty widgets in its place.
 */
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/ui/WatchlistSettingsGroup.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/pages/ui/CryptoSettingsPage.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsSliderRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestMarketLogos.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// Titles of the rows on screen. A Qt widget counts as visible only when its parents are shown as
// well, so the page must be shown first, and rows that are hidden but not yet deleted are left
// out.
QStringList toggleTitles(const QWidget* block)
{
    QStringList titles;
    for (const auto* row : block->findChildren<SettingsToggleRow*>())
        if (row->isVisible())
            titles.append(row->title());
    return titles;
}

// The page is declared last and so destroyed first, while the settings, alerts and router it was
// built with still exist.
struct FinancePage : ::testing::Test {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore alerts{*defaults};
    SettingsRouter router;
    std::unique_ptr<CryptoSettingsContent> page;

    void SetUp() override
    {
        CryptoSettingsContent::Parts parts;
        parts.watchlist = [] { return new QWidget; };
        parts.stocks = [] { return new QWidget; };
        page = std::make_unique<CryptoSettingsContent>(settings, alerts, router, std::move(parts));
        page->resize(600, 1400);
        page->show();
    }
    static void settle()
    {
        // Two passes, so that work queued by a handler during the first has another chance to run
        // before the test looks at the page.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(FinancePage, ModuleRowsFollowTheSeparation)
{
    EXPECT_EQ(toggleTitles(page->modulesGroup()),
              (QStringList{QStringLiteral("Markets"), QStringLiteral("Separate crypto and stocks")}));
    // Read before the switch, to show that the footer text changes along with the rows.
    const QString together = page->modulesGroup()->footer();
    settings.separateCryptoAndStocks.set(true);
    settle();
    EXPECT_EQ(toggleTitles(page->modulesGroup()),
              (QStringList{QStringLiteral("Crypto module"), QStringLiteral("Stocks module"),
                           QStringLiteral("Separate crypto and stocks")}));
    EXPECT_NE(page->modulesGroup()->footer(), together);
    // Stocks and Crypto are switched here alone.
    for (auto* row : page->modulesGroup()->findChildren<SettingsToggleRow*>()) {
        // The visibility check passes over any old row that still exists as a child but is no
        // longer shown.
        if (row->isVisible() && row->title() == QStringLiteral("Stocks module"))
            row->toggle()->click();
    }
    EXPECT_TRUE(settings.stocksEnabled());
}

// The page's dimming is the watchlist's only one: a second opacity effect on the group would replace (and
// free) the first while something still used it.
TEST(FinancePageWatchlist, TheRealWatchlistDimsWithTheCryptoSwitch)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore alerts{*defaults};
    SettingsRouter router;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    WatchlistFocusRequest focus;
    CustomCoinStore coins{*defaults};
    test::TestMarketLogos logos;
    // Only the watchlist part is filled in; the stocks part keeps its default.
    CryptoSettingsContent::Parts parts;
    parts.watchlist = [&] {
        return new WatchlistSettingsGroup(settings, focus, coins, clock, scheduler, logos,
                                          [](QString) -> Task<MarketResult<QList<CoinSearchResult>>> {
                                              // The coin search answers at once with an empty
                                              // success, so no provider is involved.
                                              co_return QList<CoinSearchResult>{};
                                          });
    };
    CryptoSettingsContent page(settings, alerts, router, std::move(parts));
    page.show();
    // Goes off, on and off again, so the dimming has to survive being lifted once and work a
    // second time.
    for (const bool on : {false, true, false}) {
        settings.cryptoEnabled.set(on);
        QCoreApplication::processEvents();
        EXPECT_EQ(page.watchlist()->isEnabled(), on);
        EXPECT_EQ(DimmedUnless::of(page.watchlist())->isActive(), on);
    }
}

TEST_F(FinancePage, DimmingFollowsCryptoAndClosedNotchPrices)
{
    // Both signs have to agree: a block counts as active only when it is neither dimmed nor
    // disabled.
    const auto active = [](const QWidget* w) { return DimmedUnless::of(w)->isActive() && w->isEnabled(); };
    EXPECT_TRUE(active(page->watchlist()));
    EXPECT_TRUE(active(page->closedNotchGroup()));
    settings.cryptoEnabled.set(false);
    EXPECT_FALSE(active(page->watchlist()));
    EXPECT_FALSE(active(page->closedNotchGroup()));
    EXPECT_TRUE(page->stocks()->isEnabled());
    EXPECT_TRUE(page->marketDataGroup()->isEnabled());
    EXPECT_TRUE(page->alertsRow()->isEnabled());
    settings.cryptoEnabled.set(true);
    // Turning off prices in the closed notch affects only the rotation block; the group around it
    // stays active.
    settings.cryptoShowInClosedNotch.set(false);
    EXPECT_TRUE(active(page->closedNotchGroup()));
    EXPECT_FALSE(active(page->rotationBlock()));
    EXPECT_DOUBLE_EQ(DimmedUnless::of(page->rotationBlock())->targetOpacity(), 0.45);

    // Without automatic cycling the interval slider is gone, not dimmed.
    EXPECT_EQ(page->rotationBlock()->findChildren<SettingsSliderRow*>().size(), 1);
    settings.cryptoAutoCycle.set(false);
    // The slider is removed and not hidden, and the search for children would find it until that
    // has happened.
    settle();
    EXPECT_TRUE(page->rotationBlock()->findChildren<SettingsSliderRow*>().isEmpty());
}

// Price or change is one plain choice, not a colour switch that also changed what the closed notch shows.
TEST_F(FinancePage, PriceOrChangeIsAPlainChoice)
{
    EXPECT_FALSE(toggleTitles(page.get()).contains(QStringLiteral("Color price changes")));
    const auto pickers = page->findChildren<SettingsSegmentedPicker*>();
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_EQ(pickers.first()->segmentTexts(),
              (QStringList{QStringLiteral("Price"), QStringLiteral("Change")}));
    // Starts from false so that the first click has something to change. The segment for true is
    // "Change" and the one for false is "Price".
    settings.cryptoShowChange.set(false);
    QTest::mouseClick(pickers.first()->segment(true), Qt::LeftButton);
    EXPECT_TRUE(settings.cryptoShowChange());
    QTest::mouseClick(pickers.first()->segment(false), Qt::LeftButton);
    EXPECT_FALSE(settings.cryptoShowChange());
}

TEST_F(FinancePage, SecondsMenusAndAlertsRow)
{
    // The fraction is cut off, not rounded: 4.7 reads as 4 seconds. The slider's readout below
    // follows the same rule.
    EXPECT_EQ(CryptoSettingsContent::secondsText(4.7), QStringLiteral("4 seconds"));
    EXPECT_EQ(CryptoSettingsContent::alertsSubtitle(0),
              QStringLiteral("Get told when a coin crosses a price"));
    EXPECT_EQ(CryptoSettingsContent::alertsSubtitle(1), QStringLiteral("1 alert"));
    EXPECT_EQ(CryptoSettingsContent::alertsSubtitle(3), QStringLiteral("3 alerts"));
    settings.cryptoCycleInterval.set(4.7);
    const auto sliders = page->rotationBlock()->findChildren<SettingsSliderRow*>();
    ASSERT_EQ(sliders.size(), 1);
    EXPECT_EQ(sliders.first()->readout(), QStringLiteral("4 seconds"));
    EXPECT_EQ(sliders.first()->range().lower, 2);
    EXPECT_EQ(sliders.first()->range().upper, 10);

    const auto menus = page->findChildren<SettingsMenuPicker*>();
    // The menus are told apart only by their position among the page's children, so the count is
    // checked before they are indexed.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->count(), 6);
    EXPECT_EQ(menus[1]->count(), 2);
    EXPECT_EQ(menus[1]->itemText(1), QStringLiteral("120 seconds"));

    // The row's subtitle follows the alert store at once, without a pass of the event loop.
    alerts.add(PriceAlert(QStringLiteral("a1"), false, QStringLiteral("BTC"), QStringLiteral("BTC")));
    EXPECT_EQ(page->alertsRow()->subtitle(), QStringLiteral("1 alert"));
    int changes = 0;
    // The section is read only so that the observer depends on it; the value itself is not needed.
    Observer watch([&] {
        (void)router.pendingSection();
        ++changes;
    });
    QTest::mouseClick(page->alertsRow(), Qt::LeftButton);
    QTest::mouseClick(page->alertsRow(), Qt::LeftButton);
    EXPECT_EQ(router.pendingSection(), SettingsSection::Alerts);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace lumrik
