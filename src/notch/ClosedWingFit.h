#pragma once

#include <optional>

namespace lumrik {

// How much of the closed wings fits beside the menu bar, narrowest first (ordered by value).
enum class ClosedWingFit { Housing = 0, Compact = 1, Short = 2, Full = 3 };

// The candidate widths of the closed notch for each fit. Each width is clamped by the narrower ones, so
// the widths grow with the fit.
struct ClosedNotchWidths {
    double full = 0;
    std::optional<double> shortWidth; // nothing when the content has no short form
    double compact = 0;
    double housing = 0;

    bool operator==(const ClosedNotchWidths&) const = default;

    // The width used for a fit; nothing for short without a short form.
    std::optional<double> width(ClosedWingFit fit) const;
};

} // namespace lumrik
