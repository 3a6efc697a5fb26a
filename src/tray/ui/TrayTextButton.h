#pragma once

#include "common/FrameTween.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class PressableStyle;
class Scheduler;

// A small text capsule of the tray page's header ("Clear"): brighter while hovered (eased in and out, also
// under reduced motion), shrinking to 0.95 and dimming to 0.8 while pressed (only dimming under reduced
// motion). GUI thread.
class TrayTextButton : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHeight = 22;

    TrayTextButton(const QString& title, const QString& help, std::function<void()> action, Clock& clock,
                   Scheduler& scheduler, QWidget* parent = nullptr);
    ~TrayTextButton() override;

    QSize sizeHint() const override;
    void setReduceMotion(bool reduce);
    bool isHovered() const { return m_hovered; }
    // How far the hovered look is shown, 0 … 1.
    double hoverAmount() const { return m_hoverAmount; }
    bool isPressed() const { return m_pressed; }
    // The press look as drawn now: the scale about the centre and the opacity.
    double pressScale() const;
    double pressOpacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void easeHover(double target);

    QString m_title;
    std::function<void()> m_action;
    std::unique_ptr<PressableStyle> m_press;
    FrameTween m_hoverTween;
    double m_hoverAmount = 0;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_reduceMotion = false;
};

} // namespace lumrik
