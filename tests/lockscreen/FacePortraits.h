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
QImage sideBySide(const QImage& left, const QImage& right);
LumaImage lumaOfImage(const QImage& image);

// The 25 × 25 crops of lfw_subset.npy (float64, 0…1): the first 100 faces, then 100 other pictures. Empty
// when the file is missing or not of that shape.
std::vector<QImage> lfwCrops();

} // namespace lumrik::test
