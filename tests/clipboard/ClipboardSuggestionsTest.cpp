/*
 * Copies text onto a fake clipboard, lets a real history take it, and checks what the suggestion
 * engine makes of it: the chips of an item, the banner in the notch and the result shown on the
 * card. Two kinds of time are in play. Pauses pass when the manual scheduler is advanced, while a
 * reading finishes in real time, so a test first advances the scheduler and then waits on the Qt
 * event loop. Translator, text recognizer, model and calendar are callbacks; some answer at once,
 * others are kept by the test and answered later, which holds an action halfway.
 */
#include "FakeClipboardMonitor.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardItem.h"
#include "clipboard/ClipboardSuggestions.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using lumrik::test::FakeClipboardMonitor;

namespace {

const QDateTime kStart(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());
// Valid JSON on a single line, so tidying has something to change; text that is already tidy would
// give no suggestion to test.
const QString kJSON = QStringLiteral("{\"dentist\":[1,2],\"ok\":true}");
// Prose long enough for its language to be read as es, which the translation tests depend on.
const QString kSpanish = QStringLiteral(
    "El ayuntamiento ha decidido cerrar la biblioteca municipal durante las obras de reforma, que "
    "durarán varios meses, y los vecinos podrán usar mientras tanto la sala del centro cultural.");

// The engine over a real history (a fake clipboard), a manual clock and scheduler and a real notch
// notification centre; the actions' outlets are recorded.
struct Engine {
    // Members are built from top to bottom and destroyed in reverse. The scheduler refers to the
    // clock, the history to monitor, scheduler and clock, and the suggestions come after the
    // history and the centre they work with, so they are destroyed before them. Keep that order
    // when adding a member.
    ManualClock clock{kStart};
    ManualScheduler scheduler{clock};
    FakeClipboardMonitor monitor;
    ClipboardHistory history{{monitor, scheduler, clock, nullptr, [] { return false; }, {}, {}}};
    test::SilentSoundPlayer sounds;
    test::SilentAnnouncer announcer;
    NotchNotificationCenter center{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                   announcer};
    NotchTourSamples tourSamples;
    std::unique_ptr<ClipboardSuggestions> suggestions = std::make_unique<ClipboardSuggestions>(tourSamples);
    QList<ClipboardEventDraft> addedEvents;
    // The service callbacks read these two switches when they are called, so a test can flip them
    // after construction and the next query sees the new value.
    bool enabled = true;
    bool calendarUsable = true;
    // One entry per request to open the page, holding the fingerprint of the card to show. An
    // empty list proves that an action stayed quiet.
    QList<size_t> reveals;
    // The calendar's answer to the next addEvent call. The draft is recorded whatever the answer,
    // so addedEvents counts attempts, not successes.
    ClipboardActions::AddEventOutcome addOutcome = ClipboardActions::AddEventOutcome::Added;

    // The services are filled with defaults first and then passed to adjust, which can replace one
    // of them or supply one that has no default here, such as canTranslate, recognize or
    // eventInsight.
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
            return addOutcome;
        };
        services.reveal = [this](size_t fingerprint) { reveals << fingerprint; };
        // Answers before it returns, so the translation is on the card as soon as perform comes
        // back. Tests that need to look at the busy state replace this callback with one that
        // keeps done.
        services.translate = [](const QString&, const QString&, const QString&,
                                std::function<void(ClipboardTranslator::Outcome)> done) {
            done({ClipboardTranslator::Kind::Translated, QStringLiteral("translated")});
        };
        // Calling an empty std::function throws std::bad_function_call, and the default argument
        // is empty.
        if (adjust)
            adjust(services);
        // The services are handed over before the history is attached, so no copy can reach the
        // engine while it still lacks its scheduler, clock and centre.
        suggestions->setBannerServices(services);
        history.setEnabled(true);
        suggestions->attach(history);
    }

    // Another program copies text; the history takes it 0.75 s later.
    ClipboardItem copy(const QString& text)
    {
        // Advancing by the tick delay gets the text into the history but does not finish the
        // settling pause, so nothing has been read yet on return. The newest item comes first. It
        // is returned by value, so a test can go on using its fingerprint after the history has
        // been cleared.
        monitor.copyText(text);
        scheduler.advance(ClipboardHistory::kTickDelay);
        return history.items().first();
    }
    // Lets copying settle and waits for the reading of item.
    void settle(const ClipboardItem& item)
    {
        // The revision is taken before time moves, since the reading may finish at any moment
        // afterwards. The wait then asks for both a new revision and a suggestion for this item: a
        // suggestion left from an earlier reading, or a change that concerns another item, does
        // not end it.
        const quint64 revision = suggestions->revision();
        scheduler.advance(ClipboardSuggestions::kSettleSeconds);
        // The limit is 10 seconds of real time, during which Qt events are processed. A failed
        // ASSERT returns from settle alone, not from the calling test, so tests check what they
        // need again afterwards.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return suggestions->revision() != revision && suggestions->suggestion(item.fingerprint); },
            10000));
    }
    std::optional<NotchNotification> banner() const
    {
        // The centre may be showing nothing or some other notification; both count as no banner.
        // The result is a copy, so its action can still be performed after the queue has changed.
        const auto& current = center.queue().current;
        if (current && current->key() == QLatin1String(ClipboardSuggestions::kBannerKey))
            return *current;
        return std::nullopt;
    }
};

} // namespace

