/*
 * Paints the stocks page by hand and tests clicks against the same rectangle functions the
 * painting uses. The observer reruns on changes in the store or the tracked symbols and ends in
 * modelChanged(), which sees to the chart load, the status timer and a repaint. The page loads the
 * day chart of the selected stock itself after a short delay, keeps it per symbol and uses a
 * generation counter to tell whether an answer still concerns what is shown. The add sheet is a
 * child widget above the faded page. Hiding the page closes the sheet and stops the timer and the
 * pending load.
 */
#include "markets/ui/StocksPageView.h"

#include "markets/StockBand.h"
#include "markets/StockCatalog.h"
#include "markets/StockDataSource.h"
#include "markets/StockFormatting.h"
#include "markets/StockQuoteStore.h"
#include "markets/ui/AddStockSheet.h"
#include "markets/ui/StockGlyphs.h"
#include "markets/ui/StockLogoAvatar.h"
#include "notch/ui/NotchSymbol.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {
const QColor kUp(104, 185, 134);
const QColor kDown(215, 104, 107);
constexpr double kStripHeight = 26;
constexpr double kStatusRedrawSeconds = 60;
const QString kOneDay = QStringLiteral("1D");

// The cast cuts the fraction off: 0.45 gives 114.75, so an alpha of 114.
QColor white(double opacity)
{
    return QColor(255, 255, 255, static_cast<int>(opacity * 255));
}

// The scheduler's delay between a stock being shown and the start of its chart load.
constexpr double kChartAfterShowing = 0.45;
} // namespace

StocksPageView::StocksPageView(StockQuoteStore& store, SettingsManager& settings, Scheduler& scheduler,
                               QWidget* parent)
    : QWidget(parent), m_store(store), m_settings(settings), m_scheduler(scheduler),
      m_actions(MarketStripActions::stocks(store, settings)), m_link(this, store)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setAccessibleName(tr("Stocks"));
    m_statusTimer.setInterval(static_cast<int>(kStatusRedrawSeconds * 1000));
    // The header's status line depends on the current time, so it must be redrawn even when no new
    // data arrives. The area takes in the chart and the 40 points above it.
    connect(&m_statusTimer, &QTimer::timeout, this,
            [this] { update(chartRect().adjusted(0, -40, 0, 0).toRect()); });
    m_observer.follow([this] {
        // Apart from the quote, the values read here are not used: reading them makes the observer
        // follow what the paint functions show, so that a change in them repaints the page.
        const auto quote = m_store.selectedQuote();
        m_store.alertPrices();
        m_store.charts();
        m_store.lastRefreshFailed();
        m_settings.trackedStockSymbols.get();
        const bool hadQuote = m_hasQuote;
        m_hasQuote = quote.has_value();
        // The index points into the chart shown before, so it goes when a quote appears or
        // disappears. A mere change of stock keeps it, which is why paintBand() checks it against
        // the number of points.
        if (hadQuote != m_hasQuote)
            m_scrubIndex.reset();
        modelChanged();
    });
}

StocksPageView::~StocksPageView()
{
    // Stopped first, so that nothing the link sets off can call modelChanged() on a page that is
    // being destroyed.
    m_observer.stop();
    m_link.disappear();
}

// A chart the page loaded itself wins over the store's, even when it holds no points. With neither
// there, the result is empty and paintBand() draws no line.
std::vector<ChartDataPoint> StocksPageView::shownPoints(const QString& symbol) const
{
    if (const auto loaded = m_loadedCharts.constFind(symbol); loaded != m_loadedCharts.constEnd()) {
        StockChart chart{symbol, kOneDay, loaded.value(), {}};
        return chart.chartPoints();
    }
    const auto chart = m_store.chart(symbol, kOneDay);
    return chart ? chart->chartPoints() : std::vector<ChartDataPoint>{};
}

