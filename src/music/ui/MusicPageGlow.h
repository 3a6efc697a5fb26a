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

// The soft light the music page's artwork casts on the open notch: a radial glow in the tint (white
// without one) around the artwork's centre. Nothing without a centre. Never takes the mouse.
class MusicPageGlow : public QWidget {
    Q_OBJECT
public:
    explicit MusicPageGlow(QWidget* parent = nullptr);

    void setGlow(std::optional<QPointF> center, std::optional<QColor> tint);
    const std::optional<QPointF>& center() const { return m_center; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPointF> m_center;
    std::optional<QColor> m_tint;
};

} // namespace lumrik
