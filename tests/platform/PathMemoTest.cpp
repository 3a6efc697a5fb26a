/*
 * Checks a bounded cache of painter paths keyed by lists of numbers: a hit returns the kept path,
 * a miss calls the builder and, when full, drops the path used longest ago. Counting builder calls
 * tells the two apart.
 */
#include "platform/PathMemo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lumrik;

namespace {

QPainterPath square(double side)
{
    QPainterPath path;
    path.addRect(0, 0, side, side);
    return path;
}

} // namespace

TEST(PathMemo, BuildsEachKeyOnceAndKeepsTheMostRecentlyUsed)
{
    PathMemo memo;
    int builds = 0;
    const auto pathFor = [&](double side) {
        return memo.path({side, 1}, [&] {
            ++builds;
            return square(side);
        });
    };
    EXPECT_EQ(pathFor(1), square(1));
    EXPECT_EQ(pathFor(1), square(1));
    EXPECT_EQ(builds, 1) << "a kept path is not built again";
    for (int side = 2; side <= PathMemo::capacity; ++side)
        pathFor(side);
    pathFor(1); // the oldest, used again: the next one drops the second oldest instead
    // This side has to lie above the capacity, or it would be a hit and drop nothing. The keys
    // then run 100, 1, the capacity and so on down to 3.
    pathFor(100);
    const std::vector<PathMemo::Key> keys = memo.keys();
    ASSERT_EQ(keys.size(), size_t(PathMemo::capacity));
    EXPECT_EQ(keys.front(), (PathMemo::Key{100, 1}));
    EXPECT_EQ(keys[1], (PathMemo::Key{1, 1}));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), PathMemo::Key{2, 1}), 0);
    const int before = builds;
    pathFor(2);
    EXPECT_EQ(builds, before + 1) << "a dropped path is built again";
}

TEST(PathMemo, KeysCompareExactly)
{
    PathMemo memo;
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return square(1);
    };
    // As doubles, 0.1 + 0.2 gives 0.30000000000000004, which is not the double written 0.3, so the
    // two keys differ.
    memo.path({0.1 + 0.2}, build);
    memo.path({0.3}, build); // fuzzy comparison (QRectF's ==) would take it for the one above
    memo.path({1, 2}, build);
    memo.path({1}, build); // a shorter key is another key
    EXPECT_EQ(builds, 4);
    memo.clear();
    EXPECT_TRUE(memo.keys().empty());
}
