#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik {

// The small "Done" capsule that ends a rearrange mode (the navigation bar's, the coin strip's): white
// 11-point semibold text, 10 points either side, 22 high, on an opaque dark grey capsule with a faint
// half-point rim. The rows place it and run their own end action on a click.
namespace RearrangeDoneButton {

constexpr double kHeight = 22;

QString text();
QFont font();
QSizeF size();
void paint(QPainter& painter, const QRectF& rect);

} // namespace RearrangeDoneButton

} // namespace lumrik
