// Converting a large clip costs the program almost no memory of its own: the work is ffmpeg's, in a child
// process. A clip of about 200 MB (LUMRIK_BENCH_CLIP_MB) is made with ffmpeg, then converted to MP4 and to
// M4A through the tray's exporter while this process's resident memory is sampled every 20 ms; the goal is at
// most 5 MB above the level before the conversion. Needs ffmpeg and ffprobe on the PATH.
#include "platform/Clock.h"
#include "tray/MediaExporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <thread>

using namespace lumrik;

namespace {

// Resident memory in KiB, from the kernel's status of this process.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmRSS:"))
            continue;
        const QByteArray digits = line.mid(6).trimmed().split(' ').value(0);
        long kib = 0;
        std::from_chars(digits.constData(), digits.constData() + digits.size(), kib);
        return kib;
    }
    return 0;
}

// A clip of about megabytes MB: a moving test picture under noise (which no encoder can shrink below the
// bit rate asked for) with a tone.
bool makeClip(const QString& path, int megabytes)
{
    const int seconds = 40;
    const int kbits = megabytes * 8 * 1024 / seconds;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc2=size=1280x720:rate=30:duration=%1").arg(seconds),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                  QStringLiteral("-vf"),
                  QStringLiteral("noise=alls=40:allf=t+u"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("mpeg4"),
                  QStringLiteral("-b:v"),
                  QStringLiteral("%1k").arg(kbits),
                  QStringLiteral("-c:a"),
                  QStringLiteral("pcm_s16le"),
                  path});
    return ffmpeg.waitForFinished(10 * 60'000) && ffmpeg.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = qEnvironmentVariableIntValue("LUMRIK_BENCH_CLIP_MB") > 0
                              ? qEnvironmentVariableIntValue("LUMRIK_BENCH_CLIP_MB")
                              : 200;
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.avi"));
    if (!makeClip(clip, megabytes)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    std::printf("clip: %.1f MB\n", double(QFileInfo(clip).size()) / (1024 * 1024));
    for (ConversionTarget target : {ConversionTarget::Mp4, ConversionTarget::M4a}) {
        const long before = residentKiB();
        std::atomic<long> peak = before;
        std::atomic<bool> done = false;
        std::thread sampler([&] {
            while (!done) {
                const long now = residentKiB();
                if (now > peak)
                    peak = now;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        QElapsedTimer timer;
        timer.start();
        const SystemClock clock;
        const auto result = MediaExporter::convert(clip, target, clock);
        const qint64 ms = timer.elapsed();
        done = true;
        sampler.join();
        const QString name = ConversionTargets::rawValue(target);
        if (!result) {
            std::printf("%s: failed (%s)\n", qPrintable(name),
                        qPrintable(conversionErrorName(result.error())));
            return 1;
        }
        std::printf("%s: %lld ms, resident %.1f MB before, peak %.1f MB above it\n", qPrintable(name),
                    static_cast<long long>(ms), double(before) / 1024, double(peak - before) / 1024);
        QFile::remove(*result);
    }
    return 0;
}
