#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik::StockGlyphs {
// Draws the small line symbols of the stock views ("plus", "checkmark", "xmark", "chevron.left",
// "chevron.right") centred in rect; other names go to NotchSymbol.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size);

// The empty state of a stocks or markets page centred in content: symbol, title and the "Add" pill.
void paintEmptyState(QPainter& painter, const QRectF& content, const QString& icon, const QString& title);
// The empty state's title font: semibold, or bold where the family has no semibold and draws bold anyway, so
// that a script the family lacks (Japanese in a Latin font) falls back at the same weight, not regular.
QFont emptyStateTitleFont();
// Where paintEmptyState draws its "Add" pill.
QRectF emptyStateAddRect(const QRectF& content);
} // namespace lumrik::StockGlyphs
