#pragma once

#include <span>
#include <utility>
#include <vector>

namespace lumrik {

struct FaceSample;

// Scores an analysed face against enrolled samples and derives a template's thresholds. Pure functions.
namespace FaceMatcher {

// The smallest distances found; +infinity when nothing could be compared.
struct Score {
    float print = 0;
    float geometry = 0;
    bool operator==(const Score&) const = default;
};

// Euclidean distance; +infinity for vectors of different or zero length.
float printDistance(std::span<const float> a, std::span<const float> b);
// Mean relative difference; +infinity for vectors of different or zero length.
float geometryDistance(std::span<const float> a, std::span<const float> b);

// identity: the frame's print (or faceprint with useFaceprint; samples without one are skipped for the print
// minimum). The geometry minimum takes every sample.
Score score(const std::vector<float>* identity, std::span<const float> geometry,
            std::span<const FaceSample> samples, bool useFaceprint);

// (print threshold, geometry threshold) from how near each enrolled sample lies to the others.
std::pair<float, float> thresholds(std::span<const FaceSample> samples);

// The value at round(q·(n−1)) of the finite values, sorted; 0 when there is none.
float quantile(std::vector<float> values, float q);

inline constexpr float kFaceprintLimit = 0.45f;

} // namespace FaceMatcher

} // namespace lumrik
