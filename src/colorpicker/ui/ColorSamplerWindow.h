#pragma once

#include "platform/Scheduler.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace lumrik {

class Clock;

// One screen's frozen picture under a crosshair, with a loupe that magnifies the pixels around the
// pointer and reads out the colour under it. A left click, Return or Space chooses that pixel; the arrows
// move the pointer by a pixel (ten with Shift); Escape or a right click cancels. To assistive technologies
// the window is a frame holding the loupe, a colour chooser named by the colour under it ("#1E90FF") and
// described by its components; while the window has the keyboard the loupe has the focus, and a change of
// its colour is told at most every kColorTellSeconds, so that a screen reader follows a moving pointer
// without being flooded.
class ColorSamplerWindow final : public QWidget {
    Q_OBJECT
public:
    // screenshot: the screen in device pixels, its device pixel ratio set to the screen's; clock and
    // scheduler time what assistive technologies are told.
    ColorSamplerWindow(QImage screenshot, Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
    ~ColorSamplerWindow() override;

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
    static constexpr double kColorTellSeconds = 0.3;

    // What the loupe is called and described as for the colour under it (nothing: the pointer is on
    // another screen).
    static QString loupeName(const std::optional<QColor>& color);
    static QString loupeDescription(const std::optional<QColor>& color);
    // The colour under the loupe now.
    std::optional<QColor> loupeColor() const;

Q_SIGNALS:
    void picked(const QColor& color);
    void cancelled();
    // The window that holds the pointer hears of it over every screen: the pointer moved to a point of
    // the desktop, or the left button was clicked outside this window.
    void pointerMoved(const QPointF& global);
    void clickedElsewhere(const QPointF& global);
    // Assistive technologies were told that the loupe's colour is now the one named.
    void loupeColorTold(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QPoint devicePixel(const QPointF& point) const;
    void paintLoupe(QPainter& painter, const QPoint& pointer) const;
    // The loupe's colour may have changed: told now, or once kColorTellSeconds have passed since the last.
    void followLoupeColor();
    void tellLoupeColor();
    void tellName(const QString& name);

    QImage m_screenshot;
    Clock& m_clock;
    Scheduler& m_scheduler;
    std::optional<QPoint> m_pointer;
    Qt::MouseButton m_pressed = Qt::NoButton;
    // The name assistive technologies were last told, when (the clock's uptime), and the tell to come.
    QString m_toldName;
    std::optional<double> m_toldAt;
    // Another colour was under the loupe since the last telling. Qt's bridge sends a changed name without
    // the name, so a screen reader reads it when it comes to the event, which may be after the loupe moved
    // on.
    bool m_passedOtherColor = false;
    ScheduledTask m_tell;
};

} // namespace lumrik
