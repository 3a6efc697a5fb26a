/*
 * Compares a face's descriptor and landmark proportions with the enrolled samples and derives how
 * near a match has to be. score() takes the smallest distance over the samples, and thresholds()
 * runs the same distance functions among the samples themselves, reducing the results with
 * quantile(). Infinity stands for "could not be compared" throughout, and withinPoseGate() decides
 * separately from the head angles.
 */
#include "lockscreen/FaceMatcher.h"

#include "lockscreen/FaceTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lumrik::FaceMatcher {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}

float printDistance(std::span<const float> a, std::span<const float> b)
{
    if (a.size() != b.size() || a.empty())
        return kInfinity;
    // Eight running sums, independent of each other, so the compiler keeps them in one vector register
    // (a single sum makes every addition wait for the one before: a scan of 19 prints took 70 µs).
    constexpr size_t kLanes = 8;
    std::array<float, kLanes> lanes{};
    size_t i = 0;
    // Takes whole blocks of eight; the last loop adds what is left. With 19 values, two blocks
    // cover 16 and the tail covers 3.
    for (; i + kLanes <= a.size(); i += kLanes) {
        for (size_t k = 0; k < kLanes; ++k) {
            const float d = a[i + k] - b[i + k];
            lanes[k] += d * d;
        }
    }
    float sum = 0;
    for (const float lane : lanes)
        sum += lane;
    for (; i < a.size(); ++i) {
        const float d = a[i] - b[i];
        sum += d * d;
    }
    return std::sqrt(sum);
}

float geometryDistance(std::span<const float> a, std::span<const float> b)
{
    if (a.size() != b.size() || a.empty())
        return kInfinity;
    float sum = 0;
    // Each difference is divided by the mean magnitude of its pair, so large and small proportions
    // weigh alike: 0.9 against 1.1 gives 0.2 / 1.0 = 0.2. The 0.001 floor avoids dividing by zero
    // when both are 0.
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::fabs(a[i] - b[i]) / std::max(0.001f, (std::fabs(a[i]) + std::fabs(b[i])) * 0.5f);
    return sum / static_cast<float>(a.size());
}

// The two minima are independent and may come from different samples. With a null identity, or no
// samples, the print distance stays infinite.
Score score(const std::vector<float>* identity, std::span<const float> geometry,
            std::span<const FaceSample> samples, bool useFaceprint)
{
    Score best{kInfinity, kInfinity};
    for (const FaceSample& sample : samples) {
        if (identity) {
            const std::vector<float>* against =
                useFaceprint ? (sample.faceprint ? &*sample.faceprint : nullptr) : &sample.print;
            // std::min returns its first argument when the second is NaN, so with best first a NaN
            // distance is ignored; swapped, it would replace the best.
            if (against)
                best.print = std::min(best.print, printDistance(*identity, *against));
        }
        best.geometry = std::min(best.geometry, geometryDistance(geometry, sample.geometry));
    }
    return best;
}

std::pair<float, float> thresholds(std::span<const FaceSample> samples, const ThresholdBand& band)
{
    if (samples.size() < 2)
        return {band.printFloor, band.geometryFloor};
    std::vector<float> printMinima;
    std::vector<float> geometryMinima;
    for (size_t i = 0; i < samples.size(); ++i) {
        float print = kInfinity;
        float geometry = kInfinity;
        for (size_t j = 0; j < samples.size(); ++j) {
            if (i == j)
                continue;
            // Skipping i == j matters: a sample's distance to itself is 0 and would pull every
            // minimum down to 0.
            print = std::min(print, printDistance(samples[i].print, samples[j].print));
            geometry = std::min(geometry, geometryDistance(samples[i].geometry, samples[j].geometry));
        }
        printMinima.push_back(print);
        geometryMinima.push_back(geometry);
    }
    const float qp = quantile(std::move(printMinima), 0.8f);
    const float qg = quantile(std::move(geometryMinima), 0.8f);
    // With the default band, a print quantile of 0.33 gives 0.429, which is kept, while 0.2 gives
    // 0.26 and is raised to 0.40. If nothing could be compared, the quantile is 0 and the floor
    // applies.
    return {std::min(band.printCap, std::max(band.printFloor, band.printFactor * qp)),
            std::min(band.geometryCap, std::max(band.geometryFloor, band.geometryFactor * qg))};
}

bool withinPoseGate(float yaw, float pitch, std::optional<float> enrolledPitch)
{
    // Written as a negated comparison so that a NaN yaw is refused; a NaN pitch fails both
    // comparisons below.
    if (!(std::fabs(yaw) <= kMaxYaw))
        return false;
    if (std::fabs(pitch) <= kMaxPitch)
        return true;
    if (!enrolledPitch || !std::isfinite(*enrolledPitch))
        return false;
    // An enrolled pitch of 20 counts as 12, which admits pitches from -10 to 34 in addition to the
    // usual ±22.
    const float centre = std::clamp(*enrolledPitch, -kMaxEnrolledPitch, kMaxEnrolledPitch);
    return std::fabs(pitch - centre) <= kMaxPitch;
}

float quantile(std::vector<float> values, float q)
{
    // NaN has no place in an ordering and would break std::sort, and infinities mark failed
    // comparisons, so both go first.
    std::erase_if(values, [](float v) { return !std::isfinite(v); });
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const long last = static_cast<long>(values.size()) - 1;
    // Five values at q = 0.8 give round(3.2) = 3, the fourth smallest. The clamp keeps a q outside
    // 0…1 within the list.
    const long index = std::clamp(std::lround(q * static_cast<float>(last)), 0L, last);
    return values[static_cast<size_t>(index)];
}

} // namespace lumrik::FaceMatcher
