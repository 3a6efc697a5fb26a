#pragma once

#include "common/FrameTween.h"
#include "markets/converter/ConverterViewModel.h"

#include <QDateTime>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>

namespace lumrik {

// The converter page's figures and reactions that need no window: where each part lies, how large an
// amount is drawn, what each side shows, and what focusing the amount field does to the model.
struct ConverterPageRules {
    static constexpr double kHorizontalPadding = 16;
    static constexpr double kVerticalPadding = 10;
    static constexpr double kHeroHeight = 80;
    static constexpr double kSwapWidth = 64;
    static constexpr double kSwapButtonSize = 36;
    static constexpr double kSearchButtonSize = 30;
    // The rate row: the rate line, 10 points, then the detail line (stale age or caption, recent pairs).
    static constexpr double kRateLineHeight = 16;
    static constexpr double kDetailLineHeight = 15;
    static constexpr double kRateRowHeight = kRateLineHeight + 10 + kDetailLineHeight;
    static constexpr double kCarouselHeight = 48;
    // How long after the amount field takes the focus a request to open the picker is ignored.
    static constexpr double kPickerSuppression = 0.2;

    // The swap mark: two opposed arrows 2.5 points above and below the origin, each halfLength to either
    // side of it, their heads half as deep.
    static QPainterPath swapArrows(double halfLength);

    struct Layout {
        QRectF content;
        QRectF fromSide;
        QRectF swapButton; // the 36-point circle, centred in its column
        QRectF toSide;
        QRectF rateRow;
        QRectF rateLine;
        QRectF detailLine;
        QRectF carousel; // the currency row along the bottom, its search button at the right end
        QRectF searchButton;
        bool operator==(const Layout&) const = default;
    };
    // The parts in a page of the given size; a page too small for them gets empty rectangles, never
    // negative ones.
    static Layout layoutFor(QSizeF page);

    // The point size of an amount drawn with text, chosen by the characters a reader counts (grapheme
    // clusters): 32 up to 6, 27 up to 8, 23 up to 10, 19 up to 13, 16 beyond.
    static double amountFontSize(const QString& text);
    // What a side shows: the typed amount on the from side; on the to side the converted amount in the
    // user's locale, or an em dash when there is none.
    static QString displayText(const ConverterViewModel& model, ConverterViewModel::Side side);
    static QString resultText(const ConverterViewModel& model);

    // The rate row's first line: the pair's rate, or why there is none.
    struct RateLine {
        QString text;
        double opacity = 0.32;
        bool isLoading = false; // drawn with a small spinner before the text
        bool operator==(const RateLine&) const = default;
    };
    static RateLine rateLine(const ConverterViewModel& model);
    // The second line: the age of a stale coin price or else the rates' caption, then the recent pairs.
    struct RateDetail {
        std::optional<QDateTime> staleSince;
        std::optional<QString> caption;
        QList<ConversionPair> pairs;
        bool isEmpty() const { return !staleSince && !caption && pairs.isEmpty(); }
    };
    static RateDetail rateDetail(const ConverterViewModel& model);
    // A recent pair's chip was clicked: both sides take the pair (when both still resolve), their quotes
    // are fetched anew and the pair moves to the front of the recent ones. The active side stays.
    static void applyRecentPair(ConverterViewModel& model, const ConversionPair& pair);
    // The slot the search button opens the picker for: the active side's.
    static ConverterViewModel::PickingSlot searchSlot(const ConverterViewModel& model);

    // The currency carousel: 40-point items 6 apart in one row, the coins, a 1-point divider when there
    // are fiat currencies too, then the fiat currencies; the row is padded so that an item can stand in
    // the middle of the strip at either end.
    static constexpr double kCarouselItemWidth = 40;
    static constexpr double kCarouselSpacing = 6;
    static constexpr double kCarouselDividerWidth = 1;
    struct CarouselStrip {
        QList<double> itemLefts; // coins first, in content coordinates
        std::optional<double> dividerLeft;
        double contentWidth = 0;
    };
    static CarouselStrip carouselStrip(int coins, int fiat, double visibleWidth);
    // The unit x of the visible strip at which the active item rests: 0.08 for the first (or only) item,
    // 0.92 for the last, the middle otherwise; none when the active currency is not in the strip.
    static std::optional<double> carouselAnchor(const QStringList& ids, const QString& activeId);
    // The scroll offset that puts the same unit x of the item (left edge itemLeft) on the anchor of the
    // visible strip, within the content.
    static double carouselOffset(double itemLeft, double anchor, double visibleWidth, double contentWidth);

    // One of the page's animations: a spring, or the short ease-out standing in for it under reduced
    // motion; how long it runs and its progress at t seconds.
    static constexpr double kReducedMotionDuration = 0.12;
    using Motion = TweenMotion;
    static Motion motion(double response, double dampingFraction, bool reduceMotion);

    // The amount field took the focus at now: an open picker closes and the from side becomes the active
    // one. Taken with the pointer (byPointer), picker requests are ignored for a moment too, so that the
    // click does not also open the picker; taken with the keyboard, the next control pressed is the user's
    // choice, however soon it comes.
    static void amountFocused(ConverterViewModel& model, const QDateTime& now, bool byPointer);
};

} // namespace lumrik
