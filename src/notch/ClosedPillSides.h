#pragma once

namespace lumrik {

// The widths in points of the two sides of a closed-notch content: the leading and the trailing wing.
struct ClosedPillSides {
    double leading = 0;
    double trailing = 0;
    bool operator==(const ClosedPillSides&) const = default;
};

} // namespace lumrik
