#include "lockscreen/FaceUnlockRequest.h"
#include "lockscreen/FaceUnlockReadiness.h"
#include "platform/Clock.h"
#include "platform/linux/LogindSessionUnlock.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace lumrik;

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

QString sessionPath(const QString& id)
{
    return QStringLiteral("/org/freedesktop/login1/session/") + id;
}

// python-dbusmock's logind on a bus of the test's own, standing in for the system bus; this process's
// session is XDG_SESSION_ID's.
class Logind {
public:
    Logind()
    {
        ready = bus.isReady() && bus.startMock({QStringLiteral("-t"), QStringLiteral("logind")}, kLogind);
        qputenv("XDG_SESSION_ID", "c1");
    }
    ~Logind() { qunsetenv("XDG_SESSION_ID"); }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kLogind, path, interface, method);
        message.setArguments(arguments);
        return bus.connection().call(message, QDBus::Block, 5000);
    }

    // A session of uid, locked or not; the screen locker answers Unlock by clearing LockedHint when it
    // obeys logind, and does nothing when it ignores it.
    void addSession(const QString& id, uint uid, bool active, bool locked, bool lockerObeys)
    {
        ASSERT_EQ(call(QStringLiteral("/org/freedesktop/login1"), kMock, QStringLiteral("AddSession"),
                       {id, QStringLiteral("seat0"), uid, QStringLiteral("someone"), active})
                      .type(),
                  QDBusMessage::ReplyMessage);
        call(sessionPath(id), kSessionInterface, QStringLiteral("SetLockedHint"), {locked});
        if (lockerObeys)
            call(sessionPath(id), kMock, QStringLiteral("AddMethod"),
                 {kSessionInterface, QStringLiteral("Unlock"), QString(), QString(),
                  QStringLiteral("self.UpdateProperties('', {'LockedHint': dbus.Boolean(False)})")});
    }

    int calls(const QString& path, const QString& method)
    {
        return test::PrivateBus::arrayLength(call(path, kMock, QStringLiteral("GetMethodCalls"), {method}));
    }

    test::PrivateBus bus;
    bool ready = false;
};

SessionUnlock::State readState(SessionUnlock& unlock)
{
    std::optional<SessionUnlock::State> state;
    unlock.readState([&](const SessionUnlock::State& s) { state = s; });
    EXPECT_TRUE(test::waitUntil([&] { return state.has_value(); }));
    return state.value_or(SessionUnlock::State{});
}

} // namespace

