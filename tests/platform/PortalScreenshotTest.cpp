/*
 * Drives the colour pick client against a fake desktop portal on a private D-Bus, through the
 * version check, answers, cancels, deadlines and the loss of the portal. In a pick the client
 * sends a token, the portal replies with the path of a request, and the answer comes later for
 * that request. Bus traffic is awaited in real time with waitUntil, but deadlines pass only when a
 * test advances the manual scheduler. A pending count of 0 during a pick means that the naming
 * reply has arrived and its deadline is gone.
 */
#include "platform/linux/PortalScreenshot.h"

#include "platform/Clock.h"
#include "support/FakeScreenshotPortal.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;
using Outcome = PortalScreenshot::Outcome;
using Rgb = PortalScreenshot::Rgb;

namespace {

// The order of the members matters: the portal needs the address of the bus, the scheduler needs
// the clock, and the client needs the connection and the scheduler. They are destroyed in reverse,
// so the client goes before what it uses. Each callback adds an entry to results, so a missing or
// doubled answer shows in its size.
struct Rig {
    // A bus that starts nothing: the machine's own desktop portal (installed with a desktop) would answer
    // in place of the test's, or of none.
    test::PrivateBus bus{test::PrivateBus::Activation::None};
    test::FakeScreenshotPortal portal{bus.address()};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PortalScreenshot client{bus.connection(), scheduler};
    std::vector<PortalScreenshot::Result> results;

