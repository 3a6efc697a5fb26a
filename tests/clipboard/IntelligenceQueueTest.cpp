#include "clipboard/IntelligenceQueue.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

constexpr auto kCopy = IntelligenceLane::ClipboardAnalysis;
constexpr auto kAsked = IntelligenceLane::OnDemand;

IntelligenceCacheKey key(const char* task)
{
    return {QString::fromLatin1(task), 7};
}

QList<quint64> pendingIds(const IntelligenceQueue& queue)
{
    QList<quint64> ids;
    for (const auto& entry : queue.pending())
        ids.append(entry.id);
    return ids;
}

} // namespace

TEST(IntelligenceQueueTest, IdenticalRequestsJoinWhateverTheirLaneAndConsumeNoId)
{
    IntelligenceQueue queue;
    EXPECT_EQ(queue.enqueue(kAsked, key("K")).id, 1u);
    ASSERT_EQ(queue.next()->id, 1u);

    const auto joinedRunning = queue.enqueue(kCopy, key("K"));
    EXPECT_TRUE(joinedRunning.joined);
    EXPECT_EQ(joinedRunning.id, 1u);
    EXPECT_FALSE(joinedRunning.replacesRunning);
    EXPECT_TRUE(joinedRunning.superseded.isEmpty());

    EXPECT_EQ(queue.enqueue(kCopy, key("L")).id, 2u);
    const auto joinedPending = queue.enqueue(kAsked, key("L"));
    EXPECT_TRUE(joinedPending.joined);
    EXPECT_EQ(joinedPending.id, 2u);
    EXPECT_EQ(queue.enqueue(kCopy, key("M")).id, 3u); // the joins took no id
}

TEST(IntelligenceQueueTest, ANewRequestSupersedesTheWaitingOnesOfItsLaneOnly)
{
    IntelligenceQueue queue;
    queue.enqueue(kAsked, key("R"));
    queue.next(); // R runs (on demand)
    queue.enqueue(kCopy, key("A"));
    queue.enqueue(kAsked, key("B"));
    // C supersedes A; B, of the other lane, keeps its place.
    const auto c = queue.enqueue(kCopy, key("C"));
    EXPECT_EQ(c.superseded, QList<quint64>{2});
    queue.enqueue(kCopy, key("A2"));
    EXPECT_EQ(pendingIds(queue), (QList<quint64>{3, 5}));

    const auto asked = queue.enqueue(kAsked, key("D"));
    EXPECT_EQ(asked.superseded, QList<quint64>{3});
    EXPECT_TRUE(asked.replacesRunning);
    EXPECT_EQ(queue.running()->id, 1u); // ending it is the engine's business
    EXPECT_FALSE(queue.enqueue(kCopy, key("E")).replacesRunning);
}

TEST(IntelligenceQueueTest, WorkAskedForRunsFirstAndOnlyOneRuns)
{
    IntelligenceQueue queue;
    queue.enqueue(kCopy, key("A"));
    queue.enqueue(kAsked, key("B"));
    IntelligenceQueue::Entry b{2, kAsked, key("B")};
    EXPECT_EQ(queue.next(), b);
    EXPECT_EQ(queue.next(), std::nullopt);
    EXPECT_EQ(pendingIds(queue), QList<quint64>{1});

    queue.finish(99);
    EXPECT_EQ(queue.running(), b);
    queue.finish(2);
    EXPECT_EQ(queue.next()->id, 1u);
    queue.finish(1);
    EXPECT_TRUE(queue.isIdle());
    EXPECT_EQ(queue.next(), std::nullopt);
}

TEST(IntelligenceQueueTest, CancelNamesTheRunningEntryOnlyWhenItsLaneFalls)
{
    IntelligenceQueue queue;
    queue.enqueue(kAsked, key("R"));
    queue.next();
    queue.enqueue(kCopy, key("A"));
    queue.enqueue(kAsked, key("B"));

    const auto copies = queue.cancel(kCopy);
    EXPECT_EQ(copies.removed, QList<quint64>{2});
    EXPECT_EQ(copies.running, std::nullopt);

    queue.enqueue(kCopy, key("C"));
    const auto all = queue.cancel(std::nullopt);
    EXPECT_EQ(all.removed, (QList<quint64>{3, 4}));
    EXPECT_EQ(all.running, 1u);
    EXPECT_EQ(queue.running()->id, 1u);
}

TEST(IntelligenceCacheTest, KeepsTheMostRecentlyUsedWithinItsCapacity)
{
    IntelligenceCache<int> cache(64);
    for (int i = 0; i < 64; ++i)
        cache.insert(i, {QStringLiteral("event:2026-3-7"), i});
    EXPECT_EQ(cache.value({QStringLiteral("event:2026-3-7"), 0}), 0); // the oldest, now used
    cache.insert(64, {QStringLiteral("event:2026-3-7"), 64});
    EXPECT_EQ(cache.size(), 64);
    EXPECT_TRUE(cache.contains({QStringLiteral("event:2026-3-7"), 0}));
    EXPECT_FALSE(cache.contains({QStringLiteral("event:2026-3-7"), 1}));

    // A stored key takes the new value, moves to the recent end and evicts nothing.
    cache.insert(-2, {QStringLiteral("event:2026-3-7"), 2});
    EXPECT_EQ(cache.size(), 64);
    cache.insert(65, {QStringLiteral("event:2026-3-7"), 65});
    EXPECT_EQ(cache.value({QStringLiteral("event:2026-3-7"), 2}), -2);
    EXPECT_FALSE(cache.contains({QStringLiteral("event:2026-3-7"), 3}));
    EXPECT_EQ(cache.value({QStringLiteral("summary"), 2}), std::nullopt);
}
