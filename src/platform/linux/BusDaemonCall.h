#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariantList>

namespace lumrik {

// A method call to the bus daemon itself (RequestName, GetNameOwner, StartServiceByName, …) with these
// arguments.
inline QDBusMessage busDaemonCall(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(arguments);
    return call;
}

} // namespace lumrik
