#pragma once

#include "notch/NotchPageMotion.h"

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

} // namespace lumrik::TrayMotion
