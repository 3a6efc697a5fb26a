#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class PressableStyle;
class Scheduler;

// A small text capsule of the tray page's header ("Clear"): brighter while hovered, shrinking to 0.95 and
// dimming to 0.8 while pressed (only dimming under reduced motion). GUI thread.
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
    bool isPressed() const { return m_pressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_title;
    std::function<void()> m_action;
    std::unique_ptr<PressableStyle> m_press;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace lumrik
