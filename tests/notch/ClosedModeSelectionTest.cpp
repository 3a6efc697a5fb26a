/*
 * Drives a ClosedModeSelection against a manual clock and checks which page the notch ends on as
 * music, settings and the expanded flag change. The fixture plays the host: the selection reads
 * and writes the mode through its callbacks, and a delayed re-check returns through resync, which
 * counts itself and syncs again. The tests change state, call syncClosedMode or
 * ensureAvailableMode, and then read the mode.
 */
#include "notch/ClosedModeSelection.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Member order matters: settings need defaults, the scheduler needs the clock, and selection comes
// last because host() hands it callbacks that read the members above. It is also destroyed first,
// while all it refers to still exists.
struct ModeFixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchMode mode = NotchMode::Crypto;
    bool expanded = false;
    NotchMusicState music;
    int resyncs = 0;
    ClosedModeSelection selection{settings, clock, scheduler, host()};

    ClosedModeSelection::Host host()
    {
        ClosedModeSelection::Host h;
        h.currentMode = [this] { return mode; };
        h.setCurrentMode = [this](NotchMode m) { mode = m; };
        h.isExpanded = [this] { return expanded; };
        h.music = [this] { return music; };
        h.resync = [this] {
            ++resyncs;
            // Uses selection, which is not yet constructed when host() builds this callback. Only
            // the pointer to the fixture is captured, so the callback may run only after
            // construction.
            selection.syncClosedMode();
        };
        return h;
    }
};

} // namespace

TEST(ClosedModeSelection, MusicStaysForTheGraceAfterItStops)
{
    ModeFixture f;
    // The values are: playing, track known, and an optional time until which music is retained.
    f.music = {true, true, std::nullopt};
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Music) << "music that starts while closed shows at once";

    f.music.isPlaying = false;
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Music);
    EXPECT_EQ(f.selection.musicLossGrace(), MusicLossGrace::Pending);
    f.scheduler.advance(1.0);
    EXPECT_EQ(f.mode, NotchMode::Music);
    // The clock now stands at 1.06 s, past the re-check at 1.05 s. At 1.0 s it had not yet run, so
    // the mode was still Music.
    f.scheduler.advance(0.06);
    EXPECT_EQ(f.resyncs, 1);
    EXPECT_EQ(f.mode, NotchMode::Crypto) << "the re-check after 1.05 s finds the grace expired";
}

TEST(ClosedModeSelection, ResumeWithinTheGraceKeepsMusic)
{
    ModeFixture f;
    f.mode = NotchMode::Music;
    // Music is already stopped at the first sync, so the grace starts there. Resuming at 0.5 s
    // clears the deadline, and the two further seconds with no resync show that the delayed
    // re-check is gone too.
    f.music = {false, true, std::nullopt};
    f.selection.syncClosedMode();
    f.scheduler.advance(0.5);
    f.music.isPlaying = true;
    f.selection.syncClosedMode();
    EXPECT_FALSE(f.selection.pendingMusicLossDeadline());
    f.scheduler.advance(2);
    EXPECT_EQ(f.mode, NotchMode::Music);
    EXPECT_EQ(f.resyncs, 0);
}

TEST(ClosedModeSelection, VanishedTrackOrNoAutoDetectGivesCrypto)
{
    ModeFixture f;
    f.mode = NotchMode::Music;
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Crypto) << "no track, not playing: no grace";

    f.music = {true, false, std::nullopt};
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Music) << "playing without track information";
    f.settings.musicAutoDetect.set(false);
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Crypto);
}

TEST(ClosedModeSelection, RetentionKeepsMusicAndRechecksAfterIt)
{
    ModeFixture f;
    // Nothing plays, yet the retention time 300 ms ahead turns Crypto into Music. The re-check
    // comes slightly after that time: not by 0.34 s, but by 0.36 s.
    f.music = {false, true, f.clock.now().addMSecs(300)};
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Music);
    f.scheduler.advance(0.34);
    EXPECT_EQ(f.resyncs, 0);
    f.scheduler.advance(0.02);
    EXPECT_EQ(f.resyncs, 1);
}

TEST(ClosedModeSelection, FixedModesAndOpenPages)
{
    ModeFixture f;
    f.settings.notchDisplayMode.set(NotchDisplayMode::Music);
    f.mode = NotchMode::Stocks;
    f.expanded = true;
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Music) << "a fixed display mode applies while open too";

    f.settings.notchDisplayMode.set(NotchDisplayMode::Auto);
    f.mode = NotchMode::Tray;
    f.music = {true, true, std::nullopt};
    f.expanded = false;
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Tray) << "the tray page stays";

    f.mode = NotchMode::Converter;
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Converter) << "a page whose module is on stays";
    f.settings.converterEnabled.set(false);
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Music) << "with its module off the rule falls through to music";

    f.expanded = true;
    f.mode = NotchMode::Crypto;
    f.selection.syncClosedMode();
    EXPECT_EQ(f.mode, NotchMode::Crypto) << "the open notch never flips between crypto and music";
}

TEST(ClosedModeSelection, PagesWhoseModuleIsOffAreLeft)
{
    ModeFixture f;
    f.settings.cryptoEnabled.set(false);
    f.mode = NotchMode::Crypto;
    f.expanded = true;
    f.selection.ensureAvailableMode();
    EXPECT_EQ(f.mode, NotchMode::Music) << "open: the first page that is on";
    f.mode = NotchMode::Calendar;
    f.expanded = false;
    // The crypto module is still off here, but the closed notch uses crypto as its fallback all
    // the same.
    f.selection.ensureAvailableMode();
    EXPECT_EQ(f.mode, NotchMode::Crypto) << "closed: crypto";
    f.mode = NotchMode::Tray;
    f.selection.ensureAvailableMode();
    EXPECT_EQ(f.mode, NotchMode::Tray);
}
