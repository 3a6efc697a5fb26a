#include "ScriptedModel.h"

#include "clipboard/LumrikIntelligence.h"
#include "platform/Clock.h"
#include "platform/PowerConditions.h"
#include "settings/SettingsManager.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;
using lumrik::test::ScriptedModel;

namespace {

class FakePower final : public PowerConditions {
public:
    bool isPowerSaver() const override { return powerSaver; }
    std::optional<bool> isOnBattery() const override { return onBattery; }
    void set(bool saver, std::optional<bool> battery)
    {
        powerSaver = saver;
        onBattery = battery;
        Q_EMIT changed();
    }
    bool powerSaver = false;
    std::optional<bool> onBattery = false;
};

// The facade over test settings, a scripted model (or none), fake power state and a manual clock.
struct Bed {
    explicit Bed(bool withModel = true)
    {
        LumrikIntelligence::Environment environment{settings};
        if (withModel)
            environment.model = [this] { return &model; };
        environment.scheduler = &scheduler;
        environment.power = &power;
        environment.isSuspended = [this] { return suspended(); };
        intelligence = std::make_unique<LumrikIntelligence>(std::move(environment));
        intelligence->start();
    }
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptedModel model{scheduler};
    FakePower power;
    test::ObservedValue<bool> suspended;
    std::unique_ptr<LumrikIntelligence> intelligence;
};

const QDateTime kNoon(QDate(2026, 3, 7), QTime(12, 0), QTimeZone::utc());

} // namespace

