/*
 * Pins which prices count as plausible: from 1e-24 to 1e15, both ends included. isPlausiblePrice
 * gives the verdict, and plausiblePrice passes the value on or gives nullopt.
 */
#include "net/WireFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;

TEST(PlausiblePrice, TheBoundsAreTakenAndEverythingBeyondIsNot)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        bool plausible;
    };
    // nextafter gives the double right beside each bound, so even the smallest shift of a bound
    // fails a row.
    const Case cases[] = {
        {1e-24, true},
        {1e15, true},
        {3.2e-11, true},
        {std::nextafter(1e-24, 0.0), false},
        {std::nextafter(1e15, infinity), false},
        {std::numeric_limits<double>::denorm_min(), false},
        {std::numeric_limits<double>::min(), false},
        {std::numeric_limits<double>::max(), false},
        {0, false},
        {-0.0, false},
        {-5, false},
        {infinity, false},
        {std::nan(""), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPlausiblePrice(c.value), c.plausible) << c.value;
        EXPECT_EQ(plausiblePrice(c.value), c.plausible ? std::optional(c.value) : std::nullopt) << c.value;
    }
    // A missing price stays missing.
    EXPECT_EQ(plausiblePrice(std::nullopt), std::nullopt);
}
