/*
 * Turns one player into a verdict: whether it is let through and the kind it ranks as. The judging
 * first splits browsers from other applications. An application is classified by its id, then its
 * desktop categories, then its name, and that answer is kept. A browser in music-sites-only mode
 * is judged by probing its tabs and matching them against the playing title, with a single cached
 * verdict in front so that repeated looks at the same track don't probe each time.
 */
#include "music/MusicSiteFilter.h"

#include "music/MusicProvider.h"
#include "platform/Clock.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <array>

namespace lumrik {

namespace {

// Compared whole against the lower-cased application id, so entries must be lower case, and an
// application known by both a short token and a reverse-domain id needs both entries.
constexpr std::array kMusicApps{"spotify",
                                "rhythmbox",
                                "org.gnome.rhythmbox3",
                                "elisa",
                                "org.kde.elisa",
                                "lollypop",
                                "org.gnome.lollypop",
                                "amberol",
                                "io.bassi.amberol",
                                "gnome-music",
                                "org.gnome.music",
                                "strawberry",
                                "org.strawberrymusicplayer.strawberry",
                                "clementine",
                                "amarok",
                                "org.kde.amarok",
                                "audacious",
                                "quodlibet",
                                "io.github.quodlibet.quodlibet",
                                "deadbeef",
                                "cantata",
                                "juk",
                                "org.kde.juk",
                                "exaile",
                                "tauon",
                                "tauonmb",
                                "ncspot",
                                "spotifyd",
                                "spot",
                                "dev.alextren.spot",
                                "g4music",
                                "com.github.neithern.g4music",
                                "sayonara",
                                "gpodder",
                                "org.gnome.podcasts",
                                "shortwave",
                                "de.haeckerfelix.shortwave",
                                "goodvibes",
                                "mpd",
                                "cmus",
                                "musikcube",
                                "feishin",
                                "sublime-music",
                                "tidal-hifi",
                                "nuclear"};
// These need an artist before judge lets them through. mediaAppKind tests the music list first, so
// an id put in both lists would count as music.
constexpr std::array kMediaPlayers{"vlc",
                                   "org.videolan.vlc",
                                   "mpv",
                                   "io.mpv.mpv",
                                   "totem",
                                   "org.gnome.totem",
                                   "celluloid",
                                   "io.github.celluloid_player.celluloid",
                                   "smplayer",
                                   "haruna",
                                   "org.kde.haruna",
                                   "dragonplayer",
                                   "org.kde.dragonplayer",
                                   "parole",
                                   "org.xfce.parole",
                                   "kodi",
                                   "tv.kodi.kodi",
                                   "mplayer",
                                   "showtime",
                                   "org.gnome.showtime",
                                   "clapper",
                                   "com.github.rafostar.clapper",
                                   "xine",
                                   "gnome-mpv",
                                   "kaffeine",
                                   "org.kde.kaffeine",
                                   "qmplay2",
                                   "mediaplayer"};

template <std::size_t N> bool member(const std::array<const char*, N>& set, const QString& id)
{
    for (const char* item : set) {
        if (id == QLatin1String(item))
            return true;
    }
    return false;
}

// Seconds a browser verdict holds. An answer without a tab list expires sooner, so the browser is
// asked again after 15 s rather than 60 s.
constexpr double kTabsLifetime = 60;
constexpr double kUnavailableLifetime = 15;
constexpr qint64 kMaxDesktopFile = 256 * 1024;

} // namespace

// The clock is kept by reference and must outlive the filter. An empty appCategory is allowed: the
// category step is then skipped and the name decides.
MusicSiteFilter::MusicSiteFilter(const Clock& clock, AppCategory appCategory)
    : m_clock(clock), m_appCategory(std::move(appCategory))
{}

MusicSiteFilter::Verdict MusicSiteFilter::judge(const MediaPlayerState& player, const QString& appId,
                                                bool musicSitesOnly)
{
    using Kind = NowPlayingPriority::Kind;
    // Without an id there is nothing to classify or remember, so the player is let through at
    // once.
    if (appId.isEmpty())
        return {true, Kind::musicApp};
    const auto browser = browserKind(appId);
    if (!browser) {
        switch (mediaAppKind(appId, player.desktopEntry.trimmed(), player.identity)) {
        case MediaAppKind::music:
            return {true, Kind::musicApp};
        case MediaAppKind::mediaPlayer:
            // An artist made of blanks counts as none.
            return {!player.artist.trimmed().isEmpty(), Kind::otherMedia};
        case MediaAppKind::other:
            break;
        }
        // Refused players still carry a kind; callers must look at allowed first.
        return {false, Kind::otherMedia};
    }
    // In this mode each browser is let through, and its address affects just the rank. With no
    // usable address it ranks as other media.
    if (!musicSitesOnly) {
        const auto host = MusicProvider::urlHost(player.url);
        return {true, host && MusicProvider::isMusicHost(*host) ? Kind::musicSite : Kind::otherMedia};
    }
    return {judgeBrowser(player, appId, *browser), Kind::musicSite};
}

bool MusicSiteFilter::judgeBrowser(const MediaPlayerState& player, const QString& appId, BrowserKind kind)
{
    // The separator character keeps the fields apart: title "ab" with artist "c" and title "a"
    // with artist "bc" would otherwise give the same key.
    const QString key = appId + QLatin1Char('\x1f') + player.title + QLatin1Char('\x1f') + player.artist;
    const QDateTime now = m_clock.now();
    // There is one entry for all browsers, so two browsers judged in turn replace each other's
    // verdict. A change of page under the same title and artist is noticed once the entry has
    // expired.
    if (m_cache && m_cache->key == key && m_cache->expiresAt > now)
        return m_cache->allowed;
    const BrowserTabProbe::Outcome outcome = BrowserTabProbe::probe(player);
    const QString name = player.identity.isEmpty() ? appId : player.identity;
    const bool allowed = matchesMusicSite(kind, player.title, name, outcome);
    const bool hasTabs = std::holds_alternative<QList<BrowserTab>>(outcome);
    const double lifetime = hasTabs ? kTabsLifetime : kUnavailableLifetime;
    m_cache = CacheEntry{key, allowed, now.addMSecs(static_cast<qint64>(lifetime * 1000))};
    // A tab list shows that this browser can be read, so an issue recorded for it is over. An
    // issue naming another application stays.
    if (hasTabs) {
        const auto issue = m_automationIssue.peek();
        if (issue && issue->bundleID == appId)
            m_automationIssue.set(std::nullopt);
    }
    return allowed;
}

MediaAppKind MusicSiteFilter::mediaAppKind(const QString& appId, const QString& desktopEntry,
                                           const QString& appName)
{
    // The first answer for an id stands, "other" included: a later call with a different desktop
    // entry or name does not change it.
    if (const auto known = m_appKinds.constFind(appId); known != m_appKinds.constEnd())
        return *known;
    const MediaAppKind kind = [&] {
        const QString id = appId.toLower();
        if (member(kMusicApps, id))
            return MediaAppKind::music;
        if (member(kMediaPlayers, id))
            return MediaAppKind::mediaPlayer;
        if (m_appCategory) {
            // The desktop entry is tried first because it keeps its letter case, which matters for
            // file names, while appId is normally lower-cased. The second lookup runs when the
            // first found nothing.
            auto categories = m_appCategory(desktopEntry.isEmpty() ? appId : desktopEntry);
            if (!categories && !desktopEntry.isEmpty())
                categories = m_appCategory(appId);
            if (categories) {
                const QStringList list = categories->split(QLatin1Char(';'), Qt::SkipEmptyParts);
                // Video is tested before Audio, so "AudioVideo;Audio;Video;Player;" gives a media
                // player. Whole items are compared: "AudioVideo" alone matches none of these, and
                // the name decides.
                if (list.contains(QStringLiteral("Video")))
                    return MediaAppKind::mediaPlayer;
                if (list.contains(QStringLiteral("Audio")) || list.contains(QStringLiteral("Music")))
                    return MediaAppKind::music;
            }
        }
        const QString name = appName.toLower();
        if (MusicProvider::mentionsMusicProvider(name))
            return MediaAppKind::music;
        if (name.contains(QStringLiteral("music")) || name.contains(QStringLiteral("radio")) ||
            name.contains(QStringLiteral("podcast")))
            return MediaAppKind::music;
        return MediaAppKind::other;
    }();
    m_appKinds.insert(appId, kind);
    return kind;
}

bool MusicSiteFilter::matchesMusicSite(BrowserKind kind, const QString& title, const QString& appName,
                                       const BrowserTabProbe::Outcome& outcome)
{
    // The pointer is null when the probe brought something other than tabs; an empty list is
    // treated the same way.
    const auto* tabs = std::get_if<QList<BrowserTab>>(&outcome);
    if (!tabs || tabs->isEmpty()) {
        // A browser that names no page can only be judged by its name (a web app named after a service).
        return (kind == BrowserKind::firefox || kind == BrowserKind::webApp) &&
               MusicProvider::mentionsMusicProvider(appName);
    }
    const auto onMusicHost = [](const BrowserTab& tab) {
        const auto host = MusicProvider::urlHost(tab.url);
        return host && MusicProvider::isMusicHost(*host);
    };
    const QString t = title.trimmed().toLower();
    // The playing title is looked for inside each tab's title, since pages often add to it: "song"
    // is found in "Song - YouTube". One matching tab on a music host is enough.
    if (!t.isEmpty()) {
        bool titled = false;
        for (const BrowserTab& tab : *tabs) {
            if (!tab.title.toLower().contains(t))
                continue;
            titled = true;
            if (onMusicHost(tab))
                return true;
        }
        // Tabs show this title, but none of them on a music host. Going on to the check below
        // would let a video through merely because a music site is open in another tab.
        if (titled)
            return false;
    }
    // The title is blank or no tab shows it, so the playing page can't be singled out and any tab
    // on a music host counts.
    return std::any_of(tabs->begin(), tabs->end(), onMusicHost);
}

std::optional<QString> MusicSiteFilter::applicationCategory(const QString& desktopId)
{
    // The id becomes part of a file name. Refusing "/" keeps the lookup from wandering into
    // another folder.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (!safe.match(desktopId).hasMatch())
        return std::nullopt;
    const QString path =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId + QStringLiteral(".desktop"));
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    // Files above 262144 bytes are not read, which bounds the work done for one lookup.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDesktopFile)
        return std::nullopt;
    bool inEntry = false;
    while (!file.atEnd()) {
        // A line longer than the limit arrives in pieces, and each piece is handled as a line of
        // its own.
        const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header, such as "[Desktop Action new]", switches reading off, so
            // keys of that group are not taken for the application's own.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Categories"))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // The exact key test lets "Categories = Audio;" pass and drops "Categories[de]=". An
            // empty value is returned as an empty string, not as nothing, so mediaAppKind then
            // makes no second lookup.
            if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Categories"))
                return line.mid(eq + 1).trimmed();
        }
    }
    return std::nullopt;
}

} // namespace lumrik
