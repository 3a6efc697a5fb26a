// Fired alerts reach the desktop's notification service (python-dbusmock's notification daemon on a
// private bus); a click on one asks the notch to open the coin.
#include "markets/alerts/AlertNotifier.h"
#include "platform/linux/DBusDesktopNotifications.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <QUrl>

#include <QImage>
#include <QSignalSpy>

#include <QTemporaryDir>

using namespace lumrik;

namespace {

// The mock takes the real service's name and path on the private bus, so the code under test needs
// no special address to reach it.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// python-dbusmock puts its control methods on the same object as the faked service, under an
// interface of their own. The call blocks until the reply, and a failure comes back as an error
// message that the caller has to tell apart by its type.
QDBusMessage mockCall(test::PrivateBus& bus, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    message.setArguments(arguments);
    return bus.connection().call(message);
}

// The arguments of every Notify the daemon received, in order.
QList<QVariantList> notifyCalls(test::PrivateBus& bus)
{
    QList<QVariantList> calls;
    const QDBusMessage reply = mockCall(bus, QStringLiteral("GetMethodCalls"), {QStringLiteral("Notify")});
    // An error reply gives an empty list, so a test that waits for a number of calls simply goes
    // on waiting.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return calls;
    // The reply is an array of structures, each a time and an array of variants. A QDBusArgument
    // is a cursor: everything has to be read in the order of the signature and each container
    // closed before the next step.
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        qulonglong time = 0;
        QVariantList arguments;
        list.beginStructure();
        // The time is not used, but it must be read to move the cursor on to the arguments.
        list >> time;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant value;
            list >> value;
            arguments << value.variant();
        }
        list.endArray();
        list.endStructure();
        calls << arguments;
    }
    list.endArray();
    return calls;
}

QStringList strings(const QVariant& value)
{
    // A string array inside a variant can arrive still packed as a QDBusArgument or already as a
    // list, so both forms are read.
    if (value.canConvert<QDBusArgument>()) {
        QStringList list;
        value.value<QDBusArgument>() >> list;
        return list;
    }
    return value.toStringList();
}

void emitSignal(test::PrivateBus& bus, const QString& name, const QString& signature,
                const QVariantList& arguments)
{
    // EmitSignal wants the signal's arguments as an array of variants. Each is wrapped on its own,
    // and the signature, such as "us", tells the mock which types to send.
    QVariantList wrapped;
    for (const QVariant& argument : arguments)
        wrapped << QVariant::fromValue(QDBusVariant(argument));
    mockCall(
        bus, QStringLiteral("EmitSignal"),
        {QStringLiteral("org.freedesktop.Notifications"), name, signature, QVariant::fromValue(wrapped)});
}

// Starts the mock's notification template with the given capabilities, a list separated by spaces.
// The constructor cannot fail a test, so each test has to check ready before it uses the bus.
struct Daemon {
    explicit Daemon(const QString& capabilities)
    {
        ready =
            bus.isReady() &&
            bus.startMock({QStringLiteral("-t"), QStringLiteral("notification_daemon"), QStringLiteral("-p"),
                           QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities)},
                          kService);
    }
    test::PrivateBus bus;
    bool ready = false;
};

} // namespace

