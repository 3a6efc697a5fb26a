/*
 * Runs a MusicPlayerManager against MPRIS players on a private D-Bus connection and checks what it
 * publishes, which commands it sends back and when it reads. A test typically sets a player's
 * properties, claims its bus name, switches monitoring on and waits for the published state,
 * because bus traffic arrives asynchronously. Timers and timestamps are moved by hand through the
 * bed's scheduler and clock, so delays of seconds cost little real time. Ranking, metadata parsing
 * and app ids are also checked directly with plain values, without a player on the bus. MPRIS
 * gives times in microseconds while the manager works in seconds, so many expected values differ
 * by a factor of a million.
 */
#include "music/MusicPlayerManager.h"
#include "MusicPlayerTestBed.h"
#include "music/ArtworkLoader.h"
#include "music/NowPlayingPriority.h"
#include "platform/Clock.h"
#include "platform/linux/MprisNowPlayingBus.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;
using test::FakeMprisPlayer;

namespace {

using MusicPlayerManagerTest = test::MusicPlayerTestBed;

} // namespace

TEST_F(MusicPlayerManagerTest, PublishesAPlayingPlayerAtOnceAndClearsItAfterItsNameVanishesAndRetentionEnds)
{
    FakeMprisPlayer& player = addPlayer();
    player.setTrack(QStringLiteral("Song"), QStringLiteral("Artist"), 200);
    // 12'000'000 microseconds, read back further down as a playback time of 12 seconds.
    player.set(QStringLiteral("Position"), qlonglong(12'000'000));
    player.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing"));
    manager->setMonitoringEnabled(true);
    // Confirms that no player is owned yet, so the stopwatch below measures from the claim of the
    // name and not from a player found when monitoring began.
    ASSERT_TRUE(test::waitUntil([this] { return players->ownedPlayers().isEmpty(); }));
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(player.claim());
    // The wait allows 5 s, but the check after it demands less than one real second. A slow
    // publication therefore fails with its measured time instead of a bare timeout.
    ASSERT_TRUE(test::waitUntil([this] { return manager->nowPlaying().has_value(); }, 5000));
    EXPECT_LT(elapsed.elapsed(), 1000);

    const NowPlayingInfo info = *manager->nowPlaying();
    EXPECT_EQ(info.title, QStringLiteral("Song"));
    EXPECT_EQ(info.artist, QStringLiteral("Artist"));
    EXPECT_EQ(info.album, QStringLiteral("Album"));
    EXPECT_EQ(info.duration, 200);
    EXPECT_EQ(info.app.id, QStringLiteral("fakeplayer"));
    EXPECT_EQ(info.app.name, QStringLiteral("Fake Player"));
    EXPECT_TRUE(manager->isPlaying());
    EXPECT_EQ(manager->playbackTime(), 12);
    EXPECT_EQ(manager->remoteCommands(), (QSet<int>{2, 4, 5, 24}));
    EXPECT_TRUE(manager->modeRetentionUntil().has_value());

    // Giving up the name takes two steps to show: the track first turns to paused and stays
    // published, and disappears when the retention window ends. 4.1 s of scheduler time is enough
    // to end it, and app and duration are cleared along with the track.
    player.release();
    settle([this] { return !manager->isPlaying(); });
    EXPECT_TRUE(manager->nowPlaying().has_value()) << "kept, paused, while the retention window is open";
    scheduler.advance(4.1);
    settle([this] { return !manager->nowPlaying().has_value(); });
    EXPECT_FALSE(manager->currentApp().has_value());
    EXPECT_EQ(manager->duration(), 0);
}

