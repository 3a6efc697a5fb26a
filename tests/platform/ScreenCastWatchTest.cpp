#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/linux/PipeWireScreenCastWatch.h"
#include "support/MappedLibraries.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

TEST(ScreenCastWatch, TellsScreenCastsFromCamerasAndOtherNodes)
{
    struct Case {
        const char* mediaClass;
        QStringList keys;
        bool isCast;
    };
    const QList<Case> cases{
        {"Video/Source",
         {QStringLiteral("node.name"), QStringLiteral("media.class"), QStringLiteral("client.id")},
         true},
        // A camera or capture card is provided by a device.
        {"Video/Source", {QStringLiteral("node.name"), QStringLiteral("device.id")}, false},
        {"Video/Source", {QStringLiteral("device.api")}, false},
        {"Audio/Source", {QStringLiteral("node.name")}, false},
        {"Stream/Input/Video", {QStringLiteral("node.name")}, false},
        {"", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenCastWatch::isScreenCastNode(QString::fromUtf8(c.mediaClass), c.keys), c.isCast)
            << c.mediaClass << " " << c.keys.join(u',').toStdString();
}

// A private PipeWire server and a GStreamer pipeline that offers a video source no device provides, as a
// desktop's screen cast does. The server starts late and restarts later: the watch finds it again on its
// scheduler, with a lengthening pause while none answers and no timer while connected.
TEST(PipeWireScreenCastWatch, SeesScreenCastsAndFindsARestartedServer)
{
    const QString pipewire = QStandardPaths::findExecutable(QStringLiteral("pipewire"));
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (!PipeWireScreenCastWatch::isAvailable() || pipewire.isEmpty() || gst.isEmpty())
        GTEST_SKIP() << "needs libpipewire, pipewire and gst-launch-1.0 (gstreamer1.0-pipewire)";

    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray oldRuntime = qgetenv("PIPEWIRE_RUNTIME_DIR");
    qputenv("PIPEWIRE_RUNTIME_DIR", runtime.path().toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QString socket = runtime.filePath(QStringLiteral("pipewire-0"));

    ManualClock clock;
    ManualScheduler scheduler(clock);
    PipeWireScreenCastWatch watch(scheduler);
    int changes = 0;
    QObject::connect(&watch, &ScreenCastWatch::changed, [&] { ++changes; });

    watch.setActive(true);
    EXPECT_TRUE(watch.isActive());
    EXPECT_FALSE(watch.isConnected()) << "no server yet";
    EXPECT_FALSE(watch.isCasting());
    EXPECT_TRUE(watch.isWaitingForSocket());
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no timer while no server could answer";

    // The server's socket appearing is enough: a socket not listening yet is tried on the scheduler.
    QProcess server;
    server.setProcessEnvironment(environment);
    const auto connectsToNewServer = [&] {
        server.start(pipewire, {});
        return test::waitUntil(
            [&] {
                if (scheduler.pendingCount() > 0)
                    scheduler.advance(scheduler.nextDelay());
                return watch.isConnected();
            },
            20000);
    };
    ASSERT_TRUE(connectsToNewServer());
    EXPECT_FALSE(watch.isWaitingForSocket());
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no timer while connected";

    QProcess cast;
    cast.setProcessEnvironment(environment);
    const auto startCast = [&] {
        cast.start(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("is-live=true"),
                         QStringLiteral("!"), QStringLiteral("video/x-raw,width=64,height=64"),
                         QStringLiteral("!"), QStringLiteral("pipewiresink"), QStringLiteral("mode=provide"),
                         QStringLiteral("stream-properties=props,media.class=Video/Source")});
    };
    startCast();
    EXPECT_TRUE(test::waitUntil([&] { return watch.isCasting() && changes == 1; }, 20000))
        << cast.readAllStandardError().toStdString() << server.readAllStandardError().toStdString();
    cast.kill();
    cast.waitForFinished();
    EXPECT_TRUE(test::waitUntil([&] { return !watch.isCasting() && changes == 2; }, 20000));

    // The server goes away while a cast runs: the cast ends for the watch, which starts asking again.
    startCast();
    ASSERT_TRUE(test::waitUntil([&] { return watch.isCasting(); }, 20000));
    server.kill();
    server.waitForFinished();
    QFile::remove(socket);
    QFile::remove(socket + QStringLiteral(".lock"));
    ASSERT_TRUE(test::waitUntil([&] { return !watch.isConnected(); }, 20000));
    EXPECT_FALSE(watch.isCasting());
    EXPECT_TRUE(watch.isActive());
    // Lost before its socket went, the server is asked again soon; then the socket is waited for.
    if (scheduler.pendingCount() > 0) {
        EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 1) << "a server that worked is asked again soon";
        scheduler.advance(1);
    }
    EXPECT_FALSE(watch.isConnected());
    EXPECT_TRUE(watch.isWaitingForSocket());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    cast.kill();
    cast.waitForFinished();
    ASSERT_TRUE(connectsToNewServer());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    startCast();
    EXPECT_TRUE(test::waitUntil([&] { return watch.isCasting(); }, 20000))
        << cast.readAllStandardError().toStdString();

    // Stopping drops the connection and every try; the server may stay.
    watch.setActive(false);
    EXPECT_FALSE(watch.isActive());
    EXPECT_FALSE(watch.isConnected());
    EXPECT_FALSE(watch.isCasting());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_FALSE(watch.isWaitingForSocket());

    cast.kill();
    cast.waitForFinished();
    server.kill();
    server.waitForFinished();
    if (oldRuntime.isNull())
        qunsetenv("PIPEWIRE_RUNTIME_DIR");
    else
        qputenv("PIPEWIRE_RUNTIME_DIR", oldRuntime);
}

