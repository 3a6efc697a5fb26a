#pragma once

#include "notch/ClosedWingFit.h"
#include "notch/MenuBarSnapshot.h"
#include "notch/NotchScreenMetrics.h"
#include "settings/ClosedNotchWidthPreference.h"

#include <QList>
#include <QRectF>

#include <optional>

namespace lumrik {

// The closed-notch width fit: how wide the closed wings may be on one display so that they do not cover
// menu-bar items, under the user's width setting. Pure; the notch view calls it when it lays out the
// closed notch. Rectangles are screen-local (origin top-left, y down).
namespace MenuBarClearance {

struct Input {
    QRectF screen;                 // (0, 0, snapshot's screen size), or 680 × 340 without a snapshot
    double menuBarHeight = 0;      // the snapshot's, or 0
    std::optional<QRectF> housing; // the camera housing, centred at the top
    double notchBandLower = 0;     // the closed notch's vertical extent from the display's top
    double notchBandUpper = 0;
    QList<QRectF> statusItems;
    QList<QRectF> menuTitles;
    ClosedNotchWidths widths;
    ClosedNotchWidthPreference preference = ClosedNotchWidthPreference::Automatic;
    ClosedWingFit widestFit = ClosedWingFit::Full; // the caller may lower it to forbid wider wings
    double hitSlack = 4;
    std::optional<double> maximumWidth; // the user's narrowed closed width (notch style, negative offset)

    bool operator==(const Input&) const = default;

    static Input make(const NotchScreenMetrics& metrics, const std::optional<MenuBarSnapshot>& snapshot,
                      const ClosedNotchWidths& widths, ClosedNotchWidthPreference preference);
};

struct Fit {
    ClosedWingFit fit = ClosedWingFit::Housing;
    double width = 0;
    std::optional<double> clearance; // free half-width beside the centre line; nothing with no item
    QList<QRectF> items;             // the relevant items: status items first, then menu titles
    bool operator==(const Fit&) const = default;
};

// The items that can collide with the closed notch's wings.
QList<QRectF> relevantItems(const Input& input);
// The widest allowed fit whose half-width clears the nearest relevant item.
Fit fit(const Input& input);

} // namespace MenuBarClearance
} // namespace lumrik
