// The crash reporter's costs at start: the scan of five crash logs (read, size-checked, parsed, scrubbed and
// turned into upload documents; it runs off the GUI thread) within 20 ms, installing the crash handler within
// 1 ms, and gathering diagnostics from a full log ring within 50 ms. Each reports its slowest run.
#include "QtBenchmarkMain.h"
#include "platform/Log.h"
#include "platform/linux/CrashSignalHandler.h"
#include "support/CrashReporter.h"
#include "support/FeedbackDiagnostics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace lumrik;

namespace {

// A crash log of the handler's form with the largest stack it writes (40 frames over a few objects).
QByteArray crashLog(int index)
{
    // The first frame gets no comma before it, so the list stays valid JSON. The last one, i = 39,
    // is written as imageIndex 3 and imageOffset 11443 (10000 + 39 * 37).
    QByteArray frames;
    for (int i = 0; i < 40; ++i)
        frames += (i ? "," : "") + QByteArray("{\"imageIndex\":") + QByteArray::number(i % 4) +
                  ",\"imageOffset\":" + QByteArray::number(10000 + i * 37) + "}";
    // The frames' imageIndex is i % 4, so four images, lib0.so to lib3.so, give each index an
    // entry to point at. Raising one count without the other would leave indexes with no image.
    QByteArray images;
    for (int i = 0; i < 4; ++i)
        images += (i ? "," : "") + QByteArray("{\"name\":\"lib") + QByteArray::number(i) +
                  ".so\",\"uuid\":\"0123456789abcdef0123456789abcdef01234567\",\"arch\":\"x86_64\"}";
    // The log is two JSON objects, a header and a body, parted by a line break. The index becomes
    // the last digit of the seconds (2 gives 10:20:32), so it must stay within 0 to 9 for the
    // timestamp to be valid.
    return "{\"app_name\":\"Lumrik\",\"app_version\":\"2.1\",\"bug_type\":\"309\",\"build_version\":\"340\","
           "\"bundleID\":\"com.quorvanta.app\",\"os_version\":\"Debian GNU/Linux 12 (6.1)\",\"timestamp\":"
           "\"2026-05-01 10:20:3" +
           QByteArray::number(index) +
           ".12 +0000\"}\n{\"faultingThread\":0,\"threads\":[{\"triggered\":true,\"frames\":[" + frames +
           "]}],\"usedImages\":[" + images +
           "],\"exception\":{\"type\":\"signal\",\"signal\":\"SIGSEGV\",\"codes\":\"1\",\"subtype\":\"SEGV_"
           "MAPERR\"}}\n";
}

// A fractional count, so that a run far below 1 ms does not round down to 0.
double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ScanFiveCrashLogs(benchmark::State& state)
{
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i) {
        // The file closes at the end of each turn of this loop, which flushes the log to disk
        // before the first scan reads it.
        QFile file(dir.filePath(QStringLiteral("Lumrik-2026-05-01-10203%1-000.ips").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(crashLog(i));
    }
    CrashReporter::ScanInput input;
    input.folder = dir.path();
    input.cutoff = QDateTime::fromSecsSinceEpoch(0);
    input.now = QDateTime::currentDateTimeUtc();
    // The same identifier that crashLog() writes as bundleID.
    input.bundleIdentifier = QStringLiteral("com.quorvanta.app");
    input.model = QStringLiteral("PC");
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QList<QueuedCrashReport> reports = CrashReporter::collectCrashLogs(input);
        slowest = std::max(slowest, millisecondsSince(start));
        // A scan that passes over logs would look faster than it is, so a wrong count ends the
        // benchmark with an error instead of a time.
        if (reports.size() != 5) {
            state.SkipWithError("not every crash log was read");
            return;
        }
        benchmark::DoNotOptimize(reports);
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(ScanFiveCrashLogs)->Unit(benchmark::kMillisecond);

void InstallCrashHandler(benchmark::State& state)
{
    QTemporaryDir dir;
    // constData() points into this array. As a named local it keeps the path's bytes alive through
    // every install below.
    const QByteArray folder = QFile::encodeName(dir.path());
    crash::HandlerSettings settings;
    settings.folder = folder.constData();
    settings.appVersion = "2.1";
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool installed = crash::installCrashHandler(settings);
        slowest = std::max(slowest, millisecondsSince(start));
        // Uninstalled after the time is taken, so slowest_ms covers the install alone, and the
        // next turn installs afresh.
        crash::uninstallCrashHandler();
        if (!installed) {
            state.SkipWithError("the handler could not be installed");
            return;
        }
    }
    state.counters["slowest_ms"] = slowest;
}
// The unit applies to the library's own time per turn, which includes the uninstall; slowest_ms
// stays in milliseconds.
BENCHMARK(InstallCrashHandler)->Unit(benchmark::kMicrosecond);

void GatherDiagnosticsFromAFullRing(benchmark::State& state)
{
    log::LogRing& ring = log::LogRing::shared();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Entry i is stamped i seconds before now, so the newest goes in first and entry 60 is a
    // minute old. The messages hold a web address with a query, the home folder's path and 300
    // characters of padding, which makes them long lines to work through.
    for (int i = 0; i < ring.capacity(); ++i)
        ring.append(log::LogEntry{
            now.addSecs(-i), QByteArrayLiteral("com.quorvanta.app.Crypto"), QtWarningMsg,
            QStringLiteral("Fetch https://api.example.com/v2/prices?ids=bitcoin&key=abc failed in "
                           "%1/x after %2 ms: ")
                    .arg(QDir::homePath())
                    .arg(i) +
                QString(300, QLatin1Char('x'))});
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Reading the entries out of the ring is part of the measured time. The same now is passed
        // on each turn, so the entries do not age while the benchmark runs.
        const QStringList lines = FeedbackDiagnostics::recentLogLines(ring.entries(), 200, 21600, now);
        slowest = std::max(slowest, millisecondsSince(start));
        benchmark::DoNotOptimize(lines);
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(GatherDiagnosticsFromAFullRing)->Unit(benchmark::kMillisecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
