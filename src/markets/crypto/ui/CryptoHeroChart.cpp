/*
 * Draws the coin page's price line and runs its entrance. New inputs either start a line afresh,
 * which sets the faders to their starting values and runs a timed sequence once the chart is
 * visible, or just refresh the data and colour of the line in place. The faders' callbacks ask for
 * repaints, and painting then composes cached images (grid, outgoing line, current line) under a
 * clip, an opacity, an end dot and a ping ring. Pointer moves go through a track of line positions
 * into the shared scrub state, which the marker widget on top follows by itself. The inputs, the
 * pending wait and the line memory tie the steps together, so a change to one step has to respect
 * what the others expect to find there.
 */
#include "markets/crypto/ui/CryptoHeroChart.h"

#include "common/ImageBlur.h"
#include "common/MarketDirection.h"
#include "markets/crypto/HeroBandRules.h"
#include "platform/Clock.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

constexpr double kLineWidth = 3;
constexpr double kTipRadius = 3.5;
constexpr double kTipOutline = 1.5;
// The ring starts 8 across and grows 3.4 times, so its outer edge goes from 4 to 13.6 from the
// last point; with one more for antialiasing the reach is 14.6.
constexpr double kPingSize = 8;
constexpr double kPingScale = 3.4;
constexpr double kPingOpacity = 0.8;
// How far the pulse ring reaches from the last point at its widest: its radius and half its pen, plus
// antialiasing. The line ends this far from the chart's right edge, so the ring is never cut there.
constexpr double kPingReach = kPingSize / 2 * kPingScale + 1;
constexpr double kShadowOpacity = 0.18;
constexpr double kShadowBlur = 5;
constexpr double kShadowOffset = 2;
// Line pictures kept for every chart: the markets page is made anew at each opening of the notch, and its
// chart finds the picture the last page's chart rendered (the shadow's blur is the dearest part of a paint).
constexpr size_t kSharedLayerImages = 4;

// The chart as assistive tools see it: one element (the scrub marker is no child of its own) whose value is
// the range's place among all ranges and whose increase and decrease actions step the range.
class ChartAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ChartAccessible(CryptoHeroChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the value base has to come before the conversion to void*: with two base
        // classes the value part may lie at another address than the object itself, and Qt casts
        // the void* straight back to the value interface.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        // The value is read out as the widget's accessible description, so that description has to
        // be kept in step with what the chart shows.
        if (kind == QAccessible::Value)
            return chart()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Without a range there is nothing to step, so the two actions are not offered at all.
        if (chart()->adjustableRange())
            names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            chart()->adjustRange(1);
        else if (name == decreaseAction())
            chart()->adjustRange(-1);
        else
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override
    {
        // An invalid variant stands for "no range chosen yet"; 0 would wrongly name the first
        // range.
        const auto range = chart()->adjustableRange();
        return range ? QVariant(indexOf(*range)) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override
    {
        const auto range = chart()->adjustableRange();
        bool ok = false;
        // An absolute place is turned into a relative step: at place 1 with 3 wanted, the step is
        // 2. Wanted places outside the list are clamped to its ends first, text that is no number
        // is ignored, and a difference of 0 ends in adjustRange without a selection.
        const int wanted = value.toInt(&ok);
        if (range && ok)
            chart()->adjustRange(std::clamp(wanted, 0, int(TimeRanges::allCases.size()) - 1) -
                                 indexOf(*range));
    }
    QVariant maximumValue() const override { return int(TimeRanges::allCases.size()) - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    CryptoHeroChart* chart() const { return static_cast<CryptoHeroChart*>(widget()); }
    static int indexOf(TimeRange range)
    {
        // Counts on the range being in the list; the search would otherwise give the list's size,
        // one more than maximumValue.
        const auto& all = TimeRanges::allCases;
        return int(std::find(all.begin(), all.end(), range) - all.begin());
    }
};

// Qt asks this for objects of every class, so anything but a hero chart gets nullptr, which passes
// the question on to the other factories. Qt takes ownership of the returned interface.
QAccessibleInterface* chartAccessible(const QString&, QObject* object)
{
    if (auto* chart = qobject_cast<CryptoHeroChart*>(object))
        return new ChartAccessible(chart);
    return nullptr;
}

// The draw-in and the cross-fade share one curve shape and differ in duration; the duration given
// here has to match the one passed to animateTo.
std::function<double(double)> longCurve()
{
    return bezierTiming(0.22, 0.86, 0.24, 1.0, CryptoHeroChart::kDrawInSeconds);
}

std::function<double(double)> shortCurve()
{
    return bezierTiming(0.22, 0.86, 0.24, 1.0, CryptoHeroChart::kFadeSeconds);
}

} // namespace

// Marker ----------------------------------------------------------------------------------------------

ChartScrubMarker::ChartScrubMarker(ChartScrubState& scrub, QWidget* parent) : QWidget(parent), m_scrub(scrub)
{
    // The marker covers the whole chart. Without this it would receive the mouse moves itself and
    // the chart below could not feed the scrub state.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_observer.follow([this] {
        const auto& point = m_scrub.point();
        if (point == m_shown)
            return;
        // An empty point is stored as well: the repaint then draws nothing, which is how the
        // marker disappears when the pointer leaves.
        m_shown = point;
        update();
    });
}