// Each copy takes 0.75 s to reach the history and 0.1 s passes in between, so the items arrive
// 0.85 s apart. The settling pause has to be longer than that and start again with each arrival,
// or the first text would be read before the second came.
TEST(ClipboardSuggestionsEngine, OnlyTheLastCopyOfABurstIsReadAfterItSettles)
{
    Engine e;
    const ClipboardItem first = e.copy(QStringLiteral("first"));
    e.scheduler.advance(0.1);
    const ClipboardItem second = e.copy(QStringLiteral("second"));
    e.scheduler.advance(0.1);
    const ClipboardItem json = e.copy(kJSON);
    // Stops 0.01 s short of the pause to show that nothing is read early. The settle call below
    // advances by a whole pause more, which carries the scheduler past the end.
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
    // The whole list is compared, so a second chip on plain JSON would fail here too.
    EXPECT_EQ(e.suggestions->actions(json), QList<ClipboardAction>{ClipboardAction::Tidy});
}

// Follows a date from the copied text to the calendar: reading, banner, button, recorded draft,
// and then the card that reports the added event.
TEST(ClipboardSuggestionsEngine, ADatedCopyOffersItsEventAndTheButtonAddsIt)
{
    Engine e;
    const ClipboardItem item = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
    e.settle(item);
    const auto banner = e.banner();
    // The action is optional in a notification, so it is checked before its title and its callback
    // are used.
    ASSERT_TRUE(banner && banner->action);
    EXPECT_TRUE(banner->title.startsWith(QStringLiteral("Add \u201c"))) << banner->title.toStdString();
    EXPECT_EQ(banner->action->title, QStringLiteral("Add"));
    EXPECT_EQ(e.suggestions->actions(item), QList<ClipboardAction>{ClipboardAction::AddToCalendar});

    // The banner asked; its one button adds the event and opens the page at the card that says so.
    banner->action->perform();
    ASSERT_EQ(e.addedEvents.size(), 1);
    // The clock stands at 16 December, so tomorrow is the 17th. The hour 1pm is meant in the zone
    // of the computer running the test, not in the clock's UTC, so both sides are converted to UTC
    // before they are compared.
    EXPECT_EQ(e.addedEvents.first().start.toUTC(),
              QDateTime(QDate(2026, 12, 17), QTime(13, 0), QTimeZone::systemTimeZone()).toUTC());
    // The page is opened through the reveal service, and the engine also remembers the same
    // fingerprint as its focus request, so the page can find the card.
    EXPECT_EQ(e.reveals, QList<size_t>{item.fingerprint});
    EXPECT_EQ(e.suggestions->focusRequest(), item.fingerprint);
    const auto& result = e.suggestions->suggestion(item.fingerprint)->result;
    ASSERT_TRUE(result && std::holds_alternative<ClipboardActionResult::EventAdded>(result->value));

    // No calendar to add to: neither chip nor banner.
    e.calendarUsable = false;
    // The item is not read again here. Chips and banner kind are worked out on each query from the
    // stored suggestion and the current answer of calendarUsable, so losing the calendar takes
    // effect at once.
    EXPECT_TRUE(e.suggestions->actions(item).isEmpty());
    EXPECT_FALSE(e.suggestions->bannerKind(item, false));
}

// The chip proposes; the panel's Add adds. A banner whose add could not be done leaves what to do on the
// card: the proposal again while access is being asked for, the failure otherwise; nothing goes unsaid.
TEST(ClipboardSuggestionsEngine, AnEventTheBannerCouldNotAddStaysOnTheCard)
{
    using Outcome = ClipboardActions::AddEventOutcome;
    Engine e;
    const ClipboardItem item = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
    e.settle(item);
    // The chip puts a proposal on the card and leaves the calendar alone; confirmEvent is what
    // calls addEvent. The banner's button further down goes to the calendar in one step, because
    // the banner has already put the question.
    e.suggestions->perform(item, ClipboardAction::AddToCalendar);
    EXPECT_TRUE(e.addedEvents.isEmpty());
    e.suggestions->confirmEvent(item.fingerprint);
    EXPECT_EQ(e.addedEvents.size(), 1);
    // Removes the EventAdded result, so the outcomes below start from a card without one.
    e.suggestions->closeResult(item.fingerprint);

    const auto banner = e.banner();
    ASSERT_TRUE(banner && banner->action);
    // With AskedForAccess the user can try again once access is given, so the proposal stays on
    // the card. Failed and Denied end in a message instead.
    const struct {
        Outcome outcome;
        bool proposal;
    } cases[] = {{Outcome::AskedForAccess, true}, {Outcome::Failed, false}, {Outcome::Denied, false}};
    for (const auto& c : cases) {
        e.addOutcome = c.outcome;
        // The same copied action is performed three times with different answers. Each press
        // replaces the result of the one before, which is why the result is looked up again in
        // each round.
        banner->action->perform();
        const auto& result = e.suggestions->suggestion(item.fingerprint)->result;
        ASSERT_TRUE(result);
        EXPECT_EQ(std::holds_alternative<ClipboardActionResult::Event>(result->value), c.proposal);
        EXPECT_EQ(std::holds_alternative<ClipboardActionResult::Message>(result->value), !c.proposal);
    }
}

