/*
 * Turns sampled colours and stored hex text into 8-bit sRGB components, and those components into
 * the texts that can be copied. Input goes through fromColor or fromHex, which give nothing for
 * what they can't read instead of a default colour. Each output is computed afresh from the three
 * integers, so no format depends on another's rounding. colorPeekWidths measures the same hex text
 * to size the closed wings.
 */
#include "colorpicker/PickedColor.h"

#include "notch/ClosedWingText.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumrik {

namespace {

int component(double unit)
{
    // NaN and anything at or below zero give 0; std::round rounds halves away from zero.
    if (!(unit > 0))
        return 0;
    // The value is capped at 1 before the multiplication, so a huge or infinite one never reaches
    // the cast to int, where it would overflow. A half goes up: 0.5 * 255 = 127.5 gives 128.
    return std::clamp(static_cast<int>(std::round(std::min(unit, 1.0) * 255)), 0, 255);
}

} // namespace

std::optional<PickedColor> PickedColor::fromColor(const QColor& color)
{
    // An invalid QColor reads as zero in its components and would otherwise pass for black.
    if (!color.isValid())
        return std::nullopt;
    // Extended-range colours keep their values beyond 0…1; every other model is converted to sRGB.
    const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    return PickedColor{component(rgb.redF()), component(rgb.greenF()), component(rgb.blueF())};
}

std::optional<PickedColor> PickedColor::fromHex(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The mark and six characters exactly: "#FFF" and a form with alpha are both refused.
    if (trimmed.size() != 7 || trimmed.front() != QLatin1Char('#'))
        return std::nullopt;
    // Six characters of Latin-1 at most; anything else is no hexadecimal digit anyway.
    const QByteArray digits = trimmed.mid(1).toLatin1();
    const char* first = digits.constData();
    const char* last = first + digits.size();
    bool negative = false;
    // std::from_chars takes no sign for an unsigned number, so it is consumed here. It uses up one
    // of the six places: "#-00001" has the magnitude 1, whose negation fills all the low bits and
    // gives 255, 255, 255.
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    if (first == last)
        return std::nullopt;
    // Unsigned, so that a second sign is no digit.
    quint64 magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, 16);
    // Parsing stops at the first character that is no digit, so "#12G456" ends early and is
    // refused instead of read as 0x12.
    if (error != std::errc() || end != last)
        return std::nullopt;
    // A negative value gives its two's complement bits.
    const auto bits = static_cast<quint32>(negative ? 0 - magnitude : magnitude);
    return PickedColor{static_cast<int>((bits >> 16) & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                       static_cast<int>(bits & 0xFF)};
}

QString PickedColor::hexText() const
{
    // The fields are public and unchecked; without the clamp a value of 300 would print three
    // digits and break the fixed length.
    const auto digits = [](int value) {
        return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + digits(red) + digits(green) + digits(blue);
}

QString PickedColor::text(ColorCopyFormat format) const
{
    const int r = red, g = green, b = blue;
    switch (format) {
    case ColorCopyFormat::Hex:
        return hexText();
    case ColorCopyFormat::Rgb:
        return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
    case ColorCopyFormat::Hsl: {
        const Hsl hsl = hslComponents();
        return QStringLiteral("hsl(%1, %2%, %3%)").arg(hsl.hue).arg(hsl.saturation).arg(hsl.lightness);
    }
    case ColorCopyFormat::SwiftUI:
        return QStringLiteral("Color(red: %1, green: %2, blue: %3)")
            .arg(unitText(r / 255.0), unitText(g / 255.0), unitText(b / 255.0));
    }
    // Reached only by a value outside the enumerators.
    return hexText();
}

PickedColor::Hsl PickedColor::hslComponents() const
{
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (max + min) / 2;
    Hsl hsl;
    hsl.lightness = static_cast<int>(std::round(l * 100));
    // Greys, black and white keep hue and saturation at 0; going on would divide by a zero
    // difference.
    if (max == min)
        return hsl;
    const double d = max - min;
    // For 255, 128, 0 the lightness is 0.5 and the divisor 1, so the saturation is 100.
    hsl.saturation = static_cast<int>(std::round(d / (l > 0.5 ? 2 - max - min : max + min) * 100));
    double sixths = 0;
    if (r == max)
        sixths = (g - b) / d + (g < b ? 6 : 0);
    else if (g == max)
        sixths = (b - r) / d + 2;
    else
        sixths = (r - g) / d + 4;
    // The 6 added above keeps reds that lean to blue from going negative. 255, 0, 1 comes to
    // 359.76 degrees, which rounds to 360, and the remainder brings it back to 0.
    hsl.hue = static_cast<int>(std::round(sixths * 60)) % 360;
    return hsl;
}

QString PickedColor::unitText(double value)
{
    // QString::number always writes the C locale: a point, no grouping.
    QString text = QString::number(value, 'f', 3);
    // "0.500" shrinks to "0.5", while "1.000" stops at "1.0".
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

ClosedPillSides colorPeekWidths(const std::optional<PickedColor>& color, bool isIsland)
{
    const QString reference = color ? color->hexText() : QStringLiteral("#000000");
    const QString copied = QCoreApplication::translate("CompactColorPeekView", "Copied");
    return {closedWingDigitsWidth(reference, QFont::DemiBold) + 1 + 24,
            closedWingTextWidth(copied, QFont::DemiBold) + 1 + (isIsland ? 12 : 4)};
}

} // namespace lumrik
