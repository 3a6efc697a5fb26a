/*
 * Lays out and paints the clipboard's rows, preview cards, action chips and message states.
 * Nothing is kept between calls: looks, animation values and rectangles come in as arguments. For
 * a card, chipHintHeight comes first; its result goes to chipRects, chipHintRect and paintCard
 * alike, and the chip rectangles then go to chipCaptionRect and paintChips. Measuring and painting
 * are separate functions that repeat the same margins, gaps and fonts, so a change to one has to
 * be made in its partner too.
 */
#include "clipboard/ui/ClipboardItemPainter.h"

#include "common/OutsideText.h"
#include "common/ui/NotchSymbol.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace lumrik::ClipboardItemPainter {

namespace {

QColor colorOf(const HexColor& c)
{
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                            static_cast<float>(c.blue), static_cast<float>(c.alpha));
}

QString symbolFor(const ClipboardItem& item)
{
    switch (item.kind) {
    case ClipboardItem::Kind::Text:
        return QStringLiteral("text.alignleft");
    case ClipboardItem::Kind::Url:
        return QStringLiteral("link");
    case ClipboardItem::Kind::Image:
        return QStringLiteral("photo");
    case ClipboardItem::Kind::Files:
        // An empty list takes the symbol for several files, as only a count of exactly one gives
        // the single document.
        return item.files.size() == 1 ? QStringLiteral("doc") : QStringLiteral("doc.on.doc");
    }
    return {};
}

} // namespace

QColor white(qreal opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

// Line breaks become spaces so the text stays on one line. The font and the pen remain set on the
// painter, so callers save and restore around it. With Qt::ElideNone the text is not shortened and
// may run past the rectangle.
void drawElided(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                const QColor& color, Qt::TextElideMode mode, Qt::Alignment align)
{
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font);
    QString line = text;
    line.replace(u'\n', u' ');
    painter.drawText(rect, static_cast<int>(align), metrics.elidedText(line, mode, rect.width()));
}

// Text wrapped into at most maxLines lines, the last one elided.
void drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                 const QColor& color, int maxLines, qreal lineSpacing)
{
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font);
    // The layout serves only to find where the lines break; each line is then drawn separately, so
    // that the last can be swapped for an elided one.
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks inside a word only when the word does not fit on a line by itself, as with a long
    // path.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = rect.top();
    int lines = 0;
    QList<std::pair<int, int>> ranges;
    while (lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        if (y + metrics.height() > rect.bottom() + 0.5)
            break;
        ranges.append({line.textStart(), line.textLength()});
        y += metrics.height() + lineSpacing;
        ++lines;
    }
    layout.endLayout();
    y = rect.top();
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        QString part = text.mid(ranges[i].first, ranges[i].second);
        part.replace(u'\n', u' ');
        // Text is left over after the last line, so an ellipsis is added first; elidedText then
        // shortens the line only if that makes it too wide.
        if (i == ranges.size() - 1 && ranges[i].first + ranges[i].second < text.size())
            part = metrics.elidedText(part + QStringLiteral("…"), Qt::ElideRight, rect.width());
        // Drawing at a point takes the baseline, hence the ascent. Trimming removes the space at
        // which the line was broken.
        painter.drawText(QPointF(rect.left(), y + metrics.ascent()), part.trimmed());
        y += metrics.height() + lineSpacing;
    }
}

