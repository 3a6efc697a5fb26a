#pragma once

#include <QWidget>

namespace lumrik {

// The dark shade around and below the camera housing that keeps the music page's glow from lighting the
// housing: an elliptical gradient filling its frame, black to 70 % of its radius, then fading out.
// The page stack sizes it (housingShadeRect) and centres it on the open content's top edge.
class HousingShade : public QWidget {
    Q_OBJECT
public:
    explicit HousingShade(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumrik
