// The tray's thumbnails: twelve 24-megapixel JPEGs made into tile pictures on the worker pool (the goal:
// all twelve within 400 ms on two cores, no GUI-thread stall over 16 ms, at most 64 MB more memory at the
// peak), and a tray page of twelve tiles whose pictures are cached built in at most 4 ms.
// Run with QT_QPA_PLATFORM=offscreen; taskset -c 0,1 for the two cores.
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "tray/TrayDragOut.h"
#include "tray/TrayQuickLook.h"
#include "tray/TrayThumbnailCache.h"
#include "tray/ui/ExpandedFileTrayContent.h"
#include "tray/ui/TrayFileTile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

const QStringList& photos()
{
    static QTemporaryDir* dir = new QTemporaryDir;
    static QStringList paths = [] {
        QStringList made;
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x * 7 + y) & 0xff, (y * 3) & 0xff, (x ^ y) & 0xff);
        }
        for (int i = 0; i < 12; ++i) {
            const QString path = dir->filePath(QStringLiteral("photo %1.jpg").arg(i));
            image.save(path, "JPEG", 85);
            made.push_back(path);
        }
        return made;
    }();
    return paths;
}

// The peak resident size since the last resetPeak() (VmHWM), in kilobytes.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Starts the peak afresh at the present resident size (the photos' making raised it far above).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_TwelvePhotoThumbnails(benchmark::State& state)
{
    const QStringList& paths = photos();
    resetPeak();
    const long before = peakKilobytes();
    double longestStallMs = 0;
    for (auto _ : state) {
        TrayThumbnailCache cache;
        QObject receiver;
        QEventLoop loop;
        int done = 0;
        for (const QString& path : paths)
            cache.thumbnail(path, std::nullopt, 112, &receiver, [&](const QImage&) {
                if (++done == paths.size())
                    loop.quit();
            });
        // The GUI thread sleeps in its event loop as the program's does; a ticker every 4 ms finds how long
        // it was kept from its turn (the longest gap beyond the tick).
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(4);
        QElapsedTimer sinceTick;
        sinceTick.start();
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            longestStallMs = std::max(longestStallMs, sinceTick.nsecsElapsed() / 1e6 - ticker.interval());
            sinceTick.restart();
        });
        ticker.start();
        loop.exec();
    }
    state.counters["longest_gui_stall_ms"] = longestStallMs;
    state.counters["peak_added_mb"] = static_cast<double>(peakKilobytes() - before) / 1024.0;
}
BENCHMARK(BM_TwelvePhotoThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_PageOfTwelveCachedTiles(benchmark::State& state)
{
    const QStringList& paths = photos();
    QList<QUrl> files;
    TrayThumbnailCache cache;
    {
        QObject receiver;
        int done = 0;
        for (const QString& path : paths) {
            files.push_back(QUrl::fromLocalFile(path));
            cache.thumbnail(path, std::nullopt, 112, &receiver, [&](const QImage&) { ++done; });
        }
        while (done < paths.size())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ManualClock clock;
    ManualScheduler scheduler(clock);
    TrayQuickLook quickLook;
    TrayDragOut dragOut(clock, scheduler, [] { return nullptr; });
    const NotchTourSamples tourSamples;
    for (auto _ : state) {
        ExpandedFileTrayContent page(files, {}, false, {},
                                     {clock, scheduler, quickLook, cache, dragOut, tourSamples, clock, {}});
        page.resize(700, 190);
        benchmark::DoNotOptimize(page.tiles().size());
    }
}
BENCHMARK(BM_PageOfTwelveCachedTiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
