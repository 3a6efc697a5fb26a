#pragma once

#include "platform/InputShape.h"

#include <QElapsedTimer>

#include <cstdint>
#include <optional>

namespace lumrik {

// Input and bounding shapes of X11 windows (the SHAPE extension).
class X11InputShape final : public InputShape {
public:
    void setInputRegion(QWindow* window, const std::optional<QRegion>& region) override;
    void setVisibleRegion(QWindow* window, const std::optional<QRegion>& region) override;
    bool showsTransparency() const override;

private:
    static constexpr qint64 kRecheckMs = 2000;
    mutable uint32_t m_atom = 0; // the compositor selection's atom, once interned
    mutable std::optional<bool> m_composited;
    mutable QElapsedTimer m_checked;
};

} // namespace lumrik
