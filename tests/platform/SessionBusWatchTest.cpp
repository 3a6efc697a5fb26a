#include "platform/linux/SessionBusWatch.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lumrik;

namespace {

// A bus daemon listening at a socket file of the test's, started again at the same address at will; it
// prints its address once it listens.
std::unique_ptr<QProcess> startDaemon(const QString& address)
{
    auto daemon = std::make_unique<QProcess>();
    daemon->start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1"), QStringLiteral("--address=") + address});
    EXPECT_TRUE(daemon->waitForReadyRead(20000)) << "the bus daemon did not start";
    return daemon;
}

// Ends a daemon: killed, its socket file is left with nothing answering on it; ended, the file is removed,
// as a daemon that cleans up after itself leaves it.
void endDaemon(QProcess& daemon, bool killed, const QString& socket)
{
    if (killed)
        daemon.kill();
    else
        daemon.terminate();
    ASSERT_TRUE(daemon.waitForFinished(20000));
    if (!killed)
        QFile::remove(socket);
    EXPECT_EQ(QFile::exists(socket), killed);
}

// A socket path of the test's own for bus daemons, started and ended at will, and a watch of it on the
// manual scheduler, with what it told.
struct WatchedBus {
    QTemporaryDir folder;
    const QString socket = QDir(folder.path()).filePath(QStringLiteral("bus"));
    const QString address = QStringLiteral("unix:path=") + socket;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SessionBusWatch watch{scheduler, address};
    QSignalSpy lost{&watch, &SessionBusWatch::lost};
    QSignalSpy back{&watch, &SessionBusWatch::back};
    std::unique_ptr<QProcess> daemon;

    ~WatchedBus()
    {
        if (daemon) {
            daemon->kill();
            daemon->waitForFinished(20000);
        }
    }
    void startDaemon() { daemon = ::startDaemon(address); }
    void endDaemon(bool killed) { ::endDaemon(*daemon, killed, socket); }

    // Lets the watch work: the event loop runs, and the scheduler's time moves on to its next task only
    // while no connection is being made, so that a daemon's answer is never cut short by the test's time.
    bool runUntil(const std::function<bool()>& done)
    {
        return test::waitUntil(
            [&] {
                if (done())
                    return true;
                if (!watch.isConnecting() && scheduler.nextDelay() >= 0)
                    scheduler.advance(scheduler.nextDelay());
                return done();
            },
            20000);
    }
    // Minutes of tries and waits with nothing answering: the scheduler moves on to its next task ten times,
    // each time once the connection being made has ended.
    void letMinutesPass()
    {
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(test::waitUntil([&] { return !watch.isConnecting(); }));
            if (scheduler.nextDelay() >= 0)
                scheduler.advance(scheduler.nextDelay());
        }
        ASSERT_TRUE(test::waitUntil([&] { return !watch.isConnecting(); }));
    }
};

