/*
 * Works out the closed and open sizes of the notch or island for one screen. The factories gather
 * screen and preference values into a NotchScreenMetrics, and the const methods derive every size
 * from those fields on demand. Heights come first: the closed content height sets the wing icon
 * size, which feeds the compact width and through it the closed widths. Most methods branch on
 * isIsland(), then on whether a housing width is known.
 */
#include "notch/NotchScreenMetrics.h"

#include "settings/NotchDisplayPreferences.h"
#include "settings/NotchScreen.h"
#include "settings/SettingsManager.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace lumrik {

NotchScreenMetrics NotchScreenMetrics::make(const NotchScreen* screen, const QList<NotchScreen>& screens,
                                            std::optional<NotchDisplayStyle> style,
                                            const NotchDisplayPreferences& preferences,
                                            const ClosedNotchSize& size)
{
    NotchScreenMetrics metrics;
    metrics.sizePreference = size;
    // Without a screen only the style and the size preference are filled in; the other fields keep
    // their defaults.
    if (!screen) {
        metrics.style = style.value_or(NotchDisplayStyle::Notch);
        return metrics;
    }
    metrics.islandOffset = preferences.islandOffset(*screen);
    metrics.islandHeightOffset = preferences.islandHeightOffset(*screen);
    metrics.style = style ? *style : preferences.style(screen, screens);
    if (screen->auxiliaryTopLeftWidth && screen->auxiliaryTopRightWidth) {
        // What the two top side areas leave free is the housing: 1512 - 663 - 663 gives 186. A
        // remainder of 40 or less counts as no housing.
        const double housing =
            screen->frame.width() - *screen->auxiliaryTopLeftWidth - *screen->auxiliaryTopRightWidth;
        if (housing > 40)
            metrics.housingWidth = housing;
    }
    metrics.notchHeight = screen->topSafeAreaInset > 0 ? screen->topSafeAreaInset : menuBarHeight(*screen);
    return metrics;
}

NotchScreenMetrics NotchScreenMetrics::forScreen(const QScreen* screen,
                                                 std::optional<NotchDisplayStyle> style,
                                                 const NotchDisplayPreferences& preferences,
                                                 const ClosedNotchSize& size)
{
    if (!screen)
        return make(nullptr, {}, style, preferences, size);
    const NotchScreen described = NotchScreen::from(screen);
    return make(&described, NotchScreen::current(), style, preferences, size);
}

NotchScreenMetrics NotchScreenMetrics::forScreen(const QScreen* screen,
                                                 std::optional<NotchDisplayStyle> style,
                                                 const SettingsManager& settings)
{
    return forScreen(screen, style, settings.notchDisplayPreferences(), settings.closedNotchSize());
}

QSizeF NotchScreenMetrics::defaultClosedSize() const
{
    const double h = notchHeight;
    // An island without housing stands 9 above the notch height but at least 20 tall: 24 gives 33,
    // and 8 gives 20.
    if (isIsland())
        return {260, housingWidth ? 38 : std::max(h + 9, 20.0)};
    return {housingWidth ? std::max(*housingWidth + 174, 360.0) : 360.0, h};
}

double clampedIslandHeight(double base, double offset)
{
    // std::clamp would pass a NaN through, so a non-finite offset is treated as no offset.
    if (!std::isfinite(offset))
        return base;
    const double clamped = std::clamp(offset, -12.0, 12.0);
    // The floor is 20, or the base itself if smaller: base 24 with offset -12 gives 20, while base
    // 18 cannot shrink at all.
    return std::max(base + clamped, std::min(base, 20.0));
}

double NotchScreenMetrics::closedContentHeight() const
{
    if (isIsland())
        return clampedIslandHeight(defaultClosedSize().height(), islandHeightOffset);
    const double h = notchHeight;
    return std::max(h + sizePreference.heightOffset, std::min(h, 24.0));
}

double NotchScreenMetrics::closedHeight() const
{
    if (isIsland())
        return closedContentHeight();
    const double h = notchHeight;
    const double c = std::max(std::min(h, 24.0), h + sizePreference.heightOffset);
    // A flush notch never grows past its housing: height 32 with an offset of 4 stays 32, though
    // closedContentHeight() gives 36.
    return housingWidth && sizePreference.isFlush ? std::min(c, h) : c;
}

