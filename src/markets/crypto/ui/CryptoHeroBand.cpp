/*
 * Builds and runs the band of three columns: avatar and price on the left, the chart with its
 * footer in the middle, step buttons and alert bell on the right. Data flows one way: refresh
 * reads the view model and its store, hands the results to the children and ends in
 * layoutChildren. A chosen range goes to the view model and comes back through refresh, while
 * steps and alert requests leave by callback and signal. The middle column is a HoverArea whose
 * pointer and keyboard state drives one animated value, which cross-fades the footer with the
 * range buttons and day figures.
 */
#include "markets/crypto/ui/CryptoHeroBand.h"

#include "common/ui/KeyboardRingElement.h"
#include "common/ui/LayerLookEffect.h"
#include "common/ui/LoadingIndicators.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/PriceAlertBellButton.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/DetailFormatting.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/crypto/ui/CryptoHeroPrice.h"
#include "markets/crypto/ui/DetailGlyphs.h"
#include "markets/crypto/ui/DetailPageBlocks.h"
#include "markets/crypto/ui/StalePriceAgeView.h"
#include "markets/crypto/ui/TimeRangeSelector.h"
#include "markets/data/CoinCatalog.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumrik {

namespace {

constexpr double kColumnHoverSeconds = 0.18;
// The footer's heights serve both layoutChildren, which places widgets, and paintFooter, which
// paints text in the same rows.
constexpr double kCaptionHeight = 16;
constexpr double kStatusHeight = 12;
constexpr double kGap = 4;
constexpr double kAvatarSize = 40;

std::vector<TimeRange> allRanges()
{
    return {TimeRanges::allCases.begin(), TimeRanges::allCases.end()};
}

} // namespace

// Hover area ------------------------------------------------------------------------------------------

void HoverArea::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_pointer = true;
    tell();
}

void HoverArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_pointer = false;
    tell();
}

void HoverArea::tell()
{
    // Pointer and keyboard count as one hover, so losing one while the other remains still reports
    // true: the pointer can leave without hiding the buttons from someone who is on them with the
    // keyboard.
    if (onHover)
        onHover(m_pointer || m_keyboard);
}

void HoverArea::makeKeyboardStop(const QString& name, QWidget* shown)
{
    // The filter is needed because the ring may sit on an element inside the shown widget, and
    // that widget's property changes do not reach this area's own event().
    m_shown = shown;
    if (shown)
        shown->installEventFilter(this);
    setAccessibleName(name);
    announceAsButton(this, [this] {
        // Pressed through assistive technologies: shown until the ring moves on elsewhere.
        if (!m_keyboard) {
            m_keyboard = true;
            tell();
        }
    });
}

bool HoverArea::ringInside() const
{
    // The visibility test keeps a ring index left on a hidden widget from holding the area open.
    return hasKeyboardRing(this) || (m_shown && m_shown->isVisible() && keyboardRingElement(m_shown) >= 0);
}

void HoverArea::followRing()
{
    // Entering takes effect at once, while leaving is checked again on the next turn of the event
    // loop. The timer has this as its context object, so it does not fire into a destroyed area.
    if (ringInside()) {
        if (!m_keyboard) {
            m_keyboard = true;
            tell();
        }
        return;
    }
    // The ring goes from the area to a range button by leaving the one before it takes the other: the
    // ranges stay until it has settled.
    QTimer::singleShot(0, this, [this] {
        if (m_keyboard && !ringInside()) {
            m_keyboard = false;
            tell();
        }
    });
}

bool HoverArea::event(QEvent* event)
{
    // Qt sends this event for a change of any dynamic property, so followRing looks up where the
    // ring is instead of relying on the event. An area without a shown widget is no keyboard stop
    // and skips it.
    if (event->type() == QEvent::DynamicPropertyChange && !m_shown.isNull())
        followRing();
    return QWidget::event(event);
}

bool HoverArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_shown && event->type() == QEvent::DynamicPropertyChange)
        followRing();
    // The event is only watched, not consumed, so the shown widget still handles it.
    return QWidget::eventFilter(watched, event);
}

void HoverArea::paintEvent(QPaintEvent* event)
{
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter, event->rect());
}

// Loading indicator -----------------------------------------------------------------------------------

ChartLoadingIndicator::ChartLoadingIndicator(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QCoreApplication::translate("CryptoHeroBand", "Loading chart"));
    LoadingIndicators::mark(*this);
}

