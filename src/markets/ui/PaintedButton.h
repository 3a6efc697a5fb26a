#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace lumrik {

// A small button of the notch's market views that draws itself (a plus, a cross, a pill): a release inside
// it runs the action; the painter is told whether the pointer is over it. It never takes the keyboard.
class PaintedButton : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& bounds, bool hovered)>;

    PaintedButton(QSize size, const QString& name, Painter painter, std::function<void()> action,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Painter m_painter;
    std::function<void()> m_action;
    bool m_hovered = false;
};

} // namespace lumrik
