/*
 * Paints a bolt badge with a pulsing glow and shows the battery level beside it. The observer
 * copies the monitor's level into m_level, the ring and the accessible text; the pulse tween
 * drives the glow, and the reveal tween fills the glyph once per showing. In narrow fits the level
 * is a child ring widget, in wide ones a glyph painted here, and place switches between them. Both
 * tweens start in showEvent and stop in hideEvent.
 */
#include "activities/ui/ChargingNotificationView.h"

#include "activities/BatteryMonitor.h"
#include "activities/ui/BatteryIconView.h"
#include "common/NotchAnimation.h"
#include "common/ui/NotchSymbol.h"
#include "notch/ui/ActivityWings.h"
#include "notch/ui/ClosedCompactWings.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>
#include <QRadialGradient>

namespace lumrik {

namespace {

const QColor kGreen(0x34, 0xc7, 0x59);
constexpr double kPulseSeconds = 1.5;

} // namespace

ChargingNotificationView::ChargingNotificationView(BatteryMonitor& battery, Clock& clock,
                                                   Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_battery(battery), m_pulse(clock, scheduler), m_reveal(clock, scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Charging"));
    // Made before the observer starts and before place, as both use it without a null check.
    m_ring = new ClosedLevelRing(1, kGreen, m_layout, this);
    m_observer.follow([this] {
        m_level = m_battery.batteryLevel();
        m_ring->setFraction(m_level / 100.0);
        setAccessibleDescription(accessibleValue());
        update();
    });
    place();
}

ChargingNotificationView::~ChargingNotificationView() = default;

PageTransition ChargingNotificationView::transition(bool reduceMotion)
{
    return ActivityWings::scaleAndFade(0.9, 0.9, reduceMotion);
}

// Only the number, in the user's locale: 80 reads "80%" in English. The word for charging is the
// accessible name set in the constructor.
QString ChargingNotificationView::accessibleValue() const
{
    return QLocale().toString(m_level) + QLocale().percent();
}

void ChargingNotificationView::setFit(ClosedWingFit fit)
{
    // Every content change sets the fit again, so an unchanged one returns early and costs no new
    // placement.
    if (fit == m_fit)
        return;
    m_fit = fit;
    place();
}

void ChargingNotificationView::setLayout(const ClosedNotchLayout& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    // The ring gets the layout before place works out its geometry from the same values.
    m_ring->setLayout(layout);
    place();
}

void ChargingNotificationView::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    // Stopping alone would freeze the glow in mid-swing, so both values go back to rest. Turning
    // reduced motion off starts nothing here; the pulse begins with the next showing.
    if (reduceMotion) {
        m_pulse.stop();
        m_glowOpacity = 0.3;
        m_pulseScale = 1.0;
        update();
    }
}

QRectF ChargingNotificationView::badgeRect() const
{
    if (ActivityWings::isNarrow(m_fit)) {
        // The 24-point badge sits in the middle of the leading box. In wide fits it starts 4 from
        // the left instead.
        const QRectF box = ActivityWings::leadingBox(rect(), m_layout);
        return QRectF(box.center() - QPointF(12, 12), QSizeF(24, 24));
    }
    return {4, height() / 2.0 - 12, 24, 24};
}

QRectF ChargingNotificationView::batteryIconOrigin() const
{
    // Measured from the right edge: a width of 200 puts the left side at 200 - 7 - 25 = 168.
    return {width() - 7 - BatteryIconView::kWidth, height() / 2.0 - BatteryIconView::kHeight / 2,
            BatteryIconView::kWidth, BatteryIconView::kHeight};
}

void ChargingNotificationView::place()
{
    const bool narrow = ActivityWings::isNarrow(m_fit);
    m_ring->setVisible(narrow);
    // The box may have fractional edges; toAlignedRect widens it to whole pixels so the ring is
    // not cut.
    if (narrow)
        m_ring->setGeometry(ActivityWings::trailingBox(rect(), m_layout).toAlignedRect());
    update();
}

void ChargingNotificationView::resizeEvent(QResizeEvent*)
{
    place();
}

void ChargingNotificationView::showEvent(QShowEvent*)
{
    // Each appearance starts afresh: the glow at rest and the glyph filling up to the level.
    m_glowOpacity = 0.3;
    m_pulseScale = 1.0;
    const double target = m_level / 100.0;
    if (m_reduceMotion) {
        // With reduced motion the glyph stands at its level from the first paint and neither tween
        // starts.
        m_iconLevel = target;
    } else {
        startPulse(true);
        m_iconLevel = 0;
        const NotchAnimation ease = NotchAnimation::easeInOut(0.8);
        m_reveal.start(
            0.8, [ease](double t) { return ease.progress(t); },
            [this, target](double value) {
                // The target is the level at the time of showing: with 80 %, half-way through the
                // easing draws 0.4.
                m_iconLevel = target * value;
                update();
            });
    }
}

void ChargingNotificationView::hideEvent(QHideEvent*)
{
    m_pulse.stop();
    m_reveal.stop();
}

// Runs one half of the pulse, 1.5 seconds out or back; its end starts the other half, so a full
// cycle takes 3 seconds.
void ChargingNotificationView::startPulse(bool outwards)
{
    const NotchAnimation ease = NotchAnimation::easeInOut(kPulseSeconds);
    m_pulse.start(
        kPulseSeconds, [ease](double t) { return ease.progress(t); },
        [this, outwards](double value) {
            // The way back runs from 1 to 0, so it begins where the way out ended: opacity 0.6 and
            // scale 1.3.
            const double v = outwards ? value : 1 - value;
            m_glowOpacity = 0.3 + 0.3 * v;
            m_pulseScale = 1.0 + 0.3 * v;
            // Repaints only around the badge. The glow reaches 12 × 1.3 = 15.6 from the centre and
            // the grown rectangle 18, so no edge is left behind.
            update(badgeRect().adjusted(-6, -6, 6, 6).toAlignedRect());
        },
        [this, outwards] {
            // This test ends the chain: without it each half would start the next even while
            // hidden.
            if (isVisible() && !m_reduceMotion)
                startPulse(!outwards);
        });
}

void ChargingNotificationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF badge = badgeRect();
    const QPointF centre = badge.center();
    // The glow: a radial fade of 12 points, scaled by the pulse.
    const double radius = 12 * m_pulseScale;
    QRadialGradient glow(centre, radius);
    QColor inner = kGreen;
    inner.setAlphaF(static_cast<float>(m_glowOpacity));
    QColor outer = kGreen;
    outer.setAlphaF(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(kGreen, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The radius is 8.25, which with half of the 1.5 pen puts the outer edge at 9.
    painter.drawEllipse(centre, 9 - 0.75, 9 - 0.75);
    NotchSymbol::paint(painter, QRectF(centre - QPointF(6, 6), QSizeF(12, 12)), QStringLiteral("bolt.fill"),
                       kGreen, 10);
    if (!ActivityWings::isNarrow(m_fit))
        BatteryIconView::paint(painter, batteryIconOrigin().topLeft(), m_iconLevel);
}

} // namespace lumrik