void ChartLoadingIndicator::turn()
{
    // Twelve steps at twelve a second make one full turn a second. Each step schedules the next
    // one, and m_tick keeps the pending one so that hideEvent can cancel it; without that a hidden
    // indicator would go on ticking.
    m_step = (m_step + 1) % 12;
    update();
    m_tick = ScheduledTask(m_scheduler, m_scheduler.schedule(1.0 / 12, [this] { turn(); }));
}

void ChartLoadingIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_tick = ScheduledTask(m_scheduler, m_scheduler.schedule(1.0 / 12, [this] { turn(); }));
}

void ChartLoadingIndicator::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_tick.cancel();
}

void ChartLoadingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        // How many steps ago spoke i was the leading one; adding 12 keeps the remainder from going
        // negative. At step 2, spoke 2 has age 0 and full opacity, spoke 1 has age 1 and about
        // 0.92, and spoke 3 has age 11 and about 0.15. Dividing by 13 keeps the oldest spoke
        // faintly visible.
        const int age = (m_step - i + 12) % 12;
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(1.0 - age / 13.0)), 1.6,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -4.5), QPointF(0, -8));
        // Twelve turns of 30 degrees bring the painter round the full circle, one spoke at a time.
        painter.rotate(30);
    }
}

// Band ------------------------------------------------------------------------------------------------

CryptoHeroBand::CryptoHeroBand(CryptoPrice crypto, CryptoViewModel& viewModel, ChartScrubState& scrub,
                               Services services, PriceAlertStore& alerts, std::function<void(int)> onStep,
                               QWidget* parent)
    : QWidget(parent), m_crypto(std::move(crypto)), m_viewModel(viewModel), m_scrub(scrub),
      m_services(services), m_onStep(std::move(onStep)), m_column(new HoverArea(this)),
      m_avatar(new CryptoCoinAvatar(m_crypto, kAvatarSize, true, services.logos, this)),
      m_price(new CryptoHeroPrice(scrub, this)),
      m_chart(
          new CryptoHeroChart(scrub, services.clock, services.scheduler, services.reduceMotion, m_column)),
      m_loading(new ChartLoadingIndicator(services.scheduler, m_column)),
      m_selector(new TimeRangeSelector(allRanges(), services.clock, services.scheduler, m_column)),
      m_figures(new CryptoDayFigures(m_column)),
      m_previous(new CoinStepButton(
          true, tr("Previous coin"), services.clock, services.scheduler, [this] { m_onStep(-1); }, this)),
      m_next(new CoinStepButton(
          false, tr("Next coin"), services.clock, services.scheduler, [this] { m_onStep(1); }, this)),
      m_bell(new PriceAlertBellButton(
          alerts, m_crypto.coinId, [this] { Q_EMIT alertRequested(); }, this)),
      m_columnHover(services.clock, services.scheduler, 0, [this] { applyColumnHover(); })
{
    // The initializers read m_crypto because the parameter has been moved from, and several
    // children take m_column as their parent, so both members have to be initialized before them.
    // Being children of the column, the chart and the buttons also keep its hover alive: moving
    // the pointer onto a child sends the parent no leave event.
    setAttribute(Qt::WA_TranslucentBackground);
    m_avatar->setAccessibleName(QString());
    m_bell->setMotion(services.clock, services.scheduler);
    m_column->onHover = [this](bool hovering) { setColumnHover(hovering); };
    m_column->onPaint = [this](QPainter& painter, const QRect& dirty) { paintFooter(painter, dirty); };
    // With the keyboard, the chart's column is a stop that shows the range buttons, each a stop after it.
    m_column->makeKeyboardStop(QCoreApplication::translate("lumrik::TimeRangeSelector", "Chart range"),
                               m_selector);
    // The selector is not updated here: the choice goes to the view model, and refresh sets the
    // selected range from there.
    m_selector->setOnSelect([this](TimeRange range) { m_viewModel.selectTimeRange(range); });
    m_selector->hide();
    m_figures->hide();
    m_loading->hide();
    // Comes last because refresh reaches into the children and the hover animation set up above.
    m_observer.follow([this] { refresh(); });
}

CryptoHeroBand::~CryptoHeroBand() = default;

void CryptoHeroBand::setCrypto(CryptoPrice crypto)
{
    if (crypto == m_crypto)
        return;
    m_crypto = std::move(crypto);
    // refresh does not pass the coin on to the bell, so a new coin has to be set here.
    m_bell->setCoinId(m_crypto.coinId);
    m_observer.follow([this] { refresh(); });
}

QString CryptoHeroBand::caption() const
{
    // Gives for example "BTC → USD". The currency is the one refresh last stored, so the caption
    // changes together with the figures.
    return tr("%1 \u2192 %2").arg(m_crypto.symbol, m_currency);
}

