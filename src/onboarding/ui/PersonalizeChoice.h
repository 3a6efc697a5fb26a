#pragma once

#include "common/FrameTween.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace lumrik {

class Clock;
class Scheduler;

// One choice of the Personalize page (a coin chip, a currency segment, a module switch): a 34-high capsule
// that runs its action when clicked, or when Space is pressed while it has the keyboard (Tab reaches it, a
// click does not take it). Whether it is on is read from the settings each time; the look follows with an
// amount from 0 (off) to 1 (on), on a spring (0.25 s, 0.85) after the user's own click and at once for a
// change made elsewhere or under reduced motion. Assistive technologies read it as a check box (a coin, a
// module) or as a radio button (one of several, a currency), checked while on.
class PersonalizeChoice : public QWidget {
    Q_OBJECT
public:
    static constexpr double kResponse = 0.25;
    static constexpr double kDampingFraction = 0.85;

    // painter draws the face over the shared background, given the on amount (it may overshoot 1 or 0
    // a little on the spring).
    using Painter = std::function<void(QPainter&, const QRectF&, double onAmount)>;

    // Whether it is turned on and off on its own, or is one of several of which one is on.
    enum class Kind { onOff, oneOfSeveral };

    PersonalizeChoice(std::function<bool()> isOn, std::function<void()> action, Painter painter,
                      const QString& name, Kind kind, Clock& clock, Scheduler& scheduler,
                      QWidget* parent = nullptr);

    bool isOn() const { return m_isOn(); }
    bool isOneOfSeveral() const { return m_kind == Kind::oneOfSeveral; }
    // The look now: 0 off, 1 on.
    double onAmount() const { return m_amount; }
    bool isMoving() const { return m_tween.isRunning(); }
    // Whether a click springs the look (the segments of a picker jump).
    void setSprings(bool springs) { m_springs = springs; }
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    // Brings the look to what the settings hold now: springs while the user's click is being handled.
    void follow();
    // What a click does.
    void trigger();

    // The on/off background the choices share.
    static void paintBackground(QPainter& painter, const QRectF& rect, double onAmount);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool()> m_isOn;
    std::function<void()> m_action;
    Painter m_painter;
    FrameTween m_tween;
    Kind m_kind;
    QString m_loggedPlace;
    double m_amount = 0;
    bool m_target = false;
    bool m_clicking = false;
    bool m_springs = true;
    bool m_reduceMotion = false;
};

} // namespace lumrik