void ChartScrubMarker::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    // With no point shown nothing is painted in this colour, so the next point simply picks it up.
    if (m_shown)
        update();
}

std::pair<QRectF, QRectF> ChartScrubMarker::shapes(const ChartScrubPoint& point, double height)
{
    // Both shapes are centred on the point: for (100, 40) the guide spans x 99.5 to 100.5 over the
    // full height, and the dot spans 96.5 to 103.5 by 36.5 to 43.5.
    const QPointF at = point.location;
    return {QRectF(at.x() - 0.5, 0, 1, height), QRectF(at.x() - 3.5, at.y() - 3.5, 7, 7)};
}

void ChartScrubMarker::paintEvent(QPaintEvent*)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [guide, dot] = shapes(*m_shown, height());
    QColor guideColor = m_color;
    // Scales the colour's own alpha instead of replacing it, so a translucent colour stays in
    // proportion: 0.8 becomes 0.44.
    guideColor.setAlphaF(static_cast<float>(m_color.alphaF() * 0.55));
    painter.fillRect(guide, guideColor);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(m_color);
    painter.drawEllipse(dot);
}

// Chart -----------------------------------------------------------------------------------------------

CryptoHeroChart::CryptoHeroChart(ChartScrubState& scrub, Clock& clock, Scheduler& scheduler,
                                 bool reduceMotion, QWidget* parent)
    : QWidget(parent), m_scrub(scrub), m_clock(clock), m_scheduler(scheduler), m_reduceMotion(reduceMotion),
      m_progress(clock, scheduler, 0, [this] { updateReveal(); }),
      m_fade(clock, scheduler, 1, [this] { update(); }),
      m_outgoingOpacity(clock, scheduler, 0, [this] { update(); }),
      m_ping(clock, scheduler, 0, [this] { updatePing(); }), m_marker(new ChartScrubMarker(scrub, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Scrubbing works on plain hovering; without tracking, Qt sends move events only while a
    // button is held.
    setMouseTracking(true);
    // Before anything names the chart: the first query makes and keeps its interface.
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tr("Price chart"));
}

CryptoHeroChart::~CryptoHeroChart() = default;

void CryptoHeroChart::setAdjustableRange(TimeRange range, std::function<void(TimeRange)> select)
{
    // Compared before the member is overwritten. The member is optional, so the first range ever
    // set counts as a change too, while the callback is replaced on every call.
    const bool changed = m_range != range;
    m_range = range;
    m_selectRange = std::move(select);
    if (changed && QAccessible::isActive()) {
        const auto& all = TimeRanges::allCases;
        QAccessibleValueChangeEvent event(this, int(std::find(all.begin(), all.end(), range) - all.begin()));
        QAccessible::updateAccessibility(&event);
    }
}

