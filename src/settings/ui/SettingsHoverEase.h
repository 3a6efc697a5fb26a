#pragma once

#include "settings/ui/SettingsMotion.h"

#include <functional>

class QWidget;

namespace lumrik {

// How far a control is hovered, 0 at rest and 1 under the pointer, eased out over a fixed time each time the
// pointer comes or goes, frame by frame on the clock and scheduler of the settings window the control is in
// (SettingsMotion) and only while it moves; at once under reduced motion. A change of direction half way
// starts from where it is. The control owns its ease and repaints on each frame.
class SettingsHoverEase {
public:
    SettingsHoverEase(QWidget& control, double seconds, std::function<void()> frame);
    SettingsHoverEase(const SettingsHoverEase&) = delete;
    SettingsHoverEase& operator=(const SettingsHoverEase&) = delete;

    void setHovered(bool hovered);
    bool isHovered() const { return m_target > 0; }
    // 0 … 1.
    double amount() const { return m_amount; }
    bool isMoving() const { return m_tween.isRunning(); }

private:
    QWidget& m_control;
    double m_seconds;
    std::function<void()> m_frame;
    double m_amount = 0;
    double m_target = 0;
    SettingsMotion::Tween m_tween;
};

} // namespace lumrik
