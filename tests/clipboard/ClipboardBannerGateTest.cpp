/*
 * Tests when a suggestion banner for copied text may appear, from the bare gate rules up to the
 * suggestions object that posts to a notification centre. The gate turns conditions, past banners
 * and a time into show, wait or decline, with a reason. The suggestions object retries a waiting
 * banner each second, and logs the reason. The banner tests put both on a manual clock, so seconds
 * pass only when a test advances them. They store a suggestion and mark it as the latest capture
 * before offering it, then compare the banner on screen and the recorded log lines.
 */
#include "clipboard/ClipboardBannerGate.h"
#include "clipboard/ClipboardBannerKind.h"
#include "clipboard/ClipboardItem.h"
#include "clipboard/ClipboardSuggestions.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"

#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A fixed UTC start, so the expected times don't depend on the machine's time zone or on daylight
// saving.
const QDateTime kStart(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());

using Decision = ClipboardBannerGate::Decision;

// Collects log messages for comparison. Qt's message handler is a plain function pointer, so its
// lambda can't capture the recorder and the list has to be static. Each new recorder clears that
// shared list, so use one at a time.
struct LogRecorder {
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    LogRecorder()
    {
        lines().clear();
        // The previous handler is kept for the destructor to restore. It is not called in between,
        // so messages of other categories are dropped while a recorder lives.
        m_previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
                if (QByteArray(context.category).endsWith("Intelligence"))
                    lines() << message;
            });
    }
    ~LogRecorder() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};

// A suggestion that the banner code logs as tidyJSON. Tests that need another kind set an event
// draft on top of it.
ClipboardSuggestion jsonSuggestion()
{
    ClipboardTextAnalysis analysis;
    analysis.isJSON = true;
    analysis.looksLikeCode = true;
    analysis.tidied = QStringLiteral("{}");
    return ClipboardSuggestion{false, analysis, std::nullopt, false, {}, {}};
}

// The suggestions object with the banner gate on a manual clock and a real notch notification centre.
struct Gate {
    // Declaration order matters here: the scheduler refers to the clock, and the centre to the
    // scheduler, sounds and announcer. Members are destroyed in reverse, so the suggestions go
    // before the services they point to.
    ManualClock clock{kStart};
    ManualScheduler scheduler{clock};
    test::SilentSoundPlayer sounds;
    test::SilentAnnouncer announcer;
    NotchNotificationCenter center{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                   announcer};
    bool screenShared = false;
    NotchTourSamples tourSamples;
    // Held by pointer so that a test can destroy the suggestions while the centre and a saved
    // banner live on.
    std::unique_ptr<ClipboardSuggestions> suggestions = std::make_unique<ClipboardSuggestions>(tourSamples);
    LogRecorder log;

    Gate()
    {
        ClipboardSuggestions::BannerServices services;
        services.scheduler = &scheduler;
        services.clock = &clock;
        services.center = &center;
        // Reads the flag at the time of the call, so a test can flip it midway. The lambda holds
        // this, so a Gate must stay where it was built.
        services.screenShared = [this] { return screenShared; };
        suggestions->setBannerServices(services);
    }
    // Prepares a copy without offering it. The chosen fingerprint replaces the item's own, so log
    // ids are predictable. The suggestion has to be stored for offerBanner to find, and a later
    // call with another fingerprint makes this item no longer the latest.
    ClipboardItem copied(size_t fingerprint)
    {
        ClipboardItem item = ClipboardItem::forText(QStringLiteral("{ }"), clock.now());
        item.fingerprint = fingerprint;
        suggestions->setSuggestion(fingerprint, jsonSuggestion());
        suggestions->setLatestCapture(fingerprint);
        return item;
    }
    void offer(const ClipboardItem& item) { suggestions->offerBanner(item, false, clock.now()); }
    // Compares the key, so a banner from another source on screen does not count.
    bool suggestionOnScreen() const
    {
        return center.queue().current &&
               center.queue().current->key() == QLatin1String(ClipboardSuggestions::kBannerKey);
    }
};

} // namespace

