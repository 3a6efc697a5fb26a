#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;

namespace lumrik {

// Text whose digits are all as wide as each other, whatever the font ("monospaced digits"): a number that
// counts down or changes keeps its width, and its digits stay in their columns. Each ASCII digit takes the
// width of the font's widest digit and stands centred in it; the other characters keep their own widths.
// A font whose digits are already all as wide, and a text that runs right to left, are measured and drawn
// as they are.
namespace TabularDigits {

// The width a digit takes among the ten digits of its script (any script's, not only ASCII's): that of
// the widest of them.
qreal cellWidth(const QFontMetricsF& metrics, QChar digit);
// The width of text as draw() lays it out.
qreal width(const QFont& font, const QString& text);
// The text cut at its end with "…" so that it fits maxWidth as draw() lays it out; the text itself when it
// fits.
QString elided(const QFont& font, const QString& text, qreal maxWidth);
// Draws text in rect with the painter's font and pen, placed by alignment (horizontal and vertical).
void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text);

} // namespace TabularDigits
} // namespace lumrik
