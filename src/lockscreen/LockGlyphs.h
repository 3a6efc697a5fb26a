#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace lumrik {

// The padlock of the lock-screen notch's left wing, designed in a 20 × 20 box: its shackle lifts, swings
// open about its right leg and settles as the session unlocks.
namespace LockShape {

struct ShackleMotion {
    double lift = 0;
    double angle = 0; // radians: 0 closed, pi swung open to the right
    double shift = 0; // the whole padlock moves left by this
};

// The shackle's lift, swing and shift at openness 0 (closed) … 1 (open); not a number counts as 0.
ShackleMotion shackleMotion(double openness);
// The padlock (body and stroked shackle) in the 20 × 20 design box.
QPainterPath basePath(double openness);
// The padlock fitted (square, centred) in rect.
QPainterPath path(const QRectF& rect, double openness);

} // namespace LockShape

// The padlock glyph in a 20 × 20 frame, filled white. With reduced motion the shackle stays put: a closed
// and an open padlock cross-fade.
namespace LockGlyph {
void paint(QPainter& painter, const QRectF& frame, double openness, bool reduceMotion);
}

// The wing unlock mark: after an unlock that was not by face, a green ring with a check mark drawn in the
// right wing.
namespace LockWingUnlockMark {

// The ring's and the check's drawn fractions at a drawn progress.
struct CheckPhases {
    double ring = 0;
    double check = 0;
};
CheckPhases checkPhases(double progress);

// Which layers show at a progress, and how.
struct Layers {
    double drawnProgress = 0; // the check's progress as drawn
    double markOpacity = 1;   // the check's opacity
    bool showsCheck = false;  // the check canvas is drawn
};
Layers layers(double progress, bool reduceMotion);

// The unlock check (glow, ring from the top clockwise, check) at a drawn progress in a square frame (the
// drawing reaches 8 points beyond it).
void paintCheck(QPainter& painter, const QRectF& frame, double drawnProgress);

// The whole mark: the check in checkFrame.
void paint(QPainter& painter, const Layers& layers, const QRectF& checkFrame);

} // namespace LockWingUnlockMark

} // namespace lumrik