TEST(LumrikIntelligenceTest, WithoutAModelSaysSoAndKeepsTheFeaturesThatNeedNone)
{
    Bed bed(false);
    EXPECT_EQ(bed.intelligence->status(), IntelligenceStatus::NoModel);
    EXPECT_TRUE(intelligenceStatusDetail(IntelligenceStatus::NoModel).contains(QStringLiteral("Translate")));
    EXPECT_TRUE(bed.intelligence->allows(IntelligenceFeature::ClipboardSuggestions));
    EXPECT_TRUE(bed.intelligence->allows(IntelligenceFeature::Translate));
    EXPECT_FALSE(bed.intelligence->allows(IntelligenceFeature::Summaries));
    EXPECT_FALSE(bed.intelligence->canRun(IntelligenceFeature::ClipboardSuggestions));
    EXPECT_EQ(bed.intelligence->blockReason(IntelligenceFeature::ClipboardSuggestions),
              QStringLiteral("model noModel"));
    std::optional<std::optional<IntelligenceInsight>> answer;
    bed.intelligence->eventInsight(QStringLiteral("Lunch tomorrow"), std::nullopt, kNoon,
                                   [&](auto insight) { answer = insight; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
    EXPECT_EQ(bed.intelligence->builtEngine(), nullptr);

    bed.settings.intelligenceEnabled.set(false);
    for (auto feature : {IntelligenceFeature::ClipboardSuggestions, IntelligenceFeature::Translate,
                         IntelligenceFeature::TextFromImages})
        EXPECT_FALSE(bed.intelligence->allows(feature));
}

TEST(LumrikIntelligenceTest, RunConditionsPauseTheModelInTheirOrder)
{
    struct Case {
        const char* name;
        bool suspended;
        bool powerSaver;
        std::optional<bool> onBattery;
        IntelligenceRunPolicy policy;
        std::optional<IntelligencePause> pause;
    };
    const auto always = IntelligenceRunPolicy::Always;
    const auto charging = IntelligenceRunPolicy::WhenCharging;
    const Case cases[] = {
        {"locked and power saver", true, true, false, always, IntelligencePause::Suspended},
        {"power saver", false, true, false, always, IntelligencePause::LowPowerMode},
        {"battery, always", false, false, true, always, std::nullopt},
        {"battery, when charging", false, false, true, charging, IntelligencePause::OnBattery},
        {"mains, when charging", false, false, false, charging, std::nullopt},
        {"unreadable, when charging", false, false, std::nullopt, charging, std::nullopt},
    };
    for (const auto& c : cases) {
        Bed bed;
        bed.suspended.set(c.suspended);
        bed.power.powerSaver = c.powerSaver;
        bed.power.onBattery = c.onBattery;
        bed.settings.intelligenceRunPolicy.set(c.policy);
        EXPECT_EQ(bed.intelligence->pause(), c.pause) << c.name;
        EXPECT_EQ(bed.intelligence->canRun(IntelligenceFeature::Summaries), !c.pause) << c.name;
    }
    IntelligenceConditions hot;
    hot.thermalState = IntelligenceConditions::Thermal::Serious;
    hot.isOnBattery = true;
    EXPECT_EQ(hot.pause(), IntelligencePause::Thermal);
    hot.thermalState = IntelligenceConditions::Thermal::Fair;
    EXPECT_EQ(hot.pause(), std::nullopt);
}

TEST(LumrikIntelligenceTest, APauseOrASwitchGoingOffStopsModelWork)
{
    Bed bed;
    std::optional<QString> summary = QStringLiteral("unanswered");
    std::optional<IntelligenceInsight> insight;
    bool insightAnswered = false;
    bed.intelligence->summary(QStringLiteral("a long text"), [&](auto text) { summary = text; });
    bed.intelligence->eventInsight(QStringLiteral("Lunch tomorrow at noon"), std::nullopt, kNoon,
                                   [&](auto got) {
                                       insight = got;
                                       insightAnswered = true;
                                   });
    bed.settings.intelligenceSummaries.set(false);
    bed.scheduler.runDue();
    EXPECT_EQ(summary, std::nullopt);
    EXPECT_FALSE(insightAnswered); // the copy reading waits on

    bed.power.set(true, false);
    bed.scheduler.runDue();
    EXPECT_TRUE(insightAnswered);
    EXPECT_EQ(bed.model.cancelled.size(), 2);
    EXPECT_FALSE(bed.intelligence->canRun(IntelligenceFeature::ClipboardSuggestions));
    EXPECT_EQ(bed.intelligence->blockReason(IntelligenceFeature::ClipboardSuggestions),
              QStringLiteral("paused (lowPowerMode)"));

    bed.power.set(false, false);
    bed.settings.intelligenceEnabled.set(false);
    EXPECT_EQ(bed.model.releases, 1); // the engine was reset
}

TEST(LumrikIntelligenceTest, ReadingsAreKeyedByDayAndLimitedInLength)
{
    Bed bed;
    const QString text = QStringLiteral("Lunch with Alex tomorrow at 1");
    IntelligenceInsight reading{IntelligenceInsightKind::Event,
                                IntelligenceEventDraft{QStringLiteral("Lunch"), {}, {}, {}, {}}};
    bed.model.script(text, {IntelligenceOutput{reading}, 1});
    std::optional<IntelligenceInsight> got;
    for (const auto& day : {kNoon, kNoon, kNoon.addDays(1)}) {
        bed.intelligence->eventInsight(text, std::nullopt, day, [&](auto insight) { got = insight; });
        bed.scheduler.advance(1);
        EXPECT_EQ(got, reading);
    }
    EXPECT_EQ(bed.model.requests.size(), 2); // the same day came from the cache
    EXPECT_EQ(LumrikIntelligence::eventKey(text, kNoon).task, QStringLiteral("event:2026-3-7"));

    bool answered = false;
    bed.intelligence->eventInsight(QString(601, QLatin1Char('x')), std::nullopt, kNoon,
                                   [&](auto insight) { answered = !insight; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(bed.model.requests.size(), 2);
}

TEST(LumrikIntelligenceTest, SummariesAreShortenedAtALateWhitespace)
{
    const QString late = QString(3500, QLatin1Char('a')) + QLatin1Char(' ') + QString(1499, QLatin1Char('b'));
    const QString early = QString(100, QLatin1Char('a')) + QLatin1Char(' ') + QString(4899, QLatin1Char('b'));
    EXPECT_EQ(LumrikIntelligence::shortenedAtWhitespace(late, 4000, 2001), QString(3500, QLatin1Char('a')));
    EXPECT_EQ(LumrikIntelligence::shortenedAtWhitespace(early, 4000, 2001).size(), 4000);
    EXPECT_EQ(LumrikIntelligence::shortenedAtWhitespace(QString(5000, QLatin1Char('c')), 4000, 2001).size(),
              4000);
    EXPECT_EQ(LumrikIntelligence::shortenedAtWhitespace(QStringLiteral("short"), 4000, 2001),
              QStringLiteral("short"));

    Bed bed;
    const QString answer = QString(120, QLatin1Char('s')) + QLatin1Char(' ') + QString(79, QLatin1Char('t'));
    bed.model.script(QStringLiteral("text"), {IntelligenceOutput{answer}, 1});
    std::optional<QString> got;
    bed.intelligence->summary(QStringLiteral("text"), [&](auto text) { got = text; });
    bed.scheduler.advance(1);
    EXPECT_EQ(got, QString(120, QLatin1Char('s')));
}

TEST(LumrikIntelligenceTest, SystemLanguageDropsTheRegion)
{
    EXPECT_EQ(LumrikIntelligence::systemLanguage({QStringLiteral("en-GB")}, QStringLiteral("de_DE")),
              QStringLiteral("en"));
    EXPECT_EQ(LumrikIntelligence::systemLanguage({QStringLiteral("zh-Hans-CN")}, {}),
              QStringLiteral("zh-Hans"));
    EXPECT_EQ(LumrikIntelligence::systemLanguage({}, QStringLiteral("fr_CA")), QStringLiteral("fr"));
    // A session in the C locale (LANG=C.UTF-8) translates into English, not into "c".
    EXPECT_EQ(LumrikIntelligence::systemLanguage({QStringLiteral("C")}, QStringLiteral("C")),
              QStringLiteral("en"));
    EXPECT_EQ(LumrikIntelligence::systemLanguage({}, QStringLiteral("POSIX")), QStringLiteral("en"));
}
