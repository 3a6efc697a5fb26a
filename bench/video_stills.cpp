// The files tray's video stills: CPU per still, the program's (decoded in process by the video still module)
// against ffmpegthumbnailer's and the former way's (an ffmpeg process per video, an exact seek a second in),
// on the same 1080p videos: ten seconds of 30 frames, one with the encoder's long keyframe interval (a
// keyframe only at the start) and one with a keyframe every second. The goal: no more CPU per still than
// ffmpegthumbnailer. The program's first still also opens the module (libav and the libraries under it);
// first_still_cpu_ms counts that. Counts the CPU of every thread and every child (getrusage).
//   lumrik_bench_video_stills   (taskset -c 0,1 for two cores)
#include "QtBenchmarkMain.h"
#include "platform/FileThumbnails.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <functional>

using namespace lumrik;

namespace {

double cpuMs(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double allCpuMs()
{
    return cpuMs(RUSAGE_SELF) + cpuMs(RUSAGE_CHILDREN);
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The two videos (made once by ffmpeg): 0 a keyframe only at the start, 1 a keyframe every second.
const QStringList& videos()
{
    static QTemporaryDir* dir = new QTemporaryDir;
    static QStringList paths = [] {
        QStringList made;
        for (const char* keyframes : {"keyint=300:scenecut=0", "keyint=30:scenecut=0"}) {
            const QString path = dir->filePath(QStringLiteral("video %1.mp4").arg(made.size()));
            if (!run(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc2=s=1920x1080:d=10:r=30"), QStringLiteral("-c:v"),
                      QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
                      QStringLiteral("-x264-params"), QLatin1String(keyframes), QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"), path}))
                qFatal("ffmpeg could not make the videos");
            made.push_back(path);
        }
        return made;
    }();
    return paths;
}

constexpr int kSide = 112;

void perStill(benchmark::State& state, const std::function<bool(const QString&)>& still)
{
    const QString video = videos().value(static_cast<int>(state.range(0)));
    const double before = allCpuMs();
    for (auto _ : state)
        if (!still(video))
            state.SkipWithError("no still");
    state.counters["cpu_ms_per_still"] = (allCpuMs() - before) / static_cast<double>(state.iterations());
}

void BM_LumrikStill(benchmark::State& state)
{
    static double first = [] {
        const QString video = videos().constFirst(); // made before the count starts
        const double before = allCpuMs();
        FileThumbnails::videoFrame(video, kSide);
        return allCpuMs() - before;
    }();
    perStill(state, [](const QString& video) { return !FileThumbnails::videoFrame(video, kSide).isNull(); });
    state.counters["first_still_cpu_ms"] = first;
}
BENCHMARK(BM_LumrikStill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Ffmpegthumbnailer(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpegthumbnailer")).isEmpty()) {
        state.SkipWithError("ffmpegthumbnailer is not installed (scripts/deps.sh test)");
        return;
    }
    QTemporaryDir out;
    perStill(state, [&](const QString& video) {
        return run(QStringLiteral("ffmpegthumbnailer"),
                   {QStringLiteral("-i"), video, QStringLiteral("-o"),
                    out.filePath(QStringLiteral("still.png")), QStringLiteral("-s"), QString::number(kSide)});
    });
}
BENCHMARK(BM_Ffmpegthumbnailer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The former way: an ffmpeg process per video with an exact seek a second in, its PNG read back.
void BM_FormerFfmpegProcess(benchmark::State& state)
{
    QTemporaryDir out;
    const QString png = out.filePath(QStringLiteral("frame.png"));
    perStill(state, [&](const QString& video) {
        return run(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                    QStringLiteral("-ss"), QStringLiteral("1"), QStringLiteral("-i"),
                    QStringLiteral("file:") + video, QStringLiteral("-frames:v"), QStringLiteral("1"),
                    QStringLiteral("-vf"), QStringLiteral("scale='min(%1,iw)':-2").arg(kSide),
                    QStringLiteral("-y"), png}) &&
               !FileThumbnails::decoded(png, kSide).isNull();
    });
}
BENCHMARK(BM_FormerFfmpegProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
