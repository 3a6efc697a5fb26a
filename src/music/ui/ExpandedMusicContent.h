#pragma once

#include "music/MusicApp.h"
#include "music/MusicPlayerManager.h"
#include "music/MusicVolumeReveal.h"
#include "music/PlaybackModes.h"
#include "music/ui/MusicLyricsView.h"
#include "music/ui/MusicPageGlow.h"
#include "platform/Observation.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace lumrik {

class AccessibilityAnnouncer;
class AudioOutputButton;
class AudioOutputPicker;
class CompositorWatch;
class Clock;
class FrameTween;
class MusicCoverFlight;
class MusicPageState;
class NotchNudge;
class NotchSamples;
class NotchTourSamples;
class MusicTransportButton;
class MusicVolumeButton;
class MusicVolumeSlider;
class ProgressBarView;
class Scheduler;
class SettingsManager;
class SystemVolume;

// The music page of the open notch: the artwork, the title and artist (or the synced lyrics), the
// scrubbable progress bar, the previous / play-pause / next buttons with shuffle and repeat (for players
// that offer both) and, on the band's ends, the lyrics toggle and the volume control (the speaker button
// and its slider, revealed while the pointer rests on them); an empty state while nothing plays. The
// band's trailing corner holds the output-device button (Layout::output) when the page has a picker. The page
// reads the player's time only in the progress bar and the lyrics, so a time update repaints just those. It
// publishes its artwork's rectangle and tint for the glow behind it, and its artwork's slot for the notch's
// flying cover (hiding its own artwork while the cover flies). While the player has no track it lays out a
// sample track (the share card's, or the guided tour's) whose controls nudge the notch but send nothing.
// Never takes the keyboard.
class ExpandedMusicContent : public QWidget {
    Q_OBJECT
public:
    // What the page reads besides its player and settings.
    struct Services {
        MusicPageState& state;             // whether the lyrics show
        const NotchTourSamples& tour;      // the guided tour's sample track, shown while nothing plays
        AccessibilityAnnouncer& announcer; // speaks the mode captions
        MusicLyricsView::Lookup lyrics;    // looks a track's lyrics up
    };
    struct Hooks {
        // The glow's source in the parent's coordinates, nothing while no track shows.
        std::function<void(std::optional<MusicGlowSource>)> glow;
        std::function<void(bool)> hoveringList;
        SystemVolume* volume = nullptr;           // none: no volume control
        AudioOutputPicker* outputs = nullptr;     // none: no output-device button
        CompositorWatch* compositor = nullptr;    // none: the output picker's window is never cut to shape
        std::function<void(bool)> choosingOutput; // the output picker opened or closed
        MusicCoverFlight* coverFlight = nullptr;  // the notch's flying cover (none: not measured)
        NotchNudge* nudge = nullptr;              // the notch's nudge for previous, play and next
        Clock* clock = nullptr;                   // none: a new track's artwork replaces the old at once
        // The share card's samples while it renders the notch (read under observation).
        std::function<const NotchSamples*()> shareSamples;
    };

    // The page's geometry for a page of the given width (all in the page's coordinates).
    struct Layout {
        QRectF artwork;
        QRectF titleBlock;
        QRectF progress;
        QRectF shuffle, previous, playPause, next, repeat;
        QRectF lyricsToggle;
        QRectF output;     // the output-device button's place on the band's trailing end
        QRectF volumeSlot; // the slider (when revealed) and the speaker button at its trailing end
    };
    // outputButton: whether the output-device button takes its place (the volume control moves aside).
    static Layout layoutFor(double width, bool outputButton = false);

    // The caption under the shuffle and repeat buttons after a click, also their tooltip.
    static QString shuffleCaption(bool on);
    static QString repeatCaption(RepeatMode mode, const std::optional<MusicApp>& app);
    // The repeat button's mode as assistive technologies read it: "Off", "One", "All" ("On" for Spotify).
    static QString repeatStateText(RepeatMode mode, const std::optional<MusicApp>& app);
    static constexpr double kCaptionSeconds = 1.4;
    // Where a sample track's progress stands.
    static constexpr double kSamplePlaybackTime = 74;
    // A track's artwork identity: a change cross-fades the tile (artwork arriving later counts as one).
    static QString artworkKey(const NowPlayingInfo& track);
    // The tint of the mode buttons: the artwork's tint half-way to white, white without one.
    static QColor buttonTint(const std::optional<QColor>& artworkTint);

    ExpandedMusicContent(MusicPlayerManager& player, SettingsManager& settings, Scheduler& scheduler,
                         Services services, Hooks hooks, QWidget* parent = nullptr);
    ~ExpandedMusicContent() override;

