/*
 * Asks BlueZ for its object tree with one asynchronous call and boils the answer down to a single
 * access state for the caller's callback. Errors are sorted out first, then the signature is
 * checked, and only then does hasAdapter() walk the data. No result is kept, so each read() asks
 * the bus again.
 */
#include "platform/linux/BluezBluetoothAccess.h"

#include "platform/linux/DBusWhenAnswered.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace lumrik {

namespace {

const QString kManagedObjectsSignature = QStringLiteral("a{oa{sa{sv}}}");

// Whether a GetManagedObjects answer (checked to be of its signature) names an adapter.
bool hasAdapter(const QDBusArgument& objects)
{
    // The argument is a reading cursor: begin and end calls must pair up, and values must be taken
    // in the order they were sent. Properties are read just to move past them, and the walk goes
    // on to the end after a match.
    bool found = false;
    objects.beginMap();
    while (!objects.atEnd()) {
        objects.beginMapEntry();
        QDBusObjectPath path;
        objects >> path;
        objects.beginMap();
        while (!objects.atEnd()) {
            objects.beginMapEntry();
            QString interface;
            QVariantMap properties;
            objects >> interface >> properties;
            objects.endMapEntry();
            if (interface == QLatin1String("org.bluez.Adapter1"))
                found = true;
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    return found;
}

} // namespace

BluezBluetoothAccess::BluezBluetoothAccess(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus))
{}

void BluezBluetoothAccess::read(std::function<void(BluetoothAccessState)> done)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    // The callback moves into the answer's handler, where each path calls it once. A timeout
    // arrives as an error message and so ends as Unavailable.
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(call, kCallTimeoutMs),
        [done = std::move(done)](const QDBusPendingCall& answer) {
            const QDBusMessage reply = answer.reply();
            if (reply.type() == QDBusMessage::ErrorMessage) {
                done(answer.error().type() == QDBusError::AccessDenied ? BluetoothAccessState::Denied
                                                                       : BluetoothAccessState::Unavailable);
                return;
            }
            // hasAdapter() reads without checking types, so any other shape has to be turned away
            // here.
            if (reply.signature() != kManagedObjectsSignature || reply.arguments().size() != 1) {
                done(BluetoothAccessState::Unavailable);
                return;
            }
            const auto objects = reply.arguments().first().value<QDBusArgument>();
            done(hasAdapter(objects) ? BluetoothAccessState::Allowed : BluetoothAccessState::Unavailable);
        });
}

BluetoothAccess& BluetoothAccess::shared()
{
    // Created at the first call and not deleted, so no destructor touches the bus while the
    // program exits.
    static BluezBluetoothAccess* access = new BluezBluetoothAccess(QDBusConnection::systemBus());
    return *access;
}

} // namespace lumrik
