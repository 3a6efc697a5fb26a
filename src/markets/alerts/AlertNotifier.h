#pragma once

#include "platform/InstalledIcons.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

class DesktopNotifications;

// Hands fired alerts to the desktop's notifications: one message per alert (a later firing replaces the
// earlier message), and a click on a message asks the notch to open its coin. GUI thread only.
class AlertNotifier : public QObject {
    Q_OBJECT
public:
    enum class Authorization { none, authorized };
    // The notch display under the pointer, if any.
    using PointerScreen = std::function<std::optional<QString>()>;

    explicit AlertNotifier(DesktopNotifications* notifications, PointerScreen pointerScreen = {});
    // Over the session bus's notification service; the pointer's display is set by the program's wiring.
    static AlertNotifier& shared();
    // The icon the notification server shows: the installed program's icon by name where the desktop's
    // icon theme holds it (the package installs it); else the program's icon as a file written to path once,
    // its file:// address, or nothing when it cannot be written.
    static QString appIconFile(const QString& path,
                               const QStringList& themeFolders = InstalledIcons::themeFolders());
    void setPointerScreen(PointerScreen pointerScreen) { m_pointerScreen = std::move(pointerScreen); }

    // Authorized while a notification service runs or can be started; there is no per-program permission.
    void authorizationStatus(std::function<void(Authorization)> done);
    // Shows the message without waiting; nothing when no service answers.
    void deliver(const QString& title, const QString& body, const QString& identifier,
                 const std::optional<QString>& coinId);
    // The server's id of the alert's message on screen, 0 for none.
    quint32 messageId(const QString& identifier) const { return m_serverIds.value(identifier); }
    // Asks the notch under the pointer to open the coin.
    void requestCoinReveal(const QString& coinId);

Q_SIGNALS:
    // A click on an alert's message: the notch of screenID (every notch when there is none) opens the coin
    // (or "stock:" and a symbol).
    void coinRevealRequested(const std::optional<QString>& screenID, const QString& coinId);

private:
    void onClicked(quint32 serverId);
    void onClosed(quint32 serverId);

    QPointer<DesktopNotifications> m_notifications;
    PointerScreen m_pointerScreen;
    QHash<QString, quint32> m_serverIds; // alert identifier → the server's id of its message
    QHash<quint32, QString> m_coinsById; // the server's id → coin of the message
};

} // namespace lumrik
