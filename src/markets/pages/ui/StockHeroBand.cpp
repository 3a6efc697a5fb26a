/*
 * Turns a stock quote into a band of child widgets, reading charts and status from the stock store
 * and playback state from the view model. setQuote puts refresh under an observer; refresh derives
 * the change, colour, chart area and replay key, hands them to the children, then brings fetch,
 * layout and painting up to date. A range picked in the selector goes to the store and reaches the
 * band through a later refresh. Showing and hiding the widget start and stop the observer, the
 * minute timer and the fetch together. Hover runs apart from this, through a fader that blends the
 * header with the range buttons.
 */
#include "markets/pages/ui/StockHeroBand.h"

#include "common/MarketDirection.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/crypto/ui/CryptoHeroPrice.h"
#include "markets/crypto/ui/DetailGlyphs.h"
#include "markets/crypto/ui/DetailPageBlocks.h"
#include "markets/crypto/ui/StockLogoAvatar.h"
#include "markets/crypto/ui/TimeRangeSelector.h"
#include "markets/pages/StockBand.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockFormatting.h"
#include "markets/stocks/StockQuoteStore.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace lumrik {

namespace {

constexpr double kAvatarSize = 40;
// What the column leaves above the chart, less a gap of 4. layoutChildren adds the 4 back, so the
// chart's bottom edge meets the column's bottom edge.
constexpr double kHeaderHeight = HeroBandRules::kColumnHeight - HeroBandRules::kChartHeight - 4;
// One minute. The status line is worked out from the current time, so it can change without any
// change in the store that would cause a refresh.
constexpr int kStatusRedrawMilliseconds = 60'000;
constexpr double kChartAfterOpening = 0.45;
constexpr double kColumnHoverSeconds = 0.18;

} // namespace

StockHeroBand::StockHeroBand(StockQuoteStore& store, CryptoViewModel& viewModel, ChartScrubState& scrub,
                             CryptoHeroBand::Services services, QWidget* parent)
    : QWidget(parent), m_store(store), m_viewModel(viewModel), m_scrub(scrub), m_services(services),
      m_column(new HoverArea(this)), m_price(new CryptoHeroPrice(scrub, this)),
      m_chart(
          new CryptoHeroChart(scrub, services.clock, services.scheduler, services.reduceMotion, m_column)),
      m_loading(new ChartLoadingIndicator(services.scheduler, m_column)),
      m_offline(new ChartNotice(QStringLiteral("wifi.exclamationmark"), tr("Chart is offline"), m_column)),
      m_selector(new TimeRangeSelector(ranges(), services.clock, services.scheduler, m_column)),
      m_previous(new CoinStepButton(
          true, tr("Previous"), services.clock, services.scheduler, [this] { step(-1); }, this)),
      m_next(new CoinStepButton(
          false, tr("Next"), services.clock, services.scheduler, [this] { step(1); }, this)),
      m_columnHover(services.clock, services.scheduler, 0, [this] { applyColumnHover(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_chart->setAccessibleName(tr("Price chart"));
    m_column->onHover = [this](bool hovering) { setColumnHover(hovering); };
    // With the keyboard, the chart's column is a stop that shows the range buttons, each a stop after it.
    m_column->makeKeyboardStop(QCoreApplication::translate("lumrik::TimeRangeSelector", "Chart range"),
                               m_selector);
    m_column->onPaint = [this](QPainter& painter, const QRect&) { paintColumn(painter); };
    // The band keeps no choice of its own here: m_range is set in refresh, from the store's
    // chosenRange().
    m_selector->setOnSelect([this](TimeRange range) { m_store.chooseRange(range); });
    // The effect belongs to the selector once set, and applyColumnHover changes its opacity
    // through the kept pointer. Opacity 0 and hidden match the fader's starting value of 0.
    m_selectorFade = new QGraphicsOpacityEffect(m_selector);
    m_selectorFade->setOpacity(0);
    m_selector->setGraphicsEffect(m_selectorFade);
    m_selector->hide();
    // The logo is painted by the band itself in paintEvent, so a logo that arrives late needs a
    // repaint of the band, not of a child.
    connect(&services.logos.relay, &StockLogoStore::loaded, this, qOverload<>(&QWidget::update));
    m_loading->hide();
    m_offline->hide();
    m_statusTimer.setInterval(kStatusRedrawMilliseconds);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] {
        m_column->update();
        updatePriceStatus();
    });
}

