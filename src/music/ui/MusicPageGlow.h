#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class FrameTween;
class Scheduler;

// What the music page publishes while its artwork shows: the artwork's rectangle (in the coordinates of
// the page stack) and the tint of its glow.
struct MusicGlowSource {
    QRectF artworkBounds;
    std::optional<QColor> tint;
    bool operator==(const MusicGlowSource&) const = default;
};

// The soft light the music page's artwork casts on the open notch: a 440 × 236 elliptical glow in the
// tint, a little left of and below the artwork's centre. Nothing without a tint; without a centre it stays
// at the last one it had. A new tint (or none) cross-fades with the old over a 0.6 s spring, once it has a
// clock and scheduler to run it on; the widget hides itself once nothing is left to draw. Never takes the
// mouse.
class MusicPageGlow : public QWidget {
    Q_OBJECT
public:
    explicit MusicPageGlow(QWidget* parent = nullptr);
    ~MusicPageGlow() override;

    // Where tint changes are faded (none: they replace the glow at once).
    void setTiming(Clock& clock, Scheduler& scheduler);

    void setGlow(std::optional<QPointF> center, std::optional<QColor> tint);
    const std::optional<QPointF>& center() const { return m_center; }
    // Where the ellipse is drawn; empty when nothing is.
    QRectF glowRect() const;
    // How far a tint change has faded (1: the new glow alone), and the glow fading out meanwhile.
    double tintFade() const { return m_fade; }
    const std::optional<QColor>& fadingTint() const { return m_oldTint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPointF> m_center;
    std::optional<QPointF> m_lastCenter;
    std::optional<QColor> m_tint;
    std::optional<QColor> m_oldTint;
    double m_fade = 1;
    std::unique_ptr<FrameTween> m_tween;
};

} // namespace lumrik
