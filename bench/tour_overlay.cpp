// The guided tour's overlay over a 1920 × 1080 display, shown as an offscreen window and driven frame by
// frame at 60 frames a second, pinned to one core: the spotlight springs from the navigation row to the
// settings button and back while the card travels with it. Time moves in 1 ms steps and the window paints
// after each step whatever the overlay asked to repaint, as the event loop of the real program would: a
// frame's cost is everything its 1/60 s needed (ticks, region updates and paints). Reports the median, 95th
// and 99th percentile and the longest frame (goal: p95 at most 4 ms).
#include "onboarding/GuidedTourModel.h"
#include "onboarding/GuidedTourMotion.h"
#include "onboarding/ui/GuidedTourOverlay.h"
#include "onboarding/ui/GuidedTourSpotlightView.h"
#include "platform/Clock.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"
#include "platform/Scheduler.h"

#include "FrameTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

using namespace lumrik;

namespace {

// The window system as the overlay sees it: shapes are taken, nothing is shown.
class QuietShape final : public InputShape {
public:
    void setInputRegion(QWindow*, const std::optional<QRegion>&) override {}
    void setVisibleRegion(QWindow*, const std::optional<QRegion>&) override {}
    bool showsTransparency() const override { return true; }
};

class QuietDesktop final : public DesktopWindows {
public:
    std::optional<WindowId> activeWindow() override { return std::nullopt; }
    void activate(WindowId, const QWindow*) override {}
    void keepOffTaskbars(QWindow*) override {}
};

GuidedTourLayout layout()
{
    GuidedTourLayout layout;
    layout.screenFrame = QRectF(0, 0, 1920, 1080);
    layout.visibleFrame = QRectF(0, 28, 1920, 1052);
    return layout;
}

GuidedTourPlacement placement(const QRectF& spotlight)
{
    GuidedTourPlacement placement;
    placement.notch = QRectF(690, 0, 540, 250);
    placement.notchShape = GuidedTourSpotlightShape::notch(10, 24);
    placement.spotlight = spotlight;
    placement.shape = GuidedTourSpotlightShape::roundedRect(12);
    placement.card = GuidedTourPlacement::cardFrame(layout().visibleFrame, placement.notch, spotlight);
    return placement;
}

struct Tour {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QuietShape shape;
    QuietDesktop desktop;
    GuidedTourModel model{GuidedTourStop::stops({}), layout()};
    GuidedTourOverlay overlay{nullptr, &model, {clock, scheduler, shape, desktop}};
    Tour() { overlay.resize(1920, 1080); }
};

// One frame interval of the real program: time moves on in 1 ms steps, and after each the window paints
// what is due.
void runFrame(Tour& tour)
{
    constexpr int steps = 16;
    for (int step = 0; step < steps; ++step) {
        tour.scheduler.advance(1.0 / 60 / steps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void BM_SpotlightSpringFrame(benchmark::State& state)
{
    Tour tour;
    tour.overlay.showOverlay();
    QCoreApplication::processEvents();
    const GuidedTourPlacement row = placement(QRectF(700, 40, 520, 44));
    const GuidedTourPlacement settings = placement(QRectF(1180, 2, 36, 36));
    tour.overlay.apply(row, GuidedTourTransition::none());
    for (int i = 0; i < 60; ++i)
        runFrame(tour);
    const auto spring = GuidedTourTransition::springing(GuidedTourMotion::springForAnimationSpeed(1));
    std::vector<double> frameMs;
    bool toSettings = true;
    for (auto _ : state) {
        tour.overlay.apply(toSettings ? settings : row, spring);
        toSettings = !toSettings;
        for (int i = 0; i < 120 && tour.overlay.spotlightView()->isMoving(); ++i) {
            QElapsedTimer timer;
            timer.start();
            runFrame(tour);
            frameMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    tour.overlay.hideOverlay();
    reportFrameTimes(state, std::move(frameMs));
}
BENCHMARK(BM_SpotlightSpringFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
