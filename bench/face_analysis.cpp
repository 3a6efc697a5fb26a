// Face analysis: a 640 × 480 camera frame analysed with identity (detection, 68 landmarks, pose, the
// face print) should take at most 60 ms (median, one core); scoring a frame against 19 samples at most
// 20 µs. After a look ends and its model is released, resident memory should be back within 5 MB of its
// idle level 2 s later (reported as the counter rss_over_idle_mb).
#include "QtBenchmarkMain.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceMatcher.h"
#include "lockscreen/FaceTemplate.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

// The portrait (tests/fixtures/portraits, scripts/fetch_portraits.sh) on a grey 640 × 480 frame.
LumaImage portraitFrame()
{
    const QImage picture(QStringLiteral(LUMRIK_FIXTURES_DIR "/portraits/grace_hopper.jpg"));
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(128, 128, 128));
    if (!picture.isNull()) {
        QPainter painter(&frame);
        painter.drawImage(QRect(320 - 188, 20, 376, 440), picture);
    }
    return *lumaOf(CameraFrame::fromImage(frame, 0));
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

void BM_AnalyseFrameWithIdentity(benchmark::State& state)
{
    const LumaImage frame = portraitFrame();
    FaceAnalyzer analyzer;
    if (analyzer.analyze(frame, true).faceCount != 1) {
        state.SkipWithError("no portrait or no landmark model");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzer.analyze(frame, true));
}
BENCHMARK(BM_AnalyseFrameWithIdentity)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A frame with nobody in it (the presence probe while the user is away): searched on the smaller copy and
// then on the full frame.
void BM_AnalyseFrameWithoutAFace(benchmark::State& state)
{
    LumaImage frame = portraitFrame();
    std::fill(frame.pixels.begin(), frame.pixels.end(), static_cast<unsigned char>(128));
    FaceAnalyzer analyzer;
    if (analyzer.analyze(portraitFrame(), false).faceCount != 1) {
        state.SkipWithError("no portrait or no landmark model");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzer.analyze(frame, true));
}
BENCHMARK(BM_AnalyseFrameWithoutAFace)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ScoreAgainst19Samples(benchmark::State& state)
{
    std::vector<FaceSample> samples;
    for (int i = 0; i < 19; ++i) {
        FaceSample sample;
        sample.print.assign(FaceDescriptorNetwork::kDescriptorSize, 0.01f * static_cast<float>(i));
        sample.geometry.assign(11, 1.0f + 0.01f * static_cast<float>(i));
        samples.push_back(sample);
    }
    const std::vector<float> print(FaceDescriptorNetwork::kDescriptorSize, 0.05f);
    const std::vector<float> geometry(11, 1.02f);
    for (auto _ : state)
        benchmark::DoNotOptimize(FaceMatcher::score(&print, geometry, samples, false));
}
BENCHMARK(BM_ScoreAgainst19Samples)->Unit(benchmark::kMicrosecond);

void BM_MemoryAfterALook(benchmark::State& state)
{
    const LumaImage frame = portraitFrame();
    for (auto _ : state) {
        const double idle = residentMegabytes();
        {
            FaceAnalyzer analyzer;
            analyzer.prepare();
            benchmark::DoNotOptimize(analyzer.analyze(frame, true));
            analyzer.release();
        }
        QThread::sleep(2);
        state.counters["rss_over_idle_mb"] = residentMegabytes() - idle;
    }
}
BENCHMARK(BM_MemoryAfterALook)->Iterations(1)->Unit(benchmark::kMillisecond);

// Anonymous and resident memory (MB) from smaps_rollup: private pages of the heap, of thread stacks and the
// libraries' written pages.
std::pair<double, double> anonymousAndResidentMegabytes()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return {0, 0};
    double anonymous = 0;
    double resident = 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "Anonymous:")
            anonymous = fields[1].toDouble() / 1024;
        else if (fields[0] == "Rss:")
            resident = fields[1].toDouble() / 1024;
    }
    return {anonymous, resident};
}

// Face Unlock on, one look, then off: what stays of the models, the module and the libraries under it once
// the dropped models are freed. Then on, a look and off again (the module reopened where it was closed).
// Run alone (--benchmark_filter), so that nothing else opened the module before.
void BM_MemoryAfterFaceUnlockOff(benchmark::State& state)
{
    const LumaImage frame = portraitFrame();
    for (auto _ : state) {
        const auto [idleAnonymous, idleResident] = anonymousAndResidentMegabytes();
        double lookAnonymous = 0;
        for (int round = 0; round < 2; ++round) {
            FaceAnalyzer analyzer;
            analyzer.keepLoaded(true);
            // On a worker, as the program's camera analyses.
            int faces = 0;
            QThreadPool::globalInstance()->start(
                [&analyzer, &frame, &faces] { faces = analyzer.analyze(frame, true).faceCount; });
            QThreadPool::globalInstance()->waitForDone();
            if (faces != 1) {
                state.SkipWithError("no portrait or no landmark model");
                return;
            }
            lookAnonymous = anonymousAndResidentMegabytes().first;
            analyzer.keepLoaded(false);
            QThreadPool::globalInstance()->waitForDone();
            const auto [anonymous, resident] = anonymousAndResidentMegabytes();
            const char* suffix = round == 0 ? "" : "_again";
            state.counters[std::string("anon_over_idle_mb") + suffix] = anonymous - idleAnonymous;
            state.counters[std::string("rss_over_idle_mb") + suffix] = resident - idleResident;
        }
        state.counters["anon_idle_mb"] = idleAnonymous;
        state.counters["anon_look_mb"] = lookAnonymous;
    }
}
BENCHMARK(BM_MemoryAfterFaceUnlockOff)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
