#pragma once

#include "platform/SessionEvents.h"
#include "platform/linux/LogindObjects.h"

#include <QDBusConnection>
#include <QString>
#include <QTimer>
#include <QVariantMap>

namespace lumrik {

// Session events of a Linux desktop: logind (sleep, lock and unlock of the user's session, its turn on the
// seat), the freedesktop screensaver, and the X server's display power state. State is cached from
// signals and property changes, so reading it never waits on the bus.
class LinuxSessionEvents final : public SessionEvents {
    Q_OBJECT
public:
    // Connects to the given buses (the system bus for logind, the session bus for the screensaver).
    LinuxSessionEvents(QDBusConnection systemBus = QDBusConnection::systemBus(),
                       QDBusConnection sessionBus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool sessionSaysLocked() const override { return m_lockedHint; }
    bool sessionIsOnConsole() const override { return !m_sessionKnown || m_active; }
    bool mainDisplayIsAsleep() const override;
    bool screensaverIsRunning() const override { return m_screensaverActive; }

    // The logind session object this process belongs to.
    QString sessionPath() const { return m_sessionPath; }

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);
    void onLock();
    void onUnlock();
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);
    void onScreensaverActiveChanged(bool active);

private:
    void connectSession(const QString& path);
    void readSessionProperties();
    void applySessionProperties(const QVariantMap& properties, bool announce);
    void reportLock(bool locked);
    void updateDisplayWatch();
    void checkDisplayPower();

    QDBusConnection m_system;
    QDBusConnection m_session;
    LogindObjects m_logind; // on m_system, with QtDBus's default deadline
    QString m_sessionPath;
    bool m_sessionKnown = false;
    bool m_lockedHint = false;
    // Counts of the changes signalled for the hint and Active, so a slower GetAll reply (answered before
    // the change, delivered after it) never overwrites what the signal said.
    quint64 m_lockedHintChanges = 0;
    quint64 m_activeChanges = 0;
    bool m_reportedLocked = false;
    bool m_active = true;
    bool m_screensaverActive = false;
    bool m_displaysAsleep = false;
    QTimer m_displayWatch;
};

} // namespace lumrik
