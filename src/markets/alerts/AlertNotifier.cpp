/*
 * Sends alerts to the desktop's notification service and turns clicks on them into requests to
 * open a coin. deliver shows a message and, once the server answers, files its id under the alert
 * and its coin under the id. onClicked reads the coin back from there, and onClosed clears both
 * maps. Without a service, deliver does nothing and authorizationStatus reports none.
 */
#include "markets/alerts/AlertNotifier.h"

#include "common/BrandAssets.h"
#include "platform/AppPaths.h"
#include "platform/DesktopNotifications.h"
#include "platform/JsonFile.h"
#include "platform/linux/DBusDesktopNotifications.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QUrl>

namespace lumrik {

AlertNotifier::AlertNotifier(DesktopNotifications* notifications, PointerScreen pointerScreen)
    : m_notifications(notifications), m_pointerScreen(std::move(pointerScreen))
{
    if (!notifications)
        return;
    connect(notifications, &DesktopNotifications::clicked, this, &AlertNotifier::onClicked);
    connect(notifications, &DesktopNotifications::closed, this, &AlertNotifier::onClosed);
}

QString AlertNotifier::appIconFile(const QString& path, const QStringList& themeFolders)
{
    if (const QString installed = QString::fromLatin1(AppPaths::kBundleIdentifier);
        InstalledIcons::hasIcon(installed, themeFolders))
        return installed;
    // An existing file is used as it is, so a changed program icon does not reach a path already
    // written.
    if (!QFileInfo::exists(path)) {
        const QPixmap icon = BrandAssets::appIcon().pixmap(128, 128);
        QByteArray png;
        QBuffer buffer(&png);
        // The steps run left to right and stop at the first failure; the folder must exist before
        // the file is written.
        if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) || !icon.save(&buffer, "PNG") ||
            !QDir().mkpath(QFileInfo(path).absolutePath()) || !writeFileAtomically(path, png))
            return {};
    }
    return QUrl::fromLocalFile(path).toString();
}

void AlertNotifier::authorizationStatus(std::function<void(Authorization)> done)
{
    if (!m_notifications) {
        done(Authorization::none);
        return;
    }
    m_notifications->checkAvailable([done = std::move(done)](bool available) {
        done(available ? Authorization::authorized : Authorization::none);
    });
}

void AlertNotifier::deliver(const QString& title, const QString& body, const QString& identifier,
                            const std::optional<QString>& coinId)
{
    if (!m_notifications)
        return;
    // Passing the server id of the alert's earlier message, or 0 when there is none, is what lets
    // the new message take its place.
    DesktopNotifications::Message message{title, body, m_serverIds.value(identifier), coinId.has_value()};
    m_notifications->show(message, [this, guard = QPointer<AlertNotifier>(this), identifier,
                                    coinId](std::optional<quint32> serverId) {
        // The answer can arrive after this object is gone, so the guard is tested before any
        // member is touched.
        if (!guard || !serverId)
            return;
        // If the server gave a new id, say 9 after 7, the coin under 7 is dropped so that the map
        // holds no entry for a replaced message.
        if (const quint32 previous = m_serverIds.value(identifier); previous && previous != *serverId)
            m_coinsById.remove(previous);
        m_serverIds.insert(identifier, *serverId);
        if (coinId)
            m_coinsById.insert(*serverId, *coinId);
    });
}

void AlertNotifier::requestCoinReveal(const QString& coinId)
{
    const std::optional<QString> screen = m_pointerScreen ? m_pointerScreen() : std::nullopt;
    Q_EMIT coinRevealRequested(screen, coinId);
}

void AlertNotifier::onClicked(quint32 serverId)
{
    const auto it = m_coinsById.constFind(serverId);
    if (it != m_coinsById.constEnd())
        requestCoinReveal(*it);
}

void AlertNotifier::onClosed(quint32 serverId)
{
    m_coinsById.remove(serverId);
    // The map is keyed by alert, so the server id has to be searched for. Once it is gone, the
    // alert's next message starts with id 0.
    for (auto it = m_serverIds.begin(); it != m_serverIds.end();) {
        if (*it == serverId)
            it = m_serverIds.erase(it);
        else
            ++it;
    }
}

} // namespace lumrik
