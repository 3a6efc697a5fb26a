#pragma once

#include "platform/DesktopShortcut.h"
#include "platform/Scheduler.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

// The shortcut as one of Plasma's global shortcuts (KGlobalAccel, org.kde.kglobalaccel, which KWin runs):
// an action of the program's own component (one for each of the program's shortcuts), set to the settings'
// combination, and its globalShortcutPressed signal as the press. Plasma's portal cannot hold it for a
// program that runs outside a sandbox (it has no application id to file it under), so the program asks
// KGlobalAccel itself.
//
// Every call is asynchronous with a deadline on the scheduler; the presses are taken only from the
// service's owner. Let go, the action is taken out of Plasma's shortcuts again. Everything runs on the GUI
// thread.
class KGlobalAccelShortcut final : public DesktopShortcut {
    Q_OBJECT
public:
    static constexpr double kCallDeadline = 5.0;
    static QString component() { return QStringLiteral("com.quorvanta.app"); }
    QString actionName() const { return m_action.id; }

    KGlobalAccelShortcut(QDBusConnection bus, Scheduler& scheduler, Action action, QObject* parent = nullptr);
    ~KGlobalAccelShortcut() override;

    Way way() const override { return Way::Plasma; }
    Status status() const override { return m_status; }
    void hold(int keyCode, quint32 modifiers) override;
    void letGo() override;

    // The action as KGlobalAccel names it: component, action, and their names for people.
    QStringList actionId() const;

private Q_SLOTS:
    void takePressed(const QDBusMessage& message);

private:
    // Runs next with the reply of call once it comes, within the deadline of the current attempt.
    void ask(const QDBusMessage& call, std::function<void(const QDBusMessage&)> next);
    void setKeys();
    void follow(const QString& path);
    void unfollow();
    void fail(const char* why, Status status = Status::Refused);
    void setStatus(Status status);

    QDBusConnection m_bus;
    Scheduler& m_scheduler;
    Action m_action;
    std::optional<int> m_keys;
    QString m_owner;
    QString m_componentPath;
    bool m_registered = false;
    bool m_asking = false;
    quint64 m_attempt = 0;
    ScheduledTask m_deadline;
    Status m_status = Status::Off;
};

} // namespace lumrik