TEST(ClipboardBannerGate, ReasonsInOrderOfPrecedence)
{
    // Nothing has been recorded in this gate, so the time limits can't affect the table.
    const ClipboardBannerGate gate;
    // From the second row on, each row clears one more flag and leaves the later ones set. A
    // reason checked too late would therefore lose to a later one and fail its row. Another banner
    // on screen is the only row that waits, since that state passes by itself, and default
    // conditions give Show.
    const struct {
        ClipboardBannerConditions conditions;
        Decision decision;
    } cases[] = {
        {{false, true, false, false, false, false, false, true},
         {Decision::Kind::Decline, QStringLiteral("Suggest in the notch is off")}},
        {{true, true, true, true, true, true, true, true},
         {Decision::Kind::Decline,
          QStringLiteral("the screen is shared or recorded (Hide while screen sharing)")}},
        {{true, true, true, true, true, true, true, false},
         {Decision::Kind::Decline,
          QStringLiteral("the clipboard page is open (its chips show the suggestion)")}},
        {{true, false, true, true, true, true, true, false},
         {Decision::Kind::Decline, QStringLiteral("the guided tour or welcome window is up")}},
        {{true, false, false, true, true, true, true, false},
         {Decision::Kind::Decline, QStringLiteral("an app is full screen (Hide in full screen)")}},
        {{true, false, false, false, true, true, true, false},
         {Decision::Kind::Decline, QStringLiteral("Lumrik copied this itself")}},
        {{true, false, false, false, false, true, true, false},
         {Decision::Kind::Decline, QStringLiteral("a newer item was copied")}},
        {{true, false, false, false, false, false, true, false},
         {Decision::Kind::Wait, QStringLiteral("another banner is on screen")}},
        {{}, {Decision::Kind::Show, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gate.decide(1, c.conditions, kStart), c.decision) << c.decision.reason.toStdString();
}

TEST(ClipboardBannerGate, PerTextAndBetweenBannersLimitsAreStrict)
{
    ClipboardBannerGate gate;
    gate.record(7, kStart);
    // 299.9 s is still inside the 300 s limit for the same text, and the reason drops the
    // fraction: 299. At exactly 300 s the banner may show.
    EXPECT_EQ(gate.decide(7, {}, kStart.addMSecs(299'900)),
              (Decision{Decision::Kind::Decline, QStringLiteral("this text had a banner 299 s ago")}));
    EXPECT_EQ(gate.decide(7, {}, kStart.addSecs(300)).kind, Decision::Kind::Show);
    // A different text is held only by the 20 s gap between banners. That is a Wait because it
    // ends soon, while a repeated text is declined outright.
    EXPECT_EQ(gate.decide(8, {}, kStart.addMSecs(5'700)),
              (Decision{Decision::Kind::Wait, QStringLiteral("a suggestion banner showed 5 s ago")}));
    EXPECT_EQ(gate.decide(8, {}, kStart.addSecs(20)).kind, Decision::Kind::Show);
    // The per-text rule comes before another banner on screen.
    ClipboardBannerConditions other;
    // 42 s is past the 20 s gap but within the 300 s limit, so a Wait here could only come from
    // the other banner.
    other.otherBannerUp = true;
    EXPECT_EQ(gate.decide(7, other, kStart.addSecs(42)).kind, Decision::Kind::Decline);
}

TEST(ClipboardBannerGate, KeepsOneEntryPerTextAndAtMost64)
{
    ClipboardBannerGate gate;
    gate.record(1, kStart);
    // Together with the first record this fills the list to exactly 64 entries, oldest first.
    for (size_t i = 2; i <= 64; ++i)
        gate.record(i, kStart.addSecs(qint64(i)));
    gate.record(1, kStart.addSecs(100)); // moves to the end
    // Recording text 1 again replaces its entry instead of adding a second, so the size stays 64
    // and text 2 becomes the oldest.
    EXPECT_EQ(gate.posted.size(), 64);
    EXPECT_EQ(gate.posted.front().fingerprint, 2u);
    EXPECT_EQ(gate.posted.back(), (ClipboardBannerGate::Posted{1, kStart.addSecs(100)}));
    // The 65th text pushes out the oldest entry, 2, and leaves 3 in front.
    gate.record(65, kStart.addSecs(101));
    EXPECT_EQ(gate.posted.size(), 64);
    EXPECT_EQ(gate.posted.front().fingerprint, 3u);
    // The gap between banners is measured from this time. The last check is at 200 s, 99 s later,
    // so the gap has passed. Text 2 was recorded at 2 s, and its 300 s limit would still hold if
    // its entry had been kept.
    EXPECT_EQ(gate.lastPostedAt, kStart.addSecs(101));
    // Item 2's entry is gone: its text may have a banner again at once.
    EXPECT_EQ(gate.decide(2, {}, kStart.addSecs(200)).kind, Decision::Kind::Show);
}

TEST(ClipboardBannerKind, NoBannerReasons)
{
    // One suggestion is built up step by step, and each check sees everything set before it, so
    // the order of the steps matters.
    ClipboardSuggestion suggestion;
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, true, true), QStringLiteral("not text"));
    suggestion.analysis = ClipboardTextAnalysis{};
    suggestion.analysis->characterCount = 601;
    suggestion.analysis->date =
        ClipboardTextAnalysis::DetectedDate{kStart, 0, std::nullopt, QStringLiteral("x"), true};
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, true, true),
              QStringLiteral("too long for one event (601 characters)"));
    // The length is still 601, yet the reason changes: being too long is reported only while there
    // is a date to make an event from.
    suggestion.analysis->date.reset();
    suggestion.analysis->ignoredDates = 2;
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, true, true),
              QStringLiteral("its date is in the past or over a year ahead"));
    // The draft has an empty title and is not yet refined. Once it exists, the ignored dates are
    // no longer the reason.
    suggestion.eventDraft = ClipboardEventDraft{QString(), kStart, kStart.addSecs(3600), true, {}, {}, false};
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, false, true),
              QStringLiteral("Clipboard suggestions are off"));
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, true, false),
              QStringLiteral("no calendar access in this build"));
    // Both faults of the draft apply here, and the missing reading by the model is named first.
    // The empty title shows up only after isRefined is set.
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, true, true),
              QStringLiteral("a day without a time, and the model did not read it"));
    suggestion.eventDraft->isRefined = true;
    EXPECT_EQ(ClipboardBannerKind::noBannerReason(suggestion, true, true),
              QStringLiteral("the event has no title"));
    // The log id is the last four hex digits without padding: 0x120f3 gives 20f3, and 243, which
    // is 0xf3, gives f3.
    EXPECT_EQ(ClipboardItem::logID(0x120f3), QStringLiteral("20f3"));
    EXPECT_EQ(ClipboardItem::logID(243), QStringLiteral("f3"));
    EXPECT_EQ(ClipboardBannerKind{ClipboardBannerKind::CleanLink{}}.action(), ClipboardAction::Tidy);
}