StockHeroBand::~StockHeroBand()
{
    // Observation ends before the fetch does, so that no refresh can start another fetch on a band
    // being destroyed.
    m_observer.stop();
    stopFetch();
}

std::vector<TimeRange> StockHeroBand::ranges()
{
    return {TimeRange::OneDay,    TimeRange::OneWeek, TimeRange::OneMonth, TimeRange::ThreeMonths,
            TimeRange::SixMonths, TimeRange::OneYear, TimeRange::All};
}

void StockHeroBand::setQuote(StockQuote quote, QStringList neighbours, std::vector<StockQuote> widestOf)
{
    // All three values are stored before follow is called, because refresh reads the quote and the
    // widest quotes, and updateFetch the neighbours. Until the first call the symbol is empty,
    // which the painting, status and fetch code check for.
    m_quote = std::move(quote);
    m_neighbours = std::move(neighbours);
    m_widestOf = std::move(widestOf);
    m_observer.follow([this] { refresh(); });
}

void StockHeroBand::refresh()
{
    const QString& symbol = m_quote.symbol;
    m_range = m_store.chosenRange();
    const auto held = m_store.chart(symbol, m_range);
    // Without a held chart the points are empty, and the change, the chart area and the replay key
    // are still worked out from that.
    const std::vector<ChartDataPoint> points = held ? held->chartPoints() : std::vector<ChartDataPoint>{};
    const StockQuoteStatus status = m_store.status(m_quote);
    m_stale = status.kind == StockQuoteStatus::Kind::Stale;
    m_change = StockBand::change(m_range, points, m_quote);
    m_color = HeroBandRules::bandColor(m_change, m_services.colorsPriceChanges);
    const QString key = StockQuoteStore::chartKey(symbol, m_range);
    const ChartLineMemory& memory = m_viewModel.chartLineMemory();
    m_area = HeroBandRules::chartArea(false, points.size(), m_store.offlineChartKeys().contains(key),
                                      m_store.loadingChartKeys().contains(key), memory.holdsDrawableLine());
    // Names one playing of the line by symbol, range and whether there are two points to draw a
    // line between. AAPL over a day goes from "stock-AAPL-1D-false" to "stock-AAPL-1D-true" when
    // its points arrive, so the arrival counts as a new line, while later points keep the key and
    // do not replay it.
    m_replayKey = QStringLiteral("stock-%1-%2-%3")
                      .arg(symbol, TimeRanges::rawValue(m_range),
                           points.size() >= 2 ? QStringLiteral("true") : QStringLiteral("false"));

    const QString currency = m_quote.currency;
    const QLocale locale;
    CryptoHeroPrice::Inputs price;
    price.priceText = StockFormatting::price(m_quote.price, currency, locale);
    price.widestPriceText = StockBand::widestPriceText(m_widestOf, price.priceText, locale);
    price.currencyCode = currency;
    price.range = m_range;
    price.change = m_change;
    price.changeColor = m_color;
    price.scrubColor = m_color;
    // The currency is captured by value, so the formatter does not depend on m_quote, which the
    // next setQuote replaces.
    price.formatPrice = [currency](double value) {
        return StockFormatting::price(value, currency, QLocale());
    };
    // A stale price dims the whole column: logo, price and change.
    price.opacity = m_stale ? 0.5 : 1.0;
    m_price->setInputs(std::move(price));
    // The text is read back from the readout because price was moved from on the line before.
    m_price->setAccessibleName(QStringList{m_services.stockCatalog.name(symbol), m_price->inputs().priceText,
                                           accessibilityPercentChange(m_change, 2)}
                                   .join(QStringLiteral(", ")));
    updatePriceStatus();

    // In the other areas the chart keeps its earlier inputs; layoutChildren hides it then.
    if (m_area == HeroBandRules::ChartArea::Chart) {
        CryptoHeroChart::Inputs chart;
        chart.data = points;
        chart.lineColor = m_color;
        chart.replayKey = m_replayKey;
        const auto& played = m_viewModel.playedChartKey();
        // The played key lives in the view model, so it outlasts this widget: a band built later
        // for the same stock and range finds the key there and passes the line as already played.
        chart.hasPlayed = played && *played == m_replayKey;
        CryptoViewModel* viewModel = &m_viewModel;
        chart.didPlay = [viewModel](const QString& playedKey) { viewModel->playedChartKey() = playedKey; };
        chart.scrubColor = m_color;
        chart.memory = &m_viewModel.chartLineMemory();
        // Records the opening these inputs were made for; showEvent compares it with the current
        // one to decide whether to refresh again.
        chart.opening = m_viewModel.openedAt();
        m_chart->setInputs(std::move(chart));
    }
    m_chart->setOpacity(m_stale ? 0.5 : 1.0);
    m_chart->setAccessibleDescription(TimeRanges::shortLabel(m_range) + QStringLiteral(", ") +
                                      accessibilityPercentChange(m_change, 2));
    m_selector->setSelectedRange(m_range);
    updateFetch();
    layoutChildren();
    update();
    m_column->update();
}