void paintHairline(QPainter& painter, const QRectF& rect, qreal radius, qreal opacity, qreal width)
{
    painter.save();
    painter.setPen(QPen(white(opacity), width));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = width / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

// Text that parses as a hex colour shows that colour, an image shows its thumbnail, and everything
// else, an image without a thumbnail included, falls through to the symbol.
void paintGlyph(QPainter& painter, const QRectF& box, const ClipboardItem& item)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (item.kind == ClipboardItem::Kind::Text) {
        if (const auto color = parseHexColor(item.text)) {
            const QRectF swatch(box.center() - QPointF(6, 6), QSizeF(12, 12));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colorOf(*color));
            painter.drawRoundedRect(swatch, 3.5, 3.5);
            paintHairline(painter, swatch, 3.5, 0.22, 0.5);
            painter.restore();
            return;
        }
    }
    if (item.kind == ClipboardItem::Kind::Image && !item.thumbnail.isNull()) {
        QPainterPath clip;
        clip.addRoundedRect(box, 3.5, 3.5);
        painter.setClipPath(clip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Fills the box and lets the clip cut the rest: a thumbnail of 200 by 100 in a box of 16
        // by 16 becomes 32 by 16, losing 8 on either side.
        const QSizeF size = QSizeF(item.thumbnail.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size),
                          item.thumbnail);
        // The clip goes before the outline is drawn, so the rounded path does not cut into it.
        // restore() then brings back any clip the caller had set.
        painter.setClipping(false);
        paintHairline(painter, box, 3.5, 0.18, 0.5);
        painter.restore();
        return;
    }
    NotchSymbol::paint(painter, box, symbolFor(item), white(0.5), 10.5);
    painter.restore();
}

QRectF pinRect(const QRectF& row)
{
    // Left of the age column.
    return QRectF(row.right() - 8 - 34 - 8 - 16, row.center().y() - 11, 16, 22);
}

namespace {

// Draws with painter scaled about the centre of box and its opacity multiplied; nothing when invisible.
void paintScaled(QPainter& painter, const QRectF& box, qreal scale, qreal opacity,
                 const std::function<void()>& paint)
{
    if (opacity <= 0)
        return;
    painter.save();
    // Scaling works about the origin, so the centre of the box is moved there and back.
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    // Multiplied into the current opacity, so a fading parent fades this too. The cap at 1 takes
    // care of animation values that overshoot.
    painter.setOpacity(painter.opacity() * std::min<qreal>(opacity, 1));
    paint();
    painter.restore();
}

} // namespace

// Each animated value in the look is optional; without it the plain flag decides, as 0 or 1. A
// still row and a row in motion thus take the same path.
void paintRow(QPainter& painter, const QRectF& rect, const ClipboardItem& item, const RowLook& look)
{
    const qreal hover = std::clamp<qreal>(look.hover.value_or(look.isHovered ? 1 : 0), 0, 1);
    // Kept unclamped for the scales below, so a spring may overshoot in size; the clamped copy
    // serves the opacities, which must stay within 0 and 1.
    const qreal confirm = look.confirm.value_or(look.isConfirmed ? 1 : 0);
    const qreal confirmSeen = std::clamp<qreal>(confirm, 0, 1);
    const qreal pinSeen = std::clamp<qreal>(look.pin.value_or(look.isHovered || item.isPinned ? 1 : 0), 0, 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (hover > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(0.08 * hover));
        painter.drawRoundedRect(rect, 6, 6);
    }
    const QRectF inner = rect.adjusted(8, 0, -8, 0);
    const QRectF glyph(inner.left(), rect.center().y() - 8, 16, 16);
    // The glyph shrinks away while the check mark grows in the same place. Halfway, the glyph is
    // at scale 0.8 and the mark at 0.7, both at half opacity; at the end only the mark is left, at
    // full size.
    paintScaled(painter, glyph, 0.6 + 0.4 * (1 - confirm), 1 - confirmSeen,
                [&] { paintGlyph(painter, glyph, item); });
    paintScaled(painter, glyph, 0.4 + 0.6 * confirm, confirmSeen,
                [&] { NotchSymbol::paint(painter, glyph, QStringLiteral("checkmark"), white(1.0), 10); });
    const QFont ageFont = notchBannerFont(11, QFont::Medium);
    const QFontMetricsF ageMetrics(ageFont);
    const QString copied = QCoreApplication::translate("ClipboardNotchView", "Copied");
    // The column is never narrower than 34. Only texts that show are measured, so while one fades
    // into the other the column fits the wider of both.
    qreal ageWidth = 34;
    if (confirmSeen < 1)
        ageWidth = std::max(ageWidth, ageMetrics.horizontalAdvance(look.age));
    if (confirmSeen > 0)
        ageWidth = std::max(ageWidth, ageMetrics.horizontalAdvance(copied));
    const QRectF ageRect(inner.right() - ageWidth, rect.top(), ageWidth, rect.height());
    // setOpacity replaces the value instead of multiplying it, so the starting opacity is kept
    // here, worked into each pass and put back before the pin, which multiplies onto it.
    const qreal opacity = painter.opacity();
    for (const auto& [text, alpha, seen] :
         {std::tuple{look.age, 0.5, 1 - confirmSeen}, std::tuple{copied, 0.8, confirmSeen}}) {
        if (seen <= 0)
            continue;
        painter.setOpacity(opacity * seen);
        drawElided(painter, ageRect, text, ageFont, white(alpha), Qt::ElideNone,
                   Qt::AlignRight | Qt::AlignVCenter);
    }
    painter.setOpacity(opacity);
    const QRectF pin = pinRect(rect);
    paintScaled(painter, pin, look.pinScale, pinSeen * look.pinOpacity, [&] {
        NotchSymbol::paint(painter, pin, item.isPinned ? QStringLiteral("pin.fill") : QStringLiteral("pin"),
                           white(item.isPinned ? 0.7 : 0.5), 9);
    });
    const qreal titleLeft = glyph.right() + 8;
    // The title gives way to the pin as soon as the pin shows at all, and otherwise runs up to the
    // age. In a narrow row its width stops at 0 instead of turning negative.
    const qreal titleRight = pinSeen > 0 ? pin.left() : ageRect.left();
    const QRectF title(titleLeft, rect.top(), std::max<qreal>(0, titleRight - 8 - titleLeft), rect.height());
    // Hover and keyboard focus brighten the title alike, and the stronger counts, so both together
    // do not add up: the opacity runs from 0.82 to 0.95.
    const qreal bright = std::max<qreal>(hover, look.isFocused ? 1 : 0);
    drawElided(painter, title, OutsideText::forOneLine(item.rowTitle()), notchBannerFont(12, QFont::Medium),
               white(0.82 + 0.13 * bright));
    painter.restore();
}

