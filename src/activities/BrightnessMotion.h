#pragma once

#include <vector>

namespace lumrik {

// The recent brightness reads, to tell a stepwise move (a key press) from a slow drift: the reads of the
// last 0.5 s plus one earlier read of at most 4 s as the baseline.
struct BrightnessMotion {
    struct Read {
        double at = 0; // monotonic seconds
        double level = 0;
        bool operator==(const Read&) const = default;
    };
    std::vector<Read> reads;

    // Records a read; true when the kept reads span at least 0.04.
    bool record(double at, double level);
};

} // namespace lumrik