double NotchScreenMetrics::closedHeightFitting() const
{
    if (isIsland())
        return closedContentHeight();
    const double h = notchHeight;
    // Unlike closedHeight(), this never drops below the notch height, and the flush setting plays
    // no part.
    return std::max(h, std::max(std::min(h, 24.0), h + sizePreference.heightOffset));
}

double NotchScreenMetrics::wingIconSize() const
{
    const double c = closedContentHeight();
    if (isIsland())
        return c;
    // The first bound stops the inset from taking the icon under 16; the second keeps it in
    // proportion. A content height of 32 gives min(8, 6) = 6 and an icon of 20.
    const double inset =
        std::min(std::max(std::floor((c - 16) / 2), 0.0), roundHalfAway(c * 0.18421052631578946));
    return std::max(c - 2 * inset, 16.0);
}

double NotchScreenMetrics::compactWidth() const
{
    const double s = wingIconSize();
    if (isIsland())
        return std::max(2 * s + 52, 126.0);
    if (!housingWidth)
        return std::ceil(std::max(2 * (s + 6) + 208, 196.0));
    const double H = *housingWidth;
    // Each wing needs the icon plus 6. With a housing of 186 and an icon of 20 that is 52 + 186 +
    // 28 = 266.
    return std::ceil(std::max(H + (sizePreference.isFlush ? 0 : 16), 2 * (s + 6) + H + 28));
}

double NotchScreenMetrics::closedWidth() const
{
    if (isIsland())
        return 260;
    const double base = defaultClosedSize().width();
    // The upper limit is 540 unless the default width is already larger, so a very wide housing is
    // not cut below its own default.
    return std::min(std::max(compactWidth(), base + sizePreference.widthOffset), std::max(base, 540.0));
}

double NotchScreenMetrics::closedWidthForLabels(double leading, double trailing) const
{
    // The wider label sizes both sides, keeping the middle centred: labels of 30 and 50 give 2 *
    // 58 = 116, so an island becomes 168 wide.
    const double w = 2 * std::max(std::max(leading, trailing) + 8, 40.0);
    if (isIsland()) {
        const double t = w + 52;
        return t < 126 ? 126 : std::ceil(std::min(t, 540.0));
    }
    if (!housingWidth) {
        const double t = w + 208;
        return t < 196 ? 196 : std::ceil(std::min(t, 540.0));
    }
    const double H = *housingWidth;
    return std::ceil(std::min(std::max(H + (sizePreference.isFlush ? 0 : 16), w + H + 28), 540.0));
}

double NotchScreenMetrics::closedWidthForWings(double leading, double trailing) const
{
    if (isIsland())
        return closedWidthForLabels(leading, trailing);
    const double g = std::max(std::max(leading, trailing), std::max(wingIconSize(), 16.0)) + 6;
    // Without a known housing, 180 stands in for the gap between the wings, the same fallback as
    // in housingSize().
    const double side = housingWidth.value_or(180);
    return std::ceil(std::min(std::max(compactWidth(), 2 * g + side + 28), 540.0));
}

QSizeF NotchScreenMetrics::housingSize() const
{
    const double width = isIsland() ? 126 : housingWidth.value_or(180);
    return {width, defaultClosedSize().height()};
}

namespace {

double islandRest(const NotchScreenMetrics& metrics)
{
    const double h = metrics.notchHeight;
    // The resting gap above the island. Without housing, a notch height of 24 gives 4, and 27 or
    // more gives 7.
    return metrics.housingWidth ? h + 6 : std::clamp(h - 20, 0.0, 7.0);
}

} // namespace

double NotchScreenMetrics::islandVerticalOffset() const
{
    if (!isIsland())
        return 0;
    // An upward offset can use up the resting gap but no more, so islandTopInset() bottoms out at
    // 0: a gap of 4 with offset -10 yields -4. Downward offsets have no limit here.
    return std::max(islandOffset, -islandRest(*this));
}

double NotchScreenMetrics::islandTopInset() const
{
    if (!isIsland())
        return 0;
    return islandRest(*this) + islandVerticalOffset();
}

QSizeF NotchScreenMetrics::openSize() const
{
    if (!isIsland())
        return {680, 340};
    // Only a downward shift adds height; an island moved up keeps the full 340.
    return {680, 340 + std::max(islandVerticalOffset(), 0.0)};
}

} // namespace lumrik