TEST(ClipboardSuggestionsBanner, WaitsEachSecondThenShowsTwentySecondsAfterTheLast)
{
    Gate g;
    g.offer(g.copied(243));
    EXPECT_TRUE(g.suggestionOnScreen());
    EXPECT_EQ(LogRecorder::lines(), QStringList{QStringLiteral("Banner [f3]: shown (tidyJSON)")});
    // Dismissing the banner does not shorten the gap, which runs from when it was shown.
    g.center.dismiss();

    // Moves the time to 5 s, so 15 of the 20 seconds remain.
    g.clock.advance(5);
    const ClipboardItem second = g.copied(0x2001);
    g.offer(second);
    g.offer(second); // already waiting: nothing more
    EXPECT_EQ(LogRecorder::lines().mid(1),
              QStringList{QStringLiteral("Banner [2001]: waits, a suggestion banner showed 5 s ago")});
    EXPECT_EQ(g.suggestions->pendingBannerFingerprint(), 0x2001u);
    // Advancing the scheduler moves the shared clock as well: 5 + 14 is 19 s, one short of the
    // gap. The next second reaches 20 and the retry shows the banner.
    g.scheduler.advance(14);
    EXPECT_FALSE(g.suggestionOnScreen());
    g.scheduler.advance(1);
    EXPECT_TRUE(g.suggestionOnScreen());
    EXPECT_EQ(g.clock.now(), kStart.addSecs(20));
    EXPECT_FALSE(g.suggestions->pendingBannerFingerprint());
    EXPECT_EQ(LogRecorder::lines().last(), QStringLiteral("Banner [2001]: shown (tidyJSON)"));
}

