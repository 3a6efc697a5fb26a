#pragma once

#include "app/ui/FeatureRegistration.h"

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <sched.h>

// Frame times of an animation benchmark, reported as counters: the median, 95th and 99th percentile, the
// longest frame (all in milliseconds) and how many frames were timed.
inline double framePercentile(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<size_t>(static_cast<double>(sorted.size()) * fraction))];
}

inline void reportFrameTimes(benchmark::State& state, std::vector<double> frameMs)
{
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["frame_median_ms"] = framePercentile(frameMs, 0.5);
    state.counters["frame_p95_ms"] = framePercentile(frameMs, 0.95);
    state.counters["frame_p99_ms"] = framePercentile(frameMs, 0.99);
    state.counters["frame_max_ms"] = frameMs.empty() ? 0 : frameMs.back();
    state.counters["frames"] = static_cast<double>(frameMs.size());
}

// The program's resident memory now, in kilobytes (0 when /proc cannot tell).
inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Pins the program to one core, the one it starts on: the frame times are what one core gives.
inline void runOnOneCore()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::max(sched_getcpu(), 0), &one);
    sched_setaffinity(0, sizeof(one), &one);
}

// The main() of a benchmark that paints widgets offscreen on one core. With LUMRIK_BENCH_RENDER_DIR set and
// saveRenders given, it saves its renders into that folder instead of timing anything.
inline int runWidgetBenchmarks(int argc, char** argv,
                               const std::function<void(const QString&)>& saveRenders = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    runOnOneCore();
    QApplication app(argc, argv);
    lumrik::registerFeatures(); // the program's own pages and activities in the notch
    if (const QString folder = qEnvironmentVariable("LUMRIK_BENCH_RENDER_DIR");
        !folder.isEmpty() && saveRenders) {
        saveRenders(folder);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same with the settings and caches in a temporary home of their own.
inline int runWidgetBenchmarksAtHome(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    return runWidgetBenchmarks(argc, argv);
}
