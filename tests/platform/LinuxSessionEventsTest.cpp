/*
 * Drives LinuxSessionEvents with mock D-Bus services on a private bus and checks what it reports.
 * A test puts a mock logind, and in one case a mock screensaver, on the bus, builds the object
 * with the same connection for both of its parameters, then changes the mock through method calls
 * and waits for the outcome. Signals are noted as words in a list, so a wrong order or an extra
 * signal shows up as well as a missing one. XDG_SESSION_ID picks the session and must be set
 * before the object is built.
 */
#include "platform/linux/LinuxSessionEvents.h"
#include "support/PrivateBus.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>

using namespace lumrik;

namespace {

// Blocks until the reply or an error comes back, so the service has handled the request by the
// time this returns. A failure is not thrown but returned as a message of type ErrorMessage.
// Callers that drop the result notice a failed call only when a later wait runs out.
QDBusMessage call(test::PrivateBus& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.connection().call(message);
}

} // namespace

TEST(LinuxSessionEvents, FollowsLogindAndTheScreensaver)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("logind")},
                              QStringLiteral("org.freedesktop.login1")));
    // No template here: the three arguments are the bus name, object path and interface, so this
    // mock starts without methods and GetActive has to be added below.
    ASSERT_TRUE(bus.startMock({QStringLiteral("org.freedesktop.ScreenSaver"),
                               QStringLiteral("/org/freedesktop/ScreenSaver"),
                               QStringLiteral("org.freedesktop.ScreenSaver")},
                              QStringLiteral("org.freedesktop.ScreenSaver")));
    const QString login1 = QStringLiteral("org.freedesktop.login1");
    const QString mock = QStringLiteral("org.freedesktop.DBus.Mock");
    // The u suffix matters: the user id has to go out as an unsigned D-Bus integer, and a plain
    // 1000 would be sent as a signed one. The final true makes the session active, which
    // sessionIsOnConsole() relies on further down.
    QDBusMessage added =
        call(bus, login1, QStringLiteral("/org/freedesktop/login1"), mock, QStringLiteral("AddSession"),
             {QStringLiteral("c7"), QStringLiteral("seat0"), 1000u, QStringLiteral("user"), true});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c7");
    const QString saver = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString saverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
    // The last string is Python that the mock runs for each call, here answering True. It must be
    // in place before the object is built, because the first reading happens at start.
    call(bus, saver, saverPath, mock, QStringLiteral("AddMethod"),
         {saver, QStringLiteral("GetActive"), QString(), QStringLiteral("b"), QStringLiteral("ret = True")});

    qputenv("XDG_SESSION_ID", "c7");
    LinuxSessionEvents events(bus.connection(), bus.connection());
    ASSERT_TRUE(test::waitUntil([&] { return events.sessionPath() == sessionPath; }));
    // No ActiveChanged has been sent yet, so true can only have come from asking GetActive.
    EXPECT_TRUE(test::waitUntil([&] { return events.screensaverIsRunning(); })) << "read at start";
    EXPECT_TRUE(events.sessionIsOnConsole());
    EXPECT_FALSE(events.sessionSaysLocked());

    // Connected only after the starting state has settled, so the list holds just what the steps
    // below cause.
    QStringList seen;
    QObject::connect(&events, &SessionEvents::aboutToSleep, [&] { seen << QStringLiteral("sleep"); });
    QObject::connect(&events, &SessionEvents::wokeUp, [&] { seen << QStringLiteral("wake"); });
    QObject::connect(&events, &SessionEvents::screenIsLocked, [&] { seen << QStringLiteral("lock"); });
    QObject::connect(&events, &SessionEvents::screenIsUnlocked, [&] { seen << QStringLiteral("unlock"); });
    QObject::connect(&events, &SessionEvents::sessionDeactivated,
                     [&] { seen << QStringLiteral("inactive"); });
    QObject::connect(&events, &SessionEvents::screensaverStopped,
                     [&] { seen << QStringLiteral("saver off"); });

    // PrepareForSleep carries true before the machine sleeps and false after it wakes, so this
    // must give "sleep" and not "wake".
    call(bus, login1, QStringLiteral("/org/freedesktop/login1"), mock, QStringLiteral("EmitSignal"),
         {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
          QStringLiteral("b"), QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(true))})});
    ASSERT_TRUE(test::waitUntil([&] { return seen.contains(QStringLiteral("sleep")); }));

    // The session is told to be locked in two ways, by the hint and then by the Lock signal. Both
    // describe one lock, so only one "lock" may end up in the list, which the comparison at the
    // end checks.
    call(bus, login1, sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
         QStringLiteral("SetLockedHint"), {true});
    call(bus, login1, sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"));
    ASSERT_TRUE(
        test::waitUntil([&] { return seen.contains(QStringLiteral("lock")) && events.sessionSaysLocked(); }));

    call(bus, login1, sessionPath, mock, QStringLiteral("UpdateProperties"),
         {QStringLiteral("org.freedesktop.login1.Session"),
          QVariant::fromValue(QVariantMap{{QStringLiteral("Active"), false}})});
    ASSERT_TRUE(test::waitUntil([&] { return seen.contains(QStringLiteral("inactive")); }));
    EXPECT_FALSE(events.sessionIsOnConsole());

    // The mock's GetActive still answers True, so the false expected afterwards has to come from
    // the signal's own argument, not from asking again.
    call(bus, saver, saverPath, mock, QStringLiteral("EmitSignal"),
         {saver, QStringLiteral("ActiveChanged"), QStringLiteral("b"),
          QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(false))})});
    ASSERT_TRUE(test::waitUntil([&] { return seen.contains(QStringLiteral("saver off")); }));
    EXPECT_FALSE(events.screensaverIsRunning());
    // The order is fixed because each step waits for its word before the next call goes out. Four
    // entries also mean that the lock was told once and that neither "wake" nor "unlock" was ever
    // sent.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("sleep"), QStringLiteral("lock"), QStringLiteral("inactive"),
                                 QStringLiteral("saver off")}));
    // The environment belongs to the whole process, so a later test would otherwise still see c7.
    qunsetenv("XDG_SESSION_ID");
}

