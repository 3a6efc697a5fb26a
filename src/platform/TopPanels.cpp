#include "platform/TopPanels.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

double TopPanels::heightOver(const QRectF& display, double centreWidth, const QList<Strut>& struts,
                             const std::optional<QRectF>& workArea)
{
    if (!display.isValid())
        return 0;
    const double limit = display.height() / 2;
    const auto kept = [&](double height) { return height > 0 && height <= limit ? height : 0.0; };
    const double band = std::clamp(centreWidth, 1.0, display.width());
    const double bandLeft = display.center().x() - band / 2;
    const double bandRight = bandLeft + band;
    double lowest = 0;
    bool seen = false;
    for (const Strut& strut : struts) {
        if (strut.height <= 0 || strut.endX < strut.startX)
            continue;
        seen = true;
        // Columns startX … endX, both included; the band holds its left column, not its right one.
        if (strut.endX + 1 <= bandLeft || strut.startX >= bandRight)
            continue;
        lowest = std::max(lowest, kept(strut.height - display.top()));
    }
    if (seen || !workArea || !workArea->isValid())
        return lowest;
    if (workArea->left() > display.left() || workArea->right() < display.right())
        return 0;
    return kept(workArea->top() - display.top());
}

} // namespace lumrik
