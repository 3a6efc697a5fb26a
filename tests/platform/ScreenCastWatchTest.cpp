#include "platform/linux/PipeWireScreenCastWatch.h"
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
// desktop's screen cast does.
TEST(PipeWireScreenCastWatch, SeesAScreenCastComeAndGo)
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

    PipeWireScreenCastWatch watch;
    watch.setActive(true);
    EXPECT_FALSE(watch.isActive()) << "no server yet: nothing to follow";
    EXPECT_FALSE(watch.isCasting());

    QProcess server;
    server.setProcessEnvironment(environment);
    server.start(pipewire, {});
    ASSERT_TRUE(
        test::waitUntil([&] { return QFile::exists(runtime.filePath(QStringLiteral("pipewire-0"))); }));
    watch.setActive(true);
    ASSERT_TRUE(watch.isActive());

    int changes = 0;
    QObject::connect(&watch, &ScreenCastWatch::changed, [&] { ++changes; });
    QProcess cast;
    cast.setProcessEnvironment(environment);
    cast.start(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("is-live=true"),
                     QStringLiteral("!"), QStringLiteral("video/x-raw,width=64,height=64"),
                     QStringLiteral("!"), QStringLiteral("pipewiresink"), QStringLiteral("mode=provide"),
                     QStringLiteral("stream-properties=props,media.class=Video/Source")});
    EXPECT_TRUE(test::waitUntil([&] { return watch.isCasting() && changes == 1; }, 20000))
        << cast.readAllStandardError().toStdString() << server.readAllStandardError().toStdString();

    cast.kill();
    cast.waitForFinished();
    EXPECT_TRUE(test::waitUntil([&] { return !watch.isCasting() && changes == 2; }, 20000));

    // Stopping drops the connection; the server may stay.
    watch.setActive(false);
    EXPECT_FALSE(watch.isActive());

    server.kill();
    server.waitForFinished();
    if (oldRuntime.isNull())
        qunsetenv("PIPEWIRE_RUNTIME_DIR");
    else
        qputenv("PIPEWIRE_RUNTIME_DIR", oldRuntime);
}
