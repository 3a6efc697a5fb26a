#pragma once

#include "platform/InputShape.h"

namespace lumrik {

// Input and bounding shapes of X11 windows (the SHAPE extension).
class X11InputShape final : public InputShape {
public:
    void setInputRegion(QWindow* window, const std::optional<QRegion>& region) override;
    void setVisibleRegion(QWindow* window, const std::optional<QRegion>& region) override;
    bool showsTransparency() const override;
};

} // namespace lumrik