void StockHeroBand::updatePriceStatus()
{
    // The price is heard with the market's state as its value ("Closed", "Delayed 15 min" ...), as the
    // chart column's status line reads now.
    const auto line = m_quote.symbol.isEmpty()
                          ? std::nullopt
                          : StockFormatting::statusLine(m_store.status(m_quote), m_quote.exchangeCode,
                                                        QDateTime::currentDateTimeUtc(), QLocale());
    m_price->setAccessibleDescription(line.value_or(QString()));
}

void StockHeroBand::updateFetch()
{
    // Hidden or without a stock, the identity is empty, which below means stop and start nothing.
    // Otherwise it is symbol and range, such as "AAPL-1D".
    const QString identity = isVisible() && !m_quote.symbol.isEmpty()
                                 ? m_quote.symbol + QLatin1Char('-') + TimeRanges::rawValue(m_range)
                                 : QString();
    // refresh comes through here each time, often with nothing new to fetch. An unchanged identity
    // leaves the task alone; new neighbours by themselves do not restart it.
    if (identity == m_fetchIdentity)
        return;
    // The old task is cancelled before a new one is made, so the band holds at most one. This also
    // clears the identity, which is why it is set again only after the empty check.
    stopFetch();
    if (identity.isEmpty())
        return;
    m_fetchIdentity = identity;
    m_fetch = ChartTask::make();
    // The callback takes copies of the handle, symbol, range and neighbours and a pointer to the
    // store, but not this, so it reads no band member that may have changed during the wait.
    const ChartTaskHandle task = m_fetch;
    StockQuoteStore* store = &m_store;
    const QString symbol = m_quote.symbol;
    const TimeRange range = m_range;
    const QStringList neighbours = m_neighbours;
    // The store outlives the page; a cancelled task never runs this.
    m_viewModel.waitSinceOpened(kChartAfterOpening, task, [store, symbol, range, neighbours, task] {
        store->fetchChart(symbol, range, neighbours, task);
    });
}

void StockHeroBand::step(int offset)
{
    if (m_onStep)
        m_onStep(offset);
    else
        m_store.selectAdjacent(offset);
}

