// What the notch's window heard of the pointer, against the compositor's word: the place X keeps for a
// pointer that left, and input that X never heard.
#include "notch/NotchPointerHearing.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(NotchPointerHearing, APlaceKeptForAPointerThatLeftCountsForNothingUntilThePointerMoves)
{
    const QPoint kept(960, 330);
    for (const bool nextToIt : {true, false}) {
        SCOPED_TRACE(nextToIt ? "back next to the kept place" : "back on the kept place");
        NotchPointerHearing hearing;
        EXPECT_TRUE(hearing.hear(1, kept));
        hearing.leftUnheard(kept);
        EXPECT_FALSE(hearing.hear(2, kept, true)) << "the window grew under the kept place";
        EXPECT_FALSE(hearing.hear(3, kept, true));
        EXPECT_TRUE(hearing.hear(3, std::nullopt)) << "a key is heard";
        EXPECT_EQ(hearing.stalePlace(), kept);
        // The pointer is back: it moves (onto the very place too).
        const QPoint back = nextToIt ? kept + QPoint(1, 0) : kept;
        EXPECT_TRUE(hearing.hear(4, back, nextToIt));
        EXPECT_FALSE(hearing.stalePlace());
        EXPECT_TRUE(hearing.hear(5, kept, true));
    }
}

TEST(NotchPointerHearing, InputIsUnheardOnlyAfterThePointerCameMovingAndXHeardNoneOfIt)
{
    struct Case {
        const char* name;
        std::optional<double> following; // since
        double moved;                    // X heard the pointer at a new place
        double heard;                    // X's last event
        double lastInputFrom;
        bool unheard;
    };
    const Case cases[] = {
        {"not followed", std::nullopt, 9, 9, 12, false},
        {"a jump after the hover that opened it", 10, 9, 9, 12, true},
        {"the spell X heard to its end", 10, 9, 11.99, 12, false},
        {"heard within the slack", 10, 9, 12 - NotchPointerHearing::kSlack, 12, false},
        {"the spell may have ended before the notch opened", 10, 9, 9, 10, false},
        {"opened under a pointer at rest (the shortcut's keys let go)", 10,
         10 - NotchPointerHearing::kHoverLead - 1, 10 - NotchPointerHearing::kHoverLead - 1, 12, false},
        {"moved onto the open notch since, then gone", 10, 11, 11, 12, true},
    };
    for (const Case& c : cases) {
        NotchPointerHearing hearing;
        hearing.hear(c.moved, QPoint(900, 100));
        hearing.hear(c.heard, std::nullopt);
        if (c.following)
            hearing.startFollowing(*c.following);
        EXPECT_EQ(hearing.isUnheard(c.lastInputFrom), c.unheard) << c.name;
    }
    NotchPointerHearing stopped;
    stopped.startFollowing(10);
    stopped.hear(11, QPoint(900, 100));
    stopped.stopFollowing();
    EXPECT_FALSE(stopped.isUnheard(12)) << "no longer followed";
}
