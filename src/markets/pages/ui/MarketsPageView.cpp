/*
 * Shows coins and stocks on one shelf: a hero band for the selected item on top, a strip to choose
 * from below, and over them a sheet for adding items or a card for setting an alert. Everything
 * starts from refresh(), which an observer runs again when something it read changes: it rebuilds
 * the shelf, settles the selection and updates the children. Chart loading is kept apart in
 * updateTasks(), which runs on a later turn and compares keys, so a price change alone restarts
 * nothing. Showing the page starts the following and loading; hiding it stops both.
 */
#include "markets/pages/ui/MarketsPageView.h"

#include "common/ui/ListedChildrenAccessible.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/alerts/AlertNotifier.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/PriceAlertBellButton.h"
#include "markets/alerts/ui/PriceAlertComposer.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/data/ChartRecords.h"
#include "markets/pages/StockBand.h"
#include "markets/pages/ui/AddMarketSheet.h"
#include "markets/pages/ui/StockHeroBand.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StockGlyphs.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lumrik {

namespace {

// While the shelf is empty the page draws what it waits for and its "Add" button itself: a screen reader
// finds them as a text and a button under the page.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    // Qt offers each factory the class names of an object, from the most derived upwards. Matching
    // this exact name makes the cast below valid, and returning null leaves other objects to the
    // other factories.
    if (className != QLatin1String("lumrik::MarketsPageView") || !object || !object->isWidgetType())
        return nullptr;
    return StockGlyphs::emptyStateAccessible(static_cast<MarketsPageView*>(object));
}

} // namespace

