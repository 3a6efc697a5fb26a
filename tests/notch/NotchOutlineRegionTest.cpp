#include "notch/NotchOutlineRegion.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Every frame of an opening and a closing, for each form: the region is the one its polygon gives, and
// the sizes of one form share a handful of built regions.
TEST(NotchOutlineRegion, StretchedRegionsEqualThoseBuiltFromThePolygon)
{
    struct Case {
        const char* name;
        NotchOutline outline;
    };
    const Case cases[] = {
        {"notch", {10, 22, 0, 0, false}},       {"notch without flares", {10, 22, 0, 0, true}},
        {"closed notch", {6, 10, 0, 0, false}}, {"island", {0, 0, 1, 32, false}},
        {"small island", {0, 0, 1, 9, false}},  {"morphing", {8, 14, 0.4, 20, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotchOutlineRegion regions;
        int frames = 0;
        for (int step = 0; step <= 60; ++step) {
            // Both ways through sizes from a sliver to the open notch, some odd, some even.
            const int i = step <= 30 ? step : 60 - step;
            const QSize size(7 + 23 * i, 3 + 11 * i + step % 2);
            ASSERT_EQ(regions.region(c.outline, size), NotchOutlineRegion::build(c.outline, size))
                << size.width() << " x " << size.height();
            ++frames;
        }
        if (c.outline.island > 0 && c.outline.island < 1) {
            EXPECT_EQ(regions.buildCount(), frames);
            continue;
        }
        // Only sizes small enough to bound the corners are built; larger ones share one region.
        EXPECT_LT(regions.buildCount(), frames / 3);
        const int built = regions.buildCount();
        for (const QSize size : {QSize(640, 300), QSize(641, 299), QSize(1000, 120), QSize(200, 480)})
            ASSERT_EQ(regions.region(c.outline, size), NotchOutlineRegion::build(c.outline, size));
        EXPECT_EQ(regions.buildCount(), built);
    }
}

TEST(NotchOutlineRegion, EmptySizesGiveEmptyRegions)
{
    NotchOutlineRegion regions;
    for (const QSize& size : {QSize(0, 0), QSize(0, 40), QSize(120, 0), QSize(-4, 10)})
        EXPECT_TRUE(regions.region({10, 22, 0, 0, false}, size).isEmpty());
}

} // namespace
