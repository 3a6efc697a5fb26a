#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik::StockGlyphs {
// Draws the small line symbols of the stock views ("plus", "checkmark", "xmark", "chevron.left",
// "chevron.right") centred in rect; other names go to NotchSymbol.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size);

// The empty state of a stocks or markets page centred in content: symbol, title and the "Add" pill.
void paintEmptyState(QPainter& painter, const QRectF& content, const QString& icon, const QString& title);
// Where paintEmptyState draws its "Add" pill.
QRectF emptyStateAddRect(const QRectF& content);
} // namespace lumrik::StockGlyphs
