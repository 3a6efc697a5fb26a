#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QString>

class DBusPropertiesProxy;
class LogindManagerProxy;
class LogindSessionProxy;

namespace lumrik {

// The generated proxies of systemd-logind's objects on one bus, children of owner, each made at first use;
// those of a session object are made again when another session is asked for. Every call they send has
// timeoutMs as its deadline (-1: QtDBus's default).
class LogindObjects {
public:
    LogindObjects(QDBusConnection bus, int timeoutMs, QObject* owner);

    LogindManagerProxy& manager();
    LogindSessionProxy& session(const QString& path);
    DBusPropertiesProxy& sessionProperties(const QString& path);

    // Asks for the path of this process's session: XDG_SESSION_ID's when set, else the one logind finds for
    // our pid.
    QDBusPendingCall findOwnSession();

private:
    void useSession(const QString& path);

    QDBusConnection m_bus;
    int m_timeoutMs;
    QObject* m_owner;
    LogindManagerProxy* m_manager = nullptr;
    QString m_sessionPath;
    LogindSessionProxy* m_session = nullptr;
    DBusPropertiesProxy* m_sessionProperties = nullptr;
};

} // namespace lumrik