// Called on each model change and each showing. m_chartSymbol makes repeated calls for the same
// stock do nothing, so frequent price updates do not keep restarting the delay.
void StocksPageView::scheduleChartLoad()
{
    const auto quote = m_store.selectedQuote();
    const QString symbol = quote ? quote->symbol : QString();
    // Without a visible page, a stock or a data source there is nothing to load. Forgetting the
    // symbol lets the next call start afresh once all three are there.
    if (!isVisible() || symbol.isEmpty() || !m_store.source()) {
        m_chartStart.cancel();
        m_chartSymbol.clear();
        return;
    }
    if (symbol == m_chartSymbol)
        return;
    m_chartSymbol = symbol;
    ++*m_chartGeneration; // the load of the stock shown before is dropped
    m_chartStart = ScheduledTask(m_scheduler, m_scheduler.schedule(kChartAfterShowing, [this, symbol] {
        // A full cache is emptied as a whole instead of dropping single entries; shownPoints()
        // then falls back on the store's charts.
        if (m_loadedCharts.size() >= StockQuoteStore::kMaxFollowed)
            m_loadedCharts.clear();
        m_loadingCharts.insert(symbol);
        const quint64 generation = *m_chartGeneration;
        // The page owns the counter, so the weak pointer also tells whether the page still exists
        // when the answer arrives.
        std::weak_ptr<quint64> weak = m_chartGeneration;
        startTask<MarketResult<std::vector<StockChartPoint>>>(
            m_store.source()->chart(symbol, TimeRange::OneDay),
            [this, weak, generation, symbol](MarketResult<std::vector<StockChartPoint>> answer) {
                // Must come before any use of this: once the page is gone its members are too, and
                // the answer is discarded.
                const auto current = weak.lock();
                if (!current)
                    return;
                m_loadingCharts.remove(symbol);
                if (answer) {
                    m_loadedCharts.insert(symbol, std::move(answer.value()));
                    m_offlineCharts.remove(symbol);
                } else if (!isCancellationError(answer.error())) {
                    // A cancelled load says nothing about the connection and leaves the mark as it
                    // was. Points from an earlier load stay in place after a failure.
                    m_offlineCharts.insert(symbol);
                }
                // By now the answer is stored under its own symbol in any case. An older
                // generation only skips the repaint, since another stock is shown or the page was
                // hidden meanwhile.
                if (*current == generation)
                    update();
            });
    }));
}

void StocksPageView::modelChanged()
{
    scheduleChartLoad();
    updateStatusTimer();
    update();
}

void StocksPageView::updateStatusTimer()
{
    const bool wanted = isVisible() && m_hasQuote;
    // A running timer is left alone: start() would begin its interval again, and price updates
    // arriving more often than once a minute would keep putting the tick off.
    if (wanted && !m_statusTimer.isActive())
        m_statusTimer.start();
    else if (!wanted)
        m_statusTimer.stop();
}

void StocksPageView::showEvent(QShowEvent* event)
{
    m_link.update(true);
    updateStatusTimer();
    scheduleChartLoad();
    if (m_hasQuote)
        qCDebug(log::stocks).noquote()
            << "Stocks page shown; its add button at" << mapToGlobal(addButtonRect().center()).toPoint();
    QWidget::showEvent(event);
}

// Undoes what showing set up. The symbol is cleared so that the next showing loads the chart
// again, and the raised generation keeps an answer still under way from repainting the hidden
// page.
void StocksPageView::hideEvent(QHideEvent* event)
{
    setAddPresented(false);
    m_link.disappear();
    m_statusTimer.stop();
    m_chartStart.cancel();
    m_chartSymbol.clear();
    ++*m_chartGeneration;
    QWidget::hideEvent(event);
}