void CryptoHeroChart::adjustRange(int step)
{
    // The range itself is not changed here: the callback is asked for the new one, and m_range
    // follows when setAdjustableRange is called again.
    if (!m_range || !m_selectRange || step == 0)
        return;
    if (const auto next = HeroBandRules::adjacentRange(*m_range, step))
        m_selectRange(*next);
}

void CryptoHeroChart::setInputs(Inputs inputs)
{
    // Three cases restart the line: another key, no key so far, or a new opening in which this
    // line has not played. All compare the old inputs with the new ones and so must run before the
    // move below.
    const bool newLine = inputs.replayKey != m_inputs.replayKey || m_inputs.replayKey.isEmpty() ||
                         (inputs.opening != m_inputs.opening && !inputs.hasPlayed);
    // Taken before the move, which leaves the incoming data unspecified. The fingerprint spares a
    // comparison with the old data point by point.
    const HeroChartFingerprint fingerprint(inputs.data);
    const bool dataChanged = fingerprint != m_fingerprint;
    m_inputs = std::move(inputs);
    m_fingerprint = fingerprint;
    m_marker->setColor(m_inputs.scrubColor);
    if (newLine) {
        startLine();
        return;
    }
    if (dataChanged) {
        // A refreshed line is remembered only once it shows in full.
        if (m_fade.value() == 1 && !m_fade.isRunning() && !m_outgoing && m_inputs.memory &&
            m_inputs.data.size() >= 2)
            m_inputs.memory->line =
                ChartLineMemory::Line{m_inputs.replayKey, m_inputs.data, m_inputs.lineColor, 1};
        // The scrub track holds positions of the old data, so it has to follow the new line even
        // though no animation restarts.
        rebuildTrack();
    }
    update();
}

