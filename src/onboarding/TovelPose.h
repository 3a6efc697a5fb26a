#pragma once

#include "onboarding/Keyframes.h"

#include <QString>

namespace lumrik {

// One frame of the first-run window's bird: where it stands on the wire and how the wire and the bird look.
// Lengths are in the scene's units (320 × 64, y downwards).
struct TovelPose {
    double x = 0;       // the feet; also the end of the lit wire
    double lift = 0;    // feet above the wire
    double stretch = 0; // 1 + stretch times as tall, 1 − 0.6 × stretch times as wide
    double tilt = 0;    // degrees, about a point 30 % up the bird
    double facing = 1;  // 1 faces right, −1 left
    double sagX = 0;    // where the wire dips
    double sag = 0;     // how deep
    double twang = 0;   // a half-sine bow of the whole wire
    double glint = 0;   // a highlight on the wire around sagX (0 … 1)
    double cheer = 0;   // the finish hop's clock: the glyph ripple and the notes
    double glow = 0;    // the notch's red glow (0 … 1)
    double opacity = 1;
    bool operator==(const TovelPose&) const = default;
};

using TovelTimeline = KeyframeTimeline<TovelPose>;

// A symbol standing on the wire between two places.
struct TovelGlyph {
    double x = 0;
    QString symbol;
    bool operator==(const TovelGlyph&) const = default;
};

// One running motion of the bird: its timeline's time 0 falls at start (seconds on the window's clock).
struct TovelMotion {
    quint64 id = 0;
    double start = 0;
    TovelTimeline timeline;

    // The initial pose before start, the last one after the end.
    TovelPose pose(double now) const;
    double end() const { return start + timeline.duration(); }
};

} // namespace lumrik
