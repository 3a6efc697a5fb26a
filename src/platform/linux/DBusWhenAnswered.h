#pragma once

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QMetaObject>
#include <QObject>

#include <functional>

namespace lumrik {

// Runs done with the reply once the call ends (answered, failed or timed out), always from the event
// loop and never inside the caller; owned by parent (nothing runs once parent is gone).
template <class Reply>
void whenAnswered(QObject* parent, const QDBusPendingCall& call, std::function<void(const Reply&)> done)
{
    if (call.isFinished()) { // failed at once (no bus): still answered later, never inside the caller
        QMetaObject::invokeMethod(
            parent, [call, done = std::move(done)] { done(Reply(call)); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(call, parent);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, parent,
                     [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         done(Reply(*finished));
                     });
}

// Runs next with the reply to call once it comes, unless attempt (a counter of parent's, moved on whenever
// parent gives up what it was asking for) has changed since the call was made.
inline void whenAnsweredWithin(QObject* parent, const QDBusPendingCall& call, const quint64& attempt,
                               std::function<void(const QDBusMessage&)> next)
{
    whenAnswered<QDBusPendingCall>(
        parent, call, [&attempt, asked = attempt, next = std::move(next)](const QDBusPendingCall& finished) {
            if (attempt == asked)
                next(finished.reply());
        });
}

} // namespace lumrik
