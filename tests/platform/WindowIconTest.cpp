// Reading a window's own icon from its _NET_WM_ICON values, hostile ones included.
#include "platform/WindowIcon.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumrik;

namespace {

// Appends one icon as the property lays it out: width, height, then a value for each pixel, with
// the next icon following directly.
void addIcon(std::vector<std::uint32_t>& values, std::uint32_t width, std::uint32_t height,
             std::uint32_t colour)
{
    values.push_back(width);
    values.push_back(height);
    values.insert(values.end(), std::size_t(width) * height, colour);
}

} // namespace

TEST(WindowIcon, ChoosesTheNearestSizeAndRefusesHostileValues)
{
    std::vector<std::uint32_t> values;
    addIcon(values, 16, 16, 0xff0000ff);
    addIcon(values, 48, 48, 0xff00ff00);
    addIcon(values, 32, 32, 0xffff0000);
    // 16 is too small for 24, and 32 is nearer than 48 though it comes last, so the order in the
    // list does not decide.
    EXPECT_EQ(WindowIcon::choose(values.data(), values.size(), 24).size(), QSize(32, 32))
        << "the smallest large enough";
    EXPECT_EQ(WindowIcon::choose(values.data(), values.size(), 64).size(), QSize(48, 48))
        << "else the largest";
    const QImage icon = WindowIcon::choose(values.data(), values.size(), 16);
    ASSERT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(icon.pixel(3, 3), 0xff0000ffu);

    struct Case {
        const char* name;
        std::vector<std::uint32_t> values;
        QSize expected; // 0 × 0: refused
    };
    // The second icon claims 64 × 64, which takes 4096 pixels. Whole, it would be the one large
    // enough for the 32 asked below; cut short, it must not cost the 16 × 16 before it.
    std::vector<std::uint32_t> shortList;
    addIcon(shortList, 16, 16, 1);
    shortList.push_back(64);
    shortList.push_back(64); // and only 3 pixels
    shortList.insert(shortList.end(), 3, 2);
    // In 32 bits 65536 × 65536 wraps to 0 pixels, which would seem to fit in the one value that
    // follows.
    const Case cases[] = {
        {"empty", {}, {0, 0}},
        {"only a size", {4, 4}, {0, 0}},
        {"pixels short of the size", {4, 4, 1, 2, 3}, {0, 0}},
        {"a size near 2^32 pixels", {65536, 65536, 1}, {0, 0}},
        {"a side of 0", {0, 4, 1}, {0, 0}},
        {"a short icon after a good one", shortList, {16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowIcon::choose(c.values.data(), c.values.size(), 32).size(), c.expected);
    }
    std::vector<std::uint32_t> huge(WindowIcon::kMaxValues + 1, 1);
    huge[0] = huge[1] = 16;
    EXPECT_TRUE(WindowIcon::choose(huge.data(), huge.size(), 16).isNull()) << "longer than is ever read";
}