void StocksPageView::setAddPresented(bool presented)
{
    // Makes repeated calls harmless: hideEvent() calls this whether or not a sheet is open, and
    // the code below relies on m_sheet being set when closing.
    if (presented == isAddPresented())
        return;
    if (presented) {
        m_sheet = new AddStockSheet(
            m_store, m_settings, m_scheduler, [this] { setAddPresented(false); }, this);
        m_sheet->setGeometry(sheetRect().toRect());
        m_sheet->show();
        m_sheet->takeKeyboard();
    } else {
        // The keyboard is released while the sheet still exists, just as it is taken only after
        // the sheet has been placed and shown.
        m_sheet->releaseKeyboard();
        delete m_sheet.data();
        m_sheet = nullptr;
    }
    // Needed both ways, since paintEvent() fades and shrinks the page while the sheet is up.
    update();
}

QRectF StocksPageView::contentRect() const
{
    return QRectF(rect()).adjusted(16, 10, -16, -10);
}

QRectF StocksPageView::bandRect() const
{
    const QRectF content = contentRect();
    return QRectF(content.left(), content.top(), content.width(), StockBand::kHeight);
}

// Lies between two side columns of equal width. Its bottom is fixed at 94 below the top of the
// band, so a taller chart would grow upwards into the header.
QRectF StocksPageView::chartRect() const
{
    const QRectF band = bandRect();
    const double chart = StockBand::chartWidth(band.width());
    const double side = StockBand::sideWidth(band.width());
    const double left = band.left() + side + StockBand::kSpacing;
    return QRectF(left, band.top() + 2 + 92 - StockBand::kChartHeight, chart, StockBand::kChartHeight);
}

// A negative offset gives the left button, any other the right one. Both are 28 wide with a gap of
// 6 about the column's centre: for a centre at 100 they span 69 to 97 and 103 to 131.
QRectF StocksPageView::stepRect(int offset) const
{
    const QRectF band = bandRect();
    const double side = StockBand::sideWidth(band.width());
    const double columnLeft = chartRect().right() + StockBand::kSpacing;
    const double center = columnLeft + side / 2;
    const double top = band.top() + 2 + 3 + 6;
    return offset < 0 ? QRectF(center - 31, top, 28, 28) : QRectF(center + 3, top, 28, 28);
}

QRectF StocksPageView::stripRect() const
{
    const QRectF content = contentRect();
    return QRectF(content.left(), content.bottom() - kStripHeight, content.width(), kStripHeight);
}

// One rectangle per item of alertPrices(), in the same order, because painting and clicking match
// the two by index. A symbol 20 wide gives a chip of 22 + 20 + 12 = 54, and the next one starts 60
// further on. The font must be the one paintStrip() draws with, or the text would not fit its
// chip.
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
    // With no stock shown there is no strip, so the button is a wider pill below the empty state's
    // title. Painting and clicking both ask here and thus agree on which of the two it is.
    if (!m_hasQuote) {
        const QRectF content = contentRect();
        return QRectF(content.center().x() - 32, content.center().y() + 14, 64, 24);
    }
    // The strip's "+" sits at its right end.
    const QRectF strip = stripRect();
    return QRectF(strip.right() - kStripHeight, strip.top(), kStripHeight, kStripHeight);
}

QRectF StocksPageView::sheetRect() const
{
    // The page's width less 32, held between 200 and 360: a page 300 wide gives 268, one 500 wide
    // gives 360.
    const double width = std::min(360.0, std::max(200.0, this->width() - 32.0));
    return QRectF((this->width() - width) / 2, 4, width, std::max(80, height() - 8));
}

void StocksPageView::resizeEvent(QResizeEvent* event)
{
    if (m_sheet)
        m_sheet->setGeometry(sheetRect().toRect());
    QWidget::resizeEvent(event);
}

void StocksPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (isAddPresented()) {
        // The page behind the sheet: faded and scaled to 0.96 about its top centre.
        const QRectF content = contentRect();
        painter.setOpacity(0.35);
        painter.translate(content.center().x(), content.top());
        painter.scale(0.96, 0.96);
        painter.translate(-content.center().x(), -content.top());
    }
    // Set after the transform, so behind an open sheet the clip shrinks together with the page.
    painter.setClipRect(contentRect());
    if (m_hasQuote) {
        paintBand(painter);
        paintStrip(painter);
    } else {
        paintEmptyState(painter);
    }
}

