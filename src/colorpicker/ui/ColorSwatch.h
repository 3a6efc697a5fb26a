#pragma once

#include "colorpicker/PickedColor.h"

#include <QWidget>

class QPainter;

namespace lumrik {

// The one colour dot of the colour picker (the peek, the recent-colours strip, the settings page): a
// circle of the opaque colour with a white hairline at 30 % drawn inside its edge, so the dot keeps its
// size. It says nothing to accessibility; its hosts describe the colour.
class ColorSwatch final : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(const PickedColor& color, double size, QWidget* parent = nullptr);

    const PickedColor& color() const { return m_color; }
    double diameter() const { return m_size; }
    QSize sizeHint() const override;

    // Paints the dot in the box (a circle of the box's smaller side, centred).
    static void paint(QPainter& painter, const QRectF& box, const PickedColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PickedColor m_color;
    double m_size;
};

} // namespace lumrik
