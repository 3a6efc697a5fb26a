/*
 * Tests how a player's MPRIS state becomes a verdict: whether it may be shown, and as which kind
 * of source. The judging tests go through FilterFixture, which derives the application id,
 * supplies desktop categories from a small table and controls the time that cached verdicts depend
 * on. The remaining tests call the static rules beneath directly: matching browser tabs, parsing
 * hosts, recognising browsers and reading desktop entries.
 */
#include "music/MusicSiteFilter.h"
#include "music/BrowserKind.h"
#include "music/MusicPlayerManager.h"
#include "music/MusicProvider.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using Kind = NowPlayingPriority::Kind;

namespace {

// Builds a state from plain literals, with an empty literal for a property the player leaves
// blank. The title defaults to the same "Song" everywhere, which matters because the filter's
// cache tells tracks apart by title.
MediaPlayerState player(const char* busName, const char* desktopEntry, const char* identity, const char* url,
                        const char* artist, const char* title = "Song")
{
    MediaPlayerState state;
    state.busName = QString::fromLatin1(busName);
    state.desktopEntry = QString::fromLatin1(desktopEntry);
    state.identity = QString::fromLatin1(identity);
    state.url = QString::fromLatin1(url);
    state.artist = QString::fromLatin1(artist);
    state.title = QString::fromLatin1(title);
    return state;
}

// The filter's lookup captures this fixture's address, so a copied fixture would still look up
// categories in the original. The clock, the table and the list are declared before the filter
// because it uses them.
struct FilterFixture {
    ManualClock clock;
    QHash<QString, QString> categories{
        {QStringLiteral("tidal-hifi"), QStringLiteral("AudioVideo;Audio;Player;")},
        {QStringLiteral("org.example.Cinema"), QStringLiteral("AudioVideo;Video;Player;")},
        {QStringLiteral("org.example.Editor"), QStringLiteral("Development;")}};
    QStringList asked;
    MusicSiteFilter filter{clock, [this](const QString& id) -> std::optional<QString> {
                               // The id is recorded before the lookup, so ids without an entry are
                               // counted too.
                               asked.push_back(id);
                               if (categories.contains(id))
                                   return categories.value(id);
                               return std::nullopt;
                           }};

    MusicSiteFilter::Verdict judge(const MediaPlayerState& state, bool sitesOnly)
    {
        // The id comes from the manager's own mapping, so the bus name and desktop entry are
        // tested together with the filter.
        return filter.judge(state, MusicPlayerManager::appIdFor(state), sitesOnly);
    }
};

} // namespace

// The sites-only setting restricts browsers, not applications: the Tidal and Spotify rows pass
// with it on, while the plain Chromium row passes only with it off.
TEST(MusicSiteFilter, ClassificationTable)
{
    struct Row {
        MediaPlayerState state;
        bool sitesOnly;
        MusicSiteFilter::Verdict verdict;
    };
    // Each verdict reads as allowed, then kind. For a general media player the artist decides: VLC
    // with "  " is refused because blanks do not count, and with "Band" it passes. The editor is
    // refused even with an artist, since its category is not a media one. Wave Radio has no
    // desktop entry and no artist, yet passes as a music app.
    const Row rows[] = {
        // An Electron app on a Chromium bus name with its own desktop entry is an application.
        {player("org.mpris.MediaPlayer2.chromium.instance42", "tidal-hifi", "Tidal", "", "A"),
         true,
         {true, Kind::musicApp}},
        {player("org.mpris.MediaPlayer2.spotify", "", "Spotify", "", ""), true, {true, Kind::musicApp}},
        {player("org.mpris.MediaPlayer2.rhythmbox", "org.gnome.Rhythmbox3", "Rhythmbox", "", ""),
         false,
         {true, Kind::musicApp}},
        {player("org.mpris.MediaPlayer2.vlc", "vlc", "VLC", "", "  "), false, {false, Kind::otherMedia}},
        {player("org.mpris.MediaPlayer2.vlc", "vlc", "VLC", "", "Band"), false, {true, Kind::otherMedia}},
        {player("org.mpris.MediaPlayer2.cinema", "org.example.Cinema", "Cinema", "", ""),
         false,
         {false, Kind::otherMedia}},
        {player("org.mpris.MediaPlayer2.editor", "org.example.Editor", "Editor", "", "A"),
         false,
         {false, Kind::otherMedia}},
        {player("org.mpris.MediaPlayer2.wave", "", "Wave Radio", "", ""), false, {true, Kind::musicApp}},
        // Browsers: every page counts unless the user wants music sites only.
        {player("org.mpris.MediaPlayer2.chromium.instance7", "chromium", "Chromium", "", ""),
         false,
         {true, Kind::otherMedia}},
        {player("org.mpris.MediaPlayer2.chromium.instance7", "chromium", "Chromium", "", ""),
         true,
         {false, Kind::musicSite}},
        {player("org.mpris.MediaPlayer2.firefox.instance_1_9", "firefox", "Firefox",
                "https://open.spotify.com/track/1", ""),
         true,
         {true, Kind::musicSite}},
        {player("org.mpris.MediaPlayer2.firefox.instance_1_9", "firefox", "Firefox",
                "https://video.example/w", ""),
         true,
         {false, Kind::musicSite}},
        {player("org.mpris.MediaPlayer2.firefox.instance_1_9", "firefox", "Firefox",
                "https://www.bandcamp.com/album", ""),
         false,
         {true, Kind::musicSite}},
        // A Chromium web app named after a service, without a page address.
        {player("org.mpris.MediaPlayer2.chromium.instance8",
                "chrome-abcdefghijklmnopabcdefghijklmnop-Default", "YouTube Music", "", ""),
         true,
         {true, Kind::musicSite}},
    };
    for (const Row& row : rows) {
        // Every row needs a fresh filter. The Firefox rows share a bus name and title and differ
        // in address, so a shared cache would answer the second with the verdict of the first.
        FilterFixture fixture;
        EXPECT_EQ(fixture.judge(row.state, row.sitesOnly), row.verdict)
            << row.state.busName.toStdString() << " " << row.state.desktopEntry.toStdString();
    }
}

