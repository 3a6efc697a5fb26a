#pragma once

#include "platform/Scheduler.h"

#include <functional>
#include <map>

namespace lumrik {

// Lines up the frames of every animation in one notch: each task scheduled one frame interval ahead
// (or less, but not at once) joins the next frame, and a frame runs all of its tasks in one turn of the
// event loop, so whatever they move is painted once. Other delays pass through to the scheduler below.
// GUI thread only.
class FrameScheduler final : public Scheduler {
public:
    explicit FrameScheduler(Scheduler& base) : m_base(base) {}
    ~FrameScheduler() override;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    TaskId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;

private:
    void runFrame();

    Scheduler& m_base;
    std::map<TaskId, std::function<void()>> m_frameTasks; // waiting for the next frame, in order
    std::map<TaskId, TaskId> m_passed;                    // our id → the id below
    TaskId m_frame = 0;                                   // the next frame's task below, or 0
    TaskId m_next = 1;
};

} // namespace lumrik
