#pragma once

#include <QSizeF>

#include <optional>

namespace lumrik {

enum class NotchDisplayStyle { Notch, Island, Hidden };

// The user's closed-notch size preference.
struct ClosedNotchSize {
    double widthOffset = 0;
    double heightOffset = 0;
    bool isFlush = false;
};

// One display's notch measurements. Linux displays have no camera housing.
struct NotchScreenMetrics {
    std::optional<double> housingWidth;
    double notchHeight = 32;
    NotchDisplayStyle style = NotchDisplayStyle::Notch;
    double islandOffset = 0;
    ClosedNotchSize sizePreference;
    double islandHeightOffset = 0;
    double compactWidth = 0;

    QSizeF defaultClosedSize() const;
    double closedWidth() const;
    // The closed size of the notch: the closed width, and the default height adjusted by the user's
    // offsets (island: clamped offset; notch: never below the smaller of the default and 24).
    QSizeF closedSize() const;
};

// The base plus the offset clamped to -12…+12, never below the smaller of the base and 20; a non-finite
// offset gives the base.
double clampedIslandHeight(double base, double offset);

} // namespace lumrik
