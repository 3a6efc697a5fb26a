/*
 * Drives a NotchNotificationCenter by posting, dismissing and hovering, then compares the shown
 * notice, the waiting line, the sounds and the announcements with what each step should leave. The
 * fixture hands the center a manual scheduler, so countdowns move when a test calls advance() and
 * no real waiting is involved. Two recording doubles keep what the center sends out, in order.
 * Many deadlines are checked from both sides: one advance stops a tenth of a second short, the
 * next one reaches it.
 */
#include "notch/NotchNotificationCenter.h"

#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using namespace std::chrono_literals;
using Priority = NotchNotification::Priority;

// Keeps the choices in call order and makes no noise, so a test can count the sounds and see which
// one was picked.
class RecordingSoundPlayer final : public NotchNotificationSoundPlayer {
public:
    void play(NotchNotificationSoundChoice choice) override { played.push_back(choice); }
    std::vector<NotchNotificationSoundChoice> played;
};

class RecordingAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString& text) override { announced.append(text); }
    QStringList announced;
};

class NotchNotificationCenterTest : public ::testing::Test {
protected:
    // The title is set to the key, which lets tests compare announced texts directly with keys.
    NotchNotification notice(const QString& key, std::chrono::seconds duration = 5s,
                             Priority priority = Priority::Normal)
    {
        NotchNotification notification(key);
        notification.title = key;
        notification.duration = duration;
        notification.priority = priority;
        return notification;
    }
    // Gives a null string when nothing is showing, so a comparison with a real key fails cleanly
    // instead of reading an empty optional.
    QString currentKey() const
    {
        const auto& current = center.queue().current;
        return current ? current->key() : QString();
    }
    // Front of the line first; the notice on screen is not part of the list.
    QStringList pendingKeys() const
    {
        QStringList keys;
        for (const NotchNotification& waiting : center.queue().pending)
            keys.append(waiting.key());
        return keys;
    }

    // Declaration order matters here. The scheduler refers to the clock, and the center refers to
    // everything above it, so the center must be built last and is therefore destroyed first,
    // while its collaborators still exist.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    RecordingSoundPlayer sounds;
    RecordingAnnouncer announcer;
    NotchNotificationSoundChoice choice = NotchNotificationSoundChoice::Glass;
    // The lambda reads the member on each call, so a test can change the choice after the center
    // has been built.
    NotchNotificationCenter center{scheduler, sounds, [this] { return choice; }, announcer};
};

