#pragma once

#include "settings/ClosedNotchSize.h"
#include "settings/NotchDisplayStyle.h"

#include <QSizeF>

#include <optional>

class QScreen;

namespace lumrik {

class SettingsManager;
struct NotchDisplayPreferences;
struct NotchScreen;

// One display's notch measurements: every closed, open and island size is a pure function of this value.
// Lengths are points; "round" rounds half away from zero. The hidden style sizes like the notch style.
//
// On Linux no display has a camera housing, so housingWidth is absent and notchHeight is the height of
// the top panel (or the 24-point default), unless a test or a caller builds the value by hand.
struct NotchScreenMetrics {
    std::optional<double> housingWidth; // width of the camera housing; absent without one
    double notchHeight = 32;            // housing height, else the menu-bar height
    NotchDisplayStyle style = NotchDisplayStyle::Notch;
    double islandOffset = 0; // the user's vertical island offset, already capped
    ClosedNotchSize sizePreference;
    double islandHeightOffset = 0;

    bool operator==(const NotchScreenMetrics&) const = default;

    // The metrics of a display described by screen (nothing: the 32-point default), with the given
    // style or, when none is given, the style that preferences give the screen among screens.
    static NotchScreenMetrics make(const NotchScreen* screen, const QList<NotchScreen>& screens,
                                   std::optional<NotchDisplayStyle> style,
                                   const NotchDisplayPreferences& preferences, const ClosedNotchSize& size);
    // The metrics of a real screen (may be null) under the given preferences and size preference: what a
    // notch panel is built with. Recompute and reassign when screens, preferences or the size change.
    static NotchScreenMetrics forScreen(const QScreen* screen, std::optional<NotchDisplayStyle> style,
                                        const NotchDisplayPreferences& preferences,
                                        const ClosedNotchSize& size);
    // The same under the settings store's notchDisplayPreferences and closedNotchSize (observed reads):
    // what the notch panels use, recomputed when either setting or the screens change.
    static NotchScreenMetrics forScreen(const QScreen* screen, std::optional<NotchDisplayStyle> style,
                                        const SettingsManager& settings);

    bool isIsland() const { return style == NotchDisplayStyle::Island; }

    // Closed notch before the user's offsets: island 260 × (38 with a housing, else max(h + 9, 20));
    // notch max(H + 174, 360) (360 without a housing) × h.
    QSizeF defaultClosedSize() const;
    // Island 260; notch: the default width plus the width offset, never below compactWidth() nor above
    // max(default width, 540).
    double closedWidth() const;
    // Island: closedContentHeight(); notch: max(min(h, 24), h + heightOffset), capped at h when flush
    // with a housing.
    double closedHeight() const;
    // The height the closed notch's content uses: island clampedIslandHeight(default height, island
    // height offset); notch max(h + heightOffset, min(h, 24)).
    double closedContentHeight() const;
    // The closed height never lower than the housing: what the panel's hit region uses.
    double closedHeightFitting() const;
    // The drawn housing: 126 (island), 180 (notch without housing) or H wide; default closed height high.
    QSizeF housingSize() const;
    // 680 × 340; an island moved down adds its offset to the height.
    QSizeF openSize() const;
    // How far the island is moved from its resting place (never above the screen's top edge); 0 for a
    // notch.
    double islandVerticalOffset() const;
    // Distance of the island's top from the screen's top edge; 0 for a notch.
    double islandTopInset() const;
    // The wing icon size shared by the width rules.
    double wingIconSize() const;
    // Closed width when the closed notch shows live wings.
    double compactWidth() const;
    // Closed width that fits two text labels of the given widths.
    double closedWidthForLabels(double leading, double trailing) const;
    // Closed width that fits two wing contents of the given widths.
    double closedWidthForWings(double leading, double trailing) const;
};

// The island height after the user's height offset (clamped to -12 ... 12): never below 20, nor below a
// base that is itself under 20. A non-finite offset leaves the base.
double clampedIslandHeight(double base, double offset);

} // namespace lumrik
