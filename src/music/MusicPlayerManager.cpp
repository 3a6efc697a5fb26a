/*
 * Turns what the media players on the bus report into one published track and sends the user's
 * commands back to the player it came from. Bus signals, timers and activity changes meet in
 * requestRefresh, which runs one read at a time and remembers at most one more. The reply goes to
 * apply, which picks a winner and ends in publish or clearNowPlaying. Commands pass gate first,
 * act on the m_source that publish left, then ask for new reads. Monitoring must be on before
 * reads or commands do anything. Between reads, a progress tick moves the position while the notch
 * is open.
 */
#include "music/MusicPlayerManager.h"

#include "common/WebIdentity.h"
#include "music/BrowserKind.h"
#include "music/MusicSiteFilter.h"
#include "music/NowPlayingPriority.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include <QPointer>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
// Seconds; the upper limit for both lengths and positions.
constexpr double kDay = 86400;
constexpr std::size_t kArtworkCacheSize = 6;
constexpr int kArtworkTries = 3;
constexpr qsizetype kArtworkAttemptsKept = 32;

// Rejects NaN, infinity, zero, negatives and anything over a day: 215 passes, 0 and 90000 do not.
bool isValidDuration(double d)
{
    return std::isfinite(d) && d > 0 && d <= kDay;
}

// Accepts the D-Bus object path form: "/" alone or "/a/b_1", but not "", "/a/" or "/a-b". seek
// relies on it before sending a track id to SetPosition.
bool isObjectPath(const QString& text)
{
    static const QRegularExpression path(QStringLiteral("^/([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)?$"));
    return path.match(text).hasMatch();
}

} // namespace

MusicPlayerManager::MusicPlayerManager() = default;

MusicPlayerManager::MusicPlayerManager(Environment environment) : m_env(std::move(environment))
{}

MusicPlayerManager::~MusicPlayerManager()
{
    *m_alive = false;
    // Both connections use the bus as their context object, so Qt would not cut them when this
    // manager goes away.
    QObject::disconnect(m_changedConnection);
    QObject::disconnect(m_playersConnection);
}

QDateTime MusicPlayerManager::now() const
{
    return m_env.clock ? m_env.clock->now() : QDateTime::currentDateTimeUtc();
}

// The desktop entry wins when it is not blank. Otherwise the id comes from the bus name without
// the MPRIS prefix and instance suffix: "org.mpris.MediaPlayer2.vlc.instance42" becomes "vlc".
// Both ways end in lower case, so ids can be compared directly.
QString MusicPlayerManager::appIdFor(const MediaPlayerState& player)
{
    if (!player.desktopEntry.trimmed().isEmpty())
        return player.desktopEntry.trimmed().toLower();
    static const QString prefix = QStringLiteral("org.mpris.MediaPlayer2.");
    QString token = player.busName.startsWith(prefix) ? player.busName.mid(prefix.size()) : player.busName;
    const qsizetype instance = token.indexOf(QStringLiteral(".instance"));
    if (instance >= 0)
        token.truncate(instance);
    return token.toLower();
}

// A player counts only when playing or paused, with a title or an artist that is not blank, and
// not on the NoTrack path. A stopped player therefore drops out even if it still names its last
// track.
bool MusicPlayerManager::isCandidate(const MediaPlayerState& player)
{
    const bool active =
        player.playbackStatus == QLatin1String("Playing") || player.playbackStatus == QLatin1String("Paused");
    const bool named = !player.title.trimmed().isEmpty() || !player.artist.trimmed().isEmpty();
    return active && named && player.trackId != kNoTrack;
}

bool MusicPlayerManager::isOwned(const QString& busName) const
{
    return m_env.bus && m_env.bus->ownedPlayers().contains(busName);
}

// ---- Monitoring ----