    // Where the volume control goes (empty until a control is placed in it).
    QWidget* volumeSlot() const { return m_volumeSlot; }
    // Whether the lyrics take the title block's place (at once; the switch itself fades).
    bool showsLyrics() const { return m_lyricsWanted; }
    // How far the switch to the lyrics has come: 0 the title block alone, 1 the lyrics alone.
    double lyricsPresence() const { return m_lyricsPresence; }
    bool isLyricsSwitching() const;
    MusicLyricsView* lyricsView() const { return m_lyrics; }
    ProgressBarView* progressBar() const { return m_progress; }
    MusicTransportButton* previousButton() const { return m_previous; }
    MusicTransportButton* playPauseButton() const { return m_playPause; }
    MusicTransportButton* nextButton() const { return m_next; }
    MusicTransportButton* lyricsToggle() const { return m_lyricsToggle; }
    MusicTransportButton* shuffleButton() const { return m_shuffle; }
    MusicTransportButton* repeatButton() const { return m_repeat; }
    MusicVolumeButton* volumeButton() const { return m_volumeButton; }
    MusicVolumeSlider* volumeSlider() const { return m_volumeSlider; }
    AudioOutputButton* outputButton() const { return m_outputButton; }
    MusicVolumeReveal& volumeReveal() { return m_volumeReveal; }
    // The caption under a mode button (shuffle or repeat), empty when none shows, and how far it has
    // faded in (it keeps fading out for a moment after it is gone).
    QString captionUnder(const MusicTransportButton* button) const;
    double captionPresence(const MusicTransportButton* button) const;
    bool isCaptionMoving() const;

    QSize sizeHint() const override { return {540, 146}; }

    // The island style rounds the artwork more.
    void setIsland(bool island);
    double artworkCornerRadius() const { return m_island ? 19 : 10; }
    // What a screen reader reads of the title block: "Now playing, <title>, <artist>" (none without a
    // track); and the empty state's hint under "Nothing playing".
    QString titleBlockText() const;
    static QString emptyStateHint();
    // The player's track, else a sample track (the share card's while it renders, the tour's otherwise).
    std::optional<NowPlayingInfo> displayTrack() const;
    bool isSample() const;
    // Whether the flying cover stands in for the artwork (the tile is not drawn).
    bool isArtworkHidden() const { return m_coverInFlight; }
    // How far the artwork's cross-fade has come (1: the new tile alone).
    double artworkFade() const { return m_artworkFade; }
    // How far the title block's cross-fade to a new title and artist has come (1: the new block alone).
    double titleFade() const { return m_titleFade; }
    bool isTitleFading() const;
    // With reduce motion on, the title block and the artwork cross-fade over a 0.2 s ease-in-out instead
    // of their springs, and the buttons dim without shrinking.
    void setReduceMotion(bool reduce);
    bool reduceMotion() const { return m_reduceMotion; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void placeChildren();
    void publishGlow();
    void skip(bool forward);
    struct ModeCaption;
    ModeCaption* captionOf(const MusicTransportButton* button) const;
    void showCaption(MusicTransportButton* button, const QString& text);
    void endCaption(ModeCaption& caption, bool animated);
    void followLyrics(bool wanted, bool animated);
    void paintCaption(QPainter& painter, const ModeCaption& caption);
    void placeVolume();
    std::optional<NowPlayingInfo> sampleTrack() const;
    void followArtwork(const std::optional<NowPlayingInfo>& track);
    void followTitle(const std::optional<NowPlayingInfo>& track);
    void paintTitleBlock(QPainter& painter, const QRectF& block, const QString& title, const QString& artist);
    void reportCoverSlot();
    void nudge(int kind);

    MusicPlayerManager& m_player;
    SettingsManager& m_settings;
    Services m_services;
    Hooks m_hooks;
    ProgressBarView* m_progress;
    MusicLyricsView* m_lyrics;
    MusicTransportButton* m_previous;
    MusicTransportButton* m_playPause;
    MusicTransportButton* m_next;
    MusicTransportButton* m_lyricsToggle;
    MusicTransportButton* m_shuffle;
    MusicTransportButton* m_repeat;
    Scheduler& m_scheduler;
    QWidget* m_volumeSlot;
    MusicVolumeReveal m_volumeReveal;
    MusicVolumeButton* m_volumeButton = nullptr;
    MusicVolumeSlider* m_volumeSlider = nullptr;
    AudioOutputButton* m_outputButton = nullptr;
    Observer m_revealObserver;
    Observer m_outputObserver;
    // The captions under the shuffle and the repeat button.
    std::array<std::unique_ptr<ModeCaption>, 2> m_captions;
    Observer m_pageObserver;
    Observer m_timeObserver;
    std::optional<MusicGlowSource> m_lastGlow;
    bool m_island = false;
    bool m_coverInFlight = false;
    bool m_pageAtRest = false;
    Observer m_flightObserver;
    QString m_artworkKey;
    QImage m_shownArtwork;
    QImage m_previousArtwork; // the tile fading out (null: the placeholder)
    double m_artworkFade = 1;
    std::unique_ptr<FrameTween> m_artworkTween;
    bool m_reduceMotion = false;
    QString m_titleKey;
    QString m_shownTitle, m_shownArtist;
    QString m_previousTitle, m_previousArtist; // the block fading out
    double m_titleFade = 1;
    std::unique_ptr<FrameTween> m_titleTween;
    bool m_lyricsWanted = false;
    bool m_lyricsToggleOn = false; // the lyrics toggle's state last seen
    double m_lyricsPresence = 0;
    std::unique_ptr<FrameTween> m_lyricsTween;
};

} // namespace lumrik
