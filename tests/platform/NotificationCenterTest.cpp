/*
 * Checks how a notification center hands posts to its observers: by name, in the order they were
 * added, with removal during a delivery, through a context or a scope, and across threads. Each
 * test has its own center, whose observers record into captured locals. A post from the center's
 * own thread has reached its observers by the time it returns, while one from another thread waits
 * for the event loop.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <memory>

using namespace lumrik;

TEST(NotificationCenter, DeliversToObserversOfTheNameInOrderWithPayload)
{
    NotificationCenter center;
    QStringList seen;
    center.addObserver(QStringLiteral("A"), nullptr, [&](const Notification& n) {
        seen << QStringLiteral("first:%1:%2")
                    .arg(n.object.toBool())
                    .arg(n.userInfo.value(QStringLiteral("screenID")).toString());
    });
    center.addObserver(QStringLiteral("B"), nullptr,
                       [&](const Notification&) { seen << QStringLiteral("other"); });
    center.addObserver(QStringLiteral("A"), nullptr,
                       [&](const Notification&) { seen << QStringLiteral("second"); });
    center.post(QStringLiteral("A"), true, {{QStringLiteral("screenID"), QStringLiteral("1")}});
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first:1:1"), QStringLiteral("second")}));
}

TEST(NotificationCenter, ObserversRemovedWhileDeliveringAreNotCalled)
{
    NotificationCenter center;
    int second = 0;
    NotificationCenter::Token secondToken = 0;
    // The lambda reads secondToken when it runs, not when it is added, so it removes the observer
    // added just below. The post is already under way by then, and the second must still be
    // skipped.
    center.addObserver(QStringLiteral("A"), nullptr,
                       [&](const Notification&) { center.removeObserver(secondToken); });
    secondToken = center.addObserver(QStringLiteral("A"), nullptr, [&](const Notification&) { ++second; });
    center.post(QStringLiteral("A"));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(center.observerCount(QStringLiteral("A")), 1);
}

TEST(NotificationCenter, ContextDestructionAndScopedObservationRemoveObservers)
{
    NotificationCenter center;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    center.addObserver(QStringLiteral("A"), context.get(), [&](const Notification&) { ++calls; });
    {
        ScopedObservation scoped(
            center, center.addObserver(QStringLiteral("A"), nullptr, [&](const Notification&) { ++calls; }));
        center.post(QStringLiteral("A"));
        EXPECT_EQ(calls, 2);
    }
    context.reset();
    center.post(QStringLiteral("A"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(center.observerCount(QStringLiteral("A")), 0);
}

TEST(NotificationCenter, PostsFromOtherThreadsArriveOnTheCentresThread)
{
    NotificationCenter center;
    QThread* deliveredOn = nullptr;
    center.addObserver(QStringLiteral("A"), nullptr,
                       [&](const Notification&) { deliveredOn = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(QThread::create([&] { center.post(QStringLiteral("A")); }));
    worker->start();
    worker->wait();
    EXPECT_EQ(deliveredOn, nullptr);
    // The worker has finished, but its post is only queued for this thread; running the event loop
    // here is what delivers it.
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}
