#pragma once

#include "platform/DesktopNotifications.h"

#include <QDBusConnection>
#include <QStringList>

#include <functional>
#include <optional>

class NotificationsProxy;

namespace lumrik {

// org.freedesktop.Notifications on a bus. Asks the server's capabilities before each message: the body
// is escaped when the server reads markup, and the default action is offered only when it lists actions.
// Signals are taken only from the owner of the service name. Every call has a deadline.
class DBusDesktopNotifications final : public DesktopNotifications {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;
    // How long a notification service the bus starts may take to come up.
    static constexpr int kStartTimeoutMs = 10000;

    explicit DBusDesktopNotifications(QDBusConnection connection,
                                      QString desktopEntry = QStringLiteral("com.quorvanta.app"),
                                      QObject* parent = nullptr);

    // Whether a server owns the service name, or the bus starts one that takes it.
    void checkAvailable(std::function<void(bool)> done) override;
    // The icon the notification server shows for the program (a file:// address or an icon name), asked for
    // once, by the first message: finding or writing the icon file is no work for the program's start.
    void setAppIcon(std::function<QString()> icon) { m_appIconMaker = std::move(icon); }
    void show(const Message& message, Shown done) override;

    // Text with &, < and > as entities, for a server that reads markup.
    static QString escapedMarkup(const QString& text);

private Q_SLOTS:
    void onActionInvoked(quint32 id, const QString& action);
    void onClosed(quint32 id, quint32 reason);

private:
    void notify(const Message& message, const QStringList& capabilities, Shown done);

    QDBusConnection m_connection;
    NotificationsProxy* m_server; // the generated proxy of the service, a child of this object
    QString m_desktopEntry;
    std::function<QString()> m_appIconMaker;
    std::optional<QString> m_appIcon;
};

} // namespace lumrik
