#include "music/ui/PlayingBars.h"

#include "platform/Clock.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace lumrik {

PlayingBars::PlayingBars(Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

PlayingBars::~PlayingBars()
{
    leaveSurface();
}

double PlayingBars::barHeight(double phase)
{
    return (std::sin(2 * std::numbers::pi * phase) + 1) / 2 * 8 + 4;
}

std::vector<double> PlayingBars::heights(double t, int count, double stagger)
{
    std::vector<double> result;
    for (int i = 0; i < count; ++i)
        result.push_back(barHeight(std::fmod(i * stagger + t, 1.0)));
    return result;
}

double PlayingBars::drawTime(const QDateTime& now, bool reduceMotion)
{
    if (reduceMotion)
        return 0.3;
    return static_cast<double>(now.toMSecsSinceEpoch() % 86'400'000) / 1000.0;
}

void PlayingBars::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void PlayingBars::setCount(int count)
{
    if (m_count == std::max(count, 0))
        return;
    m_count = std::max(count, 0);
    updateGeometry();
    update();
}

void PlayingBars::setStagger(double stagger)
{
    m_stagger = stagger;
    update();
}

void PlayingBars::setTucked(bool tucked)
{
    m_tucked = tucked;
    updateTicking();
}

void PlayingBars::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    update();
    updateTicking();
}

void PlayingBars::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    // Every change restarts the wait; a cover shorter than the wait never stops the bars.
    m_settle.cancel();
    m_coveredSettled = false;
    if (covered)
        m_settle = ScheduledTask(m_scheduler, m_scheduler.schedule(kCoverSettle, [this] {
            m_coveredSettled = true;
            updateTicking();
        }));
    updateTicking();
}

bool PlayingBars::isPaused() const
{
    return m_tucked || m_reduceMotion || (m_covered && m_coveredSettled);
}

std::vector<double> PlayingBars::currentHeights() const
{
    return heights(drawTime(m_clock.now(), m_reduceMotion), m_count, m_stagger);
}

QSize PlayingBars::sizeHint() const
{
    const double width = m_count > 0 ? m_count * kBarWidth + (m_count - 1) * kSpacing : 0;
    return {static_cast<int>(std::ceil(width)), 12};
}

void PlayingBars::updateTicking()
{
    if (isVisible() && !isPaused()) {
        if (!m_frame.isPending())
            m_frame = ScheduledTask(m_scheduler, m_scheduler.schedule(kFrameInterval, [this] { tick(); }));
    } else {
        m_frame.cancel();
    }
}

void PlayingBars::tick()
{
    if (isOnSurface())
        m_surface->damage(*this);
    else
        update();
    updateTicking();
}

void PlayingBars::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTicking();
}

void PlayingBars::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    leaveSurface();
    updateTicking();
}

void PlayingBars::paintEvent(QPaintEvent* event)
{
    const std::vector<double> bars = currentHeights();
    QPainter painter(this);
    rememberBackground(painter, event->region(), bars);
    paintBars(painter, bars, rect());
}

void PlayingBars::paintBars(QPainter& painter, const std::vector<double>& bars, const QRectF& box) const
{
    if (bars.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double rowWidth = bars.size() * kBarWidth + (bars.size() - 1) * kSpacing;
    double x = box.left() + (box.width() - rowWidth) / 2;
    const double middle = box.top() + box.height() / 2.0;
    for (const double barHeight : bars) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, middle - barHeight / 2, kBarWidth, barHeight), 1, 1);
        painter.fillPath(bar, m_color);
        x += kBarWidth + kSpacing;
    }
}

void PlayingBars::rememberBackground(QPainter& painter, const QRegion& painted,
                                     const std::vector<double>& bars)
{
    leaveSurface();
    m_surface = MotionSurface::of(this);
    if (!m_surface)
        return;
    // Only a paint of the whole row straight into the window's own store, one window pixel per pixel and
    // at full opacity, shows what lies under the bars (parents and siblings below are painted by now).
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!store || !device || device != store->paintDevice() || device->devType() != QInternal::Image)
        return;
    const QImage& image = *static_cast<QImage*>(device);
    const QPoint origin = mapTo(window(), QPoint());
    const QRect area(origin, size());
    if (image.devicePixelRatio() != 1 ||
        painter.deviceTransform() != QTransform::fromTranslate(origin.x(), origin.y()) ||
        painter.opacity() != 1 || !painted.contains(rect()) || !image.rect().contains(area) || area.isEmpty())
        return;
    m_surfaceArea = area;
    m_background = image.copy(area);
    m_lastFrame = m_background;
    QPainter frame(&m_lastFrame);
    paintBars(frame, bars, QRectF(QPointF(), QSizeF(size())));
    m_onSurface = true;
}

void PlayingBars::leaveSurface()
{
    if (m_surface)
        m_surface->remove(*this);
    m_onSurface = false;
    m_background = {};
    m_lastFrame = {};
}

QRect PlayingBars::surfaceArea() const
{
    // Moved since: the widget's own repaint places it.
    return isVisible() && QRect(mapTo(window(), QPoint()), size()) == m_surfaceArea ? m_surfaceArea : QRect();
}

bool PlayingBars::showsLastFrame(const QImage& shown) const
{
    return m_onSurface && shown.format() == m_lastFrame.format() && shown.copy(m_surfaceArea) == m_lastFrame;
}

void PlayingBars::paintSurfaceFrame(QPainter& painter, bool intoShown)
{
    QImage frame = m_background;
    {
        QPainter bars(&frame);
        paintBars(bars, currentHeights(), QRectF(QPointF(), QSizeF(m_surfaceArea.size())));
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(m_surfaceArea.topLeft(), frame);
    if (intoShown)
        m_lastFrame = std::move(frame);
}

void PlayingBars::surfaceDeclined()
{
    leaveSurface();
    update();
}

} // namespace lumrik
