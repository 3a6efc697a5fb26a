#pragma once

#include "platform/SystemPower.h"
#include "platform/linux/LogindObjects.h"

#include <QDBusConnection>
#include <QString>

namespace lumrik {

// SystemPower over logind: Suspend(false) on the manager; Lock on our session, confirmed by the session's
// LockedHint (read until it turns true, at most kLockConfirmSeconds), and only then the displays off
// through DPMS. A lock that is never confirmed leaves the displays on.
class LogindSystemPower final : public SystemPower {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;
    static constexpr int kLockConfirmMs = 5000;
    static constexpr int kLockPollMs = 100;

    // sessionPath: the logind session to lock (LinuxSessionEvents::sessionPath); found through
    // GetSessionByPID when empty.
    explicit LogindSystemPower(QDBusConnection systemBus = QDBusConnection::systemBus(),
                               std::function<QString()> sessionPath = {},
                               std::function<void()> displaysOff = {}, QObject* parent = nullptr);

    void suspend(std::function<void(bool accepted)> done = {}) override;
    void lockAndBlank(std::function<void(bool locked)> done = {}) override;

private:
    void lockSession(const QString& path, std::function<void(bool)> done);
    void confirmLock(const QString& path, int waitedMs, std::function<void(bool)> done);

    QDBusConnection m_bus;
    std::function<QString()> m_sessionPath;
    std::function<void()> m_displaysOff;
    LogindObjects m_logind;
};

} // namespace lumrik
