/*
 * Runs the Keep Awake locks against mocked logind, screensaver and session manager services on a
 * private bus, and judges them by what the mocks saw as well as by what the assertion says of
 * itself. Desktop starts the mocks and gives them fixed cookies, so a cookie handed back can be
 * recognised. The acquire helper turns the callback into a value by waiting, while calls and
 * inhibitors read the mocks' records. Releases reach the mocks some time after the assertion has
 * let go, so the tests wait for those records instead of reading them once.
 */
#include "platform/linux/DBusKeepAwakeAssertion.h"
#include "support/CapturedLog.h"
#include "support/PrivateBus.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QProcess>

#include <fcntl.h>

using namespace lumrik;

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
// The mock's control interface, which stands beside the service interface it plays: methods are
// added and recorded calls are read through it.
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kSessionManager = QStringLiteral("org.gnome.SessionManager");
const QString kSessionManagerPath = QStringLiteral("/org/gnome/SessionManager");

// Blocks until the reply or an error is there. An error comes back as an ordinary message, so a
// caller that cares has to look at its type.
QDBusMessage call(test::PrivateBus& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.connection().call(message);
}

// Counts the locks as logind sees them. A logind lock lasts as long as a copy of its descriptor is
// open, so this count also shows a descriptor that was left behind.
int inhibitors(test::PrivateBus& bus)
{
    return test::PrivateBus::arrayLength(call(bus, kLogin1, kManagerPath,
                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                              QStringLiteral("ListInhibitors")));
}

// The calls a mock saw of one method, each as its arguments.
QList<QVariantList> calls(test::PrivateBus& bus, const QString& service, const QString& path,
                          const QString& method)
{
    const QDBusMessage reply = call(bus, service, path, kMock, QStringLiteral("GetMethodCalls"), {method});
    QList<QVariantList> seen;
    // An error reply reads as no calls seen.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return seen;
    // The reply is an array of structures, each a time and an array of variants. QDBusArgument is
    // read strictly in order, so every container has to be entered and left in its nesting.
    const auto argument = qvariant_cast<QDBusArgument>(reply.arguments().constFirst());
    argument.beginArray();
    while (!argument.atEnd()) {
        argument.beginStructure();
        qulonglong time = 0;
        QVariantList arguments;
        // The time is not used, but it stands before the arguments and has to be read to get to
        // them.
        argument >> time;
        argument.beginArray();
        while (!argument.atEnd()) {
            QDBusVariant value;
            argument >> value;
            // Unwrapped from its D-Bus variant, so that the tests can compare the list with plain
            // values.
            arguments << value.variant();
        }
        argument.endArray();
        argument.endStructure();
        seen << arguments;
    }
    argument.endArray();
    return seen;
}

// logind, a screensaver and a session manager that hand out fixed cookies.
struct Desktop {
    test::PrivateBus bus;

    bool start(bool withSessionManager = true)
    {
        // Logind's behaviour comes from a ready template. The screensaver starts as a bare object,
        // and its methods can be added once it is on the bus.
        if (!bus.isReady() || !bus.startMock({QStringLiteral("-t"), QStringLiteral("logind")}, kLogin1) ||
            !bus.startMock({kSaver, kSaverPath, kSaver}, kSaver))
            return false;
        // The arguments are the interface, the method, its input and output signatures and the
        // Python code that runs on a call: here the reply is the cookie 42.
        call(bus, kSaver, kSaverPath, kMock, QStringLiteral("AddMethod"),
             {kSaver, QStringLiteral("Inhibit"), QStringLiteral("ss"), QStringLiteral("u"),
              QStringLiteral("ret = 42")});
        call(bus, kSaver, kSaverPath, kMock, QStringLiteral("AddMethod"),
             {kSaver, QStringLiteral("UnInhibit"), QStringLiteral("u"), QString(), QString()});
        if (!withSessionManager)
            return true;
        if (!bus.startMock({kSessionManager, kSessionManagerPath, kSessionManager}, kSessionManager))
            return false;
        // The signature susu puts the flags last, at index 3, where the first test looks for them.
        // The cookie 7 differs from the screensaver's 42, so the two cannot be mixed up unnoticed.
        call(bus, kSessionManager, kSessionManagerPath, kMock, QStringLiteral("AddMethod"),
             {kSessionManager, QStringLiteral("Inhibit"), QStringLiteral("susu"), QStringLiteral("u"),
              QStringLiteral("ret = 7")});
        call(bus, kSessionManager, kSessionManagerPath, kMock, QStringLiteral("AddMethod"),
             {kSessionManager, QStringLiteral("Uninhibit"), QStringLiteral("u"), QString(), QString()});
        return true;
    }
};

// Gives nullopt when no answer comes before the wait ends. A comparison with true or false
// therefore also fails for a callback that was not called.
std::optional<bool> acquire(DBusKeepAwakeAssertion& assertion, bool displayOn)
{
    std::optional<bool> answer;
    assertion.acquire(displayOn, [&](bool held) { answer = held; });
    test::waitUntil([&] { return answer.has_value(); });
    return answer;
}

} // namespace

// One assertion goes through its whole life, and each step starts from the locks the step before
// left: system and display, the same again, system alone, none.
TEST(DBusKeepAwakeAssertion, HoldsTheLocksAndDropsThemAgain)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.start());
    test::PrivateBus& bus = desktop.bus;
    // The first connection is the system bus and the second the session bus. One private bus plays
    // both, as the mocks all live on it.
    DBusKeepAwakeAssertion assertion(bus.connection(), bus.connection());

    EXPECT_EQ(acquire(assertion, true), true);
    EXPECT_EQ(inhibitors(bus), 1);
    ASSERT_GE(assertion.logindDescriptor(), 0);
    // Without this flag a started program would inherit a copy of the descriptor, and logind would
    // keep the lock until that program ended too.
    EXPECT_TRUE(::fcntl(assertion.logindDescriptor(), F_GETFD) & FD_CLOEXEC)
        << "a started program never keeps it";
    // The answer to acquire is not taken as word of the display lock, which is waited for on its
    // own.
    ASSERT_TRUE(test::waitUntil([&] { return assertion.holdsDisplayLock(); }));
    const auto logindCalls = calls(bus, kLogin1, kManagerPath, QStringLiteral("Inhibit"));
    ASSERT_EQ(logindCalls.size(), 1);
    // Sleep and idle are asked for in a single lock, which is why one call and one inhibitor are
    // expected.
    EXPECT_EQ(logindCalls.first(),
              (QVariantList{QStringLiteral("sleep:idle"), QStringLiteral("Lumrik"),
                            QStringLiteral("Lumrik Keep Awake"), QStringLiteral("block")}));
    const auto managerCalls = calls(bus, kSessionManager, kSessionManagerPath, QStringLiteral("Inhibit"));
    ASSERT_EQ(managerCalls.size(), 1);
    EXPECT_EQ(managerCalls.first().value(3).toUInt(), 4u) << "the suspend flag";

    // Asking again takes nothing new.
    EXPECT_EQ(acquire(assertion, true), true);
    EXPECT_EQ(inhibitors(bus), 1);
    EXPECT_EQ(calls(bus, kSaver, kSaverPath, QStringLiteral("Inhibit")).size(), 1);

    // Display off: only the cookie goes.
    EXPECT_EQ(acquire(assertion, false), true);
    EXPECT_FALSE(assertion.holdsDisplayLock());
    // The assertion reports the display lock gone at once, while the call that returns the cookie
    // still has to reach the mock.
    ASSERT_TRUE(test::waitUntil(
        [&] { return calls(bus, kSaver, kSaverPath, QStringLiteral("UnInhibit")).size() == 1; }));
    EXPECT_EQ(calls(bus, kSaver, kSaverPath, QStringLiteral("UnInhibit")).first(), QVariantList{42u});
    EXPECT_EQ(inhibitors(bus), 1);

    // A program started meanwhile keeps running; releasing still leaves no lock behind.
    QProcess child;
    // It starts while the lock is held and sleeps long enough to be running still when the
    // inhibitors are counted; the state check further down confirms that it was.
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    assertion.release();
    EXPECT_FALSE(assertion.holdsSystemLock());
    EXPECT_TRUE(test::waitUntil([&] { return inhibitors(bus) == 0; }));
    EXPECT_TRUE(test::waitUntil([&] {
        return calls(bus, kSessionManager, kSessionManagerPath, QStringLiteral("Uninhibit")).size() == 1;
    }));
    EXPECT_EQ(child.state(), QProcess::Running);
    child.kill();
    child.waitForFinished();
}