void MusicPlayerManager::setMonitoringEnabled(bool enabled)
{
    if (enabled) {
        // A second switch-on changes nothing, so the signals are not connected twice. Past this
        // point m_monitoring implies a bus and a scheduler, which updateInterval and gate's
        // callers rely on.
        if (m_monitoring || !m_env.bus || !m_env.scheduler)
            return;
        m_switchedOff = false;
        m_monitoring = true;
        // Forgetting the baseline and the last activity makes the first read and the first
        // activity report a starting point instead of a change.
        m_hasTrackBaseline = false;
        m_lastAudioRunning.reset();
        m_lastSuspended.reset();
        m_lastNotchOpen.reset();
        const std::weak_ptr<bool> alive = m_alive;
        m_changedConnection =
            QObject::connect(m_env.bus, &NowPlayingBus::playerChanged, m_env.bus, [this, alive] {
                if (alive.expired())
                    return;
                openSettleWindow();
                requestRefresh();
            });
        m_playersConnection =
            QObject::connect(m_env.bus, &NowPlayingBus::playersChanged, m_env.bus, [this, alive] {
                if (!alive.expired())
                    requestRefresh();
            });
        // The QPointer turns null once the bus is destroyed, and the callback then does nothing.
        m_activity.followChanges([this] { readActivity(); },
                                 [this, alive, bus = QPointer<QObject>(m_env.bus)] {
                                     if (!alive.expired() && bus)
                                         systemActivityDidChange();
                                 });
        restartUpdateTimer();
        requestRefresh();
        return;
    }
    if (m_switchedOff)
        return;
    m_switchedOff = true;
    m_monitoring = false;
    // Replies to reads begun before this point carry the old number and are ignored, even if
    // monitoring is switched on again before they arrive. That is also why the in-flight flag can
    // be dropped here without waiting for them.
    ++m_generation;
    m_refreshInFlight = false;
    m_refreshQueued = false;
    m_settleUntil = QDateTime();
    // Must come before clearPublished: its setPlaying(false) would otherwise copy a running
    // playback window into m_modeRetentionUntil.
    m_playbackRetentionUntil.reset();
    m_updateTimer.cancel();
    m_retentionEnd.cancel();
    m_openRefresh.cancel();
    m_commandRefreshes.clear();
    m_activity.stop();
    QObject::disconnect(m_changedConnection);
    QObject::disconnect(m_playersConnection);
    m_changes.clear();
    clearPublished();
    m_hasTrackBaseline = false;
    m_showNowPlayingExpansion.set(false);
    m_modeRetentionUntil.set(std::nullopt);
    updateProgressTimer();
}

// ---- Refresh ----

void MusicPlayerManager::requestRefresh()
{
    if (m_switchedOff || !m_monitoring || !m_env.bus)
        return;
    // Requests during a read collapse into one: five signals while a read runs lead to a single
    // further read, which begins after the last of them was noted.
    if (m_refreshInFlight) {
        m_refreshQueued = true;
        return;
    }
    m_refreshInFlight = true;
    m_refreshQueued = false;
    runRefresh();
}

void MusicPlayerManager::runRefresh()
{
    const int generation = m_generation;
    const std::weak_ptr<bool> alive = m_alive;
    // Remembers which mode commands this read can know of; publishPlaybackModes compares it when
    // the reply arrives.
    m_readModesGeneration = m_modesGeneration;
    m_env.bus->readPlayers([this, alive, generation](const NowPlayingBus::Players& players) {
        if (alive.expired() || generation != m_generation || m_switchedOff)
            return;
        apply(players);
        // The follow-up starts directly, with m_refreshInFlight still set, so no other read can
        // slip in between. finishRefresh runs once, after the last read of the chain.
        if (m_refreshQueued) {
            m_refreshQueued = false;
            runRefresh();
            return;
        }
        finishRefresh(generation);
    });
}

void MusicPlayerManager::finishRefresh(int generation)
{
    if (generation != m_generation)
        return;
    m_refreshInFlight = false;
    // Set after apply, so the first track found is not recorded as news by nowPlayingDidChange.
    m_hasTrackBaseline = true;
    restartUpdateTimer();
}

void MusicPlayerManager::apply(const NowPlayingBus::Players& players)
{
    NowPlayingBus::Players sorted;
    QSet<QString> present;
    for (const MediaPlayerState& player : players)
        present.insert(player.busName);
    // A refusal is remembered while the player stays on the bus. The set holds the names of all
    // reported players, not only candidates, so a player that merely stops keeps its refusal; one
    // that leaves and returns is tried anew.
    m_modesDenied.intersect(present);
    for (const MediaPlayerState& player : players) {
        if (isCandidate(player))
            sorted.push_back(player);
    }
    // Orders by app id, then bus name, so the candidates handed to pick do not depend on the order
    // in which the bus listed the players.
    std::stable_sort(sorted.begin(), sorted.end(), [](const MediaPlayerState& a, const MediaPlayerState& b) {
        const QString idA = appIdFor(a);
        const QString idB = appIdFor(b);
        return idA != idB ? idA < idB : a.busName < b.busName;
    });
    const QDateTime at = now();
    const bool sitesOnly = m_env.musicSitesOnly && m_env.musicSitesOnly();
    QList<NowPlayingPriority::Candidate> candidates;
    QHash<QString, Change> changes;
    NowPlayingBus::Players allowed;
    for (const MediaPlayerState& player : sorted) {
        // The kind used when there is no filter: a player that is not a browser is a music app,
        // and a browser's kind follows the sites-only setting. A filter's verdict replaces it or
        // drops the player.
        auto kind = !browserKind(appIdFor(player)) ? NowPlayingPriority::Kind::musicApp
                    : sitesOnly                    ? NowPlayingPriority::Kind::musicSite
                                                   : NowPlayingPriority::Kind::otherMedia;
        if (m_env.filter) {
            const auto verdict = m_env.filter->judge(player, appIdFor(player), sitesOnly);
            if (!verdict.allowed)
                continue;
            kind = verdict.kind;
        }
        allowed.push_back(player);
        const bool playing = player.playbackStatus == QLatin1String("Playing");
        // The unit separator keeps the fields apart: title "AB" with artist "C" and title "A" with
        // artist "BC" give different keys.
        const QString key =
            appIdFor(player) + QLatin1Char('\x1f') + player.title + QLatin1Char('\x1f') + player.artist;
        // The time moves only when the track or the playing state changes. A player read ten times
        // in the same state keeps the time of the first read, while a pause gives it a new one.
        Change change = m_changes.value(player.busName);
        if (!change.at.isValid() || change.key != key || change.isPlaying != playing)
            change = {key, playing, at};
        changes.insert(player.busName, change);
        NowPlayingPriority::Candidate candidate;
        candidate.id = player.busName;
        candidate.kind = kind;
        candidate.state = NowPlayingPriority::state(playing, player.position, player.length);
        candidate.changedAt = change.at;
        candidates.push_back(candidate);
    }
    // Replaces the whole map, so a player that was absent or not allowed this time starts with a
    // new change time when it returns.
    m_changes = changes;
    const auto winner = NowPlayingPriority::pick(candidates);
    if (!winner) {
        clearNowPlaying();
        return;
    }
    for (const MediaPlayerState& player : allowed) {
        if (player.busName == winner->id) {
            publish(player);
            return;
        }
    }
}

