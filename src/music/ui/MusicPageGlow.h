#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

namespace lumrik {

// What the music page publishes while its artwork shows: the artwork's rectangle (in the coordinates of
// the page stack) and the tint of its glow.
struct MusicGlowSource {
    QRectF artworkBounds;
    std::optional<QColor> tint;
    bool operator==(const MusicGlowSource&) const = default;
};

// The soft light the music page's artwork casts on the open notch: a 440 × 236 elliptical glow in the
// tint, a little left of and below the artwork's centre. Nothing without a tint; without a centre it stays
// at the last one it had. Never takes the mouse.
class MusicPageGlow : public QWidget {
    Q_OBJECT
public:
    explicit MusicPageGlow(QWidget* parent = nullptr);

    void setGlow(std::optional<QPointF> center, std::optional<QColor> tint);
    const std::optional<QPointF>& center() const { return m_center; }
    // Where the ellipse is drawn; empty when nothing is.
    QRectF glowRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPointF> m_center;
    std::optional<QPointF> m_lastCenter;
    std::optional<QColor> m_tint;
};

} // namespace lumrik
