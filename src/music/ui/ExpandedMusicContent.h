#pragma once

#include "music/MusicApp.h"
#include "music/MusicVolumeReveal.h"
#include "music/PlaybackModes.h"
#include "music/ui/MusicLyricsView.h"
#include "music/ui/MusicPageGlow.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class AudioOutputButton;
class AudioOutputPicker;
class MusicPlayerManager;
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
// publishes its artwork's rectangle and tint for the glow behind it. Never takes the keyboard.
class ExpandedMusicContent : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The glow's source in the parent's coordinates, nothing while no track shows.
        std::function<void(std::optional<MusicGlowSource>)> glow;
        std::function<void(bool)> hoveringList;
        MusicLyricsView::Lookup lyricsLookup;         // empty: the shared lyrics service
        SystemVolume* volume = nullptr;               // none: no volume control
        AudioOutputPicker* outputs = nullptr;         // none: no output-device button
        std::function<void(bool)> choosingOutput;     // the output picker opened or closed
        std::function<void(const QString&)> announce; // empty: the shared announcer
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
    static constexpr double kCaptionSeconds = 1.4;
    // The tint of the mode buttons: the artwork's tint half-way to white, white without one.
    static QColor buttonTint(const std::optional<QColor>& artworkTint);

    ExpandedMusicContent(MusicPlayerManager& player, SettingsManager& settings, Scheduler& scheduler,
                         Hooks hooks, QWidget* parent = nullptr);
    ~ExpandedMusicContent() override;

    // Where the volume control goes (empty until a control is placed in it).
    QWidget* volumeSlot() const { return m_volumeSlot; }
    bool showsLyrics() const;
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
    // The caption on screen under a mode button, empty when none shows.
    const QString& caption() const { return m_caption; }

    QSize sizeHint() const override { return {540, 146}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void placeChildren();
    void publishGlow();
    void skip(bool forward);
    void showCaption(const QString& text, const QRectF& under);
    void placeVolume();

    MusicPlayerManager& m_player;
    SettingsManager& m_settings;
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
    QString m_caption;
    QRectF m_captionUnder;
    ScheduledTask m_captionEnd;
    Observer m_pageObserver;
    Observer m_timeObserver;
    std::optional<MusicGlowSource> m_lastGlow;
};

} // namespace lumrik
