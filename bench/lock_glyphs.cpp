// The lock-screen notch's picture while a face success plays its 1.25-second choreography, painted offscreen
// frame by frame at 60 frames a second on one core: in the wing of the closed notch (a 14-point glyph with
// the padlock) and under the opened island (the 58-point glyph). A frame's cost is painting the whole
// picture into the notch's 420 × 200 image. Reports the median, 95th and 99th percentile and the longest
// frame (goal: p95 under 0.5 ms).
#include "lockscreen/LockScreenController.h"
#include "lockscreen/ui/LockScreenNotchView.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "FrameTiming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

struct Stage {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    LockScreenController controller{services()};
    LockScreenNotchView view{controller, clock, scheduler};
    QImage image{420, 200, QImage::Format_ARGB32_Premultiplied};

    LockScreenController::Services services()
    {
        LockScreenController::Services s;
        s.clock = &clock;
        s.scheduler = &scheduler;
        return s;
    }
    explicit Stage(bool island)
    {
        view.resize(image.size());
        NotchLockLayerInputs inputs;
        inputs.shown = true;
        inputs.metrics = {180, 32, island};
        inputs.morph = NotchAnimation::spring(0.5, 0.8);
        controller.setPresentation(island ? LockScreenPresentation::Island : LockScreenPresentation::Wing);
        controller.setPhase(LockScreenPhase{LockScreenPhase::Kind::Recognized});
        view.follow(inputs);
        scheduler.advance(2); // the picture stands (the success started at its appearance, at 0)
    }
    // The picture at t seconds into the choreography.
    void paint(double t)
    {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(image.width() / 2.0, 0);
        view.paintPicture(painter, t);
    }
};

void choreography(benchmark::State& state, bool island)
{
    Stage stage(island);
    std::vector<double> frames;
    for (auto _ : state) {
        for (int frame = 0; frame <= 75; ++frame) {
            QElapsedTimer timer;
            timer.start();
            stage.paint(frame / 60.0);
            frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    reportFrameTimes(state, frames);
}

void saveRenders(const QString& folder)
{
    for (const bool island : {false, true}) {
        Stage stage(island);
        for (const double t : {0.0, 0.3, 0.6, 0.9, 1.25}) {
            stage.paint(t);
            // On the notch's black, to look at.
            QImage shown(stage.image.size(), QImage::Format_ARGB32);
            shown.fill(Qt::black);
            QPainter(&shown).drawImage(0, 0, stage.image);
            shown.save(
                QDir(folder).filePath(QStringLiteral("lock-%1-%2.png")
                                          .arg(island ? QStringLiteral("island") : QStringLiteral("wing"))
                                          .arg(t)));
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(choreography, wing, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(choreography, island, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv, &saveRenders);
}
