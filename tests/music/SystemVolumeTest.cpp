#include "music/SystemVolume.h"
#include "audio/AudioOutputDevices.h"
#include "platform/Clock.h"
#include "platform/linux/PulseAudioSystem.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A PulseAudio server of the test's own with a null sink, on a socket in a temporary folder, with its own
// runtime folder; it can be stopped and started again on the same socket, as a restarting server is.
class PulseServer {
public:
    explicit PulseServer(bool startNow = true)
    {
        m_program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (m_program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            m_why = QStringLiteral("pulseaudio or pactl is not installed");
            return;
        }
        m_socket = m_dir.path() + QStringLiteral("/native");
        qputenv("PULSE_SERVER", "unix:" + m_socket.toUtf8());
        m_ready = startNow ? start() : true;
    }
    ~PulseServer()
    {
        qunsetenv("PULSE_SERVER");
        stop();
    }
    bool isReady() const { return m_ready; }
    QString socket() const { return m_socket; }
    // Why the server is not ready: missing programs, or what it printed before giving up.
    QString whyNotReady() const { return m_why; }

    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtime = m_dir.path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Off the session bus: a server there claims one name per bus, so a second test's server would end.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY"));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(
            m_program,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket),
             QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=first")});
        // A loaded machine can take many seconds to bring a server up beside other tests.
        if (m_server.waitForStarted(60000) &&
            test::waitUntil([this] { return pactl({QStringLiteral("info")}); }, 60000))
            return true;
        m_why = QStringLiteral("the server did not answer (state %1): %2")
                    .arg(int(m_server.state()))
                    .arg(QString::fromUtf8(m_server.readAll().right(2000)));
        return false;
    }
    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        m_server.waitForFinished();
    }

    bool pactl(const QStringList& args, QString* output = nullptr)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("pactl"), args);
        if (!process.waitForFinished(10000))
            return false;
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    QString volumeOf(const QString& sink)
    {
        QString output;
        pactl({QStringLiteral("get-sink-volume"), sink}, &output);
        return output;
    }

private:
    QTemporaryDir m_dir;
    QString m_program;
    QString m_socket;
    QProcess m_server;
    bool m_ready = false;
    QString m_why;
};

} // namespace

// The output list and the volume share the one connection: the sinks' kinds, a default set from outside
// and a switch asked for here, while the volume keeps following the default output.
TEST(SystemVolume, OutputListSharesTheConnectionAndSwitchesTheDefault)
{
    PulseServer server;
    if (!server.isReady())
        GTEST_SKIP() << "no PulseAudio server could be started: " << server.whyNotReady().toStdString();
    for (const char* sink :
         {"sink_name=speakers sink_properties='device.description=Speakers device.bus=pci'",
          "sink_name=alsa_output.hdmi-stereo sink_properties=device.description=Screen",
          "sink_name=headset sink_properties='device.description=Headset device.bus=bluetooth'",
          "sink_name=kitchen sink_properties='device.description=Kitchen raop.name=AABBCCDDEEFF@Kitchen'"})
        ASSERT_TRUE(server.pactl(
            {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QString::fromLatin1(sink)}));
    ASSERT_TRUE(server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")}));
    TimerScheduler timers; // a real server answers on real time
    PulseAudioSystem audio(timers);
    SystemVolume volume(&audio);
    AudioOutputDevices outputs(audio);
    volume.addClient();
    outputs.setListening(QStringLiteral("test"), true);
    const auto device = [&](const char* sink) -> std::optional<AudioOutputDevice> {
        for (const auto& d : outputs.devices())
            if (d.sinkName == QLatin1String(sink))
                return d;
        return std::nullopt;
    };
    ASSERT_TRUE(test::waitUntil([&] { return outputs.devices().size() == 5 && volume.isSettable(); }));
    using T = AudioOutputDevice::Transport;
    EXPECT_EQ(device("speakers")->transport, T::BuiltIn);
    EXPECT_EQ(device("alsa_output.hdmi-stereo")->transport, T::Display);
    EXPECT_EQ(device("headset")->transport, T::Bluetooth);
    EXPECT_EQ(device("kitchen")->transport, T::AirPlay);
    EXPECT_EQ(device("kitchen")->raopName, QStringLiteral("AABBCCDDEEFF@Kitchen"));
    EXPECT_EQ(outputs.devices().front().sinkName, QStringLiteral("speakers")) << "built-in outputs first";
    EXPECT_EQ(outputs.defaultDeviceID(), device("speakers")->id);

    ASSERT_TRUE(server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("headset")}));
    ASSERT_TRUE(test::waitUntil([&] { return outputs.defaultDeviceID() == device("headset")->id; }));
    outputs.setDefaultDevice(device("alsa_output.hdmi-stereo")->id);
    ASSERT_TRUE(test::waitUntil([&] {
        QString info;
        return server.pactl({QStringLiteral("get-default-sink")}, &info) &&
               info.trimmed() == QLatin1String("alsa_output.hdmi-stereo");
    }));
    ASSERT_TRUE(test::waitUntil([&] {
        return outputs.defaultDeviceID() == device("alsa_output.hdmi-stereo")->id && volume.isSettable();
    }));

    // Once nobody lists, a new sink no longer reaches the list; the volume still follows.
    outputs.setListening(QStringLiteral("test"), false);
    ASSERT_TRUE(server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                              QStringLiteral("sink_name=late")}));
    ASSERT_TRUE(server.pactl(
        {QStringLiteral("set-sink-mute"), QStringLiteral("alsa_output.hdmi-stereo"), QStringLiteral("1")}));
    ASSERT_TRUE(test::waitUntil([&] { return volume.isMuted(); }));
    EXPECT_FALSE(device("late"));
}

