#include "notch/NotchNotification.h"
#include "notch/NotchNotificationQueue.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace lumrik {
namespace {

NotchNotification notice(const QString& key,
                         NotchNotification::Priority priority = NotchNotification::Priority::Normal)
{
    NotchNotification notification(key);
    notification.title = key;
    notification.priority = priority;
    return notification;
}

QStringList pendingKeys(const NotchNotificationQueue& queue)
{
    QStringList keys;
    for (const NotchNotification& waiting : queue.pending)
        keys.append(waiting.key());
    return keys;
}

TEST(NotchNotificationTest, EqualityIsByIdOnly)
{
    const NotchNotification a(QStringLiteral("price:bitcoin"));
    const NotchNotification b(QStringLiteral("price:bitcoin"));
    EXPECT_NE(a, b);
    EXPECT_NE(a.id(), b.id());

    NotchNotification copy = a;
    copy.title = QStringLiteral("Changed");
    copy.duration = std::chrono::seconds(60);
    EXPECT_EQ(copy, a);
}

TEST(NotchNotificationTest, KeyedByOwnIdTakesANewSlotEachTime)
{
    const NotchNotification first = NotchNotification::keyedByOwnId();
    const NotchNotification second = NotchNotification::keyedByOwnId();
    EXPECT_EQ(first.key(), first.id().toString(QUuid::WithoutBraces));
    EXPECT_NE(first.key(), second.key());
}

TEST(NotchNotificationTest, SpokenTextLeavesOutEmptyLines)
{
    struct Case {
        const char* title;
        const char* subtitle;
        const char* spoken;
    };
    for (const Case& c :
         {Case{"Bitcoin", "Above $100,000", "Bitcoin. Above $100,000"}, Case{"Bitcoin", "", "Bitcoin"},
          Case{"", "Only subtitle", "Only subtitle"}, Case{"", "", ""}}) {
        NotchNotification notification(QStringLiteral("k"));
        notification.title = QString::fromUtf8(c.title);
        notification.subtitle = QString::fromUtf8(c.subtitle);
        EXPECT_EQ(notification.spokenText(), QString::fromUtf8(c.spoken));
    }
}

TEST(NotchNotificationTest, GaugeLevelIsStoredAsGivenAndDrawnClamped)
{
    NotchNotification notification(QStringLiteral("bluetooth:case"));
    notification.gauges = {
        {QStringLiteral("left"), QStringLiteral("earbud.left"), 140, QStringLiteral("Left")},
        {QStringLiteral("case"), QStringLiteral("case"), -5, QStringLiteral("Case")}};
    EXPECT_EQ(notification.gauges[0].level, 140);
    EXPECT_EQ(NotchNotification::clampedLevel(notification.gauges[0].level), 100);
    EXPECT_EQ(NotchNotification::clampedLevel(notification.gauges[1].level), 0);
    EXPECT_EQ(NotchNotification::clampedLevel(42), 42);
}

TEST(NotchNotificationTest, IconAndMarkEquality)
{
    using N = NotchNotification;
    EXPECT_EQ(N::Icon(N::SymbolIcon{QStringLiteral("faceid"), QColor(Qt::red)}),
              N::Icon(N::SymbolIcon{QStringLiteral("faceid"), QColor(Qt::red)}));
    EXPECT_NE(N::Icon(N::SymbolIcon{QStringLiteral("faceid"), QColor(Qt::red)}),
              N::Icon(N::GlyphIcon{QStringLiteral("faceid")}));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QImage samePixels(4, 4, QImage::Format_ARGB32);
    samePixels.fill(Qt::white);
    EXPECT_EQ(N::Icon(N::ImageIcon{image}), N::Icon(N::ImageIcon{image}));
    EXPECT_NE(N::Icon(N::ImageIcon{image}), N::Icon(N::ImageIcon{samePixels}));
    EXPECT_NE((N::Mark{QStringLiteral("arrow.up.right"), MarketDirection::up}),
              (N::Mark{QStringLiteral("arrow.up.right"), MarketDirection::down}));
}

TEST(NotchNotificationQueueTest, EnqueueReplacesOrWaitsBehindHighPriority)
{
    using P = NotchNotification::Priority;
    NotchNotificationQueue queue;
    EXPECT_TRUE(queue.enqueue(notice(QStringLiteral("a"))));
    EXPECT_TRUE(queue.enqueue(notice(QStringLiteral("b"))));
    EXPECT_EQ(queue.current->key(), QStringLiteral("b"));
    EXPECT_TRUE(queue.pending.empty());

    EXPECT_FALSE(queue.enqueue(notice(QStringLiteral("b")))); // same slot: updated in place
    EXPECT_TRUE(queue.enqueue(notice(QStringLiteral("h"), P::High)));
    EXPECT_FALSE(queue.enqueue(notice(QStringLiteral("x"))));
    EXPECT_FALSE(queue.enqueue(notice(QStringLiteral("y"))));
    EXPECT_FALSE(queue.enqueue(notice(QStringLiteral("x"))));
    EXPECT_EQ(pendingKeys(queue), (QStringList{QStringLiteral("y"), QStringLiteral("x")}));

    // The high-priority notice itself is updated in place and keeps the line.
    EXPECT_FALSE(queue.enqueue(notice(QStringLiteral("h"), P::Normal)));
    EXPECT_EQ(pendingKeys(queue), (QStringList{QStringLiteral("y"), QStringLiteral("x")}));

    EXPECT_TRUE(queue.advance());
    EXPECT_EQ(queue.current->key(), QStringLiteral("y"));
    EXPECT_TRUE(queue.advance());
    EXPECT_FALSE(queue.advance());
    EXPECT_FALSE(queue.current.has_value());
    EXPECT_TRUE(queue.pending.empty());
}

TEST(NotchNotificationQueueTest, EqualityComparesIdsInOrder)
{
    NotchNotificationQueue a;
    NotchNotificationQueue b;
    EXPECT_EQ(a, b);
    const NotchNotification n = notice(QStringLiteral("n"));
    a.current = n;
    EXPECT_NE(a, b);
    b.current = n;
    b.current->title = QStringLiteral("Edited");
    EXPECT_EQ(a, b);
    b.current = notice(QStringLiteral("n"));
    EXPECT_NE(a, b);
}

} // namespace
} // namespace lumrik
