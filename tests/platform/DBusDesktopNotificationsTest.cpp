// Whether the desktop's notification service is there, asked of a private bus whose only services are the
// test's own: a name someone owns, a service the bus can start, one whose program fails, and none at all.
#include "platform/linux/DBusDesktopNotifications.h"

#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace lumrik;

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

// python-dbusmock's notification daemon, on the bus that starts it.
const char* const kMockDaemon = "/bin/sh -c 'DBUS_SESSION_BUS_ADDRESS=\"$DBUS_STARTER_ADDRESS\" exec "
                                "/usr/bin/python3 -m dbusmock --session -t notification_daemon'";

std::optional<bool> available(DBusDesktopNotifications& notifications)
{
    std::optional<bool> answer;
    notifications.checkAvailable([&](bool on) { answer = on; });
    if (!test::waitUntil([&] { return answer.has_value(); }, 20000))
        return std::nullopt;
    return answer;
}

} // namespace

TEST(DBusDesktopNotifications, AvailableOnlyWhenAServerAnswers)
{
    struct Case {
        const char* what;
        const char* exec; // the .service file's program, or none
        bool owned;       // a daemon owns the name before the check
        bool expected;
    };
    const Case cases[] = {
        {"nothing on the bus", nullptr, false, false},
        {"a daemon owns the name", nullptr, true, true},
        {"the bus starts a daemon", kMockDaemon, false, true},
        {"the bus knows a program that does not start", "/bin/false", false, false},
        {"the bus knows a program that is not installed", "/nonexistent/notification-daemon", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir services;
        ASSERT_TRUE(services.isValid());
        if (c.exec) {
            QFile file(services.filePath(QStringLiteral("notifications.service")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=") + c.exec +
                       "\n");
        }
        test::PrivateBus bus(test::PrivateBus::Activation::None, services.path());
        ASSERT_TRUE(bus.isReady());
        if (c.owned)
            ASSERT_TRUE(
                bus.startMock({QStringLiteral("-t"), QStringLiteral("notification_daemon")}, kService));
        DBusDesktopNotifications notifications(bus.connection());
        EXPECT_EQ(available(notifications), c.expected);
        if (c.expected)
            EXPECT_TRUE(bus.connection().interface()->isServiceRegistered(kService).value())
                << "the server the check reports is on the bus";
    }
}
