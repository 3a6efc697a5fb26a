/*
 * Draws a small clock face followed by a relative age on one line, both in white at a shared
 * alpha. The text is worked out from the stored time and the clock whenever it is asked for, so
 * measuring and painting each see the current age and no string is cached. A timer does no more
 * than request a repaint; showing the widget starts it and hiding stops it.
 */
#include "markets/crypto/ui/StalePriceAgeView.h"

#include "markets/crypto/StalePrices.h"
#include "platform/Clock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumrik {

namespace {
constexpr int kSpacing = 3;
constexpr int kRefreshMilliseconds = 30000;
} // namespace

StalePriceAgeView::StalePriceAgeView(QDateTime asOf, double size, double opacity, Clock& clock,
                                     QWidget* parent)
    : QWidget(parent), m_asOf(std::move(asOf)), m_size(size), m_opacity(opacity), m_clock(clock)
{
    m_timer.setInterval(kRefreshMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_TranslucentBackground);
    // One accessible element, labelled with the age when the view is built.
    setAccessibleName(relativeAgeText(m_asOf, m_clock.now()));
}

QString StalePriceAgeView::text() const
{
    return relativeAgeText(m_asOf, m_clock.now());
}

QFont StalePriceAgeView::textFont() const
{
    QFont font = this->font();
    font.setPointSizeF(m_size);
    font.setWeight(QFont::Medium);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int StalePriceAgeView::glyphSize() const
{
    // The glyph is one unit smaller than the text and at least 1: a size of 9 gives 8, a size of 1
    // would give 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(m_size - 1)));
}

QSize StalePriceAgeView::sizeHint() const
{
    const QFontMetricsF metrics(textFont());
    const double width = glyphSize() + kSpacing + metrics.horizontalAdvance(text());
    const double height = std::max(metrics.height(), static_cast<double>(glyphSize()));
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void StalePriceAgeView::setFade(double fade)
{
    if (m_fade != fade) {
        m_fade = fade;
        update();
    }
}

void StalePriceAgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor white(255, 255, 255);
    // The two factors multiply, so opacity 0.6 at fade 0.5 paints at 0.3. The clamp keeps the
    // alpha within the 0 to 1 that QColor accepts.
    white.setAlphaF(static_cast<float>(std::clamp(m_opacity * m_fade, 0.0, 1.0)));

    // The clock glyph, centred on the line.
    const double glyph = glyphSize();
    // The inset leaves room for the stroke, which straddles the ellipse: a glyph of 8 has a pen of
    // 1, so 0.5 falls outside a face inset by 0.75.
    const QRectF face(0.75, (height() - glyph) / 2.0 + 0.75, glyph - 1.5, glyph - 1.5);
    QPen pen(white, std::max(1.0, glyph / 9.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(face);
    const QPointF centre = face.center();
    painter.drawLine(centre, QPointF(centre.x(), face.top() + face.height() * 0.25));
    painter.drawLine(centre, QPointF(face.left() + face.width() * 0.72, centre.y()));

    painter.setFont(textFont());
    painter.setPen(white);
    const QRectF textRect(glyph + kSpacing, 0, width() - glyph - kSpacing, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void StalePriceAgeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void StalePriceAgeView::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace lumrik
