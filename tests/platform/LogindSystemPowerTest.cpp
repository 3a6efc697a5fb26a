/*
 * Checks LogindSystemPower against a mock logind: a suspend request gets an answer whether or not
 * there is a bus, and the displays go off only once the session says it is locked. The object is
 * given a connection, a function for the session path and one that turns the displays off, which
 * the tests replace with a counter or with nothing. Requests are counted from the mock's own
 * record, and answers are kept in optionals, where empty means not answered yet.
 */
#include "platform/linux/LogindSystemPower.h"
#include "support/PrivateBus.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>

#include <memory>

using namespace lumrik;

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/c9");

QDBusMessage call(test::PrivateBus& bus, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kLogin1, path, interface, method);
    message.setArguments(arguments);
    return bus.connection().call(message);
}

// The mock returns one array entry for each recorded call of the method on that object, so the
// array's length is the count.
int callCount(test::PrivateBus& bus, const QString& path, const QString& method)
{
    return test::PrivateBus::arrayLength(call(bus, path, kMock, QStringLiteral("GetMethodCalls"), {method}));
}

struct Logind {
    test::PrivateBus bus;
    bool start()
    {
        if (!bus.isReady() || !bus.startMock({QStringLiteral("-t"), QStringLiteral("logind")}, kLogin1))
            return false;
        return call(bus, kManagerPath, kMock, QStringLiteral("AddSession"),
                    {QStringLiteral("c9"), QStringLiteral("seat0"), 1000u, QStringLiteral("user"), true})
                   .type() == QDBusMessage::ReplyMessage;
    }
};

} // namespace

TEST(LogindSystemPower, SuspendsWithoutAsking)
{
    Logind logind;
    ASSERT_TRUE(logind.start());
    LogindSystemPower power(
        logind.bus.connection(), [] { return kSessionPath; }, [] {});
    std::optional<bool> accepted;
    power.suspend([&](bool ok) { accepted = ok; });
    ASSERT_TRUE(
        test::waitUntil([&] { return callCount(logind.bus, kManagerPath, QStringLiteral("Suspend")) == 1; }));
    ASSERT_TRUE(test::waitUntil([&] { return accepted.has_value(); }));
    EXPECT_TRUE(*accepted);

    // No system bus at all: refused, and said so rather than never answered.
    LogindSystemPower alone(
        QDBusConnection(QStringLiteral("lumrik-test-no-bus")), [] { return kSessionPath; }, [] {});
    std::optional<bool> refused;
    alone.suspend([&](bool ok) { refused = ok; });
    ASSERT_TRUE(test::waitUntil([&] { return refused.has_value(); }));
    EXPECT_FALSE(*refused);
}

// A lock on the stand-in, with the displays' power counted.
struct Locking {
    Logind logind;
    int displaysOff = 0;
    std::optional<bool> locked;
    // Declared last so that it is destroyed first, while the bus and the values its callbacks
    // write to still exist. Those callbacks hold this, so a Locking must stay where it is once
    // started.
    std::unique_ptr<LogindSystemPower> power;

    bool start()
    {
        if (!logind.start())
            return false;
        power = std::make_unique<LogindSystemPower>(
            logind.bus.connection(), [] { return kSessionPath; }, [this] { ++displaysOff; });
        power->lockAndBlank([this](bool confirmed) { locked = confirmed; });
        return true;
    }
};

TEST(LogindSystemPower, DisplaysGoOffOnlyAfterTheLockIsConfirmed)
{
    Locking f;
    ASSERT_TRUE(f.start());
    ASSERT_TRUE(
        test::waitUntil([&] { return callCount(f.logind.bus, kSessionPath, QStringLiteral("Lock")) == 1; }));
    // The mock has recorded the Lock call but its locked hint is still unset, so the request alone
    // must neither blank the displays nor count as an answer.
    EXPECT_EQ(f.displaysOff, 0) << "not before the session says it is locked";
    EXPECT_FALSE(f.locked.has_value());
    call(f.logind.bus, kSessionPath, QStringLiteral("org.freedesktop.login1.Session"),
         QStringLiteral("SetLockedHint"), {true});
    ASSERT_TRUE(test::waitUntil([&] { return f.locked.has_value(); }));
    EXPECT_TRUE(*f.locked);
    EXPECT_EQ(f.displaysOff, 1);
}

TEST(LogindSystemPower, AnUnconfirmedLockLeavesTheDisplaysOn)
{
    Locking f;
    ASSERT_TRUE(f.start());
    // The hint is never set here, so only the object's own time limit can bring the answer. This
    // runs in real time, and four times the limit leaves room for a slow machine.
    ASSERT_TRUE(test::waitUntil([&] { return f.locked.has_value(); }, LogindSystemPower::kLockConfirmMs * 4));
    EXPECT_FALSE(*f.locked);
    EXPECT_EQ(f.displaysOff, 0);
}
