#pragma once

#include <QSizeF>

namespace lumrik {

// The grid of one opening of the switcher, in points.
struct AltTabLayout {
    static constexpr double kTileWidth = 176;
    static constexpr double kTileHeight = 142;
    static constexpr double kSpacing = 4;
    static constexpr double kPadding = 10;
    static constexpr double kCapsuleHeight = 32;
    static constexpr double kCapsuleSpacing = 10;
    static constexpr double kReserve = 128;

    int columns = 1;
    int visibleRows = 1;
    double gridWidth = kTileWidth;
    double gridHeight = kTileHeight;
    QSizeF size{kTileWidth + 2 * kPadding, kTileHeight + 2 * kPadding};

    // The grid for count windows on a screen whose free area is width by height: up to 6 columns and 3
    // rows, the windows spread evenly over the rows they need.
    static AltTabLayout make(int count, double width, double height);

    bool operator==(const AltTabLayout&) const = default;
};

} // namespace lumrik
