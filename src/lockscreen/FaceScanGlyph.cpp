/*
 * Keeps the start times of the glyph's overlapping animations and turns them into a picture for
 * any given moment. The setters and appear() record when something began; look(), elapsed() and
 * isMoving() derive the present state from those times, and paint() combines them with the frame
 * that FaceIDChoreography supplies. All calls must use the same clock, because the times are
 * simply subtracted from one another.
 */
#include "lockscreen/FaceScanGlyph.h"

#include "common/Spring.h"
#include "lockscreen/GlyphBlur.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lumrik {

using namespace GlyphCurves;

FaceScanGlyph::FaceScanGlyph(Mode mode, bool pulsing, double shakeScale)
    : m_mode(mode), m_pulsing(pulsing), m_shakeScale(shakeScale)
{}

// Later calls do nothing. A success set before the glyph was shown has its start moved to this
// moment, so it is seen from the beginning.
void FaceScanGlyph::appear(double now)
{
    if (m_appearedAt)
        return;
    m_appearedAt = now;
    m_pulseStart = pulseActive() ? std::optional(now) : std::nullopt;
    if (m_mode == Mode::success)
        m_successStart = now;
}

void FaceScanGlyph::setMode(Mode mode, double now, bool animated)
{
    // Setting the same mode again changes nothing, so a second failure shakes again only if
    // another mode was set in between.
    if (mode == m_mode)
        return;
    if (m_mode == Mode::success && animated && m_appearedAt) {
        // Must run before m_mode and m_successStart change, since elapsed() reads both to find the
        // frame being left.
        m_leaving = FaceIDChoreography::frame(elapsed(now));
        m_leavingSince = now;
    } else {
        m_leaving.reset();
    }
    m_mode = mode;
    m_successStart.reset();
    if (mode == Mode::success) {
        // A success starts at once, from its first frame.
        m_leaving.reset();
        m_successStart = now;
    } else if (mode == Mode::failure && !m_reduceMotion) {
        ++m_shakes;
        m_shakeStart = now;
    }
}

void FaceScanGlyph::setPulsing(bool pulsing, double now)
{
    const bool was = pulseActive();
    m_pulsing = pulsing;
    // The clock restarts just when the effective pulse switches on or off, so repeating the same
    // setting does not make the breath jump.
    if (pulseActive() != was)
        m_pulseStart = pulseActive() ? std::optional(now) : std::nullopt;
}

void FaceScanGlyph::setReduceMotion(bool reduceMotion, double now)
{
    const bool was = pulseActive();
    m_reduceMotion = reduceMotion;
    if (pulseActive() != was)
        m_pulseStart = pulseActive() ? std::optional(now) : std::nullopt;
}

std::optional<double> FaceScanGlyph::elapsed(double now) const
{
    // No value makes FaceIDChoreography::frame() return the neutral glyph, whereas 0 is the first
    // moment of a success.
    if (m_mode != Mode::success)
        return std::nullopt;
    if (m_reduceMotion)
        return FaceIDChoreography::kDuration;
    if (!m_successStart)
        return 0.0;
    // Holding the time at the full duration keeps the finished check mark on show for as long as
    // the mode stays success.
    return std::min(std::max(now - *m_successStart, 0.0), FaceIDChoreography::kDuration);
}

bool FaceScanGlyph::isPlaying(double now) const
{
    return m_mode == Mode::success && !m_reduceMotion && m_successStart &&
           now - *m_successStart < FaceIDChoreography::kDuration;
}

FaceScanGlyph::Pulse FaceScanGlyph::pulse(double tau)
{
    // h rises from 0 to 1 in 0.65 s and falls back in the next 0.65 s, so scale swings between
    // 0.94 and 1.08 and opacity between 0.5 and 1.
    const double h = (1 - std::cos(std::numbers::pi * std::max(tau, 0.0) / 0.65)) / 2;
    return {0.94 + 0.14 * h, 0.5 + 0.5 * h};
}

