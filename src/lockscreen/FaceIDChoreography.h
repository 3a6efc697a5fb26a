#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

namespace lumrik {

// The easing curves of the lock-screen glyphs. Each limits its argument to 0…1 first (not a number
// counts as 0).
namespace GlyphCurves {
double clamp01(double x);
double smoothstep(double x);
double easeInOutCubic(double x);
double easeOutCubic(double x);
} // namespace GlyphCurves

// The drawing elements the face glyph's success and the wing unlock mark share: the glyph's measures on a
// canvas that reaches 8 points beyond the glyph on every side, the success green, the stroke, the glow
// and the check mark.
struct SuccessMark {
    double side = 0;      // S: the glyph's side
    double lineWidth = 0; // L
    double radius = 0;    // R: the ring's radius
    QPointF centre;       // C

    static SuccessMark forCanvas(const QSizeF& canvas);
    static QColor green();
    // White at 0, the success green at 1.
    static QColor tint(double greenness);
    QPen pen(const QColor& colour) const;
    // The glow of a ring of strength g, turned by angle and flattened to squash (1: a circle); nothing at
    // a strength of 0.001 or less.
    void paintGlow(QPainter& painter, double strength, double angle = 0, double squash = 1) const;
    // The check mark from its short leg to its long one.
    QPainterPath checkPath() const;
    // The check mark trimmed to the first fraction of its length.
    QPainterPath checkPath(double fraction) const;
};

// The face glyph's success: a 1.25-second choreography in closed form (any frame can be drawn directly).
// The face fades, the symbol turns green, the brackets turn and close into a circle that spins as one and
// then two rings with trailing echoes, the rings merge, a glow swells and a check mark draws in.
namespace FaceIDChoreography {

constexpr double kDuration = 1.25;

struct Ring {
    double orientation = 0; // radians the ring's ellipse is turned by
    double squash = 1;      // height to width before turning: 1 a circle, 0 a line
    double opacity = 1;
    bool operator==(const Ring&) const = default;
};

struct Frame {
    double greenness = 0;
    double faceOpacity = 1;
    double closure = 0;
    double bracketRotation = 0;
    std::vector<Ring> rings;
    std::vector<Ring> trails;
    double check = 0;
    double glow = 0;
    bool operator==(const Frame&) const = default;
};

// The frame at elapsed seconds; no time gives the neutral frame (white open brackets, the face shown).
Frame frame(std::optional<double> elapsed);
// The spinning rings at t seconds.
std::vector<Ring> rings(double t);
// Four corner brackets about the origin: 0 open, 1 closed into a circle of 0.94 radius.
QPainterPath bracketPath(double radius, double closure);
// Eyes, nose and smile in the square at origin with side.
QPainterPath facePath(const QRectF& square);
// Draws a frame on a canvas of the given size (the glyph plus 8 points on every side).
void draw(const Frame& frame, QPainter& painter, const QSizeF& canvas);

} // namespace FaceIDChoreography

} // namespace lumrik