    bool pick()
    {
        // False means that the client refused because a pick is already running. A missing portal
        // is no refusal: the pick starts and fails through the callback.
        return client.pickColor(
            [this](const PortalScreenshot::Result& result) { results.push_back(result); });
    }
    // A pick the portal has named its request for.
    bool picked(size_t calls = 1)
    {
        // The caller list grows over the whole life of the portal, so calls is the total so far,
        // not the count for this pick: a second pick passes 2. A refused pick returns at once
        // without waiting.
        return pick() &&
               test::waitUntil([&] { return portal.callers.size() == calls && !portal.request().isEmpty(); });
    }
    // Everything the bus had for the client before now has reached it.
    void roundTrip()
    {
        // The call blocks until the bus replies, and messages reach a connection in order, so what
        // the bus sent before the reply is in. The answer itself is not used.
        bus.connection().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
};

QVariantMap colorOfType(const QVariant& value)
{
    return {{QStringLiteral("color"), value}};
}

// Builds a D-Bus structure with as many fields as given, each of its own type: {1.0, 0.5} becomes
// two doubles and {255, 128, 0} three integers, neither of which the client takes for a colour.
QDBusArgument structOf(std::initializer_list<QVariant> fields)
{
    QDBusArgument argument;
    argument.beginStructure();
    for (const QVariant& field : fields)
        argument.appendVariant(field);
    argument.endStructure();
    return argument;
}

} // namespace

TEST(PortalScreenshot, RequestPathFollowsTheUniqueNameAndToken)
{
    // The unique name loses its leading colon and its dots become underscores, so ":1.42" turns
    // into "1_42". The client can thus work out the path before the portal replies.
    EXPECT_EQ(PortalScreenshot::requestPath(QStringLiteral(":1.42"), QStringLiteral("lumrik_1_7")),
              QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/lumrik_1_7"));
}

TEST(PortalScreenshot, OffersThePickFromVersionTwoOnly)
{
    enum class Portal { version, absent, silent };
    struct Case {
        const char* name;
        Portal portal;
        QVariant version;
        bool offered;
    };
    const Case cases[] = {
        {"version 2", Portal::version, QVariant::fromValue(2u), true},
        {"version 3", Portal::version, QVariant::fromValue(3u), true},
        {"version 1 has no PickColor", Portal::version, QVariant::fromValue(1u), false},
        {"a version of another type", Portal::version, QVariant(QStringLiteral("2")), false},
        {"no portal on the bus", Portal::absent, {}, false},
        {"a portal that never answers", Portal::silent, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.bus.isReady());
        // An absent portal leaves the bus name without an owner, so the call fails by itself and
        // no deadline has to pass.
        if (c.portal != Portal::absent) {
            ASSERT_TRUE(rig.portal.claim());
        }
        rig.portal.version = c.version;
        rig.portal.silent = c.portal == Portal::silent;
        std::vector<bool> answers;
        rig.client.readOffered([&](bool offered) { answers.push_back(offered); });
        if (c.portal == Portal::silent) {
            // The held call shows that the question arrived and stays unanswered; only the full
            // deadline then turns it into a false.
            ASSERT_TRUE(test::waitUntil([&] { return rig.portal.held.size() == 1; }));
            EXPECT_TRUE(answers.empty());
            rig.scheduler.advance(PortalScreenshot::kCallDeadline);
        }
        ASSERT_TRUE(test::waitUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{c.offered});
        // An answer must also take its deadline off the scheduler, or a timer would be left
        // pending here.
        EXPECT_EQ(rig.scheduler.pendingCount(), 0);
    }
}

TEST(PortalScreenshot, AResponseGivesAColourACancelOrAFailure)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QVariantMap orange = test::FakeScreenshotPortal::colorResults(1.0, 0.5, 0.0);
    struct Case {
        const char* name;
        uint response;
        QVariantMap results;
        Outcome outcome;
        std::optional<Rgb> color;
        // The answer goes out before the reply that names the request, so the client has to be
        // listening on the path its token gives.
        bool atOnce = false;
        // The portal names a path other than the one the token gives, so the client has to follow
        // the reply.
        bool ownPath = false;
    };
    // Response 0 counts only with a colour of three finite doubles, 1 is a cancel, and the other
    // numbers here fail, even 7 with a good colour. Finite components are clamped to 0 to 1, so
    // 1.5 becomes 1.0 and -0.25 becomes 0.0, while infinity and NaN fail.
    const Case cases[] = {
        {"a colour", 0, orange, Outcome::Picked, Rgb{1.0, 0.5, 0.0}},
        {"answered before the reply that names the request", 0, orange, Outcome::Picked, Rgb{1.0, 0.5, 0.0},
         true},
        {"an older portal's own request path", 0, orange, Outcome::Picked, Rgb{1.0, 0.5, 0.0}, false, true},
        {"out of range, clamped", 0, test::FakeScreenshotPortal::colorResults(1.5, -0.25, 0.25),
         Outcome::Picked, Rgb{1.0, 0.0, 0.25}},
        {"cancelled by the user", 1, {}, Outcome::Cancelled, std::nullopt},
        {"failed", 2, {}, Outcome::Failed, std::nullopt},
        {"an unknown response", 7, orange, Outcome::Failed, std::nullopt},
        {"no colour", 0, {}, Outcome::Failed, std::nullopt},
        {"a colour as text", 0, colorOfType(QStringLiteral("#FF8000")), Outcome::Failed, std::nullopt},
        {"two components", 0, colorOfType(QVariant::fromValue(structOf({1.0, 0.5}))), Outcome::Failed,
         std::nullopt},
        {"integer components", 0, colorOfType(QVariant::fromValue(structOf({255, 128, 0}))), Outcome::Failed,
         std::nullopt},
        {"not a number", 0, test::FakeScreenshotPortal::colorResults(nan, 0.5, 0.0), Outcome::Failed,
         std::nullopt},
        {"infinite", 0, test::FakeScreenshotPortal::colorResults(0.0, inf, 0.0), Outcome::Failed,
         std::nullopt},
    };
    // One client for every case: a finished pick leaves it ready for the next.
    Rig rig;
    ASSERT_TRUE(rig.portal.claim());
    size_t calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.results.clear();
        rig.portal.ownPath = c.ownPath
                                 ? QStringLiteral("/org/freedesktop/portal/desktop/request/old/%1").arg(calls)
                                 : QString();
        // The rig outlives the case, so an immediate answer set for one case has to be taken back
        // for the next.
        if (c.atOnce)
            rig.portal.answerAtOnce = std::pair(c.response, c.results);
        else
            rig.portal.answerAtOnce.reset();
        ASSERT_TRUE(rig.picked(++calls));
        // A portal that answers at once may have been heard already.
        if (!c.atOnce) {
            EXPECT_TRUE(rig.client.isPicking());
        }
        EXPECT_EQ(rig.portal.callers.back(), rig.bus.connection().baseService());
        EXPECT_TRUE(rig.portal.tokens.back().startsWith(QLatin1String("lumrik_")));
        if (!c.atOnce) {
            // The reply that names the request has come: only the answer is waited for, with no deadline.
            ASSERT_TRUE(test::waitUntil([&] { return rig.scheduler.pendingCount() == 0; }));
            EXPECT_TRUE(rig.results.empty());
            rig.portal.respond(c.response, c.results);
        }
        ASSERT_TRUE(test::waitUntil([&] { return !rig.results.empty(); }));
        ASSERT_EQ(rig.results.size(), 1u);
        EXPECT_EQ(rig.results[0].outcome, c.outcome);
        EXPECT_EQ(rig.results[0].color, c.color);
        EXPECT_FALSE(rig.client.isPicking());
        EXPECT_TRUE(rig.portal.closed.empty()) << "an answered request is not closed";
    }
}

