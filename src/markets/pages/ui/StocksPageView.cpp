#include "markets/pages/ui/StocksPageView.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/MarketLogos.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/StockLogoAvatar.h"
#include "markets/pages/StockBand.h"
#include "markets/pages/ui/AddStockSheet.h"
#include "markets/pages/ui/StockHeroBand.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StockGlyphs.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {
constexpr double kStripHeight = 26;

QColor white(double opacity)
{
    return QColor(255, 255, 255, static_cast<int>(opacity * 255));
}

// The page draws its empty state, its "Add" (or the strip's "+") and the strip's stocks itself: a screen
// reader finds them as a text and buttons under the page, and pressing one does what a click does.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::StocksPageView") || !object || !object->isWidgetType())
        return nullptr;
    QPointer<StocksPageView> page(static_cast<StocksPageView*>(object));
    const auto rectOf = [page](const QRectF& rect) { return page ? rect.toAlignedRect() : QRect(); };
    return new PaintedElementsOwner(
        static_cast<QWidget*>(object), QAccessible::Client,
        [page] { return page ? int(page->stripSymbols().size()) + 2 : 0; },
        [page, rectOf](int index) {
            PaintedElementAccessible::Description element;
            if (index == 0) {
                element.role = QAccessible::StaticText;
                element.exists = [page] { return page && !page->emptyStateTitle().isEmpty(); };
                element.name = [page] { return page ? page->emptyStateTitle() : QString(); };
                element.rect = [page, rectOf] { return page ? rectOf(page->contentRect()) : QRect(); };
            } else if (index == 1) {
                element.exists = [page] { return page && !page->isAddPresented(); };
                element.name = [] { return QCoreApplication::translate("StocksPageView", "Add"); };
                element.rect = [page, rectOf] { return page ? rectOf(page->addButtonRect()) : QRect(); };
                element.press = [page] {
                    if (page)
                        page->setAddPresented(true);
                };
            } else {
                const int item = index - 2;
                element.exists = [page, item] {
                    return page && page->emptyStateTitle().isEmpty() && !page->isAddPresented() &&
                           item < int(page->stripSymbols().size());
                };
                element.name = [page, item] {
                    const QStringList symbols = page ? page->stripSymbols() : QStringList();
                    return item < symbols.size() ? symbols.at(item) : QString();
                };
                element.rect = [page, item, rectOf] {
                    const std::vector<QRectF> rects = page ? page->stripRects() : std::vector<QRectF>();
                    return item < int(rects.size()) ? rectOf(rects[size_t(item)]) : QRect();
                };
                element.selected = [page, item] { return page && page->isStripItemSelected(item); };
                element.press = [page, item] {
                    if (page)
                        page->selectStripItem(item);
                };
            }
            return element;
        });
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
      m_clock(services.clock), m_motion(services),
      m_sheetPresentation(services.clock, services.scheduler,
                          [this](double presence) { setSheetPresence(presence); })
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
    connect(&services.logos.relay, &StockLogoStore::loaded, this, qOverload<>(&QWidget::update));
    m_observer.follow([this] {
        const auto quote = m_store.selectedQuote();
        const auto items = m_store.alertPrices();
        m_store.lastRefreshFailed();
        m_settings.trackedStockSymbols.get();
        m_hasQuote = quote.has_value();
        if (quote) {
            const QString id = MarketShelf::stockID(quote->symbol);
            m_band->setQuote(*quote, MarketShelf::adjacentStockSymbols(id, items), m_store.orderedQuotes());
            m_bell->setCoinId(StockQuoteStore::alertPrice(*quote).coinId);
        }
        modelChanged();
    });
}

StocksPageView::~StocksPageView()
{
    delete m_composer;
    delete m_sheet;
    delete m_leavingSheet;
    m_observer.stop();
    m_link.disappear();
}

