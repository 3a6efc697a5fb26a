#include "common/ui/SurfaceFrames.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include <cstring>

namespace lumrik {

namespace {

// The picture's rows laid over image at top left, byte for byte, or compared with those there: images of
// one format and one pixel per pixel, the picture inside the image.
bool fitsOver(const QImage& image, const QImage& picture, const QPoint& at)
{
    return !picture.isNull() && image.format() == picture.format() && image.depth() % 8 == 0 &&
           image.devicePixelRatio() == picture.devicePixelRatio() &&
           image.rect().contains(QRect(at, picture.size()));
}

// The rows of parts (in the picture's coordinates) of the picture laid over image at at.
void copyOver(QImage& image, const QImage& picture, const QPoint& at, const QRegion& parts)
{
    const int bytes = image.depth() / 8;
    for (const QRect& rect : parts& picture.rect()) {
        const qsizetype offset = qsizetype(at.x() + rect.x()) * bytes;
        const qsizetype from = qsizetype(rect.x()) * bytes;
        const auto length = size_t(rect.width()) * size_t(bytes);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(image.scanLine(at.y() + y) + offset, picture.constScanLine(y) + from, length);
    }
}

bool sameOver(const QImage& image, const QImage& picture, const QPoint& at, const QRegion& parts)
{
    const int bytes = image.depth() / 8;
    for (const QRect& rect : parts& picture.rect()) {
        const qsizetype offset = qsizetype(at.x() + rect.x()) * bytes;
        const qsizetype from = qsizetype(rect.x()) * bytes;
        const auto length = size_t(rect.width()) * size_t(bytes);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (std::memcmp(image.constScanLine(at.y() + y) + offset, picture.constScanLine(y) + from,
                            length) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

SurfaceFrames::SurfaceFrames(QWidget& widget, std::function<void(QPainter&)> content)
    : m_widget(widget), m_content(std::move(content))
{}

SurfaceFrames::~SurfaceFrames()
{
    leave();
}

void SurfaceFrames::keepFrames(std::function<int()> key, int kept)
{
    m_key = std::move(key);
    m_kept.assign(size_t(std::max(kept, 0)), QImage());
}

void SurfaceFrames::drawsIn(std::function<QRegion()> parts)
{
    m_parts = std::move(parts);
}

void SurfaceFrames::composesWith(std::function<bool(QImage&, const QRegion&)> compose)
{
    m_compose = std::move(compose);
}

QRegion SurfaceFrames::contentParts() const
{
    // Asked for several times a frame: kept until the content moves or is drawn.
    if (!m_partsNow) {
        const QRect whole(QPoint(), m_widget.size());
        const QRegion parts = m_parts ? m_parts() & whole : QRegion();
        m_partsNow = parts.isEmpty() ? QRegion(whole) : parts;
    }
    return *m_partsNow;
}

QRegion SurfaceFrames::frameParts() const
{
    // Where it drew last is cleared too, should the content have moved out of it.
    const QRegion now = contentParts();
    return now == m_drawn ? now : now + m_drawn;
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
        m_drawn = contentParts();
        m_partsNow.reset();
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

void SurfaceFrames::paintContent(QImage& into, const QRegion& parts) const
{
    // Begun as a painter on the widget begins: its font, its foreground pen.
    QPainter painter(&into);
    if (parts.rectCount() > 1)
        painter.setClipRegion(parts);
    else if (parts.boundingRect() != into.rect())
        painter.setClipRect(parts.boundingRect());
    painter.setFont(m_widget.font());
    painter.setPen(QPen(m_widget.palette().color(m_widget.foregroundRole())));
    m_content(painter);
}

void SurfaceFrames::moved()
{
    moved(&MotionSurface::damage);
}

void SurfaceFrames::movedNow()
{
    moved(&MotionSurface::damageNow);
}

void SurfaceFrames::moved(void (MotionSurface::*damage)(MotionSurface::Layer&))
{
    m_partsNow.reset();
    if (isOnSurface())
        (m_surface->*damage)(*this);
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
    m_drawn = {};
    m_partsNow.reset();
    // Drawn over the background just dropped.
    std::fill(m_kept.begin(), m_kept.end(), QImage());
}

QRect SurfaceFrames::surfaceArea() const
{
    // Moved since: the widget's own repaint places it.
    const QRect now(m_widget.mapTo(m_widget.window(), QPoint()), m_widget.size());
    return m_widget.isVisible() && now == m_area ? m_area : QRect();
}

QRegion SurfaceFrames::surfaceParts() const
{
    return frameParts().translated(m_area.topLeft());
}

bool SurfaceFrames::showsLastFrame(const QImage& shown) const
{
    if (!m_onSurface || m_lastFrame.size() != m_area.size())
        return false;
    if (fitsOver(shown, m_lastFrame, m_area.topLeft()))
        return sameOver(shown, m_lastFrame, m_area.topLeft(), frameParts());
    return shown.format() == m_lastFrame.format() && shown.copy(m_area) == m_lastFrame;
}

const QImage& SurfaceFrames::nextFrame(const QRegion& parts)
{
    m_drawn = contentParts();
    m_partsNow.reset();
    const int key = m_key ? m_key() : -1;
    const bool keeps = key >= 0 && size_t(key) < m_kept.size();
    if (keeps && !m_kept[size_t(key)].isNull()) {
        m_lastFrame = m_kept[size_t(key)];
        return m_lastFrame;
    }
    // The last frame is drawn over in place: only its parts go back to what lay under the widget.
    if (m_lastFrame.size() != m_background.size() || m_lastFrame.format() != m_background.format()) {
        m_lastFrame = m_background.copy();
        paintContent(m_lastFrame, m_lastFrame.rect());
    } else {
        copyOver(m_lastFrame, m_background, QPoint(), parts);
        if (!m_compose || !m_compose(m_lastFrame, parts))
            paintContent(m_lastFrame, parts);
    }
    if (keeps)
        m_kept[size_t(key)] = m_lastFrame;
    return m_lastFrame;
}

void SurfaceFrames::paintSurfaceFrame(QPainter& painter, QImage* shown)
{
    const QRegion parts = frameParts();
    const QImage& frame = nextFrame(parts);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(m_area.topLeft(), frame);
    if (shown) {
        if (fitsOver(*shown, frame, m_area.topLeft())) {
            copyOver(*shown, frame, m_area.topLeft(), parts);
        } else {
            QPainter window(shown);
            window.setClipRegion(parts.translated(m_area.topLeft()));
            window.setCompositionMode(QPainter::CompositionMode_Source);
            window.drawImage(m_area.topLeft(), frame);
        }
    }
}

bool SurfaceFrames::copySurfaceFrame(QImage& image, QImage* shown)
{
    // Frames are drawn over the background, in its format.
    const QPoint at = m_area.topLeft();
    if (!fitsOver(image, m_background, at) || (shown && !fitsOver(*shown, m_background, at)))
        return false;
    const QRegion parts = frameParts();
    const QImage& frame = nextFrame(parts);
    if (frame.format() != m_background.format() || frame.size() != m_background.size())
        return false;
    copyOver(image, frame, at, parts);
    if (shown)
        copyOver(*shown, frame, at, parts);
    return true;
}

void SurfaceFrames::surfaceDeclined()
{
    leave();
    m_widget.update();
}

} // namespace lumrik