// The environment is moved into m_env first, and the rest of the list reads m_env. The parameter
// is empty of its contents from then on, so new initialisers must not use it.
MarketsPageView::MarketsPageView(Environment environment, QWidget* parent)
    : QWidget(parent), m_env(std::move(environment)), m_link(this, m_env.stocks),
      m_stockBand(new StockHeroBand(m_env.stocks, m_env.viewModel, m_scrub, m_env.band, this)),
      m_stockBell(new PriceAlertBellButton(
          m_env.stockAlerts, QString(), [this] { openAlertComposer(); }, this)),
      m_sheetPresentation(m_env.band.clock, m_env.band.scheduler,
                          [this](double presence) { setSheetPresence(presence); }),
      m_composer(*this, m_env.band.clock, m_env.band.scheduler, m_env.band.reduceMotion)
{
    m_sheetPresentation.setReduceMotion(m_env.band.reduceMotion);
    // Factories are installed for the whole process. The static makes this happen once, however
    // many pages are created.
    static const bool accessible = [] {
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Markets"));
    // Band and bell start hidden; refresh() shows them when the selected item is a stock with a
    // quote.
    m_stockBand->hide();
    m_stockBell->setMotion(m_env.band.clock, m_env.band.scheduler);
    m_stockBell->hide();
    m_stockBand->setOnStep([this](int offset) { step(offset); });

    // The strip's choices run on the next turn: what they change may rebuild the strip that called them.
    const MarketStripActions actions =
        MarketStripActions::markets(m_env.viewModel, m_env.stocks, m_env.settings, m_env.selection);
    SettingsManager& settings = m_env.settings;
    m_strip = new CoinStripView(
        {m_env.band.clock, m_env.band.scheduler, m_env.band.logos, m_env.customCoins, m_env.sink,
         [&settings] { return settings.hapticsEnabled(); },
         [reduce = m_env.band.reduceMotion] { return reduce; }},
        actions.deferred(this), [this] { setAddPresented(true); }, this);
    // Comes last because refresh() uses the strip, the stock band and the bell without checking
    // them for null.
    m_observer.follow([this] { refresh(); });
}

MarketsPageView::~MarketsPageView()
{
    // Loads are cancelled before anything is taken apart, and the sheet goes while the members its
    // close callback uses still exist.
    stopTasks();
    delete m_sheet;
    m_observer.stop();
    m_link.disappear();
    // The bands read the scrub state: they go first.
    delete m_coinBand;
    // Left to the QWidget base, child widgets would be deleted after this class's members, m_scrub
    // among them. Hence the explicit deletes.
    delete m_stockBand;
}

// True needs both a stock's id and a known quote for it. Callers rely on this: after a true result
// they dereference m_selected and the symbol without another check.
bool MarketsPageView::showsStockBand() const
{
    if (!m_selected)
        return false;
    const auto symbol = MarketShelf::stockSymbol(m_selected->coinId);
    return symbol && m_env.stocks.quotes().contains(*symbol);
}

// Runs inside the observer, so each value read here is also something that makes it run again.
// Reads whose results are dropped further down are there for that reason and must stay.
void MarketsPageView::refresh()
{
    CryptoViewModel& model = m_env.viewModel;
    const std::vector<CryptoPrice>& coins = model.store().cryptos();
    m_shelf =
        MarketShelf::orderedPrices(coins, m_env.stocks.alertPrices(), m_env.settings.marketItemOrder.get());
    // The coin to fall back on: the one the view model shows if its index is within the list, else
    // the first, else none when there are no coins.
    std::optional<CryptoPrice> current;
    const int index = model.clampedShownIndex();
    if (index >= 0 && index < static_cast<int>(coins.size()))
        current = coins[static_cast<size_t>(index)];
    else if (!coins.empty())
        current = coins.front();
    // Ids are compared, not whole prices: a new price for the same coin must not close a composer
    // the user is typing in.
    const std::optional<QString> before = m_selected ? std::optional(m_selected->coinId) : std::nullopt;
    m_selected = m_env.selection.selectedPrice(m_shelf, current);
    const std::optional<QString> after = m_selected ? std::optional(m_selected->coinId) : std::nullopt;
    // Another item closes the composer of the last one, at once.
    if (before != after)
        m_composer.closeAtOnce();

    const bool stock = showsStockBand();
    if (stock) {
        const QString symbol = *MarketShelf::stockSymbol(m_selected->coinId);
        const StockQuote quote = m_env.stocks.quotes().value(symbol);
        m_stockBand->setQuote(quote, MarketShelf::adjacentStockSymbols(m_selected->coinId, m_shelf),
                              m_env.stocks.orderedQuotes());
        m_stockBell->setCoinId(StockQuoteStore::alertPrice(quote).coinId);
    } else if (m_selected) {
        // The coin band needs a coin to be constructed, so it is made when the first one is
        // selected. Later coins are set on the same widget, and it is merely hidden while a stock
        // is selected.
        if (!m_coinBand) {
            m_coinBand = new CryptoHeroBand(
                *m_selected, model, m_scrub, m_env.band, m_env.coinAlerts.alerts,
                [this](int offset) { step(offset); }, this);
            connect(m_coinBand, &CryptoHeroBand::alertRequested, this, [this] { openAlertComposer(); });
        } else {
            m_coinBand->setCrypto(*m_selected);
        }
    }
    m_stockBand->setVisible(stock);
    m_stockBell->setVisible(stock);
    if (m_coinBand)
        m_coinBand->setVisible(m_selected && !stock);
    // With nothing selected there is no chart to point at, so a leftover scrub point is cleared
    // for both bands.
    if (!m_selected)
        m_scrub.setPoint(std::nullopt);
    m_strip->setVisible(!m_shelf.empty());
    m_strip->setItems(m_shelf, after.value_or(QString()));
    // The chart keys read the ranges and the currency too; the tasks start outside this observation.
    model.chosenTimeRange();
    m_env.stocks.chosenRange();
    model.store().displayCurrencyCode();
    // And the empty state reads these.
    m_env.stocks.lastRefreshFailed();
    model.store().pricesUnavailable();
    m_env.settings.trackedCryptoIds();
    // Hidden pages start no loads; showEvent() schedules the same call once the page is back.
    if (isVisible())
        m_taskStart = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(0, [this] { updateTasks(); }));
    layoutChildren();
    update();
}

