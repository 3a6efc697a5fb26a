/*
 * Computes the bar's width and the icon positions, and uses them to fit, hit-test and rearrange
 * the icons. Both sides are given the room of the wider one, so the free space stays in the
 * middle. Positions are derived anew from the two lists on each call, so no stored offsets can go
 * stale.
 */
#include "notch/NotchNavigationLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumrik {

double NotchNavigationLayout::sideWidth(qsizetype count)
{
    // Without this, no icons would give a width of −8 from the gap term.
    if (count < 1)
        return 0;
    const double n = static_cast<double>(count);
    return kIconWidth * n + kIconGap * (n - 1);
}

double NotchNavigationLayout::barWidth(const QList<NotchNavigationItem>& leading,
                                       const QList<NotchNavigationItem>& trailing, bool isIsland,
                                       double centreWidth)
{
    // Three leading and two trailing icons around a centre of 180, not an island: the wider side
    // is 94, so the bar is 180 + 2 × (47 + 94 + 12) = 486.
    const double side = std::max(sideWidth(leading.size()), sideWidth(trailing.size()));
    return std::ceil(centreWidth + 2 * (outerMargin(isIsland) + side + kCentreMargin));
}

NotchNavigationLayout NotchNavigationLayout::balanced(const QList<NotchNavigationItem>& leading,
                                                      const QList<NotchNavigationItem>& trailing,
                                                      bool isIsland, double centreWidth)
{
    NotchNavigationLayout layout{leading, trailing, isIsland};
    // The limit ends the loop even when no split fits, for instance with a very wide centre.
    const qsizetype passes = leading.size() + trailing.size();
    for (qsizetype pass = 0; pass < passes; ++pass) {
        if (layout.barWidth(centreWidth) <= kWidestBar)
            break;
        // The longer side gives up its innermost icon, and a tie takes from leading. Nine leading
        // icons around a centre of 180, not an island, move one by one to 5 and 4, where the bar
        // is 622 wide. The moved icon lands innermost on the other side, so the order across the
        // whole bar is kept.
        if (!layout.leading.isEmpty() &&
            (layout.trailing.isEmpty() ||
             sideWidth(layout.leading.size()) >= sideWidth(layout.trailing.size()))) {
            layout.trailing.prepend(layout.leading.takeLast());
        } else {
            layout.leading.append(layout.trailing.takeFirst());
        }
    }
    return layout;
}

std::optional<double> NotchNavigationLayout::iconOffset(const NotchNavigationItem& item,
                                                        double centreWidth) const
{
    const double width = std::max(barWidth(centreWidth), narrowestBar(isIsland));
    // Distance from the centre to the outer edge of the icons. A computed width of 486 is raised
    // to 540, giving 270 − 47 = 223 and a first leading icon at −223 + 13 = −210.
    const double half = (width < kWidestBar ? width / 2 : kWidestBar / 2) - outerMargin(isIsland);
    if (const qsizetype i = leading.indexOf(item); i >= 0)
        return kIconPitch * static_cast<double>(i) - half + kIconWidth / 2;
    // Trailing icons are counted back from the right edge, so the last one stays at the margin
    // whatever their number.
    if (const qsizetype j = trailing.indexOf(item); j >= 0)
        return half - kIconWidth / 2 - kIconPitch * static_cast<double>(trailing.size() - 1 - j);
    return std::nullopt;
}

std::optional<NotchNavigationItem> NotchNavigationLayout::item(double centreWidth, double x) const
{
    for (const auto& candidate : leading + trailing) {
        const auto offset = iconOffset(candidate, centreWidth);
        // The radius is half the icon pitch, so neighbouring icons on a side leave no gap between
        // them. At −193, midway between −210 and −176, the earlier icon wins.
        if (offset && std::abs(*offset - x) <= kHitRadius)
            return candidate;
    }
    return std::nullopt;
}

NotchNavigationLayout NotchNavigationLayout::placing(const NotchNavigationItem& dragged, double x,
                                                     double centreWidth) const
{
    QList<NotchNavigationItem> l = leading;
    QList<NotchNavigationItem> t = trailing;
    // Taken out of both lists first, so the item appears once in each candidate. With two other
    // icons on each side there are 3 + 3 drop positions.
    l.removeAll(dragged);
    t.removeAll(dragged);
    std::vector<NotchNavigationLayout> candidates;
    for (qsizetype i = 0; i <= l.size(); ++i) {
        auto withItem = l;
        withItem.insert(i, dragged);
        candidates.push_back({withItem, t, isIsland});
    }
    for (qsizetype j = 0; j <= t.size(); ++j) {
        auto withItem = t;
        withItem.insert(j, dragged);
        candidates.push_back({l, withItem, isIsland});
    }
    std::vector<NotchNavigationLayout> kept;
    for (const auto& candidate : candidates) {
        if (candidate.barWidth(centreWidth) <= kWidestBar)
            kept.push_back(candidate);
    }
    // When no position fits, all of them compete, so the drop still gives a layout.
    if (kept.empty())
        kept = candidates;
    if (kept.size() == 1)
        return kept.front();
    const NotchNavigationLayout* best = nullptr;
    double bestDistance = 0;
    for (const auto& candidate : kept) {
        const double distance = std::abs(x - candidate.iconOffset(dragged, centreWidth).value_or(0));
        // Offsets are compared within each candidate's own bar, as its width can differ. The
        // strict comparison keeps the earlier candidate on a tie, so leading positions win over
        // trailing ones.
        if (!best || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return *best;
}

} // namespace lumrik