void StocksPageView::paintEmptyState(QPainter& painter)
{
    // The icon and the title depend on whether any symbols are tracked and whether the last
    // refresh failed.
    const StockBand::EmptyState state = StockBand::emptyState(
        false, !m_settings.trackedStockSymbols.get().isEmpty(), false, m_store.lastRefreshFailed());
    const QRectF content = contentRect();
    const QPointF center = content.center();
    StockGlyphs::paint(painter, QRectF(center.x() - 12, center.y() - 40, 24, 24), state.icon, white(0.45),
                       18);
    painter.setFont(notchBannerFont(9.5, QFont::DemiBold));
    painter.setPen(white(0.7));
    painter.drawText(QRectF(content.left(), center.y() - 12, content.width(), 20), Qt::AlignCenter,
                     state.title);
    const QRectF button = addButtonRect();
    QPainterPath pill;
    pill.addRoundedRect(button, button.height() / 2, button.height() / 2);
    painter.fillPath(pill, white(0.12));
    StockGlyphs::paint(painter, QRectF(button.left() + 8, button.top() + 5, 14, 14), QStringLiteral("plus"),
                       Qt::white, 9);
    painter.setPen(Qt::white);
    painter.setFont(notchBannerFont(9, QFont::DemiBold));
    // The text starts 22 from the left to clear the plus, which takes up 8 to 22.
    painter.drawText(button.adjusted(22, 0, -6, 0), Qt::AlignCenter, tr("Add"));
}