namespace {

// The row's leading sparkle and the gaps between what the row holds.
constexpr qreal kChipRowSymbolWidth = 12;
constexpr qreal kChipSpacing = 4;
constexpr qreal kChipMinWidth = 26;
constexpr qreal kChipSymbolSize = 10;

QString chipSymbol(ClipboardAction action)
{
    switch (action) {
    case ClipboardAction::AddToCalendar:
        return QStringLiteral("calendar.badge.plus");
    case ClipboardAction::Translate:
        return QStringLiteral("translate");
    case ClipboardAction::Summarize:
        return QStringLiteral("text.append");
    case ClipboardAction::TextFromImage:
        return QStringLiteral("text.viewfinder");
    case ClipboardAction::Tidy:
        return QStringLiteral("wand.and.sparkles");
    }
    return {};
}

// chipRects measures titles in this font and paintChips draws them in it; were they to differ,
// chips would be too wide or would elide their own title.
QFont chipTitleFont()
{
    return notchBannerFont(10.5, QFont::DemiBold);
}

// Used both to measure and to draw, so the chip is wide enough for this text before the action
// starts and does not change its size when it does.
QString readingText()
{
    return QCoreApplication::translate("ClipboardNotchView", "Reading Text\u2026");
}

// The footer's height: the kind line and the description line, if any.
qreal footerHeight(const ClipboardItem& item)
{
    // The fonts and the gap of 1 must match paintCard, which works out the same height for itself;
    // otherwise chips and hint would drift away from the footer.
    const qreal headerHeight = QFontMetricsF(notchBannerFont(12, QFont::DemiBold)).height();
    const qreal detailHeight = QFontMetricsF(notchBannerFont(11, QFont::Medium)).height();
    return headerHeight + (item.detailLine() ? 1 + detailHeight : 0);
}

} // namespace

QString textFromImageHint()
{
    return QCoreApplication::translate("ClipboardNotchView",
                                       "Reads the text in this image on this computer and copies it");
}

