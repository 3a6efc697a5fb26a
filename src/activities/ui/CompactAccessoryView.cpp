/*
 * Draws an accessory's art in the leading wing and its battery ring in the trailing one. Tweens
 * write a few plain values (how far the art has come in, how dim it is, how full the ring is) and
 * ask for a repaint; paintEvent works out everything else from them, the activity and the current
 * size. The first showing runs enter unless the activity comes without an entrance. After that,
 * follow feeds changes of the same accessory to setActivity, which sweeps the ring to a new level,
 * while updateSpinner decides whether the waiting arc turns.
 */
#include "activities/ui/CompactAccessoryView.h"

#include "activities/ui/AccessoryArt.h"
#include "common/Easing.h"
#include "common/Spring.h"
#include "platform/Clock.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

double clamp01(double x)
{
    return x < 0 ? 0 : std::min(x, 1.0);
}

const Spring kEntranceSpring{0.45, 0.7};

QRectF box(const QPointF& centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

} // namespace

CompactAccessoryView::CompactAccessoryView(const AccessoryActivity& activity, double housingWidth,
                                           Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_activity(activity), m_housingWidth(housingWidth), m_clock(clock),
      m_entrance(clock, scheduler), m_dim(clock, scheduler), m_sweep(clock, scheduler),
      m_spin(clock, scheduler)
{
    // Drawn over the closed notch, and grabbed as it is for the snapshot that leaves: no background.
    setAttribute(Qt::WA_TranslucentBackground);
    // Clicks and hovering pass through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without an entrance the view begins in its end state, and m_entered keeps showEvent from
    // playing one.
    if (!activity.animatesIn) {
        m_shown = 1;
        m_entered = true;
        m_dimmed = activity.event == BluetoothAccessoryEvent::Disconnected ? 1 : 0;
        m_fill = fraction(activity.level());
    }
    updateAccessibility();
    const QString art = AccessoryArt::artName(activity.accessory.kind);
    // Frames in the cache are there for the first paint. Otherwise m_frames stays empty until the
    // load is done, and its callback repaints. An empty list in the cache also counts as loaded.
    if (const auto frames = AccessoryArt::cached(art))
        m_frames = *frames;
    else
        AccessoryArt::load(art, this, [this, art] {
            m_frames = AccessoryArt::cached(art).value_or(QList<QImage>());
            update();
        });
}

CompactAccessoryView::~CompactAccessoryView() = default;

void CompactAccessoryView::updateAccessibility()
{
    setAccessibleName(m_activity.accessory.name);
    setAccessibleDescription(m_activity.summary());
}

void CompactAccessoryView::setActivity(const AccessoryActivity& activity)
{
    // Read before the activity is replaced, or the comparison below would never see a change.
    const auto oldLevel = m_activity.level();
    m_activity = activity;
    updateAccessibility();
    // Before the entrance no sweep is needed: enter takes its target from the activity stored
    // here.
    if (m_entered && activity.level() != oldLevel)
        sweepTo(fraction(activity.level()), 0);
    updateSpinner();
    update();
}

void CompactAccessoryView::follow(AccessoryActivityCenter& center)
{
    m_observer.follow([this, &center] {
        const auto& current = center.current();
        // An activity with another id is left alone, as this view stays with its accessory. The
        // last comparison avoids repainting for an unchanged one.
        if (current && current->id == m_activity.id && *current != m_activity)
            setActivity(*current);
    });
}

void CompactAccessoryView::setFit(ClosedWingFit fit)
{
    m_fit = fit;
    // Positions are worked out at each paint, so a repaint is all a new fit or layout needs.
    update();
}

void CompactAccessoryView::setLayout(const ClosedNotchLayout& layout)
{
    m_layout = layout;
    update();
}

PageTransition CompactAccessoryView::transition(bool reduceMotion)
{
    using Anchor = PageTransitionLeg::Anchor;
    // The way in has no effect of its own, since enter animates the art. Only the way out moves,
    // fading and shrinking to 0.96; reduced motion keeps the size at 1.
    const PageSwapEffect still{1, 1, 0};
    const PageMotionCurve end =
        reduceMotion ? PageMotionCurve::spring(0.3, 1.0) : PageMotionCurve::spring(0.45, 1.0);
    return {{still, still, std::nullopt, Anchor::Centre},
            {still, {0, reduceMotion ? 1.0 : 0.96, 0}, end, Anchor::Centre}};
}

double CompactAccessoryView::fraction(std::optional<int> level)
{
    // No level, 0 and negative values all give an empty ring; above 100 it is full, and 55 gives
    // 0.55.
    if (!level || *level < 1)
        return 0;
    return std::min(*level, 100) / 100.0;
}

QColor CompactAccessoryView::levelColor(std::optional<int> level, bool charging)
{
    if (!level)
        return QColor(255, 255, 255, 77);
    // Green starts at 21, so 20 is red, but a charging accessory is green even at 15. Without a
    // level the colour is a faint white.
    if (*level >= 21 || charging)
        return QColor(52, 199, 89);
    return QColor(255, 59, 48);
}

CompactAccessoryView::Geometry CompactAccessoryView::geometryFor(const QSizeF& size,
                                                                 const ClosedNotchLayout& layout,
                                                                 ClosedWingFit fit, double housingWidth)
{
    const double h = layout.notchHeight;
    // Art and ring leave 4 of the height free: at a notch height of 32 neither is larger than 28.
    // They are never enlarged, and a height under 4 gives size 0 instead of a negative one.
    const double spreadScale = h - 4 < 0 ? 0 : std::min((h - 4) / kArtSize, 1.0);
    const double spreadRingScale = h - 4 < 0 ? 0 : std::min((h - 4) / kRingSize, 1.0);
    const double midY = size.height() / 2;
    if (layout.isIsland) {
        // The centres lie half a height from each end: height 32 and width 200 put them at 16 and
        // 184.
        return {box({h / 2, midY}, kArtSize * spreadScale),
                box({size.width() - h / 2, midY}, kRingSize * spreadRingScale)};
    }
    if (fit == ClosedWingFit::Housing || fit == ClosedWingFit::Compact) {
        // In narrow fits the wing box sets the limit instead of the height, and each item is
        // centred in its box.
        const double s = layout.wingBoxSide();
        const QRectF bounds(QPointF(0, 0), size);
        const QPointF lead(s / 2, midY);
        const QPointF trail(bounds.width() - s / 2, midY);
        return {box(lead, kArtSize * std::min(s / kArtSize, 1.0)),
                box(trail, kRingSize * std::min(s / kRingSize, 1.0))};
    }
    const double gap = std::max(housingWidth, 0.0);
    // What the housing leaves is shared by the two wings: width 300 and housing 180 give 60 each,
    // with centres at 30 and 270. If the view is narrower than the housing, the wings are 0 and
    // not negative.
    const double wing = std::max((size.width() - gap) / 2, 0.0);
    return {box({wing / 2, midY}, kArtSize * spreadScale),
            box({size.width() - wing / 2, midY}, kRingSize * spreadRingScale)};
}

double CompactAccessoryView::spinAngle() const
{
    if (m_reduceMotion)
        return -90;
    const double elapsed = m_clock.uptime() - m_spinStart;
    // Keeps only the fraction of the current turn. The angle runs clockwise from three o'clock, so
    // a turn starts at -90, twelve o'clock, and a quarter turn later is at 0.
    const double phase = elapsed / kSpinPeriod - std::trunc(elapsed / kSpinPeriod);
    return phase * 360 - 90;
}

void CompactAccessoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The entrance plays once; hiding and showing the view again only brings back the spinner.
    if (!m_entered)
        enter();
    updateSpinner();
}

