#include "common/ui/SurfaceFrames.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace lumrik {

SurfaceFrames::SurfaceFrames(QWidget& widget, std::function<void(QPainter&)> content)
    : m_widget(widget), m_content(std::move(content))
{}

SurfaceFrames::~SurfaceFrames()
{
    leave();
}

void SurfaceFrames::paint(QPainter& painter, const QRegion& painted)
{
    leave();
    m_surface = MotionSurface::of(&m_widget);
    const QImage* image = m_surface ? storeImage(painter, painted) : nullptr;
    if (image)
        m_background = image->copy(m_area);
    m_content(painter);
    if (image) {
        // What the paint left there (the raster painter draws at once), to tell later whether anything
        // painted over it since.
        m_lastFrame = image->copy(m_area);
        m_onSurface = true;
    }
}

const QImage* SurfaceFrames::storeImage(const QPainter& painter, const QRegion& painted)
{
    // Only a paint of the whole widget straight into the window's own store, one window pixel per pixel
    // and at full opacity, shows what lies under it (parents and widgets below are painted by now).
    QBackingStore* store = m_widget.window()->backingStore();
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!store || !device || device != store->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    const QImage* image = static_cast<const QImage*>(device);
    const QPoint origin = m_widget.mapTo(m_widget.window(), QPoint());
    const QRect area(origin, m_widget.size());
    if (image->devicePixelRatio() != 1 ||
        painter.deviceTransform() != QTransform::fromTranslate(origin.x(), origin.y()) ||
        painter.opacity() != 1 || !painted.contains(m_widget.rect()) || area.isEmpty() ||
        !image->rect().contains(area))
        return nullptr;
    m_area = area;
    return image;
}

void SurfaceFrames::paintContent(QImage& into) const
{
    // Begun as a painter on the widget begins: its font, its foreground pen.
    QPainter painter(&into);
    painter.setFont(m_widget.font());
    painter.setPen(QPen(m_widget.palette().color(m_widget.foregroundRole())));
    m_content(painter);
}

void SurfaceFrames::moved()
{
    if (isOnSurface())
        m_surface->damage(*this);
    else
        m_widget.update();
}

void SurfaceFrames::leave()
{
    if (m_surface)
        m_surface->remove(*this);
    m_onSurface = false;
    m_background = {};
    m_lastFrame = {};
}

QRect SurfaceFrames::surfaceArea() const
{
    // Moved since: the widget's own repaint places it.
    const QRect now(m_widget.mapTo(m_widget.window(), QPoint()), m_widget.size());
    return m_widget.isVisible() && now == m_area ? m_area : QRect();
}

bool SurfaceFrames::showsLastFrame(const QImage& shown) const
{
    return m_onSurface && shown.format() == m_lastFrame.format() && shown.copy(m_area) == m_lastFrame;
}

void SurfaceFrames::paintSurfaceFrame(QPainter& painter, QImage* shown)
{
    QImage frame = m_background;
    paintContent(frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(m_area.topLeft(), frame);
    if (shown) {
        QPainter window(shown);
        window.setCompositionMode(QPainter::CompositionMode_Source);
        window.drawImage(m_area.topLeft(), frame);
    }
    m_lastFrame = std::move(frame);
}

void SurfaceFrames::surfaceDeclined()
{
    leave();
    m_widget.update();
}

} // namespace lumrik