void StocksPageView::openAlertComposer()
{
    const auto quote = m_store.selectedQuote();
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
        // has left, taking no clicks meanwhile.
        m_sheet->releaseKeyboard();
        m_sheet->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_leavingSheet = m_sheet;
        m_sheet = nullptr;
    }
    // Behind the sheet the page takes no clicks.
    for (QWidget* widget : {static_cast<QWidget*>(m_band), static_cast<QWidget*>(m_bell)})
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, presented);
    // The sheet comes and goes on the pages' spring; a hidden page jumps.
    m_sheetPresentation.presentLayer(presented, presented ? nullptr : m_leavingSheet.data(), isVisible());
    update();
}

void StocksPageView::setSheetPresence(double presence)
{
    QWidget* sheet = m_sheet ? m_sheet.data() : m_leavingSheet.data();
    m_sheetPresentation.applyOverlayLook(sheet, presence, sheetRect(), height());
    // The page behind dims and shrinks about the top centre of its content, the band and bell with it.
    m_contentLook = OverlayPresentation::behindLook(presence);
    const QPointF topCentre(contentRect().center().x(), contentRect().top());
    for (QWidget* widget : {static_cast<QWidget*>(m_band), static_cast<QWidget*>(m_bell)})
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

QRectF StocksPageView::stripRect() const
{
    const QRectF content = contentRect();
    return QRectF(content.left(), content.bottom() - kStripHeight, content.width(), kStripHeight);
}

std::vector<QRectF> StocksPageView::stripRects() const
{
    std::vector<QRectF> rects;
    const QRectF strip = stripRect();
    const QFontMetricsF metrics(notchBannerFont(9, QFont::DemiBold));
    double x = strip.left();
    for (const CryptoPrice& item : m_store.alertPrices()) {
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
    if (m_hasQuote) {
        paintStrip(painter);
    } else {
        paintEmptyState(painter);
    }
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

QStringList StocksPageView::stripSymbols() const
{
    QStringList symbols;
    if (!m_hasQuote)
        return symbols;
    for (const CryptoPrice& item : m_store.alertPrices())
        symbols.append(item.symbol);
    return symbols;
}

bool StocksPageView::isStripItemSelected(int index) const
{
    const auto quote = m_store.selectedQuote();
    const auto items = m_store.alertPrices();
    return quote && index >= 0 && index < int(items.size()) &&
           items[size_t(index)].coinId == MarketShelf::stockID(quote->symbol);
}

void StocksPageView::selectStripItem(int index)
{
    const auto items = m_store.alertPrices();
    if (m_hasQuote && index >= 0 && index < int(items.size()))
        m_actions.select(items[size_t(index)]);
}

void StocksPageView::paintEmptyState(QPainter& painter)
{
    const StockBand::EmptyState state = emptyState();
    StockGlyphs::paintEmptyState(painter, contentRect(), state.icon, state.title);
}

void StocksPageView::paintStrip(QPainter& painter)
{
    const auto quote = m_store.selectedQuote();
    const QString selectedID = quote ? MarketShelf::stockID(quote->symbol) : QString();
    const auto items = m_store.alertPrices();
    const auto rects = stripRects();
    painter.setFont(notchBannerFont(9, QFont::DemiBold));
    for (size_t i = 0; i < items.size() && i < rects.size(); ++i) {
        const QRectF chip = rects[i];
        const bool selected = items[i].coinId == selectedID;
        QPainterPath pill;
        pill.addRoundedRect(chip, chip.height() / 2, chip.height() / 2);
        painter.fillPath(pill, white(selected ? 0.16 : 0.06));
        StockLogoAvatar::paintStock(painter, QRectF(chip.left() + 4, chip.top() + 4, 18, 18), items[i].symbol,
                                    selected, m_logos.relay);
        painter.setPen(white(selected ? 1 : 0.6));
        painter.drawText(chip.adjusted(24, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, items[i].symbol);
    }
    const QRectF add = addButtonRect();
    QPainterPath circle;
    circle.addEllipse(add.adjusted(2, 2, -2, -2));
    painter.fillPath(circle, white(0.08));
    StockGlyphs::paint(painter, add, QStringLiteral("plus"), white(0.7), 10);
}

void StocksPageView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    event->accept();
    if (isAddPresented()) {
        setAddPresented(false); // a click beside the sheet closes it
        return;
    }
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
            selectStripItem(int(i));
            return;
        }
    }
}

} // namespace lumrik
