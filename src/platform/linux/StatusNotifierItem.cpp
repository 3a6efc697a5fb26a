/*
 * Brings the icon onto the desktop as a chain in which each reply starts the next step: start()
 * exports the object, claimName() takes the bus name, registerWithWatcher() announces it and
 * askForHost() checks that something will draw it. A refusal on the way ends the chain with
 * unavailable(). Signals from the watcher enter it again, at the name or at the announcement,
 * depending on m_nameOwned. The steps share m_attempt, so that only the reply to the newest call
 * counts. Icon and tooltip changes stay outside the chain: they are stored, then announced to
 * hosts by signal.
 */
#include "platform/linux/StatusNotifierItem.h"

#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/StatusNotifierItemObject.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>

#include <atomic>

namespace lumrik {

namespace {

// Keeps the names of several items in one process apart: in process 4211 the first is
// org.kde.StatusNotifierItem-4211-1 and the next ends in -2. The counter is atomic, so two threads
// cannot draw the same number.
int nextItemNumber()
{
    static std::atomic<int> number{0};
    return ++number;
}

} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, Appearance appearance, QString menuPath,
                                       QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_appearance(std::move(appearance)),
      m_menuPath(std::move(menuPath))
{
    m_object = new StatusNotifierItemObject(this);
    // Filled before start() can export the object, so the first host that reads the pixmaps finds
    // them.
    m_object->setPixmaps(m_appearance.pixmaps);
    m_serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(nextItemNumber());
}

StatusNotifierItem::~StatusNotifierItem()
{
    // Before start() nothing is exported, and the daemon itself drops the names of a connection
    // that has closed.
    if (!m_started || !m_bus.isConnected())
        return;
    m_bus.unregisterObject(QString::fromLatin1(kItemPath));
    if (m_nameOwned) {
        // Releasing the name tells the watcher the item is gone; nobody waits for the answer.
        QDBusMessage release = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"));
        release << m_serviceName;
        m_bus.call(release, QDBus::NoBlock);
    }
}

void StatusNotifierItem::start()
{
    if (m_started)
        return;
    // Set before anything can fail: a second call after a failed start returns above and sends no
    // signal.
    m_started = true;
    if (!m_bus.isConnected()) {
        QMetaObject::invokeMethod(this, &StatusNotifierItem::unavailable, Qt::QueuedConnection);
        return;
    }
    // Exported before the name is claimed, so that whoever learns the name can reach the object at
    // once.
    if (!m_bus.registerObject(QString::fromLatin1(kItemPath), m_object, QDBusConnection::ExportAdaptors)) {
        qCWarning(log::app) << "Could not export the status notifier item:" << m_bus.lastError().message();
        QMetaObject::invokeMethod(this, &StatusNotifierItem::unavailable, Qt::QueuedConnection);
        return;
    }
    // The watcher's owner changes are signals: a restart registers the item anew, a departure hands the
    // icon back to the caller.
    m_watcherWatch = new QDBusServiceWatcher(QString::fromLatin1(kWatcherService), m_bus,
                                             QDBusServiceWatcher::WatchForOwnerChange, this);
    // A watcher that restarts shows as owner changes, say from :1.40 to none, then to :1.52: the
    // first tells unavailable(), the second registers again. The flag is cleared in both cases, as
    // a new watcher knows nothing of the item and hostRegistered() does nothing while the flag is
    // set.
    connect(m_watcherWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                setRegistered(false);
                if (newOwner.isEmpty()) {
                    qCDebug(log::app) << "The status notifier watcher went away";
                    Q_EMIT unavailable();
                    return;
                }
                // The name belongs to this connection and outlives the watcher, so one already
                // owned only has to be announced again.
                if (m_nameOwned)
                    registerWithWatcher();
                else
                    claimName();
            });
    // A host that comes later makes the item shown.
    m_bus.connect(QString::fromLatin1(kWatcherService), QStringLiteral("/StatusNotifierWatcher"),
                  QString::fromLatin1(kWatcherService), QStringLiteral("StatusNotifierHostRegistered"), this,
                  SLOT(hostRegistered()));
    claimName();
}

void StatusNotifierItem::claimName()
{
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    // With this flag a name that another connection holds is refused at once, instead of the item
    // being queued for it and perhaps given it much later.
    constexpr uint kDoNotQueue = 4;
    request << m_serviceName << kDoNotQueue;
    // Numbers the call so that an overtaken reply is ignored. If the claim is 1, the registration
    // 2 and the question about the host 3, a watcher that restarts meanwhile leads to registration
    // 4; a reply to 3 that comes after that no longer matches and cannot mark the item as shown by
    // the old watcher.
    const quint64 attempt = ++m_attempt;
    whenAnswered<QDBusPendingReply<uint>>(this, m_bus.asyncCall(request, kCallDeadlineMs),
                                          [this, attempt](const QDBusPendingReply<uint>& reply) {
                                              if (attempt != m_attempt)
                                                  return;
                                              constexpr uint kPrimaryOwner = 1;
                                              if (reply.isError() || reply.value() != kPrimaryOwner) {
                                                  qCWarning(log::app).noquote()
                                                      << "Could not own" << m_serviceName
                                                      << reply.error().message();
                                                  Q_EMIT unavailable();
                                                  return;
                                              }
                                              m_nameOwned = true;
                                              registerWithWatcher();
                                          });
}

