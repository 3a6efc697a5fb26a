/*
 * Derives the texts, opacities, scale and part positions of the file-drop chooser from its fields.
 * The texts and the subtitle opacity follow the flags and switch at once, while drawnActivity()
 * and drawnScale() follow the spring values when present and fall back to the flags otherwise.
 * layout() depends on the area alone.
 */
#include "notch/CompactFileDropChooser.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumrik {

QString CompactFileDropChooser::headerText() const
{
    if (statusMessage)
        return *statusMessage;
    // An uncounted drag falls back to describing the tray; a counted one is described itself,
    // whatever the tray holds.
    if (dragFileCount <= 0) {
        if (trayCount == 0)
            return QCoreApplication::translate("CompactFileDropChooser", "Release over the card to keep it");
        if (trayCount == 1)
            return QCoreApplication::translate("CompactFileDropChooser", "1 file in Files Tray");
        return QCoreApplication::translate("CompactFileDropChooser", "%n files in Files Tray", nullptr,
                                           trayCount);
    }
    if (dragFileCount == 1)
        return QCoreApplication::translate("CompactFileDropChooser",
                                           "1 file \u00B7 release over the card to keep");
    return QCoreApplication::translate(
        "CompactFileDropChooser", "%n files \u00B7 release over the card to keep", nullptr, dragFileCount);
}

QString CompactFileDropChooser::cardTitle() const
{
    return QCoreApplication::translate("CompactFileDropChooser", "Files Tray");
}

QString CompactFileDropChooser::cardSubtitle() const
{
    if (isConfirmed())
        return QCoreApplication::translate("CompactFileDropChooser", "Added");
    if (trayCount != 0)
        return QCoreApplication::translate("CompactFileDropChooser", "%n saved", nullptr, trayCount);
    return QCoreApplication::translate("CompactFileDropChooser", "Keep for later");
}

QString CompactFileDropChooser::symbol() const
{
    return isConfirmed() ? QStringLiteral("checkmark") : QStringLiteral("tray.full.fill");
}

double CompactFileDropChooser::drawnActivity() const
{
    const double highlight = highlightMotion.value_or(isTrayTargeted ? 1 : 0);
    const double confirmation = confirmationMotion.value_or(isConfirmed() ? 1 : 0);
    // The stronger of the two motions sets the accent, so it stays in when a drop ends the
    // highlight while the confirmation rises. The clamp cuts spring overshoot: 1.04 draws as 1.
    return std::clamp(std::max(highlight, confirmation), 0.0, 1.0);
}

double CompactFileDropChooser::drawnScale() const
{
    // Enlarged with the highlight, back to size as the confirmation comes in.
    const double highlight = highlightMotion.value_or(isTrayTargeted ? 1 : 0);
    // Clamped so that an overshoot cannot make the factor (1 - confirmation) negative and shrink
    // the card below its size.
    const double confirmation = std::clamp(confirmationMotion.value_or(isConfirmed() ? 1 : 0), 0.0, 1.0);
    // The highlight is not clamped, so its overshoot shows: 1.1 gives 1.022. A full highlight with
    // the confirmation at 0.5 gives 1.01.
    return 1 + (kHighlightScale - 1) * highlight * (1 - confirmation);
}

double CompactFileDropChooser::subtitleOpacity(bool liquidGlass) const
{
    if (isActive())
        return liquidGlass ? 0.8 : 0.7;
    return liquidGlass ? 0.65 : 0.5;
}

CompactFileDropChooser::Layout CompactFileDropChooser::layout(const QRectF& area)
{
    constexpr double horizontalPadding = 16;
    constexpr double verticalPadding = 14;
    constexpr double spacing = 10;
    constexpr double headerHeight = 15;
    const QRectF inner =
        area.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const double stack = kCardHeight + spacing + headerHeight;
    // Card, gap and header take 85 points and are centred as one block. An area 120 high leaves 92
    // inside, so the card starts at 14 + 3.5 = 17.5; with less than 85 the block starts at the
    // inner top and runs past the bottom.
    const double top = inner.top() + std::max(0.0, (inner.height() - stack) / 2);
    Layout layout;
    layout.card = QRectF(inner.left(), top, inner.width(), kCardHeight);
    layout.icon =
        QRectF(layout.card.left() + 12, layout.card.center().y() - kIconSide / 2, kIconSide, kIconSide);
    const double textLeft = layout.icon.right() + 12;
    // In an area 300 wide the card ends at 284 and the text starts at 76, leaving 196. A card too
    // narrow for any text gets width 0, not a negative one.
    const double textWidth = std::max(0.0, layout.card.right() - 12 - textLeft);
    // Title and subtitle lie around the card's middle line: the title ends on it and the subtitle
    // begins 2 points below.
    layout.title = QRectF(textLeft, layout.card.center().y() - 19, textWidth, 19);
    layout.subtitle = QRectF(textLeft, layout.card.center().y() + 2, textWidth, 16);
    layout.header = QRectF(inner.left(), layout.card.bottom() + spacing, inner.width(), headerHeight);
    return layout;
}

} // namespace lumrik
