#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik::StockGlyphs {
// Draws the small line symbols of the stock views ("plus", "checkmark", "xmark", "chevron.left",
// "chevron.right") centred in rect; other names go to NotchSymbol.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size);
} // namespace lumrik::StockGlyphs
