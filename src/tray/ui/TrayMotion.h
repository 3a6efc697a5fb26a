#pragma once

#include "common/ui/PressableStyle.h"
#include "notch/NotchPageMotion.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace lumrik::TrayMotion {

// The tray's three curves. Under reduced motion the page and its tiles change without them.
// Files coming into the tray.
inline PageMotionCurve insertion()
{
    return PageMotionCurve::spring(0.42, 0.78);
}
// Files leaving it (a remove, Clear).
inline PageMotionCurve removal()
{
    return PageMotionCurve::spring(0.34, 0.86);
}
// The header's count and buttons as the number of files changes.
inline PageMotionCurve header()
{
    return PageMotionCurve::spring(0.25, 0.85);
}
// Hover, selection, drop target and scrolling to the cursor.
inline PageMotionCurve quick()
{
    return PageMotionCurve::easeOut(0.14);
}

// The press look of the tray's buttons and tiles: the face shrinks to 0.95 on a short spring (response
// 0.18 s, damping 0.85) and dims to 0.8 with it. Under reduced motion it does not shrink (the caller leaves
// the scale out) and dims at once.
inline std::unique_ptr<PressableStyle> press(Clock& clock, Scheduler& scheduler,
                                             std::function<void()> changed)
{
    auto style = std::make_unique<PressableStyle>(0.95, clock, scheduler, std::move(changed));
    style->setSpring(0.18, 0.85);
    return style;
}
inline double pressedOpacity(const PressableStyle& press)
{
    return std::clamp(1 - 0.2 * press.pressedFraction(), 0.0, 1.0);
}

} // namespace lumrik::TrayMotion
