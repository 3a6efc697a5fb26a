#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace lumrik {

// The session manager's view of the user's own session, and the one request face unlock makes of it:
// unlock that session. Every call is asynchronous with a deadline and answers once, on the caller's thread.
class SessionUnlock : public QObject {
    Q_OBJECT
public:
    enum class Problem {
        none,
        noSession,  // no session of this process is known to the session manager
        notActive,  // the session is not the active one of its seat
        notOurs,    // the session belongs to another user
        unreadable, // the session object vanished or answered with values of the wrong kind
        noManager,  // the session manager did not answer
    };

    struct State {
        Problem problem = Problem::none;
        bool locked = false;
        // What went wrong, in a few words, for the log ("no logind session for this process", ...).
        QString detail;
        bool isUsable() const { return problem == Problem::none; }
    };

    enum class Outcome {
        requested,  // the session was ours, active and locked, and the unlock was asked for
        notLocked,  // the session was unlocked already: nothing was asked
        withdrawn,  // the caller no longer wanted it when the session had been checked: nothing was asked
        unavailable // the session is not usable or the request failed; detail says why
    };

    using StateHandler = std::function<void(const State&)>;
    using OutcomeHandler = std::function<void(Outcome, const QString& detail)>;

    using QObject::QObject;
    // Reads the session again (never from a cache).
    virtual void readState(StateHandler done) = 0;
    // Reads the session again and, only when it is ours, active and locked and the caller still wants it
    // (stillWanted, asked just before the call), asks for it to be unlocked.
    virtual void requestUnlock(std::function<bool()> stillWanted, OutcomeHandler done) = 0;

    // The desktop's session manager (logind on the system bus).
    static std::unique_ptr<SessionUnlock> make(QObject* parent = nullptr);
};

} // namespace lumrik
