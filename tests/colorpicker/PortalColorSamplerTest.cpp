/*
 * Runs the sampler against a fake screenshot portal on a private D-Bus bus, with no desktop or
 * user involved. A pick travels over the bus to the fake, which keeps the request open until the
 * test responds; the answer comes back to a callback that appends it to a list. These steps are
 * asynchronous, so the tests wait for a condition before going on.
 */
#include "colorpicker/PortalColorSampler.h"

#include "platform/Clock.h"
#include "platform/linux/PortalScreenshot.h"
#include "support/FakeScreenshotPortal.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// The order of the members matters: the portal needs the bus's address, the scheduler the clock,
// and the sampler both the bus connection and the scheduler.
struct Rig {
    // A bus that starts nothing: the machine's own desktop portal (installed with a desktop) would answer
    // in place of the test's, or of none.
    test::PrivateBus bus{test::PrivateBus::Activation::None};
    test::FakeScreenshotPortal portal{bus.address()};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PortalColorSampler sampler{std::make_unique<PortalScreenshot>(bus.connection(), scheduler)};
    std::vector<std::optional<QColor>> answers;

    // A pick the portal has named its request for.
    bool started(size_t calls)
    {
        // The count covers the picks made since the rig was built, so a second pick waits for 2. A
        // start that is refused returns false without waiting.
        return sampler.start([this](std::optional<QColor> color) { answers.push_back(color); }) &&
               test::waitUntil([&] { return portal.callers.size() == calls && !portal.request().isEmpty(); });
    }
};

} // namespace

TEST(PortalColorSampler, AnswersOnceWithTheColourOrNothing)
{
    struct Case {
        const char* name;
        uint response;
        QVariantMap results;
        std::optional<QColor> answer;
    };
    // Response 0 alone is not enough for a colour: the last row has text where the components
    // belong and ends like a cancelled pick.
    const Case cases[] = {
        {"a colour", 0, test::FakeScreenshotPortal::colorResults(1.0, 128.0 / 255, 0.0), QColor(255, 128, 0)},
        {"cancelled", 1, {}, std::nullopt},
        {"failed", 2, {}, std::nullopt},
        {"unreadable", 0, {{QStringLiteral("color"), QStringLiteral("red")}}, std::nullopt},
    };
    Rig rig;
    ASSERT_TRUE(rig.portal.claim());
    size_t calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One rig serves every row, so a pick must also work after a cancelled or failed one. The
        // answers are cleared, the call count runs on.
        rig.answers.clear();
        ASSERT_TRUE(rig.started(++calls));
        EXPECT_TRUE(rig.answers.empty()) << "the user has not answered yet";
        rig.portal.respond(c.response, c.results);
        ASSERT_TRUE(test::waitUntil([&] { return !rig.answers.empty(); }));
        ASSERT_EQ(rig.answers.size(), 1u);
        ASSERT_EQ(rig.answers[0].has_value(), c.answer.has_value());
        if (c.answer) {
            // Compared as 8-bit values, since the colour arrives as fractions and QColor's own
            // comparison is finer.
            EXPECT_EQ(rig.answers[0]->toRgb().rgb(), c.answer->rgb());
        }
    }
}

TEST(PortalColorSampler, CancelClosesTheRequestAndNeverAnswers)
{
    Rig rig;
    ASSERT_TRUE(rig.portal.claim());
    ASSERT_TRUE(rig.started(1));
    // Kept before cancelling, to check that exactly this request is closed.
    const QString request = rig.portal.request();
    rig.sampler.cancel();
    ASSERT_TRUE(test::waitUntil([&] { return rig.portal.closed == std::vector<QString>{request}; }));
    // A late colour for the pick already cancelled: it must not reach the callback.
    rig.portal.respond(0, test::FakeScreenshotPortal::colorResults(1, 0, 0));
    // The next pick is answered, and only it.
    ASSERT_TRUE(rig.started(2));
    rig.portal.respond(1);
    ASSERT_TRUE(test::waitUntil([&] { return !rig.answers.empty(); }));
    rig.bus.connection().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
    // The single empty answer belongs to the second pick; the late red would show up as one more
    // entry.
    EXPECT_EQ(rig.answers, (std::vector<std::optional<QColor>>{std::nullopt}));
}
