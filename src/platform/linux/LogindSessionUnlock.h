#pragma once

#include "platform/SessionUnlock.h"
#include "platform/linux/LogindObjects.h"

#include <QDBusConnection>

#include <sys/types.h>

namespace lumrik {

// Unlocks the user's own logind session: the session is found afresh for every call (XDG_SESSION_ID, else
// the one of this process), its Active, User and LockedHint are checked, and only then Session.Unlock is
// called on that session object. The call for every session (UnlockSessions) is never made.
class LogindSessionUnlock final : public SessionUnlock {
    Q_OBJECT
public:
    explicit LogindSessionUnlock(QDBusConnection systemBus, uid_t owner, QObject* parent = nullptr);

    void readState(StateHandler done) override;
    void requestUnlock(std::function<bool()> stillWanted, OutcomeHandler done) override;

    // How long one call to logind may take.
    static constexpr int kCallTimeoutMs = 3000;

private:
    // Finds the session and reads its properties; done gets the state and the session path.
    void inspect(std::function<void(const State&, const QString& path)> done);
    void readProperties(const QString& path, std::function<void(const State&, const QString& path)> done);

    QDBusConnection m_bus;
    uid_t m_owner;
    LogindObjects m_logind;
};

} // namespace lumrik
