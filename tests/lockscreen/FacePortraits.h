#pragma once

#include "platform/FrameSource.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik::test {

// The portraits unpacked by scripts/fetch_portraits.sh (tests/fixtures/portraits/): a null image when the
// fixture is missing.
QImage portrait(const QString& name);
QString portraitsFolder();

// The astronaut's head and shoulders, a 300-pixel square of astronaut.png (her face is small in the whole
// picture); and the same with both eyes painted shut, the middle of a blink: skin over each eye and a dark
// lash line along its lower lid. She wears no glasses, so the landmarks follow the painted lids. Null images
// when the portrait is missing.
QImage astronautHead();
QImage astronautHeadEyesShut();

// A picture placed on a grey 640 × 480 camera frame: scaled to `height` pixels high, its centre moved by
// (dx, dy) from the frame's centre, turned by `roll` degrees (clockwise on screen) and its brightness
// multiplied by `light`.
struct Placement {
    int height = 440;
    int dx = 0;
    int dy = 0;
    double roll = 0;
    double light = 1;
};
QImage placed(const QImage& picture, const Placement& placement);
// Where the face-unlock journeys' camera shows astronautHead(): lower than the centre, where her head does
// not look down by the pose's measure (under 12°, attentive) and the detector's box keeps its size when her
// eyes shut (a scan takes a face whose box jumps for another).
inline constexpr Placement kAstronautAtCamera{430, 0, 60};
QImage sideBySide(const QImage& left, const QImage& right);
LumaImage lumaOfImage(const QImage& image);

// The 25 × 25 crops of lfw_subset.npy (float64, 0…1): the first 100 faces, then 100 other pictures. Empty
// when the file is missing or not of that shape.
std::vector<QImage> lfwCrops();

} // namespace lumrik::test