TEST(ClipboardSuggestionsBanner, GivesUpAfterTwentySecondsBehindAnotherBanner)
{
    Gate g;
    NotchNotification other(QStringLiteral("calendar:reminder"));
    // 600 s keeps the other banner up far longer than the 20 s a suggestion is willing to wait.
    other.duration = std::chrono::seconds(600);
    g.center.post(other);
    g.offer(g.copied(1));
    g.scheduler.advance(19);
    EXPECT_TRUE(g.suggestions->pendingBannerFingerprint());
    g.scheduler.advance(1);
    EXPECT_FALSE(g.suggestions->pendingBannerFingerprint());
    // Only the first wait and the giving up are logged. The retries in between add no lines, or
    // this exact comparison would fail.
    EXPECT_EQ(LogRecorder::lines(),
              (QStringList{QStringLiteral("Banner [1]: waits, another banner is on screen"),
                           QStringLiteral("No banner [1]: gave up waiting, another banner is on screen")}));
    // Giving up must also end the retry timer, or it would be counted here too.
    EXPECT_EQ(g.scheduler.pendingCount(), 1); // only the other banner's dismissal
}

TEST(ClipboardSuggestionsBanner, ConditionsAreReadAgainAtEveryAttempt)
{
    Gate g;
    NotchNotification other(QStringLiteral("calendar:reminder"));
    other.duration = std::chrono::seconds(600);
    g.center.post(other);
    const ClipboardItem a = g.copied(0xa);
    g.offer(a);
    const ClipboardItem b = g.copied(0xb); // newer copy: A's wait is dropped silently when B waits
    g.offer(b);
    EXPECT_EQ(g.suggestions->pendingBannerFingerprint(), 0xbu);
    // The page opens while B is waiting. The retry one second later sees it and declines, because
    // the reason is worked out afresh and not kept from the first attempt.
    g.suggestions->pageAppeared();
    g.scheduler.advance(1);
    EXPECT_FALSE(g.suggestions->pendingBannerFingerprint());
    EXPECT_EQ(
        LogRecorder::lines(),
        (QStringList{
            QStringLiteral("Banner [a]: waits, another banner is on screen"),
            QStringLiteral("Banner [b]: waits, another banner is on screen"),
            QStringLiteral("No banner [b]: the clipboard page is open (its chips show the suggestion)")}));
}

TEST(ClipboardSuggestionsBanner, UpdatesInPlaceAndTakesDownWhenShared)
{
    Gate g;
    ClipboardItem item = g.copied(5);
    g.offer(item);
    // The id tells a banner left alone from one that was replaced, since both have the same key.
    const QUuid first = g.center.queue().current->id();
    g.clock.advance(3);
    g.offer(item); // same kind: nothing
    EXPECT_EQ(g.center.queue().current->id(), first);
    // The model read an event into it: replaced in place, within 20 s.
    ClipboardSuggestion suggestion = jsonSuggestion();
    suggestion.eventDraft =
        ClipboardEventDraft{QStringLiteral("Dentist"), kStart, kStart.addSecs(3600), false, {}, {}, true};
    // The stored suggestion now leads to another banner kind. Offering it again replaces the
    // banner after 3 s, although both the 20 s gap and the 300 s limit per text are still running.
    g.suggestions->setSuggestion(5, suggestion);
    g.offer(item);
    EXPECT_NE(g.center.queue().current->id(), first);
    // The event title is wrapped in the Unicode isolates U+2068 and U+2069, so right-to-left text
    // in it can't reorder the rest of the sentence.
    EXPECT_EQ(g.center.queue().current->title,
              QStringLiteral("Add \u201c\u2068Dentist\u2069\u201d to Calendar?"));
    EXPECT_EQ(g.center.queue().current->action->title, QStringLiteral("Add"));

    // Set before the take-down, whose log line names sharing as the reason.
    g.screenShared = true;
    g.suggestions->takeDownBanner();
    EXPECT_FALSE(g.center.queue().current);
    EXPECT_FALSE(g.suggestions->shownBanner());
    EXPECT_EQ(LogRecorder::lines(),
              (QStringList{QStringLiteral("Banner [5]: shown (tidyJSON)"),
                           QStringLiteral("Banner [5]: updated with the model's reading"),
                           QStringLiteral("Banner taken down: the screen is shared or recorded")}));
    // Nothing on screen: a second take-down logs nothing.
    g.suggestions->takeDownBanner();
    EXPECT_EQ(LogRecorder::lines().size(), 3);
}

