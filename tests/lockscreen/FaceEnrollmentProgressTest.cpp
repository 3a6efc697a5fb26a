#include "lockscreen/FaceEnrollmentProgress.h"
#include "EnrollmentFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lumrik;
using Hint = FaceEnrollmentProgress::Hint;
using test::looking;

namespace {

FaceFrame faces(int count)
{
    FaceFrame frame;
    frame.faceCount = count;
    frame.faceWidth = count ? 0.3f : 0;
    return frame;
}

// Calibrated at the origin: six frames looking straight.
FaceEnrollmentProgress calibrated()
{
    FaceEnrollmentProgress progress;
    for (int i = 0; i < 6; ++i)
        progress.observe(looking(0, 0));
    return progress;
}

// Frames whose smoothed direction lands at radius r and angle a (degrees) from a neutral at the origin (the
// smoothing stays put when it was there already).
void holdAt(FaceEnrollmentProgress& progress, float radius, float angleDegrees, int frames)
{
    const float a = angleDegrees * std::numbers::pi_v<float> / 180;
    const float x = radius * std::cos(a);
    const float y = radius * std::sin(a) / 1.35f;
    for (int i = 0; i < frames; ++i) {
        progress.smoothed = std::pair{x, y};
        progress.observe(looking(x, y));
    }
}

} // namespace

TEST(FaceEnrollmentProgressTest, LostFacesChangeTheHintOnTheNinthFrame)
{
    FaceEnrollmentProgress progress = calibrated();
    ASSERT_EQ(progress.hint, Hint::holdStill);
    for (int i = 0; i < 8; ++i)
        progress.observe(faces(0));
    EXPECT_EQ(progress.hint, Hint::holdStill);
    EXPECT_TRUE(progress.smoothed);
    progress.observe(faces(2));
    EXPECT_EQ(progress.hint, Hint::oneFace);
    EXPECT_FALSE(progress.smoothed);
    progress.observe(faces(0));
    EXPECT_EQ(progress.hint, Hint::positionFace);

    // A small face: move closer, and the lost count goes on.
    FaceFrame small = looking(0, 0);
    small.faceWidth = 0.15f;
    progress.observe(small);
    EXPECT_EQ(progress.hint, Hint::moveCloser);
    EXPECT_EQ(progress.lostFrames, 10);
}

TEST(FaceEnrollmentProgressTest, CalibrationSetsAClampedNeutralAndTakesCentreSamples)
{
    FaceEnrollmentProgress progress;
    for (int i = 0; i < 5; ++i)
        progress.observe(looking(20, 0));
    EXPECT_FALSE(progress.neutral);
    progress.observe(looking(20, 0));
    ASSERT_TRUE(progress.neutral);
    EXPECT_FLOAT_EQ(progress.neutral->first, 12);
    // First qualifying frame, then every third: frames 1 and 4.
    EXPECT_EQ(progress.centerSamples.size(), 2u);
    // Eyes nearly shut: no sample.
    FaceEnrollmentProgress shut;
    FaceFrame frame = looking(0, 0);
    frame.eyeOpenness = 0.1f;
    shut.observe(frame);
    EXPECT_TRUE(shut.centerSamples.empty());
}

TEST(FaceEnrollmentProgressTest, RegionsAndSectors)
{
    struct Case {
        float radius;
        float angle;
        bool centre;
        int sector;
    };
    const Case cases[] = {{9.9f, 0, true, -1},
                          {10.01f, 10, false, 0},
                          {12, 45.01f, false, 1},
                          {12, 359.9f, false, 7},
                          {12, 200, false, 4}};
    for (const Case& c : cases) {
        FaceEnrollmentProgress progress = calibrated();
        const size_t centres = progress.centerSamples.size();
        progress.framesSinceCenterSample = 5;
        holdAt(progress, c.radius, c.angle, 1);
        EXPECT_EQ(progress.centerSamples.size() > centres, c.centre) << c.radius << " " << c.angle;
        EXPECT_EQ(progress.sectorSamples.contains(c.sector), !c.centre) << c.radius << " " << c.angle;
    }
    // Each sector keeps its first sample.
    FaceEnrollmentProgress progress = calibrated();
    progress.smoothed = std::pair{15.0f, 0.0f};
    progress.observe(looking(15, 0, 1));
    progress.observe(looking(15, 0, 2));
    EXPECT_EQ(progress.sectorSamples.at(0).print, std::vector<float>{1});
}

