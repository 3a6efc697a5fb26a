/*
 * Checks a scheduler that gathers tasks asked for at the frame interval into shared frames, on top
 * of another scheduler. Tasks of one frame run at the same moment and need a single timer below,
 * while other delays keep their own time. Manual time moves in two ways here: clock.advance only
 * shifts the clock, and base.advance also runs what falls due.
 */
#include "notch/FrameScheduler.h"
#include "common/FrameTween.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumrik;

namespace {

// Each member is built on the one before it: base reads the clock and frames sets its timers on
// base.
struct Frames : ::testing::Test {
    ManualClock clock;
    ManualScheduler base{clock};
    FrameScheduler frames{base};
    std::vector<std::pair<int, double>> ran; // task, time it ran

    std::function<void()> record(int task)
    {
        return [this, task] { ran.emplace_back(task, clock.uptime()); };
    }
};

TEST_F(Frames, TasksAskedForAtDifferentTimesRunInOneFrameWithOneTimerBelow)
{
    frames.schedule(FrameTween::kFrameInterval, record(1));
    // Moves the time without running timers, so the second task is asked for 5 ms later but still
    // joins the waiting frame.
    clock.advance(0.005);
    frames.schedule(FrameTween::kFrameInterval, record(2));
    EXPECT_EQ(base.pendingCount(), 1);
    base.advance(FrameTween::kFrameInterval);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, 1);
    EXPECT_EQ(ran[1].first, 2);
    EXPECT_DOUBLE_EQ(ran[0].second, ran[1].second);
    EXPECT_EQ(base.pendingCount(), 0);
}

TEST_F(Frames, TwoTweensTickTogether)
{
    FrameTween first(clock, frames);
    FrameTween second(clock, frames);
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    first.start(
        0.2, [](double t) { return t; }, [&](double) { firstTimes.push_back(clock.uptime()); });
    // Without shared frames the second tween would keep ticking 7 ms behind the first.
    clock.advance(0.007);
    second.start(
        0.2, [](double t) { return t; }, [&](double) { secondTimes.push_back(clock.uptime()); });
    base.advance(0.1);
    // After each one's first frame (at its start) every frame of the two falls at the same time.
    ASSERT_GT(firstTimes.size(), 3u);
    ASSERT_EQ(firstTimes.size(), secondTimes.size());
    // Index 0 is skipped because each tween's first frame falls at its own start, and those are 7
    // ms apart.
    for (size_t i = 1; i < firstTimes.size(); ++i)
        EXPECT_DOUBLE_EQ(firstTimes[i], secondTimes[i]);
}

TEST_F(Frames, CancelAndChainedFramesAndOtherDelays)
{
    const auto dropped = frames.schedule(FrameTween::kFrameInterval, record(1));
    // A task of the frame may cancel a later one of the same frame; one it schedules waits a frame.
    Scheduler::TaskId later = 0;
    // later is captured by reference because its id is known only once the third task has been
    // scheduled, below.
    frames.schedule(FrameTween::kFrameInterval, [&] {
        ran.emplace_back(2, clock.uptime());
        frames.cancel(later);
        frames.schedule(FrameTween::kFrameInterval, record(4));
    });
    later = frames.schedule(FrameTween::kFrameInterval, record(3));
    frames.cancel(dropped);
    EXPECT_FALSE(frames.isPending(dropped));
    // Not a frame interval, so it is not moved to a frame: it runs at exactly 0.5 s, as checked at
    // the end.
    const auto slow = frames.schedule(0.5, record(5));
    EXPECT_TRUE(frames.isPending(slow));
    base.advance(FrameTween::kFrameInterval);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, 2);
    base.advance(FrameTween::kFrameInterval);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].first, 4);
    base.advance(1);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[2].first, 5);
    // The last advance covers a whole second, yet the recorded time is the moment the task was due
    // and not the end of the advance.
    EXPECT_DOUBLE_EQ(ran[2].second, 0.5);
    EXPECT_FALSE(frames.isPending(slow));
    EXPECT_EQ(base.pendingCount(), 0);
}

TEST_F(Frames, NothingRunsAfterTheFramesGo)
{
    {
        FrameScheduler gone(base);
        gone.schedule(FrameTween::kFrameInterval, record(1));
        gone.schedule(1, record(2));
    }
    // The destructor has withdrawn both the frame's timer and the one for the longer delay. A
    // timer left in base would call into a destroyed object.
    EXPECT_EQ(base.pendingCount(), 0);
    base.advance(2);
    EXPECT_TRUE(ran.empty());
}

} // namespace