// Moves the selection along the shelf by offset and wraps at both ends. An empty shelf returns
// early, which also keeps the modulo below from dividing by zero.
void MarketsPageView::step(int offset)
{
    const int count = static_cast<int>(m_shelf.size());
    if (count == 0)
        return;
    // If the selected item is missing from the shelf, counting starts at the first item.
    int i = 0;
    if (m_selected) {
        const auto found = std::find_if(m_shelf.begin(), m_shelf.end(), [this](const CryptoPrice& item) {
            return item.coinId == m_selected->coinId;
        });
        if (found != m_shelf.end())
            i = static_cast<int>(found - m_shelf.begin());
    }
    // The second modulo handles negative steps, as C++ keeps the sign: with 5 items, i 0 and
    // offset -1, -1 % 5 is -1, plus 5 is 4, the last item. The target is a copy because selecting
    // it can lead to refresh(), which replaces m_shelf.
    const CryptoPrice target = m_shelf[static_cast<size_t>(((i + offset) % count + count) % count)];
    m_env.selection.select(target.coinId);
    // Coins are also passed to the view model, so its shown coin follows the selection. A stock
    // leaves that coin as it was.
    if (!MarketShelf::stockSymbol(target.coinId))
        m_env.viewModel.showCoin(target);
}

// Keeps two cancellable loads, each under a text key: the selected coin's chart and the charts
// around it. An unchanged key leaves its load alone, so calling this often is cheap.
void MarketsPageView::updateTasks()
{
    if (!isVisible()) {
        stopTasks();
        return;
    }
    CryptoViewModel* model = &m_env.viewModel;
    const QString currency = model->store().displayCurrencyCode();
    const TimeRange coinRange = model->chosenTimeRange();
    const TimeRange stockRange = m_env.stocks.chosenRange();

    // The selected coin's chart, while the coin band heads the page.
    QString coinKey;
    // For example "BTC-1W-EUR". The key stays empty when a stock heads the page or nothing is
    // selected, and an empty key cancels the old load without starting another.
    if (m_selected && !showsStockBand())
        coinKey = m_selected->coinId + QLatin1Char('-') + TimeRanges::rawValue(coinRange) + QLatin1Char('-') +
                  currency;
    // The old task is cancelled before the new key and handle replace it, so a superseded load
    // cannot go on unnoticed.
    if (coinKey != m_coinChartKey) {
        if (m_coinChart)
            m_coinChart->cancel();
        m_coinChart.reset();
        m_coinChartKey = coinKey;
        if (!coinKey.isEmpty()) {
            const ChartTaskHandle task = ChartTask::make();
            m_coinChart = task;
            const CryptoPrice coin = *m_selected;
            // The load waits until the notch has been open for the given time. The coin is
            // captured by value, since m_selected may have changed by then, while the range is
            // read when the load starts.
            model->waitSinceOpened(kChartAfterOpening, task, [model, task, coin] {
                model->loadChartWithRetry(coin, model->chosenTimeRange(), task);
            });
        }
    }

    // The charts around the selection; moving the selection does not restart it.
    QStringList ids;
    // The key joins the ids in shelf order with both ranges and the currency, as in
    // "BTC,ETH|1W|1W|EUR". Reordering the shelf therefore restarts the prefetch too.
    for (const CryptoPrice& item : m_shelf)
        ids.append(item.coinId);
    const QString pageKey = ids.join(QLatin1Char(',')) + QLatin1Char('|') + TimeRanges::rawValue(coinRange) +
                            QLatin1Char('|') + TimeRanges::rawValue(stockRange) + QLatin1Char('|') + currency;
    if (pageKey == m_prefetchKey && m_prefetch)
        return;
    if (m_prefetch)
        m_prefetch->cancel();
    m_prefetchKey = pageKey;
    const ChartTaskHandle task = ChartTask::make();
    m_prefetch = task;
    // Selection and shelf are copied now, so the window is taken around the item selected when
    // this task was made, even if the user moves on during the wait.
    const std::optional<QString> around = m_selected ? std::optional(m_selected->coinId) : std::nullopt;
    const std::vector<CryptoPrice> shelf = m_shelf;
    StockQuoteStore* stocks = &m_env.stocks;
    auto prefetch = m_env.prefetch;
    model->waitSinceOpened(kChartAfterOpening, task, [model, stocks, task, around, shelf, prefetch] {
        std::vector<CryptoPrice> coins;
        QStringList symbols;
        // The window holds a mix of coins and stocks. They are sorted into two lists because each
        // kind is loaded by its own store.
        for (const CryptoPrice& item : MarketShelf::prefetchWindow(around, shelf, kPrefetchLimit)) {
            if (const auto symbol = MarketShelf::stockSymbol(item.coinId))
                symbols.append(*symbol);
            else
                coins.push_back(item);
        }
        // A prefetch function in the environment replaces both loads below; it gets the same task,
        // so cancelling still reaches it.
        if (prefetch) {
            prefetch(coins, symbols, task);
            return;
        }
        model->prefetchCharts(coins, model->chosenTimeRange(), task);
        stocks->loadChart(symbols, stocks->chosenRange(), true, task);
    });
}

