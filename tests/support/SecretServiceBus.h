/*
 * Starts a dbus-daemon and a gnome-keyring-daemon once for the suite, and points
 * DBUS_SESSION_BUS_ADDRESS at the new bus until teardown. A setup step that times out returns
 * early and leaves s_ready false, which SetUp turns into a failure of the test. Teardown stops
 * both processes and puts the saved address back.
 */
#pragma once

#include "support/GlibSessionBus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

namespace lumrik::test {

// A real Secret Service for this test program alone: its own session bus with gnome-keyring on it,
// its login keyring created and unlocked in the private home folder the test main gives every program.
class SecretServiceBus : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_bus = new QProcess;
        s_bus->start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--print-address=1")});
        // --print-address=1 sends the address to stdout, so the first output is the line read
        // below.
        if (!s_bus->waitForReadyRead(10000))
            return;
        const QByteArray address = s_bus->readLine().trimmed();
        s_previousAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // Set before the keyring starts, because the child process inherits this environment and
        // finds its bus through it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        s_keyring = new QProcess;
        s_keyring->start(QStringLiteral("gnome-keyring-daemon"),
                         {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                          QStringLiteral("--components=secrets")});
        if (!s_keyring->waitForStarted(10000))
            return;
        // The daemon reads the password from stdin up to end of file, so the unlock needs the
        // channel closed.
        s_keyring->write("pw");
        s_keyring->closeWriteChannel();
        QDBusConnection bus =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("lumrik-keychain-test"));
        // A started process may not own its bus name yet, so this polls for up to 10 seconds.
        s_ready = QTest::qWaitFor(
            [&bus] {
                return bus.interface()
                    ->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))
                    .value();
            },
            10000);
        QDBusConnection::disconnectFromBus(QStringLiteral("lumrik-keychain-test"));
    }

    static void TearDownTestSuite()
    {
        if (s_bus)
            releaseGlibSessionBus();
        // The keyring goes first, while its bus still runs; its entry is null when setup returned
        // before creating it.
        for (QProcess* process : {s_keyring, s_bus}) {
            if (!process)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            delete process;
        }
        s_keyring = s_bus = nullptr;
        qputenv("DBUS_SESSION_BUS_ADDRESS", s_previousAddress);
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << "gnome-keyring-daemon did not come up on the private bus";
    }

    inline static QProcess* s_bus = nullptr;
    inline static QProcess* s_keyring = nullptr;
    inline static bool s_ready = false;
    inline static QByteArray s_previousAddress;
};

} // namespace lumrik::test
