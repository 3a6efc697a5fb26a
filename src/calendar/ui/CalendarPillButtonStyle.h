#pragma once

#include "calendar/ui/CalendarPainting.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace lumrik {

// The calendar page's primary call to action (the composer's "Add", the access prompt's buttons, the join
// button of the event cards): a white capsule 24 high with black 11.5-point semibold text, 11 points of
// padding either side; a leading glyph keeps its own size and weight, 4 points before the text, and takes
// the black too. The whole capsule takes clicks. The press feedback is CalendarPressEffect's.
namespace CalendarPillButtonStyle {

constexpr double kHeight = 24;
constexpr double kPadding = 11;
constexpr double kGlyphSpacing = 4;

QFont font();
// The width of the glyph's own box (the composer's plus: a 9.5-point bold symbol).
double glyphWidth(CalendarPainting::Glyph glyph);
// The capsule's width for a label: the padding, the glyph and its spacing, the text.
double width(const QString& text, std::optional<CalendarPainting::Glyph> glyph = std::nullopt);
void paint(QPainter& painter, const QRectF& rect, const QString& text,
           std::optional<CalendarPainting::Glyph> glyph = std::nullopt);

} // namespace CalendarPillButtonStyle

} // namespace lumrik
