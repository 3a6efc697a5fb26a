/*
 * Runs table-driven checks of three lock screen helpers that take time as plain seconds from the
 * caller, so no clock or sleep is involved. Each table row starts with a fresh object, and steps
 * within a row run in time order because an answer depends on what came before. The tables tell a
 * return from ongoing input and count double taps of Control; the last test checks since when a
 * blink request waits and when it falls due.
 */
#include "lockscreen/FaceUnlockBlinkHint.h"
#include "lockscreen/LockReturnDetector.h"
#include "lockscreen/ModifierDoubleTap.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(LockReturnDetectorTest, TellsReturnsFromActivity)
{
    using Event = LockReturnDetector::Event;
    // The moment of input is now minus idle: 4.5 with idle 0.4375 means input at 4.0625. That is
    // 0.0625 s after the input at 4 and counts as new, while 4.03125 in the row before passes as
    // jitter.
    struct Sample {
        double now;
        double idle;
        std::optional<Event> expected;
    };
    struct Case {
        const char* name;
        std::vector<Sample> samples;
    };
    // Armed at t = 0 after 10 s without input.
    const Case cases[] = {
        {"same input time, then a jitter, then new input",
         {{0.25, 10.25, std::nullopt},
          {4, 0, Event::returned(4, 14)},
          {4.25, 0.21875, std::nullopt},
          {4.5, 0.4375, Event::activity(4.0625)}}},
        {"return 4 s after the lock", {{4, 0, Event::returned(4, 14)}}},
        {"too soon after the lock, then a short gap",
         {{2, 0, Event::activity(2)}, {2.5, 0, Event::activity(2.5)}}},
        {"both limits inclusive", {{1, 0, Event::activity(1)}, {3, 0, Event::returned(3, 2)}}},
        {"typing burst after a return",
         {{5, 0, Event::returned(5, 15)},
          {5.3, 0, Event::activity(5.3)},
          {5.625, 0.125, Event::activity(5.5)}}},
        {"a negative idle counts as input now", {{6, -3, Event::returned(6, 16)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Arming puts the last input at -10, so input at 4 ends a gap of 14 s. Input at 1 has a
        // gap of 11 s but comes too soon after the lock; input at 3 is late enough and its gap of
        // 2 s just suffices.
        auto detector = LockReturnDetector::armed(0, 10);
        for (const auto& sample : c.samples) {
            SCOPED_TRACE(sample.now);
            EXPECT_EQ(detector.observe(sample.now, sample.idle), sample.expected);
        }
    }
}

TEST(ModifierDoubleTapTest, RecognisesOnlyAQuickDoubleTapOfControlAlone)
{
    constexpr int ctrl = ModifierDoubleTap::control;
    constexpr int shift = ModifierDoubleTap::shift;
    struct Step {
        int modifiers;
        double t;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::optional<double> keyDown;
        bool tapped;
    };
    // The pause runs from release to next press: 0.1 to 0.4 passes, 0.1 to 0.6 does not.
    const Case cases[] = {
        {"0.3 s between the taps", {{ctrl, 0}, {0, 0.1}, {ctrl, 0.4}, {0, 0.5}}, std::nullopt, true},
        {"0.5 s between the taps", {{ctrl, 0}, {0, 0.1}, {ctrl, 0.6}, {0, 0.7}}, std::nullopt, false},
        {"second press after a slow one starts anew",
         {{ctrl, 0}, {0, 0.1}, {ctrl, 0.6}, {0, 0.7}, {ctrl, 0.9}, {0, 1.0}},
         std::nullopt,
         true},
        {"first press held 0.5 s", {{ctrl, 0}, {0, 0.5}, {ctrl, 0.6}, {0, 0.7}}, std::nullopt, false},
        {"second press held 0.5 s", {{ctrl, 0}, {0, 0.1}, {ctrl, 0.2}, {0, 0.7}}, std::nullopt, false},
        {"with Shift",
         {{ctrl, 0}, {0, 0.1}, {ctrl | shift, 0.2}, {ctrl, 0.25}, {0, 0.3}},
         std::nullopt,
         false},
        {"with Alt",
         {{ctrl, 0}, {0, 0.1}, {ctrl | ModifierDoubleTap::alt, 0.2}, {0, 0.3}},
         std::nullopt,
         false},
        {"a letter between the taps", {{ctrl, 0}, {0, 0.1}, {ctrl, 0.2}, {0, 0.3}}, 0.15, false},
        {"a letter before the first tap", {{ctrl, 1}, {0, 1.1}, {ctrl, 1.2}, {0, 1.3}}, 0.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModifierDoubleTap tap;
        int taps = 0;
        // Counting every hit also catches a double tap reported twice.
        for (const auto& step : c.steps)
            taps += tap.flagsChanged(step.modifiers, step.t, c.keyDown) ? 1 : 0;
        EXPECT_EQ(taps, c.tapped ? 1 : 0);
    }
}

TEST(FaceUnlockBlinkHintTest, WaitsFromTheFirstBlinkRequest)
{
    FaceUnlockBlinkHint hint;
    hint.update(FaceScanHint::blink, 10);
    hint.update(FaceScanHint::scanning, 11);
    hint.update(FaceScanHint::blink, 12);
    EXPECT_EQ(hint.waitingSince, 10);
    hint.update(FaceScanHint::lookAtScreen, 13);
    hint.update(FaceScanHint::blink, 14);
    EXPECT_EQ(hint.waitingSince, 14);

    struct Case {
        double sinceAgo;
        qint64 count;
        std::optional<double> due;
    };
    // With count 4 the hint is due at once, with 5 only 1 s after waiting began: a start at -0.25
    // gives 0.75. No date means already due here.
    for (const Case& c :
         {Case{-0.5, 4, 0.5}, Case{0.25, 5, 0.75}, Case{1, 5, std::nullopt}, Case{0, 4, std::nullopt}}) {
        FaceUnlockBlinkHint waiting{-c.sinceAgo};
        EXPECT_EQ(waiting.dueDate(0, c.count), c.due) << c.sinceAgo << " " << c.count;
        EXPECT_EQ(waiting.isDue(0, c.count), !c.due && c.sinceAgo >= 0);
    }
    EXPECT_EQ(FaceUnlockBlinkHint{}.dueDate(0, 5), std::nullopt);
}