TEST(ClipboardSuggestionsBanner, ButtonAndTapHoldTheEngineWeakly)
{
    Gate g;
    std::optional<size_t> performed;
    ClipboardSuggestions::BannerServices services;
    services.scheduler = &g.scheduler;
    services.clock = &g.clock;
    services.center = &g.center;
    services.performAction = [&performed](size_t fingerprint, const ClipboardBannerKind&) {
        performed = fingerprint;
    };
    // Replaces the services that Gate's constructor installed, so this test's performAction is the
    // one called.
    g.suggestions->setBannerServices(services);
    ClipboardItem item = g.copied(9);
    // Builds the notification without posting it, so the test holds its own copy of the callbacks.
    const NotchNotification banner =
        g.suggestions->bannerNotification(ClipboardBannerKind{ClipboardBannerKind::CleanLink{}}, item);
    EXPECT_EQ(banner.title, QStringLiteral("Clean this link?"));
    EXPECT_EQ(banner.action->title, QStringLiteral("Tidy"));
    EXPECT_EQ(banner.duration, std::chrono::seconds(6));
    banner.action->perform();
    EXPECT_EQ(performed, 9u);
    // A tap asks for focus on the item, while the button performs the action. std::get throws if
    // onTap holds another alternative.
    std::get<NotchNotification::Perform>(banner.onTap).perform();
    EXPECT_EQ(g.suggestions->focusRequest(), 9u);
    // Cleared first, or the 9 from the earlier press would hide whether the callback ran again.
    performed.reset();
    // The saved banner now outlives the suggestions object. Its callbacks must notice that and do
    // nothing, as a banner can still be pressed after its source is gone.
    g.suggestions.reset();
    banner.action->perform();
    std::get<NotchNotification::Perform>(banner.onTap).perform();
    EXPECT_FALSE(performed);
}

TEST(ClipboardSuggestions, ReadsEveryCaptureOffTheGuiThreadAndLogsNoText)
{
    LogRecorder log;
    NotchTourSamples tourSamples;
    ClipboardSuggestions suggestions(tourSamples);
    ClipboardItem item = ClipboardItem::forText(QStringLiteral("{\"dentist\": [1, 2]}"), kStart);
    item.fingerprint = 0x10f3;
    bool done = false;
    suggestions.captured(item, [&done] { done = true; });
    EXPECT_FALSE(suggestions.suggestion(0x10f3)); // not read on the calling thread
    // qWaitFor keeps the event loop running, which lets the result from the other thread arrive. A
    // plain sleep would block it.
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 10000));
    const ClipboardSuggestion* suggestion = suggestions.suggestion(0x10f3);
    ASSERT_TRUE(suggestion && suggestion->analysis);
    EXPECT_TRUE(suggestion->analysis->isJSON);
    // The line has the id and what was found, but none of the copied words.
    EXPECT_EQ(LogRecorder::lines(), QStringList{QStringLiteral("Read [10f3]: JSON, tidy")});

    ClipboardItem image = item;
    // An image has no text to analyse, so its suggestion is stored before captured returns and no
    // waiting is needed.
    image.kind = ClipboardItem::Kind::Image;
    image.fingerprint = 2;
    suggestions.captured(image);
    EXPECT_TRUE(suggestions.suggestion(2)->isImage);
}