void MusicPlayerManager::publish(const MediaPlayerState& player)
{
    // A player is there again, so the check planned for the end of the retention window is no
    // longer needed.
    m_retentionEnd.cancel();
    const QString appId = appIdFor(player);
    const MusicApp app = MusicApp::make(appId, player.identity.isEmpty() ? appId : player.identity);
    const auto& current = m_nowPlaying.peek();
    const bool sameTrack =
        current && current->app == app && current->title == player.title && current->artist == player.artist;
    // A bad length does not wipe a known one: if the same track reports 215 and then 0, 215 stays.
    // For a new track the result is 0, which means unknown.
    const double duration = isValidDuration(player.length) ? player.length
                            : sameTrack                    ? m_duration.peek()
                                                           : 0;
    const bool playing = player.playbackStatus == QLatin1String("Playing");
    // Has to run before the writes below, because it compares the report with the position and
    // playing state still published from the previous read.
    const double elapsed = resolvedElapsed(sameTrack, playing, player.position, duration);

    NowPlayingInfo info;
    info.title = player.title;
    info.artist = player.artist;
    info.album = player.album;
    info.duration = duration;
    info.app = app;
    info.artUrl = player.artUrl.trimmed();
    if (!info.artUrl.isEmpty()) {
        // Looks for the cover in the published track, then in the cache, and only then loads it. A
        // loaded cover is added to the published track later, by the callback in requestArtwork.
        if (current && current->artUrl == info.artUrl && !current->artwork.isNull()) {
            info.artwork = current->artwork;
            info.tint = current->tint;
        } else if (const auto cached = cachedArtwork(info.artUrl)) {
            info.artwork = cached->image;
            info.tint = cached->tint;
        } else {
            requestArtwork(info.artUrl);
        }
    }
    // Read before setPlaying changes it; renewRetention needs to know whether playback has only
    // just begun.
    const bool wasPlaying = m_isPlaying.peek();
    publishNowPlaying(info);
    m_duration.set(duration);
    m_playbackTime.set(elapsed);
    m_currentApp.set(app);
    // Each capability also needs canControl. Modes count as supported only when the player reports
    // both a shuffle value and a loop status.
    Source source{player.busName,
                  player.trackId,
                  player.canControl && (player.canPlay || player.canPause),
                  player.canControl && player.canGoNext,
                  player.canControl && player.canGoPrevious,
                  player.canControl && player.canSeek,
                  player.canControl && player.shuffle && !player.loopStatus.isEmpty()};
    QSet<int> commands;
    if (source.canPlayPause)
        commands.insert(kPlayPauseCommand);
    if (source.canNext)
        commands.insert(kNextCommand);
    if (source.canPrevious)
        commands.insert(kPreviousCommand);
    if (source.canSeek)
        commands.insert(kSeekCommand);
    m_remoteCommands.set(commands);
    m_source = source;
    publishPlaybackModes(player, source.hasModes && !m_modesDenied.contains(player.busName));
    setPlaying(playing);
    if (playing)
        renewRetention(wasPlaying);
}