void CompactAccessoryView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The spinner would renew itself without end, so it stops while hidden. The other tweens
    // finish by themselves.
    m_spin.stop();
}

void CompactAccessoryView::enter()
{
    m_entered = true;
    const bool disconnected = m_activity.event == BluetoothAccessoryEvent::Disconnected;
    const double target = fraction(m_activity.level());
    // Reduced motion keeps a short fade of 0.25 seconds, with the ring already at its level. A
    // disconnected accessory dims during that fade instead of after it.
    if (m_reduceMotion) {
        m_fill = target;
        m_entrance.start(
            0.25, [](double t) { return Easing::outCubic(t / 0.25); },
            [this, disconnected](double v) {
                m_shown = v;
                m_dimmed = disconnected ? v : 0;
                update();
            });
        return;
    }
    // The art pops in on a lively spring: it grows a little past full size and settles.
    const Spring pop = kEntranceSpring;
    m_entrance.start(
        pop.settleTime(), [pop](double t) { return pop.progress(t); },
        [this](double v) {
            m_shown = v;
            update();
        });
    // The dimming holds at 0 for 0.3 seconds and then eases over 0.5, which makes up the 0.8: at
    // 0.55 seconds it is half-way in time and at 0.875 in value.
    if (disconnected) {
        // After the pop-in, the art and ring dim and the ring empties.
        m_dim.start(
            0.8, [](double t) { return t < 0.3 ? 0.0 : Easing::outCubic((t - 0.3) / 0.5); },
            [this](double v) {
                m_dimmed = v;
                m_fill = 0;
                update();
            });
        // Leaves before the sweep, which would fill the ring of an accessory that is gone.
        return;
    }
    // The ring waits 0.12 seconds, so the art is on its way in before the level runs up.
    sweepTo(target, 0.12);
}

