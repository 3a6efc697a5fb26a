#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QWheelEvent;
class QWidget;

namespace lumrik {

// Turns scrolling over a widget into volume steps: installed on the widget, it takes every wheel event
// that reaches it (nothing beneath scrolls as well) and hands each one's level change to onChange. The
// widget keeps its clicks and hovering.
class VolumeScrollCatcher final : public QObject {
public:
    VolumeScrollCatcher(QWidget* target, std::function<void(double)> onChange);

    // The level change of one wheel event (a fraction of full volume, positive is louder): touchpad pixel
    // deltas ÷ 400 along the dominant axis (a tie counts as vertical), a wheel notch ±1/16 whatever its
    // size; nothing for the coasting part of a flick or no movement.
    static std::optional<double> levelChange(QPoint pixelDelta, QPoint angleDelta, bool inverted,
                                             bool momentum);
    static std::optional<double> levelChange(const QWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(double)> m_onChange;
};

} // namespace lumrik