void MusicPlayerManager::publishNowPlaying(const NowPlayingInfo& info)
{
    if (m_nowPlaying.peek() == info)
        return;
    const bool newTrack = !m_nowPlaying.peek() || m_nowPlaying.peek()->title != info.title ||
                          m_nowPlaying.peek()->artist != info.artist;
    if (newTrack)
        qCDebug(log::music) << "Now playing:" << log::priv(info.title);
    writeNowPlaying(info);
}

// Keeps the previous value before the write, since nowPlayingDidChange must compare both. The late
// artwork update comes through here too.
void MusicPlayerManager::writeNowPlaying(std::optional<NowPlayingInfo> info)
{
    std::optional<NowPlayingInfo> old = m_nowPlaying.peek();
    m_nowPlaying.set(std::move(info));
    nowPlayingDidChange(old);
}

void MusicPlayerManager::nowPlayingDidChange(const std::optional<NowPlayingInfo>& old)
{
    const auto& current = m_nowPlaying.peek();
    const std::optional<QString> newID = current ? std::optional(trackID(*current)) : std::nullopt;
    const std::optional<QString> oldID = old ? std::optional(trackID(*old)) : std::nullopt;
    // A write that leaves the track id unchanged, such as one that only adds a cover, leaves
    // waiting news in place.
    if (newID == oldID)
        return;
    // The first track after monitoring starts, and changes the user watches in an open notch, are no news.
    if (!newID || !m_hasTrackBaseline || (m_env.notchIsOpen && m_env.notchIsOpen())) {
        m_trackNews.reset();
        return;
    }
    m_trackNews = TrackNews{*newID, now()};
}

// Takes the news out whatever the answer, so a change is reported at most once. Asked after 1500
// ms it is still fresh, after 1501 ms not; a negative age, from a clock set back, also gives
// false.
bool MusicPlayerManager::isFreshTrackChange(const QString& trackID, const QDateTime& now)
{
    if (!m_trackNews)
        return false;
    const TrackNews news = *std::exchange(m_trackNews, std::nullopt);
    const qint64 age = news.at.msecsTo(now);
    return news.trackID == trackID && age >= 0 && age <= 1500;
}

// Decides which position to show for a report. The report is first brought into the range from 0
// to the duration, or to a day when the duration is unknown.
double MusicPlayerManager::resolvedElapsed(bool sameTrack, bool isPlaying, double reported, double duration)
{
    double e = std::isfinite(reported) && reported > 0 ? std::min(reported, kDay) : 0;
    if (duration > 0 && duration < e)
        e = duration;
    // Until the player catches up with a seek, the target is shown instead of the old position.
    // With target 90, a report of 30 gives 90; a report of 91 is within 1.6 and ends the wait, as
    // does the deadline.
    if (m_pendingSeekTarget) {
        if (now() > m_pendingSeekDeadline || std::abs(e - *m_pendingSeekTarget) <= 1.6) {
            clearPendingSeek();
            return e;
        }
        return *m_pendingSeekTarget;
    }
    if (!sameTrack) {
        m_lastUpstream = e;
        return e;
    }
    // The earlier report is kept aside because the test for a stuck position below compares it
    // with the new one.
    const auto previous = m_lastUpstream;
    m_lastUpstream = e;
    if (!isPlaying || !m_isPlaying.peek())
        return e;
    // While playing, the local tick may run ahead of the report. Shown 42.0 and reported 41.5
    // keeps 42.0, so the position does not twitch back by less than a second.
    const double ahead = m_playbackTime.peek() - e;
    if (ahead <= 0)
        return e;
    if (ahead < 1)
        return m_playbackTime.peek();
    // A report that has not moved since the last read is stale: shown 50, reported 40 twice, keeps
    // 50. Had the previous report been 47, the 40 would count as a real jump back and be shown.
    if (previous && std::abs(e - *previous) <= 0.05)
        return m_playbackTime.peek();
    return e;
}

// Within the retention window the last track stays published as paused, with its m_source, so
// commands can still reach the player. Without a window or a track everything is cleared at once.
void MusicPlayerManager::clearNowPlaying()
{
    const auto until = retentionUntil();
    const QDateTime at = now();
    if (until && *until > at && m_nowPlaying.peek()) {
        setPlaying(false);
        // No timer runs while nothing plays: look again when the window closes.
        if (m_env.scheduler) {
            // The extra 0.05 s makes the read land after the window has closed: with 30 s left it
            // comes after 30.05 s, and the track is then cleared if no player has appeared.
            const double wait = static_cast<double>(at.msecsTo(*until)) / 1000.0 + 0.05;
            m_retentionEnd = ScheduledTask(*m_env.scheduler,
                                           m_env.scheduler->schedule(wait, [this] { requestRefresh(); }));
        }
        return;
    }
    clearPublished();
}