void StockHeroBand::stopFetch()
{
    if (m_fetch)
        m_fetch->cancel();
    m_fetch.reset();
    // Cleared with the task, so that the next updateFetch for the same symbol and range starts
    // afresh, as when the band is hidden and shown again.
    m_fetchIdentity.clear();
}

void StockHeroBand::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again: what changed meanwhile at once, and all of it in a new opening of the notch (the
    // chart plays its line again).
    if (m_chart->inputs().opening != m_viewModel.openedAt() && !m_quote.symbol.isEmpty())
        m_observer.follow([this] { refresh(); });
    m_observer.resume();
    m_statusTimer.start();
    // Needed even without a refresh: hideEvent cancelled the fetch, and an unchanged quote would
    // not bring it back.
    updateFetch();
}

void StockHeroBand::hideEvent(QHideEvent* event)
{
    m_statusTimer.stop();
    stopFetch();
    m_observer.pause();
    QWidget::hideEvent(event);
}

QRectF StockHeroBand::chartColumnRect() const
{
    const HeroBandRules::Widths w = HeroBandRules::widths(width());
    // The three columns and two gaps are centred as one block; any spare width is split evenly
    // left and right.
    const double total = 2 * w.side + w.chart + 2 * HeroBandRules::kSpacing;
    const double left = (width() - total) / 2;
    return QRectF(left + w.side + HeroBandRules::kSpacing, (height() - HeroBandRules::kColumnHeight) / 2,
                  w.chart, HeroBandRules::kColumnHeight);
}

QRectF StockHeroBand::stepRect(int offset) const
{
    // From the band's width, not the buttons' geometry: a host places things beside them while the band's
    // own layout may still wait for it to be shown.
    const HeroBandRules::Widths w = HeroBandRules::widths(width());
    const QRectF column = chartColumnRect();
    // The middle of the right column. The buttons sit 3 to each side of it: with the centre at
    // 400, previous starts at 365 and, being allowed 32, ends at 397, and next starts at 403.
    const double centre = column.right() + HeroBandRules::kSpacing + w.side / 2.0;
    const QWidget* button = offset < 0 ? m_previous : m_next;
    const QPoint at(offset < 0 ? qRound(centre - 3 - 32) : qRound(centre + 3), qRound(column.top() + 3 + 4));
    return QRectF(QRect(at, button->size()));
}

void StockHeroBand::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void StockHeroBand::layoutChildren()
{
    const HeroBandRules::Widths w = HeroBandRules::widths(width());
    const QRectF column = chartColumnRect();
    const double top = column.top();
    const QRectF leftColumn(column.left() - HeroBandRules::kSpacing - w.side, top, w.side,
                            HeroBandRules::kColumnHeight);
    const int priceHeight = m_price->sizeHint().height();
    // Directly under the logo that paintEvent draws at 3 below the column's top: 3 + 40 + 6 puts
    // the price 49 below it. A change to either offset has to be made in both places.
    m_price->setGeometry(QRectF(leftColumn.left(), top + 3 + kAvatarSize + 6, w.side, priceHeight).toRect());
    m_previous->move(stepRect(-1).topLeft().toPoint());
    m_next->move(stepRect(1).topLeft().toPoint());

    m_column->setGeometry(column.toRect());
    const QRect chartRect(0, qRound(kHeaderHeight + 4), qRound(column.width()),
                          qRound(HeroBandRules::kChartHeight));
    using Area = HeroBandRules::ChartArea;
    m_chart->setGeometry(chartRect);
    // The chart, loading indicator and offline notice share one rectangle, and m_area lets at most
    // one of them show.
    m_chart->setVisible(m_area == Area::Chart);
    m_loading->setGeometry(chartRect);
    m_loading->setVisible(m_area == Area::Loading);
    m_offline->setGeometry(chartRect);
    m_offline->setVisible(m_area == Area::Offline);
    // Covers the top of the header. Only its geometry is set here; whether it shows is up to
    // applyColumnHover.
    m_selector->setGeometry(0, 0, qRound(column.width()), TimeRangeSelector::kHeight);
}

