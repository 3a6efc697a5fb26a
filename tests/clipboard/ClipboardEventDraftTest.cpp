/*
 * These tests build calendar event drafts from analysed clipboard text and check each stage by its
 * exact result. An analysis goes into make, which refuses it or returns a draft with title, span,
 * link and location; refined then returns a new draft that merges a model's string fields into it.
 * The title rules and the model's date format are also tested alone through makeTitle and
 * parseModelDate, and timeText turns a finished draft into a line for display. Every case passes
 * its time zone explicitly, so no result depends on the zone of the machine.
 */
#include "clipboard/ClipboardEventDraft.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Berlin is one hour ahead of UTC in December and moves its clocks forward on 28 March 2027, so
// both conversions and a 23-hour day show up in the results.
const QTimeZone kBerlin("Europe/Berlin");

// Gives an analysis that make accepts: the count of 40 lies well below the limit of 600. A
// duration of 0 means that none was read, and the draft then lasts one hour.
ClipboardTextAnalysis dated(const QDateTime& date, const QString& phrase, bool hasTime, double duration = 0)
{
    ClipboardTextAnalysis analysis;
    analysis.date = ClipboardTextAnalysis::DetectedDate{date, duration, std::nullopt, phrase, hasTime};
    analysis.characterCount = 40;
    return analysis;
}

// A model reading with one field set.
template <typename Field>
IntelligenceEventDraft reading(Field IntelligenceEventDraft::*field, const QString& value)
{
    IntelligenceEventDraft model;
    // The field's type is deduced from the member pointer, so one helper serves whichever field a
    // test names. The others stay unset, and refined must leave what they would have changed.
    model.*field = value;
    return model;
}

} // namespace

TEST(ClipboardEventDraft, MadeOnlyFromShortDatedProse)
{
    const QDateTime start(QDate(2026, 12, 17), QTime(15, 0), kBerlin);
    ClipboardTextAnalysis analysis = dated(start, QStringLiteral("tomorrow at 3pm"), true);
    // The limit goes by characterCount and not by the text handed in, which has 20 characters
    // throughout. 600 still makes a draft, 601 does not.
    analysis.characterCount = 600;
    EXPECT_TRUE(ClipboardEventDraft::make(QStringLiteral("Call tomorrow at 3pm"), analysis, kBerlin));
    analysis.characterCount = 601;
    EXPECT_FALSE(ClipboardEventDraft::make(QStringLiteral("Call tomorrow at 3pm"), analysis, kBerlin));
    // Back to a short count, so that the code flag alone is the reason for the refusal.
    analysis.characterCount = 10;
    analysis.looksLikeCode = true;
    EXPECT_FALSE(ClipboardEventDraft::make(QStringLiteral("Call tomorrow at 3pm"), analysis, kBerlin));
    // A default analysis carries no date, and without one there is no draft.
    EXPECT_FALSE(ClipboardEventDraft::make(QStringLiteral("Call"), ClipboardTextAnalysis{}, kBerlin));
}

TEST(ClipboardEventDraft, TimesAndAllDaySpans)
{
    const QDateTime start(QDate(2026, 12, 17), QTime(15, 0), kBerlin);
    auto draft =
        ClipboardEventDraft::make(QStringLiteral("Call"), dated(start, QStringLiteral("x"), true), kBerlin);
    EXPECT_EQ(draft->end, start.addSecs(3600));
    EXPECT_FALSE(draft->isAllDay);
    // A duration that was read replaces the default hour: 5400 seconds end the event at 16:30.
    draft = ClipboardEventDraft::make(QStringLiteral("Call"), dated(start, QStringLiteral("x"), true, 5400),
                                      kBerlin);
    EXPECT_EQ(draft->end, start.addSecs(5400));

    // Across the change to summer time the day is 23 hours long and still ends at the next midnight.
    const QDateTime noon(QDate(2027, 3, 28), QTime(12, 0), kBerlin);
    // With hasTime false the noon in the date is dropped, and the draft runs from midnight to
    // midnight.
    draft = ClipboardEventDraft::make(QStringLiteral("Sunday"), dated(noon, QStringLiteral("Sunday"), false),
                                      kBerlin);
    EXPECT_TRUE(draft->isAllDay);
    EXPECT_EQ(draft->start, QDateTime(QDate(2027, 3, 28), QTime(0, 0), kBerlin));
    EXPECT_EQ(draft->end, QDateTime(QDate(2027, 3, 29), QTime(0, 0), kBerlin));
    // Adding 24 hours to the start would end at 01:00 on the 29th, so the end has to be worked out
    // by calendar day.
    EXPECT_EQ(draft->start.secsTo(draft->end), 23 * 3600);
}

