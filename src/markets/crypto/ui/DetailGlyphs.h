#pragma once

#include "common/MarketDirection.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace lumrik {

// The small vector glyphs of the coin page (direction arrows, chevrons, a bell), drawn centred in a
// rectangle at the given glyph size, and its fonts.
namespace DetailGlyphs {

void arrow(QPainter& painter, const QRectF& rect, MarketDirection direction, const QColor& color, qreal size);
void chevron(QPainter& painter, const QRectF& rect, bool pointsLeft, const QColor& color, qreal size);

// The desktop font at a size in logical pixels and a weight.
QFont font(qreal size, QFont::Weight weight);
// Text drawn on one line in rect, shrunk down to minimumScale of font to fit, then cut in the middle.
void fittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font, qreal minimumScale,
                Qt::Alignment alignment = Qt::AlignCenter);

} // namespace DetailGlyphs

} // namespace lumrik