TEST(FaceEnrollmentProgressTest, RingFillsWithStrength)
{
    // Radius 6: strength 0.5; a tick within 18° reaches 0.575, then +0.075 a frame, full on the seventh.
    FaceEnrollmentProgress progress = calibrated();
    holdAt(progress, 6, 0, 1);
    EXPECT_NEAR(progress.tickFill[0], 0.575f, 1e-4);
    EXPECT_NEAR(progress.tickFill[2], 0.575f, 1e-4); // 15° away
    EXPECT_FLOAT_EQ(progress.tickFill[12], 0);       // 90° away
    holdAt(progress, 6, 0, 5);
    EXPECT_LT(progress.tickFill[0], 1);
    holdAt(progress, 6, 0, 1);
    EXPECT_FLOAT_EQ(progress.tickFill[0], 1);
    // Strength 0.45 (radius 5.8): no bonus, the tick stops there.
    FaceEnrollmentProgress weak = calibrated();
    holdAt(weak, 5.7997f, 0, 10);
    EXPECT_NEAR(weak.tickFill[0], 0.45f, 1e-3);
    // Radius 3 fills nothing.
    FaceEnrollmentProgress still = calibrated();
    holdAt(still, 3, 0, 5);
    EXPECT_FLOAT_EQ(still.tickFill[0], 0);
}

TEST(FaceEnrollmentProgressTest, FullCircleMakesATemplate)
{
    FaceEnrollmentProgress progress = calibrated();
    // Around the circle: every tick at full strength, the frames wandering slowly enough to stay smoothed.
    for (int lap = 0; lap < 2; ++lap) {
        for (int step = 0; step < 96; ++step)
            holdAt(progress, 12, 3.75f * static_cast<float>(step), 3);
    }
    EXPECT_TRUE(progress.ringIsFull());
    for (float fill : progress.tickFill)
        EXPECT_FLOAT_EQ(fill, 1);
    EXPECT_EQ(progress.sectorSamples.size(), 8u);
    // Two centre samples so far (calibration): look straight again for the rest.
    EXPECT_EQ(progress.hint, Hint::holdStill);
    EXPECT_FALSE(progress.makeTemplate(1, std::nullopt, QDateTime()));
    holdAt(progress, 0, 0, 12);
    EXPECT_EQ(progress.hint, Hint::done);
    const auto made = progress.makeTemplate(1, 5, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->samples.size(), progress.centerSamples.size() + 8);
    EXPECT_FALSE(made->faceprintRevision); // no face prints
    EXPECT_EQ(made->printRevision, 1);
    EXPECT_EQ(made->enrolledPitch, 0.0f); // calibrated straight ahead
    // Sector samples follow in sector order.
    EXPECT_EQ(made->samples.back().print, progress.sectorSamples.at(7).print);
    // Complete: further frames change nothing.
    const auto fills = progress.tickFill;
    progress.observe(faces(0));
    EXPECT_EQ(progress.hint, Hint::done);
    EXPECT_EQ(progress.tickFill, fills);
}

TEST(FaceEnrollmentProgressTest, AFaceReadTiltedEnrolsAboutItsOwnPitch)
{
    // The pose reading gives −28° of pitch for a face that looks straight ahead: until the neutral direction
    // is known (the 6th frame), frames count about straight ahead only; from then on (kept to 12°, a pitch of
    // −12°) within 22° of its pitch as well.
    struct Case {
        float y; // −pitch of a frame after calibration
        bool collected;
    };
    const Case cases[] = {{28, true}, {34, true}, {35, false}, {-22, true}, {-23, false}};
    for (const Case& c : cases) {
        FaceEnrollmentProgress progress;
        for (int i = 0; i < 5; ++i)
            progress.observe(looking(0, 28));
        EXPECT_TRUE(progress.centerSamples.empty());
        progress.observe(looking(0, 28));
        ASSERT_EQ(progress.enrolledPitch(), -12.0f);
        EXPECT_EQ(progress.centerSamples.size(), 1u);
        progress.smoothed = std::pair{0.0f, c.y};
        progress.observe(looking(0, c.y));
        EXPECT_EQ(progress.sectorSamples.size(), c.collected ? 1u : 0u) << c.y;
    }
}
