#include "activities/BrightnessMotion.h"

#include <algorithm>

namespace lumrik {

bool BrightnessMotion::record(double at, double level)
{
    reads.push_back({at, level});
    // The newest read more than 0.5 s old is the baseline, unless it is more than 4 s old.
    std::ptrdiff_t baseline = -1;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(reads.size()) - 1; i >= 0; --i) {
        if (at - reads[static_cast<size_t>(i)].at > 0.5) {
            baseline = i;
            break;
        }
    }
    if (baseline >= 0) {
        const bool stale = at - reads[static_cast<size_t>(baseline)].at > 4.0;
        reads.erase(reads.begin(), reads.begin() + baseline + (stale ? 1 : 0));
    }
    if (reads.empty())
        return false;
    const auto [low, high] = std::minmax_element(
        reads.begin(), reads.end(), [](const Read& a, const Read& b) { return a.level < b.level; });
    return high->level - low->level >= 0.04;
}

} // namespace lumrik
