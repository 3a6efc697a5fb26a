/*
 * Checks that sample content built by a guided tour reaches the notch pages through typed slots
 * and disappears when the tour ends. Activation takes a time, builds the content from it and
 * publishes it to the pages object the tour was constructed with; the tests then read each slot
 * back with find and compare it with content(). The static make functions are also called
 * directly, to pin the exact sample values and to get items that belong to no tour. The last test
 * covers the slot container on its own, without a tour.
 */
#include "onboarding/GuidedTourSamples.h"
#include "app/NotchSampleSlots.h"
#include "calendar/CalendarSampleSlot.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardSampleSlot.h"
#include "clipboard/FakeClipboardMonitor.h"
#include "music/MusicSampleSlot.h"
#include "notch/NotchSamples.h"
#include "notch/NotchTourSamples.h"
#include "support/QtPrinters.h"
#include "tray/TraySampleSlot.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A tour and the notch pages' samples it fills.
struct Samples {
    // Must stay declared before the tour, which keeps a pointer to it: members are built in this
    // order and destroyed in reverse, so the pages exist for the tour's whole life.
    NotchTourSamples pages;
    GuidedTourSamples tour{&pages, &NotchSampleSlots::tour};
};

} // namespace

TEST(GuidedTourSamples, ActivationFillsThePagesSlotsOnceAndDeactivationEmptiesThem)
{
    Samples f;
    const QDateTime now(QDate(2026, 3, 2), QTime(10, 7, 42));
    int changes = 0;
    // Reading samples() inside the callback ties the observer to the pages' samples. The test
    // compares the count only with an earlier count, so a run at creation does no harm.
    Observer watch([&] {
        f.pages.samples();
        ++changes;
    });
    f.tour.activate(now);
    ASSERT_TRUE(f.tour.isActive());
    EXPECT_TRUE(f.pages.isActive());
    const NowPlayingInfo* track = f.pages.find<MusicSampleSlot>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->title, QStringLiteral("Sunlit Morning"));
    EXPECT_EQ(track->duration, 214);
    const auto* events = f.pages.find<CalendarSampleSlot>();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->size(), 4U);
    EXPECT_EQ(events->front().title, QStringLiteral("Design review"));
    // Start times derive from the time passed in: 10:07:42 gives 10:13, on a whole minute. A fixed
    // time keeps this exact.
    EXPECT_EQ(events->front().start.time(), QTime(10, 13));
    EXPECT_EQ(*events, f.tour.content()->calendarEvents);
    const auto* files = f.pages.find<TraySampleSlot>();
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->size(), f.tour.content()->trayFiles.size());
    // The tray slot has its own File type, so the tour's files are converted on the way. Each one
    // is rebuilt here from name, subtitle and icon to show that nothing is lost or reordered.
    for (std::size_t i = 0; i < files->size(); ++i) {
        const GuidedTourSampleFile& made = f.tour.content()->trayFiles[i];
        EXPECT_EQ((*files)[i], (TraySampleSlot::File{made.name, made.subtitle, made.icon})) << i;
    }

    // A second activation keeps the first content, dates included.
    const int afterFirst = changes;
    // Content rebuilt for this time, an hour later, would no longer start at 10:13.
    f.tour.activate(now.addSecs(3600));
    EXPECT_EQ(changes, afterFirst);
    EXPECT_EQ(f.pages.find<CalendarSampleSlot>()->front().start.time(), QTime(10, 13));

    f.tour.deactivate();
    EXPECT_FALSE(f.pages.isActive());
    EXPECT_EQ(f.pages.find<MusicSampleSlot>(), nullptr);
    EXPECT_EQ(f.pages.find<TraySampleSlot>(), nullptr);
    EXPECT_FALSE(f.tour.content());
    f.tour.deactivate(); // while inactive: nothing breaks
    EXPECT_FALSE(f.pages.samples());
}

