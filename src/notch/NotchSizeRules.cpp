/*
 * Converts between the absolute sizes that the settings sliders show and the offsets that the
 * settings store. The range and value functions start from suggestedSize(), the closed size before
 * the user's offsets, and the with... and stored... functions subtract that base again, round to
 * whole points and clamp. Island offsets use an empty optional for "remove the entry", while the
 * closed notch size falls back to an offset of 0. The display helpers at the end choose which
 * screen's metrics and which tab the sliders apply to. Nothing is kept between calls, so new
 * metrics need new ranges.
 */
#include "notch/NotchSizeRules.h"

#include "settings/NotchScreen.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace lumrik::NotchSizeRules {

namespace {

// value must be finite and fit a qlonglong, since the cast is undefined otherwise.
qlonglong whole(double value)
{
    return static_cast<qlonglong>(roundHalfAway(value));
}

} // namespace

QString pointsText(double points)
{
    return QCoreApplication::translate("NotchSizeSettings", "%1 px", "A size in pixels, e.g. 32 px")
        .arg(whole(points));
}

QString verticalPositionText(double offset)
{
    // The finite check has to come before whole(). An offset of -0.4 rounds to 0 and reads as the
    // default place.
    const qlonglong n = std::isfinite(offset) ? whole(offset) : 0;
    if (n < 0)
        return QCoreApplication::translate("NotchSizeSettings", "%1 px up",
                                           "How far the island was moved up, in pixels, e.g. 2 px up")
            .arg(-n);
    if (n > 0)
        return QCoreApplication::translate("NotchSizeSettings", "%1 px down",
                                           "How far the island was moved down, in pixels, e.g. 40 px down")
            .arg(n);
    return QCoreApplication::translate("NotchSizeSettings", "Default",
                                       "The island in its default place, not moved down");
}

QSizeF suggestedSize(const NotchScreenMetrics& metrics)
{
    return metrics.defaultClosedSize();
}

Range heightRange(const NotchScreenMetrics& metrics)
{
    const double h = suggestedSize(metrics).height();
    // The lower end stops at 24, or at h itself when h is smaller: 32 gives 24 to 40, 38 gives 26
    // to 46, and 20 gives 20 to 28, so a short notch can only grow.
    return {std::max(h - 12, std::min(h, 24.0)), h + 8};
}

double heightValue(const NotchScreenMetrics& metrics)
{
    const double h = suggestedSize(metrics).height();
    // The same floor as in heightRange() keeps the value on the slider. The flush cap of
    // closedHeight() is not applied here.
    return std::max(h + metrics.sizePreference.heightOffset, std::min(h, 24.0));
}

ClosedNotchSize withHeight(const NotchScreenMetrics& metrics, double value)
{
    ClosedNotchSize size = metrics.sizePreference;
    // With a suggested height of 32, a slider at 37.6 stores 6. The finite check follows the
    // subtraction, so it covers both operands.
    const double offset = roundHalfAway(value - suggestedSize(metrics).height());
    size.heightOffset = std::isfinite(offset) ? std::clamp(offset, ClosedNotchSize::kMinHeightOffset,
                                                           ClosedNotchSize::kMaxHeightOffset)
                                              : 0.0;
    return size;
}

Range widthRange(const NotchScreenMetrics& metrics)
{
    const double w = suggestedSize(metrics).width();
    const double c = metrics.compactWidth();
    const double m = std::max(w, 540.0);
    // For a default width of 360 and a compact width of 300 this gives 300 to 480. A compact width
    // of 560 pins both ends to 540, and the next step moves the upper end to 541 so that the
    // slider still has a span.
    Range range{std::min(m, std::max(c, w - 100)), std::min(m, std::max(c, w + 120))};
    if (range.upper < range.lower + 1)
        range.upper = range.lower + 1;
    return range;
}

double widthValue(const NotchScreenMetrics& metrics)
{
    // Shows the width after clamping, so an offset that the limits cut short appears as the width
    // really used.
    return metrics.closedWidth();
}

ClosedNotchSize withWidth(const NotchScreenMetrics& metrics, double value)
{
    ClosedNotchSize size = metrics.sizePreference;
    const double offset = roundHalfAway(value - suggestedSize(metrics).width());
    size.widthOffset = std::isfinite(offset) ? std::clamp(offset, ClosedNotchSize::kMinWidthOffset,
                                                          ClosedNotchSize::kMaxWidthOffset)
                                             : 0.0;
    return size;
}

