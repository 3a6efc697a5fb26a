#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class FrameTween;
class Scheduler;
class SliderActiveLook;
class SystemVolume;

// The level slider beside the speaker button: a thin track filled to the output's level that thickens
// while the pointer is on it or it is dragged; dragging or scrolling sets the level. The page reveals it
// and feeds its reveal from pointerOverChanged and draggingChanged. Its coming and going is a wipe from the
// right edge; becoming active (hover, drag) thickens the track from 4 to 7 px and brightens it on a short
// spring. With reduce motion, or without timing, both change at once; frames run only while they move.
class MusicVolumeSlider final : public QWidget {
    Q_OBJECT
public:
    explicit MusicVolumeSlider(SystemVolume& volume, QWidget* parent = nullptr);
    ~MusicVolumeSlider() override;

    // The level under a point x of a track w wide (w below 1 counts as 1).
    static double levelAt(double x, double width);
    // The part of rect a trailing wipe at fraction (0…1) leaves visible: flush with the right edge.
    static QRectF trailingWipe(const QRectF& rect, double fraction);
    std::optional<double> dragLevel() const { return m_dragLevel; }
    SystemVolume& volume() const { return m_volume; }

    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce);
    // Shows the slider by a wipe growing from its right edge, or hides it by the wipe shrinking back
    // (animated false: at once). It is hidden once the wipe has closed.
    void setRevealed(bool revealed, bool animated = true);
    double wipe() const { return m_wipe; }
    // The track as drawn now: its height, the groove's and the fill's opacity.
    double trackHeight() const;
    double grooveOpacity() const;
    double fillOpacity() const;
    bool isMoving() const;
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
    bool m_reduceMotion = false;
    bool m_revealed = false;
    double m_wipe = 0; // the visible share, from the right edge
    std::unique_ptr<SliderActiveLook> m_look;
    std::unique_ptr<FrameTween> m_wipeTween;
};

} // namespace lumrik