TEST(SystemVolume, FollowsAndSetsThePulseAudioDefaultOutputOnlyWhileAControlListens)
{
    PulseServer server;
    if (!server.isReady())
        GTEST_SKIP() << "no PulseAudio server could be started: " << server.whyNotReady().toStdString();
    const QString first = QStringLiteral("first");
    TimerScheduler timers; // a real server answers on real time
    PulseAudioSystem audio(timers);
    SystemVolume volume(&audio);

    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), first, QStringLiteral("40%")}));
    volume.addClient();
    volume.addClient();
    ASSERT_TRUE(
        test::waitUntil([&] { return volume.isSettable() && std::abs(volume.level() - 0.4) < 0.01; }));
    EXPECT_TRUE(volume.canMute());
    EXPECT_FALSE(volume.isMuted());

    // Changes made elsewhere are followed; above full shows full.
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-mute"), first, QStringLiteral("1")}));
    ASSERT_TRUE(test::waitUntil([&] { return volume.isMuted(); }));
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), first, QStringLiteral("150%")}));
    ASSERT_TRUE(test::waitUntil([&] { return volume.level() == 1.0; }));
    EXPECT_TRUE(server.volumeOf(first).contains(QStringLiteral("150%"))) << "reading never writes";

    // Setting: clamped; a muted output is unmuted by the rules.
    ASSERT_TRUE(server.pactl({QStringLiteral("set-sink-volume"), first, QStringLiteral("30%")}));
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(volume.level() - 0.3) < 0.01; }));
    volume.setLevel(0.2, false);
    ASSERT_TRUE(test::waitUntil([&] { return server.volumeOf(first).contains(QStringLiteral("20%")); }));
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(volume.level() - 0.2) < 0.01; }));
    EXPECT_TRUE(volume.isMuted()) << "lower and not unmuting stays muted";
    volume.setLevel(1.7, false);
    ASSERT_TRUE(test::waitUntil([&] { return !volume.isMuted() && volume.level() == 1.0; }));
    EXPECT_TRUE(server.volumeOf(first).contains(QStringLiteral("100%")));
    volume.setMuted(true);
    ASSERT_TRUE(test::waitUntil([&] { return volume.isMuted(); }));
    volume.setLevel(0, true);
    ASSERT_TRUE(test::waitUntil([&] { return volume.level() == 0; }));
    EXPECT_TRUE(volume.isMuted()) << "zero never unmutes";
    volume.setLevel(-0.2, true);
    volume.setLevel(0.25, true);
    ASSERT_TRUE(test::waitUntil([&] { return !volume.isMuted() && std::abs(volume.level() - 0.25) < 0.01; }));

    // Another default output: the control follows it.
    ASSERT_TRUE(server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                              QStringLiteral("sink_name=second")}));
    ASSERT_TRUE(
        server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("second"), QStringLiteral("70%")}));
    ASSERT_TRUE(server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("second")}));
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(volume.level() - 0.7) < 0.01; }));

    // The last control gone: nothing is followed any more.
    volume.removeClient();
    ASSERT_TRUE(
        server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("second"), QStringLiteral("60%")}));
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(volume.level() - 0.6) < 0.01; }));
    volume.removeClient();
    volume.removeClient();
    EXPECT_EQ(volume.clients(), 0);
    ASSERT_TRUE(
        server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("second"), QStringLiteral("10%")}));
    test::waitUntil([] { return false; }, 500);
    EXPECT_NEAR(volume.level(), 0.6, 0.01);
}

