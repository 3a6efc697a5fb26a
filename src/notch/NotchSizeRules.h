#pragma once

#include "notch/NotchScreenMetrics.h"
#include "settings/ClosedNotchSize.h"
#include "settings/NotchDisplayPreferences.h"

#include <QString>

#include <optional>

namespace lumrik {

// The rules of the settings' size rows: what the sliders show and what a slider position stores. The
// rows show absolute sizes in points; the settings keep offsets. Pure functions over the metrics of the
// screen being adjusted.
namespace NotchSizeRules {

struct Range {
    double lower = 0;
    double upper = 1;
    bool operator==(const Range&) const = default;
};

// "32 pt": the value rounded half away from zero.
QString pointsText(double points);
// "Default", "2 pt up", "40 pt down".
QString verticalPositionText(double offset);

// Closed notch (metrics of the notch style, with the current size preference).
QSizeF suggestedSize(const NotchScreenMetrics& metrics);
Range heightRange(const NotchScreenMetrics& metrics);
double heightValue(const NotchScreenMetrics& metrics);
// The size after the height slider moves to value: a whole offset in [-12, 8] (0 when not finite);
// the width offset and flush flag stay.
ClosedNotchSize withHeight(const NotchScreenMetrics& metrics, double value);
Range widthRange(const NotchScreenMetrics& metrics);
double widthValue(const NotchScreenMetrics& metrics);
ClosedNotchSize withWidth(const NotchScreenMetrics& metrics, double value);

// Island: limits of the vertical offset for metrics of the island style and the distance from the
// screen's top to the bottom of its visible frame (nothing without a screen: both limits 0).
Range islandVerticalLimits(const NotchScreenMetrics& metrics, std::optional<double> topToVisibleBottom);
// The slider's shown range: the limits, widened to lower + 1 when narrower.
Range shownRange(const Range& limits);
// The stored vertical offset for a slider value: held to the limits, rounded, held to [-64, 4000];
// nothing (remove the entry) for 0 or a value that is not finite.
std::optional<double> storedIslandOffset(double value, const Range& limits);
// The island's base height and the stored height offset for a slider value (nothing: remove).
double islandBaseHeight(const NotchScreenMetrics& metrics);
std::optional<double> storedIslandHeightOffset(double value, double base);

// The tab the size group opens on: the reference display's (the first notched, else main, else first
// display) when it is shown, else island when any shown display is an island.
enum class SizeTab { Notch, Island };
SizeTab defaultTab(const QList<NotchDisplay>& displays, const NotchDisplayPreferences& preferences);
// The displays shown as an island, in order.
QList<NotchDisplay> islandDisplays(const QList<NotchDisplay>& displays,
                                   const NotchDisplayPreferences& preferences);
// The display the island sliders adjust: the picked island display, else the first island display; with
// none, the first notched, main or first display.
std::optional<NotchDisplay> pickedDisplay(const QList<NotchDisplay>& displays,
                                          const NotchDisplayPreferences& preferences,
                                          const std::optional<QString>& pickedID);

} // namespace NotchSizeRules

} // namespace lumrik
