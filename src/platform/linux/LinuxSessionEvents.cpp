#include "platform/linux/LinuxSessionEvents.h"

#include "platform/linux/DisplayPower.h"
#include "platform/linux/LogindNames.h"

#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <unistd.h>

namespace lumrik {

namespace {
using namespace logind;
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
// While nobody looks anyway, the display power state is checked this often (ms).
constexpr int kDisplayWatchInterval = 10000;
} // namespace

LinuxSessionEvents::LinuxSessionEvents(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : SessionEvents(parent), m_system(std::move(systemBus)), m_session(std::move(sessionBus))
{
    m_displayWatch.setInterval(kDisplayWatchInterval);
    connect(&m_displayWatch, &QTimer::timeout, this, &LinuxSessionEvents::checkDisplayPower);

    if (m_system.isConnected()) {
        m_system.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                         SLOT(onPrepareForSleep(bool)));
        // The session of this process: XDG_SESSION_ID when set, else the one logind finds for our pid.
        const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
        QDBusMessage call = sessionId.isEmpty()
                                ? QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                                 QStringLiteral("GetSessionByPID"))
                                : QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                                 QStringLiteral("GetSession"));
        if (sessionId.isEmpty())
            call << static_cast<uint>(::getpid());
        else
            call << sessionId;
        auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            QDBusPendingReply<QDBusObjectPath> reply = *finished;
            finished->deleteLater();
            if (reply.isValid())
                connectSession(reply.value().path());
        });
    }

    if (m_session.isConnected()) {
        for (const QString& path :
             {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}) {
            m_session.connect(kScreenSaver, path, kScreenSaver, QStringLiteral("ActiveChanged"), this,
                              SLOT(onScreensaverActiveChanged(bool)));
        }
        auto* watcher =
            new QDBusPendingCallWatcher(m_session.asyncCall(QDBusMessage::createMethodCall(
                                            kScreenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                            kScreenSaver, QStringLiteral("GetActive"))),
                                        this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            QDBusPendingReply<bool> reply = *finished;
            finished->deleteLater();
            if (reply.isValid()) {
                m_screensaverActive = reply.value();
                updateDisplayWatch();
            }
        });
    }
}

void LinuxSessionEvents::connectSession(const QString& path)
{
    m_sessionPath = path;
    m_system.connect(kService, path, kSession, QStringLiteral("Lock"), this, SLOT(onLock()));
    m_system.connect(kService, path, kSession, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
    m_system.connect(kService, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    readSessionProperties();
}

void LinuxSessionEvents::readSessionProperties()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, m_sessionPath, kProperties, QStringLiteral("GetAll"));
    call << kSession;
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
    const quint64 lockedHintChanges = m_lockedHintChanges;
    const quint64 activeChanges = m_activeChanges;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, lockedHintChanges, activeChanges](QDBusPendingCallWatcher* finished) {
                QDBusPendingReply<QVariantMap> reply = *finished;
                finished->deleteLater();
                if (!reply.isValid())
                    return;
                QVariantMap properties = reply.value();
                if (m_lockedHintChanges != lockedHintChanges)
                    properties.remove(QStringLiteral("LockedHint"));
                if (m_activeChanges != activeChanges)
                    properties.remove(QStringLiteral("Active"));
                applySessionProperties(properties, false);
            });
}

void LinuxSessionEvents::applySessionProperties(const QVariantMap& properties, bool announce)
{
    const QVariant locked = properties.value(QStringLiteral("LockedHint"));
    if (locked.metaType().id() == QMetaType::Bool) {
        m_lockedHint = locked.toBool();
        updateDisplayWatch();
        // Lockers that only set the hint (and sessions locked without the Lock signal) count as well.
        if (announce)
            reportLock(m_lockedHint);
        else
            m_reportedLocked = m_lockedHint;
    }
    const QVariant active = properties.value(QStringLiteral("Active"));
    if (active.metaType().id() == QMetaType::Bool) {
        const bool wasActive = m_active;
        m_sessionKnown = true;
        m_active = active.toBool();
        if (announce && wasActive != m_active) {
            if (m_active)
                Q_EMIT sessionDidBecomeActive();
            else
                Q_EMIT sessionDidResignActive();
        }
    }
}

void LinuxSessionEvents::onPrepareForSleep(bool sleeping)
{
    if (sleeping)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}

void LinuxSessionEvents::onLock()
{
    reportLock(true);
}

void LinuxSessionEvents::onUnlock()
{
    reportLock(false);
}

void LinuxSessionEvents::reportLock(bool locked)
{
    // The Lock signal and the hint's change usually both arrive: one lock, one unlock.
    if (locked == m_reportedLocked)
        return;
    m_reportedLocked = locked;
    if (locked)
        Q_EMIT screenIsLocked();
    else
        Q_EMIT screenIsUnlocked();
}

void LinuxSessionEvents::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                    const QStringList& invalidated)
{
    if (interface != kSession)
        return;
    if (changed.contains(QStringLiteral("LockedHint")))
        ++m_lockedHintChanges;
    if (changed.contains(QStringLiteral("Active")))
        ++m_activeChanges;
    applySessionProperties(changed, true);
    if (invalidated.contains(QStringLiteral("LockedHint")) || invalidated.contains(QStringLiteral("Active")))
        readSessionProperties();
}

void LinuxSessionEvents::onScreensaverActiveChanged(bool active)
{
    m_screensaverActive = active;
    updateDisplayWatch();
    if (active)
        Q_EMIT screensaverDidStart();
    else
        Q_EMIT screensaverDidStop();
}

bool LinuxSessionEvents::mainDisplayIsAsleep() const
{
    return DisplayPower::displaysAreOff();
}

void LinuxSessionEvents::updateDisplayWatch()
{
    // Displays power down only after the screensaver or the lock: watch their state only then.
    const bool watch = m_screensaverActive || m_lockedHint || m_displaysAsleep;
    if (watch && !m_displayWatch.isActive())
        m_displayWatch.start();
    else if (!watch && m_displayWatch.isActive())
        m_displayWatch.stop();
}

void LinuxSessionEvents::checkDisplayPower()
{
    const bool asleep = DisplayPower::displaysAreOff();
    if (asleep == m_displaysAsleep)
        return;
    m_displaysAsleep = asleep;
    if (asleep)
        Q_EMIT screensDidSleep();
    else
        Q_EMIT screensDidWake();
    updateDisplayWatch();
}

} // namespace lumrik