TEST(AlertNotifier, NotifiesReplacesEscapesAndOpensTheCoinOnClick)
{
    Daemon daemon(QStringLiteral("body body-markup actions"));
    ASSERT_TRUE(daemon.ready);
    DBusDesktopNotifications notifications(daemon.bus.connection());
    // The server shows the program's icon beside the alert.
    QTemporaryDir folder;
    // The themes folder does not exist yet, so no installed icon is found. The picture is written
    // to the given path and comes back as a file URL.
    const QString icon = AlertNotifier::appIconFile(folder.filePath(QStringLiteral("icons/lumrik.png")),
                                                    {folder.filePath(QStringLiteral("themes"))});
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_FALSE(QImage(QUrl(icon).toLocalFile()).isNull());
    // An installed program's icon is named, not copied: the server draws it from the desktop's theme.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("themes/hicolor/48x48/apps"))));
    QFile installed(folder.filePath(QStringLiteral("themes/hicolor/48x48/apps/com.quorvanta.app.png")));
    // The three bytes are no picture. The file only has to exist under the right name for the icon
    // to count as installed.
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly) && installed.write("png") == 3);
    installed.close();
    EXPECT_EQ(AlertNotifier::appIconFile(folder.filePath(QStringLiteral("icons/other.png")),
                                         {folder.filePath(QStringLiteral("themes"))}),
              QStringLiteral("com.quorvanta.app"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("icons/other.png"))));
    // The icon is looked for once, by the first message, not when the notifier is made.
    int iconLookups = 0;
    notifications.setAppIcon([&] {
        ++iconLookups;
        return icon;
    });
    // The function names the screen for a click. The reveal request further down must carry its
    // answer, screen-1, along with the coin.
    AlertNotifier notifier(&notifications, [] { return std::optional(QStringLiteral("screen-1")); });
    QSignalSpy reveals(&notifier, &AlertNotifier::coinRevealRequested);

    std::optional<AlertNotifier::Authorization> status;
    // The answer comes through a callback, possibly only once the event loop has run, so the test
    // waits for it.
    notifier.authorizationStatus([&](AlertNotifier::Authorization s) { status = s; });
    ASSERT_TRUE(test::waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, AlertNotifier::Authorization::authorized);
    // Asking for the status shows nothing, so it must not cause the icon lookup.
    EXPECT_EQ(iconLookups, 0);

    const QString alertId = QStringLiteral("0F7C2B8E-3C1D-4B8A-9E2F-5A6B7C8D9E0F");
    notifier.deliver(QStringLiteral("A<B rose above $1.00"), QStringLiteral("Now <b>$1.25</b> & more."),
                     alertId, QStringLiteral("dex:base:0xab"));
    // The id is known only after the daemon has answered Notify, and it is the id that the next
    // delivery and the click depend on.
    ASSERT_TRUE(test::waitUntil([&] { return notifier.messageId(alertId) == 1u; }));
    QVariantList first = notifyCalls(daemon.bus).first();
    // Notify's arguments are the program, the id to replace, the icon, the title, the body, the
    // actions, the hints and the timeout. An id of 0 asks for a new message.
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(first[0].toString(), QStringLiteral("Lumrik"));
    EXPECT_EQ(first[1].toUInt(), 0u);
    EXPECT_EQ(first[2].toString(), icon);
    // Only the body can hold markup, so the title keeps its bare < while the body is escaped for
    // this server.
    EXPECT_EQ(first[3].toString(), QStringLiteral("A<B rose above $1.00"));
    EXPECT_EQ(first[4].toString(), QStringLiteral("Now &lt;b&gt;$1.25&lt;/b&gt; &amp; more."));
    // Actions come in pairs of key and label. "default" is the click on the message itself and
    // needs no label.
    EXPECT_EQ(strings(first[5]), (QStringList{QStringLiteral("default"), QString()}));

    // The daemon numbers its messages from 1; a second firing of the alert replaces the first.
    notifier.deliver(QStringLiteral("again"), QStringLiteral("body"), alertId,
                     QStringLiteral("dex:base:0xab"));
    // The wait is on the daemon's record, since the alert's id is 1 from the first delivery and
    // would not show that the second has arrived.
    ASSERT_TRUE(test::waitUntil([&] { return notifyCalls(daemon.bus).size() == 2; }));
    EXPECT_EQ(notifyCalls(daemon.bus)[1][1].toUInt(), 1u);
    EXPECT_EQ(notifyCalls(daemon.bus)[1][2].toString(), icon);
    EXPECT_EQ(iconLookups, 1);

    emitSignal(daemon.bus, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
               {1u, QStringLiteral("default")});
    // The click carries only the message id, 1; the coin and the screen have to come from what the
    // notifier kept for it.
    ASSERT_TRUE(test::waitUntil([&] { return reveals.count() == 1; }));
    const QList<QVariant> reveal = reveals.back();
    EXPECT_EQ(reveal[0].value<std::optional<QString>>(), std::optional(QStringLiteral("screen-1")));
    EXPECT_EQ(reveal[1].toString(), QStringLiteral("dex:base:0xab"));

    // Closed: forgotten, so the next firing is a new message and a click on the old id does nothing.
    emitSignal(daemon.bus, QStringLiteral("NotificationClosed"), QStringLiteral("uu"), {1u, 2u});
    emitSignal(daemon.bus, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
               {1u, QStringLiteral("default")});
    ASSERT_TRUE(test::waitUntil([&] { return notifier.messageId(alertId) == 0u; }));
    notifier.deliver(QStringLiteral("third"), QStringLiteral("body"), alertId,
                     QStringLiteral("dex:base:0xab"));
    ASSERT_TRUE(test::waitUntil([&] { return notifyCalls(daemon.bus).size() == 3; }));
    EXPECT_EQ(notifyCalls(daemon.bus)[2][1].toUInt(), 0u);
    // Read last, after the exchange for the third message, so that a reveal from the ignored click
    // would have had time to show.
    EXPECT_EQ(reveals.count(), 1);
}

TEST(AlertNotifier, PlainServerAndNoServer)
{
    // A server that offers neither markup nor actions: escaped text would be shown to the user as
    // it stands, and an action could not be used.
    Daemon daemon(QStringLiteral("body"));
    ASSERT_TRUE(daemon.ready);
    DBusDesktopNotifications notifications(daemon.bus.connection());
    AlertNotifier notifier(&notifications);
    notifier.deliver(QStringLiteral("t"), QStringLiteral("a & b"), QStringLiteral("id"),
                     QStringLiteral("BTC"));
    ASSERT_TRUE(test::waitUntil([&] { return notifyCalls(daemon.bus).size() == 1; }));
    const QVariantList call = notifyCalls(daemon.bus).first();
    EXPECT_EQ(call[4].toString(), QStringLiteral("a & b")) << "no markup, no escaping";
    EXPECT_TRUE(strings(call[5]).isEmpty()) << "no actions offered";

    // No bus to reach a service on: not authorized, and a delivery ends quietly.
    DBusDesktopNotifications none(QDBusConnection(QStringLiteral("lumrik-no-bus")));
    AlertNotifier lonely(&none);
    std::optional<AlertNotifier::Authorization> status;
    lonely.authorizationStatus([&](AlertNotifier::Authorization s) { status = s; });
    ASSERT_TRUE(test::waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, AlertNotifier::Authorization::none);
    // Two layers: the outer one tells whether the callback has run, the inner one holds the
    // message's id. The callback must run even when nothing was shown, with the inner one empty.
    std::optional<std::optional<quint32>> shown;
    none.show({QStringLiteral("t"), QStringLiteral("b"), 0, true},
              [&](std::optional<quint32> id) { shown = id; });
    ASSERT_TRUE(test::waitUntil([&] { return shown.has_value(); }));
    EXPECT_FALSE(*shown);
}
