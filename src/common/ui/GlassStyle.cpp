/*
 * Paints the glass look, and holds the widgets that show it. The painting functions take all their
 * inputs as arguments, including the time, so the same arguments place the drifting colour blobs
 * the same way. GlassBackdrop supplies the clock's time and runs a repaint timer only while its
 * conditions for animating hold, and GlassCard repaints on changes alone. Both keep a copy of the
 * accessibility settings, which a desktop notice or a direct call replaces.
 */
#include "common/ui/GlassStyle.h"

#include "common/Palette.h"
#include "common/SystemGlassAppearance.h"
#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWindow>

#include <cmath>

namespace lumrik {

namespace GlassStyle {

const std::array<Blob, 3>& blobs()
{
    static const std::array<Blob, 3> table{{
        {Palette::brandCrimson, 0.3, 0.0, 0.5, 0.55},
        {Palette::brandCream, 0.08, 2.1, 0.4, 0.45},
        {Palette::brandInk, 0.4, 4.2, 0.45, 0.6},
    }};
    return table;
}

BlobPlacement placeBlob(const Blob& blob, double t, const QSizeF& size)
{
    // The centre swings between 0.12 and 0.88 of the width and between 0.15 and 0.75 of the
    // height. The radius follows the width alone. At time 0 with phase 0, a 400 by 200 area puts
    // the centre at (200, 150).
    const double x = (std::sin(2 * 0.11 * t * blob.speed + blob.phase) * 0.38 + 0.5) * size.width();
    const double y = (std::cos(1.3 * blob.phase + 2 * blob.speed * 0.09 * t) * 0.3 + 0.45) * size.height();
    return {QPointF(x, y), blob.scale * size.width()};
}

double referenceSeconds(const QDateTime& time)
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // Milliseconds are kept as a fraction, so motion is smooth within a second. Times before the
    // reference come out negative.
    return static_cast<double>(reference.msecsTo(time)) / 1000.0;
}

QPainterPath cardShape(const QRectF& rect, double cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

void paintContrastBorder(QPainter& painter, const QPainterPath& shape, bool increaseContrast)
{
    if (!increaseContrast)
        return;
    painter.save();
    // Intersecting keeps a clip the caller has already set, and the surrounding save and restore
    // stop this one from leaking out.
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroked inside the shape: clip to it and draw a line twice as wide.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::contrastStroke, 2.0));
    painter.drawPath(shape);
    painter.restore();
}

void paintGlassCard(QPainter& painter, const QRectF& rect, double cornerRadius,
                    const std::optional<QColor>& tint, const DesktopAccessibility& accessibility)
{
    const QPainterPath shape = cardShape(rect, cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (accessibility.reduceTransparency) {
        painter.fillPath(shape, Palette::cardFill);
    } else {
        // No blur behind windows here: a thin translucent material stands in for it.
        painter.fillPath(shape, greyColor(0.16, 0.62));
        if (tint) {
            QColor tinted = *tint;
            // The tint's own alpha is scaled, not replaced: a colour at 0.5 is laid on at 0.09.
            tinted.setAlphaF(static_cast<float>(tint->alphaF() * 0.18));
            painter.fillPath(shape, tinted);
        }
        // A line of width 1 is centred on its path, so the half-unit inset puts its outer edge on
        // the card's edge. The radius shrinks by the same half to keep the corners parallel, 12
        // becoming 11.5, and stops at 0 for square cards.
        const QRectF hairline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = std::max(0.0, cornerRadius - 0.5);
        QPen pen(greyColor(1.0, 0.14), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(hairline, radius, radius);
    }
    painter.restore();
    // Drawn after both branches, so the contrast border also appears on the plain fill used with
    // reduced transparency.
    paintContrastBorder(painter, shape, accessibility.increaseContrast);
}

void paintBackdrop(QPainter& painter, const QRectF& rect, double intensity, double tintAmount, double t,
                   bool reduceTransparency)
{
    if (reduceTransparency) {
        painter.fillRect(rect, Palette::glassBase);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The order of the layers matters: the tint lies under the blobs, and the black wash at the
    // end darkens everything below it.
    painter.fillRect(rect, VisualEffectBackground::material());
    painter.fillRect(rect, greyColor(0.1, 0.9));
    if (tintAmount > 0) {
        QColor tint = Palette::glassBase;
        // A full tint amount of 1 gives an alpha of 0.6, and 0.5 gives 0.3, so the layers beneath
        // still show through.
        tint.setAlphaF(static_cast<float>(tintAmount * 0.6));
        painter.fillRect(rect, tint);
    }
    painter.setPen(Qt::NoPen);
    for (const Blob& blob : blobs()) {
        const BlobPlacement place = placeBlob(blob, t, rect.size());
        const QPointF center = rect.topLeft() + place.center;
        QRadialGradient gradient(center, place.radius);
        QColor inner = blob.color;
        // The product can leave the range an alpha allows: opacity 0.3 at intensity 4 would be 1.2
        // and is held at 1.
        inner.setAlphaF(static_cast<float>(std::clamp(blob.opacity * intensity, 0.0, 1.0)));
        QColor outer = blob.color;
        // Fading to the same colour at alpha 0 keeps the hue steady out to the rim.
        outer.setAlphaF(0);
        gradient.setColorAt(0, inner);
        gradient.setColorAt(1, outer);
        painter.setBrush(gradient);
        painter.drawEllipse(center, place.radius, place.radius);
    }
    painter.fillRect(rect, QColor(0, 0, 0, 71)); // black at 0.28
    painter.restore();
}

} // namespace GlassStyle

namespace {
// The desktop's switches applied to a view's accessibility, keeping what the desktop has no switch for.
DesktopAccessibility withDesktopSwitches(DesktopAccessibility accessibility)
{
    const DesktopAccessibility desktop = DesktopAccessibility::current();
    accessibility.reduceMotion = desktop.reduceMotion;
    accessibility.increaseContrast = desktop.increaseContrast;
    return accessibility;
}
} // namespace

GlassBackdrop::GlassBackdrop(double intensity, double framesPerSecond, const GlassServices& services,
                             QWidget* parent)
    : QWidget(parent), m_intensity(intensity), m_framesPerSecond(framesPerSecond), m_clock(services.clock),
      m_appearance(services.appearance), m_accessibility(DesktopAccessibility::current())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The floor of 0.1 frames per second prevents a division by zero and caps the interval at 10
    // seconds. Rounding up keeps the rate from exceeding the request: 30 frames per second gives
    // 34 ms.
    m_timer.setInterval(static_cast<int>(std::ceil(1000.0 / std::max(framesPerSecond, 0.1))));
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&services.desktop, &DesktopSettingsMonitor::accessibilityChanged, this,
            [this] { setAccessibility(withDesktopSwitches(m_accessibility)); });
    // The tint layer follows the desktop's setting.
    m_tintObserver.follow([this] {
        (void)m_appearance.tintAmount();
        // The value read above is discarded, as paintEvent fetches the tint again when it draws.
        update();
    });
}

