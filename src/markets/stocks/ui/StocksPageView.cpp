/*
 * Shows the tracked stocks as a hero band for the selected quote above a strip of chips with a
 * "+", or an empty state when no quote is selected. The observer callback copies the store's state
 * into the band and the bell and sets m_hasQuote, which painting, layout and clicks then share.
 * The band, the bell, the add sheet and the alert composer are child widgets; the strip and the
 * empty state are painted by the page itself, so their rectangles serve both drawing and hit
 * testing.
 */
#include "markets/stocks/ui/StocksPageView.h"

#include "common/ui/NotchSymbol.h"
#include "markets/MarketLogos.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/stocks/StockBand.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/AddStockSheet.h"
#include "markets/stocks/ui/StockGlyphs.h"
#include "markets/stocks/ui/StockHeroBand.h"
#include "markets/stocks/ui/StockLogoAvatar.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {
constexpr double kStripHeight = 26;
constexpr double kBehindSheetOpacity = 0.35;

QColor white(double opacity)
{
    // The cast cuts off the fraction: 0.16 gives 40, not 41.
    return QColor(255, 255, 255, static_cast<int>(opacity * 255));
}
} // namespace

StocksPageView::StocksPageView(StockQuoteStore& store, SettingsManager& settings, PriceAlertStore& alerts,
                               CryptoViewModel& viewModel, CryptoHeroBand::Services services, QWidget* parent)
    : QWidget(parent), m_store(store), m_settings(settings), m_alerts(alerts),
      m_scheduler(services.scheduler), m_logos(services.logos),
      m_actions(MarketStripActions::stocks(store, settings)), m_link(this, store),
      m_band(new StockHeroBand(store, viewModel, m_scrub, services, this)),
      m_bell(new PriceAlertBellButton(
          alerts, QString(), [this] { openAlertComposer(); }, this)),
      m_clock(services.clock), m_motion(services)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Stocks"));
    m_band->hide();
    // A chip whose logo is missing is painted with a monogram and starts a load; this repaint puts
    // the logo in its place. qOverload<> picks the update() without arguments.
    connect(&services.logos.relay, &StockLogoStore::loaded, this, qOverload<>(&QWidget::update));
    // The callback uses m_band and m_bell, so both must exist before the observer starts to
    // follow.
    m_observer.follow([this] {
        const auto quote = m_store.selectedQuote();
        const auto items = m_store.alertPrices();
        // The results of this call and the next are dropped: they are read so that the observer
        // also follows them, as the empty state's icon and title depend on both.
        m_store.lastRefreshFailed();
        m_settings.trackedStockSymbols.get();
        m_hasQuote = quote.has_value();
        if (quote) {
            const QString id = MarketShelf::stockID(quote->symbol);
            // The neighbours passed along are worked out from the same items the strip shows, so
            // the band's steps and the chips keep one order.
            m_band->setQuote(*quote, MarketShelf::adjacentStockSymbols(id, items), m_store.orderedQuotes());
            m_bell->setCoinId(StockQuoteStore::alertPrice(*quote).coinId);
        }
        modelChanged();
    });
}

StocksPageView::~StocksPageView()
{
    // The composer goes first, while the page and the band it was opened over are still whole. The
    // observer is stopped here so that its callback can't reach a page that is being taken apart.
    delete m_composer;
    m_observer.stop();
    m_link.disappear();
}

void StocksPageView::openAlertComposer()
{
    const auto quote = m_store.selectedQuote();
    // One composer at a time, and none without a quote, since the price and currency it opens with
    // come from the quote.
    if (m_composer || !quote)
        return;
    const CryptoPrice price = StockQuoteStore::alertPrice(*quote);
    PriceAlertComposer::Services services{
        m_alerts, m_settings, m_clock, {}, &m_motion.clock, &m_motion.scheduler, m_motion.reduceMotion};
    m_composer = PriceAlertComposer::openOver(this, m_band, price, quote->currency, services);
}