TEST(DBusKeepAwakeAssertion, LogindAloneIsEnoughAndNothingIsRefused)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.start(false));
    DBusKeepAwakeAssertion assertion(desktop.bus.connection(), desktop.bus.connection());
    EXPECT_EQ(acquire(assertion, false), true);
    EXPECT_FALSE(assertion.holdsDisplayLock());
    // The screensaver is on the bus here, so zero calls means that it was not asked, not that it
    // was missing.
    EXPECT_EQ(calls(desktop.bus, kSaver, kSaverPath, QStringLiteral("Inhibit")).size(), 0);
    assertion.release();
    EXPECT_TRUE(test::waitUntil([&] { return inhibitors(desktop.bus) == 0; }));

    // A bus with no mocks: every ask fails because nobody owns the names.
    test::PrivateBus empty;
    ASSERT_TRUE(empty.isReady());
    DBusKeepAwakeAssertion alone(empty.connection(), empty.connection());
    EXPECT_EQ(acquire(alone, true), false) << "no service: refused";
    EXPECT_EQ(alone.lastRefusal(), KeepAwakeAssertion::Refusal::noService);

    // A session without a system bus (no logind): refused as well, never left waiting.
    DBusKeepAwakeAssertion noSystemBus(QDBusConnection(QStringLiteral("lumrik-test-no-bus")),
                                       empty.connection());
    // A connection made from a name that was not opened before is not connected. The callback
    // still has to come, since acquire would otherwise give nullopt, which is not equal to false.
    EXPECT_EQ(acquire(noSystemBus, false), false);
    EXPECT_EQ(noSystemBus.lastRefusal(), KeepAwakeAssertion::Refusal::noService)
        << "nothing there to ask again";
}

// A service that answers no is told from one that is not there: asking again would not help either way,
// but the user is told a different thing to do.
TEST(DBusKeepAwakeAssertion, ARefusingServiceIsADenialNotAMissingService)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(bus.startMock({kSessionManager, kSessionManagerPath, kSessionManager}, kSessionManager));
    // The Python code raises an exception, which the caller receives as a D-Bus error reply with
    // the given name.
    call(bus, kSessionManager, kSessionManagerPath, kMock, QStringLiteral("AddMethod"),
         {kSessionManager, QStringLiteral("Inhibit"), QStringLiteral("susu"), QStringLiteral("u"),
          QStringLiteral("raise dbus.exceptions.DBusException('not you', "
                         "name='org.freedesktop.DBus.Error.AccessDenied')")});
    DBusKeepAwakeAssertion assertion(bus.connection(), bus.connection());
    // Has to exist before the acquire, which is when the refusal is logged.
    test::CapturedLog log("com.quorvanta.app.App");
    EXPECT_EQ(acquire(assertion, false), false);
    // Logind is missing from this bus as well, yet the answer is denied: one service that says no
    // outweighs those that are not there.
    EXPECT_EQ(assertion.lastRefusal(), KeepAwakeAssertion::Refusal::denied);
    // The refusal is an error, shown without --verbose, naming the service and its answer.
    const QString refused =
        QStringLiteral("Keep Awake: %1 refused the lock (org.freedesktop.DBus.Error.AccessDenied)")
            .arg(kSessionManager);
    EXPECT_EQ(log.levelOf(refused), QtCriticalMsg) << log.lines().join(u'\n').toStdString();
}

TEST(DBusKeepAwakeAssertion, AReleaseBeforeTheAnswerGivesTheLateLocksBack)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.start());
    DBusKeepAwakeAssertion assertion(desktop.bus.connection(), desktop.bus.connection());
    std::optional<bool> answer;
    assertion.acquire(true, [&](bool held) { answer = held; });
    // No event loop runs between the two calls, so the release comes while the replies are still
    // to be handled.
    assertion.release();
    ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    // The mocks grant the locks, but the caller had let go by then and is told that nothing is
    // held.
    EXPECT_FALSE(*answer);
    // Every ask is answered and given back.
    EXPECT_TRUE(test::waitUntil([&] {
        // A late cookie still counts at the service that gave it, so it has to go back exactly
        // once to each of the two.
        return calls(desktop.bus, kSaver, kSaverPath, QStringLiteral("UnInhibit")).size() == 1 &&
               calls(desktop.bus, kSessionManager, kSessionManagerPath, QStringLiteral("Uninhibit")).size() ==
                   1;
    }));
    EXPECT_TRUE(test::waitUntil([&] { return inhibitors(desktop.bus) == 0; }));
    // Checked after the late replies have come in, so that they cannot have turned a released
    // assertion into a holding one.
    EXPECT_FALSE(assertion.holdsSystemLock());
    EXPECT_FALSE(assertion.holdsDisplayLock());
}
