#pragma once

#include <optional>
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

// The value at round(q·(n−1)) of the finite values, sorted; 0 when there is none.
float quantile(std::vector<float> values, float q);

inline constexpr float kFaceprintLimit = 0.45f;

// Whether the head is turned little enough for its prints to be compared: yaw within 28° and pitch within
// 22° of straight ahead, or within 22° of the pitch the owner held as straight ahead at enrolment (kept to
// ±12°, as the enrolment keeps it). A face the pose reading sees tilted even when it looks straight at the
// camera thus still enrols and matches, and nothing straight ahead is ever refused for it.
inline constexpr float kMaxYaw = 28;
inline constexpr float kMaxPitch = 22;
inline constexpr float kMaxEnrolledPitch = 12;
bool withinPoseGate(float yaw, float pitch, std::optional<float> enrolledPitch);

// The band a template's thresholds are kept in: 1.3 × the 0.8 quantile of the enrolled prints' nearest
// distances, and 2.8 × that of their geometry. Set for the face print network, whose distances run about
// 0.15–0.4 between pictures of one person and from 0.46 up between different people (the ORL portraits):
// the print band sits just under the nearest different person, the geometry band is twice the one the
// texture descriptor needed, since the network no longer leans on it.
inline constexpr float kPrintThresholdFloor = 0.40f;
inline constexpr float kPrintThresholdCap = 0.45f;
inline constexpr float kGeometryThresholdFloor = 0.10f;
inline constexpr float kGeometryThresholdCap = 0.28f;

// How a template's thresholds follow from its samples: factor × the 0.8 quantile of the nearest distances,
// kept between floor and cap, for the print and for the geometry.
struct ThresholdBand {
    float printFloor = kPrintThresholdFloor;
    float printCap = kPrintThresholdCap;
    float printFactor = 1.3f;
    float geometryFloor = kGeometryThresholdFloor;
    float geometryCap = kGeometryThresholdCap;
    float geometryFactor = 2.8f;
};

// (print threshold, geometry threshold) from how near each enrolled sample lies to the others; fewer than 2
// samples give the floors.
std::pair<float, float> thresholds(std::span<const FaceSample> samples, const ThresholdBand& band = {});

} // namespace FaceMatcher

} // namespace lumrik
