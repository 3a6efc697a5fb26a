#pragma once

#include "platform/KeepAwakeAssertion.h"
#include "platform/linux/X11ScreenSaverSuspend.h"

#include <QDBusConnection>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

// KeepAwakeAssertion over the desktop's D-Bus services. The system lock is a set: logind's
// Inhibit("sleep:idle", …, "block") file descriptor, plus the session manager's idle and suspend inhibit
// (org.gnome.SessionManager, flag 4) or org.freedesktop.PowerManagement where one runs, since logind
// lets a user's own lock pass that user's Suspend, which some desktops call. It is held while any of them
// is. The display lock is an org.freedesktop.ScreenSaver cookie or, where no such service answers, the X
// server's screen saver suspended. Every ask is asynchronous; one not
// answered within 2 s counts as refused. The descriptor is close-on-exec, so a program started by
// Lumrik never keeps the lock, and it closes with the process; the services drop the cookies when
// Lumrik's bus name goes away, and the X server ends the suspension with Lumrik's connection.
class DBusKeepAwakeAssertion final : public KeepAwakeAssertion {
    Q_OBJECT
public:
    static constexpr int kAskTimeoutMs = 2000;

    explicit DBusKeepAwakeAssertion(QDBusConnection systemBus = QDBusConnection::systemBus(),
                                    QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                    QObject* parent = nullptr,
                                    std::unique_ptr<X11ScreenSaverSuspend> screenSaver = nullptr);
    ~DBusKeepAwakeAssertion() override;

    void acquire(bool displayOn, std::function<void(bool held)> done) override;
    void release() override;
    bool holdsSystemLock() const override;
    bool holdsDisplayLock() const override
    {
        return m_screenSaverCookie.has_value() || m_screenSaver->isSuspended();
    }
    Refusal lastRefusal() const override { return m_refusal; }

    // The logind lock's descriptor (-1 when not held); for tests.
    int logindDescriptor() const { return m_logindFd; }
    // Whether the display lock is the X server's suspended screen saver; for tests.
    bool suspendsXScreenSaver() const { return m_screenSaver->isSuspended(); }

private:
    enum class Lock { Logind, SessionManager, PowerManagement, ScreenSaver };
    struct Service {
        QString name;
        QString path;
        QString interface;
        QString release; // the method that gives a cookie back
    };
    static Service service(Lock lock);

    void askSystemLocks();
    void askDisplayLock();
    void dropDisplayLock();
    void ask(Lock lock);
    void answered(Lock lock, quint64 generation, const QDBusMessage& reply);
    void giveBack(Lock lock, quint32 cookie);
    void answerWaiters(bool held);
    std::optional<quint32>& cookie(Lock lock);

    QDBusConnection m_system;
    QDBusConnection m_session;
    int m_logindFd = -1;
    std::optional<quint32> m_sessionManagerCookie;
    std::optional<quint32> m_powerManagementCookie;
    std::optional<quint32> m_screenSaverCookie;
    std::unique_ptr<X11ScreenSaverSuspend> m_screenSaver;
    // Asks in flight; answers of an older generation (asked before a release) are given back at once.
    int m_systemAsks = 0;
    bool m_displayAsk = false;
    bool m_wantsDisplay = false;
    quint64 m_generation = 0;
    std::vector<std::function<void(bool)>> m_waiters;
    // How the system locks of the current ask were refused so far: absent services count for nothing.
    bool m_sawDenial = false;
    bool m_sawSilence = false;
    Refusal m_refusal = Refusal::unanswered;
};

} // namespace lumrik