void CryptoHeroBand::refresh()
{
    CryptoPriceStore& store = m_viewModel.store();
    // Takes the store's current entry for the same coin. If the coin is not in the list, the last
    // known values stay on show.
    for (const CryptoPrice& coin : store.cryptos()) {
        if (coin.coinId == m_crypto.coinId) {
            m_crypto = coin;
            break;
        }
    }
    m_currency = store.displayCurrencyCode();
    const TimeRange range = m_viewModel.chosenTimeRange();
    const std::vector<ChartDataPoint> points = m_viewModel.chartPoints(m_crypto, range);
    // The order matters from here: the change decides the colour, and both go to the price and the
    // chart below, so the two cannot disagree.
    m_change = HeroBandRules::coinBandChangePercent(points, m_crypto.change, range);
    m_color = HeroBandRules::bandColor(m_change, m_services.colorsPriceChanges);
    const std::optional<QDateTime> stale = m_viewModel.staleChartDate(m_crypto, range);
    const QString key = m_viewModel.chartKey(m_crypto, range);
    m_area = HeroBandRules::chartArea(m_viewModel.isChartUnavailable(m_crypto, range), points.size(),
                                      m_viewModel.offlineChartKeys().contains(key),
                                      m_viewModel.loadingChartKeys().contains(key),
                                      m_viewModel.chartLineMemory().holdsDrawableLine());
    // Made of coin, range, currency and number of points, so a change in one of these can start
    // the line's draw-in again, while a new price with the same number of points does not alter
    // the inputs of the key.
    m_replayKey = HeroBandRules::replayKey(m_crypto.coinId, range, m_currency, points.size());

    const QString priceText = heroPriceText(m_crypto.price, m_currency);
    m_avatar->setCrypto(m_crypto);
    CryptoHeroPrice::Inputs price;
    price.priceText = priceText;
    price.widestPriceText = HeroBandRules::widestPriceText(store.cryptos(), priceText, m_currency);
    price.currencyCode = m_currency;
    price.range = range;
    price.change = m_change;
    price.changeColor = m_color;
    price.scrubColor = m_color;
    price.isStale = m_crypto.isStale;
    m_price->setInputs(std::move(price));
    // The price column is one heading for assistive technologies: the coin, its price and its change.
    const std::optional<CoinInfo> info = coinInfo(m_crypto.coinId, m_services.customCoins);
    m_price->setAccessibleName(
        QStringList{info ? info->name : m_crypto.symbol, priceText, accessibilityPercentChange(m_change, 2)}
            .join(QStringLiteral(", ")));

    // In the other areas the chart keeps the inputs it last had; showEvent relies on this when it
    // looks at their replay key.
    if (m_area == HeroBandRules::ChartArea::Chart) {
        CryptoHeroChart::Inputs chart;
        chart.data = points;
        chart.lineColor = m_color;
        chart.replayKey = m_replayKey;
        const auto& played = m_viewModel.playedChartKey();
        // The played key lives in the view model rather than in the band, so it outlasts this
        // widget. The callback captures the view model alone for the same reason.
        chart.hasPlayed = played && *played == m_replayKey;
        CryptoViewModel* viewModel = &m_viewModel;
        chart.didPlay = [viewModel](const QString& playedKey) { viewModel->playedChartKey() = playedKey; };
        chart.scrubColor = m_color;
        chart.memory = &m_viewModel.chartLineMemory();
        chart.opening = m_viewModel.openedAt();
        m_chart->setInputs(std::move(chart));
    }
    m_chartStale = stale.has_value();
    m_chart->setOpacity(m_chartStale ? 0.5 : 1.0);
    m_chart->setAccessibleDescription(
        HeroBandRules::chartAccessibilityValue(range, m_change, stale, m_services.clock.now()));
    CryptoViewModel* chosen = &m_viewModel;
    m_chart->setAdjustableRange(range, [chosen](TimeRange next) { chosen->selectTimeRange(next); });

    // Status line: the price's age, the chart's age, or an approximate rate.
    std::optional<QDateTime> age;
    // One source wins, in this order: the price's age, the chart's age, the approximate rate. A
    // stale price without a date of its own uses the store's last update, and if that is missing
    // too the next case is tried.
    m_statusText.clear();
    if (m_crypto.isStale && (m_crypto.asOf || store.lastUpdated()))
        age = m_crypto.asOf ? m_crypto.asOf : store.lastUpdated();
    else if (stale)
        age = stale;
    else if (m_crypto.isApproximate)
        m_statusText = tr("Approximate rate");
    // The view is made for one date, so it is rebuilt only when the date changes and otherwise
    // kept across refreshes.
    if (age != m_ageDate) {
        m_ageDate = age;
        delete m_age;
        if (age) {
            // A child added to a parent that is already visible starts hidden; layoutChildren
            // below places this one and, through applyColumnHover, shows it.
            m_age = new StalePriceAgeView(*age, 9, 0.32, m_services.clock, m_column);
            m_age->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    // The caption reads as the pair in words ("BTC in USD").
    m_column->setAccessibleDescription(tr("%1 in %2").arg(m_crypto.symbol, m_currency));
    m_figures->setItems(
        dayFigureItems(m_crypto, m_currency, {DayStatKind::Volume, DayStatKind::High, DayStatKind::Low}));
    m_selector->setSelectedRange(range);
    layoutChildren();
    update();
    m_column->update();
}

ChartNotice* CryptoHeroBand::notice(HeroBandRules::ChartArea area)
{
    // Each notice is made the first time its area comes up and reused afterwards. Any area but
    // Offline falls into the unavailable slot, so callers should pass only these two.
    QPointer<ChartNotice>& slot = area == HeroBandRules::ChartArea::Offline ? m_offline : m_unavailable;
    if (!slot) {
        slot = area == HeroBandRules::ChartArea::Offline
                   ? new ChartNotice(QStringLiteral("wifi.exclamationmark"), tr("Chart is offline"), m_column)
                   : new ChartNotice(QStringLiteral("chart.xyaxis.line"), tr("No chart for this token"),
                                     m_column);
    }
    return slot;
}

QRectF CryptoHeroBand::chartColumnRect() const
{
    const HeroBandRules::Widths w = HeroBandRules::widths(width());
    const double total = 2 * w.side + w.chart + 2 * HeroBandRules::kSpacing;
    // Centres the three columns as one block. With sides of 100, a chart of 300 and spacing of 20
    // the block is 540; in a width of 600 it starts at 30 and the chart at 150, which puts the
    // chart's middle at 300.
    const double left = (width() - total) / 2;
    return QRectF(left + w.side + HeroBandRules::kSpacing, (height() - HeroBandRules::kColumnHeight) / 2,
                  w.chart, HeroBandRules::kColumnHeight);
}

void CryptoHeroBand::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void CryptoHeroBand::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again: what changed meanwhile at once, and all of it in a new opening of the notch (the
    // chart plays its line again).
    if (m_chart->inputs().opening != m_viewModel.openedAt() && !m_chart->inputs().replayKey.isEmpty())
        m_observer.follow([this] { refresh(); });
    m_observer.resume();
}

void CryptoHeroBand::hideEvent(QHideEvent* event)
{
    // A hidden band follows nothing.
    m_observer.pause();
    QWidget::hideEvent(event);
}

void CryptoHeroBand::layoutChildren()
{
    // The side columns are measured outwards from the chart's column, so the three stay aligned
    // whatever the width.
    const HeroBandRules::Widths w = HeroBandRules::widths(width());
    const QRectF column = chartColumnRect();
    const double top = column.top();
    const QRectF leftColumn(column.left() - HeroBandRules::kSpacing - w.side, top, w.side,
                            HeroBandRules::kColumnHeight);
    const QRectF rightColumn(column.right() + HeroBandRules::kSpacing, top, w.side,
                             HeroBandRules::kColumnHeight);
    m_avatar->move(qRound(leftColumn.center().x() - kAvatarSize / 2), qRound(top + 3));
    const int priceHeight = m_price->sizeHint().height();
    m_price->setGeometry(QRectF(leftColumn.left(), top + 3 + kAvatarSize + 6, w.side, priceHeight).toRect());
    // The step buttons are taken as 32 px square with 6 px between them, 3 on each side of the
    // column's centre. The bell starts 8 px below them, at 3 + 4 + 32 + 8 = 47 from the top.
    m_previous->move(qRound(rightColumn.center().x() - 3 - 32), qRound(top + 3 + 4));
    m_next->move(qRound(rightColumn.center().x() + 3), qRound(top + 3 + 4));
    m_bell->move(qRound(rightColumn.center().x() - PriceAlertBellButton::kSide / 2.0),
                 qRound(top + 3 + 4 + 32 + 8));

    m_column->setGeometry(column.toRect());
    // Centres chart, caption row and status row as one stack. paintFooter repeats this sum, and
    // the two must stay equal or the painted caption no longer lines up with the widgets.
    const double chartTop = (HeroBandRules::kColumnHeight -
                             (HeroBandRules::kChartHeight + kGap + kCaptionHeight + kGap + kStatusHeight)) /
                            2;
    const QRect chartRect(0, qRound(chartTop), qRound(column.width()), qRound(HeroBandRules::kChartHeight));
    const double footerTop = chartTop + HeroBandRules::kChartHeight + kGap;
    using Area = HeroBandRules::ChartArea;
    m_chart->setGeometry(chartRect);
    m_chart->setVisible(m_area == Area::Chart);
    m_loading->setGeometry(chartRect);
    m_loading->setVisible(m_area == Area::Loading);
    // Only the current area's notice is created; the other one is hidden if it already exists.
    for (Area area : {Area::Offline, Area::Unavailable}) {
        if (m_area == area) {
            ChartNotice* shown = notice(area);
            shown->setGeometry(chartRect);
            shown->show();
        } else if (QPointer<ChartNotice> other = area == Area::Offline ? m_offline : m_unavailable) {
            other->hide();
        }
    }
    // The range buttons start where the caption is painted, with the day figures below them. They
    // share that space because the hover fade shows one set as the other goes.
    m_selector->setGeometry(0, qRound(footerTop), qRound(column.width()), TimeRangeSelector::kHeight);
    m_figures->setGeometry(0, qRound(footerTop) + TimeRangeSelector::kHeight + 4, qRound(column.width()),
                           m_figures->height());
    if (m_age) {
        const QSize hint = m_age->sizeHint();
        m_age->setGeometry(qRound((column.width() - hint.width()) / 2),
                           qRound(footerTop + kCaptionHeight + kGap), hint.width(), hint.height());
    }
    // Runs last, so that an age view made in this refresh gets its visibility and opacity too.
    applyColumnHover();
}

void CryptoHeroBand::setColumnHover(bool hovering)
{
    const double target = hovering ? 1 : 0;
    if (m_services.reduceMotion)
        m_columnHover.jumpTo(target);
    else
        m_columnHover.animateTo(target, kColumnHoverSeconds, easeOutTiming(kColumnHoverSeconds));
    // Applied at once as well as from the animation's callback, so the parts become visible as
    // soon as the target changes.
    applyColumnHover();
}

void CryptoHeroBand::applyColumnHover()
{
    // The range bar fades in while the pointer is over the column, and the caption and the age under it fade
    // out; each shows only while it is seen at all.
    const double shown = std::clamp(m_columnHover.value(), 0.0, 1.0);
    LayerLook bar;
    bar.opacity = shown;
    for (QWidget* part : {static_cast<QWidget*>(m_selector), static_cast<QWidget*>(m_figures)}) {
        // The target counts as well as the value: when a fade-in starts at 0 the buttons are
        // already visible, which ringInside needs to find a ring on them. On the way out they stay
        // until the value reaches 0.
        part->setVisible(shown > 0 || m_columnHover.target() > 0.5);
        LayerLookEffect::apply(part, bar, {});
    }
    if (m_age) {
        LayerLook age;
        // The complement of the bar: at 0.25 the buttons show at 0.25 and the age at 0.75, the
        // same as the painted caption.
        age.opacity = 1 - shown;
        m_age->setVisible(shown < 1);
        LayerLookEffect::apply(m_age, age, {});
    }
    // Caption and status text are painted by the column itself, not by child widgets, so each step
    // of the fade needs a repaint.
    m_column->update();
}

void CryptoHeroBand::paintFooter(QPainter& painter, const QRect& dirty)
{
    const double opacity = 1 - m_columnHover.value();
    if (opacity <= 0)
        return;
    const double chartTop = (HeroBandRules::kColumnHeight -
                             (HeroBandRules::kChartHeight + kGap + kCaptionHeight + kGap + kStatusHeight)) /
                            2;
    const double footerTop = chartTop + HeroBandRules::kChartHeight + kGap;
    // A repaint of the chart above (its draw-in paints some sixty frames) lays out no text.
    if (!dirty.intersects(
            QRectF(0, footerTop, m_column->width(), kCaptionHeight + kGap + kStatusHeight).toAlignedRect()))
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(opacity);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.56f));
    QFont captionFont = DetailGlyphs::font(13, QFont::DemiBold);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    DetailGlyphs::fittedText(painter, QRectF(0, footerTop, m_column->width(), kCaptionHeight), caption(),
                             captionFont, 0.8);
    // Cannot collide with the age view in the same row: refresh sets this text only when neither
    // the price nor the chart gave a date.
    if (!m_statusText.isEmpty()) {
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.32f));
        DetailGlyphs::fittedText(
            painter, QRectF(0, footerTop + kCaptionHeight + kGap, m_column->width(), kStatusHeight),
            m_statusText, DetailGlyphs::font(9, QFont::Medium), 1.0);
    }
}

} // namespace lumrik