void MusicPlayerManager::clearPublished()
{
    clearPendingSeek();
    m_source.reset();
    writeNowPlaying(std::nullopt);
    setPlaying(false);
    m_currentApp.set(std::nullopt);
    m_remoteCommands.set(std::nullopt);
    m_playbackModes.set(std::nullopt);
    m_supportsPlaybackModes.set(false);
    m_playbackTime.set(0);
    m_duration.set(0);
}

void MusicPlayerManager::setPlaying(bool playing)
{
    const bool was = m_isPlaying.peek();
    // Only a change goes on, so repeated reads in the same state touch neither the retention nor
    // the progress timer.
    if (!m_isPlaying.set(playing))
        return;
    // When playback stops, the mode window is extended to the end of the playback window if that
    // is later; it is not shortened.
    if (was && m_playbackRetentionUntil && *m_playbackRetentionUntil > now()) {
        const auto& mode = m_modeRetentionUntil.peek();
        if (!mode || *m_playbackRetentionUntil > *mode)
            m_modeRetentionUntil.set(m_playbackRetentionUntil);
    }
    updateProgressTimer();
}

// ---- Retention ----

void MusicPlayerManager::renewRetention(bool wasPlaying)
{
    const QDateTime until = now().addMSecs(static_cast<qint64>(kRetention * 1000));
    m_playbackRetentionUntil = until;
    // The playback window moves on with every playing read, the mode window only when playback
    // begins or when there is none.
    if (!wasPlaying || !m_modeRetentionUntil.peek())
        m_modeRetentionUntil.set(until);
}

// The later of the two windows, the only one that is set, or nothing.
std::optional<QDateTime> MusicPlayerManager::retentionUntil() const
{
    const auto& mode = m_modeRetentionUntil.peek();
    if (m_playbackRetentionUntil && mode)
        return std::max(*m_playbackRetentionUntil, *mode);
    return m_playbackRetentionUntil ? m_playbackRetentionUntil : mode;
}

void MusicPlayerManager::clearRetention()
{
    m_playbackRetentionUntil.reset();
    m_modeRetentionUntil.set(std::nullopt);
}

// ---- Commands ----

bool MusicPlayerManager::gate()
{
    // Callers may use m_source and m_env.bus without further checks after a true result.
    if (m_switchedOff || !m_monitoring || !m_source)
        return false;
    if (isOwned(m_source->busName))
        return true;
    // The player has left the bus, so its track is dropped without waiting for the retention
    // window. Retention goes first, because setPlaying(false) inside clearPublished would copy it
    // into the mode window again.
    clearRetention();
    clearPublished();
    requestRefresh();
    return false;
}

void MusicPlayerManager::clearPendingSeek()
{
    m_pendingSeekTarget.reset();
    m_pendingSeekDeadline = QDateTime();
}

// Reads three times, since a player may take a moment to show the effect: a delay of 0.12 gives
// reads after 0.12, 0.42 and 0.92 s. Tasks that have run are removed first, so the list does not
// grow with every command.
void MusicPlayerManager::refreshAfterCommand(double delay)
{
    if (!m_env.scheduler)
        return;
    std::erase_if(m_commandRefreshes, [](const ScheduledTask& task) { return !task.isPending(); });
    for (const double offset : {0.0, 0.3, 0.8})
        m_commandRefreshes.emplace_back(
            *m_env.scheduler, m_env.scheduler->schedule(delay + offset, [this] { requestRefresh(); }));
}

// Does not change the published playing state itself; that follows from the reads after the
// command.
bool MusicPlayerManager::togglePlayPause()
{
    if (!gate() || !m_source->canPlayPause)
        return false;
    m_modeRetentionUntil.set(now().addMSecs(static_cast<qint64>(kRetention * 1000)));
    clearPendingSeek();
    if (!m_env.bus->call(m_source->busName, QStringLiteral("PlayPause"), {}))
        return false;
    refreshAfterCommand(0.12);
    return true;
}

// Offers a 15 second jump where the player has no command for changing the track but can seek
// within a known length. Nothing means that the caller should use the track command, if there is
// one.
std::optional<double> MusicPlayerManager::skipStep(bool forward, const std::optional<QSet<int>>& commands,
                                                   double duration)
{
    if (!commands || commands->isEmpty())
        return std::nullopt;
    if (commands->contains(forward ? kNextCommand : kPreviousCommand))
        return std::nullopt;
    if (commands->contains(kSeekCommand) && duration > 0 && std::isfinite(duration) && duration <= kDay)
        return forward ? 15.0 : -15.0;
    return std::nullopt;
}

bool MusicPlayerManager::nextTrack()
{
    if (!gate())
        return false;
    // At 190 of 200 seconds the jump asks for 205, which seek limits to 200.
    if (const auto step = skipStep(true, m_remoteCommands.peek(), m_duration.peek()))
        return seek(m_playbackTime.peek() + *step);
    if (!m_source->canNext)
        return false;
    m_modeRetentionUntil.set(now().addMSecs(static_cast<qint64>(kRetention * 1000)));
    clearPendingSeek();
    if (!m_env.bus->call(m_source->busName, QStringLiteral("Next"), {}))
        return false;
    refreshAfterCommand(0.28);
    return true;
}