TEST(GuidedTourSamples, OnlyTheTourGivenThePagesFillsThem)
{
    Samples f;
    // Built without pages, this tour still makes its own content but has nowhere to publish it.
    GuidedTourSamples own;
    own.activate(QDateTime(QDate(2026, 3, 2), QTime(23, 50)));
    EXPECT_TRUE(own.isActive());
    EXPECT_FALSE(f.pages.isActive());
    // Late in the evening the focus time and the one-on-one fall on the next day.
    const auto& events = own.content()->calendarEvents;
    ASSERT_EQ(events.size(), 4U);
    // The expected value borrows the event's own time zone, so the check is on local date and
    // time. From 23:50 the three starts lie 85, 160 and 580 minutes ahead: 01:15, 02:30 and 09:30.
    EXPECT_EQ(events[1].start, QDateTime(QDate(2026, 3, 3), QTime(1, 15), events[1].start.timeZone()));
    EXPECT_EQ(events[2].start, QDateTime(QDate(2026, 3, 3), QTime(2, 30), events[2].start.timeZone()));
    EXPECT_EQ(events[3].start, QDateTime(QDate(2026, 3, 3), QTime(9, 30), events[3].start.timeZone()));
}

TEST(GuidedTourSamples, TheClipboardSamplesAreAColourASentenceALinkAndAPictureWithTheHistorysFingerprints)
{
    // What the history itself makes of the same copies.
    test::FakeClipboardMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // Holds on to the monitor, scheduler and clock, so they are declared first and outlive it.
    ClipboardHistory history{{monitor, scheduler, clock, nullptr, [] { return false; }, {}, {}}};
    history.setEnabled(true);
    const auto fingerprintOfCopy = [&](const QString& text) {
        monitor.copyText(text);
        // The history takes in a copy on a scheduled tick, not at once. Without this advance,
        // front() would still be the previous copy, or the list would be empty and the result 0.
        scheduler.advance(ClipboardHistory::kTickDelay);
        return history.items().isEmpty() ? size_t{0} : history.items().front().fingerprint;
    };

    const QDateTime now(QDate(2026, 3, 2), QTime(10, 7, 42));
    const QList<ClipboardItem> items = GuidedTourSamples::makeClipboardItems(now);
    ASSERT_EQ(items.size(), 4);
    using Kind = ClipboardItem::Kind;
    const QString link = QStringLiteral("https://www.example.com/notes/weekly-plan");
    struct Row {
        Kind kind;
        QString content; // the text, or the link as copied text
        qint64 secondsBefore;
        bool pinned;
    };
    // Rows follow the order of the items: the pinned colour comes first although it is the oldest
    // at two hours, then the rest from newest to oldest at 1, 6 and 18 minutes.
    const Row rows[] = {
        {Kind::Text, QStringLiteral("#C8242F"), 7200, true},
        {Kind::Text,
         QStringLiteral("Let\u2019s move the design review to Thursday and keep the agenda short."), 60,
         false},
        {Kind::Url, link, 360, false},
        {Kind::Image, {}, 1080, false},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ClipboardItem& item = items.at(i);
        EXPECT_EQ(item.kind, rows[i].kind);
        EXPECT_EQ(item.date.secsTo(now), rows[i].secondsBefore);
        EXPECT_EQ(item.isPinned, rows[i].pinned);
        EXPECT_FALSE(item.id.isNull());
        // The picture carries fingerprint 0 and has no text to copy, so it leaves the loop before
        // the comparison with the history.
        if (rows[i].kind == Kind::Image) {
            EXPECT_EQ(item.fingerprint, 0U);
            continue;
        }
        EXPECT_EQ(rows[i].kind == Kind::Url ? item.url.toString() : item.text, rows[i].content);
        EXPECT_EQ(item.fingerprint, fingerprintOfCopy(rows[i].content));
    }
    // The kind stays Text; the label comes out as a colour because of what the text holds.
    EXPECT_EQ(items[0].kindLabel(), QStringLiteral("Color"));
    EXPECT_EQ(items[2].url.host(), QStringLiteral("www.example.com"));

    // The picture: no bytes, a drawn 160 by 100 thumbnail with its sun top right, 1,600 by 1,000 pixels.
    const ClipboardItem& picture = items[3];
    EXPECT_TRUE(picture.imageData.isEmpty());
    EXPECT_EQ(picture.imageType, QStringLiteral("image/png"));
    EXPECT_EQ(picture.pixelSize, QSizeF(1600, 1000));
    ASSERT_EQ(picture.thumbnail.size(), QSize(160, 100));
    // The bottom left corner is fully opaque, so the drawing reaches the edge there.
    EXPECT_EQ(qAlpha(picture.thumbnail.pixel(0, 99)), 255);
    // The sun's centre is paler than the gradient at the same place along it.
    EXPECT_GT(qGray(picture.thumbnail.pixel(126, 32)), qGray(picture.thumbnail.pixel(74, 62)) + 20);

    // Every call makes new items.
    EXPECT_NE(GuidedTourSamples::makeClipboardItems(now).front().id, items.front().id);
}

