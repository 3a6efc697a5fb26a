#pragma once

#include "music/ui/MusicLyricsView.h"
#include "music/ui/MusicPageGlow.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class MusicPlayerManager;
class MusicTransportButton;
class ProgressBarView;
class Scheduler;
class SettingsManager;

// The music page of the open notch: the artwork, the title and artist (or the synced lyrics), the
// scrubbable progress bar, the previous / play-pause / next buttons and the lyrics toggle; an empty
// state while nothing plays. The trailing end of the button row is a slot for the volume control. The
// page reads the player's time only in the progress bar and the lyrics, so a time update repaints just
// those. It publishes its artwork's rectangle and tint for the glow behind it. Never takes the keyboard.
class ExpandedMusicContent : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The glow's source in the parent's coordinates, nothing while no track shows.
        std::function<void(std::optional<MusicGlowSource>)> glow;
        std::function<void(bool)> hoveringList;
        MusicLyricsView::Lookup lyricsLookup; // empty: the shared lyrics service
    };

    // The page's geometry for a page of the given width (all in the page's coordinates).
    struct Layout {
        QRectF artwork;
        QRectF titleBlock;
        QRectF progress;
        QRectF previous, playPause, next;
        QRectF lyricsToggle;
        QRectF volumeSlot;
    };
    static Layout layoutFor(double width);

    ExpandedMusicContent(MusicPlayerManager& player, SettingsManager& settings, Scheduler& scheduler,
                         Hooks hooks = {}, QWidget* parent = nullptr);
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

    QSize sizeHint() const override { return {540, 146}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void refresh();
    void placeChildren();
    void publishGlow();
    void skip(bool forward);

    MusicPlayerManager& m_player;
    SettingsManager& m_settings;
    Hooks m_hooks;
    ProgressBarView* m_progress;
    MusicLyricsView* m_lyrics;
    MusicTransportButton* m_previous;
    MusicTransportButton* m_playPause;
    MusicTransportButton* m_next;
    MusicTransportButton* m_lyricsToggle;
    QWidget* m_volumeSlot;
    Observer m_pageObserver;
    Observer m_timeObserver;
    std::optional<MusicGlowSource> m_lastGlow;
};

} // namespace lumrik
