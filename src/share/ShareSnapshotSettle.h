#pragma once

#include "platform/Scheduler.h"

#include <QImage>

#include <functional>
#include <optional>

namespace lumrik {

// How a picture of the notch is taken once it has settled: a first drawing 0.5 s after start, then one every
// 0.12 s until two in a row are pixel-identical (the later one is the result) or 2.5 s have gone by (the
// latest drawing is the result). A static notch is therefore taken after two drawings at 0.62 s, one that
// never stops moving after eighteen at 2.54 s. A drawing made while something on it is still loading (a
// spinner) is never the result: the drawings go on until it is gone, and the 2.5 s count again from then;
// when it is still there at 6 s, the result is drawn leaving it out. A drawing that fails (a null image)
// ends it with nothing. Cancelling (or destroying it) stops it without a result. GUI thread, on the given
// scheduler.
class ShareSnapshotSettle {
public:
    static constexpr int firstWaitMs = 500;
    static constexpr int stepMs = 120;
    static constexpr int limitMs = 2500;
    static constexpr int loadingLimitMs = 6000;

    // leaveOutLoading: draw without what says something is still loading.
    using Draw = std::function<QImage(bool leaveOutLoading)>;
    using Done = std::function<void(std::optional<QImage>)>;
    // Whether something on the drawing is still loading.
    using Loading = std::function<bool()>;

    ShareSnapshotSettle(Scheduler& scheduler, Draw draw, Done done, Loading loading = {});
    void start();
    void cancel();
    bool isRunning() const { return m_task.isPending(); }
    int drawings() const { return m_drawings; }

private:
    void drawFirst();
    void drawAgain();
    void finish(std::optional<QImage> result);

    Scheduler& m_scheduler;
    Draw m_draw;
    Done m_done;
    Loading m_loading;
    ScheduledTask m_task;
    QImage m_previous;
    int m_elapsedMs = 0;
    // The time the motion limit counts from: the start, or the last drawing with something loading.
    int m_settleFromMs = 0;
    int m_drawings = 0;
};

} // namespace lumrik
