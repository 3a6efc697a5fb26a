#include "markets/pages/ui/StocksPageView.h"

#include "common/ui/ListedChildrenAccessible.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/MarketLogos.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/pages/StockBand.h"
#include "markets/pages/ui/AddStockSheet.h"
#include "markets/pages/ui/StockHeroBand.h"
#include "markets/stocks/StockLogoStore.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StockGlyphs.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lumrik {

namespace {

// While no quote shows, the page draws what it waits for and its "Add" button itself: a screen reader finds
// them as a text and a button under the page, and pressing the button does what a click does.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::StocksPageView") || !object || !object->isWidgetType())
        return nullptr;
    return StockGlyphs::emptyStateAccessible(static_cast<StocksPageView*>(object));
}

} // namespace

StocksPageView::StocksPageView(StockQuoteStore& store, SettingsManager& settings, PriceAlertStore& alerts,
                               CryptoViewModel& viewModel, CryptoHeroBand::Services services,
                               StripInteractionSink* sink, std::function<void(bool)> hoveringList,
                               QWidget* parent)
    : QWidget(parent), m_store(store), m_settings(settings), m_alerts(alerts),
      m_scheduler(services.scheduler), m_logos(services.logos), m_link(this, store),
      m_band(new StockHeroBand(store, viewModel, m_scrub, services, this)),
      m_strip(new CoinStripView(
          {services.clock, services.scheduler, services.logos, services.customCoins, sink,
           [&settings] { return settings.hapticsEnabled(); },
           [reduce = services.reduceMotion] { return reduce; }},
          MarketStripActions::stocks(store, settings).deferred(this), [this] { setAddPresented(true); },
          this)),
      m_bell(new PriceAlertBellButton(
          alerts, QString(), [this] { openAlertComposer(); }, this)),
      m_hoveringList(std::move(hoveringList)), m_clock(services.clock), m_motion(services),
      m_sheetPresentation(services.clock, services.scheduler,
                          [this](double presence) { setSheetPresence(presence); }),
      m_composer(*this, services.clock, services.scheduler, services.reduceMotion)
{
    m_sheetPresentation.setReduceMotion(services.reduceMotion);
    static const bool accessible = [] {
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Stocks"));
    m_bell->setMotion(services.clock, services.scheduler);
    m_band->hide();
    m_strip->hide();
    m_strip->setAddButtonName(QCoreApplication::translate("lumrik::AddStockSheet", "Add stock"));
    m_observer.follow([this] {
        const auto quote = m_store.selectedQuote();
        const auto items = m_store.alertPrices();
        m_store.lastRefreshFailed();
        m_settings.trackedStockSymbols.get();
        m_hasQuote = quote.has_value();
        QString id;
        if (quote) {
            id = MarketShelf::stockID(quote->symbol);
            m_band->setQuote(*quote, MarketShelf::adjacentStockSymbols(id, items), m_store.orderedQuotes());
            m_bell->setCoinId(StockQuoteStore::alertPrice(*quote).coinId);
        }
        m_strip->setItems(quote ? items : std::vector<CryptoPrice>(), id);
        // Another stock (a step, a press on the strip, a removal) closes the composer of the last one.
        const std::optional<QString> symbol = quote ? std::optional(quote->symbol) : std::nullopt;
        if (symbol != m_selectedSymbol)
            m_composer.closeAtOnce();
        m_selectedSymbol = symbol;
        modelChanged();
    });
}

StocksPageView::~StocksPageView()
{
    delete m_sheet;
    delete m_leavingSheet;
    m_observer.stop();
    m_link.disappear();
}

void StocksPageView::openAlertComposer()
{
    const auto quote = m_store.selectedQuote();
    if (!quote)
        return;
    PriceAlertComposer::Services services{
        m_alerts, m_settings, m_clock, {}, &m_motion.clock, &m_motion.scheduler, m_motion.reduceMotion};
    m_composer.open(StockQuoteStore::alertPrice(*quote), quote->currency, services, m_band);
}

void StocksPageView::modelChanged()
{
    m_band->setVisible(m_hasQuote);
    m_bell->setVisible(m_hasQuote);
    m_strip->setVisible(m_hasQuote);
    if (!m_hasQuote)
        m_scrub.setPoint(std::nullopt);
    update();
}

void StocksPageView::showEvent(QShowEvent* event)
{
    m_link.update(true);
    QWidget::showEvent(event);
}

void StocksPageView::hideEvent(QHideEvent* event)
{
    setAddPresented(false);
    m_composer.closeAtOnce();
    m_link.disappear();
    // Logos still on their way are no longer wanted; they load again when the page shows.
    for (const QString& symbol : m_settings.trackedStockSymbols.get())
        m_logos.relay.cancel(LogoKind::Stock, symbol);
    QWidget::hideEvent(event);
}

void StocksPageView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_hoveringList)
        m_hoveringList(true);
}

void StocksPageView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_hoveringList)
        m_hoveringList(false);
}

