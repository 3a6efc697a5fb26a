/*
 * Creates the logind proxies on demand and hands out references to them, giving each the same
 * timeout as it is made. The manager proxy is kept once made, while session() and
 * sessionProperties() share one pair that useSession() ties to a single path. The owner, as their
 * parent, destroys whatever is left.
 */
#include "platform/linux/LogindObjects.h"

#include "platform/linux/LogindNames.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"
#include "platform/linux/dbus/LogindManagerProxy.h"
#include "platform/linux/dbus/LogindSessionProxy.h"

#include <unistd.h>

namespace lumrik {

LogindObjects::LogindObjects(QDBusConnection bus, int timeoutMs, QObject* owner)
    : m_bus(std::move(bus)), m_timeoutMs(timeoutMs), m_owner(owner)
{}

LogindManagerProxy& LogindObjects::manager()
{
    if (!m_manager) {
        m_manager = new LogindManagerProxy(logind::kService, logind::kManagerPath, m_bus, m_owner);
        m_manager->setTimeout(m_timeoutMs);
    }
    return *m_manager;
}

LogindSessionProxy& LogindObjects::session(const QString& path)
{
    useSession(path);
    return *m_session;
}

DBusPropertiesProxy& LogindObjects::sessionProperties(const QString& path)
{
    useSession(path);
    return *m_sessionProperties;
}

QDBusPendingCall LogindObjects::findOwnSession()
{
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    if (sessionId.isEmpty())
        return manager().GetSessionByPID(static_cast<uint>(::getpid()));
    return manager().GetSession(sessionId);
}

void LogindObjects::useSession(const QString& path)
{
    // The two session proxies are made together, so testing one is enough. Returning early keeps
    // the signal connections made on them.
    if (m_session && path == m_sessionPath)
        return;
    // References handed out for the previous path end here, so callers should not keep them across
    // a change of session. On first use both pointers are null and delete does nothing.
    delete m_session;
    delete m_sessionProperties;
    m_sessionPath = path;
    m_session = new LogindSessionProxy(logind::kService, path, m_bus, m_owner);
    m_session->setTimeout(m_timeoutMs);
    m_sessionProperties = new DBusPropertiesProxy(logind::kService, path, m_bus, m_owner);
    m_sessionProperties->setTimeout(m_timeoutMs);
}

} // namespace lumrik