TEST(MusicSiteFilter, BrowserVerdictsAreCachedByTrackAndKindsLearnedOnce)
{
    FilterFixture fixture;
    MediaPlayerState chromium =
        player("org.mpris.MediaPlayer2.chromium.instance7", "chromium", "Chromium", "", "");
    EXPECT_FALSE(fixture.judge(chromium, true).allowed);
    // Stops the test here if nothing was cached, because the next line dereferences the optional.
    ASSERT_TRUE(fixture.filter.cache().has_value());
    // A refusal is kept for only 15 s, so a page that turns out to be a music site is picked up
    // soon.
    EXPECT_EQ(fixture.filter.cache()->expiresAt, fixture.clock.now().addSecs(15));
    // Within the lifetime the verdict stands, even if the page address shows up.
    chromium.url = QStringLiteral("https://music.youtube.com/watch?v=1");
    // At 14 s the refusal still holds. The further 1.5 s makes 15.5 s, past the expiry, so the new
    // address is finally considered.
    fixture.clock.advance(14);
    EXPECT_FALSE(fixture.judge(chromium, true).allowed);
    fixture.clock.advance(1.5);
    EXPECT_TRUE(fixture.judge(chromium, true).allowed);
    // An acceptance lasts longer, 60 s from the moment of judging.
    EXPECT_EQ(fixture.filter.cache()->expiresAt, fixture.clock.now().addSecs(60));
    // Another title is judged at once.
    chromium.title = QStringLiteral("Other");
    chromium.url = QStringLiteral("https://video.example/");
    // The acceptance has not expired yet, so this refusal shows that a changed title bypasses the
    // cached entry.
    EXPECT_FALSE(fixture.judge(chromium, true).allowed);

    const MediaPlayerState app =
        player("org.mpris.MediaPlayer2.editor", "org.example.Editor", "Editor", "", "A");
    fixture.judge(app, false);
    fixture.judge(app, true);
    // Two judgements under different settings cause one lookup, so the category is remembered per
    // application. The list also shows that the Chromium judgements above never asked for one.
    EXPECT_EQ(fixture.asked, QStringList{QStringLiteral("org.example.Editor")});
}