TEST(GuidedTourSamples, OnlyTheShownSamplesAreSampleClipboardItems)
{
    Samples f;
    const ClipboardItem real =
        ClipboardItem::forText(QStringLiteral("#C8242F"), QDateTime::currentDateTime());
    const QList<ClipboardItem> made = GuidedTourSamples::makeClipboardItems(QDateTime::currentDateTime());
    // Samples are recognised by id, not by content, and only while the tour is active.
    EXPECT_FALSE(f.tour.isSampleClipboardItem(made.front().id)) << "inactive";
    EXPECT_FALSE(f.tour.isSampleClipboardItem(QUuid()));

    f.tour.activate(QDateTime::currentDateTime());
    // Taken as a copy because deactivation clears the tour's content, and the ids are needed again
    // afterwards.
    const QList<ClipboardItem> shown = f.tour.content()->clipboardItems;
    ASSERT_EQ(shown.size(), 4);
    for (const ClipboardItem& item : shown)
        EXPECT_TRUE(f.tour.isSampleClipboardItem(item.id));
    EXPECT_FALSE(f.tour.isSampleClipboardItem(real.id)) << "a real item with a sample's text";
    EXPECT_FALSE(f.tour.isSampleClipboardItem(made.front().id)) << "samples made apart are other items";
    // The clipboard page reads the same items through its slot.
    const QList<ClipboardItem>* slot = f.pages.find<ClipboardSampleSlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, shown);

    f.tour.deactivate();
    EXPECT_FALSE(f.tour.isSampleClipboardItem(shown.front().id));
    EXPECT_EQ(f.pages.find<ClipboardSampleSlot>(), nullptr);
}

TEST(GuidedTourSamples, TheTrayShowsABriefAndAFolder)
{
    const auto files = GuidedTourSamples::makeTrayFiles();
    // ASSERT rather than EXPECT: a shorter list must end the test before files[1] is read.
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(files[0].name, QStringLiteral("Brief.pdf"));
    EXPECT_EQ(files[0].subtitle, QStringLiteral("PDF \u00b7 2.4 MB"));
    EXPECT_EQ(files[1].name, QStringLiteral("Moodboard"));
    EXPECT_EQ(files[1].subtitle, QStringLiteral("12 items"));
}

TEST(NotchSamples, SlotsHoldTheirAreasValuesAndCompareByValue)
{
    NotchSamples a;
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.find<MusicSampleSlot>(), nullptr);
    a.set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
    // An empty list still counts as a set slot, unlike one that was never set: contains reports it
    // at the end of the test.
    a.set<CalendarSampleSlot>({});
    NotchSamples b;
    b.set<CalendarSampleSlot>({});
    EXPECT_NE(a, b);
    b.set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
    EXPECT_EQ(a, b); // equal values made apart
    NowPlayingInfo other = GuidedTourSamples::makeNowPlaying();
    other.title = QStringLiteral("Another");
    // Setting a slot that is already filled replaces its value.
    b.set<MusicSampleSlot>(other);
    EXPECT_NE(a, b);
    EXPECT_EQ(b.find<MusicSampleSlot>()->title, QStringLiteral("Another"));
    b.remove<MusicSampleSlot>();
    EXPECT_FALSE(b.contains<MusicSampleSlot>());
    EXPECT_TRUE(b.contains<CalendarSampleSlot>());
}