// For a width of 300 and a step from 0.5 to 0.51 the strip runs from 149 to 154. The dot needs its
// own squares because it does not sit on the reveal edge: the edge crosses the whole widget, the
// dot just the narrower line area.
QRectF CryptoHeroChart::revealChange(double from, double to) const
{
    // The strip between the two reveal edges, and the end dot at both places (outline and antialiasing).
    QRectF area(std::min(from, to) * width() - 1, 0, std::abs(to - from) * width() + 2, height());
    if (width() <= 0 || height() <= 0 || m_inputs.data.size() < 2)
        return area;
    const auto& built = builtLine(m_inputs.data, m_inputs.replayKey);
    const double r = kTipRadius + kTipOutline / 2 + 1;
    for (const double progress : {from, to}) {
        if (const auto tip = tipPoint(built.points, progress))
            area |= QRectF(*tip - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    return area;
}

// The square fits the ring at its widest (29.2 a side), not at its present size, so each repaint
// also wipes the larger or smaller ring of the frame before.
QRectF CryptoHeroChart::pingArea() const
{
    if (width() <= 0 || height() <= 0 || m_inputs.data.size() < 2)
        return {};
    const auto& built = builtLine(m_inputs.data, m_inputs.replayKey);
    if (built.points.size() < 2)
        return {};
    const double r = kPingReach;
    return QRectF(built.points.back() - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

bool CryptoHeroChart::showsRevealStep(double from, double to) const
{
    // The ease's last steps move the reveal by fractions of a pixel: a step is drawn once the reveal edge
    // crosses into another pixel or the end dot has moved by half a pixel, and always at either end.
    if (to <= 0 || to >= 1 || (from > 0.01) != (to > 0.01))
        return true;
    // At a width of 300, going from 0.900 to 0.902 moves the edge from 270 to 270.6, which is the
    // same pixel; the dot's movement then decides.
    if (std::floor(from * width()) != std::floor(to * width()))
        return true;
    if (width() <= 0 || height() <= 0 || m_inputs.data.size() < 2)
        return false;
    const auto& built = builtLine(m_inputs.data, m_inputs.replayKey);
    const auto a = tipPoint(built.points, from);
    const auto b = tipPoint(built.points, to);
    if (!a || !b)
        return false;
    const QPointF moved = *b - *a;
    // Both sides are squared: 0.25 is half a pixel times itself, which saves a root.
    return QPointF::dotProduct(moved, moved) >= 0.25;
}

void CryptoHeroChart::updateReveal()
{
    // Only what this step of the draw-in changes is painted again (every layer under the chart is painted
    // with it), and nothing for a step too small to show.
    const double progress = m_progress.value();
    if (!showsRevealStep(m_shownProgress, progress))
        return;
    // The shown progress advances only when a repaint is requested. Skipped steps therefore add up
    // against the last drawn one until they are large enough to show, and the repainted strip
    // covers all of them.
    update(revealChange(std::exchange(m_shownProgress, progress), progress).toAlignedRect());
}

void CryptoHeroChart::updatePing()
{
    update(pingArea().toAlignedRect());
}

void CryptoHeroChart::setOpacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

// Puts the faders where the new line's entrance begins: in full if it has already played,
// invisible behind a remembered line if there is one to fade from, and otherwise undrawn and
// opaque. The movement itself is left to runAppearance.
void CryptoHeroChart::startLine()
{
    // Comes first so that a step still waiting for the previous line cannot run on the new one.
    stopMotion();
    m_hasRun = false;
    m_pingTrigger = 0;
    m_ping.jumpTo(0);
    m_outgoing.reset();
    const ChartLineMemory* memory = m_inputs.memory;
    // A remembered line with the same key is no candidate, since a line would then fade from
    // itself; fewer than two points draw no line to fade from.
    const bool hasCandidate =
        memory && memory->line && memory->line->key != m_inputs.replayKey && memory->line->data.size() > 1;
    if (m_inputs.hasPlayed && m_inputs.data.size() >= 2) {
        m_progress.jumpTo(1);
        m_fade.jumpTo(1);
        m_outgoingOpacity.jumpTo(0);
    } else if (hasCandidate) {
        m_progress.jumpTo(1);
        m_fade.jumpTo(0);
        // A copy, because runAppearance puts the new line into the same memory while the old one
        // is still fading.
        m_outgoing = memory->line;
        // Starts at the remembered opacity: a line already dimmed to 0.35 during a wait for data
        // carries on from there instead of flashing back to full.
        m_outgoingOpacity.jumpTo(memory->line->opacity);
    } else {
        m_progress.jumpTo(m_inputs.hasPlayed ? 1 : 0);
        m_fade.jumpTo(1);
        m_outgoingOpacity.jumpTo(0);
    }
    rebuildTrack();
    update();
    // A hidden chart keeps the starting values; showEvent runs the entrance later.
    if (isVisible())
        runAppearance();
}

void CryptoHeroChart::afterWait(double seconds, std::function<void()> then)
{
    // One slot serves all waits, which is why the steps of a sequence are nested in each other's
    // callbacks and not scheduled side by side.
    m_wait = ScheduledTask(m_scheduler, m_scheduler.schedule(seconds, std::move(then)));
}

void CryptoHeroChart::report()
{
    if (m_inputs.didPlay)
        m_inputs.didPlay(m_inputs.replayKey);
}

// Plays the entrance prepared by startLine, at most once until m_hasRun is cleared again. It
// reports the line as played in every branch that brings a real line in, but not while it still
// waits for data.
void CryptoHeroChart::runAppearance()
{
    if (m_hasRun)
        return;
    m_hasRun = true;
    if (m_inputs.data.size() > 1) {
        if (m_inputs.memory)
            m_inputs.memory->line =
                ChartLineMemory::Line{m_inputs.replayKey, m_inputs.data, m_inputs.lineColor, 1};
    } else if (m_outgoing) {
        // Waiting for data: the old line dims and stays behind the invisible new one.
        if (m_inputs.memory && m_inputs.memory->line)
            m_inputs.memory->line->opacity = kDimmedOpacity;
        if (m_reduceMotion)
            m_outgoingOpacity.jumpTo(kDimmedOpacity);
        else
            m_outgoingOpacity.animateTo(kDimmedOpacity, kFadeSeconds, shortCurve());
        return;
    }
    // The line already stands in full, so there is nothing to animate and just the report is due.
    if (m_progress.value() == 1 && m_fade.value() == 1 && !m_outgoing) {
        if (m_inputs.data.size() >= 2)
            report();
        return;
    }
    if (m_outgoing) {
        if (m_reduceMotion) {
            m_outgoing.reset();
            m_fade.jumpTo(1);
            update();
            report();
            return;
        }
        // The old line is dropped 0.28 s after the fades begin, 0.03 s more than their 0.25 s, so
        // it is gone from view by then. The report waits for that moment as well.
        afterWait(kFadeDelay, [this] {
            m_fade.animateTo(1, kFadeSeconds, shortCurve());
            m_outgoingOpacity.animateTo(0, kFadeSeconds, easeInTiming(kFadeSeconds));
            afterWait(kFadeSettle, [this] {
                m_outgoing.reset();
                update();
                report();
            });
        });
        return;
    }
    if (m_reduceMotion) {
        m_progress.jumpTo(1);
        report();
        return;
    }
    // Counted from here, the drawing starts at 0.030 s and would end at 1.030 s. The ping starts
    // at 0.980 s, shortly before that, when the eased line has all but reached its end.
    afterWait(kDrawInDelay, [this] {
        m_progress.animateTo(1, kDrawInSeconds, longCurve());
        report();
        afterWait(kPingDelay, [this] {
            ++m_pingTrigger;
            m_ping.jumpTo(0);
            m_ping.animateTo(1, kPingSeconds, easeOutTiming(kPingSeconds), [this] { m_ping.jumpTo(0); });
        });
    });
}

void CryptoHeroChart::stopMotion()
{
    // Dropping the wait also drops every later step, since those are nested in its callback.
    m_wait.cancel();
    m_progress.finish();
    m_fade.finish();
    m_outgoingOpacity.finish();
    m_ping.finish();
}

bool CryptoHeroChart::isMoving() const
{
    // The pending wait counts as movement, so the pauses between the steps of a sequence do not
    // look like its end.
    return m_wait.isPending() || m_progress.isRunning() || m_fade.isRunning() ||
           m_outgoingOpacity.isRunning() || m_ping.isRunning();
}

void CryptoHeroChart::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    runAppearance();
}

void CryptoHeroChart::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A sequence cut short starts again when the chart shows again; nothing ticks while hidden.
    if (m_wait.isPending())
        m_hasRun = false;
    // Has to follow the check above, because it cancels the very wait that is tested there.
    stopMotion();
    // The scrub state is shared with the page and would otherwise keep pointing at a position of a
    // chart no longer on screen.
    m_scrub.setPoint(std::nullopt);
}

void CryptoHeroChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The marker matches the chart's rectangle, so scrub positions need no conversion between the
    // two.
    m_marker->setGeometry(rect());
    rebuildTrack();
}

void CryptoHeroChart::rebuildTrack()
{
    // Cleared before the early returns, so that a chart that lost its line or its size cannot be
    // scrubbed along old positions.
    m_track = {};
    if (width() <= 0 || height() <= 0 || m_inputs.data.size() < 2)
        return;
    const auto& built = builtLine(m_inputs.data, m_inputs.replayKey);
    if (!built.hasLine())
        return;
    m_track.locations = ChartScrubTrack::smoothedLocations(built.points);
    m_track.chartData = built.data;
}

void CryptoHeroChart::mouseMoveEvent(QMouseEvent* event)
{
    // Just the horizontal position counts; the pointer may be at any height above or below the
    // line.
    m_scrub.setPoint(m_track.point(event->position().x()));
}

void CryptoHeroChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_scrub.setPoint(std::nullopt);
}

