#pragma once

namespace lumrik {

// The wait of a long-lived loop: a NaN gives the minimum; otherwise raised to the minimum and lowered to
// the larger of the minimum and one week. A negative or non-finite minimum counts as 0.
double clampedInterval(double seconds, double minimum);

} // namespace lumrik
