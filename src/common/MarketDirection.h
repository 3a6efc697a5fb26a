#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// The direction of a price change, and the helpers every price display shares.
enum class MarketDirection { up, down, flat };

namespace MarketDirections {

// The direction of a change the caller has already rounded to the precision it shows: above 0 is up,
// below 0 is down, anything else (0, NaN) is flat.
MarketDirection fromChange(double change);
// marketNeutral while price colours are off; otherwise marketDown for down and marketUp for up and flat
// (an unchanged price shows in the rising colour).
QColor color(MarketDirection direction, bool colorsPriceChanges = true);
// The same rule for views that only know the signed value: below 0 is down, anything else up.
QColor colorOfValue(double value, bool colorsPriceChanges = true);
// The icon name of the direction glyph.
QString symbolName(MarketDirection direction);

} // namespace MarketDirections

// What screen readers speak for a percent change: "up 2.5 percent", "down 0.01 percent" or "unchanged",
// the number in the current locale with exactly fractionDigits digits and never a minus sign.
QString accessibilityPercentChange(double value, int fractionDigits);

// The percent change from the first to the last value; nothing for fewer than two values or a first
// value of 0 or below.
std::optional<double> percentChange(const QList<double>& series);

// The fill under a price chart, top to bottom: the colour at 0.32 k and 0.11 k opacity, then clear, where
// k is 0.4 for the neutral colour and 1 otherwise. The gradient runs in object-bounding-box mode.
QLinearGradient tintGradient(const QColor& color);

} // namespace lumrik