const HeroChartPathCache::Built& CryptoHeroChart::builtLine(const std::vector<ChartDataPoint>& points,
                                                            const QString& key) const
{
    return HeroChartPathCache::built(points, key, chartSize(), kPingReach);
}

QSizeF CryptoHeroChart::chartSize() const
{
    return QSizeF(std::max(0.0, width() - std::max(kTipRadius + kTipOutline / 2, kPingReach)), height());
}

QRectF CryptoHeroChart::lastPointDot() const
{
    if (width() <= 0 || height() <= 0 || m_inputs.data.size() < 2)
        return {};
    const auto& built = builtLine(m_inputs.data, m_inputs.replayKey);
    if (built.points.size() < 2)
        return {};
    const double r = kTipRadius + kTipOutline / 2;
    return QRectF(built.points.back() - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

// Expects points in ascending x. For (0, 10), (100, 30), (200, 20) and progress 0.25 the target x
// is 50, the first point beyond it is the second one, and halfway along that segment y is 20.
std::optional<QPointF> CryptoHeroChart::tipPoint(const std::vector<QPointF>& points, double progress)
{
    if (points.empty())
        return std::nullopt;
    const double t = std::clamp(progress, 0.0, 1.0);
    // Returned exactly, so the finished dot lies on the last point without rounding error.
    if (t == 1)
        return points.back();
    const double target = points.front().x() + t * (points.back().x() - points.front().x());
    auto it = std::upper_bound(points.begin(), points.end(), target,
                               [](double x, const QPointF& point) { return x < point.x(); });
    // With no point beyond the target the last segment is used. A single point then gives index 0,
    // which the next check catches before points[j - 1] is read.
    size_t j = it == points.end() ? points.size() - 1 : static_cast<size_t>(it - points.begin());
    if (j == 0)
        return points.front();
    const QPointF& a = points[j - 1];
    const QPointF& b = points[j];
    // The lower bound keeps two points with the same x from dividing by zero.
    const double y = a.y() + (b.y() - a.y()) * (target - a.x()) / std::max(0.0001, b.x() - a.x());
    return QPointF(target, y);
}

const QImage& CryptoHeroChart::gridImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The grid has no line, data or colour to depend on, so the pixel size alone decides whether
    // it is drawn again.
    const LayerKey key{{}, {}, pixels, {}};
    if (m_grid.key == key)
        return m_grid.image;
    m_grid.key = key;
    m_grid.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_grid.image.setDevicePixelRatio(ratio);
    m_grid.image.fill(Qt::transparent);
    QPainter painter(&m_grid.image);
    QPen pen(QColor(255, 255, 255, 51), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({8, 8});
    painter.setPen(pen);
    // Ten lines from edge to edge, both edges included: each line's middle half a pen inside the chart, so
    // that the last one is not drawn just past the right edge.
    for (int i = 0; i <= 9; ++i) {
        // At a width of 300 the lines stand at 0.5, about 33.7 and so on, up to 299.5.
        const double x = 0.5 + i * (width() - 1) / 9.0;
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    return m_grid.image;
}

// Looks in the chart's own slot first, then among the pictures shared by all charts, and renders
// when both miss. The result refers to the slot passed in, so it holds until that slot is filled
// anew.
const QImage& CryptoHeroChart::layerImage(LayerImage& cache, const HeroChartPathCache::Built& built,
                                          const QString& chart, const std::vector<ChartDataPoint>& points,
                                          const QColor& color)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (chartSize() * ratio).toSize();
    // Compared as values on every paint (the draw-in paints some sixty times).
    const LayerKey key{chart, HeroChartFingerprint(points), pixels, color};
    if (cache.key == key)
        return cache.image;
    static std::vector<LayerImage> shared;
    const auto found = std::find_if(shared.begin(), shared.end(),
                                    [&key](const LayerImage& layer) { return layer.key == key; });
    if (found != shared.end()) {
        cache = *found;
        return cache.image;
    }
    cache.key = key;
    cache.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    cache.image.setDevicePixelRatio(ratio);
    cache.image.fill(Qt::transparent);
    QPainter painter(&cache.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(built.area, QBrush(tintGradient(color)));

    // The shadow gets an image of its own so that the blur does not soften the fill, and it is
    // laid down before the line so that the line stays crisp on top.
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        QColor shade = color;
        shade.setAlphaF(static_cast<float>(kShadowOpacity));
        shadowPainter.translate(0, kShadowOffset);
        shadowPainter.strokePath(built.line,
                                 QPen(shade, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The blur works on device pixels, so its size grows with the screen's ratio: 5 becomes 10 at
    // a ratio of 2.
    blurImage(shadow, kShadowBlur * ratio);
    painter.drawImage(QPointF(0, 0), shadow);

    QPen pen(color, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.strokePath(built.line, pen);
    // Ended before the image is copied into the shared list, as QImage makes a full copy of an
    // image that is still being painted on.
    painter.end();
    // Drops the picture that was added first; finding a picture again does not move it back in
    // line.
    if (shared.size() == kSharedLayerImages)
        shared.erase(shared.begin());
    shared.push_back(cache);
    return cache.image;
}

void CryptoHeroChart::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(0, 0), gridImage());
    const double base = m_opacity;

    // Painted before the current line, so the new line fades in on top of the old one.
    if (m_outgoing && m_outgoingOpacity.value() > 0) {
        const auto& old = builtLine(m_outgoing->data, m_outgoing->key);
        const QImage& image =
            layerImage(m_outgoingImage, old, m_outgoing->key, m_outgoing->data, m_outgoing->color);
        painter.setOpacity(base * m_outgoingOpacity.value());
        painter.drawImage(QPointF(0, 0), image);
    }

    const auto& built = builtLine(m_inputs.data, m_inputs.replayKey);
    if (built.points.size() < 2)
        return;
    const std::vector<QPointF> points = built.points;
    const double progress = m_progress.value();
    const double fade = m_fade.value();
    const QImage& image =
        layerImage(m_lineImage, built, m_inputs.replayKey, m_inputs.data, m_inputs.lineColor);
    painter.setOpacity(base * fade);
    // The image always holds the whole line and the clip alone reveals it, so no frame of the
    // draw-in renders the line again. Restoring lifts the clip before the dot is drawn, which
    // would otherwise be cut at the edge; the opacity was set before saving and stays.
    painter.save();
    painter.setClipRect(QRectF(0, 0, width() * progress, height()));
    painter.drawImage(QPointF(0, 0), image);
    painter.restore();
    // The same threshold as in showsRevealStep, which forces a repaint when the progress crosses
    // it so that the dot appears.
    if (progress > 0.01) {
        if (const auto tip = tipPoint(points, progress)) {
            painter.setPen(QPen(Qt::black, kTipOutline, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.setBrush(m_inputs.lineColor);
            painter.drawEllipse(*tip, kTipRadius, kTipRadius);
        }
    }
    if (m_ping.isRunning()) {
        // Radius and pen grow by the same factor, and half the pen is taken off the radius so that
        // the outer edge is exact: radius 3.25 with pen 1.5 reaches 4 at the start, radius 11.05
        // with pen 5.1 reaches 13.6 at the end.
        const double value = m_ping.value();
        const double radius =
            (kPingSize / 2) * (1 + (kPingScale - 1) * value) - 0.75 * (1 + (kPingScale - 1) * value);
        painter.setOpacity(base * kPingOpacity * (1 - value));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_inputs.lineColor, 1.5 * (1 + (kPingScale - 1) * value)));
        painter.drawEllipse(points.back(), radius, radius);
    }
}

} // namespace lumrik
