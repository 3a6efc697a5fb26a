/*
 * Wires a MusicPlayerManager to a private bus so tests can drive it through fake players and
 * observe the result. SetUp connects the parts, startPlaying brings up one playing track, and
 * settle waits for later changes. Bus traffic arrives in real time, so tests poll for it, while
 * the manager itself gets the manual clock and scheduler.
 */
#pragma once

#include "FakeMprisPlayer.h"
#include "music/ArtworkLoader.h"
#include "music/MusicPlayerManager.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/linux/MprisNowPlayingBus.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumrik::test {

// The program's player model over a private test bus with fake players, on a manual clock and scheduler.
class MusicPlayerTestBed : public ::testing::Test {
public:
    static inline const QString kPlayerName = QStringLiteral("org.mpris.MediaPlayer2.fakeplayer");

protected:
    void SetUp() override
    {
        // A failed assertion leaves SetUp here with players and manager still null, and GoogleTest
        // then skips the test body.
        ASSERT_TRUE(bus.isReady());
        players = std::make_unique<MprisNowPlayingBus>(bus.connection());
        MusicPlayerManager::Environment environment;
        environment.bus = players.get();
        environment.artwork = &loader;
        environment.clock = &clock;
        environment.scheduler = &scheduler;
        // Reads notchOpen on every call, so a test can change the value after the manager is
        // built.
        environment.notchIsOpen = [this] { return notchOpen(); };
        environment.isSuspended = [] { return false; };
        environment.isAudioRunning = [] { return true; };
        environment.musicSitesOnly = [] { return false; };
        manager = std::make_unique<MusicPlayerManager>(environment);
    }

    FakeMprisPlayer& addPlayer(const QString& name = kPlayerName)
    {
        // Each fake sits behind its own pointer, so returned references stay valid when the vector
        // grows.
        fakes.push_back(std::make_unique<FakeMprisPlayer>(bus.address(), name));
        return *fakes.back();
    }

    // A player with a 200 s track, playing at 12 s, published.
    FakeMprisPlayer& startPlaying(const QString& artUrl = {})
    {
        FakeMprisPlayer& player = addPlayer();
        player.setTrack(QStringLiteral("Song"), QStringLiteral("Artist"), 200,
                        QStringLiteral("/org/lumrik/track/1"), artUrl);
        // MPRIS positions are in microseconds: 12'000'000 is 12 s.
        player.set(QStringLiteral("Position"), qlonglong(12'000'000));
        player.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing"));
        EXPECT_TRUE(player.claim());
        manager->setMonitoringEnabled(true);
        EXPECT_TRUE(test::waitUntil([this] { return manager->nowPlaying() && manager->isPlaying(); }));
        return player;
    }

    // Lets a change the player announced reach the model.
    void settle(const std::function<bool()>& condition) { EXPECT_TRUE(test::waitUntil(condition)); }

    test::PrivateBus bus;
    // Members are destroyed in reverse order, so the manager goes first, while everything its
    // environment points to still exists. Keep it last.
    std::unique_ptr<MprisNowPlayingBus> players;
    QNetworkAccessManager network;
    TimerScheduler timers; // covers download on real time
    ArtworkLoader loader{network, timers};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::ObservedValue<bool> notchOpen;
    std::vector<std::unique_ptr<FakeMprisPlayer>> fakes;
    std::unique_ptr<MusicPlayerManager> manager;
};

} // namespace lumrik::test
