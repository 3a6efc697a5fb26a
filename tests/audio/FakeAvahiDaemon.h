/*
 * Plays the daemon's side of the D-Bus conversation with scripted answers. Method calls come in
 * through handleMessage, which hands out browser paths, logs Start and Free, and resolves services
 * from txt. Signals go out through announce and fail, which look up the path stored by
 * ServiceBrowserPrepare, so a browser must be prepared before either is used. Clients can reach it
 * by its service name only after claim succeeds.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QStringList>
#include <QUuid>

namespace lumrik::test {

// avahi-daemon's service browsing on its own connection to a test bus: browsers made with
// ServiceBrowserPrepare, announcements the test sends from them, TXT records the test sets for
// ResolveService, and the browser calls it receives ("Start /Client1/ServiceBrowser1", "Free …").
class FakeAvahiDaemon : public QDBusVirtualObject {
public:
    // Qt shares connections by name, so a random name gives each fake its own connection and its
    // own sender identity on the bus.
    explicit FakeAvahiDaemon(const QString& address)
        : m_connectionName(QStringLiteral("fake-avahi-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces)),
          m_connection(QDBusConnection::connectToBus(address, m_connectionName))
    {
        // SubPath brings calls to paths below / here too, such as /Client1/ServiceBrowser1.
        m_connection.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
    }
    ~FakeAvahiDaemon() override
    {
        m_connection.unregisterObject(QStringLiteral("/"));
        QDBusConnection::disconnectFromBus(m_connectionName);
    }

    bool claim() { return m_connection.registerService(QStringLiteral("org.freedesktop.Avahi")); }
    QDBusConnection connection() const { return m_connection; }

    // The browser made for a service type, or empty.
    QString browserOf(const QString& type) const { return browsers.value(type); }

    // Sends a browser signal of the type's browser: ItemNew/ItemRemove with a service name, or Failure.
    void announce(const QString& member, const QString& type, const QString& name, int interface = 2,
                  uint flags = 0)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            browserOf(type), QStringLiteral("org.freedesktop.Avahi.ServiceBrowser"), member);
        // Order and types make up the signal's D-Bus signature: two ints, three strings, one
        // unsigned int.
        signal << interface << 0 << name << type << QStringLiteral("local") << flags;
        m_connection.send(signal);
    }
    void fail(const QString& type, const QString& error)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            browserOf(type), QStringLiteral("org.freedesktop.Avahi.ServiceBrowser"),
            QStringLiteral("Failure"));
        signal << error;
        m_connection.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        if (member == QLatin1String("ServiceBrowserPrepare")) {
            // Numbered from the browsers stored so far: the first type gets
            // /Client1/ServiceBrowser1, the second /Client1/ServiceBrowser2.
            const QString path = QStringLiteral("/Client1/ServiceBrowser%1").arg(browsers.size() + 1);
            browsers.insert(args.at(2).toString(), path);
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        } else if (member == QLatin1String("Start") || member == QLatin1String("Free")) {
            calls << member + QLatin1Char(' ') + message.path();
            connection.send(message.createReply());
        } else if (member == QLatin1String("GetHostName")) {
            connection.send(message.createReply(QStringLiteral("lumrik-box")));
        } else if (member == QLatin1String("ResolveService")) {
            const QString name = args.at(2).toString();
            const QString type = args.at(3).toString();
            // A service without an entry fails to resolve; one with an empty list still resolves,
            // with no records.
            if (!txt.contains(name + type)) {
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.Avahi.TimeoutError"),
                                                         QStringLiteral("Timeout reached")));
                return true;
            }
            QDBusArgument records;
            records << txt.value(name + type);
            // The quint16 and uint wrappers keep the port and flags unsigned on the wire; plain
            // ints would change the reply's signature.
            connection.send(message.createReply(
                QVariantList{args.at(0), args.at(1), name, type, args.at(4), QStringLiteral("speaker.local"),
                             0, QStringLiteral("192.0.2.7"), QVariant::fromValue(quint16(7000)),
                             QVariant::fromValue(records), QVariant::fromValue(uint(0))}));
        } else {
            // Leaves the call unhandled, and Qt then replies with an error.
            return false;
        }
        return true;
    }

    // By service type. Free leaves the entry in place, so a test can still announce from a browser
    // already freed.
    QHash<QString, QString> browsers;
    QHash<QString, QList<QByteArray>> txt; // by service name + type
    QStringList calls;

private:
    // Must stay above m_connection, whose initializer reads it.
    QString m_connectionName;
    QDBusConnection m_connection;
};

} // namespace lumrik::test