void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kWatcherService), QStringLiteral("/StatusNotifierWatcher"),
        QString::fromLatin1(kWatcherService), QStringLiteral("RegisterStatusNotifierItem"));
    call.setAutoStartService(false); // only a watcher that runs already counts
    call << m_serviceName;
    const quint64 attempt = ++m_attempt;
    whenAnswered<QDBusPendingReply<>>(
        this, m_bus.asyncCall(call, kCallDeadlineMs), [this, attempt](const QDBusPendingReply<>& reply) {
            if (attempt != m_attempt)
                return;
            // m_nameOwned stays true here, so a later watcher or host resumes at the registration
            // and not at the claim.
            if (reply.isError()) {
                qCDebug(log::app).noquote()
                    << "No status notifier watcher took the item:" << reply.error().name();
                Q_EMIT unavailable();
                return;
            }
            askForHost();
        });
}

void StatusNotifierItem::askForHost()
{
    // A watcher without a host shows nothing: the item counts once a host is there (a watcher that cannot
    // tell is taken at its word).
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(kWatcherService), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromLatin1(kWatcherService) << QStringLiteral("IsStatusNotifierHostRegistered");
    const quint64 attempt = ++m_attempt;
    whenAnswered<QDBusPendingReply<QDBusVariant>>(
        this, m_bus.asyncCall(get, kCallDeadlineMs),
        [this, attempt](const QDBusPendingReply<QDBusVariant>& reply) {
            if (attempt != m_attempt)
                return;
            // Only a clear "no host" stops here; an error reply goes on to registered().
            // m_registered is still false after the stop, which lets hostRegistered() try again.
            if (!reply.isError() && !reply.value().variant().toBool()) {
                qCDebug(log::app) << "The status notifier watcher has no host yet";
                Q_EMIT unavailable();
                return;
            }
            // Set before the signal, so that a slot asking isRegistered() already gets true.
            setRegistered(true);
            Q_EMIT registered();
        });
}

void StatusNotifierItem::hostRegistered()
{
    // A further host changes nothing for an item that is shown. Before the name is owned there is
    // nothing to announce, and the chain asks about hosts at its end anyway.
    if (m_nameOwned && !m_registered)
        registerWithWatcher();
}

void StatusNotifierItem::setRegistered(bool registered)
{
    m_registered = registered;
}

void StatusNotifierItem::setIcon(const QString& iconName, const QList<QImage>& pixmaps)
{
    // NewIcon carries no picture: hosts read the properties again when it comes, so name and
    // pixmaps must both be in place first.
    m_appearance.iconName = iconName;
    m_appearance.pixmaps = pixmaps;
    m_object->setPixmaps(pixmaps);
    Q_EMIT m_object->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& toolTip)
{
    // An unchanged text is not announced, which spares the hosts a needless read.
    if (m_appearance.toolTip == toolTip)
        return;
    m_appearance.toolTip = toolTip;
    Q_EMIT m_object->NewToolTip();
}

QString StatusNotifierItem::installThemeIcon(const QString& base, const QString& iconName,
                                             const QByteArray& svg)
{
    const QString folder = base + QStringLiteral("/hicolor/scalable/apps");
    const QString path = folder + QLatin1Char('/') + iconName + QStringLiteral(".svg");
    // A slash in the name would lead out of the folder, and an empty base would put the path at
    // the file system's root.
    if (base.isEmpty() || iconName.contains(QLatin1Char('/')) || svg.isEmpty())
        return {};
    QFile existing(path);
    // Reads one byte more than expected, 901 for an icon of 900, so that a file that grew after
    // the size check compares as different.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == svg.size() &&
        existing.read(svg.size() + 1) == svg)
        return path;
    existing.close();
    // Every folder made on the way is the user's alone.
    if (!makeFolder(folder))
        return {};
    // The base may have existed before with wider permissions, so they are narrowed on each write;
    // failing to do so does not stop the write.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Written whole or not at all (a full disk must not leave a cut icon the host would draw).
    if (!writeFileAtomically(path, svg)) {
        qCWarning(log::app).noquote() << "Could not write the status icon" << path;
        return {};
    }
    return path;
}

} // namespace lumrik