bool MusicPlayerManager::previousTrack()
{
    if (!gate())
        return false;
    if (const auto step = skipStep(false, m_remoteCommands.peek(), m_duration.peek()))
        return seek(m_playbackTime.peek() + *step);
    if (!m_source->canPrevious)
        return false;
    m_modeRetentionUntil.set(now().addMSecs(static_cast<qint64>(kRetention * 1000)));
    clearPendingSeek();
    if (!m_env.bus->call(m_source->busName, QStringLiteral("Previous"), {}))
        return false;
    refreshAfterCommand(0.28);
    return true;
}

bool MusicPlayerManager::seek(double seconds)
{
    // Without a length a clamp would send the player back to the start.
    if (!gate() || !m_source->canSeek || !(m_duration.peek() > 0) || !std::isfinite(seconds))
        return false;
    m_modeRetentionUntil.set(now().addMSecs(static_cast<qint64>(kRetention * 1000)));
    const double target = std::max(0.0, std::min(m_duration.peek(), seconds));
    // Taken before the position is overwritten, because the relative Seek below needs the distance
    // from the old position.
    const double from = m_playbackTime.peek();
    // The target is shown at once and held by resolvedElapsed, and advanceProgress stands still
    // until the wait ends.
    m_pendingSeekTarget = target;
    m_pendingSeekDeadline = now().addMSecs(static_cast<qint64>(kSettle * 1000));
    m_playbackTime.set(target);
    bool sent = false;
    // SetPosition takes an absolute position and needs a real track id; Seek takes an offset. Both
    // count in microseconds: going from 60 to 90 s sends 90000000 with the first and 30000000 with
    // the second.
    if (isObjectPath(m_source->trackId) && m_source->trackId != kNoTrack)
        sent =
            m_env.bus->call(m_source->busName, QStringLiteral("SetPosition"),
                            {m_source->trackId, QVariant::fromValue(qlonglong(std::llround(target * 1e6)))});
    else
        sent = m_env.bus->call(m_source->busName, QStringLiteral("Seek"),
                               {QVariant::fromValue(qlonglong(std::llround((target - from) * 1e6)))});
    if (!sent)
        return false;
    // Together six reads, from 0.32 s to 2.0 s after the command, as a seek may take longer to
    // show than a pause.
    refreshAfterCommand(0.32);
    refreshAfterCommand(1.2);
    return true;
}

// ---- Shuffle and repeat ----

void MusicPlayerManager::publishPlaybackModes(const MediaPlayerState& player, bool supported)
{
    m_supportsPlaybackModes.set(supported);
    if (!supported) {
        m_playbackModes.set(std::nullopt);
        return;
    }
    // A read that began before a command, or while one was under way, would undo what it shows.
    if (m_readModesGeneration != m_modesGeneration || m_modesCommandsInFlight > 0)
        return;
    // An unknown loop status or a missing shuffle value leaves the modes shown so far in place.
    const auto repeat = PlaybackModes::fromLoopStatus(player.loopStatus);
    if (player.shuffle && repeat)
        m_playbackModes.set(PlaybackModes{*player.shuffle, *repeat});
}

bool MusicPlayerManager::toggleShuffle()
{
    if (!gate() || !m_supportsPlaybackModes.peek())
        return false;
    const auto current = m_playbackModes.peek();
    // With no modes known yet, the first press turns shuffle on and shows repeat as off. Only the
    // shuffle property is sent; the repeat mode is there for the display.
    PlaybackModes modes{current ? !current->shuffle : true, current ? current->repeatMode : RepeatMode::off};
    return sendPlaybackModes(modes, QStringLiteral("Shuffle"), modes.shuffle);
}

bool MusicPlayerManager::cycleRepeat()
{
    if (!gate() || !m_supportsPlaybackModes.peek())
        return false;
    const auto current = m_playbackModes.peek();
    // With no modes known yet, the cycle begins at repeating all, with shuffle shown as off.
    PlaybackModes modes{current && current->shuffle,
                        current ? PlaybackModes::nextRepeatMode(current->repeatMode) : RepeatMode::all};
    return sendPlaybackModes(modes, QStringLiteral("LoopStatus"),
                             PlaybackModes::loopStatus(modes.repeatMode));
}

