#pragma once

#include "clipboard/ClipboardItem.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik {

// How the clipboard page draws an item: white content graded by opacity on the notch's dark surface.
namespace ClipboardItemPainter {

struct RowLook {
    QString age;
    bool isConfirmed = false; // just copied back: a check mark and "Copied"
    bool isFocused = false;   // the card shows it
    bool isHovered = false;
};

// The kind glyph in a 16-point box: a colour swatch, a thumbnail or a symbol.
void paintGlyph(QPainter& painter, const QRectF& box, const ClipboardItem& item);
// One 22-point row: glyph, title, pin (while hovered or pinned), age or "Copied".
void paintRow(QPainter& painter, const QRectF& rect, const ClipboardItem& item, const RowLook& look);
// The pin's place in a row.
QRectF pinRect(const QRectF& row);
// The preview card: the content large, the kind (or "Copied") with the age, and the description line.
void paintCard(QPainter& painter, const QRectF& rect, const ClipboardItem& item, const QString& age,
               bool isConfirmed, bool isHovered);
// The empty and hidden states: symbol, title and body centred in rect.
void paintState(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title,
                const QString& body);
// A rounded rectangle stroked inside its edge with white at opacity.
void paintHairline(QPainter& painter, const QRectF& rect, qreal radius, qreal opacity, qreal width);

} // namespace ClipboardItemPainter

} // namespace lumrik
