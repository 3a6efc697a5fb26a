#include "ScriptedModel.h"

#include "clipboard/IntelligenceEngine.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace lumrik;
using lumrik::test::ScriptedModel;

namespace {

constexpr auto kCopy = IntelligenceLane::ClipboardAnalysis;
constexpr auto kAsked = IntelligenceLane::OnDemand;

const IntelligenceOutput kSummary = QStringLiteral("Short.");

IntelligenceError transient(const char* reason)
{
    return {IntelligenceError::Kind::Transient, QString::fromLatin1(reason)};
}

// An engine over a scripted model, on a manual clock; every answer a caller got is recorded by name.
struct Bed {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptedModel model{scheduler};
    IntelligenceEngine engine{model, scheduler};
    QHash<QString, QList<std::optional<IntelligenceOutput>>> answers;

    void ask(const QString& text, IntelligenceLane lane = kCopy, const QString& caller = {})
    {
        const auto task = lane == kAsked ? IntelligenceTask::summary(text)
                                         : IntelligenceTask::eventDraft(text, clock.now(), QTimeZone::utc());
        const IntelligenceCacheKey key{lane == kAsked ? QStringLiteral("summary")
                                                      : QStringLiteral("event:2026-1-1"),
                                       static_cast<qint64>(qHash(text))};
        engine.submit(task, key, lane, [this, name = caller.isEmpty() ? text : caller](auto output) {
            answers[name].append(output);
        });
    }
    QStringList asked() const
    {
        QStringList texts;
        for (const auto& task : model.requests)
            texts.append(task.text);
        return texts;
    }
};

} // namespace

TEST(IntelligenceEngineTest, IdenticalRequestsShareOneRunAndLaterOnesComeFromTheCache)
{
    Bed bed;
    bed.model.script(QStringLiteral("t"), {kSummary, 2});
    bed.ask(QStringLiteral("t"), kAsked, QStringLiteral("first"));
    bed.ask(QStringLiteral("t"), kAsked, QStringLiteral("second"));
    bed.scheduler.advance(2);
    EXPECT_EQ(bed.model.requests.size(), 1);
    EXPECT_EQ(bed.answers[QStringLiteral("first")], QList<std::optional<IntelligenceOutput>>{kSummary});
    EXPECT_EQ(bed.answers[QStringLiteral("second")], QList<std::optional<IntelligenceOutput>>{kSummary});
    EXPECT_TRUE(bed.engine.isWarm());

    bed.ask(QStringLiteral("t"), kAsked, QStringLiteral("third")); // answered at once
    EXPECT_EQ(bed.answers[QStringLiteral("third")], QList<std::optional<IntelligenceOutput>>{kSummary});
    EXPECT_EQ(bed.engine.modelRuns(), 1);
}

TEST(IntelligenceEngineTest, QuickCopiesSupersedeEachOtherAndTheRunningReading)
{
    Bed bed;
    bed.ask(QStringLiteral("running"));
    for (const char* text : {"one", "two", "three"})
        bed.ask(QString::fromLatin1(text));
    EXPECT_EQ(bed.model.cancelled, QList<QString>{QStringLiteral("running")});
    bed.scheduler.advance(5);
    EXPECT_EQ(bed.asked(), (QStringList{QStringLiteral("running"), QStringLiteral("three")}));
    for (const char* text : {"running", "one", "two"})
        EXPECT_EQ(bed.answers[QString::fromLatin1(text)],
                  QList<std::optional<IntelligenceOutput>>{std::nullopt})
            << text;
    EXPECT_TRUE(bed.answers[QStringLiteral("three")].first().has_value());
}

TEST(IntelligenceEngineTest, WorkAskedForOvertakesWaitingReadingsAndCancelKeepsOtherLanes)
{
    Bed bed;
    bed.ask(QStringLiteral("reading"));
    bed.ask(QStringLiteral("summary one"), kAsked);
    bed.ask(QStringLiteral("summary two"), kAsked);
    bed.engine.cancel(kAsked);
    EXPECT_TRUE(bed.model.cancelled.isEmpty()); // the running reading goes on
    EXPECT_EQ(bed.answers[QStringLiteral("summary two")],
              QList<std::optional<IntelligenceOutput>>{std::nullopt});

    bed.ask(QStringLiteral("summary three"), kAsked);
    bed.ask(QStringLiteral("later reading")); // stops the running reading: the summary goes first
    bed.scheduler.advance(10);
    EXPECT_EQ(bed.asked(), (QStringList{QStringLiteral("reading"), QStringLiteral("summary three"),
                                        QStringLiteral("later reading")}));
}

