#pragma once

#include "common/FrameTween.h"
#include "onboarding/GuidedTourMotion.h"
#include "onboarding/GuidedTourStop.h"

#include <QPointF>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace lumrik {

class Clock;
class PaintedButton;
class Scheduler;

// The tour's card and the box it travels in. The box is 536 × 456, the card sits 48 points in from its
// top-left corner (room for its shadow and its entrance); the card is 340 wide and as tall as its stop's
// texts need. It shows the progress dots with "Skip tour" (not on the last stop), the stop's icon, title and
// message, then "Back" (after the first stop), "Settings" (on the last) and "Next", or "Done" on the last
// stop. Tab reaches its buttons in that order (each draws a ring while it has the keyboard); clicks elsewhere
// on the card do nothing. A screen reader reads the card as a group "Lumrik tour" of its texts (the place in
// the tour, the title as a heading, the message) and its buttons. GUI thread only.
class GuidedTourCard : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kBoxSize{536, 456};
    static constexpr double kMargin = 48;
    static constexpr double kWidth = 340;

    GuidedTourCard(Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
    ~GuidedTourCard() override;

    // Shows a stop: its texts and the buttons its place in the tour calls for.
    void setStop(const GuidedTourStop& stop, int index, int count);
    int index() const { return m_index; }
    int count() const { return m_count; }
    bool isLast() const { return m_index + 1 >= m_count; }
    void setReduceMotion(bool reduceMotion);
    void setSpring(const Spring& spring) { m_spring = spring; }
    // Whether the desktop shows see-through pixels (a compositor runs). Without, a half-faded card would
    // show black, so the card appears at once and a fading move jumps to its new place.
    void setShowsTransparency(bool shows) { m_showsTransparency = shows; }
    bool showsTransparency() const { return m_showsTransparency; }

    // The card's frame in the box.
    QRectF cardRect() const { return {kMargin, kMargin, kWidth, m_height}; }
    // The card's rounded outline as drawn now (its entrance scale included), as a region in the box: what
    // the window shows of the card where nothing is see-through.
    QRegion cardRegion() const;
    // Moves the box so that the card's top-left corner lands on topLeft (parent coordinates).
    void moveCard(const QPointF& topLeft, const GuidedTourTransition& transition);
    // The card's top-left corner on screen now (mid-move too) and where it is heading.
    QPointF shownTopLeft() const { return pos() + QPointF(kMargin, kMargin); }
    QPointF targetTopLeft() const { return m_target; }
    bool isMoving() const { return m_move.isRunning() || m_entrance.isRunning(); }
    // The card's entrance: it grows from 94 % to full size from its top edge as it fades in (it only fades
    // in under reduced motion, and appears at once without see-through pixels).
    void enter();
    double shownOpacity() const { return m_opacity * m_moveOpacity; }
    double shownScale() const { return m_scale; }
    // Stops every animation, leaving the card where it is heading, fully shown.
    void settle();

    // What the progress dots say to a screen reader.
    QString progressText() const;
    // The symbol shown beside a step's title.
    static QString symbolName(GuidedTourStep step);

    // Gives the keyboard's focus (within the overlay's window) to the main button: Next, or Done.
    void focusMainButton();
    // The button that has the keyboard's focus, if one has.
    PaintedButton* focusedButton() const;
    const GuidedTourStop& stop() const { return m_stop; }
    // Where the title and the message are drawn, in the box.
    QRectF titleRect() const;
    QRectF messageRect() const;

    PaintedButton* skipButton() const { return m_skip; }
    PaintedButton* backButton() const { return m_back; }
    PaintedButton* settingsButton() const { return m_settings; }
    PaintedButton* nextButton() const { return m_next; }

    // Told whenever the box has moved or the card's drawn outline changed (each frame of a move or of the
    // entrance included).
    std::function<void()> onMoved;

Q_SIGNALS:
    void nextRequested();
    void backRequested();
    void closeRequested();
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void relayout();

    GuidedTourStop m_stop;
    int m_index = 0;
    int m_count = 1;
    double m_height = 0;
    QPointF m_target;
    Clock& m_clock;
    Scheduler& m_scheduler;
    FrameTween m_move;
    FrameTween m_entrance;
    Spring m_spring = GuidedTourMotion::kSpring;
    bool m_reduceMotion = false;
    bool m_showsTransparency = true;
    double m_opacity = 1;
    double m_moveOpacity = 1;
    double m_scale = 1;
    PaintedButton* m_skip = nullptr;
    PaintedButton* m_back = nullptr;
    PaintedButton* m_settings = nullptr;
    PaintedButton* m_next = nullptr;
    // cardRegion for the height and scale it was made for.
    mutable QRegion m_region;
    mutable QSizeF m_regionKey;
};

} // namespace lumrik
