/*
 * Checks the guided tour's data without showing a window: which stops a context yields, what they
 * say and point at, which page opens first, and when the sample calendar's events fall. The stop
 * tests fill a GuidedTourContext by hand, pass it to GuidedTourStop::stops and compare the
 * returned list, either reduced to its steps or field by field at fixed indexes. The sample events
 * are made from a date and time the test passes in, so the expected times are constants.
 */
#include "onboarding/GuidedTourStop.h"
#include "onboarding/GuidedTourSamples.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Step = GuidedTourStep;

// Brings both optional stops: the switcher's because windowSwitcher holds a value, Face Unlock's
// because faceUnlockEnabled is set. faceUnlockAvailable is left at its default, so being enabled
// is enough for that stop.
GuidedTourContext everything()
{
    GuidedTourContext context;
    context.modules.crypto = true;
    context.modules.music = true;
    context.openShortcut = QStringLiteral("Alt+Super+N");
    context.windowSwitcher =
        GuidedTourContext::WindowSwitcher{QStringLiteral("Alt+Tab"), QStringLiteral("Alt")};
    context.faceUnlockEnabled = true;
    return context;
}

// Keeps order and duplicates, so comparing the result also checks the sequence of the stops.
std::vector<Step> stepsOf(const std::vector<GuidedTourStop>& stops)
{
    std::vector<Step> steps;
    for (const GuidedTourStop& stop : stops)
        steps.push_back(stop.step);
    return steps;
}

} // namespace

