#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace lumrik {

// What the notch currently covers on screen; the panel builds its hit region from it.
struct NotchFootprint {
    enum class Banner { Notification };

    std::optional<QSizeF> closedNotch; // size of the closed notch as drawn; absent until laid out
    bool isClosedNotchTucked = false;
    std::optional<double> openNotchWidth; // width of the open notch while drawn open
    QMap<Banner, QRectF> banners;         // frames of the banners that are shown
    QList<QRectF> menuBarItems;           // menu-bar items the notch view reports

    bool operator==(const NotchFootprint&) const = default;
};

} // namespace lumrik