// Cancels the scheduled start first, so it cannot bring the loads back, then both loads.
void MarketsPageView::stopTasks()
{
    m_taskStart.cancel();
    for (ChartTaskHandle* task : {&m_prefetch, &m_coinChart}) {
        if (*task)
            (*task)->cancel();
        task->reset();
    }
    // The keys are cleared with the tasks. Were they kept, a page shown again with the same coin
    // would find its key unchanged and never load the chart.
    m_prefetchKey.clear();
    m_coinChartKey.clear();
}

bool MarketsPageView::isAddPresented() const
{
    // A sheet still on its way out does not count, because m_sheet is already null by then.
    return m_sheet != nullptr;
}

AddMarketSheet* MarketsPageView::addSheet() const
{
    return m_sheet;
}

PriceAlertComposer* MarketsPageView::alertComposer() const
{
    return m_composer.composer();
}

void MarketsPageView::setAddPresented(bool presented)
{
    // Repeating the present state does nothing, so hideEvent() can ask for closing without
    // checking, and the closing branch can rely on m_sheet being set.
    if (presented == isAddPresented())
        return;
    if (presented) {
        // A sheet still leaving goes at once; the new one comes from where it was.
        delete m_leavingSheet;
        AddMarketSearch::Environment search;
        search.settings = &m_env.settings;
        search.stocks = &m_env.stocks;
        search.selection = &m_env.selection;
        search.scheduler = &m_env.scheduler;
        search.stockSearch = m_env.stockSearch;
        search.coinSearch = m_env.coinSearch;
        search.focus = &m_env.focus;
        search.customCoins = &m_env.customCoins;
        // The sheet's close callback comes back into this method, which is why the closing branch
        // must not delete the sheet directly.
        m_sheet = new AddMarketSheet(
            std::move(search), m_env.band.logos, [this] { setAddPresented(false); }, this);
        m_sheet->panel()->setMotion(m_env.band.clock, m_env.band.scheduler);
        m_sheet->panel()->setReduceMotion(m_env.band.reduceMotion);
        m_sheet->setGeometry(sheetRect().toRect());
        m_sheet->show();
        m_sheet->raise();
        // The user asked for the sheet: its field takes the keyboard now.
        m_sheet->panel()->takeKeyboard();
    } else {
        // The sheet may be closing itself from one of its own handlers: it goes once they returned and it
        // has left, taking no clicks meanwhile; nor is it there for a screen reader any more.
        m_sheet->panel()->releaseKeyboard();
        m_sheet->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setLeftOutOfAccessibility(m_sheet, true);
        // The sheet changes hands here: m_sheet turns null at once, so the page counts as closed
        // and can open a new sheet, while m_leavingSheet keeps the old one for its way out.
        m_leavingSheet = m_sheet;
        m_sheet = nullptr;
    }
    // Behind the sheet the page takes no clicks.
    for (QWidget* widget : {static_cast<QWidget*>(m_coinBand), static_cast<QWidget*>(m_stockBand),
                            static_cast<QWidget*>(m_stockBell), static_cast<QWidget*>(m_strip)}) {
        // The coin band may not exist yet, hence the check. On closing, the children take clicks
        // again at once and do not wait for the sheet to be gone.
        if (widget)
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, presented);
    }
    // The sheet comes and goes on the pages' spring; a hidden page jumps.
    m_sheetPresentation.presentLayer(presented, presented ? nullptr : m_leavingSheet.data(), isVisible());
}