void CompactAccessoryView::sweepTo(double fill, double delay)
{
    if (m_reduceMotion) {
        // A sweep still running would write over the value set next.
        m_sweep.stop();
        m_fill = fill;
        update();
        return;
    }
    // Starting from the drawn fill lets a new level arrive in mid-sweep without a jump: from 0.2
    // to 0.8, a progress of 0.5 draws 0.5.
    const double from = m_fill;
    m_sweep.start(
        delay + 0.6, [delay](double t) { return t < delay ? 0.0 : Easing::outCubic((t - delay) / 0.6); },
        [this, from, fill](double v) {
            m_fill = from + (fill - from) * v;
            update();
        });
}

void CompactAccessoryView::updateSpinner()
{
    // The one place that decides about the spinner, called on showing, on a new activity and after
    // each turn. It needs a visible view, motion, no known level and an accessory that is still
    // connected.
    const bool wanted = isVisible() && !m_reduceMotion && !m_activity.level() &&
                        m_activity.event != BluetoothAccessoryEvent::Disconnected;
    if (!wanted) {
        m_spin.stop();
        return;
    }
    // A turn under way keeps its start time; setting it anew would throw the arc back to the top.
    if (m_spin.isRunning())
        return;
    m_spinStart = m_clock.uptime();
    // One turn at a time on the frame scheduler, again while no level is known.
    m_spin.start(
        kSpinPeriod, [](double t) { return t; }, [this](double) { update(); },
        [this] {
            // The next turn is started from the event loop, once the tween's callback has
            // returned. By then the conditions may have changed, so updateSpinner checks them
            // again; if the view is destroyed first, the call is dropped.
            QMetaObject::invokeMethod(
                this, [this] { updateSpinner(); }, Qt::QueuedConnection);
        });
}

void CompactAccessoryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Geometry geometry = geometryFor(size(), m_layout, m_fit, m_housingWidth);
    const bool disconnected = m_activity.event == BluetoothAccessoryEvent::Disconnected;

    // Art: grows from 0.8 while it fades in; 40 % when dimmed.
    painter.save();
    // The entrance spring passes full size; opacity stops at 1.
    const double shown = clamp01(m_shown);
    painter.setOpacity(shown * (1 - 0.6 * m_dimmed));
    // Uses the unclamped value, so the spring's overshoot shows in the size: 1.1 gives a scale of
    // 1.02.
    const double artScale = m_reduceMotion ? 1 : 0.8 + 0.2 * m_shown;
    const QPointF artCentre = geometry.art.center();
    const QRectF art = box(artCentre, geometry.art.width() * artScale);
    AccessoryArt::paint(painter, art, m_activity.accessory.kind, m_frames, m_clock.uptime(), m_reduceMotion);
    painter.restore();

    // Ring: track, spinner while no level, level arc from twelve o'clock clockwise.
    if (geometry.ring.width() <= 0)
        return;
    // The ring dims further than the art, to 35 %.
    painter.setOpacity(shown * (1 - 0.65 * m_dimmed));
    const double scale = geometry.ring.width() / kRingSize;
    const double line = kRingLine * scale;
    // Half the line width is added to the margin because the pen is centred on the circle; the
    // outer edge of the stroke then keeps the full margin.
    const QRectF circle = geometry.ring.adjusted(1.25 * scale + line / 2, 1.25 * scale + line / 2,
                                                 -1.25 * scale - line / 2, -1.25 * scale - line / 2);
    QPen track(QColor(255, 255, 255, 41), line, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);
    const auto level = m_activity.level();
    // The waiting arc spans 0.22 of the circle, about 79 degrees clockwise. With reduced motion it
    // is still drawn, resting at twelve o'clock.
    if (!level && !disconnected) {
        QPen arc(QColor(255, 255, 255, 89), line, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(arc);
        // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree.
        painter.drawArc(circle, static_cast<int>(-spinAngle() * 16), static_cast<int>(-0.22 * 360 * 16));
    }
    // Tests the drawn fill and not the level, so a ring sweeping down after its level was lost
    // stays visible, in the colour for no level. A fill of 0.25 ends at three o'clock.
    if (m_fill > 0) {
        QPen arc(levelColor(level, m_activity.isCharging()), line, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(arc);
        painter.drawArc(circle, 90 * 16, static_cast<int>(-m_fill * 360 * 16));
    }
}

} // namespace lumrik
