#include "colorpicker/ColorHistory.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

PickedColor grey(int level)
{
    return PickedColor{QColor(level, level, level)};
}

QList<int> levels(const QList<RecentColor>& colors)
{
    QList<int> result;
    for (const RecentColor& entry : colors)
        result.append(entry.color.color.red());
    return result;
}

} // namespace

TEST(ColorHistory, NewestFirstPinnedFirstInTheStripAndBounded)
{
    ColorHistory history;
    for (int level = 1; level <= 7; ++level)
        history.add(grey(level));
    EXPECT_EQ(levels(history.visibleColors()), (QList<int>{7, 6, 5, 4, 3}));

    // A pinned colour leads the strip; adding it again moves it to the front and keeps its pin.
    history.setPinned(grey(2), true);
    EXPECT_EQ(levels(history.visibleColors()), (QList<int>{2, 7, 6, 5, 4}));
    history.add(grey(2));
    EXPECT_EQ(levels(history.colors()).first(), 2);
    EXPECT_TRUE(history.colors().first().isPinned);
    EXPECT_EQ(history.colors().size(), 7);
    EXPECT_EQ(history.lastColor(), grey(2));

    // Full: the oldest unpinned colours go, pinned ones stay.
    history.setPinned(grey(1), true);
    for (int level = 100; level < 100 + ColorHistory::kCapacity; ++level)
        history.add(grey(level));
    EXPECT_EQ(history.colors().size(), ColorHistory::kCapacity);
    EXPECT_TRUE(levels(history.colors()).contains(1));
    EXPECT_TRUE(levels(history.colors()).contains(2));
    EXPECT_FALSE(levels(history.colors()).contains(7));
}