// Called with each new presence value of the sheet's motion. The open sheet gets the look if there
// is one, otherwise the leaving one.
void MarketsPageView::setSheetPresence(double presence)
{
    QWidget* sheet = m_sheet ? m_sheet.data() : m_leavingSheet.data();
    m_sheetPresentation.applyOverlayLook(sheet, presence, sheetRect(), height());
    // The look is kept in a member because paintEvent() applies it to the empty state, which the
    // page draws itself.
    m_contentLook = OverlayPresentation::behindLook(presence);
    // One shared pivot in page coordinates makes the separate children shrink together as one
    // picture, not each about its own centre.
    const QPointF topCentre(width() / 2.0, 0);
    for (QWidget* widget : {static_cast<QWidget*>(m_coinBand), static_cast<QWidget*>(m_stockBand),
                            static_cast<QWidget*>(m_stockBell), static_cast<QWidget*>(m_strip)})
        LayerLookEffect::apply(widget, m_contentLook, topCentre);
    update();
}

// Opens one composer at most, and needs a selected item. Stocks and coins differ in their alert
// store, their currency and where the current price comes from.
void MarketsPageView::openAlertComposer()
{
    if (m_composer.composer() || !m_selected)
        return;
    // The card's own motions run on the page's frames, as on the crypto and stocks pages.
    const auto services = [this](PriceAlertStore& alerts, SettingsManager& settings,
                                 std::function<std::optional<double>(const PriceAlert&)> currentPrice) {
        return PriceAlertComposer::Services{alerts,
                                            settings,
                                            m_env.band.clock,
                                            std::move(currentPrice),
                                            &m_env.band.clock,
                                            &m_env.band.scheduler,
                                            m_env.band.reduceMotion};
    };
    // A stock's alert uses the currency of its quote; a coin's uses the display currency. The
    // empty function means no current price source is passed for stocks.
    if (showsStockBand()) {
        const StockQuote quote = m_env.stocks.quotes().value(*MarketShelf::stockSymbol(m_selected->coinId));
        m_composer.open(StockQuoteStore::alertPrice(quote), quote.currency,
                        services(m_env.stockAlerts, m_env.settings, {}), m_stockBand);
        return;
    }
    m_composer
        .open(*m_selected, m_env.viewModel.store().displayCurrencyCode(),
              services(m_env.coinAlerts.alerts, m_env.coinAlerts.settings, m_env.coinAlerts.currentPrice),
              m_coinBand)
        ->followNotifications(m_env.coinAlerts.notificationsAvailable);
}

// The page less 16 at each side and 10 above and below: 400 by 300 leaves 368 by 280.
QRectF MarketsPageView::contentRect() const
{
    return QRectF(rect()).adjusted(16, 10, -16, -10);
}

QRectF MarketsPageView::emptyAddButtonRect() const
{
    return StockGlyphs::emptyStateAddRect(contentRect());
}

QRectF MarketsPageView::sheetRect() const
{
    // As wide as the page less 32, held between 200 and 360, and centred. A page 400 wide gives
    // 360 with 20 at each side; one 300 wide gives 268 with 16. The height is the page's less 8,
    // but at least 80.
    const double width = std::min(360.0, std::max(200.0, this->width() - 32.0));
    return QRectF((this->width() - width) / 2, 4, width, std::max(80, height() - 8));
}

