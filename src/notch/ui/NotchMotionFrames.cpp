#include "notch/ui/NotchMotionFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace lumrik {

NotchMotionFrames::NotchMotionFrames(QWidget& view, Picture picture)
    : QObject(&view), m_view(view), m_picture(std::move(picture))
{}

NotchMotionFrames::~NotchMotionFrames()
{
    release();
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_handle)
        m_handle->removeEventFilter(this);
}

QRect NotchMotionFrames::drawnArea() const
{
    const QRect area = m_picture.area();
    QWidget* window = m_view.window();
    return area.translated(m_view.mapTo(window, QPoint())) & window->rect();
}

bool NotchMotionFrames::coversAlone() const
{
    // No other widget of the window shows over the view's area: the frames clear and draw all of it.
    const QRect area = drawnArea();
    for (const QWidget* widget = &m_view; widget && widget != m_window; widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        if (!parent)
            break;
        for (const QObject* object : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (sibling && sibling != widget && sibling->isVisible() && !sibling->isWindow() &&
                QRect(sibling->mapTo(m_window, QPoint()), sibling->size()).intersects(area))
                return false;
        }
    }
    return m_picture.composable();
}

bool NotchMotionFrames::canHold() const
{
    const QWidget* window = m_view.window();
    return window != &m_view && window->isVisible() && window->devicePixelRatioF() == 1 &&
           MotionSurface::of(&m_view) != nullptr && coversAlone();
}

void NotchMotionFrames::frame(bool moving, bool changed)
{
    // A motion whose last steps move nothing hands over to the widgets after a few such frames; they
    // paint nothing for them either.
    m_stillFrames = changed ? 0 : m_stillFrames + 1;
    if (!moving || m_stillFrames >= kStillFramesBeforeRest) {
        m_declined = m_declined && moving;
        // The frame at rest is shown too, then the widgets take over: the window shows what their
        // first repaint paints before it comes.
        if (m_holding && m_surface) {
            m_finishing = true;
            m_surface->damage(*this);
        } else {
            release();
        }
        return;
    }
    m_finishing = false;
    watchWindow();
    if (m_holding && !coversAlone()) {
        // Something the frames cannot draw shows now: the widgets show the rest of the motion.
        m_declined = true;
        release();
        return;
    }
    if (!m_holding) {
        // Frames start from what the widgets painted last; before their first paint seen here, the
        // widgets show the motion.
        if (!changed || m_declined || m_lastArea.isNull() || !canHold())
            return;
        hold();
    }
    if (changed && m_surface)
        m_surface->damage(*this);
}

void NotchMotionFrames::watchWindow()
{
    QWidget* window = m_view.window();
    if (window == m_window || window == &m_view)
        return;
    release();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_lastArea = QRect();
    m_window->installEventFilter(this);
}

void NotchMotionFrames::hold()
{
    m_surface = MotionSurface::of(&m_view);
    m_holding = true;
    m_motionArea = m_lastArea;
    // The window is made anew when a compositor starts or ends.
    QWindow* handle = m_window->windowHandle();
    if (handle != m_handle) {
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        if (m_handle)
            m_handle->installEventFilter(this);
    }
    m_wasExposed = m_handle && m_handle->isExposed();
}

void NotchMotionFrames::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_finishing = false;
    if (m_surface)
        m_surface->remove(*this);
    // The widgets paint all that the motion covered, in one repaint sent through the window's own
    // connection: the frames went through another one, and the server may see them in another order
    // than the window's changes of shape.
    if (m_window) {
        m_window->update(m_motionArea);
        QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

bool NotchMotionFrames::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        // The window's repaints wait while the frames show the motion (an exposure still repaints at
        // once); otherwise the widgets paint the view as it is now.
        if (m_holding)
            return true;
        m_lastArea = drawnArea();
    } else if (m_holding && watched == m_handle && event->type() == QEvent::Expose) {
        // A window shaped to the notch is exposed where each frame widens the shape: the frame has drawn
        // there already, and the next ones draw the notch's area again. Only an exposure of a window
        // that stays exposed is answered so; one that shows it anew goes to the window.
        if (m_wasExposed && m_handle->isExposed()) {
            return true;
        }
        m_wasExposed = m_handle->isExposed();
    }
    return QObject::eventFilter(watched, event);
}

QRect NotchMotionFrames::surfaceArea() const
{
    if (!m_holding)
        return {};
    return m_lastArea | drawnArea();
}

bool NotchMotionFrames::showsLastFrame(const QImage&) const
{
    // Each frame draws all of its area from the pictures the view keeps: it relies on nothing shown
    // before, only on those pictures standing for all the view shows (a page may have come to rest since).
    return m_holding && coversAlone();
}

void NotchMotionFrames::paintSurfaceFrame(QPainter& painter, QImage* shown)
{
    const QRect area = surfaceArea();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
    painter.restore();
    painter.save();
    m_picture.compose(painter, m_view.mapTo(m_window, QPoint()));
    painter.restore();
    // The window's store keeps what the widgets painted last: it is stale over the motion until they take
    // over and repaint all that the motion covered (an exposure meanwhile has them paint the notch as it
    // is; one of the growing shape is answered by the next frame).
    (void)shown;
    m_lastArea = drawnArea();
    m_motionArea |= area;
    ++m_framesShown;
    if (m_finishing)
        release();
}

void NotchMotionFrames::surfaceDeclined()
{
    m_declined = true;
    release();
}

} // namespace lumrik
