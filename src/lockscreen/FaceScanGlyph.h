#pragma once

#include "lockscreen/FaceIDChoreography.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace lumrik {

// The face symbol of face unlock, without a widget: four rounded corner brackets around a face, idle in
// white, breathing while it scans (the pulse), shaking sideways at a failure and playing the success
// choreography. It keeps the little state the glyph has over time and is told the time (seconds on the
// caller's clock) by every call; the caller paints it where it wants and asks isMoving() whether another
// frame is due. It comes in with a short fade, zoom and un-blur. The lock-screen notch draws it in the wing
// and under the opened notch; the face setup's completion glyph draws it with the pulse off and a shake scale
// of 1.
class FaceScanGlyph {
public:
    enum class Mode { idle, scanning, success, failure };

    // How the glyph stands at a moment: its offset sideways (the shake), its scale about the centre and
    // its opacity (pulse and the appearance together).
    struct Look {
        double offsetX = 0;
        double scale = 1;
        double opacity = 1;
        bool operator==(const Look&) const = default;
    };
    // The breath at tau seconds into the pulse.
    struct Pulse {
        double scale = 1;
        double opacity = 1;
    };

    static constexpr double kAppearDuration = 0.22;
    static constexpr double kShakeDuration = 0.49;
    static constexpr double kSuccessFadeDuration = 0.25;

    explicit FaceScanGlyph(Mode mode = Mode::idle, bool pulsing = false, double shakeScale = 1);

    Mode mode() const { return m_mode; }
    bool pulsing() const { return m_pulsing; }
    double shakeScale() const { return m_shakeScale; }
    bool reduceMotion() const { return m_reduceMotion; }
    bool hasAppeared() const { return m_appearedAt.has_value(); }
    int shakes() const { return m_shakes; }

    // The glyph is first shown: it fades and grows in, and a success starts playing.
    void appear(double now);
    // A new mode: a success plays from its first frame (at once its last with reduced motion); a failure
    // shakes (not with reduced motion); idle and scanning show the neutral glyph. With animated, a success
    // that is left fades out over the new drawing; without, they swap at once.
    void setMode(Mode mode, double now, bool animated = false);
    void setPulsing(bool pulsing, double now);
    void setShakeScale(double scale) { m_shakeScale = scale; }
    void setReduceMotion(bool reduceMotion, double now);

    // Seconds into the success choreography (nothing unless the mode is success).
    std::optional<double> elapsed(double now) const;
    bool isPlaying(double now) const;
    Look look(double now) const;
    // Whether anything moves at now, so that another frame is due.
    bool isMoving(double now) const;

    // Paints the glyph in the square frame (the drawing reaches 8 points beyond it), at now.
    void paint(QPainter& painter, const QRectF& frame, double now) const;
    // Paints one choreography frame in the square frame, with no state (the face setup's completion
    // glyph, benchmarks).
    static void paintFrame(QPainter& painter, const QRectF& frame,
                           const FaceIDChoreography::Frame& glyphFrame);

    static Pulse pulse(double tau);
    // The shake's displacement in points (before the shake scale), seconds after it was asked for.
    static double shakeOffset(double seconds);

private:
    bool pulseActive() const { return m_pulsing && !m_reduceMotion; }
    // How far the glyph has come in, 0…1.
    double appearance(double now) const;

    Mode m_mode;
    bool m_pulsing;
    double m_shakeScale;
    bool m_reduceMotion = false;
    std::optional<double> m_appearedAt;
    std::optional<double> m_successStart;
    std::optional<double> m_pulseStart;
    std::optional<double> m_shakeStart;
    int m_shakes = 0;
    // A success that was left inside an animation: its last frame fades out from this time.
    std::optional<FaceIDChoreography::Frame> m_leaving;
    double m_leavingSince = 0;
};

} // namespace lumrik