// Both bands get the same rectangle, as no more than one of them shows at a time.
void MarketsPageView::layoutChildren()
{
    const QRectF content = contentRect();
    const QRect band(qRound(content.left()), qRound(content.top()), std::max(0, qRound(content.width())),
                     static_cast<int>(HeroBandRules::kHeight));
    if (m_coinBand)
        m_coinBand->setGeometry(band);
    m_stockBand->setGeometry(band);
    // The step rectangles are in the band's coordinates, so they are moved by the band's corner
    // before the bell, a sibling of the band, is centred 8 below them.
    const QRectF steps =
        m_stockBand->stepRect(-1).united(m_stockBand->stepRect(1)).translated(QPointF(band.topLeft()));
    m_stockBell->move(qRound(steps.center().x() - PriceAlertBellButton::kSide / 2.0),
                      qRound(steps.bottom() + 8));
    const int stripHeight = m_strip->height();
    // The strip spans the full page width and reaches 6 below the content: on a page 300 high the
    // content ends at 290, so a strip 50 high runs from 246 to 296.
    m_strip->setGeometry(0, qRound(content.bottom()) - stripHeight + 6, width(), stripHeight);
    // The leaving sheet is resized as well, so it stays in place if the page changes size during
    // its way out.
    for (QWidget* sheet : {static_cast<QWidget*>(m_sheet), static_cast<QWidget*>(m_leavingSheet)}) {
        if (sheet)
            sheet->setGeometry(sheetRect().toRect());
    }
    m_composer.layout();
}

void MarketsPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void MarketsPageView::paintEvent(QPaintEvent*)
{
    // With items on the shelf the children do the drawing; the page itself paints just the empty
    // state.
    if (!m_shelf.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Behind the sheet the drawing dims and shrinks about the page's top centre, as the children do.
    if (!m_contentLook.isIdentity()) {
        painter.setOpacity(m_contentLook.opacity);
        painter.setTransform(m_contentLook.transform(QPointF(width() / 2.0, 0)));
    }
    const StockBand::EmptyState state = emptyState();
    StockGlyphs::paintEmptyState(painter, contentRect(), state.icon, state.title);
}

StockBand::EmptyState MarketsPageView::emptyState() const
{
    // Offline as soon as either store's last refresh failed: with coins alone followed (the first run) the
    // stock store has nothing to refresh, and the coins' failure is the one to show.
    const bool followsCoins = !m_env.settings.trackedCryptoIds().isEmpty();
    // Failed coin prices count only if coins are followed. With none tracked, pricesUnavailable()
    // has no effect on the message.
    const bool failed =
        m_env.stocks.lastRefreshFailed() || (followsCoins && m_env.viewModel.store().pricesUnavailable());
    return StockBand::emptyState(true, !m_env.settings.trackedStockSymbols.get().isEmpty(), followsCoins,
                                 failed);
}

QString MarketsPageView::emptyStateTitle() const
{
    return m_shelf.empty() ? emptyState().title : QString();
}

void MarketsPageView::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from travelling on to the widget beneath the page.
    event->accept();
    // While the sheet is open the bands, bell and strip let clicks through, so a press on one of
    // them lands here and closes the sheet as well.
    if (isAddPresented()) {
        setAddPresented(false); // a click beside the sheet closes it
        return;
    }
    // The "Add" button is painted, not a widget, so the press is tested against the same rectangle
    // the empty state uses.
    if (m_shelf.empty() && emptyAddButtonRect().contains(event->position()))
        setAddPresented(true);
}

void MarketsPageView::showEvent(QShowEvent* event)
{
    // The stock quotes on the shelf stay fresh while the page shows.
    m_link.update(true);
    QWidget::showEvent(event);
    // A page shown again (kept while the notch was closed) catches up with what changed meanwhile.
    m_observer.resume();
    // Scheduled here in addition to refresh(): hideEvent() cancelled the loads, and they have to
    // start again even if nothing changed meanwhile.
    m_taskStart = ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(0, [this] { updateTasks(); }));
}

// Undoes what showEvent() set up. The sheet and the composer close too, so the page comes back
// without them.
void MarketsPageView::hideEvent(QHideEvent* event)
{
    setAddPresented(false);
    m_composer.closeAtOnce();
    stopTasks();
    m_link.disappear();
    // Nothing follows the prices while nobody sees them.
    m_observer.pause();
    QWidget::hideEvent(event);
}

void MarketsPageView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The callback is optional; calling an empty std::function would throw. Enter and leave report
    // as a pair, so whoever listens gets false after true.
    if (m_env.hoveringList)
        m_env.hoveringList(true);
}

void MarketsPageView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_env.hoveringList)
        m_env.hoveringList(false);
}

} // namespace lumrik
