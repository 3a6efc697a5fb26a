#pragma once

#include "notch/ClosedPillSides.h"
#include "settings/ColorCopyFormat.h"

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
    // The text copied for this colour in a format: "#FF8000", "rgb(255, 128, 0)", "hsl(30, 100%, 50%)" or
    // "Color(red: 1.0, green: 0.502, blue: 0.0)".
    QString text(ColorCopyFormat format) const;

    struct Hsl {
        int hue = 0;
        int saturation = 0;
        int lightness = 0;
    };
    // Hue in degrees (0 to 359), saturation and lightness in percent, each rounded half away from zero.
    Hsl hslComponents() const;
    // A unit value with three decimals at most, trailing zeros dropped but one kept: 0.502, 0.5, 1.0.
    static QString unitText(double value);
};

// The widths of the closed colour-peek wings: the swatch and the hex text ("#000000" without a colour)
// on the leading side, "Copied" on the trailing side.
ClosedPillSides colorPeekWidths(const std::optional<PickedColor>& color, bool isIsland);

} // namespace lumrik
