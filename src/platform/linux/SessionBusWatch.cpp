#include "platform/linux/SessionBusWatch.h"

#include "platform/Log.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <gio/gio.h>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumrik {

namespace {
constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 30;
} // namespace

SessionBusWatch::SessionBusWatch(Scheduler& scheduler, QString address, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_address(std::move(address))
{}

SessionBusWatch::~SessionBusWatch()
{
    if (m_connection) {
        g_signal_handler_disconnect(m_connection, m_closedHandler);
        g_object_unref(m_connection);
    }
}

bool SessionBusWatch::start()
{
    if (m_connection)
        return true;
    GError* error = nullptr;
    if (m_address.isEmpty()) {
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        const QString found = QString::fromUtf8(address);
        g_free(address);
        // No bus of the session's: connecting would launch one of our own.
        if (found.isEmpty() || found.startsWith(QLatin1String("autolaunch:")))
            return false;
        m_socketPath = socketPathOf(found);
        m_connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    } else {
        m_socketPath = socketPathOf(m_address);
        m_connection = g_dbus_connection_new_for_address_sync(
            m_address.toUtf8().constData(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
    }
    if (!m_connection) {
        qCDebug(log::app).noquote() << QStringLiteral("No session bus to follow: %1")
                                           .arg(QString::fromUtf8(error ? error->message : ""));
        g_clear_error(&error);
        return false;
    }
    // Every user of the shared connection (the keyring's library among them) gets this one while it lives.
    g_dbus_connection_set_exit_on_close(m_connection, FALSE);
    m_closedHandler = g_signal_connect(m_connection, "closed", G_CALLBACK(closedThunk), this);
    return true;
}

void SessionBusWatch::closedThunk(GDBusConnection*, int, void*, void* self)
{
    static_cast<SessionBusWatch*>(self)->closed();
}

void SessionBusWatch::closed()
{
    if (m_lost)
        return;
    m_lost = true;
    if (m_socketPath.isEmpty()) {
        qCWarning(log::app) << "The session bus went away and its address cannot be awaited: Lumrik ends, as "
                               "its status icon, menus and single start need the bus";
    } else {
        qCWarning(log::app).noquote()
            << QStringLiteral("The session bus went away: Lumrik starts over once a bus answers at %1 again")
                   .arg(log::escaped(m_socketPath));
    }
    Q_EMIT lost();
    m_retryDelay = kFirstRetrySeconds;
    lookForTheBus();
}

void SessionBusWatch::lookForTheBus()
{
    if (!m_lost || m_socketPath.isEmpty() || m_retry.isPending() || m_socketWait.isWaiting())
        return;
    if (answers(m_socketPath)) {
        qCDebug(log::app) << "The session bus answers again";
        m_lost = false;
        Q_EMIT back();
        return;
    }
    // Without a socket, its appearance is the news; a socket file that nothing answers on (the daemon was
    // killed and left it) is tried again after a while.
    if (m_socketWait.start(m_socketPath, [this] { lookForTheBus(); }))
        return;
    const double delay = m_retryDelay;
    m_retryDelay = std::min(m_retryDelay * 2, kLongestRetrySeconds);
    m_retry = ScheduledTask(m_scheduler, m_scheduler.schedule(delay, [this] {
        m_retry = {};
        lookForTheBus();
    }));
}

QString SessionBusWatch::socketPathOf(const QString& address)
{
    for (const QString& entry : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!entry.startsWith(QLatin1String("unix:")))
            continue;
        for (const QString& pair : entry.mid(5).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (pair.startsWith(QLatin1String("path=")))
                return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(5).toUtf8()));
        }
    }
    return {};
}

bool SessionBusWatch::answers(const QString& socketPath)
{
    const QByteArray native = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (native.isEmpty() || native.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    // A local connect is answered at once: accepted by a listening server, refused by a stale file.
    const bool accepted =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 || errno == EAGAIN;
    ::close(fd);
    return accepted;
}

} // namespace lumrik
