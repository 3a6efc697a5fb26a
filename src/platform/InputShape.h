#pragma once

#include <QRegion>

#include <optional>

class QWindow;

namespace lumrik {

// Which part of a window takes pointer input, and which part is drawn at all. On X11 these are the
// window's input and bounding shapes; where the desktop composites, only the input shape is set, so the
// drawn edges stay smooth.
class InputShape {
public:
    virtual ~InputShape() = default;
    // nothing: the whole window; an empty region: none of it (every click passes through).
    virtual void setInputRegion(QWindow* window, const std::optional<QRegion>& region) = 0;
    // The drawn part, for desktops that cannot show transparent windows; nothing: the whole window.
    virtual void setVisibleRegion(QWindow* window, const std::optional<QRegion>& region) = 0;
    // Whether transparent window areas show what lies beneath (a compositor runs).
    virtual bool showsTransparency() const = 0;

    static InputShape& shared();
};

} // namespace lumrik
