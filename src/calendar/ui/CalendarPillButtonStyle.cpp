/*
 * Measures and paints a capsule button with an optional leading glyph. width and paint share the
 * font, the glyph box and the spacing constants, so a rect as wide as width returns leaves exactly
 * the padding on both sides of the label.
 */
#include "calendar/ui/CalendarPillButtonStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik::CalendarPillButtonStyle {

using CalendarPainting::Glyph;

namespace {

// The plus of a 9.5-point bold symbol: arms of 3.6 points, a 1.7-point stroke.
constexpr double kPlusBox = 9.5;

void paintGlyph(QPainter& painter, const QRectF& box, Glyph glyph)
{
    // The shared drawGlyph sizes its plus from the box: at 9.5 its arms would be about 2 points
    // long, so the plus is drawn here with fixed arms.
    if (glyph != Glyph::Plus) {
        CalendarPainting::drawGlyph(painter, box, glyph, Qt::black);
        return;
    }
    painter.save();
    painter.setPen(QPen(Qt::black, 1.7, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = box.center();
    const double arm = 3.6;
    painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    painter.restore();
}

} // namespace

QFont font()
{
    return CalendarPainting::typeface(11.5, QFont::DemiBold);
}

double glyphWidth(Glyph glyph)
{
    return glyph == Glyph::Plus ? kPlusBox : 14;
}

double width(const QString& text, std::optional<Glyph> glyph)
{
    // A 30-point text with a plus gives 11 + 13.5 + 30 + 11 = 65.5.
    const double lead = glyph ? glyphWidth(*glyph) + kGlyphSpacing : 0;
    return kPadding + lead + CalendarPainting::textWidth(text, font()) + kPadding;
}

void paint(QPainter& painter, const QRectF& rect, const QString& text, std::optional<Glyph> glyph)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(capsule, Qt::white);
    // The label is centred in the capsule (a wider capsule keeps it in the middle).
    const double labelWidth = width(text, glyph) - 2 * kPadding;
    // In a capsule 85.5 wide, a label of 43.5 starts at 21. When the capsule is too narrow, the
    // start stays at kPadding and drawText elides the text.
    double x = rect.left() + std::max(kPadding, (rect.width() - labelWidth) / 2);
    if (glyph) {
        const double box = glyphWidth(*glyph);
        paintGlyph(painter, QRectF(x, rect.center().y() - box / 2, box, box), *glyph);
        x += box + kGlyphSpacing;
    }
    CalendarPainting::drawText(painter, QRectF(x, rect.top(), rect.right() - kPadding - x, rect.height()),
                               text, font(), Qt::black);
    painter.restore();
}

} // namespace lumrik::CalendarPillButtonStyle
