/*
 * Plays the portal side of the request and response exchange over a real bus connection, so the
 * client's own marshalling and signal matching are exercised. A call is first answered with a
 * request path, then its outcome follows as a Response signal from that path. The public switches
 * are read as each call arrives, so a test sets them beforehand, and the recorded sessions give it
 * the path to pass to activate().
 */
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QUuid>

#include <vector>

namespace lumrik::test {

// The desktop portal's GlobalShortcuts interface on its own connection to a test bus: it answers
// CreateSession with a session and BindShortcuts with the response the test sets, keeps the shortcuts it
// was asked to bind and the sessions closed, and sends Activated when the test says. Silent, it leaves
// every call unanswered; mute, it replies to the calls but never sends their Response.
class FakeGlobalShortcutsPortal : public QDBusVirtualObject {
public:
    static constexpr const char* kPath = "/org/freedesktop/portal/desktop";
    struct Bound {
        QString session;
        QString id;
        QString trigger;
        QString description;
    };

    // Qt shares connections by name, so the random part gives each fake its own, even with several
    // in one process.
    explicit FakeGlobalShortcutsPortal(const QString& address)
        : m_connectionName(QStringLiteral("fake-shortcuts-portal-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces)),
          m_connection(QDBusConnection::connectToBus(address, m_connectionName))
    {
        // SubPath also routes calls on paths below this one here, which is how Close on a
        // session's own path reaches handleMessage.
        m_connection.registerVirtualObject(QString::fromLatin1(kPath), this, QDBusConnection::SubPath);
    }
    ~FakeGlobalShortcutsPortal() override
    {
        m_connection.unregisterObject(QString::fromLatin1(kPath));
        QDBusConnection::disconnectFromBus(m_connectionName);
    }

    bool claim() { return m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")); }
    QDBusConnection connection() const { return m_connection; }

    // Sends Activated for a session's shortcut, from connection (the portal's own when none is given).
    void activate(const QString& session, const QString& id, std::optional<QDBusConnection> from = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(kPath), QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
            QStringLiteral("Activated"));
        // The receiver matches on these types in this order: session path, shortcut id, a 64-bit
        // timestamp, then options. The timestamp is a fixed 1.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        (from ? *from : m_connection).send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        // Handled ahead of the switches below, so a Close is recorded and answered whatever they
        // say, and is not counted in calls.
        if (message.interface() == QLatin1String("org.freedesktop.portal.Session") &&
            member == QLatin1String("Close")) {
            closed.push_back(message.path());
            return connection.send(message.createReply());
        }
        if (message.interface() != QLatin1String("org.freedesktop.portal.GlobalShortcuts"))
            return false;
        if (!offered)
            return connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                         QStringLiteral("No such interface")));
        ++calls;
        // Returning true tells Qt the message was dealt with, so no error reply goes out and the
        // caller is left waiting. The call has been counted by now.
        if (silent)
            return true;
        if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(0));
            const QString request = requestPath(message, options);
            const QString session =
                QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                    .arg(sender(message), options.value(QStringLiteral("session_handle_token")).toString());
            sessions.push_back(session);
            // The reply goes out before the Response on the same connection, so the client sees
            // them in that order.
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            if (!mute)
                respond(request, 0, {{QStringLiteral("session_handle"), session}});
            return true;
        }
        if (member == QLatin1String("BindShortcuts")) {
            const QList<QVariant> arguments = message.arguments();
            const QString session = arguments.value(0).value<QDBusObjectPath>().path();
            // The shortcuts arrive as an array of structures, each an id and a map of options, and
            // are unpacked by hand in exactly that nesting. An option the client left out is
            // stored as an empty string.
            const QDBusArgument shortcuts = arguments.value(1).value<QDBusArgument>();
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                QString id;
                QVariantMap options;
                shortcuts.beginStructure();
                shortcuts >> id >> options;
                shortcuts.endStructure();
                bound.push_back({session, id, options.value(QStringLiteral("preferred_trigger")).toString(),
                                 options.value(QStringLiteral("description")).toString()});
            }
            shortcuts.endArray();
            // The options are the fourth argument here, after the session, the shortcuts and the
            // parent window; in CreateSession they are the first.
            const QString request = requestPath(message, qdbus_cast<QVariantMap>(arguments.value(3)));
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            if (!mute)
                respond(request, bindResponse, {});
            return true;
        }
        return false;
    }

    bool offered = true;
    bool silent = false;
    bool mute = false;
    // Sent as the response code of each BindShortcuts, where 0 means success. The shortcuts are
    // added to bound even when the code is a refusal.
    uint bindResponse = 0;
    int calls = 0;
    std::vector<QString> sessions;
    std::vector<Bound> bound;
    std::vector<QString> closed;

private:
    // Turns the caller's unique bus name into a path element, as portal clients do to know the
    // request path before they call: ":1.42" becomes "1_42", and with the token "t7" the request
    // path ends in "request/1_42/t7".
    static QString sender(const QDBusMessage& message)
    {
        QString name = message.service().mid(1);
        name.replace(QLatin1Char('.'), QLatin1Char('_'));
        return name;
    }
    static QString requestPath(const QDBusMessage& message, const QVariantMap& options)
    {
        return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
            .arg(sender(message), options.value(QStringLiteral("handle_token")).toString());
    }
    void respond(const QString& request, uint response, const QVariantMap& results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_connection.send(signal);
    }

    // Must stay above the connection, whose initializer already uses the name.
    QString m_connectionName;
    QDBusConnection m_connection;
};

} // namespace lumrik::test