// Without a server: stopping ends the wait, and a socket that does not answer is tried with growing pauses
// that stopping ends too. The PipeWire library is opened by the first try, not while the socket is waited
// for.
TEST(PipeWireScreenCastWatch, StoppingEndsTheWaitAndTheTries)
{
    if (!PipeWireScreenCastWatch::isAvailable())
        GTEST_SKIP() << "needs libpipewire";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray oldRuntime = qgetenv("PIPEWIRE_RUNTIME_DIR");
    qputenv("PIPEWIRE_RUNTIME_DIR", runtime.path().toUtf8());
    ManualClock clock;
    ManualScheduler scheduler(clock);
    {
        PipeWireScreenCastWatch watch(scheduler);
        watch.setActive(true);
        EXPECT_TRUE(watch.isWaitingForSocket());
        watch.setActive(false);
        EXPECT_FALSE(watch.isWaitingForSocket());
        EXPECT_FALSE(test::isLibraryMapped("libpipewire-0.3.so")) << "loaded with no server to ask";

        // A socket nobody listens on, as a crashed server leaves.
        QFile stale(runtime.filePath(QStringLiteral("pipewire-0")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.close();
        watch.setActive(true);
        EXPECT_FALSE(watch.isWaitingForSocket());
        EXPECT_TRUE(test::isLibraryMapped("libpipewire-0.3.so"));
        EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 1);
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 2) << "a server that stays away is asked less often";
        watch.setActive(false);
        EXPECT_EQ(scheduler.pendingCount(), 0);
        watch.setActive(true);
        EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 1) << "a new start begins the pauses anew";

        // The stale socket removed: the next try waits for a new one instead.
        stale.remove();
        scheduler.advance(1);
        EXPECT_TRUE(watch.isWaitingForSocket());
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
    EXPECT_EQ(scheduler.pendingCount(), 0) << "a destroyed watch leaves no task";
    if (oldRuntime.isNull())
        qunsetenv("PIPEWIRE_RUNTIME_DIR");
    else
        qputenv("PIPEWIRE_RUNTIME_DIR", oldRuntime);
}
