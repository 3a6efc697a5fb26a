#pragma once

#include "music/CompactMusicGeometry.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class MusicCoverFlight;
class MusicPlayerManager;
class PlayingBars;
class SettingsManager;

// The current track in the closed wings: the cover in the leading wing, the play control in the trailing
// one (playing bars while music plays, the play symbol while paused, a round play/pause face under the
// pointer), and under them, for 2.5 s after a track change or while the cover is hovered, a one-line
// strip with the title (and, where there is room, a caption and the artist). The strip's visibility is the
// player model's showNowPlayingExpansion, which the notch grows for. Shows nothing without a track.
class CompactMusicView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kStripLifetime = 2.5;
    static constexpr double kStripHeight = 28;

    struct Timing {
        Clock& clock;
        Scheduler& scheduler;
    };

    CompactMusicView(MusicPlayerManager& musicPlayer, SettingsManager& settings,
                     std::function<void(bool)> onArtworkHoverChanged,
                     std::function<void(bool)> onPlaybackControlHoverChanged,
                     std::function<void()> onPlaybackControlTap, Timing timing, QWidget* parent = nullptr);
    ~CompactMusicView() override;

    void setClosedLayout(const ClosedNotchLayout& layout);
    void setWingFit(ClosedWingFit fit);
    void setTucked(bool tucked);
    void setReduceMotion(bool reduceMotion);
    // The notch's flying cover: where the cover rests is reported to it; while a flying cover stands in,
    // the wing's own cover is not drawn.
    void setCoverFlight(MusicCoverFlight* flight);
    void setCoverInFlight(bool inFlight);
    void setRowAtRest(bool atRest);

    bool showsTrack() const;
    const CompactMusicGeometry& geometry() const { return m_geometry; }
    // The bars while music plays and the pointer is off the control; nothing otherwise.
    PlayingBars* playingBars() const;
    bool showsStrip() const;
    // The control face's presence under the pointer (0 to 1), the playing bars' opacity (0 while hidden)
    // and the new cover's fade over the old one (1 at rest). For tests.
    double controlFacePresence() const;
    double playingBarsOpacity() const;
    double coverFade() const;
    // The strip's presence under the row: 0 gone, 1 in place.
    double stripPresence() const;
    // Where the cover and the control wing are drawn, in this widget's coordinates.
    QRectF coverRect() const;
    QRectF controlRect() const;
    // The control's colour: the cover's tint blended 35 % toward white, else white at 0.7.
    static QColor accent(const std::optional<QColor>& tint);
    // The control's colour as drawn now (the bars and the round face): it eases to a new track's accent on
    // a spring of response 0.4 s and damping 1.
    QColor shownAccent() const;
    // A track's identity for news: nothing without a track.
    static std::optional<QString> trackID(const MusicPlayerManager& player);

    // Pointer over the cover or the control (what their enter and leave events report).
    void setHoveringArtwork(bool hovering);
    void setHoveringControl(bool hovering);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Parts;
    void place();
    void refresh();
    void onTrackChanged(const std::optional<QString>& id);
    void pulse();
    void followGlyphs(bool playing);
    void followCover();
    void followStrip(bool shown);
    void showBars();
    void followAccent();
    void reportCoverSlot();

    MusicPlayerManager& m_player;
    SettingsManager& m_settings;
    Timing m_timing;
    std::function<void(bool)> m_onArtworkHover;
    std::function<void(bool)> m_onControlHover;
    CompactMusicGeometry m_geometry;
    std::optional<QString> m_previousTrack; // the last track the strip was shown for
    std::optional<QString> m_seenTrack;     // the track of the last look, for changes
    bool m_appeared = false;
    bool m_hoveringControl = false;
    // Shared with the strip's timer, which may outlive the view.
    std::shared_ptr<bool> m_hoveringArtwork = std::make_shared<bool>(false);
    MusicCoverFlight* m_flight = nullptr;
    bool m_coverInFlight = false;
    bool m_rowAtRest = true;
    Observer m_flightStage;
    std::unique_ptr<Parts> m_parts;
};

} // namespace lumrik