TEST(GuidedTourStop, StepsFollowTheSetUp)
{
    GuidedTourContext bare;
    GuidedTourContext available;
    available.faceUnlockAvailable = true;
    GuidedTourContext switcherOnly;
    // Present but with default contents: having a switcher is what adds the stop, not the text of
    // its shortcut.
    switcherOnly.windowSwitcher = GuidedTourContext::WindowSwitcher{};
    struct Case {
        GuidedTourContext context;
        std::vector<Step> expected;
    };
    const Case cases[] = {
        {bare, {Step::OpenNotch, Step::Pages, Step::Finish}},
        {available, {Step::OpenNotch, Step::Pages, Step::FaceUnlock, Step::Finish}},
        {switcherOnly, {Step::OpenNotch, Step::Pages, Step::WindowSwitcher, Step::Finish}},
        {everything(), {Step::OpenNotch, Step::Pages, Step::WindowSwitcher, Step::FaceUnlock, Step::Finish}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepsOf(GuidedTourStop::stops(c.context)), c.expected);
}

TEST(GuidedTourStop, EachStopsTextsSpotlightAndNotch)
{
    const auto stops = GuidedTourStop::stops(everything());
    // Asserted, because the indexes below would read past the end of a shorter list.
    ASSERT_EQ(stops.size(), 5u);
    EXPECT_EQ(
        stops[0].message,
        QStringLiteral("Point at the notch or click it to open it, or press Alt+Super+N from anywhere."));
    EXPECT_EQ(stops[0].anchor, GuidedTourAnchor::Notch);
    EXPECT_FALSE(stops[0].opensNotch);
    EXPECT_EQ(stops[1].anchor, GuidedTourAnchor::NavigationRow);
    EXPECT_EQ(stops[1].fallback, GuidedTourStop::Target::IconRow);
    EXPECT_TRUE(stops[1].opensNotch);
    EXPECT_EQ(stops[1].page, NotchMode::Crypto);
    EXPECT_EQ(stops[2].message,
              QStringLiteral("Press Alt+Tab to see every window, then let go of Alt to switch."));
    EXPECT_EQ(stops[2].anchor, std::nullopt) << "the switcher's stop has no spotlight";
    EXPECT_EQ(stops[2].fallback, GuidedTourStop::Target::None);
    EXPECT_EQ(stops[3].message, QStringLiteral("Look at your camera to unlock, or double-tap Ctrl."));
    EXPECT_EQ(stops[4].title, QStringLiteral("You’re all set"));
    EXPECT_EQ(stops[4].anchor, GuidedTourAnchor::SettingsButton);
    EXPECT_TRUE(stops[4].opensNotch);
    // The last stop opens the notch without naming a page, unlike the pages stop, which names
    // Crypto.
    EXPECT_EQ(stops[4].page, std::nullopt);

    GuidedTourContext plain;
    // Available but not enabled: the stop stays and its text invites to turn the feature on. With
    // no switcher stop before it, Face Unlock is at index 2 here, not 3. No openShortcut is set,
    // so the first message ends before the part about pressing keys.
    plain.faceUnlockAvailable = true;
    const auto plainStops = GuidedTourStop::stops(plain);
    EXPECT_EQ(plainStops[0].message, QStringLiteral("Point at the notch or click it to open it."));
    EXPECT_EQ(plainStops[2].message,
              QStringLiteral("Turn on Face Unlock in Settings to unlock your computer with a glance."));
}

TEST(GuidedTourStop, PagesStopOpensTheFirstPageThatIsOn)
{
    struct Case {
        NotchModules modules;
        NotchMode expected;
    };
    NotchModules none;
    NotchModules stocksAndMusic;
    stocksAndMusic.stocks = stocksAndMusic.music = true;
    NotchModules calendar;
    calendar.calendar = true;
    NotchModules cryptoAndClipboard;
    cryptoAndClipboard.crypto = cryptoAndClipboard.clipboard = true;
    // With several modules on, the page order decides: Stocks comes before Music, and Crypto
    // before Clipboard. With none on, the result is Crypto, so the stop has a page to open even
    // then.
    const Case cases[] = {{none, NotchMode::Crypto},
                          {stocksAndMusic, NotchMode::Stocks},
                          {calendar, NotchMode::Calendar},
                          {cryptoAndClipboard, NotchMode::Crypto}};
    for (const Case& c : cases)
        EXPECT_EQ(GuidedTourStop::firstPage(c.modules), c.expected);
}

TEST(GuidedTourSamples, SampleDayFallsOnTheNextQuarterHours)
{
    struct Case {
        QTime now;
        QTime review, focus, oneOnOne;
        int focusDay; // days after today
    };
    // The review starts six minutes after now, seconds dropped: 10:07:42 gives 10:13. Focus is now
    // plus 75 minutes, rounded up to a quarter hour: 10:07 gives 11:22, then 11:30, while 10:00:30
    // gives 11:15 because its seconds don't count. The one-on-one follows 75 minutes after focus
    // starts. From 23:50 the sum is 01:05, so focus falls at 01:15 on the next day.
    const Case cases[] = {
        {QTime(10, 7, 42), QTime(10, 13), QTime(11, 30), QTime(12, 45), 0},
        {QTime(10, 0, 30), QTime(10, 6), QTime(11, 15), QTime(12, 30), 0},
        {QTime(23, 50), QTime(23, 56), QTime(1, 15), QTime(2, 30), 1},
    };
    const QDate today(2026, 3, 2);
    for (const Case& c : cases) {
        const auto events = GuidedTourSamples::makeCalendarEvents(QDateTime(today, c.now));
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events[0].title, QStringLiteral("Design review"));
        EXPECT_EQ(events[0].start.toLocalTime().time(), c.review);
        EXPECT_EQ(events[0].end, events[0].start.addSecs(1800));
        ASSERT_TRUE(events[0].meetingLink);
        EXPECT_EQ(events[1].start.toLocalTime(), QDateTime(today.addDays(c.focusDay), c.focus));
        EXPECT_EQ(events[1].end, events[1].start.addSecs(3600));
        EXPECT_EQ(events[2].start.toLocalTime().time(), c.oneOnOne);
        EXPECT_EQ(events[2].location, QStringLiteral("Room 4"));
        // Tomorrow at 9:30 whatever the time now, so this event doesn't move between the cases.
        EXPECT_EQ(events[3].start.toLocalTime(), QDateTime(today.addDays(1), QTime(9, 30)));
        EXPECT_EQ(events[3].end, events[3].start.addSecs(900));
    }
}
