/*
 * Works out what the converter page shows and where, keeping no state of its own. Geometry comes
 * from the page size alone, while texts and opacities are read from the ConverterViewModel;
 * amountFocused() and applyRecentPair() are the two functions that change the model. For the
 * carousel, carouselStrip() places the items, carouselAnchor() picks where the active one should
 * sit, and carouselOffset() turns both into a scroll position.
 */
#include "markets/converter/ConverterPageRules.h"

#include "common/NotchAnimation.h"
#include "platform/GraphemeCount.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumrik {

namespace {} // namespace

// Sizes are clamped at zero and tops at the content's bottom, so a page smaller than its padding
// gives empty rectangles rather than negative ones.
ConverterPageRules::Layout ConverterPageRules::layoutFor(QSizeF page)
{
    Layout layout;
    const double width = std::max(0.0, page.width() - 2 * kHorizontalPadding);
    const double height = std::max(0.0, page.height() - 2 * kVerticalPadding);
    layout.content = QRectF(kHorizontalPadding, kVerticalPadding, width, height);
    const double heroHeight = std::min(kHeroHeight, height);
    // The two sides share equally what the swap column leaves. In a page narrower than that column
    // both sides become empty and the column shrinks to the width there is.
    const double sideWidth = std::max(0.0, (width - kSwapWidth) / 2);
    const double swapWidth = std::min(kSwapWidth, width);
    const double top = layout.content.top();
    layout.fromSide = QRectF(layout.content.left(), top, sideWidth, heroHeight);
    const double swapLeft = layout.fromSide.right();
    const double button = std::min({kSwapButtonSize, swapWidth, heroHeight});
    layout.swapButton =
        QRectF(swapLeft + (swapWidth - button) / 2, top + (heroHeight - button) / 2, button, button);
    layout.toSide = QRectF(swapLeft + swapWidth, top, sideWidth, heroHeight);
    // The rate row sits 8 points below the hero at least, and never below the content.
    const double rateTop = std::min(top + heroHeight + 8, layout.content.bottom());
    const double rateHeight = std::min(kRateRowHeight, layout.content.bottom() - rateTop);
    layout.rateRow = QRectF(layout.content.left(), rateTop, width, std::max(0.0, rateHeight));
    layout.rateLine =
        QRectF(layout.rateRow.topLeft(), QSizeF(width, std::min(kRateLineHeight, layout.rateRow.height())));
    // Measured from the full rate line height, even where the rate line itself was cut short.
    const double detailTop = std::min(rateTop + kRateLineHeight + 10, layout.content.bottom());
    layout.detailLine =
        QRectF(layout.content.left(), detailTop, width,
               std::max(0.0, std::min(kDetailLineHeight, layout.content.bottom() - detailTop)));
    // The carousel keeps to the bottom of the content, below the rate row.
    const double carouselHeight = std::max(0.0, std::min(kCarouselHeight, layout.content.bottom() - rateTop));
    layout.carousel =
        QRectF(layout.content.left(), layout.content.bottom() - carouselHeight, width, carouselHeight);
    const double search = std::min({kSearchButtonSize, carouselHeight, width});
    layout.searchButton =
        QRectF(layout.carousel.right() - search, layout.carousel.center().y() - search / 2, search, search);
    return layout;
}

// Steps the size down as the text grows, counting graphemes as the reader sees them: "1,234.56"
// has 8 and gets 27, "12,345.67" has 9 and gets 23. Counting to 14 is enough, since anything past
// 13 gets the smallest size.
double ConverterPageRules::amountFontSize(const QString& text)
{
    const qsizetype characters = graphemeCount(text, 14);
    if (characters <= 6)
        return 32;
    if (characters <= 8)
        return 27;
    if (characters <= 10)
        return 23;
    if (characters <= 13)
        return 19;
    return 16;
}

QString ConverterPageRules::resultText(const ConverterViewModel& model)
{
    const std::optional<double> converted = model.convertedAmount();
    return converted ? formatConverterAmount(*converted, model.toCurrency()) : QStringLiteral("\u2014");
}

QString ConverterPageRules::displayText(const ConverterViewModel& model, ConverterViewModel::Side side)
{
    if (side == ConverterViewModel::Side::From)
        return model.amountText();
    return resultText(model);
}

void ConverterPageRules::amountFocused(ConverterViewModel& model, const QDateTime& now, bool byPointer)
{
    // kPickerSuppression is in seconds and the model takes a moment in time, hence the factor
    // 1000. Focus that did not come from the pointer leaves an earlier deadline as it was.
    if (byPointer)
        model.setPickerOpenSuppressedUntil(now.addMSecs(static_cast<qint64>(kPickerSuppression * 1000)));
    if (model.pickingSlot() != ConverterViewModel::PickingSlot::None)
        model.closePicker();
    model.setActiveSide(ConverterViewModel::Side::From);
}

ConverterPageRules::RateLine ConverterPageRules::rateLine(const ConverterViewModel& model)
{
    // A rate wins over the quote state: while there is one it stays on show, dimmed from 0.5 to
    // 0.25 when stale, even if a new quote is loading.
    if (const auto rate = model.rateText())
        return {*rate, model.staleSince() ? 0.25 : 0.5, false};
    const auto state = model.pairQuoteState();
    if (state && state->state == ConverterCoinQuote::State::Loading)
        return {QCoreApplication::translate("ConverterPage", "Loading prices\u2026"), 0.32, true};
    if (state && state->state == ConverterCoinQuote::State::Unavailable)
        return {QCoreApplication::translate("ConverterPage", "Price unavailable"), 0.32, false};
    return {QCoreApplication::translate("ConverterPage", "Rates unavailable"), 0.32, false};
}

