// The wait every long-lived loop passes through before it sleeps: never negative, never below the loop's
// minimum, never above a week unless the minimum is, never not-a-number.
#include "common/ClampedInterval.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumrik {
namespace {

TEST(ClampedInterval, KeepsEveryWaitWithinItsBounds)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double wait;
        double minimum;
        double expected;
    } cases[] = {
        {30, 5, 30},          // within bounds
        {2, 5, 5},            // raised to the minimum
        {-10, 5, 5},          // negative
        {nan, 5, 5},          // not a number: the minimum
        {nan, nan, 0},        // and no usable minimum either
        {1000000, 0, 604800}, // above a week
        {inf, 0, 604800},     // positive infinity
        {-inf, 7, 7},         // negative infinity: the floor
        {3, -1, 3},           // a negative minimum counts as 0
        {-3, -1, 0},
        {3, inf, 3}, // so does an infinite one
        {-3, -inf, 0},
        {-3, nan, 0},         // and a not-a-number one
        {10, 700000, 700000}, // a minimum above a week wins over the week
        {900000, 700000, 700000},
        {604800, 0, 604800}, // exactly a week stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampedInterval(c.wait, c.minimum), c.expected)
            << c.wait << " with a minimum of " << c.minimum;
}

} // namespace
} // namespace lumrik
