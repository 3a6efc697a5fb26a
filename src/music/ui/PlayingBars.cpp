#include "music/ui/PlayingBars.h"

#include "platform/Clock.h"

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
    m_frames.moved();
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
    m_frames.leave();
    updateTicking();
}

void PlayingBars::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_frames.paint(painter, event->region());
}

void PlayingBars::paintBars(QPainter& painter) const
{
    const std::vector<double> bars = currentHeights();
    if (bars.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double rowWidth = bars.size() * kBarWidth + (bars.size() - 1) * kSpacing;
    double x = (width() - rowWidth) / 2;
    const double middle = height() / 2.0;
    for (const double barHeight : bars) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, middle - barHeight / 2, kBarWidth, barHeight), 1, 1);
        painter.fillPath(bar, m_color);
        x += kBarWidth + kSpacing;
    }
}

} // namespace lumrik
