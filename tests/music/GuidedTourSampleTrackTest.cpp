/*
 * Switches the guided tour's sample data on and off and checks that a complete sample track exists
 * just while the tour is active.
 */
#include "onboarding/GuidedTourSamples.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(GuidedTourSamples, TheSampleTrackIsAFullRecordWhileTheTourIsActive)
{
    GuidedTourSamples samples;
    EXPECT_FALSE(samples.content());
    samples.setActive(true);
    ASSERT_TRUE(samples.content());
    const NowPlayingInfo& track = samples.content()->nowPlaying;
    EXPECT_FALSE(track.title.isEmpty());
    EXPECT_FALSE(track.artist.isEmpty());
    EXPECT_FALSE(track.album.isEmpty());
    EXPECT_EQ(track.duration, 214);
    EXPECT_EQ(track.artwork.size(), QSize(140, 140));
    EXPECT_TRUE(track.tint.has_value());
    // The sun sits near the top-right corner, over the gradient.
    EXPECT_GT(qGray(track.artwork.pixel(105, 40)), qGray(track.artwork.pixel(20, 120)));

    // The copy shares its pixels with the original and so has the same cache key; an artwork drawn
    // anew would get another key, even with equal pixels.
    const QImage first = track.artwork;
    samples.setActive(true);
    EXPECT_EQ(samples.content()->nowPlaying.artwork.cacheKey(), first.cacheKey()) << "built once per tour";
    samples.setActive(false);
    EXPECT_FALSE(samples.isActive());
    EXPECT_FALSE(samples.content());
}
