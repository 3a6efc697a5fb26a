#include "platform/linux/SessionBusWatch.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace lumrik;

namespace {

// A bus daemon listening at a socket file of the test's, started again at the same address at will.
std::unique_ptr<QProcess> startDaemon(const QString& address)
{
    auto daemon = std::make_unique<QProcess>();
    daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--address=") + address});
    return daemon;
}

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

// The bus daemon killed (its socket file left behind, nothing answering on it) and ended (the file gone):
// the watch says the bus went, once, and says it is back only once a daemon answers at the same socket.
TEST(SessionBusWatch, ToldWhenTheBusGoesAndWhenItAnswersAgain)
{
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        QTemporaryDir folder;
        const QString socket = QDir(folder.path()).filePath(QStringLiteral("bus"));
        const QString address = QStringLiteral("unix:path=") + socket;
        auto daemon = startDaemon(address);
        ASSERT_TRUE(test::waitUntil([&] { return SessionBusWatch::answers(socket); }, 20000));

        ManualClock clock;
        ManualScheduler scheduler(clock);
        SessionBusWatch watch(scheduler, address);
        ASSERT_TRUE(watch.start());
        EXPECT_EQ(watch.socketPath(), socket);
        QSignalSpy lost(&watch, &SessionBusWatch::lost);
        QSignalSpy back(&watch, &SessionBusWatch::back);

        if (killed)
            daemon->kill();
        else
            daemon->terminate();
        ASSERT_TRUE(daemon->waitForFinished(20000));
        if (!killed)
            QFile::remove(socket); // as a daemon that cleans up after itself leaves it
        ASSERT_TRUE(test::waitUntil([&] { return lost.size() == 1; }, 20000));
        EXPECT_TRUE(watch.isLost());
        scheduler.advance(120);
        QCoreApplication::processEvents();
        EXPECT_TRUE(back.isEmpty()) << "nothing answers yet";

        daemon = startDaemon(address);
        ASSERT_TRUE(test::waitUntil(
            [&] {
                scheduler.advance(30);
                return back.size() == 1;
            },
            20000));
        EXPECT_EQ(lost.size(), 1);
        EXPECT_FALSE(watch.isLost());
        daemon->kill();
        daemon->waitForFinished(20000);
    }
}