void StocksPageView::modelChanged()
{
    m_band->setVisible(m_hasQuote);
    m_bell->setVisible(m_hasQuote);
    // The scrub model is shared with the band. Without a quote its point would refer to a chart
    // that is no longer shown.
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
    // The sheet and the composer don't outlast a hidden page: when it shows again it starts
    // without them, and the sheet has given the keyboard back.
    setAddPresented(false);
    if (m_composer)
        m_composer->close();
    m_link.disappear();
    // Logos still on their way are no longer wanted; they load again when the page shows.
    for (const QString& symbol : m_settings.trackedStockSymbols.get())
        m_logos.relay.cancel(LogoKind::Stock, symbol);
    QWidget::hideEvent(event);
}

void StocksPageView::setAddPresented(bool presented)
{
    // Makes repeated calls harmless. The sheet's own close callback ends up here too, and past
    // this point the closing branch relies on m_sheet being set.
    if (presented == isAddPresented())
        return;
    if (presented) {
        m_sheet = new AddStockSheet(
            m_store, m_settings, m_scheduler, m_logos.relay, [this] { setAddPresented(false); }, this);
        m_sheet->setGeometry(sheetRect().toRect());
        m_sheet->show();
        m_sheet->raise();
        m_sheet->takeKeyboard();
        // The band is a child widget, so the opacity paintEvent sets on its painter doesn't reach
        // it; the effect fades it by the same amount. The band owns the effect, and setting
        // nullptr on closing deletes it.
        auto* behind = new QGraphicsOpacityEffect(m_band);
        behind->setOpacity(kBehindSheetOpacity);
        m_band->setGraphicsEffect(behind);
    } else {
        // The sheet may be closing itself from one of its own handlers: it goes once they returned.
        m_sheet->releaseKeyboard();
        m_sheet->hide();
        m_sheet->deleteLater();
        // Cleared at once, though the object lives on until the event loop deletes it, so that the
        // page counts as closed right away and a new sheet can open.
        m_sheet = nullptr;
        m_band->setGraphicsEffect(nullptr);
    }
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

QRectF StocksPageView::stripRect() const
{
    const QRectF content = contentRect();
    return QRectF(content.left(), content.bottom() - kStripHeight, content.width(), kStripHeight);
}

std::vector<QRectF> StocksPageView::stripRects() const
{
    std::vector<QRectF> rects;
    const QRectF strip = stripRect();
    // Must be the font paintStrip draws with, or the chips no longer fit their symbols.
    const QFontMetricsF metrics(notchBannerFont(9, QFont::DemiBold));
    double x = strip.left();
    for (const CryptoPrice& item : m_store.alertPrices()) {
        // 22 is the 4-point margin plus the 18-point logo; the 12 is shared by the gap before the
        // text and the space after it. A symbol 30 points wide gives a chip of 64, and the next
        // one starts 70 further on. Nothing stops the row at the strip's right end.
        const double width = 22 + metrics.horizontalAdvance(item.symbol) + 12;
        rects.emplace_back(x, strip.top(), width, strip.height());
        x += width + 6;
    }
    return rects;
}

QRectF StocksPageView::addButtonRect() const
{
    if (!m_hasQuote)
        return StockGlyphs::emptyStateAddRect(contentRect());
    // The strip's "+" sits at its right end.
    const QRectF strip = stripRect();
    return QRectF(strip.right() - kStripHeight, strip.top(), kStripHeight, kStripHeight);
}

QRectF StocksPageView::sheetRect() const
{
    // The width follows the page between 200 and 360: a page 500 wide gives 360, one 300 wide
    // gives 268, and one 200 wide still gives 200.
    const double width = std::min(360.0, std::max(200.0, this->width() - 32.0));
    return QRectF((this->width() - width) / 2, 4, width, std::max(80, height() - 8));
}

void StocksPageView::resizeEvent(QResizeEvent* event)
{
    if (m_sheet)
        m_sheet->setGeometry(sheetRect().toRect());
    // The band gets its new geometry before its step buttons are asked for. Their rectangles are
    // in band coordinates and are shifted into the page's, because the bell is a child of the
    // page; it sits centred 8 points below them.
    m_band->setGeometry(bandRect().toRect());
    const QRectF steps = m_band->stepRect(-1).united(m_band->stepRect(1)).translated(bandRect().topLeft());
    m_bell->move(qRound(steps.center().x() - PriceAlertBellButton::kSide / 2.0), qRound(steps.bottom() + 8));
    if (m_composer)
        m_composer->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void StocksPageView::paintEvent(QPaintEvent*)
{
    if (m_hasQuote && log::stocks().isDebugEnabled()) {
        // Where the page's buttons are drawn on the screen (journeys click them).
        const QPoint add = mapToGlobal(addButtonRect().center()).toPoint();
        // Logged only when the button has moved, not on every repaint.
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
    if (isAddPresented()) {
        // The page behind the sheet: faded and scaled to 0.96 about its top centre.
        const QRectF content = contentRect();
        painter.setOpacity(kBehindSheetOpacity);
        // Moves the top centre to the origin, scales, and moves back. On a page 500 wide the
        // content's left edge goes from 16 to about 25.4, while its top stays put.
        painter.translate(content.center().x(), content.top());
        painter.scale(0.96, 0.96);
        painter.translate(-content.center().x(), -content.top());
    }
    // Set after the transform, so the clip shrinks along with the content behind the sheet.
    painter.setClipRect(contentRect());
    if (m_hasQuote) {
        paintStrip(painter);
    } else {
        paintEmptyState(painter);
    }
}

void StocksPageView::paintEmptyState(QPainter& painter)
{
    // Reached only without a quote. Whether symbols are tracked and whether the last refresh
    // failed decide which icon and title are shown.
    const StockBand::EmptyState state = StockBand::emptyState(
        false, !m_settings.trackedStockSymbols.get().isEmpty(), false, m_store.lastRefreshFailed());
    StockGlyphs::paintEmptyState(painter, contentRect(), state.icon, state.title);
}

void StocksPageView::paintStrip(QPainter& painter)
{
    const auto quote = m_store.selectedQuote();
    const QString selectedID = quote ? MarketShelf::stockID(quote->symbol) : QString();
    const auto items = m_store.alertPrices();
    const auto rects = stripRects();
    painter.setFont(notchBannerFont(9, QFont::DemiBold));
    // The rectangles come from a second read of the store, so the loop is bounded by both lists.
    for (size_t i = 0; i < items.size() && i < rects.size(); ++i) {
        const QRectF chip = rects[i];
        const bool selected = items[i].coinId == selectedID;
        QPainterPath pill;
        pill.addRoundedRect(chip, chip.height() / 2, chip.height() / 2);
        painter.fillPath(pill, white(selected ? 0.16 : 0.06));
        StockLogoAvatar::paintStock(painter, QRectF(chip.left() + 4, chip.top() + 4, 18, 18), items[i].symbol,
                                    selected, m_logos.relay);
        painter.setPen(white(selected ? 1 : 0.6));
        // Text starts 2 points after the logo, which ends at 22, and has 4 points more than its
        // measured width: in the 64-point chip, 34 for a 30-point symbol.
        painter.drawText(chip.adjusted(24, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, items[i].symbol);
    }
    // Drawn after the chips, so it stays on top where a long row reaches it.
    const QRectF add = addButtonRect();
    QPainterPath circle;
    circle.addEllipse(add.adjusted(2, 2, -2, -2));
    painter.fillPath(circle, white(0.08));
    StockGlyphs::paint(painter, add, QStringLiteral("plus"), white(0.7), 10);
}

void StocksPageView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Accepted even when nothing is hit, so that the press doesn't travel on to the parent widget.
    event->accept();
    if (isAddPresented()) {
        setAddPresented(false); // a click beside the sheet closes it
        return;
    }
    // Tested before the chips, so "+" wins where a chip lies beneath it. In the empty state the
    // same test covers the "Add" pill, and nothing else there reacts.
    if (addButtonRect().contains(at)) {
        setAddPresented(true);
        return;
    }
    if (!m_hasQuote)
        return;
    const auto items = m_store.alertPrices();
    const auto rects = stripRects();
    for (size_t i = 0; i < items.size() && i < rects.size(); ++i) {
        if (rects[i].contains(at)) {
            m_actions.select(items[i]);
            return;
        }
    }
}

} // namespace lumrik
