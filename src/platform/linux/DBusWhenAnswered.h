#pragma once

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

} // namespace lumrik
