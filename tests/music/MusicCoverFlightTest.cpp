/*
 * Checks the plain state of MusicCoverFlight: what it holds at the start, what it remembers, and
 * when a change reaches an Observer.
 */
#include "music/MusicCoverFlight.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(MusicCoverFlightTest, StartsEmptyAndRemembersThatAnOpenSlotWasSeen)
{
    MusicCoverFlight flight;
    EXPECT_FALSE(flight.openSlot());
    EXPECT_FALSE(flight.hasOpenSlot());
    EXPECT_FALSE(flight.openSlotWidth());
    EXPECT_TRUE(flight.closedSlots().empty());
    // The start value 1 is the closed notch, which counts as settled before anything has moved.
    EXPECT_EQ(flight.settledTarget(), 1.0);

    flight.setOpenSlot(MusicCoverSlot{QRectF(10, 20, 64, 64), 12});
    EXPECT_TRUE(flight.hasOpenSlot());
    flight.setOpenSlot(std::nullopt);
    EXPECT_FALSE(flight.openSlot());
    EXPECT_TRUE(flight.hasOpenSlot()); // never goes back
}

TEST(MusicCoverFlightTest, ClosedSlotsTellObserversOnlyOfChanges)
{
    MusicCoverFlight flight;
    int reads = 0;
    Observer observer([&] {
        flight.closedSlots();
        ++reads;
    });
    const std::map<ClosedWingFit, MusicCoverSlot> slots{{ClosedWingFit::Full, {QRectF(0, 0, 20, 20), 4}}};
    flight.setClosedSlots(slots);
    flight.setClosedSlots(slots);
    // One read comes from the observer's first run and one from the first set; setting an equal
    // map adds none.
    EXPECT_EQ(reads, 2);
    // Slots compare exactly: a tiny move is a change.
    flight.setClosedSlots({{ClosedWingFit::Full, {QRectF(0, 0, 20, 20.0001), 4}}});
    EXPECT_EQ(reads, 3);
}
