#pragma once

#include "common/FrameTween.h"
#include "notch/NotchPageMotion.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <list>
#include <memory>

namespace lumrik {

class Clock;
class Scheduler;

// Plays the transitions of the notch's pages over the views they move: each moving view is drawn from
// a snapshot with the effect of its transition leg (opacity, scale about its anchor, blur) while the
// view itself stays hidden (coming in) or is already gone (leaving). Frames run on the injected clock
// and scheduler. Covers its parent and never takes the mouse.
class PageMotionLayer : public QWidget {
    Q_OBJECT
public:
    PageMotionLayer(Clock& clock, Scheduler& scheduler, QWidget* parent);
    ~PageMotionLayer() override;

    // A view leaves: its snapshot plays the leg; the caller removes the view right after.
    void playRemoval(QWidget* view, const PageTransitionLeg& leg, const PageMotionCurve& fallback);
    // A view comes in: it stays hidden while its snapshot plays the leg, then shows.
    void playInsertion(QWidget* view, const PageTransitionLeg& leg, const PageMotionCurve& fallback);
    // Drops the motion of a view coming in without showing it (it is being taken away meanwhile).
    void cancel(const QWidget* view);
    // Jumps every motion to its end.
    void finishAll();
    bool isPlaying() const { return !m_ghosts.empty(); }
    // Runs before a view is snapshot, and before a view that came in shows (the owner brings the views'
    // geometry up to date for them).
    void setBeforeViewChange(std::function<void()> before) { m_beforeViewChange = std::move(before); }
    int playingCount() const { return static_cast<int>(m_ghosts.size()); }
    // The effect the snapshot of a view coming in shows now (for tests); nothing when none plays.
    std::optional<PageSwapEffect> effectOf(const QWidget* view) const;

    // A snapshot drawn with an effect: scaled about the anchor, blurred (not opaque: edges fade out)
    // and faded.
    // Every snapshot playing now with its effect, in this layer's coordinates.
    void paintGhosts(QPainter& painter) const;

    // shrunk, when given, keeps the blur's shrunk copy between draws: one of the same size is not made
    // again.
    static void paintSnapshot(QPainter& painter, const QPixmap& snapshot, const QRectF& rect,
                              const PageSwapEffect& effect, PageTransitionLeg::Anchor anchor,
                              QPixmap* shrunk = nullptr);
    // Shrunk copies of snapshots made for their blur so far.
    int shrinksMade() const { return m_shrinks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Ghost;
    void play(QWidget* view, const PageTransitionLeg& leg, const PageMotionCurve& fallback, bool inserting);

    Clock& m_clock;
    Scheduler& m_scheduler;
    std::list<std::unique_ptr<Ghost>> m_ghosts;
    mutable int m_shrinks = 0;
    std::function<void()> m_beforeViewChange;
};

} // namespace lumrik