// Tidying writes to the clipboard, and the history takes that text as a new item. Without a record
// of its own results, the engine would offer a banner for text it had just produced.
TEST(ClipboardSuggestionsEngine, LumriksOwnResultGetsNoBanner)
{
    Engine e;
    const ClipboardItem json = e.copy(kJSON);
    e.settle(json);
    ASSERT_TRUE(e.banner());
    // Clears the banner for the original JSON, so that a banner found later can only be a new one.
    e.center.dismiss();

    e.suggestions->perform(json, ClipboardAction::Tidy);
    ASSERT_EQ(e.monitor.writes, 1);
    // The tidied text is the first item right after perform, without the scheduler being advanced:
    // the engine's own write does not wait for the history's tick.
    const ClipboardItem tidied = e.history.items().first();
    EXPECT_NE(tidied.text, kJSON);
    EXPECT_TRUE(e.suggestions->isOwnResult(tidied.fingerprint));
    // The tidied copy is read like any other, its chips stay, but it is never offered in the notch.
    e.clock.advance(ClipboardBannerGate::kPerTextSeconds);
    // The clock has just been moved on by the gate's pause per text, so that pause cannot be what
    // keeps the banner away. What is left to hold it back is the record of own results.
    e.settle(tidied);
    EXPECT_FALSE(e.banner());
    EXPECT_FALSE(e.suggestions->isBannerPending());

    // Only the last eight results count as own.
    for (size_t i = 1; i <= ClipboardSuggestions::kMaxOwnResults; ++i)
        e.suggestions->addOwnResult(i);
    // The fingerprints 1 to 8 fill the list. The tidied one was the oldest and has been pushed
    // out, while 1, the oldest of the new ones, is still there.
    EXPECT_FALSE(e.suggestions->isOwnResult(tidied.fingerprint));
    EXPECT_TRUE(e.suggestions->isOwnResult(1));
}

TEST(ClipboardSuggestionsEngine, TranslateOnlyWhereThePairIsInstalled)
{
    for (const bool installed : {true, false}) {
        // A new engine for each round, since canTranslate has to be in place before the text is
        // read: its answer is stored in the suggestion as canTranslate.
        Engine e([installed](ClipboardSuggestions::BannerServices& services) {
            services.canTranslate = [installed](const QString& from, const QString& to) {
                return installed && from == QLatin1String("es") && to == QLatin1String("en");
            };
        });
        const ClipboardItem item = e.copy(kSpanish);
        e.settle(item);
        const ClipboardSuggestion* suggestion = e.suggestions->suggestion(item.fingerprint);
        ASSERT_TRUE(suggestion && suggestion->analysis) << installed;
        // An assertion, because the pair check only compares es and en. With another language
        // read, the round with installed set to true would fail for the wrong reason.
        ASSERT_EQ(suggestion->analysis->language, QStringLiteral("es"));
        EXPECT_EQ(suggestion->canTranslate, installed);
        EXPECT_EQ(e.suggestions->actions(item).contains(ClipboardAction::Translate), installed);
        // Without the pair, the text is still read and its language known, but neither a chip nor
        // a banner offers what could not be done.
        EXPECT_EQ(e.banner().has_value(), installed);
        if (!installed)
            continue;
        // The translation shows in the card; only its Copy puts it on the clipboard.
        e.suggestions->perform(item, ClipboardAction::Translate);
        EXPECT_EQ(e.suggestions->suggestion(item.fingerprint)->result,
                  (ClipboardActionResult{ClipboardActionResult::Translation{
                      QStringLiteral("translated"), QStringLiteral("es"), QStringLiteral("en")}}));
        // No write has happened although the translation is on show. copyResult makes the first
        // one, and the history has the text straight away.
        EXPECT_EQ(e.monitor.writes, 0);
        e.suggestions->copyResult(item.fingerprint);
        EXPECT_EQ(e.history.items().first().text, QStringLiteral("translated"));
    }
}

TEST(ClipboardSuggestionsEngine, SwitchedOffOrRemovedCopiesAreNotRead)
{
    Engine e;
    // The switch is off when the copy arrives, so no settling pause begins. The history itself
    // keeps working and takes the text, since it has its own switch.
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
    // Clearing the history ends the pending pause as well. Otherwise the engine would go on to
    // read a text that the user had just removed.
    EXPECT_FALSE(e.suggestions->isSettling());
}

