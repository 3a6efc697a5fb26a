#include "onboarding/TovelMotions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumrik {
namespace {

using Step = OnboardingStep;

void expectPose(const TovelPose& actual, const TovelPose& expected, const char* what)
{
    const double TovelPose::*fields[] = {&TovelPose::x,     &TovelPose::lift,   &TovelPose::stretch,
                                         &TovelPose::tilt,  &TovelPose::facing, &TovelPose::sagX,
                                         &TovelPose::sag,   &TovelPose::twang,  &TovelPose::glint,
                                         &TovelPose::cheer, &TovelPose::glow,   &TovelPose::opacity};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_NEAR(actual.*fields[i], expected.*fields[i], 1e-9) << what << " field " << i;
}

TEST(TovelMotionsTest, PlacesAndGlyphsForFiveFourAndOneSteps)
{
    const QList<Step> five{Step::welcome, Step::personalize, Step::privacy, Step::faceUnlock, Step::finish};
    const double places[] = {38, 99, 160, 221, 282};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(TovelMotions::place(i, 5), places[i]);
    EXPECT_EQ(TovelMotions::glyphs(five),
              (QList<TovelGlyph>{{68.5, QStringLiteral("bitcoinsign.circle.fill")},
                                 {129.5, QStringLiteral("hand.raised.fill")},
                                 {190.5, QStringLiteral("faceid")},
                                 {251.5, QStringLiteral("flag.fill")}}));

    const QList<Step> four{Step::welcome, Step::personalize, Step::privacy, Step::finish};
    EXPECT_NEAR(TovelMotions::place(1, 4), 119.33, 0.01);
    EXPECT_NEAR(TovelMotions::place(2, 4), 200.67, 0.01);
    const auto glyphs = TovelMotions::glyphs(four);
    ASSERT_EQ(glyphs.size(), 3);
    EXPECT_NEAR(glyphs[0].x, 78.67, 0.01);
    EXPECT_NEAR(glyphs[1].x, 160, 1e-9);
    EXPECT_NEAR(glyphs[2].x, 241.33, 0.01);

    EXPECT_DOUBLE_EQ(TovelMotions::place(0, 1), 160);
    EXPECT_TRUE(TovelMotions::glyphs({Step::welcome}).isEmpty());
    EXPECT_DOUBLE_EQ(TovelMotions::place(-3, 5), 38); // outside: the nearest end
    EXPECT_DOUBLE_EQ(TovelMotions::place(9, 5), 282);
}

TEST(TovelMotionsTest, ArrivalHopsAndFinishHopEndOnTheRestPose)
{
    const TovelPose rest38 = TovelMotions::restPose(38);
    const auto arrival = TovelMotions::arrival(99);
    EXPECT_NEAR(arrival.duration(), 1.23, 1e-9);
    expectPose(arrival.value(0), TovelMotions::arrivalStart(99), "arrival start");
    expectPose(arrival.value(arrival.duration()), TovelMotions::restPose(99), "arrival end");

    TovelPose facingLeft = TovelMotions::restPose(221);
    facingLeft.facing = -1;
    TovelPose midHop = TovelMotions::hop(rest38, 160).value(0.25); // airborne
    TovelPose cheering = TovelMotions::finishHop(TovelMotions::restPose(221), 282).value(1.0);
    ASSERT_GT(midHop.lift, 0.5);
    ASSERT_GT(cheering.cheer, 0);
    const struct {
        const char* name;
        TovelPose from;
        double target;
    } hops[] = {
        {"right", rest38, 99},
        {"left", TovelMotions::restPose(221), 38},
        {"on the spot", rest38, 38},
        {"turning", facingLeft, 282},
        {"from the air", midHop, 221},
        {"from the arrival wait", TovelMotions::arrivalStart(160), 99},
        {"during a cheer", cheering, 221},
    };
    for (const auto& h : hops) {
        const auto hop = TovelMotions::hop(h.from, h.target);
        expectPose(hop.value(0), h.from, h.name);
        expectPose(hop.value(hop.duration()), TovelMotions::restPose(h.target), h.name);
        const auto finish = TovelMotions::finishHop(h.from, h.target);
        expectPose(finish.value(finish.duration()), TovelMotions::restPose(h.target), h.name);
    }
    // Durations: the sag track for a grounded hop, the tilt track for the finish hop.
    EXPECT_NEAR(TovelMotions::hop(rest38, 99).duration(), 0.001 + 0.09 + 0.361 + 0.77, 1e-9);
    EXPECT_NEAR(TovelMotions::finishHop(rest38, 282).duration(), 0.001 + 0.13 + 0.6 + 1.6, 1e-9);
    // A running cheer keeps rising at one unit a second, then drops.
    EXPECT_NEAR(TovelMotions::hop(cheering, 221).duration(), 1.6 - cheering.cheer, 1e-9);
}

TEST(TovelMotionsTest, HopShapes)
{
    // Peak heights: the floor 13 and cap 20; a mid-air start peaks 4 above where it is.
    const TovelPose rest = TovelMotions::restPose(100);
    double highest = 0;
    const auto shortHop = TovelMotions::hop(rest, 110);
    for (double t = 0; t < shortHop.duration(); t += 0.002)
        highest = std::max(highest, shortHop.value(t).lift);
    EXPECT_NEAR(highest, 13, 0.05);
    highest = 0;
    const auto longHop = TovelMotions::hop(rest, 250);
    for (double t = 0; t < longHop.duration(); t += 0.002)
        highest = std::max(highest, longHop.value(t).lift);
    EXPECT_NEAR(highest, 20, 0.05);
    const auto fromWait = TovelMotions::hop(TovelMotions::arrivalStart(160), 99);
    highest = 0;
    for (double t = 0; t < fromWait.duration(); t += 0.002)
        highest = std::max(highest, fromWait.value(t).lift);
    EXPECT_NEAR(highest, 82, 0.05);

    // A leftward hop faces left on the way and right again at the end; a grounded one turns first.
    const auto left = TovelMotions::hop(TovelMotions::restPose(221), 38);
    EXPECT_LT(left.value(0.4).facing, -0.9);
    TovelPose facingLeft = rest;
    facingLeft.facing = -1;
    const auto turning = TovelMotions::hop(facingLeft, 200);
    EXPECT_NEAR(turning.value(0.16).facing, 1, 1e-9);
    EXPECT_NEAR(turning.value(0.08).lift, 3, 1e-9); // the little hop on the spot

    // The departure: 0.82 s, invisible from 0.62 s, drifting the way the bird faces.
    const auto away = TovelMotions::departure(TovelMotions::restPose(282));
    EXPECT_NEAR(away.duration(), 0.82, 1e-9);
    EXPECT_NEAR(away.value(0.62).opacity, 0, 1e-9);
    EXPECT_NEAR(away.value(away.duration()).lift, 95, 1e-9);
    EXPECT_NEAR(away.value(away.duration()).x, 298, 1e-9);
    TovelPose leftFacing = TovelMotions::restPose(282);
    leftFacing.facing = -1;
    EXPECT_NEAR(
        TovelMotions::departure(leftFacing, 0.1, TovelMotions::departureDirection(leftFacing)).value(1).x,
        266, 1e-9);
}

TEST(TovelMotionsTest, MotionSamplingAndChoiceOfHop)
{
    TovelMotion motion{1, 10.0, TovelMotions::arrival(160)};
    expectPose(motion.pose(9), TovelMotions::arrivalStart(160), "before start");
    expectPose(motion.pose(10), TovelMotions::arrivalStart(160), "at start");
    expectPose(motion.pose(20), TovelMotions::restPose(160), "after the end");
    EXPECT_NEAR(motion.end(), 11.23, 1e-9);

    const QList<Step> five{Step::welcome, Step::personalize, Step::privacy, Step::faceUnlock, Step::finish};
    const TovelPose at221 = TovelMotions::restPose(221);
    // Forward onto finish: the finish hop (its cheer runs); back onto finish or forward elsewhere: the hop.
    EXPECT_GT(TovelMotions::stepChange(at221, five, 3, 4).value(1.2).cheer, 0);
    EXPECT_DOUBLE_EQ(TovelMotions::stepChange(at221, five, 2, 3).value(1.2).cheer, 0);
    const TovelPose rest = TovelMotions::restPose(282, true);
    EXPECT_DOUBLE_EQ(rest.opacity, 0);
    EXPECT_DOUBLE_EQ(rest.sag, 0);
    EXPECT_DOUBLE_EQ(TovelMotions::restPose(282, true, true).opacity, 1);
}

} // namespace
} // namespace lumrik
