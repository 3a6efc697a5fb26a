/*
 * Turns price numbers into what a display shows or speaks: a direction, a colour, an icon name, a
 * phrase, a percentage or a chart fill. Directions come from the sign alone, while the spoken
 * phrase first rounds to the digits it will speak. The functions keep no state of their own, so
 * their order of calls does not matter.
 */
#include "common/MarketDirection.h"

#include "common/Palette.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace lumrik {

namespace MarketDirections {

MarketDirection fromChange(double change)
{
    if (change > 0)
        return MarketDirection::up;
    if (change < 0)
        return MarketDirection::down;
    return MarketDirection::flat;
}

QColor color(MarketDirection direction, bool colorsPriceChanges)
{
    if (!colorsPriceChanges)
        return Palette::marketNeutral;
    return direction == MarketDirection::down ? Palette::marketDown : Palette::marketUp;
}

QColor colorOfValue(double value, bool colorsPriceChanges)
{
    return color(value < 0 ? MarketDirection::down : MarketDirection::up, colorsPriceChanges);
}

QString symbolName(MarketDirection direction)
{
    switch (direction) {
    case MarketDirection::up:
        return QStringLiteral("arrow.up");
    case MarketDirection::down:
        return QStringLiteral("arrow.down");
    case MarketDirection::flat:
        break;
    }
    return QStringLiteral("arrow.right");
}

} // namespace MarketDirections

QString accessibilityPercentChange(double value, int fractionDigits)
{
    const int digits = std::max(fractionDigits, 0);
    const double scale = std::pow(10.0, digits);
    // The rounded value picks the word: -0.004 with 2 digits becomes -0.0, neither above nor below
    // 0, and is spoken as "unchanged" instead of "down 0.00 percent".
    const double rounded = std::round(value * scale) / scale; // std::round takes halves away from zero
    const QString number = QLocale().toString(std::abs(value), 'f', digits);
    if (rounded > 0)
        return QCoreApplication::translate("PriceChange", "up %1 percent").arg(number);
    if (rounded < 0)
        return QCoreApplication::translate("PriceChange", "down %1 percent").arg(number);
    return QCoreApplication::translate("PriceChange", "unchanged");
}

std::optional<double> percentChange(const QList<double>& series)
{
    // The negated test also refuses a NaN first value, which "<= 0" would let through. A series
    // from 80 to 100 gives 25.
    if (series.size() < 2 || !(series.front() > 0))
        return std::nullopt;
    return (series.back() - series.front()) / series.front() * 100.0;
}

QLinearGradient tintGradient(const QColor& color)
{
    // QColor compares alpha too, so the neutral colour at another opacity gets the full 1.0.
    const double k = color == Palette::marketNeutral ? 0.4 : 1.0;
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    QColor top = color;
    top.setAlphaF(static_cast<float>(color.alphaF() * 0.32 * k));
    QColor middle = color;
    middle.setAlphaF(static_cast<float>(color.alphaF() * 0.11 * k));
    QColor clear = color;
    clear.setAlphaF(0);
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1.0, clear);
    return gradient;
}

} // namespace lumrik
