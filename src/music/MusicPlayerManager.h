#pragma once

#include "music/ArtworkLoader.h"
#include "music/MusicApp.h"
#include "music/PlaybackModes.h"
#include "platform/NowPlayingBus.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class MusicSiteFilter;

// The published track.
struct NowPlayingInfo {
    QString title;
    QString artist;
    QString album;
    double duration = 0; // seconds, 0 when no length is reported
    MusicApp app;
    QImage artwork; // null until the cover has loaded (or when there is none)
    std::optional<QColor> tint;
    QString artUrl;
    bool operator==(const NowPlayingInfo&) const = default;
};

// The one observable model of the music that plays: it follows every media player on the bus, ranks
// them (playing before paused, music before other media, then the latest change), publishes the winner's
// track, cover, state and position, and sends it play/pause, previous, next and seek. Timers run only
// while something plays; otherwise the players' own announcements drive it. GUI thread only.
class MusicPlayerManager {
public:
    struct Environment {
        NowPlayingBus* bus = nullptr;
        ArtworkLoader* artwork = nullptr;
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        // Followed while monitoring: a change of any of these three is a change of the system's activity.
        std::function<bool()> notchIsOpen;
        std::function<bool()> isSuspended;
        std::function<bool()> isAudioRunning;
        std::function<bool()> musicSitesOnly;
        // Judges which players count as music; without one every player counts.
        MusicSiteFilter* filter = nullptr;
    };

    // Media-remote command numbers offered in remoteCommands.
    static constexpr int kPlayPauseCommand = 2;
    static constexpr int kNextCommand = 4;
    static constexpr int kPreviousCommand = 5;
    static constexpr int kSeekCommand = 24;
    static constexpr double kRetention = 4.0;
    static constexpr double kSettle = 2.5;

    // A model without sources: it publishes only what it is told (views and their tests).
    MusicPlayerManager();
    explicit MusicPlayerManager(Environment environment);
    ~MusicPlayerManager();
    MusicPlayerManager(const MusicPlayerManager&) = delete;
    MusicPlayerManager& operator=(const MusicPlayerManager&) = delete;

    // The program's model on the session bus; it follows the musicEnabled setting.
    static MusicPlayerManager& shared();

    // The last track change seen while every notch was closed.
    struct TrackNews {
        QString trackID;
        QDateTime at;
        bool operator==(const TrackNews&) const = default;
    };

    const std::optional<NowPlayingInfo>& nowPlaying() const { return m_nowPlaying.get(); }
    void setNowPlaying(std::optional<NowPlayingInfo> info) { writeNowPlaying(std::move(info)); }
    bool isPlaying() const { return m_isPlaying.get(); }
    void setIsPlaying(bool playing) { setPlaying(playing); }
    double playbackTime() const { return m_playbackTime.get(); }
    double duration() const { return m_duration.get(); }
    const std::optional<MusicApp>& currentApp() const { return m_currentApp.get(); }
    const std::optional<QSet<int>>& remoteCommands() const { return m_remoteCommands.get(); }
    const std::optional<QDateTime>& modeRetentionUntil() const { return m_modeRetentionUntil.get(); }
    bool showNowPlayingExpansion() const { return m_showNowPlayingExpansion.get(); }
    void setShowNowPlayingExpansion(bool shows) { m_showNowPlayingExpansion.set(shows); }

    // A track's identity for change news: its title, a hyphen and its artist.
    static QString trackID(const NowPlayingInfo& info) { return info.title + QLatin1Char('-') + info.artist; }
    const std::optional<TrackNews>& trackNews() const { return m_trackNews; }
    // A look at the players has completed since monitoring started: only later changes are news.
    bool hasTrackBaseline() const { return m_hasTrackBaseline; }
    // Whether the closed notch should greet trackID as a new track: the pending news names it and was seen
    // at most 1.5 s before now. The news is used up whatever the answer.
    bool isFreshTrackChange(const QString& trackID, const QDateTime& now);

    // Asks the published track's cover again when it has none (the tries left are renewed), and looks at
    // the players again soon.
    void retryMissingArtwork();
    // Whether the players are still followed on a timer while the session is suspended (the lock-screen
    // card wants them).
    void setPollsWhileLocked(bool polls);

    void setMonitoringEnabled(bool enabled);
    bool isMonitoring() const { return m_monitoring; }
    // How many cover addresses have their tries counted (bounded, whatever players name).
    qsizetype countedArtworkAddresses() const { return m_artworkAttempts.size(); }
    void requestRefresh();

    // Transport: each needs the published player on the bus and its permission for the command; true
    // when the command was sent.
    bool togglePlayPause();
    bool nextTrack();
    bool previousTrack();
    bool seek(double seconds);

    // Shuffle and repeat of the published player, for players that offer both and take commands.
    const std::optional<PlaybackModes>& playbackModes() const { return m_playbackModes.get(); }
    bool supportsPlaybackModes() const { return m_supportsPlaybackModes.get(); }
    // The shuffle and repeat buttons: the new value shows at once and holds until a read that started
    // after every command had its answer; a player that refuses one loses the buttons. True when sent.
    bool toggleShuffle();
    bool cycleRepeat();
    int playbackModesCommandsInFlight() const { return m_modesCommandsInFlight; }
    // The ±15 s step that previous/next make instead of a track change, or nothing.
    static std::optional<double> skipStep(bool forward, const std::optional<QSet<int>>& commands,
                                          double duration);