void StockHeroBand::paintEvent(QPaintEvent*)
{
    // The logo above the price, half bright with a stale price (as the readout).
    QPainter painter(this);
    painter.setOpacity(m_stale ? 0.5 : 1);
    const QRectF column = chartColumnRect();
    const double side = HeroBandRules::widths(width()).side;
    const double centre = column.left() - HeroBandRules::kSpacing - side / 2;
    StockLogoAvatar::paintStock(painter,
                                QRectF(centre - kAvatarSize / 2, column.top() + 3, kAvatarSize, kAvatarSize),
                                m_quote.symbol, true, m_services.logos.relay);
}

void StockHeroBand::setColumnHover(bool hovering)
{
    // Set before applyColumnHover runs, which reads it to decide whether the selector shows.
    m_hovering = hovering;
    // The range buttons take clicks only while the pointer is on the column.
    m_selector->setAttribute(Qt::WA_TransparentForMouseEvents, !hovering);
    const double target = hovering ? 1 : 0;
    if (m_services.reduceMotion)
        m_columnHover.jumpTo(target);
    else
        m_columnHover.animateTo(target, kColumnHoverSeconds, easeOutTiming(kColumnHoverSeconds));
    // Applied at once as well as from the fader's callback, so the selector is already visible at
    // the start of a fade in, while the value is still 0.
    applyColumnHover();
}

void StockHeroBand::applyColumnHover()
{
    // The header fades out under the panel (range buttons and the day's figures) fading in, and back.
    const double panel = m_columnHover.value();
    m_selectorFade->setOpacity(panel);
    // On leaving, the selector stays until the fade reaches 0; hiding it on m_hovering alone would
    // cut the fade out short.
    m_selector->setVisible(m_hovering || panel > 0);
    m_column->update();
}

void StockHeroBand::paintColumn(QPainter& painter)
{
    if (m_quote.symbol.isEmpty())
        return;
    const QLocale locale;
    const double width = m_column->width();
    const double panel = m_columnHover.value();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Both layers are drawn during a fade, with opacities that add up to 1: at a panel value of
    // 0.25 the figures have 0.25 and the header 0.75, each multiplied with its pen's own alpha. At
    // either end the unseen layer is skipped.
    if (panel > 0) {
        painter.setOpacity(panel);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
        DetailGlyphs::fittedText(painter, QRectF(0, TimeRangeSelector::kHeight + 4, width, 12),
                                 StockBand::figures(m_quote, locale).join(QStringLiteral("  ")),
                                 DetailGlyphs::font(9, QFont::Medium), 0.8);
    }
    if (panel >= 1)
        return;
    painter.setOpacity(1 - panel);
    const auto info = m_services.stockCatalog.info(m_quote.symbol);
    QFont nameFont = DetailGlyphs::font(13, QFont::DemiBold);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.56f));
    DetailGlyphs::fittedText(painter, QRectF(0, 0, width, 16),
                             StockBand::nameLine(m_quote, info ? info->exchange : QString()), nameFont, 1.0);
    // Worked out at each paint from the present time rather than stored in refresh, so a repaint
    // by the minute timer is enough to renew it. No line means nothing is drawn.
    const auto line = StockFormatting::statusLine(m_store.status(m_quote), m_quote.exchangeCode,
                                                  QDateTime::currentDateTimeUtc(), locale);
    if (line) {
        painter.setPen(QColor::fromRgbF(1, 1, 1, m_stale ? 0.5f : 0.32f));
        DetailGlyphs::fittedText(painter, QRectF(0, 19, width, 12), *line,
                                 DetailGlyphs::font(9, QFont::Medium), 1.0);
    }
}

} // namespace lumrik
