/*
 * Checks change tracking: reading an observed value inside a tracked closure registers the read,
 * and a later set that really changes the value runs the callback. Plain tracking fires once, an
 * observer with one closure runs it at the start and after each change, and an observer with two
 * keeps the watched reads apart from the action. Callbacks run inside the set, so the counters are
 * checked straight after it.
 */
#include "platform/Observation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace lumrik;

namespace {
struct Model {
    // The registrar stands first because members are built in declaration order and each value
    // below is handed it when built.
    ObservationRegistrar registrar;
    Observed<int> a{registrar, 1};
    Observed<int> b{registrar, 2};
    Observed<double> ratio{registrar, 0.5};
};
} // namespace

TEST(Observation, FiresOnceAfterTheFirstChangeOfAnythingRead)
{
    Model model;
    int fired = 0;
    auto handle = withObservationTracking([&] { (void)model.a(); }, [&] { ++fired; });
    model.b.set(5); // not read
    EXPECT_EQ(fired, 0);
    model.a.set(7);
    model.a.set(8); // one-shot
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(handle.isActive());
}

TEST(Observation, EqualValuesAreNoChangeButNaNAlwaysIs)
{
    Model model;
    int fired = 0;
    Observer observer([&] {
        (void)model.a();
        (void)model.ratio();
        ++fired;
    });
    EXPECT_EQ(fired, 1);
    model.a.set(1);
    EXPECT_EQ(fired, 1);
    model.ratio.set(std::nan(""));
    // NaN is unequal even to itself, so setting it again is another change: one run at the start
    // and two here make 3.
    model.ratio.set(std::nan(""));
    EXPECT_EQ(fired, 3);
}

TEST(Observation, ObserverFollowsWhatItReadLastAndStopsWhenDestroyed)
{
    Model model;
    int fired = 0;
    {
        Observer observer([&] {
            ++fired;
            // While a is 1 this branch is skipped and b goes unread. Setting a to 2 runs the
            // closure again, which reads b, and only from then on does a change of b count.
            if (model.a() > 1)
                (void)model.b();
        });
        model.b.set(3); // not read yet
        EXPECT_EQ(fired, 1);
        model.a.set(2);
        EXPECT_EQ(fired, 2);
        model.b.set(4); // read since the last run
        EXPECT_EQ(fired, 3);
    }
    model.a.set(9);
    EXPECT_EQ(fired, 3);
}

TEST(Observation, FollowingChangesRunsAfterEachChangeOfWhatItWatchesOnly)
{
    Model model;
    int changes = 0;
    {
        Observer follower([&] { (void)model.a(); },
                          [&] {
                              ++changes;
                              (void)model.b(); // read by the handler: not followed
                          });
        EXPECT_EQ(changes, 0) << "nothing at the start";
        model.a.set(1); // the same value
        model.b.set(3);
        EXPECT_EQ(changes, 0);
        model.a.set(2);
        model.a.set(3);
        EXPECT_EQ(changes, 2);
        model.b.set(4);
        EXPECT_EQ(changes, 2);

        // Inside an observer's run, the observer does not take up what the handler reads.
        int runs = 0;
        Observer observer([&] {
            ++runs;
            if (model.ratio() > 1)
                model.a.set(10);
        });
        // This starts the observer's second run, which moves a from 3 to 10; the follower's
        // handler then runs inside that run and reads b. If that read counted for the observer,
        // the set of b below would raise runs to 3.
        model.ratio.set(2);
        EXPECT_EQ(changes, 3);
        model.b.set(5);
        EXPECT_EQ(runs, 2);
    }
    model.a.set(9);
    EXPECT_EQ(changes, 3) << "stops when destroyed";
}

TEST(Observation, CancelledTrackingNeverFires)
{
    Model model;
    bool fired = false;
    auto handle = withObservationTracking([&] { (void)model.a(); }, [&] { fired = true; });
    handle.cancel();
    model.a.set(3);
    EXPECT_FALSE(fired);
}

TEST(Observation, ChangeObserverActsOnlyAfterChangesAndFollowsNothingItsActionReads)
{
    Model model;
    int reads = 0;
    std::vector<int> acted;
    Observer observer;
    observer.followChanges(
        [&] {
            (void)model.a();
            ++reads;
        },
        [&] { acted.push_back(model.b()); });
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(acted.empty());
    model.b.set(3); // read by the action only
    EXPECT_TRUE(acted.empty());
    model.a.set(4);
    model.a.set(5);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(acted, (std::vector<int>{3, 3}));

    // An action that stops its observer ends the following at once.
    observer.followChanges([&] { (void)model.a(); },
                           [&] {
                               acted.push_back(-1);
                               observer.stop();
                           });
    // The first set appends -1 and stops the observer, so the second finds nobody. The three
    // entries 3, 3 and -1 also show that the earlier following, which appended b, was replaced.
    model.a.set(6);
    model.a.set(7);
    EXPECT_EQ(acted.back(), -1);
    EXPECT_EQ(acted.size(), 3u);
    EXPECT_FALSE(observer.isFollowing());
}

TEST(Observation, FieldsForChangeFollowersAreFollowedOnlyByThem)
{
    struct Flag {
        ObservationRegistrar registrar;
        bool value = false;
        bool get() const
        {
            // The address of the flag is the key of the field, and didChange has to be given the
            // same one to reach those who read it here.
            registrar.accessForChangeFollowers(this);
            return value;
        }
        void set(bool v)
        {
            // Stored before the report, because followers run inside didChange and would otherwise
            // read the old value.
            value = v;
            registrar.didChange(this);
        }
    } flag;
    int plain = 0;
    int followed = 0;
    Observer plainObserver([&] {
        (void)flag.get();
        ++plain;
    });
    Observer follower;
    follower.followChanges([&] { (void)flag.get(); }, [&] { ++followed; });
    flag.set(true);
    flag.set(false);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(followed, 2);
}
