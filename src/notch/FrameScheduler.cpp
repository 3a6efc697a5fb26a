#include "notch/FrameScheduler.h"

#include "common/FrameTween.h"

namespace lumrik {

FrameScheduler::~FrameScheduler()
{
    if (m_frame)
        m_base.cancel(m_frame);
    for (const auto& [id, below] : m_passed)
        m_base.cancel(below);
}

Scheduler::TaskId FrameScheduler::schedule(double delaySeconds, std::function<void()> task)
{
    const TaskId id = m_next++;
    // A frame's own interval, give or take rounding.
    if (delaySeconds > 0 && delaySeconds <= FrameTween::kFrameInterval * 1.001) {
        m_frameTasks.emplace(id, std::move(task));
        if (!m_frame)
            m_frame = m_base.schedule(FrameTween::kFrameInterval, [this] { runFrame(); });
        return id;
    }
    m_passed.emplace(id, m_base.schedule(delaySeconds, [this, id, work = std::move(task)] {
        m_passed.erase(id);
        work();
    }));
    return id;
}

void FrameScheduler::cancel(TaskId id)
{
    if (m_frameTasks.erase(id) != 0)
        return;
    if (auto it = m_passed.find(id); it != m_passed.end()) {
        m_base.cancel(it->second);
        m_passed.erase(it);
    }
}

bool FrameScheduler::isPending(TaskId id) const
{
    return m_frameTasks.count(id) != 0 || m_passed.count(id) != 0;
}

void FrameScheduler::runFrame()
{
    m_frame = 0;
    // The tasks that were waiting when the frame began, in the order they came; one may cancel another.
    // Tasks they schedule for a frame wait for the next one.
    const TaskId last = m_next - 1;
    while (!m_frameTasks.empty() && m_frameTasks.begin()->first <= last) {
        auto node = m_frameTasks.extract(m_frameTasks.begin());
        node.mapped()();
    }
}

} // namespace lumrik
