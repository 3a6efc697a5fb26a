#pragma once

#include "platform/Observation.h"

#include <QString>

#include <optional>

namespace lumrik {

// The published track (its full record comes with the player sources).
struct NowPlayingInfo {
    QString title;
    QString artist;
    QString album;
    double duration = 0;
    QString application;
    bool operator==(const NowPlayingInfo&) const = default;
};

// The shared observable player model: the current track and whether the closed notch shows its
// now-playing expansion. The sources that fill it come with the music player.
class MusicPlayerManager {
public:
    static MusicPlayerManager& shared();

    const std::optional<NowPlayingInfo>& nowPlaying() const { return m_nowPlaying.get(); }
    void setNowPlaying(std::optional<NowPlayingInfo> info) { m_nowPlaying.set(std::move(info)); }
    bool showNowPlayingExpansion() const { return m_showNowPlayingExpansion.get(); }
    void setShowNowPlayingExpansion(bool shows) { m_showNowPlayingExpansion.set(shows); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<NowPlayingInfo>> m_nowPlaying{m_registrar};
    Observed<bool> m_showNowPlayingExpansion{m_registrar, false};
};

} // namespace lumrik
