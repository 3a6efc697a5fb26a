// The colour picker's sampler on a real 1920 × 1080 X screen (run it on a virtual display: on_xvfb.sh):
// the screen's picture taken, the sampler's window up and its first loupe frame painted (goal: at most
// 100 ms; the program's first pick is counted apart). Counters: the resident memory still held once the
// sampler has closed and its windows are gone, against the level before the first pick, after that pick and
// after all (goal: within 2 MB). Timed on one core.
#include "colorpicker/ui/ColorSamplerWindow.h"
#include "colorpicker/ui/ScreenshotColorSampler.h"
#include "platform/Clock.h"
#include "platform/InputGrab.h"
#include "platform/Scheduler.h"

#include "FrameTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

ColorSamplerWindow* shownSampler()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ColorSamplerWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// One pick up to its first loupe frame: the pictures, the windows, the pointer's first move painted.
bool pickToFirstLoupe(ScreenshotColorSampler& sampler)
{
    if (!sampler.start([](std::optional<QColor>) {}))
        return false;
    ColorSamplerWindow* window = shownSampler();
    if (!window)
        return false;
    const QPoint pointer(960, 540);
    QMouseEvent move(QEvent::MouseMove, QPointF(pointer), window->mapToGlobal(QPointF(pointer)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    window->repaint();
    return true;
}

// Closes the sampler and lets its windows and pictures go.
void closeSampler(ScreenshotColorSampler& sampler)
{
    sampler.cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_CaptureAndFirstLoupe(benchmark::State& state)
{
    ScreenshotColorSampler sampler{InputGrab::shared(), SystemClock::shared(), TimerScheduler::shared()};
    const long residentBefore = residentKilobytes();
    // The program's first pick, timed apart: the windows and fonts it makes once are in it.
    QElapsedTimer first;
    first.start();
    if (!pickToFirstLoupe(sampler)) {
        state.SkipWithError("no sampler window (is there an X display?)");
        return;
    }
    const double firstPickMs = first.nsecsElapsed() / 1e6;
    closeSampler(sampler);
    const long afterFirst = residentKilobytes();
    for (auto _ : state) {
        if (!pickToFirstLoupe(sampler)) {
            state.SkipWithError("no sampler window");
            return;
        }
        state.PauseTiming();
        closeSampler(sampler);
        state.ResumeTiming();
    }
    closeSampler(sampler);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    state.counters["screen_width"] = screen.width();
    state.counters["screen_height"] = screen.height();
    state.counters["first_pick_ms"] = firstPickMs;
    // Against the level before the first pick: after that pick, and after all of them.
    state.counters["held_after_first_MB"] = static_cast<double>(afterFirst - residentBefore) / 1024.0;
    state.counters["held_after_all_MB"] = static_cast<double>(residentKilobytes() - residentBefore) / 1024.0;
}
BENCHMARK(BM_CaptureAndFirstLoupe)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    runOnOneCore();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
