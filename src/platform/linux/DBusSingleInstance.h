#pragma once

#include "platform/Clock.h"
#include "platform/LogBurst.h"
#include "platform/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QString>
#include <QVariantMap>

namespace lumrik {

// One instance through the session bus: the running copy owns the program's well-known name (without
// queueing behind another owner) and serves an object whose Activate method takes a later start's
// arguments, and ActivateWith its arguments with its platform data (the desktop's "activation-token"). A
// start with a token asks ActivateWith, and Activate of a copy that has no ActivateWith. Only a caller of
// this user is heard; the arguments are passed on as they came.
class DBusSingleInstance final : public SingleInstance, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quorvanta.app.Instance")
public:
    static constexpr int kDeadlineMs = 2000;
    // More arguments than this in one hand-over are refused as a whole.
    static constexpr int kMaxArguments = 256;
    // An activation token longer than this is taken for none.
    static constexpr int kMaxTokenLength = 1024;

    // clock paces the log of refused hand-overs.
    explicit DBusSingleInstance(const Clock& clock, QDBusConnection bus = QDBusConnection::sessionBus(),
                                QString name = QStringLiteral("com.quorvanta.app"),
                                QObject* parent = nullptr);
    ~DBusSingleInstance() override;

    Claim claim(const QStringList& arguments, const QString& activationToken = QString()) override;
    // Whether the claim found a session bus to ask (whatever it answered).
    bool isOnTheBus() const { return m_bus.isConnected(); }
    // Gives the name back (and stops serving later starts), so a copy started next owns it at once.
    void leave();

    static QString objectPath() { return QStringLiteral("/com/quorvanta/app/Instance"); }
    // The user whose starts are heard: this process's user unless a test says otherwise.
    void setAllowedUser(uint uid) { m_allowedUser = uid; }
    // The clock that times the bursts of refused callers, which are logged once per burst.

public Q_SLOTS:
    // Called over the bus by a later start.
    Q_SCRIPTABLE void Activate(const QStringList& arguments);
    Q_SCRIPTABLE void ActivateWith(const QStringList& arguments, const QVariantMap& platformData);

private:
    Claim handOver(const QStringList& arguments, const QString& activationToken);
    void take(const QStringList& arguments, const QString& activationToken);
    void release();

    QDBusConnection m_bus;
    QString m_name;
    uint m_allowedUser;
    bool m_registered = false;
    const Clock& m_clock;
    LogBurst m_refusals;
};

} // namespace lumrik
