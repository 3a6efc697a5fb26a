#include "common/NotchAnimation.h"
#include "common/Spring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace lumrik;

namespace {

double peak(const NotchAnimation& animation)
{
    double highest = 0;
    for (double t = 0; t < 3; t += 0.001)
        highest = std::max(highest, animation.progress(t));
    return highest;
}

} // namespace

TEST(NotchAnimationTest, SpringsStartAtZeroAndSettleAtOne)
{
    struct Case {
        double response;
        double damping;
    };
    for (const Case c :
         {Case{0.42, 0.8}, Case{0.3, 1.0}, Case{0.32, 0.88}, Case{0.5, 1.6}, Case{0.3, 0.32}}) {
        SCOPED_TRACE(testing::Message() << c.response << " / " << c.damping);
        const NotchAnimation spring = NotchAnimation::spring(c.response, c.damping);
        EXPECT_EQ(spring.progress(0), 0);
        EXPECT_EQ(spring.progress(-1), 0);
        // It starts at rest: the first millisecond moves it almost nowhere.
        EXPECT_LT(spring.progress(0.001), 0.001);
        const double settle = spring.settleTime();
        ASSERT_TRUE(std::isfinite(settle));
        EXPECT_GT(settle, c.response / 2);
        EXPECT_LT(settle, 20 * c.response);
        for (double t = settle; t < settle + 3; t += 0.01)
            ASSERT_NEAR(spring.progress(t), 1, 0.001) << "at " << t;
        // Just before settling it was still visibly away from rest.
        EXPECT_GT(std::abs(1 - spring.progress(settle * 0.7)), 0.0005);
        // A spring that does not swing settles as it comes within a thousandth: it spends no frames on
        // motion too small to draw.
        if (c.damping >= 1) {
            EXPECT_GT(1 - spring.progress(settle - c.response / 200), 0.001);
        }
    }
}

// Settle times are remembered for the last few springs: an answer never depends on what was asked before.
TEST(NotchAnimationTest, SettleTimesAreTheSameWhateverWasAskedBefore)
{
    std::vector<NotchAnimation> springs;
    for (int i = 0; i < 12; ++i) // more springs than are remembered, two of each response
        springs.push_back(NotchAnimation::spring(0.3 + 0.02 * (i / 2), i % 2 ? 0.4 : 1.2));
    std::vector<double> first;
    for (const NotchAnimation& spring : springs)
        first.push_back(spring.settleTime());
    for (size_t i = 0; i + 1 < springs.size(); i += 2)
        EXPECT_NE(first[i], first[i + 1]) << "one response, two dampings";
    for (int round = 0; round < 2; ++round) {
        for (size_t i = springs.size(); i-- > 0;)
            EXPECT_EQ(springs[i].settleTime(), first[i]) << i;
    }
}

TEST(NotchAnimationTest, UnderDampedOvershootsAndCriticallyDampedDoesNot)
{
    EXPECT_GT(peak(NotchAnimation::spring(0.42, 0.8)), 1.01);
    EXPECT_GT(peak(NotchAnimation::spring(0.3, 0.32)), peak(NotchAnimation::spring(0.42, 0.8)));
    EXPECT_LE(peak(NotchAnimation::spring(0.3, 1.0)), 1.0);
    EXPECT_LE(peak(NotchAnimation::spring(0.3, 1.5)), 1.0);
    // Critically damped is monotonic.
    const NotchAnimation critical = NotchAnimation::spring(0.3, 1.0);
    for (double t = 0; t < 2; t += 0.005)
        ASSERT_LE(critical.progress(t), critical.progress(t + 0.005));
    // An undamped spring never settles.
    EXPECT_TRUE(std::isinf(NotchAnimation::spring(0.3, 0).settleTime()));
}

TEST(NotchAnimationTest, ResponseScalesTime)
{
    const NotchAnimation base = NotchAnimation::spring(0.42, 0.8);
    const NotchAnimation halved = NotchAnimation::spring(0.21, 0.8);
    for (double t : {0.05, 0.1, 0.2, 0.4})
        EXPECT_NEAR(halved.progress(t), base.progress(2 * t), 1e-9);
    EXPECT_NEAR(halved.settleTime() * 2, base.settleTime(), 0.002);
}

TEST(NotchAnimationTest, EaseInOutAndDegenerateCurves)
{
    const NotchAnimation ease = NotchAnimation::easeInOut(0.2);
    EXPECT_EQ(ease.progress(0), 0);
    EXPECT_NEAR(ease.progress(0.1), 0.5, 1e-6);
    EXPECT_LT(ease.progress(0.02), 0.1); // eases in
    EXPECT_GT(ease.progress(0.18), 0.9); // eases out
    EXPECT_EQ(ease.progress(0.2), 1);
    EXPECT_EQ(ease.progress(5), 1);
    EXPECT_EQ(ease.settleTime(), 0.2);

    EXPECT_EQ(NotchAnimation::easeInOut(0).progress(0.01), 1);
    EXPECT_EQ(NotchAnimation::spring(0, 1).progress(0.01), 1);
    EXPECT_EQ(NotchAnimation::spring(0, 1).settleTime(), 0);
}

TEST(NotchAnimationTest, ValuesCompareByParameters)
{
    EXPECT_EQ(NotchAnimation::spring(0.3, 1.0), NotchAnimation::spring(0.3, 1.0, 0));
    EXPECT_NE(NotchAnimation::spring(0.3, 1.0), NotchAnimation::spring(0.3, 0.9));
    EXPECT_NE(NotchAnimation::spring(0.3, 1.0), NotchAnimation::spring(0.3, 1.0, 0.1));
    EXPECT_NE(NotchAnimation::easeInOut(0.2), NotchAnimation::easeInOut(0.3));
    EXPECT_DOUBLE_EQ((Spring{0.35, 0.68}.progress(0.1)), NotchAnimation::spring(0.35, 0.68).progress(0.1));
}
