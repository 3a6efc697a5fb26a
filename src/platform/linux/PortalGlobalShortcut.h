#pragma once

#include "platform/DesktopShortcut.h"
#include "platform/Scheduler.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace lumrik {

// The shortcut through the desktop portal's global shortcuts (org.freedesktop.portal.GlobalShortcuts on
// org.freedesktop.portal.Desktop; Plasma's portal answers it): a session of the program's own, one
// shortcut bound in it with the settings' combination as the preferred trigger (the desktop's own
// shortcut settings may change it), and its Activated signal as the press.
//
// Every call is asynchronous with a deadline on the scheduler: a portal that never answers leaves the
// shortcut refused, not waiting for ever. Requests' Responses and the signals are taken only from the
// portal's owner on the bus. Everything runs on the GUI thread.
class PortalGlobalShortcut final : public DesktopShortcut {
    Q_OBJECT
public:
    // How long the bus may take to start the portal (it and its desktop's backend start on first use).
    static constexpr double kStartDeadline = 25.0;
    // How long a call, or the session's answer, may take.
    static constexpr double kCallDeadline = 5.0;
    // How long the binding may take: the desktop may ask the user first.
    static constexpr double kBindDeadline = 60.0;
    QString shortcutId() const { return m_action.id; }

    // command: what the user binds in the desktop's own settings while the portal does not hold it.
    PortalGlobalShortcut(QDBusConnection bus, Scheduler& scheduler, Action action,
                         QString command = QString(), QObject* parent = nullptr);
    // Closes the session (the desktop lets go of the shortcut).
    ~PortalGlobalShortcut() override;

    Way way() const override { return Way::Portal; }
    Status status() const override { return m_status; }
    void hold(int keyCode, quint32 modifiers) override;
    void letGo() override;
    // The command, while the portal refused the shortcut or offers none.
    QString lineToAdd(int keyCode, quint32 modifiers) const override;

    // The trigger the last hold asked for, in the portal's words ("LOGO+ALT+n").
    QString trigger() const { return m_trigger; }

private Q_SLOTS:
    void takeResponse(const QDBusMessage& message);
    void takeActivated(const QDBusMessage& message);

private:
    enum class Step { Idle, Owner, Session, Bind, Bound };
    void start();
    // Asks the bus for the portal's owner; without one, has the bus start it first (startIfMissing).
    void findOwner(bool startIfMissing);
    void startPortal();
    void createSession();
    void bind();
    // Listens on the request path of token, then makes the call; the reply may name another path.
    void request(const QString& token, QDBusMessage call, double deadline);
    void unfollow();
    void closeSession();
    void fail(const char* why, Status status = Status::Refused);
    void setStatus(Status status);

    QDBusConnection m_bus;
    Scheduler& m_scheduler;
    Action m_action;
    QString m_command;
    QString m_trigger;
    QString m_owner;
    QString m_session;
    QString m_requestPath;
    Step m_step = Step::Idle;
    quint64 m_attempt = 0;
    ScheduledTask m_deadline;
    Status m_status = Status::Off;
};

} // namespace lumrik
