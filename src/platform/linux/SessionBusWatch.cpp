#include "platform/linux/SessionBusWatch.h"

#include "platform/Log.h"

#include <QByteArray>
#include <QMetaObject>
#include <QStringList>

#include <gio/gio.h>

#include <algorithm>

namespace lumrik {

// One connection being made. Its callback comes from GLib's main context, possibly after the watch gave up
// on it (the deadline passed, or the watch is gone): then watch is null and the connection, if made, is
// dropped.
struct SessionBusWatch::Attempt {
    SessionBusWatch* watch = nullptr;
    GCancellable* cancellable = nullptr;
    bool shared = false;
};

SessionBusWatch::SessionBusWatch(Scheduler& scheduler, QString address, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_address(std::move(address))
{}

SessionBusWatch::~SessionBusWatch()
{
    dropAttempt();
    if (m_connection) {
        g_signal_handler_disconnect(m_connection, m_closedHandler);
        g_object_unref(m_connection);
    }
}

bool SessionBusWatch::start(bool onTheBus)
{
    if (m_started)
        return true;
    if (m_address.isEmpty()) {
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        m_busAddress = QString::fromUtf8(address);
        g_free(address);
        // No bus of the session's: connecting would launch one of our own.
        if (m_busAddress.isEmpty() || m_busAddress.startsWith(QLatin1String("autolaunch:")))
            return false;
    } else {
        m_busAddress = m_address;
    }
    m_socketPath = socketPathOf(m_busAddress);
    m_started = true;
    if (!onTheBus) {
        // Whatever bus answers now is one the program is not on yet.
        m_lost = true;
        connectToTheBus(false);
        return true;
    }
    // The process's shared connection, which the libraries that use GLib's session bus get too.
    connectToTheBus(m_address.isEmpty());
    return true;
}

void SessionBusWatch::connectToTheBus(bool shared)
{
    auto* attempt = new Attempt{this, g_cancellable_new(), shared};
    m_attempt = attempt;
    // A daemon that takes the connection and then says nothing (one that is ending, or stopped) is given up
    // on here, whatever GLib's own time limits are.
    m_deadline = ScheduledTask(m_scheduler, m_scheduler.schedule(kAnswerSeconds, [this] {
        m_deadline = {};
        dropAttempt();
        connected(nullptr, QStringLiteral("no answer within %1 s").arg(kAnswerSeconds));
    }));
    if (shared) {
        g_bus_get(G_BUS_TYPE_SESSION, attempt->cancellable, connectedThunk, attempt);
        return;
    }
    // A bus connection: initialised only once the daemon has authenticated it and answered its Hello.
    g_dbus_connection_new_for_address(m_busAddress.toUtf8().constData(),
                                      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                      nullptr, attempt->cancellable, connectedThunk, attempt);
}

void SessionBusWatch::connectedThunk(GObject*, GAsyncResult* result, void* data)
{
    auto* attempt = static_cast<Attempt*>(data);
    GError* error = nullptr;
    GDBusConnection* connection = attempt->shared ? g_bus_get_finish(result, &error)
                                                  : g_dbus_connection_new_for_address_finish(result, &error);
    const QString why = QString::fromUtf8(error ? error->message : "");
    g_clear_error(&error);
    SessionBusWatch* watch = attempt->watch;
    g_object_unref(attempt->cancellable);
    delete attempt;
    if (!watch) {
        if (connection)
            g_object_unref(connection);
        return;
    }
    watch->m_attempt = nullptr;
    watch->m_deadline = {};
    watch->connected(connection, why);
}

void SessionBusWatch::dropAttempt()
{
    if (!m_attempt)
        return;
    m_attempt->watch = nullptr;
    g_cancellable_cancel(m_attempt->cancellable);
    m_attempt = nullptr;
    m_deadline = {};
}

void SessionBusWatch::connected(GDBusConnection* connection, const QString& error)
{
    if (connection) {
        follow(connection);
        if (m_lost) {
            m_lost = false;
            m_told = false;
            qCDebug(log::app).noquote()
                << QStringLiteral("A session bus answers at %1: Lumrik starts over on it")
                       .arg(log::escaped(m_socketPath));
            Q_EMIT back();
        }
        return;
    }
    if (!m_lost && m_socketPath.isEmpty()) {
        qCDebug(log::app).noquote()
            << QStringLiteral("No session bus to follow: %1").arg(log::escaped(error));
        return;
    }
    m_lost = true;
    if (!m_told && !m_socketPath.isEmpty()) {
        m_told = true;
        qCWarning(log::app).noquote()
            << QStringLiteral("No session bus answers at %1 (%2): Lumrik starts over once one does")
                   .arg(log::escaped(m_socketPath), log::escaped(error));
    } else {
        qCDebug(log::app).noquote()
            << QStringLiteral("No session bus answers yet: %1").arg(log::escaped(error));
    }
    awaitNews();
}

void SessionBusWatch::follow(GDBusConnection* connection)
{
    if (m_connection) {
        g_signal_handler_disconnect(m_connection, m_closedHandler);
        g_object_unref(m_connection);
    }
    m_connection = connection;
    // Every user of the shared connection (the keyring's library among them) gets this one while it lives.
    g_dbus_connection_set_exit_on_close(m_connection, FALSE);
    m_closedHandler = g_signal_connect(m_connection, "closed", G_CALLBACK(closedThunk), this);
    // Closed before the handler was there: told all the same, from the event loop like the signal.
    if (g_dbus_connection_is_closed(m_connection)) {
        QMetaObject::invokeMethod(
            this, [this, connection] { closedThunk(connection, TRUE, nullptr, this); }, Qt::QueuedConnection);
    }
}

void SessionBusWatch::closedThunk(GDBusConnection* connection, int, void*, void* self)
{
    auto* watch = static_cast<SessionBusWatch*>(self);
    if (connection == watch->m_connection)
        watch->closed();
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
        m_told = true;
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
    if (!m_lost || m_socketPath.isEmpty() || m_attempt || m_retry.isPending() || m_socketWait.isWaiting())
        return;
    connectToTheBus(false);
}

void SessionBusWatch::awaitNews()
{
    if (m_socketPath.isEmpty())
        return;
    // A socket file that appears, or one that is made anew (a daemon replaces the file a killed one left),
    // is tried at once, and a quick try again follows a failure then: the daemon may not listen yet.
    auto madeAnew = [this] {
        m_retry = {};
        m_retryDelay = kFirstRetrySeconds;
        lookForTheBus();
    };
    // Without a socket, its appearance is the only news: no timer runs.
    if (m_socketWait.start(m_socketPath, madeAnew))
        return;
    // A socket file that nothing answers on (the daemon was killed and left it, or does not answer) is
    // tried again after a while too.
    m_socketWait.startForChange(m_socketPath, madeAnew);
    const double delay = m_retryDelay;
    m_retryDelay = std::min(m_retryDelay * 2, kLongestRetrySeconds);
    m_retry = ScheduledTask(m_scheduler, m_scheduler.schedule(delay, [this] {
        m_retry = {};
        m_socketWait.stop();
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

} // namespace lumrik
