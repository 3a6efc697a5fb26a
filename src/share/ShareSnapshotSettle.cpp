/*
 * Draws the same content again and again until it settles, comparing each drawing with the one
 * kept before it. One scheduled task is held at a time: each drawing either ends the run through
 * finish() or schedules the next. Time is added up in nominal steps, not read from a clock, so
 * late tasks do not use up the limits.
 */
#include "share/ShareSnapshotSettle.h"

namespace lumrik {

ShareSnapshotSettle::ShareSnapshotSettle(Scheduler& scheduler, Draw draw, Done done, Loading loading)
    : m_scheduler(scheduler), m_draw(std::move(draw)), m_done(std::move(done)), m_loading(std::move(loading))
{}

void ShareSnapshotSettle::start()
{
    m_elapsedMs = firstWaitMs;
    m_settleFromMs = 0;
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
    m_previous = m_draw(false);
    if (m_previous.isNull())
        return finish(std::nullopt);
    if (m_loading && m_loading())
        m_settleFromMs = m_elapsedMs;
    m_task = ScheduledTask(m_scheduler, m_scheduler.schedule(stepMs / 1000.0, [this] { drawAgain(); }));
}

void ShareSnapshotSettle::drawAgain()
{
    m_elapsedMs += stepMs;
    ++m_drawings;
    const bool loading = m_loading && m_loading();
    // Times fall on 500 + 120n ms, so the 6000 ms limit is first met at 6020.
    if (loading && m_elapsedMs >= loadingLimitMs) {
        QImage without = m_draw(true);
        return finish(without.isNull() ? std::nullopt : std::optional<QImage>(std::move(without)));
    }
    QImage drawing = m_draw(false);
    if (drawing.isNull())
        return finish(std::nullopt);
    // Matching drawings do not count while loading: last seen at 1100 ms, motion may go on until
    // 3620.
    if (loading)
        m_settleFromMs = m_elapsedMs;
    else if (drawing == m_previous || m_elapsedMs - m_settleFromMs >= limitMs) // size and every pixel byte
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
    // Called through the local copy, as m_done would go with this object.
    done(std::move(result));
}

} // namespace lumrik
