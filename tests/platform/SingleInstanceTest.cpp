#include "platform/Clock.h"
#include "platform/linux/DBusSingleInstance.h"
#include "support/CapturedLog.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QUuid>

#include <memory>
#include <optional>

#include <unistd.h>

using namespace lumrik;
using Claim = SingleInstance::Claim;

namespace {

// A later start of the program: its own connection to the bus and its own thread, so that it can wait
// for the running copy while the test's event loop serves that copy. With serve false, the test's thread
// stays blocked meanwhile, as a running copy that hangs.
Claim startAgain(const test::PrivateBus& bus, const QStringList& arguments, bool serve = true,
                 const QString& activationToken = QString())
{
    const QString name = QStringLiteral("second-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), name);
    std::optional<Claim> result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const ManualClock clock;
        DBusSingleInstance second(clock, connection);
        result = second.claim(arguments, activationToken);
    }));
    thread->start();
    if (serve)
        test::waitUntil([&] { return thread->isFinished(); }, 20000);
    thread->wait();
    QDBusConnection::disconnectFromBus(name);
    return result.value_or(Claim::Unchecked);
}

// The copy of the program that runs: it owns the name on a bus of the test's own and records the hand-overs.
struct RunningCopy {
    test::PrivateBus bus;
    ManualClock clock;
    DBusSingleInstance first{clock, bus.connection()};
    QSignalSpy launched{&first, &SingleInstance::launchedAgain};
    bool runs() { return bus.isReady() && first.claim({}) == Claim::Owned; }
};

} // namespace

TEST(SingleInstance, ALaterStartHandsItsArgumentsToTheRunningCopy)
{
    RunningCopy running;
    ASSERT_TRUE(running.runs());
    const test::PrivateBus& bus = running.bus;
    QSignalSpy& launched = running.launched;

    const QStringList arguments{QStringLiteral("https://example.org/a"), QStringLiteral("no scheme")};
    EXPECT_EQ(startAgain(bus, arguments), Claim::HandedOver);
    ASSERT_TRUE(test::waitUntil([&] { return launched.size() == 1; }));
    EXPECT_EQ(launched.at(0).at(0).toStringList(), arguments);

    EXPECT_EQ(startAgain(bus, {}), Claim::HandedOver) << "a start without arguments is heard too";
    ASSERT_TRUE(test::waitUntil([&] { return launched.size() == 2; }));
    EXPECT_TRUE(launched.at(1).at(0).toStringList().isEmpty());
}

// The desktop's token of a later start goes over with its arguments; a copy of an earlier version, which
// takes the arguments alone, still gets them.
TEST(SingleInstance, ALaterStartHandsOverItsActivationTokenToo)
{
    RunningCopy running;
    ASSERT_TRUE(running.runs());
    test::PrivateBus& bus = running.bus;
    QSignalSpy& launched = running.launched;
    const QString token = QStringLiteral("gnome-shell/Lumrik/2-1-host_TIME812345");
    EXPECT_EQ(startAgain(bus, {QStringLiteral("--settings")}, true, token), Claim::HandedOver);
    ASSERT_TRUE(test::waitUntil([&] { return launched.size() == 1; }));
    EXPECT_EQ(launched.at(0).at(0).toStringList(), QStringList{QStringLiteral("--settings")});
    EXPECT_EQ(launched.at(0).at(1).toString(), token);
    // What is no printable word is no token.
    EXPECT_EQ(startAgain(bus, {}, true, QStringLiteral("a\nb")), Claim::HandedOver);
    ASSERT_TRUE(test::waitUntil([&] { return launched.size() == 2; }));
    EXPECT_EQ(launched.at(1).at(1).toString(), QString());
    running.first.leave();

    class EarlierCopy : public QDBusVirtualObject {
    public:
        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            if (message.member() != QLatin1String("Activate"))
                return connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
            taken << message.arguments().value(0).toStringList();
            return connection.send(message.createReply());
        }
        QList<QStringList> taken;
    } earlier;
    ASSERT_TRUE(bus.connection().registerVirtualObject(DBusSingleInstance::objectPath(), &earlier));
    ASSERT_TRUE(bus.connection().registerService(QStringLiteral("com.quorvanta.app")));
    EXPECT_EQ(startAgain(bus, {QStringLiteral("--settings")}, true, token), Claim::HandedOver);
    EXPECT_EQ(earlier.taken, QList<QStringList>{QStringList{QStringLiteral("--settings")}});
    bus.connection().unregisterObject(DBusSingleInstance::objectPath());
}

TEST(SingleInstance, RefusesCallersOfAnotherUserAndOversizedHandOvers)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ManualClock clock;
    DBusSingleInstance first(clock, bus.connection());
    QSignalSpy launched(&first, &SingleInstance::launchedAgain);
    ASSERT_EQ(first.claim({}), Claim::Owned);

    // Refusals are logged once per burst: a caller cannot fill the log by calling again and again.
    first.setAllowedUser(::getuid() + 1);
    test::CapturedLog log("com.quorvanta.app.App");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(startAgain(bus, {QStringLiteral("https://example.org")}), Claim::Unanswered);
        clock.advance(1);
    }
    const auto refusals = [&log] {
        return log.shownLines().filter(QStringLiteral("Refused a hand-over")).size();
    };
    EXPECT_EQ(refusals(), 1) << log.shownLines().join(QLatin1Char('\n')).toStdString();
    clock.advance(10);
    EXPECT_EQ(startAgain(bus, {}), Claim::Unanswered);
    EXPECT_EQ(refusals(), 2) << "a new burst";
    first.setAllowedUser(::getuid());
    QStringList many;
    for (int i = 0; i <= DBusSingleInstance::kMaxArguments; ++i)
        many << QStringLiteral("a");
    EXPECT_EQ(startAgain(bus, many), Claim::Unanswered);
    QCoreApplication::processEvents();
    EXPECT_EQ(launched.size(), 0);
}

TEST(SingleInstance, ALaterStartEndsWithinItsDeadlineWhenTheRunningCopyHangs)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    const ManualClock clock;
    DBusSingleInstance first(clock, bus.connection());
    ASSERT_EQ(first.claim({}), Claim::Owned);

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(startAgain(bus, {}, false), Claim::Unanswered);
    EXPECT_GE(elapsed.elapsed(), DBusSingleInstance::kDeadlineMs - 100);
    EXPECT_LT(elapsed.elapsed(), DBusSingleInstance::kDeadlineMs + 10000);
}

TEST(SingleInstance, AnOwnerWithoutTheObjectCountsAsUnanswered)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    // Some other program holds the name and serves nothing: the start does not run a second copy.
    ASSERT_TRUE(bus.connection().registerService(QStringLiteral("com.quorvanta.app")));
    EXPECT_EQ(startAgain(bus, {}), Claim::Unanswered);
}

TEST(SingleInstance, WithoutASessionBusTheProgramRunsUnchecked)
{
    const ManualClock clock;
    DBusSingleInstance alone{clock, QDBusConnection(QString())};
    EXPECT_EQ(alone.claim({QStringLiteral("https://example.org")}), Claim::Unchecked);
}
