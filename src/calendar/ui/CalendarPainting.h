#pragma once

#include "calendar/CalendarEventItem.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace lumrik {

// The calendar page's shared drawing: fonts, colours, one-line texts (always plain, elided at the end),
// the small glyphs and the close button (the pill buttons are CalendarPillButtonStyle's).
namespace CalendarPainting {

enum class Glyph { ChevronBack, ChevronForward, Plus, Close, Video };

QFont typeface(qreal size, QFont::Weight weight);
QColor white(qreal alpha);
QColor softRed();
QColor eventColor(const CalendarColor& color);
qreal textWidth(const QString& text, const QFont& font);
// One line, vertically centred in rect, elided to its width.
void drawText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
              const QColor& color, Qt::Alignment alignment = Qt::AlignLeft);
// The glyph centred in rect over a circle of fill (transparent: none).
void drawGlyph(QPainter& painter, const QRectF& rect, Glyph glyph, const QColor& color,
               const QColor& fill = Qt::transparent);
void drawCloseButton(QPainter& painter, const QRectF& rect, bool hovered);
void drawDot(QPainter& painter, const QPointF& centre, qreal size, const QColor& color);

} // namespace CalendarPainting

} // namespace lumrik
