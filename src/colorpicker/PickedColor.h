#pragma once

#include "notch/ClosedPillSides.h"

#include <QColor>
#include <QString>

#include <optional>

namespace lumrik {

// A colour taken from the screen (opaque sRGB).
struct PickedColor {
    QColor color;

    bool operator==(const PickedColor&) const = default;
    // "#RRGGBB" in upper case.
    QString hexText() const { return color.name(QColor::HexRgb).toUpper(); }
};

// The widths of the closed colour-peek wings: the swatch and the hex text ("#000000" without a colour)
// on the leading side, "Copied" on the trailing side.
ClosedPillSides colorPeekWidths(const std::optional<PickedColor>& color, bool isIsland);

} // namespace lumrik
