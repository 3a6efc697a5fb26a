#include "onboarding/GuidedTourSamples.h"
#include "calendar/CalendarSampleSlot.h"
#include "music/MusicSampleSlot.h"
#include "notch/NotchSamples.h"
#include "notch/NotchTourSamples.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Restores the shared samples whatever a test left.
struct SharedSamples {
    GuidedTourSamples& tour = GuidedTourSamples::shared();
    ~SharedSamples() { tour.deactivate(); }
};

} // namespace

TEST(GuidedTourSamples, ActivationFillsThePagesSlotsOnceAndDeactivationEmptiesThem)
{
    SharedSamples f;
    const QDateTime now(QDate(2026, 3, 2), QTime(10, 7, 42));
    int changes = 0;
    Observer watch([&] {
        NotchTourSamples::shared().samples();
        ++changes;
    });
    f.tour.activate(now);
    ASSERT_TRUE(f.tour.isActive());
    EXPECT_TRUE(NotchTourSamples::shared().isActive());
    const NowPlayingInfo* track = NotchTourSamples::shared().find<MusicSampleSlot>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->title, QStringLiteral("Sunlit Morning"));
    EXPECT_EQ(track->duration, 214);
    const auto* events = NotchTourSamples::shared().find<CalendarSampleSlot>();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->size(), 4U);
    EXPECT_EQ(events->front().title, QStringLiteral("Design review"));
    EXPECT_EQ(events->front().start.time(), QTime(10, 13));
    EXPECT_EQ(*events, f.tour.content()->calendarEvents);

    // A second activation keeps the first content, dates included.
    const int afterFirst = changes;
    f.tour.activate(now.addSecs(3600));
    EXPECT_EQ(changes, afterFirst);
    EXPECT_EQ(NotchTourSamples::shared().find<CalendarSampleSlot>()->front().start.time(), QTime(10, 13));

    f.tour.deactivate();
    EXPECT_FALSE(NotchTourSamples::shared().isActive());
    EXPECT_EQ(NotchTourSamples::shared().find<MusicSampleSlot>(), nullptr);
    EXPECT_FALSE(f.tour.content());
    f.tour.deactivate(); // while inactive: nothing breaks
    EXPECT_FALSE(NotchTourSamples::shared().samples());
}

TEST(GuidedTourSamples, OnlyTheSharedSamplesReachThePages)
{
    SharedSamples f;
    GuidedTourSamples own;
    own.activate(QDateTime(QDate(2026, 3, 2), QTime(23, 50)));
    EXPECT_TRUE(own.isActive());
    EXPECT_FALSE(NotchTourSamples::shared().isActive());
    // Late in the evening the focus time and the one-on-one fall on the next day.
    const auto& events = own.content()->calendarEvents;
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[1].start, QDateTime(QDate(2026, 3, 3), QTime(1, 15), events[1].start.timeZone()));
    EXPECT_EQ(events[2].start, QDateTime(QDate(2026, 3, 3), QTime(2, 30), events[2].start.timeZone()));
    EXPECT_EQ(events[3].start, QDateTime(QDate(2026, 3, 3), QTime(9, 30), events[3].start.timeZone()));
}

TEST(GuidedTourSamples, TheTrayShowsABriefAndAFolder)
{
    const auto files = GuidedTourSamples::makeTrayFiles();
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
    a.set<CalendarSampleSlot>({});
    NotchSamples b;
    b.set<CalendarSampleSlot>({});
    EXPECT_NE(a, b);
    b.set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
    EXPECT_EQ(a, b); // equal values made apart
    NowPlayingInfo other = GuidedTourSamples::makeNowPlaying();
    other.title = QStringLiteral("Another");
    b.set<MusicSampleSlot>(other);
    EXPECT_NE(a, b);
    EXPECT_EQ(b.find<MusicSampleSlot>()->title, QStringLiteral("Another"));
    b.remove<MusicSampleSlot>();
    EXPECT_FALSE(b.contains<MusicSampleSlot>());
    EXPECT_TRUE(b.contains<CalendarSampleSlot>());
}