// Sets suggestions directly instead of reading text, so that each input of the chip rules can be
// varied alone. The fingerprints 7 and 8 are made up to keep the two items apart.
TEST(ClipboardSuggestionsEngine, ChipsFollowTheSuggestionAndTheSwitches)
{
    Engine e;
    ClipboardItem image = ClipboardItem::forText(QString(), kStart);
    image.kind = ClipboardItem::Kind::Image;
    image.fingerprint = 7;
    // Fields go by position: the first flag offers the text of an image, then come the text
    // analysis, the event draft and canTranslate. The last two, the state of a running or finished
    // action, stay empty.
    e.suggestions->setSuggestion(7, ClipboardSuggestion{true, {}, {}, false, {}, {}});
    EXPECT_EQ(e.suggestions->actions(image), QList<ClipboardAction>{ClipboardAction::TextFromImage});

    ClipboardItem dated = ClipboardItem::forText(QStringLiteral("Dentist on Friday"), kStart);
    dated.fingerprint = 8;
    ClipboardEventDraft draft;
    draft.title = QStringLiteral("Dentist");
    draft.start = kStart;
    draft.end = kStart.addDays(1);
    // An all-day draft comes from a phrase without a time, such as Friday alone. It gets its chip
    // only once isRefined says that the model has read it.
    draft.isAllDay = true;
    ClipboardTextAnalysis analysis;
    analysis.isForeignLanguage = true;
    analysis.language = QStringLiteral("de");
    e.suggestions->setSuggestion(8, ClipboardSuggestion{false, analysis, draft, true, {}, {}});
    // An all-day draft the model has not read gets no chip.
    EXPECT_EQ(e.suggestions->actions(dated), QList<ClipboardAction>{ClipboardAction::Translate});
    // The suggestion holds its own copy of the draft, so changing the local one has no effect
    // until setSuggestion is called again.
    draft.isRefined = true;
    e.suggestions->setSuggestion(8, ClipboardSuggestion{false, analysis, draft, true, {}, {}});
    // The order is part of the check: the calendar chip stands before the translation.
    EXPECT_EQ(e.suggestions->actions(dated),
              (QList<ClipboardAction>{ClipboardAction::AddToCalendar, ClipboardAction::Translate}));

    e.enabled = false;
    EXPECT_TRUE(e.suggestions->actions(dated).isEmpty());
}

namespace {

// An item with a suggestion of its own, not read from the clipboard.
ClipboardItem seeded(Engine& e, const QString& text, ClipboardSuggestion suggestion)
{
    // Copying supplies a real fingerprint that the history knows. The settling pause is not run
    // out here, so no reading replaces the given suggestion, as long as the test does not advance
    // the scheduler that far.
    const ClipboardItem item = e.copy(text);
    e.suggestions->setSuggestion(item.fingerprint, std::move(suggestion));
    return item;
}

} // namespace

TEST(ClipboardSuggestionsEngine, AnActionRunsOnceShowsItsResultAndItsChipClosesIt)
{
    // Keeps the translator's callback, so the test decides when the answer comes. It is declared
    // before the engine, whose service refers to it, and so outlives it.
    std::function<void(ClipboardTranslator::Outcome)> translated;
    Engine e([&](ClipboardSuggestions::BannerServices& services) {
        services.translate = [&](const QString&, const QString&, const QString&,
                                 std::function<void(ClipboardTranslator::Outcome)> done) {
            translated = std::move(done);
        };
    });
    ClipboardTextAnalysis analysis;
    analysis.language = QStringLiteral("es");
    analysis.isForeignLanguage = true;
    const ClipboardItem item = seeded(e, kSpanish, ClipboardSuggestion{false, analysis, {}, true, {}, {}});
    // Looks the suggestion up afresh on each use, since a result or a new reading may replace the
    // stored one and leave an older pointer dangling.
    const auto suggestion = [&] { return e.suggestions->suggestion(item.fingerprint); };

    e.suggestions->perform(item, ClipboardAction::Translate);
    ASSERT_TRUE(translated);
    EXPECT_EQ(suggestion()->busyAction, ClipboardAction::Translate);
    EXPECT_FALSE(suggestion()->result);
    // One action at a time per item.
    auto first = std::exchange(translated, {});
    e.suggestions->perform(item, ClipboardAction::Translate);
    EXPECT_FALSE(translated);

    // A failure is a message; the same chip runs again (a message belongs to no action).
    first({ClipboardTranslator::Kind::Failed, {}});
    EXPECT_FALSE(suggestion()->busyAction);
    ASSERT_TRUE(suggestion()->result);
    EXPECT_TRUE(std::holds_alternative<ClipboardActionResult::Message>(suggestion()->result->value));
    // A chip closes the result that belongs to its action. A message belongs to none, so pressing
    // Translate after a failure tries again instead of just closing the message.
    EXPECT_FALSE(ClipboardSuggestions::actionOf(*suggestion()->result));
    e.suggestions->perform(item, ClipboardAction::Translate);
    ASSERT_TRUE(translated);
    // The callback is taken out before it is called, so translated is empty again. The last check
    // of this test relies on that to show that closing the result started nothing.
    std::exchange(translated, {})({ClipboardTranslator::Kind::Translated, QStringLiteral("The town hall")});
    EXPECT_EQ(ClipboardSuggestions::actionOf(*suggestion()->result), ClipboardAction::Translate);
    EXPECT_TRUE(e.reveals.isEmpty());

    // A new reading of the item keeps the result; its chip closes it without running again.
    bool reread = false;
    // Calls the reading directly, without a copy or a pause. The callback reports its end, which
    // comes later through the event loop.
    e.suggestions->captured(item, [&] { reread = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reread; }, 10000));
    EXPECT_TRUE(suggestion()->result);
    // The result on show is a translation, so actionOf matches the pressed chip and the press
    // closes it.
    e.suggestions->perform(item, ClipboardAction::Translate);
    EXPECT_FALSE(suggestion()->result);
    EXPECT_FALSE(translated);
}

