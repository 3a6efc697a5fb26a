#pragma once

#include "settings/NotchNavigationItem.h"

#include <QList>

#include <optional>

namespace lumrik {

// The visible navigation items fitted to the open notch's bar, with the bar's arithmetic. Offsets are
// horizontal distances of icon centres from the bar's centre (negative: left). The centre width is the
// free space in the middle: the housing width, 180 without a measured housing, 126 for an island.
struct NotchNavigationLayout {
    QList<NotchNavigationItem> leading;
    QList<NotchNavigationItem> trailing;
    bool isIsland = false;

    bool operator==(const NotchNavigationLayout&) const = default;

    static constexpr double kIconWidth = 26;
    static constexpr double kIconGap = 8;
    static constexpr double kIconPitch = 34;
    static constexpr double kCentreMargin = 12;
    static constexpr double kWidestBar = 680;
    static constexpr double kHitRadius = 17;
    static double outerMargin(bool island) { return island ? 18 : 47; }
    static double narrowestBar(bool island) { return island ? 502 : 540; }
    // 26n + 8(n − 1), 0 for no icons.
    static double sideWidth(qsizetype count);

    // centre + 2 × (outer margin + wider side + 12), rounded up.
    static double barWidth(const QList<NotchNavigationItem>& leading,
                           const QList<NotchNavigationItem>& trailing, bool isIsland, double centreWidth);
    double barWidth(double centreWidth) const { return barWidth(leading, trailing, isIsland, centreWidth); }
    // Moves icons between the sides until the bar fits within 680 (at most one move per icon).
    static NotchNavigationLayout balanced(const QList<NotchNavigationItem>& leading,
                                          const QList<NotchNavigationItem>& trailing, bool isIsland,
                                          double centreWidth);
    // The icon centre's offset; nothing when the item is in neither list.
    std::optional<double> iconOffset(const NotchNavigationItem& item, double centreWidth) const;
    // The first item whose icon centre lies within 17 points of x.
    std::optional<NotchNavigationItem> item(double centreWidth, double x) const;
    // The layout with item moved to the drop position nearest x, among those that fit.
    NotchNavigationLayout placing(const NotchNavigationItem& item, double x, double centreWidth) const;
};

} // namespace lumrik