// A sound server that starts after Lumrik, and one that restarts, is asked again with back-off on the
// scheduler while a control looks: once it answers, the volume and the output list come back by
// themselves. Nobody looking: nothing is retried.
TEST(SystemVolume, FollowsTheSoundServerThroughALateStartAndARestart)
{
    PulseServer server(false);
    if (!server.isReady())
        GTEST_SKIP() << "no PulseAudio server could be started: " << server.whyNotReady().toStdString();
    ASSERT_EQ(PulseAudioSystem::socketPath(), server.socket());
    ManualClock clock;
    ManualScheduler scheduler(clock);
    PulseAudioSystem audio(scheduler);
    SystemVolume volume(&audio);
    AudioOutputDevices outputs(audio);
    volume.addClient();
    outputs.setListening(QStringLiteral("test"), true);
    // A socket that appears before its server listens is tried on the scheduler, after 1 s.
    const auto connected = [&] {
        if (!test::waitUntil([&] {
                return (volume.isSettable() && outputs.devices().size() == 1) || audio.isRetryPending();
            }))
            return false;
        if (audio.isRetryPending())
            scheduler.advance(1);
        return test::waitUntil([&] { return volume.isSettable() && outputs.devices().size() == 1; });
    };

    // No server yet: its socket is waited for, with no timer; its appearance is the news.
    ASSERT_TRUE(test::waitUntil([&] { return audio.isWaitingForSocket(); }));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_FALSE(volume.isSettable());
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(connected());
    EXPECT_FALSE(audio.isRetryPending());
    EXPECT_FALSE(audio.isWaitingForSocket());

    // The server restarts: everything empties, then comes back.
    server.stop();
    ASSERT_TRUE(test::waitUntil([&] { return !volume.isSettable(); }));
    EXPECT_TRUE(outputs.devices().empty());
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(
        server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("first"), QStringLiteral("30%")}));
    ASSERT_TRUE(connected());
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(volume.level() - 0.3) < 0.01; }));

    // A crashed server leaves its socket: asked again after 1 s, then 2 s; once the stale socket is gone,
    // the next loss waits for a new one.
    server.stop();
    if (!QFileInfo::exists(server.socket())) {
        QFile stale(server.socket());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(test::waitUntil([&] { return !volume.isSettable() && audio.isRetryPending(); }));
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 1) << "a server that answered starts the back-off anew";
    scheduler.advance(1);
    ASSERT_TRUE(test::waitUntil([&] { return audio.isRetryPending(); }));
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 2);
    ASSERT_TRUE(QFile::remove(server.socket()));
    scheduler.advance(2);
    ASSERT_TRUE(test::waitUntil([&] { return audio.isWaitingForSocket(); }));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(connected());

    // Gone while nobody looks: no retry runs; the next look asks at once.
    volume.removeClient();
    outputs.setListening(QStringLiteral("test"), false);
    server.stop();
    ASSERT_TRUE(test::waitUntil([&] { return !audio.currentOutput(); }));
    QCoreApplication::processEvents(); // the loss, queued right after the empty output
    EXPECT_FALSE(audio.isRetryPending());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    ASSERT_TRUE(server.start());
    volume.addClient();
    ASSERT_TRUE(test::waitUntil([&] { return volume.isSettable(); }));
    volume.removeClient();
}

TEST(SystemVolume, PercentText)
{
    QLocale::setDefault(QLocale::c());
    for (const auto& [level, text] : {std::pair{0.004, "0%"},
                                      {0.996, "100%"},
                                      {1.4, "100%"},
                                      {-1.0, "0%"},
                                      {0.5, "50%"},
                                      {std::nan(""), "0%"}})
        EXPECT_EQ(SystemVolume::volumePercentText(level), QString::fromLatin1(text)) << level;
}
