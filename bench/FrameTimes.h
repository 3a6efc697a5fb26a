#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The frame-time counters of a benchmark: median, 95th and 99th percentile, the longest frame and the count.
inline void reportFrameTimes(benchmark::State& state, std::vector<double> frameMs)
{
    std::sort(frameMs.begin(), frameMs.end());
    const auto percentile = [&frameMs](double fraction) {
        if (frameMs.empty())
            return 0.0;
        return frameMs[std::min(frameMs.size() - 1,
                                static_cast<size_t>(static_cast<double>(frameMs.size()) * fraction))];
    };
    state.counters["frame_median_ms"] = percentile(0.5);
    state.counters["frame_p95_ms"] = percentile(0.95);
    state.counters["frame_p99_ms"] = percentile(0.99);
    state.counters["frame_max_ms"] = frameMs.empty() ? 0 : frameMs.back();
    state.counters["frames"] = static_cast<double>(frameMs.size());
}
