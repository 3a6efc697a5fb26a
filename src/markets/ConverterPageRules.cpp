/*
 * Computes where the parts of the converter page go, how large the amount is drawn and what text
 * each side displays. The functions keep no state of their own: geometry follows from the page
 * size, and texts are read from the ConverterViewModel. Only amountFocused changes the model.
 */
#include "markets/ConverterPageRules.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace lumrik {

ConverterPageRules::Layout ConverterPageRules::layoutFor(QSizeF page)
{
    Layout layout;
    const double width = std::max(0.0, page.width() - 2 * kHorizontalPadding);
    const double height = std::max(0.0, page.height() - 2 * kVerticalPadding);
    layout.content = QRectF(kHorizontalPadding, kVerticalPadding, width, height);
    const double heroHeight = std::min(kHeroHeight, height);
    // The two sides share what the swap column leaves. When the content is narrower than
    // kSwapWidth they shrink to zero width and the column takes all of it.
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
    return layout;
}

double ConverterPageRules::amountFontSize(const QString& text)
{
    int characters = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Counts graphemes rather than UTF-16 units, so a character built from several units counts
    // once. Seven characters give 27, and empty text gives 32.
    while (finder.toNextBoundary() != -1)
        ++characters;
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

QString ConverterPageRules::resultText(std::optional<double> converted)
{
    return converted ? formatConverterValue(*converted) : QStringLiteral("\u2014");
}

QString ConverterPageRules::displayText(const ConverterViewModel& model, ConverterViewModel::Side side)
{
    if (side == ConverterViewModel::Side::From)
        return model.amountText();
    return resultText(model.convertedAmount());
}

void ConverterPageRules::amountFocused(ConverterViewModel& model, const QDateTime& now)
{
    // The suppression is set before the picker is closed. The constant is in seconds, hence the
    // factor 1000 for addMSecs.
    model.setPickerOpenSuppressedUntil(now.addMSecs(static_cast<qint64>(kPickerSuppression * 1000)));
    if (model.pickingSlot() != ConverterViewModel::PickingSlot::None)
        model.closePicker();
    model.setActiveSide(ConverterViewModel::Side::From);
}

} // namespace lumrik