bool MusicPlayerManager::sendPlaybackModes(const PlaybackModes& modes, const QString& property,
                                           const QVariant& value)
{
    m_modeRetentionUntil.set(now().addMSecs(static_cast<qint64>(kRetention * 1000)));
    // Shown before the player answers; a refusal takes it back in the callback.
    m_playbackModes.set(modes);
    // Raised here and again on the reply, so reads begun before or during the command are both
    // recognised. From 4 it goes to 5 and then 6: a read begun at 5 that ends after the reply no
    // longer matches.
    ++m_modesGeneration;
    ++m_modesCommandsInFlight;
    // Copied because another player may have become m_source by the time the reply comes.
    const QString busName = m_source->busName;
    const std::weak_ptr<bool> alive = m_alive;
    m_env.bus->setProperty(busName, property, value, [this, alive, busName](bool accepted) {
        if (alive.expired())
            return;
        ++m_modesGeneration;
        m_modesCommandsInFlight = std::max(0, m_modesCommandsInFlight - 1);
        if (!accepted) {
            // From now on publish treats this player as having no modes. The published values are
            // withdrawn only if it is still the current source.
            m_modesDenied.insert(busName);
            if (m_source && m_source->busName == busName) {
                m_supportsPlaybackModes.set(false);
                m_playbackModes.set(std::nullopt);
            }
        }
        if (m_switchedOff || !m_env.scheduler)
            return;
        std::erase_if(m_commandRefreshes, [](const ScheduledTask& task) { return !task.isPending(); });
        m_commandRefreshes.emplace_back(*m_env.scheduler,
                                        m_env.scheduler->schedule(0.4, [this] { requestRefresh(); }));
    });
    return true;
}

// ---- Timers ----

void MusicPlayerManager::openSettleWindow()
{
    const QDateTime until = now().addMSecs(static_cast<qint64>(kSettle * 1000));
    // The window is only ever extended, so overlapping triggers do not cut it short.
    if (!m_settleUntil.isValid() || until > m_settleUntil)
        m_settleUntil = until;
}

std::optional<double> MusicPlayerManager::updateInterval() const
{
    if (!m_monitoring || !m_env.scheduler || !m_isPlaying.peek())
        return std::nullopt;
    // Players that announce their changes are read when they do; the position runs on by itself.
    if (m_env.bus->announcesChanges())
        return std::nullopt;
    if (m_env.isSuspended && m_env.isSuspended() && !m_pollsWhileLocked)
        return std::nullopt;
    const bool open = m_env.notchIsOpen && m_env.notchIsOpen();
    const auto& app = m_currentApp.peek();
    const bool scriptable = app && app->kind == MusicApp::Kind::spotify;
    double interval = scriptable ? (open ? 2.0 : 5.0) : (open ? 0.75 : 1.5);
    if (m_settleUntil.isValid() && m_settleUntil > now())
        interval = std::min(interval, 1.0);
    return std::max(interval, 0.5);
}

// Books a single read; finishRefresh calls this again, so the interval counts from the end of one
// read and slow replies do not pile up.
void MusicPlayerManager::restartUpdateTimer()
{
    m_updateTimer.cancel();
    if (const auto interval = updateInterval())
        m_updateTimer = ScheduledTask(*m_env.scheduler,
                                      m_env.scheduler->schedule(*interval, [this] { requestRefresh(); }));
}

bool MusicPlayerManager::shouldTickProgress() const
{
    return m_monitoring && m_isPlaying.peek() && m_env.notchIsOpen && m_env.notchIsOpen() &&
           !(m_env.isSuspended && m_env.isSuspended()) && m_env.scheduler && m_env.clock;
}

void MusicPlayerManager::updateProgressTimer()
{
    if (!shouldTickProgress()) {
        m_progressTimer.cancel();
        return;
    }
    // A running timer is left alone: setting m_lastProgressTickAt again would lose the time since
    // its last tick.
    if (m_progressTimer.isPending())
        return;
    // Starts counting from now, so the time during which no tick ran is not added in one leap.
    m_lastProgressTickAt = m_env.clock->uptime();
    scheduleProgressTick();
}

// Each tick books the next one only while the conditions still hold, so the chain ends by itself.
void MusicPlayerManager::scheduleProgressTick()
{
    m_progressTimer = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(0.25, [this] {
        m_progressTimer = ScheduledTask();
        advanceProgress();
        if (shouldTickProgress())
            scheduleProgressTick();
    }));
}

void MusicPlayerManager::advanceProgress()
{
    const double uptime = m_env.clock->uptime();
    const double elapsed = uptime - m_lastProgressTickAt;
    // Moved on before the early return, so time spent waiting for a seek is not added afterwards.
    m_lastProgressTickAt = uptime;
    if (elapsed <= 0 || !m_isPlaying.peek() || !m_nowPlaying.peek() || m_pendingSeekTarget)
        return;
    // Adds the time really passed instead of a fixed 0.25, so a tick that comes after 0.4 s adds
    // 0.4. With a known length it stops there: 214.9 plus 0.25 of 215 gives 215.
    double t = m_playbackTime.peek() + elapsed;
    if (m_duration.peek() > 0)
        t = std::min(t, m_duration.peek());
    t = std::isfinite(t) && t > 0 ? std::min(t, kDay) : 0;
    m_playbackTime.set(t);
}