qreal chipHintHeight(const QRectF& card, const QString& hint)
{
    // 0 means no hint to chipRects and paintCard, which then leave out its gap as well.
    if (hint.isEmpty())
        return 0;
    const QFontMetricsF metrics(notchBannerFont(10, QFont::Medium));
    const qreal width = std::max<qreal>(1, card.width() - 20);
    // Wraps in a box far higher than needed to learn the natural height. The 20 taken off the
    // width are the card's margins of 10 on either side.
    const qreal needed = metrics.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, hint).height();
    // Turns the height into whole lines and allows no more than the two that paintChipHint draws:
    // a hint that needs three is given room for two and elided there.
    const int lines = std::clamp(static_cast<int>(std::round(needed / metrics.lineSpacing())), 1, 2);
    // Rounded up, so the last line passes the height test in drawWrapped.
    return std::ceil(lines * metrics.height());
}

QRectF chipHintRect(const QRectF& card, const ClipboardItem& item, qreal hintHeight)
{
    const QRectF inner = card.adjusted(10, 10, -10, -10);
    // Sits 6 above the footer, the same distance that chipRects leaves below the chips when there
    // is no hint.
    return QRectF(inner.left(), inner.bottom() - footerHeight(item) - 6 - hintHeight, inner.width(),
                  hintHeight);
}

void paintChipHint(QPainter& painter, const QRectF& rect, const QString& hint)
{
    painter.save();
    // Two lines without extra spacing, as chipHintHeight assumes. drawWrapped changes the pen and
    // the font, hence the save and restore.
    drawWrapped(painter, rect, hint, notchBannerFont(10, QFont::Medium), white(0.4), 2, 0);
    painter.restore();
}

// The result may be shorter than actions but keeps their order from the front, so the rectangle at
// an index belongs to the action at that index.
QList<QRectF> chipRects(const QRectF& card, const ClipboardItem& item, const QList<ClipboardAction>& actions,
                        qreal hintHeight)
{
    const QRectF inner = card.adjusted(10, 10, -10, -10);
    // Built from the bottom up. With a card that ends at 200, a footer of 30 and a hint of 26, the
    // chips end at 190 - 30 - 6 - 30 = 124, and the hint starts 4 below them, at 128.
    const qreal top =
        inner.bottom() - footerHeight(item) - 6 - (hintHeight > 0 ? hintHeight + 4 : 0) - kChipHeight;
    const QFontMetricsF metrics(chipTitleFont());
    QList<QRectF> rects;
    // Leaves room for the leading sparkle, which paintChips places by going back the same distance
    // from the first chip.
    qreal x = inner.left() + kChipRowSymbolWidth + kChipSpacing;
    // A chip alone shows its title after its symbol (wide enough for what it says while it runs); chips
    // side by side show their symbols, and the caption after them names the one under the pointer.
    const bool alone = actions.size() == 1;
    for (const ClipboardAction action : actions) {
        qreal w = kChipMinWidth;
        if (alone) {
            qreal title = metrics.horizontalAdvance(ClipboardActions::title(action));
            if (action == ClipboardAction::TextFromImage)
                title = std::max(title, metrics.horizontalAdvance(readingText()));
            // Padding of 8 at both ends, the symbol, a gap and the title: a title 60.2 wide gives
            // 90.2, rounded up to 91 so that it is not elided for a fraction of a pixel.
            w = std::max(kChipMinWidth, std::ceil(8 + kChipSymbolSize + kChipSpacing + title + 8));
        }
        // The first chip is cut to the card (its title elided) rather than left out: a long title, as in
        // German, would leave a narrow card without its only suggestion. Later ones come whole or not at all.
        if (rects.isEmpty())
            w = std::min(w, std::floor(inner.right() - x));
        // Half a pixel is allowed for rounding. With 50 of room, the first symbol chip takes 26;
        // the second would end at 56 and is left out, and all after it too.
        if (x + w > inner.right() + 0.5)
            break;
        rects << QRectF(x, top, w, kChipHeight);
        x += w + kChipSpacing;
    }
    return rects;
}

std::optional<QRectF> chipCaptionRect(const QRectF& card, const QList<QRectF>& rects)
{
    // One rectangle gets no caption, even when more actions were asked for and found no room.
    if (rects.size() < 2)
        return std::nullopt;
    const QRectF inner = card.adjusted(10, 10, -10, -10);
    const qreal left = rects.last().right() + kChipSpacing;
    // Takes what is left of the row after the last chip, which may be nothing; the width then
    // stays at 0.
    return QRectF(left, rects.last().top(), std::max(0.0, inner.right() - left), kChipHeight);
}

