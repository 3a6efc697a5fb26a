#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

// Light over the main face: mean luma (0…1) and its standard deviation.
struct FaceLight {
    float level = 0;
    float contrast = 0;
    bool operator==(const FaceLight&) const = default;
};

// What one camera image showed. Boxes and centres are fractions of the image (0…1, origin at the bottom
// left); angles are in degrees. The empty frame (no face) has every optional field absent.
struct FaceFrame {
    int faceCount = 0;   // faces at least 8 % of the image wide
    float faceWidth = 0; // width of the main (widest) face
    float yaw = 0;
    float pitch = 0;
    std::optional<float> eyeOpenness;            // mean height-to-width ratio of the eyes
    std::optional<std::vector<float>> geometry;  // 11 landmark proportions
    std::optional<std::vector<float>> print;     // identity descriptor of the levelled face crop
    std::optional<std::vector<float>> faceprint; // never made on this system
    std::optional<float> pupilOffset;            // never made on this system
    std::optional<std::pair<float, float>> faceCenter;
    std::optional<FaceLight> faceLight;
    std::optional<double> time; // seconds; set by the camera
    bool operator==(const FaceFrame&) const = default;
};

} // namespace lumrik
