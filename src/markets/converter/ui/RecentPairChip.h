#pragma once

#include "markets/converter/ConverterViewModel.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class FrameTween;
class PressableStyle;
class Scheduler;

// One recently used pair under the converter's rate line: "EUR → BTC" on a faint capsule that brightens
// under the pointer (eased over 0.12 s on the frame clock) and shrinks to 92 % while pressed; the capsule
// takes the clicks, and a click runs its action. To assistive technologies and the notch's keyboard ring it
// is a button that runs the action when pressed.
class RecentPairChip final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHoverDuration = 0.12;
    static constexpr double kPressedScale = 0.92;

    RecentPairChip(ConversionPair pair, std::function<void()> action, Clock& clock, Scheduler& scheduler,
                   QWidget* parent = nullptr);

    const ConversionPair& pair() const { return m_pair; }
    bool isHovered() const { return m_hovered; }
    // 0 … 1 of the way from the resting look to the hovered one.
    double hoverLevel() const { return m_hoverLevel; }
    QSize sizeHint() const override;
    ~RecentPairChip() override;
    // Comes in growing from 90 % about its centre while fading in, on the page spring (a short fade
    // alone under reduced motion); the frames run only while it moves.
    void appear(bool reduceMotion);
    // Leaves the other way: shrinking to 90 % while fading out; gone runs once it is out of sight (at once
    // when hidden). It takes no more clicks, nor presses of the keyboard.
    void disappear(bool reduceMotion, std::function<void()> gone);
    // 0 … 1 of the way in (1 when it never animated).
    double appearance() const { return m_appearance; }
    void setReduceMotion(bool reduceMotion);
    bool isPressed() const { return m_pressed; }
    const PressableStyle& pressStyle() const { return *m_press; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setHovered(bool hovered);
    void setPressed(bool pressed);
    bool hitsCapsule(const QPointF& point) const;

    ConversionPair m_pair;
    std::function<void()> m_action;
    bool m_hovered = false;
    bool m_pressed = false;
    double m_appearance = 1;
    bool m_reducedAppearance = false;
    double m_hoverLevel = 0;
    std::unique_ptr<FrameTween> m_tween;
    std::unique_ptr<FrameTween> m_hoverTween;
    std::unique_ptr<PressableStyle> m_press;
};

} // namespace lumrik
