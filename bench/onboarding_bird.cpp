// The first-run window's bird, drawn frame by frame on one core at 60 frames a second into a 760 × 640 image
// (the window's size): the arrival, a hop and the finish hop with its glow, glyph ripple and notes, each over
// its whole length. A frame's cost is clearing the image and drawing the notch, the wire, the glyphs and the
// bird for the pose of that moment. Reports the median, 95th and 99th percentile and the longest frame
// (goal: p95 at most 2 ms). With LUMRIK_BENCH_RENDER_DIR set it saves a few frames of the finish hop instead.
#include "onboarding/OnboardingStep.h"
#include "onboarding/TovelMotions.h"
#include "onboarding/ui/TovelHero.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "FrameTiming.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

constexpr double kFrame = 1.0 / 60;
const QList<OnboardingStep> kSteps{OnboardingStep::welcome, OnboardingStep::personalize,
                                   OnboardingStep::privacy, OnboardingStep::faceUnlock,
                                   OnboardingStep::finish};

void drawFrames(const TovelHero& hero, const TovelTimeline& timeline, QImage& image,
                std::vector<double>* frameMs)
{
    for (double t = 0; t <= timeline.duration(); t += kFrame) {
        QElapsedTimer timer;
        timer.start();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        hero.paintScene(painter, timeline.value(t));
        painter.end();
        if (frameMs)
            frameMs->push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
}

void BM_BirdFrames(benchmark::State& state)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    TovelHero hero(kSteps, 3, clock, scheduler);
    hero.resize(760, 116);
    QImage image(760, 640, QImage::Format_ARGB32_Premultiplied);
    const TovelTimeline motions[] = {TovelMotions::arrival(TovelMotions::place(0, 5)),
                                     TovelMotions::hop(TovelMotions::restPose(38), 99),
                                     TovelMotions::finishHop(TovelMotions::restPose(221), 282)};
    std::vector<double> frameMs;
    for (auto _ : state)
        for (const auto& motion : motions)
            drawFrames(hero, motion, image, &frameMs);
    reportFrameTimes(state, frameMs);
}
BENCHMARK(BM_BirdFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void saveRenders(const QString& folder)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    TovelHero hero(kSteps, 3, clock, scheduler);
    hero.resize(760, 116);
    const auto finish = TovelMotions::finishHop(TovelMotions::restPose(221), 282);
    for (double t : {0.2, 0.5, 0.9, 1.3, 2.4}) {
        QImage image(760, 116, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(30, 30, 30));
        QPainter painter(&image);
        hero.paintScene(painter, finish.value(t));
        painter.end();
        image.save(QStringLiteral("%1/bird-finish-%2.png").arg(folder).arg(qRound(t * 10)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv, saveRenders);
}
