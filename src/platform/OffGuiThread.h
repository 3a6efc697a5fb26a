#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QtConcurrent>

#include <functional>

namespace lumrik {

// Runs work on a worker of the global thread pool and hands its result to then on the thread of context (the
// GUI thread), unless context is gone by then. The work itself is never cancelled.
template <class T>
void runOffGuiThread(QObject* context, std::function<T()> work, std::function<void(T)> then)
{
    auto* watcher = new QFutureWatcher<T>;
    QPointer<QObject> guard(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context,
                     [watcher, guard, then = std::move(then)] {
                         watcher->deleteLater();
                         if (guard && then)
                             then(watcher->result());
                     });
    // A context destroyed before the answer takes the connection with it: the watcher goes then.
    QObject::connect(context, &QObject::destroyed, watcher, [watcher] { watcher->deleteLater(); });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

inline void runOffGuiThread(QObject* context, std::function<void()> work, std::function<void()> then)
{
    runOffGuiThread<bool>(
        context,
        [work = std::move(work)] {
            work();
            return true;
        },
        [then = std::move(then)](bool) {
            if (then)
                then();
        });
}

} // namespace lumrik
