#pragma once

#include <QRectF>

#include <functional>
#include <memory>

class QPainter;

namespace lumrik {

class Clock;
class Fader;
class Scheduler;

// The pressed look of the clipboard page's buttons (rows, pins, "Clear", the card): while pressed the
// label shrinks to 0.97 about its centre and dims to 0.8, easing there and back on a short spring on the
// notch's frame scheduler. With reduced motion it only dims, at once. Without motion every change is at
// once. Frames run only while the look moves. GUI thread only.
class ClipboardPressStyle {
public:
    static constexpr qreal kPressedScale = 0.97, kPressedOpacity = 0.8;

    explicit ClipboardPressStyle(std::function<void()> changed);
    ~ClipboardPressStyle();

    void setMotion(Clock& clock, Scheduler& frames, bool reduceMotion);
    void setPressed(bool pressed);
    bool isPressed() const { return m_pressed; }
    // Jumps to the look of the current pressed state.
    void finish();
    bool isMoving() const;

    qreal scale() const;
    qreal opacity() const;
    // Draws what follows as the label looks now: scaled about the centre of rect, its opacity multiplied.
    void apply(QPainter& painter, const QRectF& rect) const;

private:
    qreal progress() const; // 0 released … 1 pressed (a spring may overshoot)

    std::function<void()> m_changed;
    std::unique_ptr<Fader> m_fader;
    bool m_reduceMotion = false;
    bool m_pressed = false;
};

} // namespace lumrik