TEST(ClipboardSuggestionsEngine, AResultArrivingAfterItsItemLeftIsDropped)
{
    using Outcome = ClipboardTextRecognizer::Outcome;
    std::function<void(Outcome)> recognized;
    Engine e([&](ClipboardSuggestions::BannerServices& services) {
        services.recognize = [&](const QByteArray&, std::function<void(Outcome)> done) {
            recognized = std::move(done);
        };
    });
    // Starts as a text copy, so that its fingerprint is in the history, and is then turned into an
    // image. Only this local item changes. The recognizer here ignores the image bytes, so they
    // need not form a whole picture.
    ClipboardItem image = e.copy(QStringLiteral("stand-in"));
    image.kind = ClipboardItem::Kind::Image;
    image.imageData = QByteArrayLiteral("\x89PNG");
    e.suggestions->setSuggestion(image.fingerprint, ClipboardSuggestion{true, {}, {}, false, {}, {}});
    // With true as the last argument, the recognized text is copied and the card revealed as soon
    // as the answer comes; without it, the answer only shows on the card. Both effects are what
    // must not happen below.
    e.suggestions->perform(image, ClipboardAction::TextFromImage, true);
    ASSERT_TRUE(recognized);
    // The item leaves while the recognizer is still at work. The late answer must find that out
    // for itself: it may not write to the clipboard, open the page or bring the suggestion back.
    e.history.clear();
    recognized(Outcome{ClipboardTextRecognizer::Kind::Text, QStringLiteral("read too late")});
    EXPECT_EQ(e.monitor.writes, 0);
    EXPECT_TRUE(e.reveals.isEmpty());
    EXPECT_FALSE(e.suggestions->suggestion(image.fingerprint));
}

TEST(ClipboardSuggestionsEngine, CopyTextCopiesWhatItReadAtOnce)
{
    using Kind = ClipboardTextRecognizer::Kind;
    using Outcome = ClipboardTextRecognizer::Outcome;
    // A list instead of a single callback, so the size check also shows that each press starts
    // exactly one recognition.
    QList<std::function<void(Outcome)>> recognitions;
    Engine e([&](ClipboardSuggestions::BannerServices& services) {
        services.recognize = [&](const QByteArray&, std::function<void(Outcome)> done) {
            recognitions << done;
        };
    });
    ClipboardItem image = e.copy(QStringLiteral("stand-in"));
    image.kind = ClipboardItem::Kind::Image;
    image.imageData = QByteArrayLiteral("\x89PNG");
    e.suggestions->setSuggestion(image.fingerprint, ClipboardSuggestion{true, {}, {}, false, {}, {}});

    // No text in the picture, and a picture that could not be read, each say so in their own words.
    for (const auto& [kind, said] : {std::pair{Kind::NoText, "No text found in this image."},
                                     std::pair{Kind::Unreadable, "Couldn\u2019t read this image."}}) {
        // The second round can press the same chip without closing anything first, because the
        // message left by the first round belongs to no action.
        e.suggestions->perform(image, ClipboardAction::TextFromImage);
        ASSERT_EQ(recognitions.size(), 1);
        recognitions.takeFirst()(Outcome{kind, {}});
        const auto& result = e.suggestions->suggestion(image.fingerprint)->result;
        ASSERT_TRUE(result);
        const auto* shown = std::get_if<ClipboardActionResult::Message>(&result->value);
        ASSERT_TRUE(shown);
        // The expected texts are UTF-8 literals, one with a typographic apostrophe, so they have
        // to be decoded as UTF-8 before the comparison.
        EXPECT_EQ(shown->text, QString::fromUtf8(said));
        EXPECT_EQ(e.monitor.writes, 0);
    }

    e.suggestions->perform(image, ClipboardAction::TextFromImage, true);
    ASSERT_EQ(recognitions.size(), 1);
    recognitions.takeFirst()(Outcome{Kind::Text, QStringLiteral("INVOICE 42")});
    EXPECT_EQ(e.history.items().first().text, QStringLiteral("INVOICE 42"));
    // The copied text is now an item of its own and is marked as an own result, so it gets no
    // banner. The result itself stays on the card of the image, under the image's fingerprint.
    EXPECT_TRUE(e.suggestions->isOwnResult(e.history.items().first().fingerprint));
    EXPECT_EQ(e.suggestions->suggestion(image.fingerprint)->result,
              ClipboardActionResult{ClipboardActionResult::RecognizedText{QStringLiteral("INVOICE 42")}});
    EXPECT_EQ(e.reveals, QList<size_t>{image.fingerprint});
}

