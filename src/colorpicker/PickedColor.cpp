#include "colorpicker/PickedColor.h"

#include "notch/ClosedWingText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace lumrik {

QString PickedColor::text(ColorCopyFormat format) const
{
    const int r = color.red(), g = color.green(), b = color.blue();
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
    return hexText();
}

PickedColor::Hsl PickedColor::hslComponents() const
{
    const double r = color.red() / 255.0, g = color.green() / 255.0, b = color.blue() / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (max + min) / 2;
    Hsl hsl;
    hsl.lightness = static_cast<int>(std::round(l * 100));
    if (max == min)
        return hsl;
    const double d = max - min;
    hsl.saturation = static_cast<int>(std::round(d / (l > 0.5 ? 2 - max - min : max + min) * 100));
    double sixths = 0;
    if (r == max)
        sixths = (g - b) / d + (g < b ? 6 : 0);
    else if (g == max)
        sixths = (b - r) / d + 2;
    else
        sixths = (r - g) / d + 4;
    hsl.hue = static_cast<int>(std::round(sixths * 60)) % 360;
    return hsl;
}

QString PickedColor::unitText(double value)
{
    // QString::number always writes the C locale: a point, no grouping.
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

ClosedPillSides colorPeekWidths(const std::optional<PickedColor>& color, bool isIsland)
{
    const QString reference = color ? color->hexText() : QStringLiteral("#000000");
    const QString copied = QCoreApplication::translate("CompactColorPeekView", "Copied");
    return {closedWingTextWidth(reference, QFont::DemiBold) + 1 + 24,
            closedWingTextWidth(copied, QFont::DemiBold) + 1 + (isIsland ? 12 : 4)};
}

} // namespace lumrik
