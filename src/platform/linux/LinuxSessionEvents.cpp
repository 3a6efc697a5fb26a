/*
 * Turns logind signals, screensaver signals and a polled display power state into the events of
 * SessionEvents, keeping the last known values in members. The constructor subscribes on both
 * buses and asks for this process's session; connectSession() continues once the path is known and
 * reads the session's properties. That first read fills the cache without emitting, while later
 * property changes are announced. Both the Lock and Unlock signals and the LockedHint property end
 * in reportLock(), and the screensaver and the hint together decide whether the display timer
 * runs.
 */
#include "platform/linux/LinuxSessionEvents.h"

#include "platform/linux/DisplayPower.h"
#include "platform/linux/LogindNames.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"
#include "platform/linux/dbus/LogindManagerProxy.h"

#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace lumrik {

namespace {
using namespace logind;
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
// While nobody looks anyway, the display power state is checked this often (ms).
constexpr int kDisplayWatchInterval = 10000;
} // namespace

// m_logind is built from m_system, so m_system has to stay declared before it in the class.
LinuxSessionEvents::LinuxSessionEvents(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : SessionEvents(parent), m_system(std::move(systemBus)), m_session(std::move(sessionBus)),
      m_logind(m_system, -1, this)
{
    m_displayWatch.setInterval(kDisplayWatchInterval);
    connect(&m_displayWatch, &QTimer::timeout, this, &LinuxSessionEvents::checkDisplayPower);

    if (m_system.isConnected()) {
        connect(&m_logind.manager(), &LogindManagerProxy::PrepareForSleep, this,
                &LinuxSessionEvents::onPrepareForSleep);
        // Without a valid reply no session is connected: m_sessionKnown stays false and
        // sessionIsOnConsole() keeps answering true, while sleep events still arrive through the
        // manager.
        auto* watcher = new QDBusPendingCallWatcher(m_logind.findOwnSession(), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            QDBusPendingReply<QDBusObjectPath> reply = *finished;
            finished->deleteLater();
            if (reply.isValid())
                connectSession(reply.value().path());
        });
    }

    if (m_session.isConnected()) {
        // The screensaver service is listened to at both object paths, but asked for its current
        // state at the first one only.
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
                // This only seeds the cache: a screensaver that was running before this object
                // existed is not announced as started, yet the display watch begins for it.
                m_screensaverActive = reply.value();
                updateDisplayWatch();
            }
        });
    }
}

void LinuxSessionEvents::connectSession(const QString& path)
{
    m_sessionPath = path;
    // Lock and Unlock are also the names of the session's methods, so the generated proxy has no signals of
    // those names: they are subscribed to by name.
    m_system.connect(kService, path, kSession, QStringLiteral("Lock"), this, SLOT(onLock()));
    m_system.connect(kService, path, kSession, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
    // readSessionProperties() asks for the same path, so it gets this same proxy back. A different
    // path would make m_logind delete the proxy, and this connection with it.
    connect(&m_logind.sessionProperties(path), &DBusPropertiesProxy::PropertiesChanged, this,
            &LinuxSessionEvents::onSessionPropertiesChanged);
    readSessionProperties();
}

void LinuxSessionEvents::readSessionProperties()
{
    auto* watcher =
        new QDBusPendingCallWatcher(m_logind.sessionProperties(m_sessionPath).GetAll(kSession), this);
    // The counts are copied as the call is sent. If m_lockedHintChanges is 0 here and 1 when the
    // reply comes, LockedHint is dropped from the reply, while Active is still applied if its own
    // count has not moved.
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
    // A property missing from the map gives an invalid QVariant, which fails this type test, so a
    // partial map leaves the other cached values alone.
    if (locked.metaType().id() == QMetaType::Bool) {
        // The silent path has to set m_reportedLocked too. In a session that was locked at the
        // start it becomes true, so a later Unlock differs from it and is emitted; left at false,
        // reportLock(false) would return early.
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
        // The old value is kept because m_active is overwritten before the comparison.
        // PropertiesChanged may repeat a value, and only a real change is to be emitted.
        const bool wasActive = m_active;
        m_sessionKnown = true;
        m_active = active.toBool();
        if (announce && wasActive != m_active) {
            if (m_active)
                Q_EMIT sessionActivated();
            else
                Q_EMIT sessionDeactivated();
        }
    }
}

void LinuxSessionEvents::onPrepareForSleep(bool sleeping)
{
    if (sleeping)
        Q_EMIT aboutToSleep();
    else
        Q_EMIT wokeUp();
}

// m_lockedHint is left alone here, so sessionSaysLocked() follows the property and can still be
// false when screenIsLocked goes out.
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
    // Stored before emitting, so that a slot which leads back here with the same state finds it
    // already reported.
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
    // The counts go up before the values are applied, so a GetAll reply still under way can no
    // longer replace them.
    if (changed.contains(QStringLiteral("LockedHint")))
        ++m_lockedHintChanges;
    if (changed.contains(QStringLiteral("Active")))
        ++m_activeChanges;
    applySessionProperties(changed, true);
    // An invalidated property comes as a name without its value, so the properties have to be read
    // again.
    if (invalidated.contains(QStringLiteral("LockedHint")) || invalidated.contains(QStringLiteral("Active")))
        readSessionProperties();
}

void LinuxSessionEvents::onScreensaverActiveChanged(bool active)
{
    m_screensaverActive = active;
    updateDisplayWatch();
    if (active)
        Q_EMIT screensaverStarted();
    else
        Q_EMIT screensaverStopped();
}

bool LinuxSessionEvents::mainDisplayIsAsleep() const
{
    // Asks for the state now instead of returning m_displaysAsleep, so it can be ahead of
    // screensSlept and screensWoke by up to one timer interval.
    return DisplayPower::displaysAreOff();
}

// m_displaysAsleep keeps the timer going after an unlock until the wake has been seen; otherwise
// screensWoke could be missed. The timer is started only when idle, because QTimer::start() on a
// running timer begins its 10000 ms anew and frequent updates would put off the check.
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
        Q_EMIT screensSlept();
    else
        Q_EMIT screensWoke();
    // After a wake with neither screensaver nor lock, this call stops the timer.
    updateDisplayWatch();
}

} // namespace lumrik