void StocksPageView::paintBand(QPainter& painter)
{
    const auto quote = m_store.selectedQuote();
    // m_hasQuote dates from the observer's last run, so the store is asked again and may have no
    // quote by now.
    if (!quote)
        return;
    const QLocale locale;
    const QRectF band = bandRect();
    const double side = StockBand::sideWidth(band.width());
    const QRectF chart = chartRect();
    const StockQuoteStatus status = m_store.status(*quote);
    const bool stale = status.kind == StockQuoteStatus::Kind::Stale;
    const std::vector<ChartDataPoint> points = shownPoints(quote->symbol);
    // Worked out once from the points and the quote, so the change text and the chart line have
    // the same colour.
    const double change = StockBand::change(kOneDay, points, *quote);
    const QColor changeColor = StockBand::isDown(change) ? kDown : kUp;

    // Price column: logo, then the price (or the scrubbed price) and the change.
    const QRectF priceColumn(band.left(), band.top() + 2 + 3, side, 89);
    painter.save();
    // Multiplied and not simply set, to keep the fade behind an open sheet: a stale price there is
    // drawn at 0.35 * 0.5 = 0.175.
    painter.setOpacity(painter.opacity() * (stale ? 0.5 : 1));
    StockLogoAvatar::paint(painter, QRectF(priceColumn.center().x() - 20, priceColumn.top(), 40, 40),
                           quote->symbol, true);
    double shownPrice = quote->price;
    // The index may stem from a longer chart, so it is checked first. Only the price follows the
    // pointer; the change below it remains that of the whole chart.
    if (m_scrubIndex && *m_scrubIndex < static_cast<int>(points.size()))
        shownPrice = points.at(static_cast<size_t>(*m_scrubIndex)).price;
    const QString priceText = StockFormatting::price(shownPrice, quote->currency, locale);
    painter.setPen(Qt::white);
    painter.setFont(notchBannerFont(15, QFont::Bold));
    painter.drawText(QRectF(priceColumn.left(), priceColumn.top() + 46, side, 22), Qt::AlignCenter,
                     priceText);
    painter.setPen(changeColor);
    painter.setFont(notchBannerFont(9, QFont::DemiBold));
    // The minus sign comes with the number, so only the plus is added: 1.234 gives "+1.23%" in an
    // English locale, and zero gives "+0.00%".
    const QString changeText =
        (change >= 0 ? QStringLiteral("+") : QString()) + locale.toString(change, 'f', 2) + QLatin1Char('%');
    painter.drawText(QRectF(priceColumn.left(), priceColumn.top() + 68, side, 16), Qt::AlignCenter,
                     changeText);
    painter.restore();

    // Chart column: the name and status header (the day's figures while hovered), then the chart.
    const QRectF header(chart.left(), band.top() + 2, chart.width(), chart.top() - band.top() - 6);
    if (m_chartHovered) {
        painter.setPen(white(0.45));
        painter.setFont(notchBannerFont(7, QFont::Medium));
        painter.drawText(header, Qt::AlignCenter,
                         StockBand::figures(*quote, locale).join(QStringLiteral("  ")));
    } else {
        // A symbol the catalogue does not know has no entry; its name line is then built with an
        // empty exchange.
        const auto info = StockCatalog::shared().info(quote->symbol);
        painter.setFont(notchBannerFont(10, QFont::DemiBold));
        painter.setPen(white(0.56));
        const QString name = StockBand::nameLine(*quote, info ? info->exchange : QString());
        painter.drawText(QRectF(header.left(), header.top() + 2, header.width(), 16), Qt::AlignCenter,
                         QFontMetricsF(painter.font()).elidedText(name, Qt::ElideMiddle, header.width()));
        if (const auto line = StockFormatting::statusLine(status, quote->exchangeCode,
                                                          QDateTime::currentDateTimeUtc(), locale)) {
            painter.setFont(notchBannerFont(7, QFont::Medium));
            painter.setPen(white(stale ? 0.5 : 0.32));
            painter.drawText(QRectF(header.left(), header.top() + 19, header.width(), 12), Qt::AlignCenter,
                             *line);
        }
    }
    // A line needs two points, and the horizontal step divides by their number less one, which
    // would be zero for a single point.
    if (points.size() >= 2) {
        double low = points.front().price;
        double high = low;
        for (const ChartDataPoint& point : points) {
            low = std::min(low, point.price);
            high = std::max(high, point.price);
        }
        // When all prices are equal the span would be zero. Dividing by 1 instead draws a flat
        // line at the bottom of the chart.
        const double span = high > low ? high - low : 1;
        QPainterPath line;
        for (size_t i = 0; i < points.size(); ++i) {
            // Points are spread evenly by index, not by time. Vertically a margin of 2 is kept at
            // both ends: in a chart 50 high the lowest price lies 2 above the bottom and the
            // highest 48.
            const QPointF at(chart.left() + chart.width() * static_cast<double>(i) /
                                                static_cast<double>(points.size() - 1),
                             chart.bottom() - 2 - (points[i].price - low) / span * (chart.height() - 4));
            i == 0 ? line.moveTo(at) : line.lineTo(at);
        }
        painter.save();
        painter.setOpacity(painter.opacity() * (stale ? 0.5 : 1));
        painter.setPen(QPen(changeColor, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(line);
        // Uses the same step from index to position as the line, so the marker meets it exactly at
        // the scrubbed point.
        if (m_scrubIndex && *m_scrubIndex < static_cast<int>(points.size())) {
            const double x =
                chart.left() + chart.width() * *m_scrubIndex / static_cast<double>(points.size() - 1);
            painter.setPen(QPen(white(0.3), 1));
            painter.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
        }
        painter.restore();
    } else if (m_offlineCharts.contains(quote->symbol)) {
        // Reached only with fewer than two points to draw: a chart loaded earlier stays on show
        // even after a later load has failed. While a first load is still running, the area stays
        // blank.
        painter.setPen(white(0.35));
        painter.setFont(notchBannerFont(8, QFont::Medium));
        StockGlyphs::paint(painter, QRectF(chart.center().x() - 8, chart.top() + 8, 16, 16),
                           QStringLiteral("wifi.exclamationmark"), white(0.35), 11);
        painter.drawText(QRectF(chart.left(), chart.top() + 28, chart.width(), 16), Qt::AlignCenter,
                         tr("Chart is offline"));
    }

    // Step column.
    for (const int offset : {-1, 1}) {
        const QRectF button = stepRect(offset);
        QPainterPath circle;
        circle.addEllipse(button);
        painter.fillPath(circle, white(0.08));
        StockGlyphs::paint(painter, button,
                           offset < 0 ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"),
                           white(0.8), 10);
    }
}

void StocksPageView::paintStrip(QPainter& painter)
{
    const auto quote = m_store.selectedQuote();
    // Chips are compared by the id that MarketShelf makes from the symbol, because the strip's
    // items carry that id and not the bare symbol.
    const QString selectedID = quote ? MarketShelf::stockID(quote->symbol) : QString();
    const auto items = m_store.alertPrices();
    const auto rects = stripRects();
    painter.setFont(notchBannerFont(9, QFont::DemiBold));
    // The items and the rectangles come from two separate reads of the store, so the loop stops at
    // the shorter list.
    for (size_t i = 0; i < items.size() && i < rects.size(); ++i) {
        const QRectF chip = rects[i];
        const bool selected = items[i].coinId == selectedID;
        QPainterPath pill;
        pill.addRoundedRect(chip, chip.height() / 2, chip.height() / 2);
        painter.fillPath(pill, white(selected ? 0.16 : 0.06));
        StockLogoAvatar::paint(painter, QRectF(chip.left() + 4, chip.top() + 4, 18, 18), items[i].symbol,
                               selected);
        painter.setPen(white(selected ? 1 : 0.6));
        painter.drawText(chip.adjusted(24, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, items[i].symbol);
    }
    // Drawn last, so the button covers a chip that reaches as far as the strip's right end.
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
    // Tested before the chips to match the painting, where the button lies on top of them.
    if (addButtonRect().contains(at)) {
        setAddPresented(true);
        return;
    }
    // Without a quote neither the step buttons nor the chips are painted, so their places must not
    // react.
    if (!m_hasQuote)
        return;
    for (const int offset : {-1, 1}) {
        if (stepRect(offset).contains(at)) {
            m_store.selectAdjacent(offset);
            return;
        }
    }
    const auto items = m_store.alertPrices();
    const auto rects = stripRects();
    for (size_t i = 0; i < items.size() && i < rects.size(); ++i) {
        if (rects[i].contains(at)) {
            m_actions.select(items[i]);
            return;
        }
    }
}

void StocksPageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_hasQuote || isAddPresented())
        return;
    const QRectF chart = chartRect();
    // Hovering counts from the top of the band down to the chart's bottom, so the pointer can rest
    // on the header to show the day's figures. Scrubbing needs the chart itself.
    const QRectF column(chart.left(), bandRect().top(), chart.width(), chart.bottom() - bandRect().top());
    const bool hovered = column.contains(event->position());
    std::optional<int> scrub;
    if (const auto quote = m_store.selectedQuote(); quote && chart.contains(event->position())) {
        const auto points = shownPoints(quote->symbol);
        // Picks the nearest point: in a chart 200 wide with 5 points, a pointer 120 from the left
        // gives 120 / 200 * 4 = 2.4, so index 2. As the pointer is inside the chart, the result
        // stays between 0 and the last index.
        if (points.size() >= 2)
            scrub = static_cast<int>(std::lround((event->position().x() - chart.left()) / chart.width() *
                                                 static_cast<double>(points.size() - 1)));
    }
    // With mouse tracking on, each small move arrives here, so the page is repainted only when the
    // outcome differs.
    if (hovered != m_chartHovered || scrub != m_scrubIndex) {
        m_chartHovered = hovered;
        m_scrubIndex = scrub;
        update();
    }
}

void StocksPageView::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer has left, so the hover figures and the scrubbed price
    // would otherwise stay on show.
    if (m_chartHovered || m_scrubIndex) {
        m_chartHovered = false;
        m_scrubIndex.reset();
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace lumrik
