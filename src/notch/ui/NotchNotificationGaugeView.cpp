/*
 * Paints one gauge as a ring with a symbol inside and its percentage below, and animates the
 * ring's arc. The arc follows m_displayed, a fraction from 0 to 1, while the text and the ring's
 * colour follow the level itself and so change at once, ahead of a moving arc. The first show
 * starts the delayed fill from empty, a later setGauge moves the arc on from where it stands, and
 * finishAnimations puts it at its end.
 */
#include "notch/ui/NotchNotificationGaugeView.h"

#include "common/Easing.h"
#include "common/Palette.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/TabularDigits.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {
namespace {

constexpr qreal kRing = 26;
constexpr qreal kStroke = 2.75;
constexpr qreal kSpacing = 2.5;

QFont levelFont()
{
    return notchBannerFont(9.5, QFont::DemiBold);
}

} // namespace

NotchNotificationGaugeView::NotchNotificationGaugeView(NotchNotification::Gauge gauge, int order,
                                                       bool reduceMotion, Clock& clock, Scheduler& scheduler,
                                                       QWidget* parent)
    : QWidget(parent), m_gauge(std::move(gauge)), m_order(order), m_reduceMotion(reduceMotion),
      m_tween(clock, scheduler)
{
    // Presses on a gauge go through to the widget beneath, so they count as presses on the banner.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_displayed = shownFraction(m_gauge.level, m_isFilled, m_reduceMotion);
    setFixedSize(sizeHint());
}

qreal NotchNotificationGaugeView::fraction(qint64 level)
{
    return static_cast<qreal>(NotchNotification::clampedLevel(level)) / 100.0;
}

qreal NotchNotificationGaugeView::shownFraction(qint64 level, bool isFilled, bool reduceMotion)
{
    // Before the fill has begun the arc is empty, except with reduced motion, where it stands at
    // its level from the start.
    return isFilled || reduceMotion ? fraction(level) : 0.0;
}

QColor NotchNotificationGaugeView::ringColor(qint64 level)
{
    // The limit itself is red: 20 gives red, 21 green.
    return level > 20 ? QColor::fromRgbF(0.20f, 0.84f, 0.35f) : QColor::fromRgbF(1.00f, 0.27f, 0.23f);
}

QString NotchNotificationGaugeView::levelText(qint64 level)
{
    return QString::number(level) + QLatin1Char('%');
}

int NotchNotificationGaugeView::fillDelayMs(int order)
{
    // Staggers a row of gauges: order 0 waits 280 ms, order 2 waits 460 ms.
    return 280 + 90 * order;
}

QSize NotchNotificationGaugeView::sizeHint() const
{
    const QFontMetricsF metrics(levelFont());
    // Text wider than the ring widens the gauge; paintEvent then centres the ring in that width.
    const qreal width = std::max(kRing, TabularDigits::width(levelFont(), levelText(m_gauge.level)));
    return QSizeF(std::ceil(width), std::ceil(kRing + kSpacing + metrics.height())).toSize();
}

void NotchNotificationGaugeView::setGauge(NotchNotification::Gauge gauge)
{
    m_gauge = std::move(gauge);
    setFixedSize(sizeHint());
    const qreal target = shownFraction(m_gauge.level, m_isFilled, m_reduceMotion);
    if (m_reduceMotion || !m_isFilled)
        m_displayed = target;
    else
        animateTo(target, 0.45, 0);
    update();
}

void NotchNotificationGaugeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A banner hidden and shown again does not replay the fill.
    if (m_entered)
        return;
    m_entered = true;
    if (m_isFilled || m_reduceMotion)
        return;
    // Set before the fill runs, so that a setGauge during it animates to the new level instead of
    // emptying the ring.
    m_isFilled = true;
    animateTo(fraction(m_gauge.level), 0.8, fillDelayMs(m_order) / 1000.0);
}

void NotchNotificationGaugeView::animateTo(qreal target, double seconds, double delaySeconds)
{
    // After the delay the ring eases out (cubic); a move without one eases in and out (cubic).
    const qreal from = m_displayed;
    m_tween.start(
        delaySeconds + seconds,
        [seconds, delaySeconds](double t) {
            // With a delay of 0.28 and a length of 0.8 seconds, t = 0.68 gives x = 0.5.
            const double x = (t - delaySeconds) / seconds;
            return delaySeconds > 0 ? Easing::outCubic(x) : Easing::inOutCubic(x);
        },
        [this, from, target](double value) {
            m_displayed = from + (target - from) * value;
            update();
        });
}

void NotchNotificationGaugeView::finishAnimations()
{
    // Marked as entered, so that a first show after this call does not start the fill.
    m_entered = true;
    m_isFilled = true;
    m_tween.stop();
    m_displayed = fraction(m_gauge.level);
    update();
}

void NotchNotificationGaugeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on its path, so insetting by half a stroke keeps the outer edge within
    // the 26-wide square.
    const QRectF ring((width() - kRing) / 2 + kStroke / 2, kStroke / 2, kRing - kStroke, kRing - kStroke);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(greyColor(1.0, 0.16), kStroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    // At zero the round caps could still leave a dot, so nothing is drawn. A fraction of 0.25
    // spans -1440 sixteenths, a quarter turn clockwise.
    if (m_displayed > 0) {
        painter.setPen(QPen(ringColor(m_gauge.level), kStroke, Qt::SolidLine, Qt::RoundCap));
        // From the top, clockwise; Qt counts sixteenths of a degree anticlockwise from three o'clock.
        painter.drawArc(ring, 90 * 16, -static_cast<int>(std::round(m_displayed * 360 * 16)));
    }
    NotchSymbol::paint(painter, QRectF((width() - kRing) / 2, 0, kRing, kRing), m_gauge.symbol,
                       greyColor(1.0, 0.92), 10.5);
    painter.setFont(levelFont());
    painter.setPen(greyColor(1.0, 0.78));
    TabularDigits::draw(painter, QRectF(0, kRing + kSpacing, width(), height() - kRing - kSpacing),
                        Qt::AlignHCenter | Qt::AlignTop, levelText(m_gauge.level));
}

} // namespace lumrik
