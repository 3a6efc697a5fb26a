#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <optional>

namespace lumrik {

class SystemVolume;

// The level slider beside the speaker button: a thin track filled to the output's level that thickens
// while the pointer is on it or it is dragged; dragging or scrolling sets the level. The page reveals it
// and feeds its reveal from pointerOverChanged and draggingChanged.
class MusicVolumeSlider final : public QWidget {
    Q_OBJECT
public:
    explicit MusicVolumeSlider(SystemVolume& volume, QWidget* parent = nullptr);

    // The level under a point x of a track w wide (w below 1 counts as 1).
    static double levelAt(double x, double width);
    // The part of rect a trailing wipe at fraction (0…1) leaves visible: flush with the right edge.
    static QRectF trailingWipe(const QRectF& rect, double fraction);
    std::optional<double> dragLevel() const { return m_dragLevel; }
    QSize sizeHint() const override { return {120, 24}; }

Q_SIGNALS:
    void pointerOverChanged(bool over);
    void draggingChanged(bool dragging);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void dragTo(double x);

    SystemVolume& m_volume;
    Observer m_observer;
    bool m_hovering = false;
    std::optional<double> m_dragLevel;
};

} // namespace lumrik