TEST_F(NotchNotificationCenterTest, NewcomerWithAnotherKeyReplacesANormalNotice)
{
    center.post(notice(QStringLiteral("a"), 7s));
    scheduler.advance(2);
    center.post(notice(QStringLiteral("b"), 4s));
    EXPECT_EQ(currentKey(), QStringLiteral("b"));
    EXPECT_TRUE(pendingKeys().isEmpty());
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(announcer.announced, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // b was posted at 2 s with 4 s to run, so it ends at 6 s. The 7 s countdown of a must have
    // gone with it.
    scheduler.advance(3.9);
    EXPECT_EQ(currentKey(), QStringLiteral("b"));
    scheduler.advance(0.1);
    EXPECT_FALSE(center.queue().current.has_value()); // a never comes back
    EXPECT_FALSE(center.isCountingDown());
    EXPECT_TRUE(center.dismissedKeys().isEmpty()); // a timeout is not a dismissal
}

// Timeline: h holds 0 to 10 s, a runs from 10 to 15 s and b from 15 to 21 s. Time spent waiting is
// not taken off a duration.
TEST_F(NotchNotificationCenterTest, HighPriorityHoldsTheScreenAndTheLineFollowsWithFullDurations)
{
    center.post(notice(QStringLiteral("h"), 10s, Priority::High));
    scheduler.advance(1);
    center.post(notice(QStringLiteral("a"), 5s));
    center.post(notice(QStringLiteral("b"), 6s));
    EXPECT_EQ(currentKey(), QStringLiteral("h"));
    EXPECT_EQ(pendingKeys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(sounds.played.size(), 1u); // waiting notices play nothing yet

    // 1 + 8.9 brings h to 9.9 s, just short of its own 10 s; posting a and b did not cut it short.
    scheduler.advance(8.9);
    EXPECT_EQ(currentKey(), QStringLiteral("h"));
    scheduler.advance(0.1);
    EXPECT_EQ(currentKey(), QStringLiteral("a"));
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(announcer.announced.last(), QStringLiteral("a"));

    scheduler.advance(4.9);
    EXPECT_EQ(currentKey(), QStringLiteral("a"));
    scheduler.advance(0.1);
    EXPECT_EQ(currentKey(), QStringLiteral("b"));
    scheduler.advance(6);
    EXPECT_FALSE(center.queue().current.has_value());
    EXPECT_EQ(sounds.played.size(), 3u);
}

// The high priority notice keeps the screen so that a and b stay in line. Posting a again must
// leave a single entry for it, now behind b.
TEST_F(NotchNotificationCenterTest, RepostedWaitingNoticeMovesToTheEndOfTheLine)
{
    center.post(notice(QStringLiteral("h"), 10s, Priority::High));
    center.post(notice(QStringLiteral("a")));
    center.post(notice(QStringLiteral("b")));
    center.post(notice(QStringLiteral("a")));
    EXPECT_EQ(pendingKeys(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

TEST_F(NotchNotificationCenterTest, SameKeyUpdatesInPlaceSilentlyAndRestartsTheCountdown)
{
    center.post(notice(QStringLiteral("a"), 7s));
    scheduler.advance(5);
    NotchNotification update = notice(QStringLiteral("a"), 4s);
    update.title = QStringLiteral("Updated");
    center.post(update);
    EXPECT_EQ(center.queue().current->title, QStringLiteral("Updated"));
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(announcer.announced.size(), 1);

    // The update came at 5 s with 4 s to run, so the new end is 9 s. At 8.9 s the notice has
    // already outlived its first deadline of 7 s.
    scheduler.advance(3.9);
    EXPECT_EQ(currentKey(), QStringLiteral("a"));
    scheduler.advance(0.1);
    EXPECT_FALSE(center.queue().current.has_value());
}

// Unlike an update under the same key, an identical record keeps the old deadline: posted at 0 s
// and again at 3 s, it still ends at 5 s, not 8 s.
TEST_F(NotchNotificationCenterTest, SameRecordPostedAgainChangesNothingVisible)
{
    const NotchNotification a = notice(QStringLiteral("a"), 5s);
    center.post(a);
    scheduler.advance(3);
    center.post(a);
    EXPECT_EQ(sounds.played.size(), 1u);
    scheduler.advance(2); // the countdown was not restarted
    EXPECT_FALSE(center.queue().current.has_value());
}

// Hovering at 10 s leaves 110 s unused. Leaving does not resume those: the notice gets 3 s from
// that moment, however long the hover lasted.
TEST_F(NotchNotificationCenterTest, HoverPausesAndLeavingGivesThreeSeconds)
{
    center.post(notice(QStringLiteral("a"), 120s));
    scheduler.advance(10);
    center.setHovering(true);
    EXPECT_FALSE(center.isCountingDown());
    scheduler.advance(600);
    EXPECT_EQ(currentKey(), QStringLiteral("a"));

    center.setHovering(false);
    scheduler.advance(2.9);
    EXPECT_EQ(currentKey(), QStringLiteral("a"));
    scheduler.advance(0.1);
    EXPECT_FALSE(center.queue().current.has_value());
}

TEST_F(NotchNotificationCenterTest, HoverIsIgnoredWhenTheNoticeDoesNotPauseOrNothingShows)
{
    center.setHovering(true); // nothing on screen
    NotchNotification chart = notice(QStringLiteral("crypto-chart-offline"), 4s);
    chart.pausesOnHover = false;
    center.post(chart);
    scheduler.advance(1);
    center.setHovering(true);
    center.setHovering(false);
    // 1 + 2.9 + 0.1 makes the plain 4 s, so the hover calls neither froze nor prolonged this
    // notice.
    scheduler.advance(2.9);
    EXPECT_EQ(currentKey(), QStringLiteral("crypto-chart-offline"));
    scheduler.advance(0.1);
    EXPECT_FALSE(center.queue().current.has_value());
}

// The hover is never ended here. A repost with a new duration starts counting anyway and runs its
// full 6 s under the pointer.
TEST_F(NotchNotificationCenterTest, RepostWhileHoveredRestartsTheCountdown)
{
    center.post(notice(QStringLiteral("a"), 5s));
    center.setHovering(true);
    center.post(notice(QStringLiteral("a"), 6s));
    EXPECT_TRUE(center.isCountingDown());
    scheduler.advance(6);
    EXPECT_FALSE(center.queue().current.has_value());
}

TEST_F(NotchNotificationCenterTest, DismissRecordsTheKeyAndShowsTheNext)
{
    center.dismiss(); // nothing on screen: nothing recorded
    EXPECT_TRUE(center.dismissedKeys().isEmpty());

    center.post(notice(QStringLiteral("h"), 10s, Priority::High));
    center.post(notice(QStringLiteral("a"), 5s));
    // Dismissing h at once brings a up, and the 5 s of a start at this moment.
    center.dismiss();
    EXPECT_EQ(center.dismissedKeys(), QSet<QString>{QStringLiteral("h")});
    EXPECT_EQ(currentKey(), QStringLiteral("a"));
    scheduler.advance(4.9); // a got its own full duration
    EXPECT_EQ(currentKey(), QStringLiteral("a"));
    scheduler.advance(0.1);
    EXPECT_FALSE(center.queue().current.has_value());
    // The set is unchanged after a has timed out: it gains keys through dismiss(), not through
    // expiry.
    EXPECT_EQ(center.dismissedKeys(), QSet<QString>{QStringLiteral("h")});
}

TEST_F(NotchNotificationCenterTest, SoundFollowsTheNoticeAndTheUsersChoice)
{
    NotchNotification quiet = notice(QStringLiteral("quiet"));
    quiet.sound = NotchNotification::Sound::None;
    center.post(quiet);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(announcer.announced.size(), 1); // announced all the same

    // Changed after the center was built and after its first post, so the center has to ask for
    // the choice when it plays, not keep an early copy.
    choice = NotchNotificationSoundChoice::Submarine;
    center.post(notice(QStringLiteral("loud")));
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0], NotchNotificationSoundChoice::Submarine);
}

TEST_F(NotchNotificationCenterTest, EmptyNoticeIsStillAnnounced)
{
    NotchNotification empty(QStringLiteral("empty"));
    center.post(empty);
    // A list holding one empty string is not an empty list, so this proves that one announcement
    // was made even though there was no text.
    EXPECT_EQ(announcer.announced, QStringList{QString()});
}

TEST_F(NotchNotificationCenterTest, ObserversHearEveryPostAndAdvance)
{
    int changes = 0;
    // The callback throws the queue away; what the test measures is how often it runs.
    Observer observer([&] {
        (void)center.queue();
        ++changes;
    });
    const NotchNotification a = notice(QStringLiteral("a"));
    center.post(a);
    center.post(a); // no visible change, still announced to observers
    center.dismiss();
    center.dismiss();
    // One run when the observer is set up, then one for each of the four calls, including the
    // second dismiss() that finds nothing on screen.
    EXPECT_EQ(changes, 1 + 4);

    // setQueue() differs from post() here: an equal queue causes no run, while a changed one
    // causes exactly one, taking the count from 5 to 6.
    center.setQueue(NotchNotificationQueue{}); // equal to the empty queue: silent
    EXPECT_EQ(changes, 5);
    center.setQueue(NotchNotificationQueue{a, {}});
    EXPECT_EQ(changes, 6);
}

TEST_F(NotchNotificationCenterTest, DestroyedCentreLeavesNoCountdownBehind)
{
    {
        NotchNotificationCenter local{scheduler, sounds, [] { return NotchNotificationSoundChoice::None; },
                                      announcer};
        local.post(notice(QStringLiteral("a"), 5s));
        // The fixture's own center has posted nothing, so this single entry belongs to the local
        // one.
        EXPECT_EQ(scheduler.pendingCount(), 1);
    }
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // Runs past the 5 s deadline. A callback left in the scheduler would now reach a center that
    // no longer exists.
    scheduler.advance(10);
}

} // namespace
} // namespace lumrik