void paintChips(QPainter& painter, const QList<QRectF>& rects, const QList<ClipboardAction>& actions,
                std::optional<qsizetype> hovered, const ChipStates& states,
                const std::optional<QRectF>& caption)
{
    if (rects.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    NotchSymbol::paint(painter,
                       QRectF(rects.first().left() - kChipSpacing - kChipRowSymbolWidth, rects.first().top(),
                              kChipRowSymbolWidth, kChipHeight),
                       QStringLiteral("sparkles"), white(0.4), 9.5);
    // Both counts matter. When two actions were given and only one chip fitted, chipRects sized it
    // for a symbol, so it must not be drawn with a title.
    const bool alone = rects.size() == 1 && actions.size() == 1;
    for (qsizetype i = 0; i < rects.size() && i < actions.size(); ++i) {
        const QRectF& chip = rects.at(i);
        const ClipboardAction action = actions.at(i);
        // active and busy are optional, and an empty one equals no action, so both flags are false
        // when nothing is going on.
        const bool active = states.active == action;
        const bool busy = states.busy == action;
        // Another action is running: this chip waits.
        const bool waiting = states.busy && !busy;
        // A waiting chip does not react to the pointer. Otherwise the animated value counts if the
        // list has one for this chip, and the hovered index decides if not.
        const qreal hover = waiting                   ? 0.0
                            : i < states.hover.size() ? std::clamp(states.hover.at(i), 0.0, 1.0)
                                                      : (hovered == i ? 1.0 : 0.0);
        if (active)
            painter.setBrush(QColor::fromRgbF(200 / 255.0f, 36 / 255.0f, 47 / 255.0f, 0.55f));
        else
            painter.setBrush(white(0.09 + 0.07 * hover));
        painter.drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
        // The label's brightness; while its action runs the symbol pulses instead.
        const qreal label = waiting ? 0.35 : active ? 0.95 : 0.72 + 0.23 * hover;
        const qreal opacity = busy ? states.busyOpacity : label;
        if (!alone) {
            NotchSymbol::paint(painter, chip, chipSymbol(action), white(opacity), kChipSymbolSize);
            continue;
        }
        const QString title = busy && action == ClipboardAction::TextFromImage
                                  ? readingText()
                                  : ClipboardActions::title(action);
        const qreal titleWidth = QFontMetricsF(chipTitleFont()).horizontalAdvance(title);
        // Symbol and title are centred as one group. In a chip 100 wide with a title of 50 the
        // group is 64 wide and starts 32 left of the centre. In a chip that was cut, the group is
        // held to the padding and the title is elided.
        const qreal labelWidth = std::min(chip.width() - 16, kChipSymbolSize + kChipSpacing + titleWidth);
        const qreal left = chip.center().x() - labelWidth / 2;
        NotchSymbol::paint(painter, QRectF(left, chip.top(), kChipSymbolSize, chip.height()),
                           chipSymbol(action), white(opacity), kChipSymbolSize);
        const qreal textLeft = left + kChipSymbolSize + kChipSpacing;
        drawElided(painter, QRectF(textLeft, chip.top(), chip.right() - 8 - textLeft, chip.height()), title,
                   chipTitleFont(), white(label), Qt::ElideRight, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Side by side, the chips are named after them: the one under the pointer, else the one running.
    if (caption && !alone) {
        // The hovered index is checked against the list before use, as it may come from a longer
        // one. With neither a hovered nor a running chip, no caption is drawn.
        std::optional<ClipboardAction> named;
        if (hovered && *hovered < actions.size())
            named = actions.at(*hovered);
        else
            named = states.busy;
        if (named)
            drawElided(painter, *caption, ClipboardActions::title(*named),
                       notchBannerFont(10.5, QFont::Medium), white(0.55), Qt::ElideRight,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.restore();
}

qreal cardFooterHeight(const ClipboardItem& item)
{
    return footerHeight(item);
}

void paintCardSurface(QPainter& painter, const QRectF& rect, bool isHovered)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(isHovered ? 0.1 : 0.07));
    painter.drawRoundedRect(rect, 12, 12);
    painter.restore();
}

// hasChips and hintHeight must agree with what chipRects was given, or the preview would run under
// the chips. A hint height counts only when there are chips.
void paintCard(QPainter& painter, const QRectF& rect, const ClipboardItem& item, const QString& age,
               qreal confirmation, bool isHovered, bool hasChips, qreal hintHeight)
{
    paintCardSurface(painter, rect, isHovered);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF inner = rect.adjusted(10, 10, -10, -10);

    // Footer: kind (or "Copied") with the age, then the description.
    const QFont headerFont = notchBannerFont(12, QFont::DemiBold);
    const QFont detailFont = notchBannerFont(11, QFont::Medium);
    const qreal headerHeight = QFontMetricsF(headerFont).height();
    const qreal detailHeight = QFontMetricsF(detailFont).height();
    const std::optional<QString> detail = item.detailLine();
    // The same sum as the footerHeight function, which this variable hides within the method; the
    // chips are placed by the other one.
    const qreal footerHeight = headerHeight + (detail ? 1 + detailHeight : 0);
    const QRectF footer(inner.left(), inner.bottom() - footerHeight, inner.width(), footerHeight);
    const QRectF headerLine(footer.left(), footer.top(), footer.width(), headerHeight);
    // The kind gives way to "Copied" and its check mark as the confirmation comes (a spring may overshoot).
    const qreal confirmed = std::clamp<qreal>(confirmation, 0, 1);
    const qreal ageWidth = QFontMetricsF(detailFont).horizontalAdvance(age);
    // Ends 6 before the age, which is never elided, so a long kind label is the one to give way.
    const QRectF kindLine = headerLine.adjusted(0, 0, -(ageWidth + 6), 0);
    // Both labels are drawn during the change: at a confirmation of 0.25 the kind has an opacity
    // of 0.69 and "Copied" 0.23.
    if (confirmed < 1)
        drawElided(painter, kindLine, item.kindLabel(), headerFont, white(0.92 * (1 - confirmed)));
    if (confirmed > 0) {
        const QString copied = QCoreApplication::translate("ClipboardNotchView", "Copied");
        drawElided(painter, kindLine, copied, headerFont, white(0.92 * confirmed));
        // The check mark follows the measured width of the word, because its translations differ
        // in length.
        const qreal copiedWidth = QFontMetricsF(headerFont).horizontalAdvance(copied);
        NotchSymbol::paint(painter,
                           QRectF(headerLine.left() + copiedWidth + 5, headerLine.top(), 12, headerHeight),
                           QStringLiteral("checkmark"), white(0.92 * confirmed), 10);
    }
    drawElided(painter, headerLine, age, detailFont, white(0.5), Qt::ElideNone,
               Qt::AlignRight | Qt::AlignVCenter);
    if (detail)
        drawElided(painter, QRectF(footer.left(), headerLine.bottom() + 1, footer.width(), detailHeight),
                   *detail, detailFont, white(0.45), Qt::ElideMiddle);

    // The preview above the footer.
    const qreal previewBottom = footer.top() - 8 - (hasChips ? kChipHeight + 6 : 0) -
                                (hasChips && hintHeight > 0 ? hintHeight + 4 : 0);
    const QRectF preview(inner.left(), inner.top(), inner.width(),
                         std::max<qreal>(0, previewBottom - inner.top()));
    switch (item.kind) {
    case ClipboardItem::Kind::Text:
        if (const auto color = parseHexColor(item.text)) {
            painter.setBrush(colorOf(*color));
            painter.drawRoundedRect(preview, 8, 8);
            paintHairline(painter, preview, 8, 0.14, 1);
        } else {
            // At most six lines are shown, so only the first 400 code units are laid out, which
            // bounds the work however long the copied text is.
            drawWrapped(painter, preview, item.text.left(400), notchBannerFont(11, QFont::Normal),
                        white(0.78), 6, 1.5);
        }
        break;
    case ClipboardItem::Kind::Url: {
        const QRectF circle(preview.left(), preview.top(), 28, 28);
        painter.setBrush(white(0.08));
        painter.drawEllipse(circle);
        NotchSymbol::paint(painter, circle, QStringLiteral("link"), white(0.7), 13);
        const QFont hostFont = notchBannerFont(13, QFont::DemiBold);
        // A URL without a host, such as a mailto link, shows its full text here instead of an
        // empty line.
        QString host = item.url.host(QUrl::FullyDecoded);
        if (host.isEmpty())
            host = item.url.toString(QUrl::FullyEncoded);
        const qreal hostTop = circle.bottom() + 4 + 3;
        const qreal hostHeight = QFontMetricsF(hostFont).height();
        drawElided(painter, QRectF(preview.left(), hostTop, preview.width(), hostHeight), host, hostFont,
                   white(0.92));
        const QString path = item.url.path(QUrl::FullyDecoded);
        // A path of a single "/" says nothing and is left out.
        if (path.size() >= 2)
            drawWrapped(painter,
                        QRectF(preview.left(), hostTop + hostHeight + 3, preview.width(),
                               std::max<qreal>(0, preview.bottom() - hostTop - hostHeight - 3)),
                        path, notchBannerFont(11, QFont::Medium), white(0.5), 2);
        break;
    }
    case ClipboardItem::Kind::Image:
        if (!item.thumbnail.isNull()) {
            // Shows the whole image, unlike the small glyph, which crops it: 400 by 100 in a
            // preview of 200 by 100 becomes 200 by 50, centred. The clip follows the image and not
            // the preview, so it is the image's own corners that are rounded.
            const QSizeF size = QSizeF(item.thumbnail.size()).scaled(preview.size(), Qt::KeepAspectRatio);
            const QRectF target(preview.center() - QPointF(size.width() / 2, size.height() / 2), size);
            QPainterPath clip;
            clip.addRoundedRect(target, 6, 6);
            painter.setClipPath(clip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, item.thumbnail);
            painter.setClipping(false);
        } else {
            NotchSymbol::paint(painter, preview, QStringLiteral("photo"), white(0.45), 22);
        }
        break;
    case ClipboardItem::Kind::Files: {
        const QRectF icon(preview.left(), preview.top(), 44, 44);
        NotchSymbol::paint(painter, icon, symbolFor(item), white(0.55), 26);
        // An empty list is caught before first() is called, which needs an element. With several
        // files only the first one's name is shown.
        const QString name = item.files.isEmpty() ? QCoreApplication::translate("ClipboardNotchView", "Files")
                                                  : item.files.first().fileName(QUrl::FullyDecoded);
        drawWrapped(painter,
                    QRectF(preview.left(), icon.bottom() + 6, preview.width(),
                           std::max<qreal>(0, preview.bottom() - icon.bottom() - 6)),
                    name, notchBannerFont(12, QFont::Medium), white(0.88), 2);
        break;
    }
    }
    painter.restore();
}

void paintState(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title,
                const QString& body)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont titleFont = notchBannerFont(13, QFont::Medium);
    const QFont bodyFont = notchBannerFont(11, QFont::Medium);
    // Each line is drawn and elided separately. An empty body still splits into one empty line, so
    // it takes the height of one.
    const QStringList bodyLines = body.split(u'\n');
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    const qreal bodyLine = QFontMetricsF(bodyFont).height() + 2;
    // The height of the whole block, used to centre it. The steps added to y below must sum to the
    // same: the symbol, a gap, the title, a gap and the body lines.
    const qreal total = 22 + 8 + titleHeight + 8 + bodyLine * static_cast<qreal>(bodyLines.size());
    qreal y = rect.center().y() - total / 2;
    NotchSymbol::paint(painter, QRectF(rect.left(), y, rect.width(), 22), symbol, white(0.4), 22);
    y += 22 + 8;
    drawElided(painter, QRectF(rect.left(), y, rect.width(), titleHeight), title, titleFont, white(0.8),
               Qt::ElideRight, Qt::AlignCenter);
    y += titleHeight + 8;
    for (const QString& line : bodyLines) {
        drawElided(painter, QRectF(rect.left(), y, rect.width(), bodyLine), line, bodyFont, white(0.42),
                   Qt::ElideRight, Qt::AlignCenter);
        y += bodyLine;
    }
    painter.restore();
}

} // namespace lumrik::ClipboardItemPainter