void GlassBackdrop::setAccessibility(const DesktopAccessibility& accessibility)
{
    // Stored first, because updateTimer decides from this copy.
    m_accessibility = accessibility;
    updateTimer();
    update();
}

bool GlassBackdrop::shouldAnimate() const
{
    return isVisible() && !m_accessibility.reduceMotion && !m_accessibility.reduceTransparency &&
           isActiveWindow();
}

void GlassBackdrop::updateTimer()
{
    if (shouldAnimate())
        m_timer.start();
    else
        m_timer.stop();
}

double GlassBackdrop::animationTime() const
{
    // Time 0 gives a fixed arrangement, so a repaint for another reason does not move the blobs.
    // Reduced transparency needs no test here: paintBackdrop returns before it uses the time.
    if (m_accessibility.reduceMotion || !isActiveWindow())
        return 0;
    return GlassStyle::referenceSeconds(m_clock.now());
}

void GlassBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassStyle::paintBackdrop(painter, rect(), m_intensity, m_appearance.tintAmount(), animationTime(),
                              m_accessibility.reduceTransparency);
}

void GlassBackdrop::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Visibility is one of the conditions for animating, so showing and hiding both decide the
    // timer anew.
    updateTimer();
}

void GlassBackdrop::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void GlassBackdrop::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        updateTimer();
        // Activation also switches the animation time between 0 and the clock. Stopping the timer
        // alone would leave the last moving frame on screen.
        update();
    }
}

GlassCard::GlassCard(double cornerRadius, std::optional<QColor> tint, DesktopSettingsMonitor& desktop,
                     QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_tint(std::move(tint)),
      m_accessibility(DesktopAccessibility::current())
{
    connect(&desktop, &DesktopSettingsMonitor::accessibilityChanged, this,
            [this] { setAccessibility(withDesktopSwitches(m_accessibility)); });
}

void GlassCard::setAccessibility(const DesktopAccessibility& accessibility)
{
    m_accessibility = accessibility;
    // A card has no timer, so a repaint is all a change needs.
    update();
}

void GlassCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassStyle::paintGlassCard(painter, rect(), m_cornerRadius, m_tint, m_accessibility);
}

VisualEffectBackground::VisualEffectBackground(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor VisualEffectBackground::material()
{
    // Also the bottom layer of paintBackdrop, so a change here alters both.
    return greyColor(0.06, 0.94);
}

void VisualEffectBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), material());
}

WindowDragArea::WindowDragArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void WindowDragArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The handle is null until the window has a native counterpart; the press is then accepted
        // without a move. Otherwise the window system carries out the drag, and no mouse moves are
        // tracked here.
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
        event->accept();
        return;
    }
    // The base class ignores the press, which lets other buttons reach the parent widget.
    QWidget::mousePressEvent(event);
}

} // namespace lumrik
