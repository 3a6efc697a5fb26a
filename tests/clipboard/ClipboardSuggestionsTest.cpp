#include "FakeClipboardMonitor.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardItem.h"
#include "clipboard/ClipboardSuggestions.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using lumrik::test::FakeClipboardMonitor;

namespace {

const QDateTime kStart(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());
const QString kJSON = QStringLiteral("{\"dentist\":[1,2],\"ok\":true}");
const QString kSpanish = QStringLiteral(
    "El ayuntamiento ha decidido cerrar la biblioteca municipal durante las obras de reforma, que "
    "durarán varios meses, y los vecinos podrán usar mientras tanto la sala del centro cultural.");

// The engine over a real history (a fake clipboard), a manual clock and scheduler and a real notch
// notification centre; the actions' outlets are recorded.
struct Engine {
    ManualClock clock{kStart};
    ManualScheduler scheduler{clock};
    FakeClipboardMonitor monitor;
    ClipboardHistory history{{monitor, scheduler, clock, nullptr, [] { return false; }, nullptr, {}}};
    test::SilentSoundPlayer sounds;
    test::SilentAnnouncer announcer;
    NotchNotificationCenter center{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                   announcer};
    std::unique_ptr<ClipboardSuggestions> suggestions = std::make_unique<ClipboardSuggestions>();
    QList<ClipboardEventDraft> addedEvents;
    bool enabled = true;
    bool calendarUsable = true;

    explicit Engine(const std::function<void(ClipboardSuggestions::BannerServices&)>& adjust = {})
    {
        ClipboardSuggestions::BannerServices services;
        services.scheduler = &scheduler;
        services.clock = &clock;
        services.center = &center;
        services.isEnabled = [this] { return enabled; };
        services.calendarUsable = [this] { return calendarUsable; };
        services.addEvent = [this](const ClipboardEventDraft& draft) {
            addedEvents << draft;
            return true;
        };
        services.translate = [](const QString&, const QString&, const QString&,
                                std::function<void(QString)> done) { done(QStringLiteral("translated")); };
        if (adjust)
            adjust(services);
        suggestions->setBannerServices(services);
        history.setEnabled(true);
        suggestions->attach(history);
    }

    // Another program copies text; the history takes it 0.75 s later.
    ClipboardItem copy(const QString& text)
    {
        monitor.copyText(text);
        scheduler.advance(ClipboardHistory::kTickDelay);
        return history.items().first();
    }
    // Lets copying settle and waits for the reading of item.
    void settle(const ClipboardItem& item)
    {
        const quint64 revision = suggestions->revision();
        scheduler.advance(ClipboardSuggestions::kSettleSeconds);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return suggestions->revision() != revision && suggestions->suggestion(item.fingerprint); },
            10000));
    }
    std::optional<NotchNotification> banner() const
    {
        const auto& current = center.queue().current;
        if (current && current->key() == QLatin1String(ClipboardSuggestions::kBannerKey))
            return *current;
        return std::nullopt;
    }
};

} // namespace

TEST(ClipboardSuggestionsEngine, OnlyTheLastCopyOfABurstIsReadAfterItSettles)
{
    Engine e;
    const ClipboardItem first = e.copy(QStringLiteral("first"));
    e.scheduler.advance(0.1);
    const ClipboardItem second = e.copy(QStringLiteral("second"));
    e.scheduler.advance(0.1);
    const ClipboardItem json = e.copy(kJSON);
    e.scheduler.advance(ClipboardSuggestions::kSettleSeconds - 0.01);
    EXPECT_TRUE(e.suggestions->isSettling());
    EXPECT_FALSE(e.suggestions->suggestion(json.fingerprint));
    e.settle(json);
    EXPECT_FALSE(e.suggestions->suggestion(first.fingerprint));
    EXPECT_FALSE(e.suggestions->suggestion(second.fingerprint));
    EXPECT_FALSE(e.suggestions->isSettling());

    const auto banner = e.banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->title, QStringLiteral("Tidy this JSON?"));
    EXPECT_EQ(e.suggestions->actions(json), QList<ClipboardAction>{ClipboardAction::Tidy});
}

TEST(ClipboardSuggestionsEngine, ADatedCopyOffersItsEventAndTheButtonAddsIt)
{
    Engine e;
    const ClipboardItem item = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
    e.settle(item);
    const auto banner = e.banner();
    ASSERT_TRUE(banner && banner->action);
    EXPECT_TRUE(banner->title.startsWith(QStringLiteral("Add \u201c"))) << banner->title.toStdString();
    EXPECT_EQ(e.suggestions->actions(item), QList<ClipboardAction>{ClipboardAction::AddToCalendar});

    banner->action->perform();
    ASSERT_EQ(e.addedEvents.size(), 1);
    EXPECT_EQ(e.addedEvents.first().start.toUTC(),
              QDateTime(QDate(2026, 12, 17), QTime(13, 0), QTimeZone::systemTimeZone()).toUTC());

    // No calendar to add to: neither chip nor banner.
    e.calendarUsable = false;
    EXPECT_TRUE(e.suggestions->actions(item).isEmpty());
    EXPECT_FALSE(e.suggestions->bannerKind(item, false));
}

