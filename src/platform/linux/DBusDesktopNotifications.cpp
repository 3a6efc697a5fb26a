/*
 * Shows desktop notifications through the freedesktop service on D-Bus, with asynchronous calls
 * whose answers arrive in callbacks. show first asks the server for its capabilities, and notify
 * then shapes the message to them and hands the new id to the caller's callback. The server's
 * signals come back as clicked and closed with that id. checkAvailable talks to the bus itself and
 * not to the notification server.
 */
#include "platform/linux/DBusDesktopNotifications.h"

#include "platform/Log.h"
#include "platform/linux/DBusWhenAnswered.h"

#include "platform/linux/dbus/NotificationsProxy.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>

#include <memory>

namespace lumrik {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kDefaultAction = QStringLiteral("default");

// Addressed to the bus daemon, which answers even when no notification service runs.
QDBusMessage busCall(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                          QStringLiteral("/org/freedesktop/DBus"),
                                                          QStringLiteral("org.freedesktop.DBus"), method);
    message.setArguments(arguments);
    return message;
}

} // namespace

// The proxy is built from m_connection, since the parameter has been moved from by then; this
// relies on m_connection being declared before m_server.
DBusDesktopNotifications::DBusDesktopNotifications(QDBusConnection connection, QString desktopEntry,
                                                   QObject* parent)
    : DesktopNotifications(parent), m_connection(std::move(connection)),
      m_server(new NotificationsProxy(kService, kPath, m_connection, this)),
      m_desktopEntry(std::move(desktopEntry))
{
    // Covers calls made through the proxy. Calls sent directly on m_connection pass their own
    // timeout.
    m_server->setTimeout(kCallTimeoutMs);
    // The proxy names the service, so QtDBus passes on only signals sent by its current owner.
    connect(m_server, &NotificationsProxy::ActionInvoked, this, &DBusDesktopNotifications::onActionInvoked);
    connect(m_server, &NotificationsProxy::NotificationClosed, this, &DBusDesktopNotifications::onClosed);
}

// Asks for an owner first, which starts nothing. A failed query is treated like "no owner" and
// goes on to the start request.
void DBusDesktopNotifications::checkAvailable(std::function<void(bool)> done)
{
    const QDBusPendingCall owned =
        m_connection.asyncCall(busCall(QStringLiteral("NameHasOwner"), {kService}), kCallTimeoutMs);
    whenAnswered<QDBusPendingReply<bool>>(this, owned, [this, done](const QDBusPendingReply<bool>& reply) {
        if (reply.isValid() && reply.value()) {
            done(true);
            return;
        }
        // A service the bus only knows how to start counts once it has started: its program may be missing,
        // fail, or belong to another desktop's session.
        const QDBusPendingCall started = m_connection.asyncCall(
            busCall(QStringLiteral("StartServiceByName"), {kService, 0u}), kStartTimeoutMs);
        whenAnswered<QDBusPendingReply<quint32>>(
            this, started, [done](const QDBusPendingReply<quint32>& start) {
                if (!start.isValid())
                    qCDebug(log::app) << "no desktop notification service:" << start.error().name();
                // Any valid reply counts, whether the service was just started or was already
                // running.
                done(start.isValid());
            });
    });
}

void DBusDesktopNotifications::show(const Message& message, Shown done)
{
    whenAnswered<QDBusPendingReply<QStringList>>(
        this, m_server->GetCapabilities(),
        [this, message, done = std::move(done)](const QDBusPendingReply<QStringList>& reply) {
            if (!reply.isValid()) {
                qCDebug(log::app) << "no desktop notification service:" << reply.error().name();
                // The caller may pass no callback. An empty optional tells it that no notification
                // was shown.
                if (done)
                    done(std::nullopt);
                return;
            }
            notify(message, reply.value(), done);
        });
}

void DBusDesktopNotifications::notify(const Message& message, const QStringList& capabilities, Shown done)
{
    // A server without body-markup shows the text as it is, so escaping for it would put entities
    // on the screen.
    const bool markup = capabilities.contains(QStringLiteral("body-markup"));
    QStringList actions;
    // Actions are listed as pairs of key and label; the default action stands for a click on the
    // notification itself, and its label is left empty.
    if (message.clickable && capabilities.contains(QStringLiteral("actions")))
        actions << kDefaultAction << QString();
    const QVariantMap hints{{QStringLiteral("desktop-entry"), m_desktopEntry}};
    // An unset optional means the maker was not asked yet. An empty answer is stored as well, so
    // the maker runs at most once.
    if (!m_appIcon)
        m_appIcon = m_appIconMaker ? m_appIconMaker() : QString();
    // By the notification specification, a replacesId of 0 asks for a new notification, and the
    // final -1 leaves the display time to the server.
    const QDBusPendingCall call =
        m_server->Notify(QStringLiteral("Lumrik"), message.replacesId, *m_appIcon, message.summary,
                         markup ? escapedMarkup(message.body) : message.body, actions, hints, -1);
    whenAnswered<QDBusPendingReply<quint32>>(this, call, [done](const QDBusPendingReply<quint32>& reply) {
        if (!reply.isValid())
            qCDebug(log::app) << "notification not shown:" << reply.error().name();
        if (done)
            done(reply.isValid() ? std::optional(reply.value()) : std::nullopt);
    });
}

// Works in one pass over the input, so the ampersands it adds are not escaped again: "a & b" gives
// "a &amp; b". Quotes stay as they are, which suits body text but not attribute values.
QString DBusDesktopNotifications::escapedMarkup(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

void DBusDesktopNotifications::onActionInvoked(quint32 id, const QString& action)
{
    // Actions other than the default one are ignored. The id is passed on unfiltered, for
    // receivers to match with the one show gave them.
    if (action == kDefaultAction)
        Q_EMIT clicked(id);
}

// The reason for closing is dropped, so expiry and dismissal look alike to receivers.
void DBusDesktopNotifications::onClosed(quint32 id, quint32)
{
    Q_EMIT closed(id);
}

} // namespace lumrik
