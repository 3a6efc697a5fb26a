#pragma once

#include "platform/AccountPasswordCheck.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;

// The owner's approval before a face is saved: the user types the login password of this account, the
// system checks it (PAM, on a worker thread, one check at a time) and an accepted password approves saving a
// face for the next 300 s. Nothing of the password is kept: its UTF-8 copy is wiped when the check ends.
// GUI thread.
class FaceUnlockOwnerCheck : public QObject {
    Q_OBJECT
public:
    static constexpr double kApprovalSeconds = 300;

    // check: how a password is checked (shared with the worker, which may outlive a check's caller).
    FaceUnlockOwnerCheck(std::shared_ptr<AccountPasswordCheck> check, Clock& clock,
                         QObject* parent = nullptr);
    // Over PAM and the system clock.
    static FaceUnlockOwnerCheck& shared();
    // Where shared() reads its PAM service from (before its first use); the system's folder unless set.
    static void setPamConfigDir(const QString& folder);
    static QString pamConfigDir();

    // Checks password off the GUI thread and answers on it: nothing when the system accepted it (an approval
    // from now), else the message to show. Empties password at once. Returns false, asking nothing, for an
    // empty password or while a check runs.
    bool verify(QString& password, std::function<void(std::optional<QString>)> done);
    bool isChecking() const { return m_checking; }

    std::optional<QDateTime> approvedAt() const { return m_approvedAt; }
    // An approval between 0 and 300 s old (inclusive) at the clock's now.
    bool hasApproval() const;
    static bool isApprovalValid(const std::optional<QDateTime>& approvedAt, const QDateTime& now);
    void clearApproval() { m_approvedAt.reset(); }

    static QString wrongPasswordMessage();
    static QString couldNotCheckMessage();

Q_SIGNALS:
    void checkingChanged(bool checking);

private:
    std::shared_ptr<AccountPasswordCheck> m_check;
    Clock& m_clock;
    bool m_checking = false;
    std::optional<QDateTime> m_approvedAt;
};

} // namespace lumrik