TEST(ClipboardSuggestionsEngine, ConfirmingAnEventEndsByTheCalendarsAnswer)
{
    using Outcome = ClipboardActions::AddEventOutcome;
    using R = ClipboardActionResult;
    // Exactly one of three results is expected for each outcome: the added event, the proposal,
    // or, when both flags are false, a message. Denied, Unavailable and Failed take the last way.
    struct Case {
        Outcome outcome;
        bool added;    // the result turns into the added event
        bool proposal; // the proposal stays on show
    };
    for (const Case c : {Case{Outcome::Added, true, false}, Case{Outcome::AskedForAccess, false, true},
                         Case{Outcome::Denied, false, false}, Case{Outcome::Unavailable, false, false},
                         Case{Outcome::Failed, false, false}}) {
        Engine e;
        e.addOutcome = c.outcome;
        ClipboardEventDraft draft;
        draft.title = QStringLiteral("Dentist");
        draft.start = kStart;
        draft.end = kStart.addSecs(3600);
        const ClipboardItem item =
            seeded(e, QStringLiteral("Dentist at 10"), ClipboardSuggestion{false, {}, draft, false, {}, {}});
        // Nothing to confirm before the proposal.
        e.suggestions->confirmEvent(item.fingerprint);
        EXPECT_TRUE(e.addedEvents.isEmpty());
        e.suggestions->perform(item, ClipboardAction::AddToCalendar);
        e.suggestions->confirmEvent(item.fingerprint);
        // One call per confirmation, even when the calendar refuses: the engine does not try again
        // by itself.
        EXPECT_EQ(e.addedEvents.size(), 1);
        const R::Event proposal{draft};
        const auto& value = e.suggestions->suggestion(item.fingerprint)->result->value;
        EXPECT_EQ(std::holds_alternative<R::EventAdded>(value), c.added) << int(c.outcome);
        EXPECT_EQ(std::holds_alternative<R::Event>(value), c.proposal) << int(c.outcome);
        EXPECT_EQ(std::holds_alternative<R::Message>(value), !c.added && !c.proposal) << int(c.outcome);
    }
}

TEST(ClipboardSuggestionsEngine, ACardWithoutAReadingIsReadAfterItsPauseWithoutABanner)
{
    Engine e;
    // Copying with the switch off is how the test gets two items in the history that have no
    // reading.
    e.enabled = false;
    const ClipboardItem older = e.copy(kJSON);
    const ClipboardItem newer = e.copy(QStringLiteral("[1, 2]"));
    e.enabled = true;

    // Sweeping over the list: only the card the pointer rests on is read.
    e.suggestions->itemAppeared(newer, false);
    // Half the pause has passed when the pointer moves on. The second card replaces the first and
    // starts a full pause of its own. The advance below goes to one and a half pauses from the
    // first card, so the newer item would have been read if its wait had survived.
    e.scheduler.advance(ClipboardSuggestions::kFocusSeconds / 2);
    e.suggestions->itemAppeared(older, false);
    EXPECT_TRUE(e.suggestions->isFocusPending());
    const quint64 revision = e.suggestions->revision();
    e.scheduler.advance(ClipboardSuggestions::kFocusSeconds);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.suggestions->revision() != revision; }, 10000));
    EXPECT_TRUE(e.suggestions->suggestion(older.fingerprint));
    EXPECT_FALSE(e.suggestions->suggestion(newer.fingerprint));
    // A banner asks about something just copied. Resting on an old card is no such occasion, so
    // neither a banner nor a wait for one may follow.
    EXPECT_FALSE(e.banner());
    EXPECT_FALSE(e.suggestions->isBannerPending());

    // Already read, or switched off: no wait at all.
    e.suggestions->itemAppeared(older, false);
    EXPECT_FALSE(e.suggestions->isFocusPending());
    e.enabled = false;
    e.suggestions->itemAppeared(newer, false);
    EXPECT_FALSE(e.suggestions->isFocusPending());

    // A sample of the tour is not in the history but is read all the same.
    e.enabled = true;
    const ClipboardItem sample = ClipboardItem::forText(QStringLiteral("{\"sample\":true}"), kStart);
    e.suggestions->itemAppeared(sample, true);
    // Taken after the card appeared and before time moves, so the change waited for is the reading
    // of the sample.
    const quint64 before = e.suggestions->revision();
    e.scheduler.advance(ClipboardSuggestions::kFocusSeconds);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.suggestions->revision() != before; }, 10000));
    EXPECT_TRUE(e.suggestions->suggestion(sample.fingerprint));
}

namespace {

// An engine whose model may read events; its readings wait in `readings` until answered.
struct ReadingEngine : Engine {
    QList<std::function<void(std::optional<IntelligenceInsight>)>> readings;
    int cancels = 0;

    // This lambda runs inside the base constructor, before readings and cancels have been
    // constructed. It may only store callbacks that use them later; touching either member here
    // would be undefined behaviour.
    ReadingEngine()
        : Engine([this](ClipboardSuggestions::BannerServices& services) {
              // No reason to block means that the model may read. The plain Engine sets neither
              // this nor eventInsight, so its drafts stay as the detector made them.
              services.modelBlockReason = [] { return std::optional<QString>(); };
              services.eventInsight = [this](const QString&, std::optional<QDateTime>, const QDateTime&,
                                             std::function<void(std::optional<IntelligenceInsight>)> done) {
                  readings << std::move(done);
              };
              services.cancelAnalysis = [this] { ++cancels; };
          })
    {}