TEST(FaceUnlockRequestTest, OnlyOurOwnActiveSessionIsUsable)
{
    Logind logind;
    ASSERT_TRUE(logind.ready);
    const uint me = ::getuid();
    logind.addSession(QStringLiteral("c1"), me, true, true, false);
    logind.addSession(QStringLiteral("c2"), me + 1, true, true, false);
    logind.addSession(QStringLiteral("c3"), me, false, true, false);
    logind.addSession(QStringLiteral("c4"), me, true, true, false);
    // A hostile or broken session object: Active of the wrong type.
    logind.call(sessionPath(QStringLiteral("c4")), kMock, QStringLiteral("UpdateProperties"),
                {kSessionInterface, QVariantMap{{QStringLiteral("Active"), QStringLiteral("yes")}}});
    LogindSessionUnlock unlock(logind.bus.connection(), me);

    struct Case {
        const char* session;
        SessionUnlock::Problem problem;
        const char* reason;
    };
    const Case cases[] = {
        {"c1", SessionUnlock::Problem::none, nullptr},
        {"c2", SessionUnlock::Problem::notOurs, "the logind session belongs to another user"},
        {"c3", SessionUnlock::Problem::notActive, "the logind session is not active"},
        {"c4", SessionUnlock::Problem::unreadable, "the logind session answered in an unknown form"},
        {"gone", SessionUnlock::Problem::unreadable, "the logind session could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        qputenv("XDG_SESSION_ID", c.session);
        const auto state = readState(unlock);
        EXPECT_EQ(state.problem, c.problem);
        // Every refusal reaches the arm line with its reason; a usable session adds none.
        FaceUnlockReadiness readiness{true, true, CameraProbe::Result::Opens, true, state};
        EXPECT_EQ(readiness.notReadyReasons(),
                  c.reason ? QStringList{QString::fromUtf8(c.reason)} : QStringList{});
        if (!c.reason) {
            EXPECT_TRUE(state.locked);
        }
    }
    // None of them was asked to unlock.
    for (const char* id : {"c1", "c2", "c3", "c4"})
        EXPECT_EQ(logind.calls(sessionPath(QString::fromUtf8(id)), QStringLiteral("Unlock")), 0);
}

TEST(FaceUnlockRequestTest, AMatchUnlocksOurSessionOnceOrIsRejectedAfterThreeSeconds)
{
    for (const bool lockerObeys : {true, false}) {
        SCOPED_TRACE(lockerObeys ? "locker follows logind" : "locker ignores logind");
        Logind logind;
        ASSERT_TRUE(logind.ready);
        const uint me = ::getuid();
        logind.addSession(QStringLiteral("c0"), me, true, true, false);
        logind.addSession(QStringLiteral("c1"), me, true, true, lockerObeys);
        LogindSessionUnlock unlock(logind.bus.connection(), me);
        ManualClock clock;
        ManualScheduler scheduler(clock);
        FaceUnlockRequest request(unlock, scheduler);

        bool requested = false;
        std::optional<FaceUnlockRequest::Outcome> outcome;
        request.start(
            7, [] { return qint64(7); }, [&] { requested = true; }, [&](auto o) { outcome = o; });
        ASSERT_TRUE(test::waitUntil([&] { return requested; }));
        // The unlock counts from the call; the confirmation's three seconds run from logind's answer.
        ASSERT_TRUE(test::waitUntil([&] { return scheduler.pendingCount() > 0; }));
        EXPECT_EQ(logind.calls(sessionPath(QStringLiteral("c1")), QStringLiteral("Unlock")), 1);
        scheduler.advance(2.9);
        EXPECT_TRUE(request.isRunning());
        scheduler.advance(0.1);
        ASSERT_TRUE(test::waitUntil([&] { return !request.isRunning(); }));
        EXPECT_EQ(outcome, lockerObeys ? std::nullopt : std::optional(FaceUnlockRequest::Outcome::rejected));
        EXPECT_EQ(readState(unlock).locked, !lockerObeys);
        // Never another session, never all of them.
        EXPECT_EQ(logind.calls(sessionPath(QStringLiteral("c0")), QStringLiteral("Unlock")), 0);
        EXPECT_EQ(logind.calls(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("UnlockSessions")),
                  0);
        EXPECT_EQ(logind.calls(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("UnlockSession")),
                  0);
    }
}

TEST(FaceUnlockRequestTest, NothingIsAskedOrReportedOutsideItsLock)
{
    Logind logind;
    ASSERT_TRUE(logind.ready);
    const uint me = ::getuid();
    LogindSessionUnlock unlock(logind.bus.connection(), me);
    ManualClock clock;
    ManualScheduler scheduler(clock);

    // No session of ours: unavailable, nothing asked.
    {
        FaceUnlockRequest request(unlock, scheduler);
        std::optional<FaceUnlockRequest::Outcome> outcome;
        request.start(
            1, [] { return qint64(1); }, [] { FAIL(); }, [&](auto o) { outcome = o; });
        ASSERT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome, FaceUnlockRequest::Outcome::unavailable);
    }

    logind.addSession(QStringLiteral("c1"), me, true, false, false);
    // Unlocked already: nothing asked, nothing reported.
    {
        FaceUnlockRequest request(unlock, scheduler);
        bool reported = false;
        request.start(
            1, [] { return qint64(1); }, [] { FAIL(); }, [&](auto) { reported = true; });
        ASSERT_TRUE(test::waitUntil([&] { return !request.isRunning(); }));
        EXPECT_FALSE(reported);
    }

    // Locked again, but the lock changed while the session was being checked: dropped.
    logind.call(sessionPath(QStringLiteral("c1")), kSessionInterface, QStringLiteral("SetLockedHint"),
                {true});
    {
        FaceUnlockRequest request(unlock, scheduler);
        qint64 current = 1;
        bool requested = false;
        request.start(
            1, [&] { return current; }, [&] { requested = true; }, [](auto) { FAIL(); });
        current = 2;
        ASSERT_TRUE(test::waitUntil([&] { return !request.isRunning(); }));
        EXPECT_FALSE(requested);
    }
    EXPECT_EQ(logind.calls(sessionPath(QStringLiteral("c1")), QStringLiteral("Unlock")), 0);
}

// logind's order: it tells the screen locker, and with the session's Unlock signal this program, to unlock
// before it answers the call. The lock then ends before the answer arrives; the unlock is still the face's.
TEST(FaceUnlockRequestTest, AnUnlockAnnouncedBeforeLogindAnswersIsTheFaces)
{
    class AnnouncingSession final : public SessionUnlock {
    public:
        std::function<void()> announce;
        void readState(StateHandler done) override { done({}); }
        void requestUnlock(std::function<bool()> stillWanted, OutcomeHandler done) override
        {
            if (!stillWanted())
                return done(Outcome::withdrawn, {});
            announce();
            done(Outcome::requested, {});
        }
    };
    AnnouncingSession session;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FaceUnlockRequest request(session, scheduler);
    qint64 current = 1;
    session.announce = [&] { current = 2; };
    bool requested = false;
    bool reported = false;
    request.start(
        1, [&] { return current; }, [&] { requested = true; }, [&](auto) { reported = true; });
    EXPECT_TRUE(requested);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(request.isRunning());
}