MusicPlayerManager::Activity MusicPlayerManager::readActivity() const
{
    return {.audio = m_env.isAudioRunning && m_env.isAudioRunning(),
            .suspended = m_env.isSuspended && m_env.isSuspended(),
            .open = m_env.notchIsOpen && m_env.notchIsOpen()};
}

void MusicPlayerManager::systemActivityDidChange()
{
    const auto [audio, suspended, open] = readActivity();
    // The first report after monitoring starts has nothing to compare with, so it is no audio
    // change. An open notch does count as just opened then.
    const bool audioChanged = m_lastAudioRunning && *m_lastAudioRunning != audio;
    const bool resumed = m_lastSuspended.value_or(false) && !suspended;
    const bool opened = open && !m_lastNotchOpen.value_or(false);
    if ((audioChanged && audio) || resumed)
        openSettleWindow();
    // Stored before the return for suspension, so the next call can see the end of it as resumed.
    m_lastAudioRunning = audio;
    m_lastSuspended = suspended;
    m_lastNotchOpen = open;
    restartUpdateTimer();
    updateProgressTimer();
    if (suspended)
        return;
    // A change of audio or the end of suspension is read at once. Opening the notch waits 0.45 s;
    // the read then corrects a position that did not tick while it was closed. A read already
    // planned for an earlier opening is replaced.
    if (audioChanged || resumed)
        requestRefresh();
    else if (opened && m_env.scheduler)
        m_openRefresh =
            ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(0.45, [this] { requestRefresh(); }));
}

void MusicPlayerManager::setPollsWhileLocked(bool polls)
{
    if (std::exchange(m_pollsWhileLocked, polls) != polls && m_monitoring)
        restartUpdateTimer();
}

// ---- Artwork ----

void MusicPlayerManager::retryMissingArtwork()
{
    const auto& current = m_nowPlaying.peek();
    if (m_switchedOff || !m_monitoring || !current || !current->artwork.isNull())
        return;
    if (!current->artUrl.isEmpty()) {
        // Forgetting the tries lets a cover that had used up all three be loaded again. A load
        // still under way is not doubled, because requestArtwork checks for that.
        m_artworkAttempts.remove(current->artUrl);
        requestArtwork(current->artUrl);
    }
    openSettleWindow();
    requestRefresh();
}

std::optional<ArtworkLoader::Artwork> MusicPlayerManager::cachedArtwork(const QString& artUrl) const
{
    for (const auto& [url, artwork] : m_artworkCache) {
        if (url == artUrl)
            return artwork;
    }
    return std::nullopt;
}

void MusicPlayerManager::requestArtwork(const QString& artUrl)
{
    // publish asks again on each read while the cover is missing, so this limit keeps a broken
    // address from being loaded without end. After three failures it is left alone until
    // retryMissingArtwork or a clearing of the counts.
    if (!m_env.artwork || m_artworkLoading.contains(artUrl) ||
        m_artworkAttempts.value(artUrl) >= kArtworkTries)
        return;
    // Tries are counted for the covers of late: a player naming a new address every moment must not grow
    // this without end.
    if (!m_artworkAttempts.contains(artUrl) && m_artworkAttempts.size() >= kArtworkAttemptsKept)
        m_artworkAttempts.clear();
    m_artworkAttempts[artUrl] += 1;
    m_artworkLoading.insert(artUrl);
    const std::weak_ptr<bool> alive = m_alive;
    m_env.artwork->load(QUrl(artUrl), [this, alive, artUrl](std::optional<ArtworkLoader::Artwork> artwork) {
        if (alive.expired())
            return;
        m_artworkLoading.remove(artUrl);
        if (!artwork)
            return;
        m_artworkAttempts.remove(artUrl);
        m_artworkCache.emplace_back(artUrl, *artwork);
        // The oldest entry goes first, by time of loading and not of last use: a seventh cover
        // pushes out the first.
        if (m_artworkCache.size() > kArtworkCacheSize)
            m_artworkCache.erase(m_artworkCache.begin());
        const auto& current = m_nowPlaying.peek();
        // The track may have changed during the load. The cover then stays in the cache only,
        // where a later publish can find it.
        if (m_switchedOff || !current || current->artUrl != artUrl)
            return;
        // Built from the track as published now, so changes made during the load are kept.
        NowPlayingInfo info = *current;
        info.artwork = artwork->image;
        info.tint = artwork->tint;
        writeNowPlaying(std::move(info));
    });
}

} // namespace lumrik
