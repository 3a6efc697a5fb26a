#include "colorpicker/ui/ColorSamplerWindow.h"

#include "colorpicker/PickedColor.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Gap between the pointer and the loupe.
constexpr int kLoupeOffset = 24;

} // namespace

ColorSamplerWindow::ColorSamplerWindow(QImage screenshot, QWidget* parent)
    // Past the window manager, so that no dock or panel stands above the picture; the keyboard comes by a
    // grab.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      m_screenshot(std::move(screenshot))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("Pick a Color"));
}

QPoint ColorSamplerWindow::devicePixel(const QPointF& point) const
{
    const double ratio = m_screenshot.devicePixelRatio();
    return {static_cast<int>(std::floor(point.x() * ratio)), static_cast<int>(std::floor(point.y() * ratio))};
}

std::optional<QColor> ColorSamplerWindow::colorAt(const QPointF& point) const
{
    const QPoint pixel = devicePixel(point);
    if (!m_screenshot.valid(pixel))
        return std::nullopt;
    return m_screenshot.pixelColor(pixel);
}

QRect ColorSamplerWindow::loupeRect(const QPoint& pointer) const
{
    const int side = kLoupePixels * kLoupeZoom;
    QRect loupe(0, 0, side, side + kReadoutHeight);
    const int x = pointer.x() + kLoupeOffset + loupe.width() <= width()
                      ? pointer.x() + kLoupeOffset
                      : pointer.x() - kLoupeOffset - loupe.width();
    const int y = pointer.y() + kLoupeOffset + loupe.height() <= height()
                      ? pointer.y() + kLoupeOffset
                      : pointer.y() - kLoupeOffset - loupe.height();
    loupe.moveTo(std::max(0, x), std::max(0, y));
    return loupe;
}

void ColorSamplerWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_screenshot);
    if (m_pointer)
        paintLoupe(painter, *m_pointer);
}

void ColorSamplerWindow::paintLoupe(QPainter& painter, const QPoint& pointer) const
{
    const QRect loupe = loupeRect(pointer);
    const QRect lens(loupe.topLeft(), QSize(loupe.width(), loupe.width()));
    const QPoint center = devicePixel(pointer);
    const int half = kLoupePixels / 2;
    // Pixels outside the picture come out transparent; the black under them shows the edge.
    const QImage around = m_screenshot.copy(center.x() - half, center.y() - half, kLoupePixels, kLoupePixels);
    painter.fillRect(loupe, Qt::black);
    painter.drawImage(lens, around);

    const QRect middle(lens.x() + half * kLoupeZoom, lens.y() + half * kLoupeZoom, kLoupeZoom, kLoupeZoom);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));

    const QRect readout(loupe.x(), lens.bottom() + 1, loupe.width(), kReadoutHeight);
    const std::optional<QColor> color = colorAt(pointer);
    if (color) {
        const QRect swatch(readout.x() + 5, readout.y() + 5, readout.height() - 10, readout.height() - 10);
        painter.fillRect(swatch, *color);
        painter.setPen(Qt::white);
        painter.drawText(readout.adjusted(swatch.width() + 10, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         PickedColor::fromColor(*color).value_or(PickedColor{}).hexText());
    }
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.drawRect(loupe.adjusted(0, 0, -1, -1));
}

void ColorSamplerWindow::showPointer(std::optional<QPoint> pointer)
{
    if (pointer == m_pointer)
        return;
    QRegion dirty;
    if (m_pointer)
        dirty += loupeRect(*m_pointer);
    m_pointer = pointer;
    if (m_pointer)
        dirty += loupeRect(*m_pointer);
    update(dirty);
}

void ColorSamplerWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer = event->position().toPoint();
    showPointer(rect().contains(pointer) ? std::optional(pointer) : std::nullopt);
    Q_EMIT pointerMoved(event->globalPosition());
}

void ColorSamplerWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button();
    event->accept();
}

// Answers on the release, so that the click ends inside this window and no button stays held behind it.
void ColorSamplerWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button != m_pressed)
        return;
    m_pressed = Qt::NoButton;
    if (button == Qt::RightButton) {
        Q_EMIT cancelled();
    } else if (button == Qt::LeftButton) {
        if (!rect().contains(event->position().toPoint()))
            Q_EMIT clickedElsewhere(event->globalPosition());
        else if (const std::optional<QColor> color = colorAt(event->position()))
            Q_EMIT picked(*color);
    }
}

void ColorSamplerWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        Q_EMIT cancelled();
        return;
    }
    // The keyboard alone: Return or Space chooses the pixel under the loupe, as a click there does.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (event->isAutoRepeat())
            return;
        if (!m_pointer)
            Q_EMIT clickedElsewhere(QCursor::pos());
        else if (const std::optional<QColor> color = colorAt(*m_pointer))
            Q_EMIT picked(*color);
        return;
    }
    // The arrows move the loupe and the pointer with it by a pixel, ten with Shift.
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPoint by;
    if (key == Qt::Key_Left)
        by = QPoint(-step, 0);
    else if (key == Qt::Key_Right)
        by = QPoint(step, 0);
    else if (key == Qt::Key_Up)
        by = QPoint(0, -step);
    else if (key == Qt::Key_Down)
        by = QPoint(0, step);
    if (by.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint from = m_pointer.value_or(mapFromGlobal(QCursor::pos()));
    const QPoint to(std::clamp(from.x() + by.x(), 0, std::max(0, width() - 1)),
                    std::clamp(from.y() + by.y(), 0, std::max(0, height() - 1)));
    showPointer(to);
    QCursor::setPos(mapToGlobal(to));
}

} // namespace lumrik
