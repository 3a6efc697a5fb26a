#include "common/Spring.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A spring let go at an offset with a velocity starts from that offset at that velocity, whether it
// oscillates, is critically damped or over-damped, and comes to rest where the curve of the same spring does.
TEST(SpringTest, AnOffsetStartsWhereAndHowFastItWasLetGoAndComesToRest)
{
    for (const double damping : {0.3, 1.0, 1.6}) {
        const Spring spring{0.4, damping};
        for (const auto& [x0, v0] : {std::pair{1.0, 0.0}, {-40.0, 300.0}, {0.0, -5.0}}) {
            SCOPED_TRACE(testing::Message() << damping << " from " << x0 << " at " << v0);
            EXPECT_NEAR(spring.offset(x0, v0, 0), x0, 1e-12);
            const double h = 1e-6;
            EXPECT_NEAR((spring.offset(x0, v0, h) - spring.offset(x0, v0, 0)) / h, v0,
                        1e-3 * (1 + std::abs(v0)));
            EXPECT_NEAR(spring.offset(x0, v0, 6), 0, 1e-6);
        }
        // At rest from 1 towards 0, the offset is what the curve has still to go.
        EXPECT_NEAR(spring.offset(1, 0, 0.3), 1 - spring.progress(0.3), 1e-12) << damping;
    }
}

} // namespace
