#include "platform/linux/LogindSystemPower.h"

#include "platform/Log.h"
#include "platform/linux/DisplayPower.h"
#include "platform/linux/LogindNames.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"
#include "platform/linux/dbus/LogindManagerProxy.h"
#include "platform/linux/dbus/LogindSessionProxy.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTimer>

#include <unistd.h>

namespace lumrik {

namespace {
using namespace logind;

void whenReplied(QObject* owner, const QDBusPendingCall& pending,
                 std::function<void(const QDBusMessage&)> done)
{
    if (pending.isFinished()) { // failed at once (no system bus): answered from the event loop
        QMetaObject::invokeMethod(
            owner, [pending, done = std::move(done)] { done(pending.reply()); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(pending, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         done(finished->reply());
                     });
}
} // namespace

LogindSystemPower::LogindSystemPower(QDBusConnection systemBus, std::function<QString()> sessionPath,
                                     std::function<void()> displaysOff, QObject* parent)
    : SystemPower(parent), m_bus(std::move(systemBus)), m_sessionPath(std::move(sessionPath)),
      m_displaysOff(displaysOff ? std::move(displaysOff) : [] { DisplayPower::turnDisplaysOff(); }),
      m_logind(m_bus, kCallTimeoutMs, this)
{}

void LogindSystemPower::suspend(std::function<void(bool accepted)> done)
{
    whenReplied(this, m_logind.manager().Suspend(false), [done = std::move(done)](const QDBusMessage& reply) {
        const bool accepted = reply.type() != QDBusMessage::ErrorMessage;
        if (!accepted)
            qCWarning(log::app).noquote() << QStringLiteral("Suspend was refused: %1").arg(reply.errorName());
        if (done)
            done(accepted);
    });
}

void LogindSystemPower::lockAndBlank(std::function<void(bool locked)> done)
{
    if (!done)
        done = [](bool) {};
    const QString known = m_sessionPath ? m_sessionPath() : QString();
    if (!known.isEmpty()) {
        lockSession(known, std::move(done));
        return;
    }
    const QDBusPendingCall find = m_logind.manager().GetSessionByPID(static_cast<uint>(::getpid()));
    whenReplied(this, find, [this, done = std::move(done)](const QDBusMessage& reply) mutable {
        const QString path = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                                 ? qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path()
                                 : QString();
        if (path.isEmpty()) {
            qCWarning(log::app) << "Lock: no login session found";
            done(false);
            return;
        }
        lockSession(path, std::move(done));
    });
}

void LogindSystemPower::lockSession(const QString& path, std::function<void(bool)> done)
{
    whenReplied(this, m_logind.session(path).Lock(),
                [this, path, done = std::move(done)](const QDBusMessage& reply) mutable {
                    if (reply.type() == QDBusMessage::ErrorMessage) {
                        qCWarning(log::app).noquote()
                            << QStringLiteral("Lock was refused: %1").arg(reply.errorName());
                        done(false);
                        return;
                    }
                    confirmLock(path, 0, std::move(done));
                });
}

void LogindSystemPower::confirmLock(const QString& path, int waitedMs, std::function<void(bool)> done)
{
    const QDBusPendingCall get = m_logind.sessionProperties(path).Get(kSession, QStringLiteral("LockedHint"));
    whenReplied(this, get, [this, path, waitedMs, done = std::move(done)](const QDBusMessage& reply) mutable {
        const bool locked = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                            qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
        if (locked) {
            m_displaysOff();
            done(true);
            return;
        }
        if (waitedMs >= kLockConfirmMs) {
            // Never assumed: an unconfirmed lock leaves the displays on.
            qCWarning(log::app) << "Lock: the session did not report itself locked; the displays stay on";
            done(false);
            return;
        }
        QTimer::singleShot(kLockPollMs, this, [this, path, waitedMs, done = std::move(done)]() mutable {
            confirmLock(path, waitedMs + kLockPollMs, std::move(done));
        });
    });
}

} // namespace lumrik