// A candidate needs a status other than stopped, a title or artist that is not blank, and a real
// track. Each row changes one aspect of a paused player that does qualify, so a failing row points
// at the rule that broke.
TEST_F(MusicPlayerManagerTest, PlayersThatCannotStandForATrackAreNoCandidates)
{
    struct Case {
        const char* name;
        MediaPlayerState player;
        bool candidate;
    };
    MediaPlayerState base;
    base.busName = kPlayerName;
    base.title = QStringLiteral("Song");
    base.playbackStatus = QStringLiteral("Paused");
    // Works on a copy of the base player, so no row can leak its change into the next one.
    const auto with = [&base](auto change) {
        MediaPlayerState player = base;
        change(player);
        return player;
    };
    // The base has no artist, so clearing or blanking the title alone leaves no name at all. That
    // is why the artist row has to set one, and why a title of two spaces is enough to disqualify.
    // The NoTrack path is the value MPRIS reserves for having no current track.
    const Case cases[] = {
        {"paused with a title", base, true},
        {"artist only", with([](auto& p) { p.title.clear(), p.artist = QStringLiteral("A"); }), true},
        {"stopped", with([](auto& p) { p.playbackStatus = QStringLiteral("Stopped"); }), false},
        {"no status", with([](auto& p) { p.playbackStatus.clear(); }), false},
        {"blank names", with([](auto& p) { p.title = QStringLiteral("  "); }), false},
        {"no track",
         with([](auto& p) { p.trackId = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"); }),
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MusicPlayerManager::isCandidate(c.player), c.candidate) << c.name;

    // Without a desktop entry the id comes from the bus name, less the MPRIS prefix and the
    // instance suffix, so separate instances of one browser share an id. A desktop entry takes
    // precedence over the bus name and is lower-cased.
    MediaPlayerState chromium;
    chromium.busName = QStringLiteral("org.mpris.MediaPlayer2.chromium.instance4242");
    EXPECT_EQ(MusicPlayerManager::appIdFor(chromium), QStringLiteral("chromium"));
    chromium.desktopEntry = QStringLiteral("Google-Chrome");
    EXPECT_EQ(MusicPlayerManager::appIdFor(chromium), QStringLiteral("google-chrome"));
    // The display name is left empty, so the kind has to be recognised from the id alone, in its
    // reverse-domain form as well as its short one.
    EXPECT_EQ(MusicApp::make(QStringLiteral("com.spotify.Client"), {}).kind, MusicApp::Kind::spotify);
    EXPECT_EQ(MusicApp::make(QStringLiteral("spotify"), {}).kind, MusicApp::Kind::spotify);
}

// Follows two players through three changes of winner. The clock is advanced before each change
// because equal timestamps would leave the order to a tie-break instead of to the later change.
TEST_F(MusicPlayerManagerTest, RanksPlayingOverPausedAndTheLaterChangeBetweenEquals)
{
    FakeMprisPlayer& paused = addPlayer(QStringLiteral("org.mpris.MediaPlayer2.alpha"));
    // The desktop entry takes precedence when the app id is formed, so this gives the two players
    // distinct ids.
    paused.root.insert(QStringLiteral("DesktopEntry"), QStringLiteral("alpha"));
    paused.setTrack(QStringLiteral("Paused Song"), QStringLiteral("A"), 100);
    paused.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused"));
    ASSERT_TRUE(paused.claim());
    manager->setMonitoringEnabled(true);
    settle([this] {
        return manager->nowPlaying() && manager->nowPlaying()->title == QLatin1String("Paused Song");
    });

    clock.advance(5);
    FakeMprisPlayer& playing = addPlayer(QStringLiteral("org.mpris.MediaPlayer2.beta"));
    playing.root.insert(QStringLiteral("DesktopEntry"), QStringLiteral("beta"));
    playing.setTrack(QStringLiteral("Playing Song"), QStringLiteral("B"), 100);
    playing.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing"));
    ASSERT_TRUE(playing.claim());
    settle([this] {
        return manager->nowPlaying() && manager->nowPlaying()->title == QLatin1String("Playing Song");
    });
    EXPECT_EQ(manager->sourceBusName(), QStringLiteral("org.mpris.MediaPlayer2.beta"));

    // Both paused: beta changed last and stays; then alpha changes (new track) and wins.
    clock.advance(5);
    playing.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused"));
    // Beta is already the source, so waiting for its bus name would succeed before the pause had
    // been seen. Waiting for the paused state makes the check below meaningful.
    settle([this] { return !manager->isPlaying(); });
    EXPECT_EQ(manager->sourceBusName(), QStringLiteral("org.mpris.MediaPlayer2.beta"));
    clock.advance(5);
    // Alpha stays paused throughout; the new track alone counts as a change and moves its time
    // past beta's pause.
    paused.setTrack(QStringLiteral("Next Song"), QStringLiteral("A"), 100);
    settle([this] {
        return manager->nowPlaying() && manager->nowPlaying()->title == QLatin1String("Next Song");
    });
}

// Checks the ranking as pure functions. State is derived from the playing flag, position and
// length; candidates are then compared by state first, then by kind, then by the time of their
// last change.
TEST(NowPlayingPriority, StateAndRankingTable)
{
    using namespace NowPlayingPriority;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A paused track counts as ended when it stands close to its end: 179.2 of 180 leaves 0.8 s
    // and is ended, 178.9 leaves 1.1 s and is merely paused. A playing track stays playing even at
    // its last second.
    EXPECT_EQ(state(false, 179.2, 180), State::ended);
    EXPECT_EQ(state(false, 178.9, 180), State::paused);
    EXPECT_EQ(state(true, 180, 180), State::playing);
    // Lengths that cannot be used to judge the end, here 90000 s, zero and infinity, leave the
    // track paused even when the position lies beyond them. A position that is not a number does
    // the same.
    EXPECT_EQ(state(false, 100000, 90000), State::paused);
    EXPECT_EQ(state(false, 5, 0), State::paused);
    EXPECT_EQ(state(false, nan, 180), State::paused);
    EXPECT_EQ(state(false, 200, std::numeric_limits<double>::infinity()), State::paused);

    const QDateTime t0(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
    // The times are chosen to work against the expected winner in several pairs: the ended app and
    // the playing video changed later than the candidates that beat them, which shows that state
    // and kind outrank recency.
    const Candidate pausedApp{QStringLiteral("app"), Kind::musicApp, State::paused, t0};
    const Candidate endedApp{QStringLiteral("ended"), Kind::musicApp, State::ended, t0.addSecs(600)};
    const Candidate playingSite{QStringLiteral("site"), Kind::musicSite, State::playing, t0.addSecs(300)};
    const Candidate playingVideo{QStringLiteral("video"), Kind::otherMedia, State::playing, t0.addSecs(900)};
    const Candidate playingApp{QStringLiteral("app2"), Kind::musicApp, State::playing, t0.addSecs(60)};
    const Candidate pausedSite{QStringLiteral("site2"), Kind::musicSite, State::paused, t0.addSecs(30)};
    const Candidate sameTime{QStringLiteral("twin"), Kind::musicApp, State::paused, t0};
    struct Case {
        QList<Candidate> list;
        QString winner;
    };
    // Any playing candidate here beats a paused one, whatever its kind. Between two playing ones
    // the app from +60 s beats the video from +900 s because other media rank lower, while app and
    // site are equals, so the site from +300 s beats the app from +60 s. Paused beats ended in
    // either list order, and the exact tie goes to the one listed first.
    const Case cases[] = {
        {{pausedApp, playingSite}, QStringLiteral("site")},
        {{pausedApp, playingVideo}, QStringLiteral("video")},
        {{playingVideo, playingApp}, QStringLiteral("app2")},
        {{pausedApp, pausedSite}, QStringLiteral("site2")},
        {{endedApp, pausedApp}, QStringLiteral("app")},
        {{pausedApp, endedApp}, QStringLiteral("app")},
        {{pausedApp, sameTime}, QStringLiteral("app")},
        {{playingSite, playingApp}, QStringLiteral("site")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pick(c.list)->id, c.winner);
    // An empty list yields no value, so a caller has to test the result before using it. The loop
    // above may dereference directly because each of its lists has entries.
    EXPECT_FALSE(pick({}).has_value());
}

// Each command's return value says whether it was accepted; its arrival at the player is waited
// for separately. The player's permission flags are then withdrawn step by step, and the offered
// commands shrink with them.
TEST_F(MusicPlayerManagerTest, CommandsReachThePlayerOnlyWhenItAllowsThem)
{
    FakeMprisPlayer& player = startPlaying();
    // Returns an empty string before the first call, since reading the last element of an empty
    // list is not allowed.
    const auto lastCall = [&player] {
        return player.calls.isEmpty() ? QString() : player.calls.back().method;
    };

    ASSERT_TRUE(manager->togglePlayPause());
    settle([&] { return lastCall() == QLatin1String("PlayPause"); });
    ASSERT_TRUE(manager->nextTrack());
    settle([&] { return lastCall() == QLatin1String("Next"); });
    ASSERT_TRUE(manager->previousTrack());
    settle([&] { return lastCall() == QLatin1String("Previous"); });

    // 83.5 s has to reach the player as 83'500'000 microseconds. SetPosition also carries the
    // current track's object path, which lets a player ignore a seek meant for a track that has
    // since changed.
    ASSERT_TRUE(manager->seek(83.5));
    settle([&] { return lastCall() == QLatin1String("SetPosition"); });
    EXPECT_EQ(player.calls.back().args.value(0).value<QDBusObjectPath>().path(),
              QStringLiteral("/org/lumrik/track/1"));
    EXPECT_EQ(player.calls.back().args.value(1).toLongLong(), 83'500'000);
    EXPECT_EQ(manager->playbackTime(), 83.5) << "shown at once, held while the player catches up";
    // A target beyond the end is accepted and clamped to the track's length of 200 s.
    EXPECT_TRUE(manager->seek(1e9));
    EXPECT_EQ(manager->playbackTime(), 200);

    // Only seeking offered: next and previous step 15 s.
    player.set(QStringLiteral("CanGoNext"), false);
    player.set(QStringLiteral("CanGoPrevious"), false);
    // Waits until the withdrawn flags have reached the manager. Until then it would still send
    // Next instead of stepping.
    settle([this] { return manager->remoteCommands() == QSet<int>({2, 24}); });
    // Moves to a known starting point, because the previous seek left the position at the very
    // end. The last call was already a SetPosition, so the wait has to compare the target as well
    // as the method.
    ASSERT_TRUE(manager->seek(100));
    settle([&] {
        return lastCall() == QLatin1String("SetPosition") &&
               player.calls.back().args.value(1).toLongLong() == 100'000'000;
    });
    ASSERT_TRUE(manager->nextTrack());
    // Waits for any other target instead of the expected one, so a wrong step shows up below with
    // its actual value. The right one is 100 s plus 15 s, 115'000'000 microseconds.
    settle([&] { return player.calls.back().args.value(1).toLongLong() != 100'000'000; });
    EXPECT_EQ(player.calls.back().method, QStringLiteral("SetPosition"));
    EXPECT_EQ(player.calls.back().args.value(1).toLongLong(), 115'000'000);

    // Nothing allowed: nothing sent.
    player.set(QStringLiteral("CanSeek"), false);
    player.set(QStringLiteral("CanPause"), false);
    player.set(QStringLiteral("CanPlay"), false);
    // With seeking, pausing and playing withdrawn too, the command set is empty. The calls below
    // must then return false, and next and previous have no seek left to fall back on.
    settle([this] { return manager->remoteCommands() == QSet<int>(); });
    EXPECT_FALSE(manager->nextTrack());
    EXPECT_FALSE(manager->previousTrack());
    EXPECT_FALSE(manager->seek(10));
    EXPECT_FALSE(manager->togglePlayPause());

    // A track id that is no object path: a relative Seek.
    player.set(QStringLiteral("CanSeek"), true);
    // Changes one entry in a copy of the existing metadata and writes the whole map back, so title
    // and length survive and the track can still be published and seeked.
    QVariantMap metadata = player.player.value(QStringLiteral("Metadata")).toMap();
    metadata.insert(QStringLiteral("mpris:trackid"), QStringLiteral("not a path"));
    player.set(QStringLiteral("Metadata"), metadata);
    player.set(QStringLiteral("Position"), qlonglong(50'000'000));
    settle([this] { return manager->remoteCommands() == QSet<int>({24}); });
    scheduler.advance(3); // the pending seek lapses
    // The relative seek is computed from the position the manager holds, so that has to be the
    // player's 50 s before going on. Seeking to 60 then sends the difference, 10'000'000
    // microseconds.
    settle([this] { return manager->playbackTime() == 50; });
    ASSERT_TRUE(manager->seek(60));
    settle([&] { return lastCall() == QLatin1String("Seek"); });
    EXPECT_EQ(player.calls.back().args.value(0).toLongLong(), 10'000'000);

    // Gone: nothing is sent.
    const qsizetype sent = player.calls.size();
    player.release();
    settle([this] { return players->ownedPlayers().isEmpty(); });
    EXPECT_FALSE(manager->seek(30));
    EXPECT_FALSE(manager->togglePlayPause());
    // The condition can't come true, so this waits the full 200 ms and gives a stray call time to
    // arrive before the count is compared.
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(player.calls.size(), sent);
}

// A stream reports a length of zero. Seeking is refused then, and next falls back to the player's
// own track command although the player permits seeking.
TEST_F(MusicPlayerManagerTest, SeekNeedsALength)
{
    FakeMprisPlayer& player = startPlaying();
    player.setTrack(QStringLiteral("Stream"), QStringLiteral("Radio"), 0);
    settle([this] { return manager->nowPlaying()->title == QLatin1String("Stream"); });
    EXPECT_FALSE(manager->seek(30)) << "a clamp to a zero length would restart the track";
    ASSERT_TRUE(manager->nextTrack()) << "no step without a length: the track command";
    // The loop below would pass on an empty list, so at least one call must have arrived first.
    settle([&player] { return !player.calls.isEmpty(); });
    for (const FakeMprisPlayer::Call& call : player.calls)
        EXPECT_NE(call.method, QStringLiteral("SetPosition"));
}

// Players that announce their changes are read when they announce one and never on a timer, open or
// closed; the position runs on by itself while the notch is open.
TEST_F(MusicPlayerManagerTest, AnnouncingPlayersAreReadOnlyWhenTheyAnnounce)
{
    FakeMprisPlayer& player = startPlaying();
    EXPECT_FALSE(manager->updateInterval().has_value());
    EXPECT_FALSE(manager->hasUpdateTimer()) << "no read while the player says nothing changed";

    notchOpen.set(true);
    EXPECT_FALSE(manager->updateInterval().has_value());
    EXPECT_TRUE(manager->hasProgressTimer());
    // The displayed position is extrapolated between reads: a quarter of a second on the scheduler
    // moves it by exactly that much, with no word from the player.
    const double at = manager->playbackTime();
    scheduler.advance(0.25);
    EXPECT_DOUBLE_EQ(manager->playbackTime(), at + 0.25);
    const int reads = player.reads;
    scheduler.advance(30);
    settle([&] { return player.reads >= reads + 2; }); // one look at the position as the notch opened
    EXPECT_FALSE(manager->hasUpdateTimer());

    player.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused"));
    settle([this] { return !manager->isPlaying(); });
    EXPECT_FALSE(manager->hasProgressTimer());

    manager->setMonitoringEnabled(false);
    EXPECT_FALSE(manager->nowPlaying().has_value());
    // Runs the timers still pending within the next 10 s, each at its own due time, so that a
    // publication left over from before the switch-off would come to light.
    while (scheduler.pendingCount() > 0 && scheduler.nextDelay() < 10)
        scheduler.advance(scheduler.nextDelay());
    EXPECT_FALSE(manager->nowPlaying().has_value()) << "nothing is published once switched off";
}

namespace {

// The same players behind a bus that tells nothing of their changes: only reads see them.
class UnannouncingBus final : public NowPlayingBus {
public:
    explicit UnannouncingBus(NowPlayingBus& inner) : m_inner(inner) {}
    void readPlayers(Completion done) override { m_inner.readPlayers(std::move(done)); }
    QStringList ownedPlayers() const override { return m_inner.ownedPlayers(); }
    bool call(const QString& busName, const QString& method, const QVariantList& args) override
    {
        return m_inner.call(busName, method, args);
    }
    void setProperty(const QString& busName, const QString& name, const QVariant& value,
                     std::function<void(bool)> done) override
    {
        m_inner.setProperty(busName, name, value, std::move(done));
    }

private:
    NowPlayingBus& m_inner;
};

} // namespace

// Players that cannot announce are read on a timer: sooner while the notch is open and just after a
// change, never while nothing plays.
TEST_F(MusicPlayerManagerTest, UnannouncingPlayersAreReadOnATimerOnlyWhileSomethingPlays)
{
    FakeMprisPlayer& player = addPlayer();
    player.setTrack(QStringLiteral("Song"), QStringLiteral("Artist"), 200);
    player.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing"));
    ASSERT_TRUE(player.claim());
    // Declared before the manager that points to it, so it is destroyed after that manager.
    UnannouncingBus quiet(*players);
    MusicPlayerManager::Environment environment;
    environment.bus = &quiet;
    environment.clock = &clock;
    environment.scheduler = &scheduler;
    // Asked each time instead of copied once, so opening the notch later in the test takes effect
    // on this manager too.
    environment.notchIsOpen = [this] { return notchOpen(); };
    environment.isAudioRunning = [] { return true; };
    MusicPlayerManager polled(environment);
    polled.setMonitoringEnabled(true);
    ASSERT_TRUE(test::waitUntil([&] { return polled.isPlaying() && polled.hasUpdateTimer(); }));
    // 1.5 s with the notch closed just after the start; opening it halves the interval to 0.75 s.
    EXPECT_EQ(polled.updateInterval(), 1.5);
    notchOpen.set(true); // a look soon
    EXPECT_EQ(polled.updateInterval(), 0.75);
    player.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused"));
    const int reads = player.reads;
    // Advances by exactly one open-notch interval. The pause was not announced, so the read
    // triggered by this timer is what reveals it, and the higher read count confirms that. With
    // nothing playing the interval then disappears.
    scheduler.advance(0.75);
    settle([&] { return !polled.isPlaying(); });
    EXPECT_GT(player.reads, reads);
    EXPECT_FALSE(polled.updateInterval().has_value());
    polled.setMonitoringEnabled(false);
}

// Gives nearly every property a wrong type or an absurd value. The player must still be published,
// with each unusable value replaced by a neutral one instead of the whole player being rejected.
TEST_F(MusicPlayerManagerTest, HostilePlayersNeverCrashAndAreReadAsPlainValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FakeMprisPlayer& player = addPlayer();
    player.root.insert(QStringLiteral("Identity"), 42);
    player.root.insert(QStringLiteral("DesktopEntry"), QStringList{QStringLiteral("x")});
    // A title of 1'048'576 characters, which must be cut to 1024 before it is published.
    const QString huge(1024 * 1024, QLatin1Char('t'));
    // A number as artist and a list as album both come out empty, and a length that is not a
    // number becomes 0. The cover address names a device that delivers bytes without end, so a
    // loader that read until the end of the file would not return.
    player.set(QStringLiteral("Metadata"),
               QVariantMap{{QStringLiteral("xesam:title"), huge},
                           {QStringLiteral("xesam:artist"), 7},
                           {QStringLiteral("xesam:album"), QStringList{QStringLiteral("wrong")}},
                           {QStringLiteral("mpris:length"), nan},
                           {QStringLiteral("mpris:artUrl"), QStringLiteral("file:///dev/zero")}});
    player.set(QStringLiteral("Position"), QStringLiteral("soon"));
    player.set(QStringLiteral("Rate"), 1e300);
    player.set(QStringLiteral("CanSeek"), QStringLiteral("yes"));
    player.set(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing"));
    ASSERT_TRUE(player.claim());
    manager->setMonitoringEnabled(true);
    settle([this] { return manager->nowPlaying().has_value(); });
    const NowPlayingInfo info = *manager->nowPlaying();
    EXPECT_EQ(info.title.size(), 1024);
    EXPECT_TRUE(info.artist.isEmpty());
    EXPECT_TRUE(info.album.isEmpty());
    EXPECT_EQ(info.duration, 0);
    // The desktop entry was a list and is ignored, so the id falls back to the bus name.
    EXPECT_EQ(info.app.id, QStringLiteral("fakeplayer"));
    // Seeking is missing from the set: CanSeek was text instead of a boolean, and there is no
    // usable length either.
    EXPECT_EQ(manager->remoteCommands(), (QSet<int>{2, 4, 5}));

    struct Case {
        const char* name;
        QVariantMap player;
    };
    const Case cases[] = {
        {"length beyond a day",
         {{QStringLiteral("Metadata"), QVariantMap{{QStringLiteral("mpris:length"), qlonglong(1) << 62}}}}},
        {"negative position", {{QStringLiteral("Position"), qlonglong(-5)}}},
        {"metadata of the wrong type", {{QStringLiteral("Metadata"), QStringLiteral("x")}}},
        {"infinite rate", {{QStringLiteral("Rate"), std::numeric_limits<double>::infinity()}}},
    };
    // Parses the property maps directly, with no bus involved. The first row's length, 2 to the
    // power of 62 microseconds, is about 4.6 trillion seconds; the check accepts any finite result
    // from 0 to 86400, the seconds in a day.
    for (const Case& c : cases) {
        const MediaPlayerState state = MprisNowPlayingBus::parse(kPlayerName, {}, c.player);
        EXPECT_TRUE(std::isfinite(state.length) && state.length >= 0 && state.length <= 86400) << c.name;
        EXPECT_TRUE(std::isfinite(state.position) && state.position >= 0) << c.name;
        EXPECT_TRUE(std::isfinite(state.rate)) << c.name;
    }
}

// A title is shown on one line beside the artist: line breaks and controls become spaces, and explicit
// direction controls, which would reorder the text around it, are dropped (right-to-left text comes
// isolated).
TEST(MprisMetadata, TextsAreOneLineAndCannotReorderTheirNeighbours)
{
    // Builds the two property maps as a player would deliver them, with fixed line breaks and tabs
    // in identity and album so that those fields are checked as well.
    const auto parsed = [](const QString& title, const QStringList& artists) {
        return MprisNowPlayingBus::parse(
            QStringLiteral("org.mpris.MediaPlayer2.x"),
            {{QStringLiteral("Identity"), QStringLiteral("Pla\nyer")}},
            {{QStringLiteral("Metadata"),
              QVariantMap{{QStringLiteral("xesam:title"), title},
                          {QStringLiteral("xesam:artist"), artists},
                          {QStringLiteral("xesam:album"), QStringLiteral("\tAl\r\nbum ")}}}});
    };
    const MediaPlayerState lines =
        parsed(QStringLiteral("First\nSecond\u2028Third\r\n\x1b[31mred"),
               {QStringLiteral("A\nB"), QStringLiteral("\n"), QStringLiteral("C")});
    // A run of controls becomes a single space: carriage return, line feed and escape before the
    // bracket collapse into one. The rest of the colour sequence is ordinary text and stays.
    EXPECT_EQ(lines.title, QStringLiteral("First Second Third [31mred"));
    // Each artist is cleaned before joining. The one consisting of a line break ends up empty and
    // is left out, so no stray comma appears between the other two.
    EXPECT_EQ(lines.artist, QStringLiteral("A B, C"));
    EXPECT_EQ(lines.album, QStringLiteral("Al bum"));
    EXPECT_EQ(lines.identity, QStringLiteral("Pla yer"));

    const MediaPlayerState overrides =
        parsed(QStringLiteral("\u202Eevil\u202C title \u2066x"), {QStringLiteral("\u202Dartist")});
    // The override, its terminator and the isolate character vanish without leaving a space, so
    // the spacing is that of the visible text.
    EXPECT_EQ(overrides.title, QStringLiteral("evil title x"));
    EXPECT_EQ(overrides.artist, QStringLiteral("artist"));
    const MediaPlayerState hebrew = parsed(QStringLiteral("\u05E9\u05D9\u05E8 1"), {});
    // Right-to-left text is wrapped in a first-strong isolate and its terminator, which keeps the
    // digit and the neighbouring text in their places without changing the title itself.
    EXPECT_EQ(hebrew.title, QStringLiteral("\u2068\u05E9\u05D9\u05E8 1\u2069"));
}

// A player naming a new cover address every moment keeps the bookkeeping of tries bounded.
TEST_F(MusicPlayerManagerTest, CoverTriesAreCountedForRecentAddressesOnly)
{
    FakeMprisPlayer& player = startPlaying(QStringLiteral("file:///nonexistent/0.png"));
    // With the initial one this makes 61 distinct addresses. Each is waited for until published,
    // so that none is skipped by a faster change, and at most 32 may still be counted at the end.
    for (int i = 1; i <= 60; ++i) {
        const QString cover = QStringLiteral("file:///nonexistent/%1.png").arg(i);
        player.setTrack(QStringLiteral("Song %1").arg(i), QStringLiteral("Artist"), 200,
                        QStringLiteral("/org/lumrik/track/%1").arg(i), cover);
        settle([this, cover] { return manager->nowPlaying() && manager->nowPlaying()->artUrl == cover; });
    }
    EXPECT_LE(manager->countedArtworkAddresses(), 32);
}

TEST_F(MusicPlayerManagerTest, ACoverIsLoadedByItsAddressAndKeptForTheSameAddress)
{
    const QString cover =
        QUrl::fromLocalFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/music/cover.png")).toString();
    FakeMprisPlayer& player = startPlaying(cover);
    // The cover is loaded after the track has been published, so the artwork is empty at first and
    // needs its own wait.
    settle([this] { return !manager->nowPlaying()->artwork.isNull(); });
    EXPECT_LE(manager->nowPlaying()->artwork.width(), 256);
    EXPECT_TRUE(manager->nowPlaying()->tint.has_value());
    const QImage first = manager->nowPlaying()->artwork;

    // Same address, new title: the cover stays without a new load.
    player.setTrack(QStringLiteral("Other"), QStringLiteral("Artist"), 200,
                    QStringLiteral("/org/lumrik/track/2"), cover);
    settle([this] { return manager->nowPlaying()->title == QLatin1String("Other"); });
    // QImage compares content here, so this shows that the picture is unchanged, not that it is
    // the same object.
    EXPECT_EQ(manager->nowPlaying()->artwork, first);

    // Same title, a missing cover: the placeholder, not the old picture.
    player.setTrack(QStringLiteral("Other"), QStringLiteral("Artist"), 200,
                    QStringLiteral("/org/lumrik/track/2"), QStringLiteral("file:///nonexistent/cover.png"));
    settle([this] { return manager->nowPlaying()->artUrl.startsWith(QLatin1String("file:///nonexistent")); });
    EXPECT_TRUE(manager->nowPlaying()->artwork.isNull());
}

// Track news lets a change be announced once. It arises when the track changes with the notch
// closed, is valid for a short time, and is used up by the first question about it.
TEST_F(MusicPlayerManagerTest, OnlyAChangeSeenWithEveryNotchClosedIsNewsOnceAndBriefly)
{
    FakeMprisPlayer& player = startPlaying();
    EXPECT_FALSE(manager->trackNews()) << "the first track after the start is no news";
    // The first track has to be settled as the point of comparison; otherwise the next change
    // could itself be taken for the first track.
    settle([this] { return manager->hasTrackBaseline(); });
    int serial = 0;
    // Publishes a new track and returns the id the manager is expected to form from it, title and
    // artist joined by a hyphen, such as "Track 1-Artist". The track path runs one ahead of the
    // serial because the starting track already has number 1.
    const auto change = [&] {
        const QString title = QStringLiteral("Track %1").arg(++serial);
        player.setTrack(title, QStringLiteral("Artist"), 200,
                        QStringLiteral("/org/lumrik/track/%1").arg(serial + 1));
        settle([this, title] { return manager->nowPlaying() && manager->nowPlaying()->title == title; });
        return title + QStringLiteral("-Artist");
    };

    notchOpen.set(true);
    change();
    EXPECT_FALSE(manager->trackNews()) << "the user watched it change";
    notchOpen.set(false);

    struct Case {
        const char* name;
        bool sameTrack;
        qint64 afterMs;
        bool fresh;
    };
    // The window includes both ends: 0 and 1500 ms after the change are fresh, 1501 ms is too
    // late, and a moment before the change does not count. The id must match as well.
    const Case cases[] = {
        {"at once", true, 0, true},           {"at the limit", true, 1500, true},
        {"too late", true, 1501, false},      {"before it was seen", true, -1, false},
        {"another track", false, 100, false},
    };
    for (const Case& c : cases) {
        const QString id = change();
        ASSERT_TRUE(manager->trackNews()) << c.name;
        EXPECT_EQ(manager->trackNews()->trackID, id) << c.name;
        const QDateTime at = clock.now().addMSecs(c.afterMs);
        EXPECT_EQ(manager->isFreshTrackChange(c.sameTrack ? id : QStringLiteral("x-y"), at), c.fresh)
            << c.name;
        // Asks again with the right id and the current time, which would otherwise qualify. It
        // fails after the unsuccessful rows too, so a question that was answered with no also
        // consumes the news.
        EXPECT_FALSE(manager->isFreshTrackChange(id, clock.now())) << c.name << ": used up";
    }

    // Switching off clears the track, and the news with it.
    change();
    manager->setMonitoringEnabled(false);
    EXPECT_FALSE(manager->trackNews());
}

// Repeats the life cycle with a real player: found and named, paused through the manager, then
// gone after a stop. It is skipped where mpv or its MPRIS script is not installed.
TEST_F(MusicPlayerManagerTest, MpvIsPublishedPausedAndGoneWhenStopped)
{
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    const QString script = QStringLiteral("/usr/lib/mpv-mpris/mpris.so");
    if (mpv.isEmpty() || !QFile::exists(script))
        GTEST_SKIP() << "mpv with mpv-mpris is not installed";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the child process at the private bus. With the inherited address it would register on
    // the user's session bus, where this manager does not look.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    process.setProcessEnvironment(environment);
    // Ignores the user's configuration, needs no sound device or window, and loops the short file
    // so that it can't run out while the test is still waiting.
    process.start(mpv, {QStringLiteral("--no-config"), QStringLiteral("--script=") + script,
                        QStringLiteral("--ao=null"), QStringLiteral("--no-video"),
                        QStringLiteral("--loop-file=inf"), QStringLiteral("--really-quiet"),
                        QStringLiteral(LUMRIK_FIXTURES_DIR "/music/tone.ogg")});
    ASSERT_TRUE(process.waitForStarted(5000));
    manager->setMonitoringEnabled(true);
    EXPECT_TRUE(test::waitUntil(
        [this] {
            if (!manager->nowPlaying())
                scheduler.advance(0.5); // mpv announces little of its start: poll as the timer would
            return manager->nowPlaying() && manager->isPlaying() &&
                   manager->nowPlaying()->title == QLatin1String("Test Tone");
        },
        15000));
    ASSERT_TRUE(manager->nowPlaying().has_value());
    EXPECT_EQ(manager->nowPlaying()->title, QStringLiteral("Test Tone"));
    EXPECT_EQ(manager->nowPlaying()->artist, QStringLiteral("Lumrik Tests"));
    EXPECT_EQ(manager->currentApp()->id, QStringLiteral("mpv"));

    ASSERT_TRUE(manager->togglePlayPause());
    EXPECT_TRUE(test::waitUntil(
        [this] {
            scheduler.advance(0.1);
            return !manager->isPlaying();
        },
        10000));

    // Stop is sent straight to the player instead of through the manager, which therefore has to
    // discover the change by itself. The bus name is taken while the track is still published.
    QDBusMessage stop = QDBusMessage::createMethodCall(
        manager->sourceBusName(), QStringLiteral("/org/mpris/MediaPlayer2"),
        QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Stop"));
    bus.connection().call(stop, QDBus::Block, 5000);
    EXPECT_TRUE(test::waitUntil(
        [this] {
            scheduler.advance(0.5);
            return !manager->nowPlaying().has_value();
        },
        15000));
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
}

// A clicked mode is shown before the player has confirmed it. It then stays until a read begun
// after the player's answer replaces it, so an older read can't make the button flicker back.
TEST_F(MusicPlayerManagerTest, ShuffleAndRepeatFollowThePlayerAndHoldWhatWasClickedUntilATrueRead)
{
    FakeMprisPlayer& player = startPlaying();
    player.set(QStringLiteral("Shuffle"), false);
    player.set(QStringLiteral("LoopStatus"), QStringLiteral("None"));
    settle([this] { return manager->supportsPlaybackModes(); });
    EXPECT_EQ(manager->playbackModes(), (PlaybackModes{false, RepeatMode::off}));

    // Clicks: the value shows at once; the player gets the property.
    ASSERT_TRUE(manager->toggleShuffle());
    EXPECT_EQ(manager->playbackModes(), (PlaybackModes{true, RepeatMode::off}));
    settle([&] { return player.player.value(QStringLiteral("Shuffle")).toBool(); });
    // Repeat cycles from off to all, to one and back to off, which MPRIS calls Playlist, Track and
    // None. Each step waits for the player's property so that the commands reach it one at a time.
    for (const auto& [repeat, status] :
         {std::pair{RepeatMode::all, "Playlist"}, {RepeatMode::one, "Track"}, {RepeatMode::off, "None"}}) {
        ASSERT_TRUE(manager->cycleRepeat());
        EXPECT_EQ(manager->playbackModes()->repeatMode, repeat);
        settle([&] {
            return player.player.value(QStringLiteral("LoopStatus")).toString() == QLatin1String(status);
        });
    }
    // The earlier commands must be answered first, so that the count of 1 further down belongs to
    // the held command alone.
    settle([this] { return manager->playbackModesCommandsInFlight() == 0; });

    // A read that started while a command was under way is dropped; the read after its answer counts,
    // and reports what the player did (here: ignored it).
    player.holdSets = true;
    ASSERT_TRUE(manager->toggleShuffle());
    EXPECT_EQ(manager->playbackModes(), (PlaybackModes{false, RepeatMode::off}));
    settle([&] { return !player.held.isEmpty(); });
    // Provokes a read while the shuffle command is unanswered. The position of 30 s proves that
    // the read arrived, although its outdated shuffle value must not be taken over.
    player.set(QStringLiteral("Position"), qlonglong(30'000'000));
    settle([this] { return manager->playbackTime() == 30; });
    EXPECT_EQ(manager->playbackModes(), (PlaybackModes{false, RepeatMode::off})) << "stale read dropped";
    EXPECT_EQ(manager->playbackModesCommandsInFlight(), 1);
    player.answerHeldSets();
    settle([this] { return manager->playbackModesCommandsInFlight() == 0; });
    EXPECT_EQ(manager->playbackModes(), (PlaybackModes{false, RepeatMode::off}));
    // The answer alone does not change what is shown. The read that follows within 0.4 s does, and
    // it finds shuffle still on at the player, so the clicked value of off gives way to it.
    scheduler.advance(0.4);
    settle([this] { return manager->playbackModes() == PlaybackModes{true, RepeatMode::off}; });

    // A refused setting takes the buttons away.
    player.holdSets = false;
    player.refuseSets = true;
    // Still returns true: the command was sent, and the refusal arrives later as the player's
    // answer.
    ASSERT_TRUE(manager->cycleRepeat());
    settle([this] { return !manager->supportsPlaybackModes(); });
    EXPECT_FALSE(manager->playbackModes().has_value());
    EXPECT_FALSE(manager->cycleRepeat());
    scheduler.advance(0.4);
    // Forces another read and uses the position of 40 s as proof that it arrived. The player still
    // offers both properties, yet the earlier refusal keeps the modes withdrawn.
    player.set(QStringLiteral("Position"), qlonglong(40'000'000));
    settle([this] { return manager->playbackTime() == 40; });
    EXPECT_FALSE(manager->supportsPlaybackModes());
}

TEST_F(MusicPlayerManagerTest, ShuffleAndRepeatNeedBothPropertiesAndControl)
{
    FakeMprisPlayer& player = startPlaying();
    EXPECT_FALSE(manager->supportsPlaybackModes()) << "offers neither";
    EXPECT_FALSE(manager->toggleShuffle());
    player.set(QStringLiteral("Shuffle"), true);
    // Moves the position as a marker: once 20 s is seen, the shuffle value set before it has been
    // read too, so the missing support is a decision and not a delay.
    player.set(QStringLiteral("Position"), qlonglong(20'000'000));
    settle([this] { return manager->playbackTime() == 20; });
    EXPECT_FALSE(manager->supportsPlaybackModes()) << "shuffle alone";
    player.set(QStringLiteral("LoopStatus"), QStringLiteral("Playlist"));
    settle([this] { return manager->supportsPlaybackModes(); });
    EXPECT_EQ(manager->playbackModes(), (PlaybackModes{true, RepeatMode::all}));
    // Both properties are still present, but a player that can't be controlled loses the modes
    // altogether, their displayed values included.
    player.set(QStringLiteral("CanControl"), false);
    settle([this] { return !manager->supportsPlaybackModes(); });
    EXPECT_FALSE(manager->playbackModes().has_value());
    // The refused toggle must not have reached the player as a method call either.
    EXPECT_TRUE(player.calls.isEmpty());
}