TEST(PortalScreenshot, OnlyThePortalMayAnswer)
{
    Rig rig;
    ASSERT_TRUE(rig.portal.claim());
    ASSERT_TRUE(rig.picked());
    EXPECT_FALSE(rig.pick()) << "one pick at a time";
    ASSERT_TRUE(test::waitUntil([&] { return rig.scheduler.pendingCount() == 0; }));
    const QString otherName = QStringLiteral("impostor");
    {
        QDBusConnection other = QDBusConnection::connectToBus(rig.bus.address(), otherName);
        // A good colour for the very request being waited for, differing from a real answer only
        // in its sender. If it were accepted, the result below would be Picked instead of
        // Cancelled.
        rig.portal.respond(0, test::FakeScreenshotPortal::colorResults(1, 0, 0), other);
        // Blocks until the bus has handled the message sent just before on this connection. The
        // round trip below then brings it to the client ahead of the portal's real answer.
        other.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // The connection closes only when no handle to it is left, which is why the block above ends
    // first.
    QDBusConnection::disconnectFromBus(otherName);
    rig.roundTrip();
    rig.portal.respond(1);
    ASSERT_TRUE(test::waitUntil([&] { return !rig.results.empty(); }));
    ASSERT_EQ(rig.results.size(), 1u);
    EXPECT_EQ(rig.results[0].outcome, Outcome::Cancelled);
}

TEST(PortalScreenshot, CancelClosesTheRequestAndDropsALateAnswer)
{
    Rig rig;
    ASSERT_TRUE(rig.portal.claim());
    ASSERT_TRUE(rig.picked());
    ASSERT_TRUE(test::waitUntil([&] { return rig.scheduler.pendingCount() == 0; }));
    // Kept now, because the portal names the newest request once the next pick has started.
    const QString request = rig.portal.request();
    rig.client.cancel();
    EXPECT_FALSE(rig.client.isPicking());
    ASSERT_TRUE(test::waitUntil([&] { return rig.portal.closed.size() == 1; }));
    EXPECT_EQ(rig.portal.closed[0], request);
    // If this late answer were heard, a Picked entry would stand in the results ahead of the
    // Cancelled one of the next pick.
    rig.portal.respond(0, test::FakeScreenshotPortal::colorResults(1, 0, 0));

    // The next pick gets its own answer, and only that one.
    ASSERT_TRUE(rig.picked(2));
    EXPECT_NE(rig.portal.request(), request);
    rig.portal.respond(1);
    ASSERT_TRUE(test::waitUntil([&] { return !rig.results.empty(); }));
    // Gives a stray second result time to arrive before the results are counted.
    rig.roundTrip();
    ASSERT_EQ(rig.results.size(), 1u);
    EXPECT_EQ(rig.results[0].outcome, Outcome::Cancelled);
}

TEST(PortalScreenshot, ARequestNamedAfterTheDeadlineOrTheCancelIsClosed)
{
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "deadline");
        Rig rig;
        ASSERT_TRUE(rig.portal.claim());
        rig.portal.silent = true;
        // Unlike the path the token gives, so that the two closed requests can be told apart.
        rig.portal.ownPath = QStringLiteral("/org/freedesktop/portal/desktop/request/old/1");
        ASSERT_TRUE(rig.pick());
        ASSERT_TRUE(test::waitUntil([&] { return rig.portal.held.size() == 1; }));
        const QString predicted =
            PortalScreenshot::requestPath(rig.bus.connection().baseService(), rig.portal.tokens.back());
        if (cancelled) {
            rig.client.cancel();
        } else {
            // The deadline runs the callback inside advance, so the result is there without
            // waiting.
            rig.scheduler.advance(PortalScreenshot::kCallDeadline);
            ASSERT_EQ(rig.results.size(), 1u);
            EXPECT_EQ(rig.results[0].outcome, Outcome::Failed);
        }
        EXPECT_FALSE(rig.client.isPicking());
        // The request the token names goes at once; the one the portal names later goes when it does.
        rig.portal.answerHeld();
        ASSERT_TRUE(test::waitUntil([&] { return rig.portal.closed.size() == 2; }));
        EXPECT_EQ(rig.portal.closed, (std::vector<QString>{predicted, rig.portal.ownPath}));
        // A cancel by the caller reports nothing, while the deadline has reported its one failure;
        // the late reply adds no result in either case.
        EXPECT_EQ(rig.results.size(), cancelled ? 0u : 1u);
    }
}

TEST(PortalScreenshot, APickFailsWithoutAPortalOrWhenItLeaves)
{
    Rig rig;
    ASSERT_TRUE(rig.pick());
    ASSERT_TRUE(test::waitUntil([&] { return !rig.results.empty(); }));
    EXPECT_EQ(rig.results[0].outcome, Outcome::Failed);

    rig.results.clear();
    ASSERT_TRUE(rig.portal.claim());
    // The first pick never reached a portal, so this is still the first call it records, and the
    // default count of 1 fits.
    ASSERT_TRUE(rig.picked());
    // The clock never moves in this test, so no deadline can end the pick; it ends because the
    // name has lost its owner.
    rig.portal.connection().unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    ASSERT_TRUE(test::waitUntil([&] { return !rig.results.empty(); }));
    EXPECT_EQ(rig.results[0].outcome, Outcome::Failed);
    EXPECT_FALSE(rig.client.isPicking());
}
