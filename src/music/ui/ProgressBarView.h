#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class Scheduler;
class SliderActiveLook;

// The music page's scrubbable playback bar: a thin capsule filled as far as the track has played, the
// elapsed time under its left end and the remaining time under its right. A press or drag anywhere on
// the 14 px strip picks a position; its release asks for one seek 100 ms later (a later release in that
// time replaces it), and the chosen position stays shown for 0.5 s. Becoming active (hovered, pressed or
// dragged) thickens the track from 4 to 7 px and brightens it and the labels on a short spring (response
// 0.2 s, critically damped); with reduced motion, or without a clock, the look changes at once. Frames run
// only while it moves. Never takes the keyboard focus by a click; to assistive technologies it is a slider
// (0 to the track's length, in seconds) that the open notch's Tab reaches and its arrow keys move, told only
// when the user moves it.
class ProgressBarView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kStripHeight = 14;
    static constexpr double kSeekDelay = 0.1;
    static constexpr double kHoldAfterRelease = 0.5;

    ProgressBarView(Scheduler& scheduler, std::function<void(double)> onSeek, QWidget* parent = nullptr);
    ~ProgressBarView() override;

    void setTimes(double playbackTime, double duration);
    double shownPosition() const { return m_dragPosition.value_or(m_playbackTime); }
    double duration() const { return m_duration; }
    bool isActive() const { return m_hovering || m_dragging; }

    // The clock the active look springs on (the scheduler is the one given at construction).
    void setClock(Clock& clock);
    void setReduceMotion(bool reduce);
    // The look as drawn now: the track's height, the groove's, the fill's and the labels' opacity.
    double trackHeight() const;
    double grooveOpacity() const;
    double fillOpacity() const;
    double labelOpacity() const;
    bool isMoving() const;

    // "m:ss" below an hour, "h:mm:ss" from there; negative, infinite and NaN read 0:00, at most 24:00:00.
    static QString clockText(double seconds);
    // The labels under the bar as drawn: the elapsed time on the left, the time left ("-m:ss") on the
    // right (none without a duration). Assistive technologies read them as texts of the bar.
    QString elapsedText() const;
    QString remainingText() const;
    // The bar's spoken value: "<elapsed> of <duration>" spelled out (formatPlaybackTime), the elapsed time
    // alone without a duration.
    static QString accessibilityValue(double elapsed, double duration);
    // The assistive technologies' adjust actions: ten seconds on (steps > 0) or back, kept inside the track;
    // nothing without a duration.
    void adjust(int steps);
    static constexpr double kAdjustStep = 10;
    // Seeks to a position (clamped to the track) as a release there does; nothing without a duration.
    void seekTo(double seconds);
    // How much of the bar is filled (0...1; 0 without a duration).
    static double fillFraction(double position, double duration);
    // The position under x on a strip of the given width (clamped to the track).
    static double positionAt(double x, double width, double duration);

    QSize sizeHint() const override { return {200, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void scheduleSeek(double position);
    // Shows a position the user chose for kHoldAfterRelease, and tells assistive technologies of it.
    void showChosen(double position);

    Scheduler& m_scheduler;
    std::function<void(double)> m_onSeek;
    double m_playbackTime = 0;
    double m_duration = 0;
    bool m_hovering = false;
    bool m_dragging = false;
    std::optional<double> m_dragPosition;
    quint64 m_seekTask = 0; // Scheduler::TaskId
    struct Tasks;
    std::unique_ptr<Tasks> m_tasks;
    std::unique_ptr<SliderActiveLook> m_look;
};

} // namespace lumrik