Range islandVerticalLimits(const NotchScreenMetrics& metrics, std::optional<double> topToVisibleBottom)
{
    if (!topToVisibleBottom)
        return {0, 0};
    // Leaves room for the open size's 340 points above the visible bottom: 400.5 allows 60 points
    // down, 300 allows none.
    const double room = std::max(0.0, std::floor(*topToVisibleBottom - 340));
    const double down = std::min(120.0, room);
    const double h = metrics.notchHeight;
    // A housing of 32 allows 38 points up. Without one the limit is what h has above 20, at most
    // 7: 24 allows 4.
    const double up = metrics.housingWidth ? -(h + 6) : -std::clamp(h - 20, 0.0, 7.0);
    return {up, down};
}

Range shownRange(const Range& limits)
{
    return {limits.lower, std::max(limits.upper, limits.lower + 1)};
}

std::optional<double> storedIslandOffset(double value, const Range& limits)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // std::clamp needs its bounds in order, so an upper limit below the lower one is raised to it.
    // Passing the unwidened limits matters: with 0 and 0 a slider at 1 still stores nothing.
    const double held = std::clamp(value, limits.lower, std::max(limits.lower, limits.upper));
    const double stored = std::clamp(roundHalfAway(held), -64.0, 4000.0);
    if (stored == 0)
        return std::nullopt;
    return stored;
}

double islandBaseHeight(const NotchScreenMetrics& metrics)
{
    // The default height depends on the style, so a copy is switched to island and callers may
    // pass metrics of either style.
    NotchScreenMetrics island = metrics;
    island.style = NotchDisplayStyle::Island;
    return island.defaultClosedSize().height();
}

std::optional<double> storedIslandHeightOffset(double value, double base)
{
    const double offset = roundHalfAway(value - base);
    if (!std::isfinite(offset))
        return std::nullopt;
    const double stored = std::clamp(offset, -12.0, 12.0);
    if (stored == 0)
        return std::nullopt;
    return stored;
}

namespace {

std::optional<NotchDisplay> referenceDisplay(const QList<NotchDisplay>& displays)
{
    // Separate passes let a notched display win over a main display that comes earlier in the
    // list.
    for (const NotchDisplay& d : displays) {
        if (d.hasNotch)
            return d;
    }
    for (const NotchDisplay& d : displays) {
        if (d.isMain)
            return d;
    }
    if (displays.isEmpty())
        return std::nullopt;
    return displays.first();
}

} // namespace

SizeTab defaultTab(const QList<NotchDisplay>& displays, const NotchDisplayPreferences& preferences)
{
    const auto reference = referenceDisplay(displays);
    if (!reference)
        return SizeTab::Notch;
    bool anyIsland = false;
    for (const NotchDisplay& d : displays) {
        const NotchDisplayStyle style = preferences.effectiveStyle(d, displays);
        if (style == NotchDisplayStyle::Hidden)
            continue;
        if (d.id == reference->id)
            return style == NotchDisplayStyle::Island ? SizeTab::Island : SizeTab::Notch;
        // Only matters when the reference display is hidden, because a shown reference returns
        // above as soon as it is reached.
        anyIsland = anyIsland || style == NotchDisplayStyle::Island;
    }
    return anyIsland ? SizeTab::Island : SizeTab::Notch;
}

QList<NotchDisplay> islandDisplays(const QList<NotchDisplay>& displays,
                                   const NotchDisplayPreferences& preferences)
{
    QList<NotchDisplay> islands;
    for (const NotchDisplay& d : displays) {
        if (preferences.effectiveStyle(d, displays) == NotchDisplayStyle::Island)
            islands << d;
    }
    return islands;
}

std::optional<NotchDisplay> pickedDisplay(const QList<NotchDisplay>& displays,
                                          const NotchDisplayPreferences& preferences,
                                          const std::optional<QString>& pickedID)
{
    const QList<NotchDisplay> islands = islandDisplays(displays, preferences);
    if (islands.isEmpty())
        return referenceDisplay(displays);
    // Searches the islands only, so a picked display that is gone or no longer an island falls
    // back to the first island.
    for (const NotchDisplay& d : islands) {
        if (pickedID && d.id == *pickedID)
            return d;
    }
    return islands.first();
}

} // namespace lumrik::NotchSizeRules
