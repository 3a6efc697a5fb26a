/*
 * Works out how many tile columns and rows fit the free area, then narrows the columns so that the
 * windows fill their rows evenly.
 */
#include "switcher/AltTabLayout.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

AltTabLayout AltTabLayout::make(int count, double width, double height)
{
    const double across = kTileWidth + kSpacing;
    const double down = kTileHeight + kSpacing;
    const int fitColumns = std::clamp(
        int(std::trunc((std::max(width - kReserve - 2 * kPadding, kTileWidth) + kSpacing) / across)), 1, 6);
    const double freeHeight = height - kReserve - 2 * kPadding - kCapsuleHeight - kCapsuleSpacing + kSpacing;
    const int fitRows = std::clamp(int(std::trunc(freeHeight / down)), 1, 3);
    // Zero windows count as one, which keeps both divisors at 1 or more.
    const int m = std::max(count, 1);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    AltTabLayout layout;
    // Seven windows where 6 columns and 3 rows fit need ceil(7/6) = 2 rows, so the grid takes
    // ceil(7/2) = 4 columns: rows of 4 and 3 rather than 6 and 1.
    if (fitColumns * fitRows >= m)
        layout.columns = ceilDiv(m, ceilDiv(m, fitColumns));
    else
        layout.columns = fitColumns;
    layout.visibleRows = std::min(fitRows, ceilDiv(m, layout.columns));
    layout.gridWidth = layout.columns * kTileWidth + (layout.columns - 1) * kSpacing;
    layout.gridHeight = layout.visibleRows * kTileHeight + (layout.visibleRows - 1) * kSpacing;
    layout.size = QSizeF(layout.gridWidth + 2 * kPadding, layout.gridHeight + 2 * kPadding);
    return layout;
}

} // namespace lumrik
