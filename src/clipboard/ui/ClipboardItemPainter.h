#pragma once

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardItem.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace lumrik {

// How the clipboard page draws an item: white content graded by opacity on the notch's dark surface.
namespace ClipboardItemPainter {

struct RowLook {
    QString age;
    bool isConfirmed = false; // just copied back: a check mark and "Copied"
    bool isFocused = false;   // the card shows it
    bool isHovered = false;
    // How far the row is on its way to each look, 0 to 1, while it moves; none: the flags above (the pin
    // shows while hovered or pinned).
    std::optional<qreal> hover, confirm, pin;
    // The pin button's pressed look: its scale about its centre and opacity.
    qreal pinScale = 1, pinOpacity = 1;
};

// The kind glyph in a 16-point box: a colour swatch, a thumbnail or a symbol.
void paintGlyph(QPainter& painter, const QRectF& box, const ClipboardItem& item);
// One 22-point row: glyph, title, pin (while hovered or pinned), age or "Copied". While confirmed the glyph
// gives way to a check mark (growing from 0.4, the glyph shrinking to 0.6, both fading) and the age
// cross-fades into "Copied".
void paintRow(QPainter& painter, const QRectF& rect, const ClipboardItem& item, const RowLook& look);
// The pin's place in a row.
QRectF pinRect(const QRectF& row);
// The preview card: the content large, the kind (or "Copied", as far as confirmation 0 … 1 has come) with
// the age, and the description line; with chips, their strip sits between the preview and the footer.
// hintHeight: room kept under the chips for a hint (chipHintHeight).
void paintCard(QPainter& painter, const QRectF& rect, const ClipboardItem& item, const QString& age,
               qreal confirmation, bool isHovered, bool hasChips = false, qreal hintHeight = 0);

// The card's rounded surface alone, and the height of its footer (kind, age, description).
void paintCardSurface(QPainter& painter, const QRectF& rect, bool isHovered);
qreal cardFooterHeight(const ClipboardItem& item);

inline constexpr qreal kChipHeight = 20;
// The suggestion chips of a card, left to right after the row's sparkle; the first is cut to the card, a
// later one that does not fit whole is left out.
QList<QRectF> chipRects(const QRectF& card, const ClipboardItem& item, const QList<ClipboardAction>& actions,
                        qreal hintHeight = 0);
// The line under a picture's lone "Copy Text" chip that says what it does, at most two lines of 10 points:
// the height it takes in a card, and its drawing there (under the chips, over the footer).
QString textFromImageHint();
qreal chipHintHeight(const QRectF& card, const QString& hint);
QRectF chipHintRect(const QRectF& card, const ClipboardItem& item, qreal hintHeight);
void paintChipHint(QPainter& painter, const QRectF& rect, const QString& hint);
// The action running now (its chip dims, the others wait) and the one whose result the card shows.
struct ChipStates {
    std::optional<ClipboardAction> busy;
    std::optional<ClipboardAction> active;
    qreal busyOpacity = 0.6; // the busy chip's label, pulsing while its action runs
    // How far each chip is under the pointer (0 … 1, easing); when left empty, the hovered one is at 1.
    QList<qreal> hover;
};
// Where the caption after two or more chips goes (it names the chip under the pointer, else the running one).
std::optional<QRectF> chipCaptionRect(const QRectF& card, const QList<QRectF>& rects);
// The row: a sparkle, then each chip (its symbol; a chip alone also its title), then the caption when given.
void paintChips(QPainter& painter, const QList<QRectF>& rects, const QList<ClipboardAction>& actions,
                std::optional<qsizetype> hovered, const ChipStates& states = {},
                const std::optional<QRectF>& caption = std::nullopt);
// The empty and hidden states: symbol, title and body centred in rect.
void paintState(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title,
                const QString& body);
// White at an opacity, the colour of everything on the page.
QColor white(qreal opacity);
// One line of text, newlines shown as spaces, elided to fit.
void drawElided(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                const QColor& color, Qt::TextElideMode mode = Qt::ElideRight,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// Text wrapped into at most maxLines lines that fit in rect, the last one elided.
void drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                 const QColor& color, int maxLines, qreal lineSpacing = 0);
// A rounded rectangle stroked inside its edge with white at opacity.
void paintHairline(QPainter& painter, const QRectF& rect, qreal radius, qreal opacity, qreal width);

} // namespace ClipboardItemPainter

} // namespace lumrik
