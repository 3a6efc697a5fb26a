#include "platform/linux/LogindSessionUnlock.h"

#include "platform/linux/LogindNames.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"
#include "platform/linux/dbus/LogindSessionProxy.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

#include <unistd.h>

namespace lumrik {

namespace {

using namespace logind;
using State = SessionUnlock::State;
using Problem = SessionUnlock::Problem;

State problem(Problem kind, const QString& detail)
{
    State state;
    state.problem = kind;
    state.detail = detail;
    return state;
}

// The uid of a session's User property, (uo); nothing when it has another shape.
std::optional<uint> userId(const QVariant& value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(uo)"))
        return std::nullopt;
    uint uid = 0;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> uid >> path;
    argument.endStructure();
    return uid;
}

// Calls done once with the finished reply, on this object's thread; nothing once owner is gone.
template <typename Done> void whenFinished(QObject* owner, const QDBusPendingCall& call, Done done)
{
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         done(*finished);
                     });
}

} // namespace

std::unique_ptr<SessionUnlock> SessionUnlock::make(QObject* parent)
{
    return std::make_unique<LogindSessionUnlock>(QDBusConnection::systemBus(), ::getuid(), parent);
}

LogindSessionUnlock::LogindSessionUnlock(QDBusConnection systemBus, uid_t owner, QObject* parent)
    : SessionUnlock(parent), m_bus(std::move(systemBus)), m_owner(owner),
      m_logind(m_bus, kCallTimeoutMs, this)
{}

void LogindSessionUnlock::inspect(std::function<void(const State&, const QString& path)> done)
{
    if (!m_bus.isConnected()) {
        done(problem(Problem::noManager, QStringLiteral("no system bus")), {});
        return;
    }
    QPointer<LogindSessionUnlock> self(this);
    whenFinished(this, m_logind.findOwnSession(), [self, done](const QDBusPendingCall& finished) {
        QDBusPendingReply<QDBusObjectPath> reply = finished;
        if (!self)
            return;
        if (!reply.isValid()) {
            const auto error = reply.error();
            const bool noManager = error.type() == QDBusError::ServiceUnknown ||
                                   error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
            done(noManager
                     ? problem(Problem::noManager, QStringLiteral("logind did not answer"))
                     : problem(Problem::noSession, QStringLiteral("no logind session for this process")),
                 {});
            return;
        }
        self->readProperties(reply.value().path(), done);
    });
}

void LogindSessionUnlock::readProperties(const QString& path,
                                         std::function<void(const State&, const QString& path)> done)
{
    const uid_t owner = m_owner;
    whenFinished(
        this, m_logind.sessionProperties(path).GetAll(kSession),
        [path, owner, done](const QDBusPendingCall& finished) {
            QDBusPendingReply<QVariantMap> reply = finished;
            if (!reply.isValid()) {
                done(problem(Problem::unreadable, QStringLiteral("the logind session could not be read")),
                     path);
                return;
            }
            const QVariantMap properties = reply.value();
            const QVariant active = properties.value(QStringLiteral("Active"));
            const QVariant locked = properties.value(QStringLiteral("LockedHint"));
            const auto uid = userId(properties.value(QStringLiteral("User")));
            if (active.typeId() != QMetaType::Bool || locked.typeId() != QMetaType::Bool || !uid) {
                done(problem(Problem::unreadable,
                             QStringLiteral("the logind session answered in an unknown form")),
                     path);
                return;
            }
            if (*uid != owner) {
                done(problem(Problem::notOurs, QStringLiteral("the logind session belongs to another user")),
                     path);
                return;
            }
            if (!active.toBool()) {
                done(problem(Problem::notActive, QStringLiteral("the logind session is not active")), path);
                return;
            }
            State state;
            state.locked = locked.toBool();
            done(state, path);
        });
}

void LogindSessionUnlock::readState(StateHandler done)
{
    inspect([done](const State& state, const QString&) { done(state); });
}

void LogindSessionUnlock::requestUnlock(std::function<bool()> stillWanted, OutcomeHandler done)
{
    QPointer<LogindSessionUnlock> self(this);
    inspect([self, stillWanted, done](const State& state, const QString& path) {
        if (!self)
            return;
        if (!state.isUsable()) {
            done(Outcome::unavailable, state.detail);
            return;
        }
        if (!state.locked) {
            done(Outcome::notLocked, {});
            return;
        }
        if (stillWanted && !stillWanted()) {
            done(Outcome::withdrawn, {});
            return;
        }
        // Only our own session object, never the manager's UnlockSessions.
        whenFinished(self, self->m_logind.session(path).Unlock(), [done](const QDBusPendingCall& finished) {
            QDBusPendingReply<> reply = finished;
            if (reply.isError())
                done(Outcome::unavailable,
                     QStringLiteral("logind refused the unlock: %1").arg(reply.error().name()));
            else
                done(Outcome::requested, {});
        });
    });
}

} // namespace lumrik