TEST(IntelligenceEngineTest, TimeLimitIsLongerWhileTheModelIsCold)
{
    Bed bed;
    bed.model.script(QStringLiteral("slow"), {kSummary, 20});
    bed.ask(QStringLiteral("slow"), kAsked);
    bed.scheduler.advance(20);
    EXPECT_EQ(bed.answers[QStringLiteral("slow")], QList<std::optional<IntelligenceOutput>>{kSummary});

    bed.model.script(QStringLiteral("slow again"), {kSummary, 20});
    bed.ask(QStringLiteral("slow again"), kAsked);
    bed.scheduler.advance(10);
    EXPECT_EQ(bed.answers[QStringLiteral("slow again")],
              QList<std::optional<IntelligenceOutput>>{std::nullopt});
    bed.ask(QStringLiteral("slow again"), kAsked); // not cached: asked again
    EXPECT_EQ(bed.model.requests.size(), 3);
}

TEST(IntelligenceEngineTest, FailuresAreCachedOnlyWhenPermanentAndOnlyForCopies)
{
    struct Case {
        const char* name;
        IntelligenceLane lane;
        IntelligenceResult result;
        bool askedAgain;
        std::optional<IntelligenceOutput> secondAnswer;
    };
    const IntelligenceError failed{IntelligenceError::Kind::Failed, QStringLiteral("DecodingError")};
    const Case cases[] = {
        {"transient", kCopy, transient("rate limited"), true, std::nullopt},
        {"permanent copy", kCopy, failed, false, IntelligenceNothing{}},
        {"permanent asked", kAsked, failed, true, std::nullopt},
        {"nothing", kCopy, IntelligenceOutput{IntelligenceNothing{}}, false, IntelligenceNothing{}},
    };
    for (const auto& c : cases) {
        Bed bed;
        bed.model.script(QStringLiteral("t"), {c.result, 1});
        bed.ask(QStringLiteral("t"), c.lane);
        bed.scheduler.advance(1);
        bed.ask(QStringLiteral("t"), c.lane);
        bed.scheduler.advance(1);
        EXPECT_EQ(bed.model.requests.size(), c.askedAgain ? 2 : 1) << c.name;
        EXPECT_EQ(bed.answers[QStringLiteral("t")].last(), c.secondAnswer) << c.name;
        EXPECT_EQ(bed.answers[QStringLiteral("t")].size(), 2) << c.name;
    }
}

TEST(IntelligenceEngineTest, ReleasesTheModelAfterAMinuteIdleUnlessWorkCame)
{
    Bed bed;
    bed.ask(QStringLiteral("a"));
    bed.scheduler.advance(1);
    ASSERT_TRUE(bed.engine.isWarm());
    bed.scheduler.advance(59);
    bed.ask(QStringLiteral("b"));
    EXPECT_FALSE(bed.engine.isIdleReleasePending());
    bed.scheduler.advance(1 + 59);
    EXPECT_EQ(bed.model.releases, 0);
    EXPECT_TRUE(bed.engine.isWarm());
    bed.scheduler.advance(1);
    EXPECT_EQ(bed.model.releases, 1);
    EXPECT_FALSE(bed.engine.isWarm());
    EXPECT_EQ(bed.scheduler.pendingCount(), 0); // no timer while idle

    // The next request gets the cold limit again.
    bed.model.script(QStringLiteral("slow"), {kSummary, 20});
    bed.ask(QStringLiteral("slow"));
    bed.scheduler.advance(20);
    EXPECT_EQ(bed.answers[QStringLiteral("slow")], QList<std::optional<IntelligenceOutput>>{kSummary});
}

TEST(IntelligenceEngineTest, ResetAnswersEveryoneAndForgetsTheCache)
{
    Bed bed;
    bed.ask(QStringLiteral("a"));
    bed.scheduler.advance(1);
    bed.ask(QStringLiteral("b"));
    bed.ask(QStringLiteral("c"), kAsked);
    bed.engine.prewarm(IntelligenceTask::Kind::Summary);
    bed.engine.reset();
    bed.scheduler.runDue();
    EXPECT_EQ(bed.answers[QStringLiteral("b")], QList<std::optional<IntelligenceOutput>>{std::nullopt});
    EXPECT_EQ(bed.answers[QStringLiteral("c")], QList<std::optional<IntelligenceOutput>>{std::nullopt});
    EXPECT_EQ(bed.model.releases, 1);
    EXPECT_FALSE(bed.engine.isWarm());
    bed.ask(QStringLiteral("a"));
    EXPECT_EQ(bed.model.requests.size(), 3); // no longer cached
    EXPECT_TRUE(bed.answers[QStringLiteral("a")].size() == 1);
}

TEST(IntelligenceEngineTest, AnAnswerAfterTheEngineIsGoneDoesNothing)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptedModel model{scheduler};
    bool answered = false;
    {
        IntelligenceEngine engine{model, scheduler};
        engine.submit(IntelligenceTask::summary(QStringLiteral("x")), {QStringLiteral("summary"), 1}, kAsked,
                      [&](auto) { answered = true; });
    }
    scheduler.advance(60);
    EXPECT_EQ(model.cancelled, QList<QString>{QStringLiteral("x")});
    EXPECT_FALSE(answered);
}