TEST(ClipboardSuggestionsEngine, LumriksOwnResultGetsNoBanner)
{
    Engine e;
    const ClipboardItem json = e.copy(kJSON);
    e.settle(json);
    ASSERT_TRUE(e.banner());
    e.center.dismiss();

    e.suggestions->perform(json, ClipboardAction::Tidy);
    ASSERT_EQ(e.monitor.writes, 1);
    const ClipboardItem tidied = e.history.items().first();
    EXPECT_NE(tidied.text, kJSON);
    EXPECT_TRUE(e.suggestions->isOwnResult(tidied.fingerprint));
    // The tidied copy is read like any other, its chips stay, but it is never offered in the notch.
    e.clock.advance(ClipboardBannerGate::kPerTextSeconds);
    e.settle(tidied);
    EXPECT_FALSE(e.banner());
    EXPECT_FALSE(e.suggestions->isBannerPending());

    // Only the last eight results count as own.
    for (size_t i = 1; i <= ClipboardSuggestions::kMaxOwnResults; ++i)
        e.suggestions->addOwnResult(i);
    EXPECT_FALSE(e.suggestions->isOwnResult(tidied.fingerprint));
    EXPECT_TRUE(e.suggestions->isOwnResult(1));
}

TEST(ClipboardSuggestionsEngine, TranslateOnlyWhereThePairIsInstalled)
{
    for (const bool installed : {true, false}) {
        Engine e([installed](ClipboardSuggestions::BannerServices& services) {
            services.canTranslate = [installed](const QString& from, const QString& to) {
                return installed && from == QLatin1String("es") && to == QLatin1String("en");
            };
        });
        const ClipboardItem item = e.copy(kSpanish);
        e.settle(item);
        const ClipboardSuggestion* suggestion = e.suggestions->suggestion(item.fingerprint);
        ASSERT_TRUE(suggestion && suggestion->analysis) << installed;
        ASSERT_EQ(suggestion->analysis->language, QStringLiteral("es"));
        EXPECT_EQ(suggestion->canTranslate, installed);
        EXPECT_EQ(e.suggestions->actions(item).contains(ClipboardAction::Translate), installed);
        EXPECT_EQ(e.banner().has_value(), installed);
        if (!installed)
            continue;
        e.suggestions->perform(item, ClipboardAction::Translate);
        EXPECT_EQ(e.history.items().first().text, QStringLiteral("translated"));
    }
}

TEST(ClipboardSuggestionsEngine, SwitchedOffOrRemovedCopiesAreNotRead)
{
    Engine e;
    e.enabled = false;
    const ClipboardItem off = e.copy(kJSON);
    EXPECT_FALSE(e.suggestions->isSettling());
    e.enabled = true;

    // Read, then removed from the history: its suggestion goes with it.
    const ClipboardItem json = e.copy(QStringLiteral("[1, 2, 3]"));
    e.settle(json);
    ASSERT_TRUE(e.suggestions->suggestion(json.fingerprint));
    e.history.clear();
    EXPECT_FALSE(e.suggestions->suggestion(json.fingerprint));
    EXPECT_FALSE(e.suggestions->suggestion(off.fingerprint));

    // Cleared while settling: nothing is read.
    e.copy(kJSON);
    EXPECT_TRUE(e.suggestions->isSettling());
    e.history.clear();
    EXPECT_FALSE(e.suggestions->isSettling());
}

TEST(ClipboardSuggestionsEngine, ChipsFollowTheSuggestionAndTheSwitches)
{
    Engine e;
    ClipboardItem image = ClipboardItem::forText(QString(), kStart);
    image.kind = ClipboardItem::Kind::Image;
    image.fingerprint = 7;
    e.suggestions->setSuggestion(7, ClipboardSuggestion{true, {}, {}, false});
    EXPECT_EQ(e.suggestions->actions(image), QList<ClipboardAction>{ClipboardAction::TextFromImage});

    ClipboardItem dated = ClipboardItem::forText(QStringLiteral("Dentist on Friday"), kStart);
    dated.fingerprint = 8;
    ClipboardEventDraft draft;
    draft.title = QStringLiteral("Dentist");
    draft.start = kStart;
    draft.end = kStart.addDays(1);
    draft.isAllDay = true;
    ClipboardTextAnalysis analysis;
    analysis.isForeignLanguage = true;
    analysis.language = QStringLiteral("de");
    e.suggestions->setSuggestion(8, ClipboardSuggestion{false, analysis, draft, true});
    // An all-day draft the model has not read gets no chip.
    EXPECT_EQ(e.suggestions->actions(dated), QList<ClipboardAction>{ClipboardAction::Translate});
    draft.isRefined = true;
    e.suggestions->setSuggestion(8, ClipboardSuggestion{false, analysis, draft, true});
    EXPECT_EQ(e.suggestions->actions(dated),
              (QList<ClipboardAction>{ClipboardAction::AddToCalendar, ClipboardAction::Translate}));

    e.enabled = false;
    EXPECT_TRUE(e.suggestions->actions(dated).isEmpty());
}
