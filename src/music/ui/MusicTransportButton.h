#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class FrameTween;
class Scheduler;

// A round button of the music page: one symbol, a faint disc under the pointer (brighter while pressed),
// shrunk to 0.86 and dimmed to 0.7 while pressed (with reduce motion on it only dims). Only the circle
// takes the mouse: a press in a corner of the square goes to the widget behind. A click (release inside
// the circle) runs its action. Never takes the keyboard focus.
class MusicTransportButton : public QWidget {
    Q_OBJECT
public:
    MusicTransportButton(double symbolSize, double opacity, std::function<void()> action,
                         QWidget* parent = nullptr);

    void setSymbol(const QString& name, const QString& accessibleName);
    const QString& symbol() const { return m_symbol; }
    void setOn(bool on);
    bool isOn() const { return m_on; }
    // The colour of the disc under a button that is on (white by default).
    void setTint(const QColor& tint);
    void click();
    // Where the press eases in and springs back (none: it changes at once).
    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce);
    bool isPressed() const { return m_pressed; }
    // The face's scale and opacity now (0.86 and 0.7 once a press has settled).
    double pressScale() const;
    double pressOpacity() const;
    // Whether a point (button coordinates) lies on the round face.
    bool hitsFace(const QPointF& point) const;

    ~MusicTransportButton() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPressed(bool pressed);

    double m_symbolSize;
    double m_opacity;
    std::function<void()> m_action;
    QString m_symbol;
    bool m_on = false;
    QColor m_tint = Qt::white;
    bool m_hovering = false;
    bool m_pressed = false;
    bool m_reduceMotion = false;
    double m_press = 0; // 0 at rest, 1 pressed (a spring back overshoots a little below 0)
    std::unique_ptr<FrameTween> m_pressTween;
};

} // namespace lumrik
