#pragma once

#include <QRectF>

class QPainter;

namespace lumrik {

// The small battery glyph of the charging heads-up: a 22 × 11 body, its terminal and a fill of the level.
namespace BatteryIconView {

inline constexpr double kWidth = 25;
inline constexpr double kHeight = 11;

// The fill's rectangle for a fraction 0…1 with the body's top left at origin: 18 points wide at the full
// level, never under 2, 7 high, 2 points inside the body.
QRectF fillRect(QPointF origin, double fraction);
// Paints the glyph with the body's top left at origin.
void paint(QPainter& painter, QPointF origin, double fraction);

} // namespace BatteryIconView

} // namespace lumrik