ConverterPageRules::RateDetail ConverterPageRules::rateDetail(const ConverterViewModel& model)
{
    RateDetail detail;
    // A stale time counts only beside a rate. Without one the caption is filled in instead, so the
    // detail never carries both.
    if (model.rateText())
        detail.staleSince = model.staleSince();
    if (!detail.staleSince)
        detail.caption = model.ratesCaption();
    detail.pairs = model.visibleRecentPairs();
    return detail;
}

void ConverterPageRules::applyRecentPair(ConverterViewModel& model, const ConversionPair& pair)
{
    if (pair.fromId == pair.toId)
        return;
    // Both currencies are resolved before the model is touched, so a pair with one unknown half
    // changes nothing.
    const auto from = model.resolveCurrency(pair.fromId, pair.fromSymbol);
    const auto to = model.resolveCurrency(pair.toId, pair.toSymbol);
    if (!from || !to)
        return;
    model.setFromCurrency(*from);
    model.setToCurrency(*to);
    model.requestQuote(*from, true);
    model.requestQuote(*to, true);
    // Takes no arguments and works from the model, so it has to follow both setters.
    model.recordCurrentPair();
}

ConverterViewModel::PickingSlot ConverterPageRules::searchSlot(const ConverterViewModel& model)
{
    return model.activeSide() == ConverterViewModel::Side::To ? ConverterViewModel::PickingSlot::To
                                                              : ConverterViewModel::PickingSlot::From;
}

// Two open strokes about the origin, the upper pointing right and the lower left. With halfLength
// 6 the head is 3, so the upper tip runs (3, -5.5), (6, -2.5), (3, 0.5).
QPainterPath ConverterPageRules::swapArrows(double halfLength)
{
    const double head = halfLength / 2;
    QPainterPath arrows;
    arrows.moveTo(-halfLength, -2.5);
    arrows.lineTo(halfLength, -2.5);
    arrows.moveTo(halfLength - head, -2.5 - head);
    arrows.lineTo(halfLength, -2.5);
    arrows.lineTo(halfLength - head, -2.5 + head);
    arrows.moveTo(halfLength, 2.5);
    arrows.lineTo(-halfLength, 2.5);
    arrows.moveTo(-halfLength + head, 2.5 - head);
    arrows.lineTo(-halfLength, 2.5);
    arrows.lineTo(-halfLength + head, 2.5 + head);
    return arrows;
}

ConverterPageRules::CarouselStrip ConverterPageRules::carouselStrip(int coins, int fiat, double visibleWidth)
{
    CarouselStrip strip;
    // The same inset is used at both ends. It leaves room for the end items to come near the
    // middle, and falls to 10 when the view is no wider than an item.
    const double inset = std::max((visibleWidth - kCarouselItemWidth) / 2, 0.0) + 10;
    double x = inset;
    const auto place = [&](double width) {
        // Puts a gap before everything but the first piece placed, which is the one that starts at
        // the inset.
        if (x > inset)
            x += kCarouselSpacing;
        const double left = x;
        x += width;
        return left;
    };
    for (int i = 0; i < coins; ++i)
        strip.itemLefts.append(place(kCarouselItemWidth));
    // The divider stands only between two non-empty groups and is not in itemLefts, so fiat item i
    // is always at index coins + i.
    if (coins > 0 && fiat > 0)
        strip.dividerLeft = place(kCarouselDividerWidth);
    for (int i = 0; i < fiat; ++i)
        strip.itemLefts.append(place(kCarouselItemWidth));
    strip.contentWidth = x + inset;
    return strip;
}

ConverterPageRules::Motion ConverterPageRules::motion(double response, double dampingFraction,
                                                      bool reduceMotion)
{
    if (reduceMotion)
        return {kReducedMotionDuration, [](double t) {
                    // Eases out: halfway through the time, 1 - 0.5 * 0.5 gives 0.75 of the way.
                    const double x = std::clamp(t / kReducedMotionDuration, 0.0, 1.0);
                    return 1 - (1 - x) * (1 - x);
                }};
    const NotchAnimation spring = NotchAnimation::spring(response, dampingFraction);
    // The spring is captured by value because the returned curve outlives this call.
    return {spring.settleTime(), [spring](double t) { return spring.progress(t); }};
}

std::optional<double> ConverterPageRules::carouselAnchor(const QStringList& ids, const QString& activeId)
{
    const qsizetype index = ids.indexOf(activeId);
    if (index < 0)
        return std::nullopt;
    // Tested before the last position, so a lone item gets 0.08.
    if (index == 0)
        return 0.08;
    if (index == ids.size() - 1)
        return 0.92;
    return 0.5;
}

double ConverterPageRules::carouselOffset(double itemLeft, double anchor, double visibleWidth,
                                          double contentWidth)
{
    // Lines up the point at the anchor's fraction of the item with the same fraction of the view.
    // With anchor 0.5, a view 300 wide and an item centred at 400, the offset is 250; content 500
    // wide then limits it to 200.
    const double offset = itemLeft + anchor * kCarouselItemWidth - anchor * visibleWidth;
    // The inner max keeps the upper bound from dropping below zero when the content is narrower
    // than the view, as std::clamp needs ordered bounds.
    return std::clamp(offset, 0.0, std::max(contentWidth - visibleWidth, 0.0));
}

} // namespace lumrik
