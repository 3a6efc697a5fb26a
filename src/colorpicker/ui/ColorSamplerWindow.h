#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace lumrik {

// One screen's frozen picture under a crosshair, with a loupe that magnifies the pixels around the
// pointer and reads out the colour under it. A left click, Return or Space chooses that pixel; the arrows
// move the pointer by a pixel (ten with Shift); Escape or a right click cancels.
class ColorSamplerWindow final : public QWidget {
    Q_OBJECT
public:
    // screenshot: the screen in device pixels, its device pixel ratio set to the screen's.
    explicit ColorSamplerWindow(QImage screenshot, QWidget* parent = nullptr);

    // The pixel of the picture under a point of the window (in its own coordinates), or nothing outside it.
    std::optional<QColor> colorAt(const QPointF& point) const;
    // Where the loupe stands for a pointer position; kept inside the window.
    QRect loupeRect(const QPoint& pointer) const;
    // Shows the loupe at a point of the window, or takes it away.
    void showPointer(std::optional<QPoint> pointer);
    // Where the loupe is drawn for, in the window's coordinates; nothing while the pointer is elsewhere.
    std::optional<QPoint> pointer() const { return m_pointer; }

    static constexpr int kLoupePixels = 11;
    static constexpr int kLoupeZoom = 9;
    static constexpr int kReadoutHeight = 22;

Q_SIGNALS:
    void picked(const QColor& color);
    void cancelled();
    // The window that holds the pointer hears of it over every screen: the pointer moved to a point of
    // the desktop, or the left button was clicked outside this window.
    void pointerMoved(const QPointF& global);
    void clickedElsewhere(const QPointF& global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint devicePixel(const QPointF& point) const;
    void paintLoupe(QPainter& painter, const QPoint& pointer) const;

    QImage m_screenshot;
    std::optional<QPoint> m_pointer;
    Qt::MouseButton m_pressed = Qt::NoButton;
};

} // namespace lumrik
