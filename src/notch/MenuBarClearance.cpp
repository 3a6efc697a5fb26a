/*
 * Picks the closed notch's width by measuring how far the nearest menu-bar item lies from the
 * centre line. Input::make() gathers the display's geometry, relevantItems() drops rectangles that
 * cannot meet the wings, and fit() tries the allowed widths from widest to narrowest until one
 * clears the rest. No state is kept between calls, so equal inputs give equal fits.
 */
#include "notch/MenuBarClearance.h"

#include <algorithm>
#include <vector>

namespace lumrik {

std::optional<double> ClosedNotchWidths::width(ClosedWingFit fit) const
{
    // Clamping keeps the widths in order, housing ≤ compact ≤ short ≤ full, even when the measured
    // values are not. With housing 200, full 300 and compact 320, c is 300; if full is below
    // housing, every fit collapses to the housing width.
    const double c = std::max(housing, std::min(full, compact));
    switch (fit) {
    case ClosedWingFit::Housing:
        return housing;
    case ClosedWingFit::Compact:
        return c;
    case ClosedWingFit::Short:
        // No short width means this fit does not exist, and fit() moves on to the next narrower
        // candidate.
        if (!shortWidth)
            return std::nullopt;
        return std::max(c, std::min(full, *shortWidth));
    case ClosedWingFit::Full:
        return std::max(c, full);
    }
    return std::nullopt;
}

namespace MenuBarClearance {

namespace {

// The two preferences excluded here ignore menu titles, and fit() also lets them keep a wing when
// nothing clears the status items.
bool countsMenuTitles(ClosedNotchWidthPreference preference)
{
    return preference != ClosedNotchWidthPreference::Full &&
           preference != ClosedNotchWidthPreference::ActivitiesOnly;
}

bool allows(ClosedNotchWidthPreference preference, ClosedWingFit fit)
{
    switch (preference) {
    case ClosedNotchWidthPreference::Compact:
        return fit == ClosedWingFit::Compact || fit == ClosedWingFit::Housing;
    case ClosedNotchWidthPreference::HousingOnly:
        return fit == ClosedWingFit::Housing;
    case ClosedNotchWidthPreference::Full:
    case ClosedNotchWidthPreference::Automatic:
    case ClosedNotchWidthPreference::ActivitiesOnly:
        return true;
    }
    return true;
}

} // namespace

Input Input::make(const NotchScreenMetrics& metrics, const std::optional<MenuBarSnapshot>& snapshot,
                  const ClosedNotchWidths& widths, ClosedNotchWidthPreference preference)
{
    Input input;
    input.screen = QRectF(QPointF(0, 0), snapshot ? snapshot->screenSize : QSizeF(680, 340));
    input.menuBarHeight = snapshot ? snapshot->menuBarHeight : 0;
    // Centred in screen-local coordinates: a 200-wide housing on a 1512-wide screen starts at 656.
    // Without a housing, fit() measures from the screen's centre instead.
    if (metrics.housingWidth) {
        input.housing = QRectF((input.screen.width() - *metrics.housingWidth) * 0.5, 0, *metrics.housingWidth,
                               metrics.notchHeight);
    }
    input.notchBandLower = metrics.islandTopInset();
    input.notchBandUpper = input.notchBandLower + metrics.closedContentHeight();
    if (snapshot) {
        input.statusItems = snapshot->statusItems;
        input.menuTitles = snapshot->menuTitles;
    }
    input.widths = widths;
    input.preference = preference;
    if (!metrics.isIsland() && metrics.sizePreference.widthOffset < 0)
        input.maximumWidth = metrics.closedWidth();
    return input;
}

QList<QRectF> relevantItems(const Input& input)
{
    QList<QRectF> candidates = input.statusItems;
    if (countsMenuTitles(input.preference))
        candidates.append(input.menuTitles);
    QList<QRectF> items;
    for (const QRectF& r : candidates) {
        // The negated comparison also rejects sizes that are not numbers.
        if (!(r.width() > 0 && r.height() > 0))
            continue;
        if (!(r.top() < input.menuBarHeight))
            continue;
        if (!(r.top() < input.notchBandUpper && r.bottom() > input.notchBandLower))
            continue;
        // An item overlapping the housing horizontally would leave less room than the housing's
        // own half-width, so no wing could ever pass. Items that merely touch its edge are kept.
        if (input.housing && !(r.right() <= input.housing->left() || r.left() >= input.housing->right()))
            continue;
        items.push_back(r);
    }
    return items;
}

Fit fit(const Input& input)
{
    const double centreX = (input.housing ? *input.housing : input.screen).center().x();
    Fit result;
    result.items = relevantItems(input);
    for (const QRectF& item : result.items) {
        // The distance runs to the item's nearer edge and stays 0 for an item that spans the
        // centre line. The smallest distance on either side counts, because the width grows evenly
        // both ways.
        double d = 0;
        if (item.left() >= centreX)
            d = item.left() - centreX;
        else if (centreX >= item.right())
            d = centreX - item.right();
        const double free = std::max(d - 4, 0.0);
        result.clearance = result.clearance ? std::min(*result.clearance, free) : free;
    }

    std::vector<ClosedWingFit> candidates;
    for (ClosedWingFit fit :
         {ClosedWingFit::Full, ClosedWingFit::Short, ClosedWingFit::Compact, ClosedWingFit::Housing}) {
        // The comparison with widestFit relies on the enumerators ranking narrower fits lower.
        if (allows(input.preference, fit) && fit <= input.widestFit)
            candidates.push_back(fit);
    }
    // Half the width is held against the clearance, the whole width against the maximum, each with
    // 0.5 of tolerance. With the centre at 756 and an item starting at 900, the clearance is 144 -
    // 4 = 140, so widths up to 281 pass: a full width of 320 fails, a compact width of 260 fits.
    const auto passes = [&](double w) {
        const bool clears =
            result.items.isEmpty() || (result.clearance && w * 0.5 <= *result.clearance + 0.5);
        const bool withinMaximum = !input.maximumWidth || w <= *input.maximumWidth + 0.5;
        return clears && withinMaximum;
    };
    // The housing width is the answer when no candidate passes, even if it fails the test itself.
    result.fit = ClosedWingFit::Housing;
    result.width = input.widths.housing;
    for (ClosedWingFit candidate : candidates) {
        const auto w = candidate == ClosedWingFit::Housing ? std::optional<double>(input.widths.housing)
                                                           : input.widths.width(candidate);
        if (w && passes(*w)) {
            result.fit = candidate;
            result.width = *w;
            break;
        }
    }
    // For preferences that ignore menu titles, the narrowest allowed wing replaces a bare housing
    // although it did not pass. Candidates run from wide to narrow, so the search starts at the
    // back; a wing no wider than the housing changes nothing.
    if (!countsMenuTitles(input.preference) && result.fit == ClosedWingFit::Housing) {
        const auto lastWing = std::find_if(candidates.rbegin(), candidates.rend(),
                                           [](ClosedWingFit fit) { return fit != ClosedWingFit::Housing; });
        if (lastWing != candidates.rend()) {
            const auto w = input.widths.width(*lastWing);
            if (w && *w > result.width) {
                result.fit = *lastWing;
                result.width = *w;
            }
        }
    }
    return result;
}

} // namespace MenuBarClearance
} // namespace lumrik