TEST(MusicSiteFilter, TabRulesAndHosts)
{
    // Wraps address and title pairs as a successful probe result, as opposed to the Unavailable
    // outcome used below.
    const auto tabs = [](std::initializer_list<std::pair<const char*, const char*>> list) {
        QList<BrowserTab> result;
        for (const auto& [url, title] : list)
            result.push_back({QString::fromLatin1(url), QString::fromLatin1(title)});
        return BrowserTabProbe::Outcome(result);
    };
    const QString song = QStringLiteral("Song");
    // The tab title only has to contain the song title: "Song - SoundCloud" matches "Song".
    EXPECT_TRUE(MusicSiteFilter::matchesMusicSite(BrowserKind::chromium, song, {},
                                                  tabs({{"https://soundcloud.com/a", "Song - SoundCloud"}})));
    // The tab carrying the song's title decides. It is on another site, so the open Deezer tab
    // does not help.
    EXPECT_FALSE(MusicSiteFilter::matchesMusicSite(
        BrowserKind::chromium, song, {},
        tabs({{"https://video.example/", "Song"}, {"https://deezer.com/", "Home"}})));
    // With no tab naming the song, an open tab on a music site is enough.
    EXPECT_TRUE(MusicSiteFilter::matchesMusicSite(BrowserKind::chromium, song, {},
                                                  tabs({{"https://deezer.com/", "Home"}})));
    EXPECT_FALSE(MusicSiteFilter::matchesMusicSite(BrowserKind::chromium, song, QStringLiteral("Spotify"),
                                                   BrowserTabProbe::Unavailable{}));

    EXPECT_TRUE(MusicProvider::isMusicHost(QStringLiteral("www.deezer.com")));
    EXPECT_TRUE(MusicProvider::isMusicHost(QStringLiteral("deezer.com")));
    // A host matches whole or as a subdomain after a dot, so merely ending in the same letters is
    // not enough.
    EXPECT_FALSE(MusicProvider::isMusicHost(QStringLiteral("notdeezer.com")));
    // Surrounding blanks are trimmed and the host is lower-cased before comparison.
    EXPECT_EQ(MusicProvider::urlHost(QStringLiteral(" https://Music.YouTube.com/watch?v=1 ")),
              QStringLiteral("music.youtube.com"));
    // The port is dropped, and an unescaped space in the path does not spoil the host.
    EXPECT_EQ(MusicProvider::urlHost(QStringLiteral("https://open.spotify.com:443/a b")),
              QStringLiteral("open.spotify.com"));
    EXPECT_EQ(MusicProvider::urlHost(QStringLiteral("no address")), std::nullopt);
    // Adding or removing a provider means updating this count.
    EXPECT_EQ(MusicProvider::all().size(), 26);
}

TEST(MusicSiteFilter, BrowserTableAndDesktopEntries)
{
    EXPECT_EQ(browserKind(QStringLiteral("google-chrome")), BrowserKind::chromium);
    EXPECT_EQ(browserKind(QStringLiteral("firefox")), BrowserKind::firefox);
    // Web app ids are recognised by their whole shape. A browser prefix alone does not qualify, as
    // chrome-remote-desktop shows below.
    EXPECT_EQ(browserKind(QStringLiteral("brave-abcdefghijklmnopabcdefghijklmnop-Default").toLower()),
              BrowserKind::webApp);
    EXPECT_EQ(browserKind(QStringLiteral("chrome-remote-desktop")), std::nullopt);
    EXPECT_EQ(browserKind(QStringLiteral("vlc")), std::nullopt);

    QTemporaryDir home;
    const QString apps = home.path() + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(apps));
    QFile entry(apps + QStringLiteral("/org.example.Tunes.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The second Categories line belongs to an action group and must not replace the first, or the
    // result would be "Video;".
    entry.write(
        "[Desktop Entry]\nName=Tunes\nCategories=AudioVideo;Audio;\n[Desktop Action x]\nCategories=Video;\n");
    // Closing flushes the entry to disk before the lookup reads it.
    entry.close();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // The checks up to the restore use EXPECT, because a failing ASSERT would return early and
    // leave the variable changed for later tests.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    EXPECT_EQ(MusicSiteFilter::applicationCategory(QStringLiteral("org.example.Tunes")),
              QStringLiteral("AudioVideo;Audio;"));
    // This path would lead to the existing file, so the empty result shows that the id itself is
    // rejected.
    EXPECT_EQ(MusicSiteFilter::applicationCategory(QStringLiteral("../applications/org.example.Tunes")),
              std::nullopt);
    EXPECT_EQ(MusicSiteFilter::applicationCategory(QStringLiteral("org.example.Missing")), std::nullopt);
    // A variable that was unset comes back as an empty one, which the XDG base directory rules
    // treat the same way.
    qputenv("XDG_DATA_HOME", saved);
}