    static IntelligenceInsight event(const QString& title)
    {
        // Only the title is filled in, so the tests can tell the model's draft from the detector's
        // by its title.
        return {IntelligenceInsightKind::Event, IntelligenceEventDraft{title, {}, {}, {}, {}}};
    }
};

} // namespace

TEST(ClipboardSuggestionsEngine, AnEventBannerWaitsForTheModelThenShowsTheDetectorsDraft)
{
    ReadingEngine e;
    const ClipboardItem item = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
    e.settle(item);
    // The draft has gone to the model once, and its answer is held back. Until it comes or the
    // provisional wait is over, no banner shows, so that the user does not see a title that
    // changes a moment later.
    ASSERT_EQ(e.readings.size(), 1);
    EXPECT_TRUE(e.suggestions->isReading(item.fingerprint));
    EXPECT_FALSE(e.banner());
    e.scheduler.advance(ClipboardSuggestions::kProvisionalBannerSeconds - 0.01);
    EXPECT_FALSE(e.banner());
    e.scheduler.advance(0.01);
    ASSERT_TRUE(e.banner());
    // The detector's title is the text without its date phrase. U+2068 and U+2069 isolate the
    // direction of the title, so a right-to-left title cannot reorder the sentence around it.
    EXPECT_EQ(e.banner()->title, QStringLiteral("Add \u201c\u2068Lunch with Sam\u2069\u201d to Calendar?"));

    // The model's reading replaces the draft, the open banner and an open proposal.
    e.suggestions->perform(item, ClipboardAction::AddToCalendar);
    // The answer comes after both the banner and the proposal are open, the latest point at which
    // it can still matter. Draft, proposal and banner must all change together, or the user would
    // confirm something other than what is shown.
    e.readings.takeFirst()(ReadingEngine::event(QStringLiteral("Lunch with Sam Rivera")));
    EXPECT_FALSE(e.suggestions->isReading(item.fingerprint));
    const ClipboardSuggestion* suggestion = e.suggestions->suggestion(item.fingerprint);
    ASSERT_TRUE(suggestion->eventDraft && suggestion->eventDraft->isRefined);
    EXPECT_EQ(std::get<ClipboardActionResult::Event>(suggestion->result->value).draft.title,
              QStringLiteral("Lunch with Sam Rivera"));
    ASSERT_TRUE(e.banner());
    EXPECT_EQ(e.banner()->title,
              QStringLiteral("Add \u201c\u2068Lunch with Sam Rivera\u2069\u201d to Calendar?"));

    // Read again (copied once more): the refined draft is kept and not sent to the model again.
    bool reread = false;
    e.suggestions->captured(
        item, [&] { reread = true; }, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reread; }, 10000));
    // The draft is already refined, so reading the same text again asks for nothing. The
    // detector's new draft must not put its shorter title back either.
    EXPECT_TRUE(e.readings.isEmpty());
    EXPECT_EQ(e.suggestions->suggestion(item.fingerprint)->eventDraft->title,
              QStringLiteral("Lunch with Sam Rivera"));
}

TEST(ClipboardSuggestionsEngine, AnEarlyOrMissingReadingShowsOneBannerAndLeavesNoWait)
{
    struct Case {
        const char* name;
        // An empty optional stands for a model that gave no answer, while kind Other is an answer
        // saying that the text holds no event. Both leave the detector's draft in place,
        // unrefined.
        std::optional<IntelligenceInsight> answer;
        QString title;
        bool refined;
    };
    const QList<Case> cases = {
        {"read", ReadingEngine::event(QStringLiteral("Team lunch")), QStringLiteral("Team lunch"), true},
        {"no event", IntelligenceInsight{IntelligenceInsightKind::Other, {}},
         QStringLiteral("Lunch with Sam"), false},
        {"no answer", std::nullopt, QStringLiteral("Lunch with Sam"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingEngine e;
        const ClipboardItem item = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
        e.settle(item);
        ASSERT_EQ(e.readings.size(), 1);
        // Answers after one second, while the provisional wait is still running. The answer has to
        // end that wait and show the banner itself.
        e.scheduler.advance(1);
        e.readings.takeFirst()(c.answer);
        EXPECT_FALSE(e.suggestions->isProvisionalBannerPending());
        ASSERT_TRUE(e.banner());
        EXPECT_EQ(e.banner()->title,
                  QStringLiteral("Add \u201c\u2068%1\u2069\u201d to Calendar?").arg(c.title));
        EXPECT_EQ(e.suggestions->suggestion(item.fingerprint)->eventDraft->isRefined, c.refined);
        // Nothing else waits once the banner is up.
        e.center.dismiss();
        // Runs through a full provisional wait after the banner was dismissed. A timer left over
        // from before the answer would show a second banner here.
        e.scheduler.advance(ClipboardSuggestions::kProvisionalBannerSeconds);
        EXPECT_FALSE(e.banner());
    }
}

TEST(ClipboardSuggestionsEngine, OnlySettledCopiesAskTheModelOrWaitForABanner)
{
    // The model may not read: the detector's draft shows at once, nothing waits.
    {
        Engine e;
        const ClipboardItem item = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
        e.settle(item);
        EXPECT_TRUE(e.banner());
        EXPECT_FALSE(e.suggestions->isProvisionalBannerPending());
    }
    ReadingEngine e;
    // A card read on appearance (a sample of the tour) never goes to the model and starts no wait.
    const ClipboardItem sample = ClipboardItem::forText(QStringLiteral("Dentist tomorrow at 9am"), kStart);
    e.suggestions->itemAppeared(sample, true);
    e.scheduler.advance(ClipboardSuggestions::kFocusSeconds);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.suggestions->suggestion(sample.fingerprint); }, 10000));
    // Appearing on screen is enough for the detector's reading but not for the model, although
    // this engine would allow it and the text holds a date.
    EXPECT_TRUE(e.readings.isEmpty());
    EXPECT_FALSE(e.suggestions->isProvisionalBannerPending());

    // A newer copy drops the readings of the earlier ones; the same copy again does not.
    const ClipboardItem first = e.copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
    // The first copy may already have cancelled something, so the checks below count from here
    // instead of from zero.
    const int afterFirst = e.cancels;
    e.monitor.copyText(first.text);
    e.scheduler.advance(ClipboardHistory::kTickDelay);
    // The same text has the same fingerprint, so its reading is still wanted and must not be
    // cancelled. The JSON below is a different item and causes exactly one cancel.
    EXPECT_EQ(e.cancels, afterFirst);
    e.copy(kJSON);
    EXPECT_EQ(e.cancels, afterFirst + 1);
}

