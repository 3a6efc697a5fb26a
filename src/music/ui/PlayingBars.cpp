/*
 * Animates a row of bars whose heights follow the wall clock, so a picture depends on the present
 * moment and not on how many timer runs came before. The pausing setters, the show and hide events
 * and tick() lead to updateTicking(), which books the next tick() or cancels it. tick() and
 * paintEvent() both go through takeFrame(), and the m_drawnFrame it stores is what paintBars()
 * draws from. Changes of colour, count or stagger go through changed() instead.
 */
#include "music/ui/PlayingBars.h"

#include "platform/Clock.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

PlayingBars::PlayingBars(Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A second's cycle is 24 pictures, each drawn once over what lies under the bars.
    m_frames.keepFrames([this] { return m_drawnFrame < 0 ? -1 : int(m_drawnFrame % kFramesPerSecond); },
                        kFramesPerSecond);
}

double PlayingBars::barHeight(double phase)
{
    // The sine is moved from -1...1 to 0...1, then to 4...12: phase 0.25 gives 12, phase 0.75
    // gives 4.
    return (std::sin(2 * std::numbers::pi * phase) + 1) / 2 * 8 + 4;
}

std::vector<double> PlayingBars::heights(double t, int count, double stagger)
{
    std::vector<double> result;
    for (int i = 0; i < count; ++i)
        result.push_back(barHeight(std::fmod(i * stagger + t, 1.0)));
    return result;
}

namespace {

constexpr qint64 kDayMs = 86'400'000;

qint64 msOfDay(const QDateTime& now)
{
    // Days are counted in UTC. The second remainder is for times before 1970, whose first
    // remainder is negative: -1 ms becomes 86,399,999.
    return ((now.toMSecsSinceEpoch() % kDayMs) + kDayMs) % kDayMs;
}

} // namespace

qint64 PlayingBars::frameAt(const QDateTime& now)
{
    // Adding 500 rounds to the nearest frame: 20 ms gives 980 / 1000 = 0, 21 ms gives 1004 / 1000
    // = 1. The last milliseconds of a day round up to frame 2,073,600, which frameTime() treats
    // like frame 0.
    return (msOfDay(now) * kFramesPerSecond + 500) / 1000;
}

double PlayingBars::delayAfter(qint64 frame, const QDateTime& now)
{
    // Timers run whole milliseconds and the clock reads them: a frame begun up to 2 ms early is its own.
    constexpr double kEarlyMs = 2;
    // At 0 ms frame 0 has 41.67 ms left, so the delay is 39.67 ms; a wake at 40 ms already rounds
    // to frame 1 in frameAt().
    double untilMs = double(frame + 1) * 1000 / kFramesPerSecond - double(msOfDay(now));
    // The day turned between the frame and now (frames count from the day's start).
    if (untilMs > kDayMs / 2.0)
        untilMs -= kDayMs;
    else if (untilMs < -kDayMs / 2.0)
        untilMs += kDayMs;
    return std::max(untilMs - kEarlyMs, 0.0) / 1000;
}

double PlayingBars::frameTime(qint64 frame)
{
    return frame < 0 ? 0.3 : double(frame % kFramesPerSecond) / kFramesPerSecond;
}

double PlayingBars::drawTime(const QDateTime& now, bool reduceMotion)
{
    return frameTime(reduceMotion ? -1 : frameAt(now));
}

void PlayingBars::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    changed();
}

void PlayingBars::setCount(int count)
{
    if (m_count == std::max(count, 0))
        return;
    m_count = std::max(count, 0);
    updateGeometry();
    changed();
}

void PlayingBars::setStagger(double stagger)
{
    m_stagger = stagger;
    changed();
}

void PlayingBars::changed()
{
    // The pictures kept show the bars as they were: the widget's repaint draws them anew.
    m_frames.leave();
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
    // Without this, repeating the same value would restart the wait and put off the stop.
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

void PlayingBars::takeFrame()
{
    m_drawnFrame = m_reduceMotion ? -1 : frameAt(m_clock.now());
}

QSize PlayingBars::sizeHint() const
{
    // Three bars take 3 * 2 + 2 * 3 = 12; with no bars the formula would give -3.
    const double width = m_count > 0 ? m_count * kBarWidth + (m_count - 1) * kSpacing : 0;
    return {static_cast<int>(std::ceil(width)), 12};
}

void PlayingBars::updateTicking()
{
    if (isVisible() && !isPaused()) {
        if (!m_frame.isPending()) {
            const QDateTime now = m_clock.now();
            m_frame = ScheduledTask(m_scheduler,
                                    m_scheduler.schedule(delayAfter(frameAt(now), now), [this] { tick(); }));
        }
    } else {
        m_frame.cancel();
    }
}

void PlayingBars::tick()
{
    // Read before takeFrame() overwrites it.
    const qint64 drawn = m_drawnFrame;
    takeFrame();
    // A frame already shown (a widget paint took it) is not shown again.
    if (m_drawnFrame != drawn)
        m_frames.movedNow();
    // The next delay is counted from the present time, so a late tick skips frames and does not
    // fall behind.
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
    takeFrame();
    QPainter painter(this);
    m_frames.paint(painter, event->region());
}

void PlayingBars::paintBars(QPainter& painter) const
{
    const std::vector<double> bars = heights(frameTime(m_drawnFrame), m_count, m_stagger);
    // size() is unsigned: on an empty row size() - 1 below would wrap to a huge number.
    if (bars.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double rowWidth = bars.size() * kBarWidth + (bars.size() - 1) * kSpacing;
    // In a 40 px wide widget three bars start at x = 14, 19 and 24.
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