double FaceScanGlyph::shakeOffset(double seconds)
{
    // Straight to -7, 6, -5 and 3, then a critically damped spring (0.5 s) brings it to rest in 0.2 s.
    static constexpr std::pair<double, double> kKeys[] = {{0.06, -7}, {0.08, 6}, {0.08, -5}, {0.07, 3}};
    if (seconds <= 0)
        return 0;
    double from = 0;
    double t = seconds;
    // Finds the key that seconds falls in by using up the earlier ones. At 0.1 s the first key
    // takes 0.06, leaving 0.04 of the 0.08 s move from -7 to 6, which gives -0.5.
    for (const auto& [duration, to] : kKeys) {
        if (t < duration)
            return from + (to - from) * t / duration;
        t -= duration;
        from = to;
    }
    // The keys last 0.29 s, so with these 0.2 s the shake ends at 0.49 s; kShakeDuration must
    // match, or isMoving() would stop the frames too early or too late.
    if (t >= 0.2)
        return 0;
    // Settles critically damped from where the last key left it.
    return Spring{0.2, 1}.offset(from, 0, t);
}

double FaceScanGlyph::appearance(double now) const
{
    // Stays 0 until appear() is called, which makes the opacity 0 and lets paint() return without
    // drawing.
    return m_appearedAt ? easeOutCubic((now - *m_appearedAt) / kAppearDuration) : 0;
}

FaceScanGlyph::Look FaceScanGlyph::look(double now) const
{
    Look look;
    if (pulseActive()) {
        const Pulse breath = pulse(m_pulseStart ? now - *m_pulseStart : 0);
        look.scale = breath.scale;
        look.opacity = breath.opacity;
    }
    // The appearance: an ease-out of 0.22 s in opacity and (without reduced motion) scale from 0.86.
    const double shown = appearance(now);
    // Pulse and appearance multiply: a pulsing glyph starts at a scale of 0.94 × 0.86, about 0.81.
    look.opacity *= shown;
    if (!m_reduceMotion)
        look.scale *= 0.86 + 0.14 * shown;
    if (m_shakeStart)
        look.offsetX = shakeOffset(now - *m_shakeStart) * m_shakeScale;
    return look;
}

bool FaceScanGlyph::isMoving(double now) const
{
    if (m_appearedAt && now - *m_appearedAt < kAppearDuration)
        return true;
    // An active pulse has no end, so frames stay due until it is switched off.
    if (isPlaying(now) || pulseActive())
        return true;
    if (m_shakeStart && now - *m_shakeStart < kShakeDuration)
        return true;
    // m_leaving is kept after its fade is over, so the time decides here, not its presence.
    return m_leaving && now - m_leavingSince < kSuccessFadeDuration;
}

void FaceScanGlyph::paintFrame(QPainter& painter, const QRectF& frame,
                               const FaceIDChoreography::Frame& glyphFrame)
{
    // Adds the margin that SuccessMark::forCanvas() takes off again, so the glyph's side equals
    // that of frame.
    const QRectF canvas = frame.adjusted(-8, -8, 8, 8);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(canvas.topLeft());
    FaceIDChoreography::draw(glyphFrame, painter, canvas.size());
    painter.restore();
}

void FaceScanGlyph::paint(QPainter& painter, const QRectF& frame, double now) const
{
    const Look current = look(now);
    if (current.opacity <= 0.001 || frame.width() <= 0)
        return;
    // The glyph keeps a square, fitted in the frame.
    const double side = std::min(frame.width(), frame.height());
    const QRectF square(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
    painter.save();
    painter.setOpacity(painter.opacity() * current.opacity);
    // With the origin at the glyph's centre, the scaling below grows it in place, and the shake
    // offset is not scaled along with it.
    painter.translate(square.center() + QPointF(current.offsetX, 0));
    painter.scale(current.scale, current.scale);
    const QRectF local(-side / 2, -side / 2, side, side);
    // The old success is painted first, so the new drawing lies over it while it fades.
    if (m_leaving) {
        const double fade = 1 - clamp01((now - m_leavingSince) / kSuccessFadeDuration);
        if (fade > 0) {
            painter.save();
            painter.setOpacity(painter.opacity() * fade);
            paintFrame(painter, local, *m_leaving);
            painter.restore();
        }
    }
    // Coming in, the glyph sharpens from a blur of 5 points (not with reduced motion).
    const double blur = m_reduceMotion ? 0 : 5 * (1 - appearance(now));
    const FaceIDChoreography::Frame glyphFrame = FaceIDChoreography::frame(elapsed(now));
    // The blurred area includes the 8-point margin, because strokes and glow can reach beyond the
    // square.
    paintBlurred(painter, local.adjusted(-8, -8, 8, 8), blur,
                 [&](QPainter& target) { paintFrame(target, local, glyphFrame); });
    painter.restore();
}

} // namespace lumrik