void StocksPageView::setAddPresented(bool presented)
{
    if (presented == isAddPresented())
        return;
    if (presented) {
        // A sheet still leaving goes at once; the new one comes from where it was.
        delete m_leavingSheet;
        m_sheet = new AddStockSheet(
            m_store, m_settings, m_scheduler, m_logos, [this] { setAddPresented(false); }, this);
        m_sheet->panel()->setMotion(m_motion.clock, m_motion.scheduler);
        m_sheet->panel()->setReduceMotion(m_motion.reduceMotion);
        m_sheet->setGeometry(sheetRect().toRect());
        m_sheet->show();
        m_sheet->raise();
        // The user asked for the sheet: its field takes the keyboard now.
        m_sheet->takeKeyboard();
    } else {
        // The sheet may be closing itself from one of its own handlers: it goes once they returned and it
        // has left, taking no clicks meanwhile; nor is it there for a screen reader any more.
        m_sheet->releaseKeyboard();
        m_sheet->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setLeftOutOfAccessibility(m_sheet, true);
        m_leavingSheet = m_sheet;
        m_sheet = nullptr;
    }
    // Behind the sheet the page takes no clicks.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_band), static_cast<QWidget*>(m_bell), static_cast<QWidget*>(m_strip)})
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, presented);
    // The sheet comes and goes on the pages' spring; a hidden page jumps.
    m_sheetPresentation.presentLayer(presented, presented ? nullptr : m_leavingSheet.data(), isVisible());
    update();
}

void StocksPageView::setSheetPresence(double presence)
{
    QWidget* sheet = m_sheet ? m_sheet.data() : m_leavingSheet.data();
    m_sheetPresentation.applyOverlayLook(sheet, presence, sheetRect(), height());
    // The page behind dims and shrinks about the top centre of its content, the band, bell and strip with it.
    m_contentLook = OverlayPresentation::behindLook(presence);
    const QPointF topCentre(contentRect().center().x(), contentRect().top());
    for (QWidget* widget :
         {static_cast<QWidget*>(m_band), static_cast<QWidget*>(m_bell), static_cast<QWidget*>(m_strip)})
        LayerLookEffect::apply(widget, m_contentLook, topCentre);
    update();
}

QRectF StocksPageView::contentRect() const
{
    return QRectF(rect()).adjusted(16, 10, -16, -10);
}

QRectF StocksPageView::bandRect() const
{
    const QRectF content = contentRect();
    return QRectF(content.left(), content.top(), content.width(), HeroBandRules::kHeight);
}

void StocksPageView::layoutStrip()
{
    // The strip spans the whole page (its ends fade out over the page's insets) and stands on the
    // content's bottom.
    const int stripHeight = m_strip->height();
    m_strip->setGeometry(0, qRound(contentRect().bottom()) - stripHeight + 6, width(), stripHeight);
}

QRectF StocksPageView::addButtonRect() const
{
    if (!m_hasQuote)
        return StockGlyphs::emptyStateAddRect(contentRect());
    return m_strip->addButtonRect().translated(m_strip->pos());
}

QRectF StocksPageView::sheetRect() const
{
    const double width = std::min(360.0, std::max(200.0, this->width() - 32.0));
    return QRectF((this->width() - width) / 2, 4, width, std::max(80, height() - 8));
}

void StocksPageView::resizeEvent(QResizeEvent* event)
{
    for (QWidget* sheet : {static_cast<QWidget*>(m_sheet), static_cast<QWidget*>(m_leavingSheet)}) {
        if (sheet)
            sheet->setGeometry(sheetRect().toRect());
    }
    m_band->setGeometry(bandRect().toRect());
    layoutStrip();
    const QRectF steps = m_band->stepRect(-1).united(m_band->stepRect(1)).translated(bandRect().topLeft());
    m_bell->move(qRound(steps.center().x() - PriceAlertBellButton::kSide / 2.0), qRound(steps.bottom() + 8));
    m_composer.layout();
    QWidget::resizeEvent(event);
}

void StocksPageView::paintEvent(QPaintEvent*)
{
    if (m_hasQuote && log::stocks().isDebugEnabled()) {
        // Where the page's buttons are drawn on the screen (journeys click them).
        const QPoint add = mapToGlobal(addButtonRect().center()).toPoint();
        if (add != m_loggedAddButton) {
            m_loggedAddButton = add;
            qCDebug(log::stocks).noquote()
                << "Stocks page drawn; its add button at" << add << "and its next button at"
                << m_band->mapToGlobal(m_band->stepRect(1).center()).toPoint();
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!m_contentLook.isIdentity()) {
        // The page behind the sheet: faded and scaled about the top centre of its content.
        const QRectF content = contentRect();
        painter.setOpacity(m_contentLook.opacity);
        painter.setTransform(m_contentLook.transform(QPointF(content.center().x(), content.top())));
    }
    painter.setClipRect(contentRect());
    if (!m_hasQuote)
        paintEmptyState(painter);
}

StockBand::EmptyState StocksPageView::emptyState() const
{
    return StockBand::emptyState(false, !m_settings.trackedStockSymbols.get().isEmpty(), false,
                                 m_store.lastRefreshFailed());
}

QString StocksPageView::emptyStateTitle() const
{
    return m_hasQuote ? QString() : emptyState().title;
}

void StocksPageView::paintEmptyState(QPainter& painter)
{
    const StockBand::EmptyState state = emptyState();
    StockGlyphs::paintEmptyState(painter, contentRect(), state.icon, state.title);
}

void StocksPageView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    event->accept();
    if (isAddPresented()) {
        setAddPresented(false); // a click beside the sheet closes it
        return;
    }
    if (!m_hasQuote && addButtonRect().contains(at))
        setAddPresented(true);
}

} // namespace lumrik
