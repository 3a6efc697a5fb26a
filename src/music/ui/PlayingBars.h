#pragma once

#include "common/ui/SurfaceFrames.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <vector>

namespace lumrik {

class Clock;

// A row of thin bars that rise and fall like a level meter while music plays, driven by the clock (one
// cycle a second, each bar a little ahead of its left neighbour). It redraws at most 24 times a second,
// and only while shown and moving: tucked away, with reduced motion, or covered for 0.6 s or more, it
// stands still and runs no timer. Pausing and resuming continue at the clock's phase. Its frames fall on
// the 24 moments of each second of the wall clock, so a second's cycle is 24 pictures. In a window with a
// motion surface its frames go straight to the window: what lies under the bars is kept from its last
// widget paint, each of the 24 pictures is drawn over it once, and the frames after that copy them.
class PlayingBars : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFramesPerSecond = 24;
    static constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
    static constexpr double kCoverSettle = 0.6;
    static constexpr double kSpacing = 3;
    static constexpr double kBarWidth = 2;

    PlayingBars(Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);

    // Height of a bar at a phase (cycles): 4 to 12 points, 8 at phases 0 and 0.5.
    static double barHeight(double phase);
    // Every bar's height at time t (seconds).
    static std::vector<double> heights(double t, int count, double stagger);
    // The time the bars are drawn at now: the time of the frame nearest now within its second (the phase is
    // the wall clock's), or 0.3 with reduced motion.
    static double drawTime(const QDateTime& now, bool reduceMotion);
    // The frame nearest to now among the 24 of each second, counted from the start of now's day.
    static qint64 frameAt(const QDateTime& now);
    // The time a frame is drawn at within its second; frame -1 (reduced motion) is drawn at 0.3.
    static double frameTime(qint64 frame);
    // The seconds from now until frame's successor is due (a little early, so that a timer of whole
    // milliseconds never lands after it).
    static double delayAfter(qint64 frame, const QDateTime& now);

    void setColor(const QColor& color);
    void setCount(int count);
    void setStagger(double stagger);
    void setTucked(bool tucked);
    void setReduceMotion(bool reduceMotion);
    void setCovered(bool covered);

    const QColor& color() const { return m_color; }
    int count() const { return m_count; }
    bool isPaused() const;
    // A frame is scheduled (the bars move).
    bool isTicking() const { return m_frame.isPending(); }
    // The next frame goes to the window's motion surface (not through a widget repaint).
    bool isOnSurface() const { return m_frames.isOnSurface(); }
    std::vector<double> currentHeights() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void changed();
    void updateTicking();
    void tick();
    // Where the bars are drawn next: the frame of now, or nothing with reduced motion (t = 0.3).
    void takeFrame();
    void paintBars(QPainter& painter) const;

    Clock& m_clock;
    Scheduler& m_scheduler;
    QColor m_color = QColor::fromRgbF(1, 1, 1, 0.7f);
    int m_count = 3;
    double m_stagger = 0.15;
    bool m_tucked = false;
    bool m_reduceMotion = false;
    bool m_covered = false;
    bool m_coveredSettled = false;
    qint64 m_drawnFrame = -1; // the frame drawn, or -1 with reduced motion
    ScheduledTask m_frame;
    ScheduledTask m_settle;
    SurfaceFrames m_frames{*this, [this](QPainter& painter) { paintBars(painter); }};
};

} // namespace lumrik
