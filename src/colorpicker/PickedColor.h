#pragma once

#include "notch/ClosedPillSides.h"
#include "settings/ColorCopyFormat.h"

#include <QColor>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace lumrik {

// One opaque sRGB colour in 8-bit components (each 0 to 255).
struct PickedColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const PickedColor&) const = default;

    // The colour of a sampled pixel in sRGB, each component clamped to 0…255 (extended-range values too;
    // alpha ignored); nothing for an invalid colour.
    static std::optional<PickedColor> fromColor(const QColor& color);
    // A stored "#RRGGBB" (either case, white space around it allowed, a sign before the digits read as
    // the integer's sign); nothing for any other text.
    static std::optional<PickedColor> fromHex(const QString& text);

    QColor toQColor() const { return QColor(red, green, blue); }
    // "#RRGGBB" in upper case, whatever the copy format.
    QString hexText() const;
    // The text copied for this colour in a format: "#FF8000", "rgb(255, 128, 0)", "hsl(30, 100%, 50%)" or
    // "Color(red: 1.0, green: 0.502, blue: 0.0)".
    QString text(ColorCopyFormat format) const;
    // Luma (0.299 r + 0.587 g + 0.114 b) / 255: light colours take a dark mark over them.
    double luma() const { return (0.299 * red + 0.587 * green + 0.114 * blue) / 255.0; }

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

inline size_t qHash(const PickedColor& color, size_t seed = 0)
{
    return qHashMulti(seed, color.red, color.green, color.blue);
}

// The widths of the closed colour-peek wings: the swatch and the hex text ("#000000" without a colour)
// on the leading side, "Copied" on the trailing side.
ClosedPillSides colorPeekWidths(const std::optional<PickedColor>& color, bool isIsland);

} // namespace lumrik