TEST(ClipboardSuggestionsEngine, ATranslationFailureSaysWhatToDoNotWhatTheTranslatorPrinted)
{
    // A script that takes the place of apertium, so the translator's real process handling is
    // tested without the package installed.
    const QString fake = QStringLiteral(LUMRIK_FIXTURES_DIR "/clipboard/fake_apertium.sh");
    struct Case {
        const char* name;
        QString program;
        QString language;
        bool failing;
        QString text; // the message, or the translation
        bool isMessage;
        bool staysTranslatable;
    };
    // The script answers with the pair it was asked for in front of the text, which shows that es
    // and en were turned into spa-eng. A missing program or a failed run leaves the text
    // translatable, so the chip can be tried again; a missing pair takes the chip away.
    const QList<Case> cases = {
        {"translated", fake, QStringLiteral("es"), false, QStringLiteral("[spa-eng]") + kSpanish, false,
         true},
        {"no apertium", QStringLiteral("/nonexistent/apertium"), QStringLiteral("es"), false,
         QStringLiteral("This language can\u2019t be translated on this computer."), true, true},
        {"apertium fails", fake, QStringLiteral("es"), true,
         QStringLiteral("Couldn\u2019t translate this text."), true, true},
        {"pair not installed", fake, QStringLiteral("ca"), false,
         QStringLiteral("Install the package apertium-eng-cat to translate Catalan into English."), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e([&c](ClipboardSuggestions::BannerServices& services) {
            services.translate = [program =
                                      c.program](const QString& text, const QString& from, const QString& to,
                                                 std::function<void(ClipboardTranslator::Outcome)> done) {
                // The translator is a temporary and is gone when this statement ends, while its
                // process is still running. The answer arrives later through done.
                ClipboardTranslator(program).translate(text, from, to, QCoreApplication::instance(),
                                                       std::move(done));
            };
        });
        ClipboardTextAnalysis analysis;
        analysis.language = c.language;
        analysis.isForeignLanguage = true;
        const ClipboardItem item =
            seeded(e, kSpanish, ClipboardSuggestion{false, analysis, {}, true, {}, {}});
        // Set before perform, since a child process gets its environment when it starts. It is
        // removed once the result is in, so the next case runs without it.
        if (c.failing)
            qputenv("FAKE_APERTIUM_FAIL", "1");
        e.suggestions->perform(item, ClipboardAction::Translate);
        const auto suggestion = [&] { return e.suggestions->suggestion(item.fingerprint); };
        // A real process has to start and end here, hence the longer limit of 20 seconds and the
        // wait on the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return suggestion()->result.has_value(); }, 20000));
        qunsetenv("FAKE_APERTIUM_FAIL");
        const auto& value = suggestion()->result->value;
        if (c.isMessage) {
            ASSERT_TRUE(std::holds_alternative<ClipboardActionResult::Message>(value));
            EXPECT_EQ(std::get<ClipboardActionResult::Message>(value).text, c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<ClipboardActionResult::Translation>(value));
            EXPECT_EQ(std::get<ClipboardActionResult::Translation>(value).text, c.text);
        }
        EXPECT_FALSE(suggestion()->busyAction);
        EXPECT_EQ(suggestion()->canTranslate, c.staysTranslatable);
        // The language is remembered only for the pair that is not installed, ca in these cases,
        // which is the one the user can do something about by installing a package.
        EXPECT_EQ(e.suggestions->missingTranslationLanguage(),
                  c.staysTranslatable ? std::nullopt : std::optional(c.language));
    }
}
