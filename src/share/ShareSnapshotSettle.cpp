#include "share/ShareSnapshotSettle.h"

namespace lumrik {

ShareSnapshotSettle::ShareSnapshotSettle(Scheduler& scheduler, Draw draw, Done done)
    : m_scheduler(scheduler), m_draw(std::move(draw)), m_done(std::move(done))
{}

void ShareSnapshotSettle::start()
{
    m_elapsedMs = firstWaitMs;
    m_drawings = 0;
    m_task = ScheduledTask(m_scheduler, m_scheduler.schedule(firstWaitMs / 1000.0, [this] { drawFirst(); }));
}

void ShareSnapshotSettle::cancel()
{
    m_task.cancel();
    m_previous = QImage();
}

void ShareSnapshotSettle::drawFirst()
{
    ++m_drawings;
    m_previous = m_draw();
    if (m_previous.isNull())
        return finish(std::nullopt);
    m_task = ScheduledTask(m_scheduler, m_scheduler.schedule(stepMs / 1000.0, [this] { drawAgain(); }));
}

void ShareSnapshotSettle::drawAgain()
{
    m_elapsedMs += stepMs;
    ++m_drawings;
    QImage drawing = m_draw();
    if (drawing.isNull())
        return finish(std::nullopt);
    // Pixel size and every byte of the pixels.
    if (drawing == m_previous || m_elapsedMs >= limitMs)
        return finish(std::move(drawing));
    m_previous = std::move(drawing);
    m_task = ScheduledTask(m_scheduler, m_scheduler.schedule(stepMs / 1000.0, [this] { drawAgain(); }));
}

void ShareSnapshotSettle::finish(std::optional<QImage> result)
{
    m_task = ScheduledTask();
    m_previous = QImage();
    // The callback may destroy this object: nothing is touched after it.
    Done done = m_done;
    done(std::move(result));
}

} // namespace lumrik