    // The application id of a player: its desktop entry in lower case, else its bus name's token.
    static QString appIdFor(const MediaPlayerState& player);
    // Whether a player may stand for the track at all.
    static bool isCandidate(const MediaPlayerState& player);

    // The update interval now (nothing when no timer should run); for tests.
    std::optional<double> updateInterval() const;
    bool hasProgressTimer() const { return m_progressTimer.isPending(); }
    bool hasUpdateTimer() const { return m_updateTimer.isPending(); }
    QString sourceBusName() const { return m_source ? m_source->busName : QString(); }

private:
    struct Source {
        QString busName;
        QString trackId;
        bool canPlayPause = false;
        bool canNext = false;
        bool canPrevious = false;
        bool canSeek = false;
        bool hasModes = false;
    };
    struct Change {
        QString key;
        bool isPlaying = false;
        QDateTime at;
    };

    QDateTime now() const;
    void runRefresh();
    void finishRefresh(int generation);
    void apply(const NowPlayingBus::Players& players);
    void publish(const MediaPlayerState& player);
    void publishNowPlaying(const NowPlayingInfo& info);
    void writeNowPlaying(std::optional<NowPlayingInfo> info);
    void nowPlayingDidChange(const std::optional<NowPlayingInfo>& old);
    double resolvedElapsed(bool sameTrack, bool isPlaying, double reported, double duration);
    void clearNowPlaying();
    void clearPublished();
    void setPlaying(bool playing);
    void renewRetention(bool wasPlaying);
    std::optional<QDateTime> retentionUntil() const;
    void clearRetention();
    bool gate();
    void refreshAfterCommand(double delay);
    void clearPendingSeek();
    void publishPlaybackModes(const MediaPlayerState& player, bool supported);
    bool sendPlaybackModes(const PlaybackModes& modes, const QString& property, const QVariant& value);
    void openSettleWindow();
    void restartUpdateTimer();
    void updateProgressTimer();
    bool shouldTickProgress() const;
    void scheduleProgressTick();
    void advanceProgress();
    // What the system's activity says now, as the environment reports it.
    struct Activity {
        bool audio = false;
        bool suspended = false;
        bool open = false;
    };
    Activity readActivity() const;
    void systemActivityDidChange();
    void requestArtwork(const QString& artUrl);
    std::optional<ArtworkLoader::Artwork> cachedArtwork(const QString& artUrl) const;
    bool isOwned(const QString& busName) const;

    Environment m_env;
    ObservationRegistrar m_registrar;
    Observed<std::optional<NowPlayingInfo>> m_nowPlaying{m_registrar};
    Observed<bool> m_isPlaying{m_registrar, false};
    Observed<double> m_playbackTime{m_registrar, 0.0};
    Observed<double> m_duration{m_registrar, 0.0};
    Observed<std::optional<MusicApp>> m_currentApp{m_registrar};
    Observed<std::optional<QSet<int>>> m_remoteCommands{m_registrar};
    Observed<bool> m_showNowPlayingExpansion{m_registrar, false};
    Observed<std::optional<QDateTime>> m_modeRetentionUntil{m_registrar};
    Observed<std::optional<PlaybackModes>> m_playbackModes{m_registrar};
    Observed<bool> m_supportsPlaybackModes{m_registrar, false};

    bool m_monitoring = false;
    bool m_switchedOff = false;
    int m_generation = 0;
    bool m_refreshInFlight = false;
    bool m_refreshQueued = false;
    bool m_hasTrackBaseline = false;
    bool m_pollsWhileLocked = false;
    std::optional<TrackNews> m_trackNews;
    std::optional<Source> m_source;
    QHash<QString, Change> m_changes;
    std::optional<double> m_lastUpstream;
    std::optional<double> m_pendingSeekTarget;
    QDateTime m_pendingSeekDeadline;
    std::optional<QDateTime> m_playbackRetentionUntil;
    QDateTime m_settleUntil;
    double m_lastProgressTickAt = 0;
    std::optional<bool> m_lastAudioRunning;
    std::optional<bool> m_lastSuspended;
    std::optional<bool> m_lastNotchOpen;
    ScheduledTask m_updateTimer;
    ScheduledTask m_progressTimer;
    ScheduledTask m_retentionEnd;
    ScheduledTask m_openRefresh;
    std::vector<ScheduledTask> m_commandRefreshes;
    // Shuffle and repeat: raised at the start and end of every command; a read's modes count only
    // under the generation it started with and while no command is under way.
    int m_modesGeneration = 0;
    int m_readModesGeneration = 0;
    int m_modesCommandsInFlight = 0;
    QSet<QString> m_modesDenied; // bus names of players that refused a setting
    Observer m_activity;
    QMetaObject::Connection m_changedConnection;
    QMetaObject::Connection m_playersConnection;
    // Covers by address (the last six), and how often each address was tried.
    std::vector<std::pair<QString, ArtworkLoader::Artwork>> m_artworkCache;
    QHash<QString, int> m_artworkAttempts;
    QSet<QString> m_artworkLoading;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
