#include "colorpicker/PickedColor.h"

#include "notch/ClosedWingText.h"

#include <QCoreApplication>

namespace lumrik {

ClosedPillSides colorPeekWidths(const std::optional<PickedColor>& color, bool isIsland)
{
    const QString reference = color ? color->hexText() : QStringLiteral("#000000");
    const QString copied = QCoreApplication::translate("CompactColorPeekView", "Copied");
    return {closedWingTextWidth(reference, QFont::DemiBold) + 1 + 24,
            closedWingTextWidth(copied, QFont::DemiBold) + 1 + (isIsland ? 12 : 4)};
}

} // namespace lumrik