TEST(ClipboardEventDraft, TakesTheFirstWebLinkAndTheAddress)
{
    ClipboardTextAnalysis analysis =
        dated(QDateTime(QDate(2026, 12, 17), QTime(15, 0), kBerlin), QStringLiteral("x"), true);
    // The mail link stands first, so simply taking the first link would fail here. The web link
    // counts although its scheme is written in capitals.
    analysis.links = {QUrl(QStringLiteral("mailto:a@example.org")),
                      QUrl(QStringLiteral("HTTPS://example.com/m"))};
    analysis.address = QStringLiteral("Hauptstraße 5");
    auto draft = ClipboardEventDraft::make(QStringLiteral("Call"), analysis, kBerlin);
    EXPECT_EQ(draft->url, QUrl(QStringLiteral("HTTPS://example.com/m")));
    EXPECT_EQ(draft->location, QStringLiteral("Hauptstraße 5"));
    // With a mail link alone the draft is still made, but its url stays empty.
    analysis.links = {QUrl(QStringLiteral("mailto:a@example.org"))};
    EXPECT_FALSE(ClipboardEventDraft::make(QStringLiteral("Call"), analysis, kBerlin)->url);
}

TEST(ClipboardEventDraft, TitleLeavesOutThePhraseAndItsConnector)
{
    // Cutting out the phrase can leave a connector hanging: "Dentist on" becomes "Dentist".
    // "after" is kept, and the comma closes up to it. A title ends with its sentence, yet a very
    // short opening such as "Hi." does not end it. If the first line has nothing but the phrase,
    // the fallback "New Event" is used and the second line is not.
    const struct {
        const char* text;
        const char* phrase;
        const char* title;
    } cases[] = {
        {"Dentist on Friday at 3pm", "Friday at 3pm", "Dentist"},
        {"Treffen um 15 Uhr mit Anna", "15 Uhr", "Treffen mit Anna"},
        {"Lunch Friday with Bob", "Friday", "Lunch with Bob"},
        {"Party after Friday, bring snacks", "Friday", "Party after, bring snacks"},
        {"Dinner on Friday. Bring wine!", "Friday", "Dinner"},
        {"Hi. We meet on Friday", "Friday", "Hi. We meet"},
        {"  Friday  \nsecond line", "Friday", "New Event"},
        {"Review: (Friday)", "Friday", "Review: )"}, // the closing bracket stands where the phrase was
        {"Standup Friday 9:15-9:45 room 4", "Friday 9:15-9:45", "Standup room 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardEventDraft::makeTitle(QString::fromUtf8(c.text), QString::fromUtf8(c.phrase)),
                  QString::fromUtf8(c.title))
            << c.text;
    // The 300 letters left after the cut are shortened to 80.
    EXPECT_EQ(ClipboardEventDraft::makeTitle(QString(300, u'x') + QStringLiteral(" Friday"),
                                             QStringLiteral("Friday"))
                  .size(),
              80);
}

TEST(ClipboardEventDraft, RefinementMergesTheModelsReading)
{
    const QDateTime day(QDate(2026, 12, 18), QTime(0, 0), kBerlin);
    ClipboardEventDraft allDay{
        QStringLiteral("Dentist"), day, day.addDays(1), true, std::nullopt, std::nullopt, false};

    // A blank title counts as no title. The draft is still marked as refined, although nothing
    // else in it changed.
    ClipboardEventDraft refined =
        allDay.refined(reading(&IntelligenceEventDraft::title, QStringLiteral("   ")), kBerlin);
    EXPECT_EQ(refined.title, QStringLiteral("Dentist"));
    EXPECT_TRUE(refined.isRefined);
    EXPECT_TRUE(refined.isAllDay);

    // The start falls on the draft's own day and has a time, so the all-day draft becomes a timed
    // one. No end is given, hence one hour. Title and location are cut to 80 and 120 characters.
    IntelligenceEventDraft model{QString(200, u't'), QStringLiteral("2026-12-18T14:30"), std::nullopt,
                                 QStringLiteral(" ") + QString(150, u'l'),
                                 QStringLiteral("https://example.com")};
    refined = allDay.refined(model, kBerlin);
    EXPECT_EQ(refined.title.size(), 80);
    EXPECT_EQ(refined.location->size(), 120);
    EXPECT_EQ(refined.url, QUrl(QStringLiteral("https://example.com")));
    EXPECT_FALSE(refined.isAllDay);
    EXPECT_EQ(refined.start, QDateTime(QDate(2026, 12, 18), QTime(14, 30), kBerlin));
    EXPECT_EQ(refined.end, refined.start.addSecs(3600));

    // Another day, the day's midnight, or a bare date leave the all-day draft alone.
    for (const char* start : {"2026-12-19T14:30", "2026-12-18T00:00:00", "2026-12-18", "tomorrow"})
        EXPECT_TRUE(
            allDay.refined(reading(&IntelligenceEventDraft::start, QString::fromLatin1(start)), kBerlin)
                .isAllDay)
            << start;

    // Ends: strictly after the start, at most 12 hours later.
    const QDateTime two(QDate(2026, 12, 18), QTime(2, 0), kBerlin);
    // Starting at 02:00 puts the 12-hour limit at 14:00 on the same day, so each end below differs
    // from the others in its hour alone.
    ClipboardEventDraft timed{QStringLiteral("Call"), two,  two.addSecs(3600), false, std::nullopt,
                              std::nullopt,           false};
    // Exactly 12 hours, 43200 seconds, is still accepted.
    EXPECT_EQ(
        timed.refined(reading(&IntelligenceEventDraft::end, QStringLiteral("2026-12-18T14:00:00")), kBerlin)
            .end,
        two.addSecs(43200));
    // 13 hours is too long: the end is ignored, not shortened to the limit, and the draft's own
    // hour stays.
    EXPECT_EQ(
        timed.refined(reading(&IntelligenceEventDraft::end, QStringLiteral("2026-12-18T15:00:00")), kBerlin)
            .end,
        two.addSecs(3600));
    // An end before the start is ignored in the same way.
    EXPECT_EQ(
        timed.refined(reading(&IntelligenceEventDraft::end, QStringLiteral("2026-12-18T01:00")), kBerlin).end,
        two.addSecs(3600));
    // A timed draft keeps the time the analysis read.
    EXPECT_EQ(
        timed.refined(reading(&IntelligenceEventDraft::start, QStringLiteral("2026-12-18T05:00")), kBerlin)
            .start,
        two);
    // A link is only taken when the draft has none.
    timed.url = QUrl(QStringLiteral("https://first.example"));
    EXPECT_EQ(
        timed
            .refined(reading(&IntelligenceEventDraft::url, QStringLiteral("https://second.example")), kBerlin)
            .url,
        timed.url);
}

TEST(ClipboardEventDraft, ModelDatesInTheGivenZone)
{
    // Blanks around the text are ignored and the seconds are kept.
    EXPECT_EQ(ClipboardEventDraft::parseModelDate(QStringLiteral(" 2026-12-18T14:30:05 "), kBerlin),
              QDateTime(QDate(2026, 12, 18), QTime(14, 30, 5), kBerlin));
    // An offset in the text outranks the given zone: 14:30 UTC is 15:30 in Berlin, and 14:30 at
    // +03:00 is 11:30 UTC, so 12:30 there.
    EXPECT_EQ(ClipboardEventDraft::parseModelDate(QStringLiteral("2026-12-18T14:30:00Z"), kBerlin),
              QDateTime(QDate(2026, 12, 18), QTime(15, 30), kBerlin));
    EXPECT_EQ(ClipboardEventDraft::parseModelDate(QStringLiteral("2026-12-18T14:30:00+03:00"), kBerlin),
              QDateTime(QDate(2026, 12, 18), QTime(12, 30), kBerlin));
    EXPECT_EQ(ClipboardEventDraft::parseModelDate(QStringLiteral("2026-12-18"), kBerlin),
              QDateTime(QDate(2026, 12, 18), QTime(0, 0), kBerlin));
    // A blank in place of the T, another order of day and month, a month 13 and an empty text all
    // give no date.
    for (const char* text : {"2026-12-18 14:30", "18.12.2026", "2026-13-01", ""})
        EXPECT_FALSE(ClipboardEventDraft::parseModelDate(QString::fromLatin1(text), kBerlin)) << text;
}

// The day in the user's language, then the start and end in the short time style: no seconds (Qt's short
// form of a date and time shows them in some locales) and the end time, which it left out.
TEST(ClipboardEventDraft, TimeTextInTheUsersLanguage)
{
    ClipboardEventDraft draft;
    draft.start = QDateTime(QDate(2026, 12, 18), QTime(13, 0), kBerlin);
    draft.end = draft.start.addSecs(5400);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The escapes are narrow no-break spaces before AM and PM, which look like plain blanks in a
    // failure message.
    EXPECT_EQ(draft.timeText(kBerlin, us), QStringLiteral("Fri, Dec 18, 1:00\u202FPM – 2:30\u202FPM"));
    EXPECT_EQ(draft.timeText(kBerlin, german), QStringLiteral("Fr., 18. Dez., 13:00 – 14:30"));
    // The zone decides the day and the hours.
    EXPECT_EQ(draft.timeText(QTimeZone("America/New_York"), us),
              QStringLiteral("Fri, Dec 18, 7:00\u202FAM – 8:30\u202FAM"));
    // The hours are still set in the draft, but the flag replaces them in the text.
    draft.isAllDay = true;
    EXPECT_EQ(draft.timeText(kBerlin, us), QStringLiteral("Fri, Dec 18, all day"));
}