// A socket that takes connections and never says a word: what a bus daemon that is going away, or stopped,
// looks like from outside. It counts the connections made to it.
class SilentSocket {
public:
    explicit SilentSocket(const QString& path)
    {
        QFile::remove(path);
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        if (native.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        m_listening = m_fd >= 0 &&
                      ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                      ::listen(m_fd, 16) == 0;
    }
    ~SilentSocket()
    {
        for (const int fd : m_taken)
            ::close(fd);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isListening() const { return m_listening; }
    // The connections made so far (each is taken and held open, unanswered).
    int connections()
    {
        for (int fd; (fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            m_taken.push_back(fd);
        return static_cast<int>(m_taken.size());
    }

private:
    int m_fd = -1;
    bool m_listening = false;
    std::vector<int> m_taken;
};

} // namespace

TEST(SessionBusWatch, ReadsTheSocketOfAnAddress)
{
    const struct {
        const char* address;
        const char* socket;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
        {"unix:path=/tmp/a%20b%2cc,guid=0123", "/tmp/a b,c"},
        {"tcp:host=localhost,port=4000;unix:path=/run/bus", "/run/bus"},
        {"unix:abstract=/tmp/dbus-x,guid=0123", ""},
        {"unix:tmpdir=/tmp", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionBusWatch::socketPathOf(QString::fromUtf8(c.address)), QString::fromUtf8(c.socket))
            << c.address;
}

// The bus daemon killed (its socket file left behind, nothing answering on it) and ended (the file gone),
// again and again: each time the watch says the bus went, once, and says it is back only once a daemon
// answers at the same socket, and then follows that daemon.
TEST(SessionBusWatch, ToldWhenTheBusGoesAndWhenItAnswersAgain)
{
    WatchedBus bus;
    bus.startDaemon();
    ASSERT_TRUE(bus.watch.start());
    EXPECT_EQ(bus.watch.socketPath(), bus.socket);
    ASSERT_TRUE(bus.runUntil([&] { return !bus.watch.isConnecting(); }));
    EXPECT_FALSE(bus.watch.isLost());
    EXPECT_EQ(bus.scheduler.pendingCount(), 0) << "nothing timed while the bus is there";

    int round = 0;
    for (const bool killed : {true, false, true, false}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        ++round;
        bus.endDaemon(killed);
        ASSERT_TRUE(bus.runUntil([&] { return bus.lost.size() == round; }));
        EXPECT_TRUE(bus.watch.isLost());
        // Minutes go by with nothing answering; a removed socket file is waited for with no timer.
        bus.letMinutesPass();
        EXPECT_EQ(bus.back.size(), round - 1) << "nothing answers yet";
        if (!killed)
            EXPECT_EQ(bus.scheduler.pendingCount(), 0);

        bus.startDaemon();
        ASSERT_TRUE(bus.runUntil([&] { return bus.back.size() == round; }));
        EXPECT_EQ(bus.lost.size(), round);
        EXPECT_FALSE(bus.watch.isLost());
    }
}

// A socket that takes the connection but never answers (the dying daemon's, in the moment it goes) is no
// bus: each try is given up on at its deadline and made again later, and back() waits for a daemon that
// answers Hello.
TEST(SessionBusWatch, ASocketThatOnlyTakesConnectionsIsNoBus)
{
    WatchedBus bus;
    bus.startDaemon();
    ASSERT_TRUE(bus.watch.start());
    ASSERT_TRUE(bus.runUntil([&] { return !bus.watch.isConnecting(); }));

    bus.daemon->kill();
    ASSERT_TRUE(bus.daemon->waitForFinished(20000));
    auto silent = std::make_unique<SilentSocket>(bus.socket);
    ASSERT_TRUE(silent->isListening());
    ASSERT_TRUE(bus.runUntil([&] { return bus.lost.size() == 1; }));
    for (int tries = 1; tries <= 3; ++tries) {
        ASSERT_TRUE(bus.runUntil([&] { return silent->connections() >= tries || !bus.back.isEmpty(); }));
        ASSERT_TRUE(bus.back.isEmpty()) << "a socket that takes the connection counted as the bus";
        ASSERT_TRUE(test::waitUntil([&] { return bus.watch.isConnecting(); }));
        bus.scheduler.advance(SessionBusWatch::kAnswerSeconds);
        EXPECT_FALSE(bus.watch.isConnecting()) << "given up at its deadline";
        EXPECT_TRUE(bus.watch.isLost());
        EXPECT_EQ(bus.scheduler.pendingCount(), 1) << "tried again after a while";
    }
    EXPECT_TRUE(bus.back.isEmpty());

    silent.reset();
    QFile::remove(bus.socket);
    bus.startDaemon();
    ASSERT_TRUE(bus.runUntil([&] { return bus.back.size() == 1; }));
    EXPECT_EQ(bus.lost.size(), 1);
    EXPECT_FALSE(bus.watch.isLost());
}

// A start that finds no bus answering at the socket (the program started over too soon after a bus came
// back, or before the session's bus): the watch waits for one, with no timer while the socket file is
// missing, tells back() once one answers, and follows that bus from then on.
TEST(SessionBusWatch, AStartWithoutABusWaitsForOne)
{
    for (const bool staleFile : {true, false}) {
        SCOPED_TRACE(staleFile ? "a socket file nothing answers on" : "no socket file");
        WatchedBus bus;
        if (staleFile) {
            bus.startDaemon();
            bus.endDaemon(true);
        }
        ASSERT_TRUE(bus.watch.start()) << "a bus at a socket file can be awaited";
        ASSERT_TRUE(bus.runUntil([&] { return bus.watch.isLost() && !bus.watch.isConnecting(); }));
        EXPECT_EQ(bus.scheduler.pendingCount(), staleFile ? 1 : 0);
        EXPECT_TRUE(bus.back.isEmpty());

        bus.startDaemon();
        ASSERT_TRUE(bus.runUntil([&] { return bus.back.size() == 1; }));
        EXPECT_TRUE(bus.lost.isEmpty()) << "no bus went: there was none";
        EXPECT_FALSE(bus.watch.isLost());

        bus.endDaemon(true);
        ASSERT_TRUE(bus.runUntil([&] { return bus.lost.size() == 1; }));
        bus.startDaemon();
        ASSERT_TRUE(bus.runUntil([&] { return bus.back.size() == 2; }));
    }
}

// The program found no bus as it started, and one answers by the time the watch starts: that bus is one
// the program is not on yet, so it is back() at once. A program that is on the bus is told nothing.
TEST(SessionBusWatch, ABusTheProgramIsNotOnYetIsBackAtOnce)
{
    for (const bool onTheBus : {false, true}) {
        SCOPED_TRACE(onTheBus ? "on the bus" : "not on the bus");
        WatchedBus bus;
        bus.startDaemon();
        ASSERT_TRUE(bus.watch.start(onTheBus));
        ASSERT_TRUE(bus.runUntil([&] { return !bus.watch.isConnecting(); }));
        EXPECT_EQ(bus.back.size(), onTheBus ? 0 : 1);
        EXPECT_FALSE(bus.watch.isLost());
        EXPECT_EQ(bus.scheduler.pendingCount(), 0);
    }
}
