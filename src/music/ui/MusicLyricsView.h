#pragma once

#include "music/Lyrics.h"
#include "music/LyricsService.h"
#include "platform/Scheduler.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// The lyrics strip of the music page (38 px): for synced lyrics the line being sung with the next one
// dimmed under it, plain lyrics as small text, otherwise a one-line status. It looks the lyrics of its
// track up itself whenever the track changes (an answer for an earlier track is dropped) and follows the
// playback time it is given. Titles and lyrics are drawn as plain text. Never takes the keyboard focus.
class Clock;
class FrameTween;
class Scheduler;

class MusicLyricsView : public QWidget {
    Q_OBJECT
public:
    using Lookup = std::function<void(const LyricsService::Track&, LyricsService::Completion)>;
    static constexpr double kHeight = 38;
    static constexpr double kRowHeight = 19;

    // One row of the synced window: the line's index (-1: the lead-in before the first line), its text
    // ("♪" for an empty one), how many rows below the current one it sits, and how it is drawn.
    struct Row {
        int id = -1;
        QString text;
        int distance = 0;
        double opacity = 0;
        double scale = 1;
        bool operator==(const Row&) const = default;
    };
    // The rows around the line current at `time` (a line counts 0.2 s early).
    static std::vector<Row> syncedWindow(const std::vector<LyricLine>& lines, double time);
    // A row as drawn now: while the window slides to a new line, its place (in rows below the top),
    // opacity and scale move from where they were to where they go; rows coming in fade in where they
    // land, rows leaving fade out where they were.
    struct DrawnRow {
        int id = -1;
        QString text;
        double place = 0;
        double opacity = 0;
        double scale = 1;
    };
    std::vector<DrawnRow> drawnRows() const;
    bool isSliding() const;

    // lookup finds a track's lyrics.
    explicit MusicLyricsView(Lookup lookup, QWidget* parent = nullptr);
    ~MusicLyricsView() override;

    // A sample is shown instead of anything looked up, and nothing is looked up while it is set.
    void setTrack(std::optional<LyricsService::Track> track, std::optional<Lyrics> sample = std::nullopt);
    void setPlaybackTime(double seconds);
    // Where the window slides to a new line (none: it jumps), and whether motion is reduced (it jumps).
    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
    // The whole strip's opacity (the page fades it in and out in place of the title).
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

    bool isLoading() const { return m_loading; }
    // The spinner of a lookup turns (on the scheduler) only while it shows.
    bool isSpinning() const { return m_spinTick.isPending(); }
    const std::optional<Lyrics>& shown() const { return m_sample ? m_sample : m_lyrics; }
    // The status or the current line as it reads now (for tests and accessibility).
    QString currentText() const;
    // Plain lyrics scroll under the wheel when they are taller than the strip (no scroll bar shows); a new
    // track starts at the top. The height of the wrapped text and how far it is scrolled, in pixels.
    double plainTextHeight() const;
    double plainScroll() const { return m_plainScroll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void followSpinner();
    void paintSpinner(QPainter& painter);
    QFont statusFont() const;
    void scrollPlainTo(double offset);

    Lookup m_lookup;
    std::optional<LyricsService::Track> m_track;
    std::optional<Lyrics> m_sample;
    std::optional<Lyrics> m_lyrics;
    bool m_loading = false;
    double m_time = 0;
    double m_opacity = 1;
    double m_plainScroll = 0;
    bool m_reduceMotion = false;
    std::vector<DrawnRow> m_slideFrom; // the rows as they were when the current line changed
    double m_slide = 1;
    std::unique_ptr<FrameTween> m_slideTween;
    Clock* m_clock = nullptr;
    Scheduler* m_scheduler = nullptr;
    ScheduledTask m_spinTick;
    std::optional<int> m_current;
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

} // namespace lumrik