// With neither service on the bus, the answers must be the harmless defaults: not locked, on the
// console, no screensaver, display awake. A missing logind must not look like a session that was
// switched away.
TEST(LinuxSessionEvents, WithoutServicesEverythingReadsClear)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    LinuxSessionEvents events(bus.connection(), bus.connection());
    // Nothing is expected to change, so there is no condition to wait for; one pass lets events
    // already queued be handled before the defaults are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(events.sessionSaysLocked());
    EXPECT_TRUE(events.sessionIsOnConsole());
    EXPECT_FALSE(events.screensaverIsRunning());
    EXPECT_FALSE(events.mainDisplayIsAsleep());
}

TEST(LinuxSessionEvents, LockedHintAloneLocksAndUnlocks)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("logind")},
                              QStringLiteral("org.freedesktop.login1")));
    const QString login1 = QStringLiteral("org.freedesktop.login1");
    const QString session = QStringLiteral("org.freedesktop.login1.Session");
    const QDBusMessage added =
        call(bus, login1, QStringLiteral("/org/freedesktop/login1"),
             QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddSession"),
             {QStringLiteral("c8"), QStringLiteral("seat0"), 1000u, QStringLiteral("user"), true});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c8");

    qputenv("XDG_SESSION_ID", "c8");
    LinuxSessionEvents events(bus.connection(), bus.connection());
    // The variable is needed only while the object is being built. Clearing it here, ahead of the
    // next assertion, means that an early return below cannot leave it set.
    qunsetenv("XDG_SESSION_ID");
    ASSERT_TRUE(test::waitUntil([&] { return events.sessionPath() == sessionPath; }));
    QStringList seen;
    QObject::connect(&events, &SessionEvents::screenIsLocked, [&] { seen << QStringLiteral("lock"); });
    QObject::connect(&events, &SessionEvents::screenIsUnlocked, [&] { seen << QStringLiteral("unlock"); });

    // A locker that sets only the hint; then the Unlock signal after the hint already cleared.
    call(bus, login1, sessionPath, session, QStringLiteral("SetLockedHint"), {true});
    // Counts entries instead of looking for a word, so each wait stands for exactly one more
    // signal than the last.
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 1; }));
    EXPECT_TRUE(events.sessionSaysLocked());
    call(bus, login1, sessionPath, session, QStringLiteral("SetLockedHint"), {false});
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 2; }));
    // The hint has already reported the unlock, so this Unlock must add nothing. If it did, the
    // third entry would be "unlock" and the comparison below would fail. The Lock after it gives
    // the wait something to end on, and as the hint is still false, that lock comes from the
    // signal alone.
    call(bus, login1, sessionPath, session, QStringLiteral("Unlock"));
    call(bus, login1, sessionPath, session, QStringLiteral("Lock"));
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("lock"), QStringLiteral("unlock"), QStringLiteral("lock")}));
}
