/*
 * Implements two D-Bus peers that live in the test process, each on a connection opened under a
 * generated name. TestWatcher exports itself and collects the services that register, while
 * TestHost sends a call, runs the event loop until the reply is in, and reads item properties
 * through that same path.
 */
#include "support/StatusNotifierPeers.h"

#include "support/TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QUuid>

namespace lumrik::test {

namespace {

const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// connectToBus hands back the existing connection when a name is in use, so a fresh UUID keeps two
// peers of one kind apart.
QString uniqueName(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

TestWatcher::TestWatcher(const QString& address, bool withHost)
    : m_name(uniqueName("watcher-")), m_bus(QDBusConnection::connectToBus(address, m_name)),
      m_hasHost(withHost)
{
    // Exported before the name is claimed, so a client that reacts to the name finds the object
    // already there.
    m_bus.registerObject(kWatcherPath, this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                             QDBusConnection::ExportAllSignals);
    m_bus.interface()->registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

TestWatcher::~TestWatcher()
{
    m_bus.unregisterObject(kWatcherPath);
    // m_bus still refers to the connection here, so it closes once that member is destroyed.
    QDBusConnection::disconnectFromBus(m_name);
}

void TestWatcher::addHost()
{
    // Set before the signal, so a listener that reads the property in response gets true.
    m_hasHost = true;
    Q_EMIT StatusNotifierHostRegistered();
}

void TestWatcher::RegisterStatusNotifierItem(const QString& service)
{
    items << service;
}

TestHost::TestHost(const QString& address)
    : m_name(uniqueName("host-")), m_bus(QDBusConnection::connectToBus(address, m_name))
{}

TestHost::~TestHost()
{
    QDBusConnection::disconnectFromBus(m_name);
}

QDBusMessage TestHost::call(const QString& service, const QString& path, const QString& interface,
                            const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = m_bus.asyncCall(message, 10000);
    waitUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

QVariant TestHost::itemProperty(const QString& service, const QString& propertyName)
{
    const QDBusMessage reply = call(service, QStringLiteral("/StatusNotifierItem"),
                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QStringLiteral("org.kde.StatusNotifierItem"), propertyName});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its result in a D-Bus variant, so the value inside is taken out.
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
}

} // namespace lumrik::test
