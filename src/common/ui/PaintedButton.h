#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QPainter;

namespace lumrik {

class Clock;
class PressableStyle;
class Scheduler;

// A small button of the notch's market views that draws itself (a plus, a cross, a pill): a release inside
// it runs the action; the painter is told whether the pointer is over it. It takes the keyboard only when
// given a focus policy (the tour's card does), and then draws a ring while it has it; its window presses it
// on the keys it chooses (click()).
// Made pressable, its face shrinks while pressed (PressableStyle); made round, only the circle inscribed
// in it takes presses and clicks, and a press beside the circle passes on to the widget beneath.
class PaintedButton : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& bounds, bool hovered)>;

    PaintedButton(QSize size, const QString& name, Painter painter, std::function<void()> action,
                  QWidget* parent = nullptr);
    ~PaintedButton() override;

    void setPressable(double pressedScale, Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduceMotion);
    void setRound(bool round) { m_round = round; }
    // Told whenever the pointer comes onto the button or leaves it (for a hover that eases).
    void setHoverChanged(std::function<void(bool hovered)> changed) { m_hoverChanged = std::move(changed); }
    bool isHovered() const { return m_hovered; }
    // Whether a point (button coordinates) lies on the part that takes presses.
    bool hits(const QPointF& point) const;
    bool isPressed() const { return m_pressed; }
    // Runs the action as a click does, while enabled (assistive technologies press it this way).
    void click();
    // The press look, when pressable.
    const PressableStyle* pressStyle() const { return m_press.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setPressed(bool pressed);

    Painter m_painter;
    std::function<void()> m_action;
    std::function<void(bool)> m_hoverChanged;
    std::unique_ptr<PressableStyle> m_press;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_round = false;
};

} // namespace lumrik
