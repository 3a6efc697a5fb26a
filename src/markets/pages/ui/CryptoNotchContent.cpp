/*
 * Tells the notch how to build and update its crypto content: the coin detail page, the empty
 * list, the markets page and the closed label. registerContent hands the registry factories that
 * fetch their services when they run and build views from the stack's view model and settings.
 * Once built, the label receives changes one by one through updateLabel, while the detail page's
 * chart loading is a separate piece of work with an id and a cancel function. The coin shown is
 * chosen in one place, shared by the detail page and the subject.
 */
#include "markets/pages/ui/CryptoNotchContent.h"

#include "markets/alerts/PriceAlertCenter.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/crypto/ui/CryptoDetailView.h"
#include "markets/crypto/ui/CryptoEmptyListView.h"
#include "markets/data/ChartTask.h"
#include "markets/pages/ui/MarketsNotchFollower.h"
#include "markets/pages/ui/MarketsPageView.h"
#include "markets/stocks/StockQuoteStore.h"
#include "notch/NotchInteractionController.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "settings/SettingsManager.h"

namespace lumrik::CryptoNotchContent {

namespace {

// Gives a copy of the coin to show, or nothing when the store has no prices. The index is checked
// again against this list: with three prices, an index of 3 or -1 gives the first.
std::optional<CryptoPrice> shownPrice(const CryptoViewModel& viewModel)
{
    const auto& prices = viewModel.store().cryptos();
    if (prices.empty())
        return std::nullopt;
    const int index = viewModel.clampedShownIndex();
    if (index >= 0 && index < static_cast<int>(prices.size()))
        return prices[static_cast<size_t>(index)];
    return prices.front();
}

// Serves as a page of its own and as the stand-by for makeDetail when there is no price to show.
QWidget* makeEmptyList(NotchPageStack& stack, const MarketServices& markets)
{
    const auto& services = stack.services();
    return new CryptoEmptyListView(CryptoViewModel::of(stack.viewModel()), services.settings,
                                   markets.settingsRouter, services.scheduler);
}

CoinAlertLinks coinAlerts(const MarketServices& markets, SettingsManager& settings)
{
    // Keeps the function that finds the alert center, not the center itself, and calls it for each
    // price asked. A missing price stays empty instead of becoming 0.
    const auto currentPrice = [center =
                                   markets.alertCenter](const PriceAlert& alert) -> std::optional<double> {
        const auto price = center().currentPrice(alert);
        return price ? std::optional<double>(price->price) : std::nullopt;
    };
    return {settings, markets.alerts, currentPrice, markets.notificationsAvailable};
}

QWidget* makeDetail(NotchPageStack& stack, const MarketServices& markets)
{
    const auto& services = stack.services();
    // The page starts from a copy of the price. Without one it becomes the empty list, so the
    // caller gets a widget in both cases.
    if (const auto price = shownPrice(CryptoViewModel::of(stack.viewModel()))) {
        return new CryptoDetailView(
            *price, CryptoViewModel::of(stack.viewModel()), heroBandServices(stack, markets),
            coinAlerts(markets, services.settings), hoveringList(stack),
            CryptoWatchlistHost::Environment{services.settings, services.clock, services.scheduler,
                                             markets.logos, markets.focus, markets.customCoins,
                                             markets.coinSearch, stack.stripInteractionSink()});
    }
    return makeEmptyList(stack, markets);
}

QWidget* makeMarkets(NotchPageStack& stack, const MarketServices& markets)
{
    const auto& services = stack.services();
    // A store registered among the features goes before the one in the market services;
    // marketsBuild must choose in the same way.
    StockQuoteStore* stocks = services.features.find<StockQuoteStore>();
    return new MarketsPageView(MarketsPageView::Environment{CryptoViewModel::of(stack.viewModel()),
                                                            stocks ? *stocks : markets.stocks,
                                                            services.settings,
                                                            markets.selection,
                                                            markets.focus,
                                                            markets.customCoins,
                                                            coinAlerts(markets, services.settings),
                                                            markets.stockAlerts,
                                                            heroBandServices(stack, markets),
                                                            services.scheduler,
                                                            stack.stripInteractionSink(),
                                                            hoveringList(stack),
                                                            {},
                                                            {},
                                                            markets.coinSearch});
}

// What the markets page takes at its build and does not follow afterwards.
QString marketsBuild(NotchPageStack& stack, const MarketServices& markets)
{
    // The key joins the store's address in hexadecimal with two flags: a store at 0x1f40 with
    // reduced motion off and the change shown gives "1f40|01". The store is picked as in
    // makeMarkets, so the key names the one a new page would use. A further value fixed at the
    // build has to be added here too.
    const auto& services = stack.services();
    const StockQuoteStore* stocks = services.features.find<StockQuoteStore>();
    const quintptr store = reinterpret_cast<quintptr>(stocks ? stocks : &markets.stocks);
    return QString::number(store, 16) + QLatin1Char('|') + QString::number(stack.reduceMotion()) +
           QString::number(services.settings.cryptoShowChange());
}

// The label as the stack lays it out now.
void followStack(CompactCryptoView& crypto, NotchPageStack& stack)
{
    // Sets the whole layout at once, for a label just built or just returned. updateLabel passes
    // on the same values singly, so a new one belongs in both places. Whether the change is shown
    // is a setting, not layout, and is set apart from this.
    crypto.setHousingWidth(stack.housingWidth());
    crypto.setWingFit(stack.closedWingFit());
    crypto.setClosedLayout(stack.closedLayout());
    crypto.setIsland(stack.isIsland());
    crypto.setTucked(stack.isTucked());
    crypto.setReduceMotion(stack.reduceMotion());
}

QWidget* makeLabel(NotchPageStack& stack, const CoinLabelServices& label)
{
    const auto& services = stack.services();
    auto* crypto =
        new CompactCryptoView(CryptoViewModel::of(stack.viewModel()), services.settings.cryptoShowChange(),
                              {services.settings, services.clock, services.scheduler, label.logos,
                               label.customCoins, label.sessionSuspended});
    // The constructor takes no layout from the stack, so it is set before the label is handed
    // over.
    followStack(*crypto, stack);
    return crypto;
}

void updateLabel(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    // A view of another type, or a null one, is left alone.
    auto* crypto = qobject_cast<CompactCryptoView*>(view);
    if (!crypto)
        return;
    // There is no default, so a compiler warning can point out a value added later without a case.
    switch (change) {
    case NotchContentChange::HousingWidth:
        crypto->setHousingWidth(stack.housingWidth());
        break;
    case NotchContentChange::ClosedLayout:
        crypto->setClosedLayout(stack.closedLayout());
        break;
    case NotchContentChange::Island:
        crypto->setIsland(stack.isIsland());
        break;
    case NotchContentChange::Tucked:
        crypto->setTucked(stack.isTucked());
        break;
    // A refresh reads the setting again as well as the layout values it touches.
    case NotchContentChange::ClosedRefresh:
        crypto->setShowsChange(stack.services().settings.cryptoShowChange());
        crypto->setWingFit(stack.closedWingFit());
        crypto->setIsland(stack.isIsland());
        break;
    case NotchContentChange::ReduceMotion:
        crypto->setReduceMotion(stack.reduceMotion());
        break;
    // Pairs with LabelReturned, which resumes the label.
    case NotchContentChange::LabelKept:
        crypto->pause();
        break;
    // The label may have missed changes while it was kept, so the setting and the whole layout are
    // read again before it resumes.
    case NotchContentChange::LabelReturned:
        crypto->setShowsChange(stack.services().settings.cryptoShowChange());
        followStack(*crypto, stack);
        crypto->resume();
        break;
    case NotchContentChange::ViewLinks:
    case NotchContentChange::Tray:
        break;
    }
}

// The id covers what the chart depends on, so another coin, time range or display currency gives
// another id.
std::optional<QString> detailWorkID(NotchPageStack& stack, const QString& coinId)
{
    const CryptoViewModel& viewModel = CryptoViewModel::of(stack.viewModel());
    return chartTaskID(coinId, viewModel.chosenTimeRange(), viewModel.store().displayCurrencyCode());
}

// Waits for the set time since opening, then loads the chart; the function it returns cancels the
// task shared with the wait and the load. The coin is looked up by id only after the wait, so its
// current price record is used, and nothing loads if it has left the list. The view model is held
// by pointer and must outlive the wait.
std::function<void()> startDetailWork(NotchPageStack& stack, const QString& coinId)
{
    auto task = ChartTask::make();
    CryptoViewModel* viewModel = &CryptoViewModel::of(stack.viewModel());
    viewModel->waitSinceOpened(kChartLoadAfterOpening, task, [viewModel, task, coinId] {
        for (const CryptoPrice& price : viewModel->store().cryptos()) {
            if (price.coinId == coinId) {
                viewModel->loadChartWithRetry(price, viewModel->chosenTimeRange(), task);
                return;
            }
        }
    });
    return [task] { task->cancel(); };
}

} // namespace

// Joins the three parts with hyphens in a fixed order: coin "bitcoin" and currency "USD" give an
// id that starts with "bitcoin-" and ends with "-USD", the range between them.
QString chartTaskID(const QString& coinId, TimeRange range, const QString& currencyCode)
{
    return coinId + QLatin1Char('-') + TimeRanges::rawValue(range) + QLatin1Char('-') + currencyCode;
}

// Reduced motion and the show-change setting are read once, at this call. For the markets page,
// marketsBuild puts the same two values in its key.
CryptoHeroBand::Services heroBandServices(NotchPageStack& stack, const MarketServices& markets)
{
    const auto& services = stack.services();
    return {services.clock,
            services.scheduler,
            markets.logos,
            markets.customCoins,
            markets.stockCatalog,
            stack.reduceMotion(),
            services.settings.cryptoShowChange()};
}

// Keeps a pointer to the stack's interaction controller, which must outlive the callback.
std::function<void(bool)> hoveringList(NotchPageStack& stack)
{
    return [interaction = &stack.interaction()](bool hovering) { interaction->isHoveringList = hovering; };
}

// Both sources are functions copied into the factories and called at each use, so services are
// looked up then and not at registration.
void registerContent(MarketServicesSource markets, CoinLabelServicesSource label)
{
    NotchContentRegistry::addPage(OpenPageKind::CryptoDetail,
                                  {[markets](NotchPageStack& stack) { return makeDetail(stack, markets()); },
                                   {},
                                   {},
                                   &detailWorkID,
                                   &startDetailWork});
    NotchContentRegistry::addPage(OpenPageKind::CryptoEmptyList, {[markets](NotchPageStack& stack) {
                                      return makeEmptyList(stack, markets());
                                  }});
    NotchContentFactory marketsPage(
        [markets](NotchPageStack& stack) { return makeMarkets(stack, markets()); });
    // Calculated from the stack as it stands when asked, so it can be compared with the key of an
    // earlier build.
    marketsPage.keepKey = [markets](NotchPageStack& stack) { return marketsBuild(stack, markets()); };
    NotchContentRegistry::addPage(OpenPageKind::Markets, std::move(marketsPage));
    // The lambda is called on the spot, only so that keptWhileOpen can be set before the factory
    // is handed over. That flag goes with the pause and resume in updateLabel.
    NotchContentRegistry::addLabel(ClosedLabelContent::Crypto, [label] {
        NotchContentFactory factory{[label](NotchPageStack& stack) { return makeLabel(stack, label()); },
                                    &updateLabel};
        factory.keptWhileOpen = true;
        return factory;
    }());
    NotchContentRegistry::addFollower(QStringLiteral("markets"), &MarketsNotchFollower::make);
    // The subject is the id of the coin makeDetail would show, as both ask shownPrice; with no
    // prices there is no subject.
    NotchContentRegistry::addSubject(
        NotchMode::Crypto, [](const NotchPageStack& stack) -> std::optional<QString> {
            if (const auto price = shownPrice(CryptoViewModel::of(stack.viewModel())))
                return price->coinId;
            return std::nullopt;
        });
}

} // namespace lumrik::CryptoNotchContent
