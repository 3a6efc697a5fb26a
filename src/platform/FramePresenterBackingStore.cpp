/*
 * The caller's drawing is kept in image_ in device pixels, and the damaged part is copied to a
 * QBackingStore, which counts in window coordinates. beginFrame() collects the damage and hands
 * out the image; endFrame() converts the damage, paints it into the store and flushes it. resize()
 * replaces the image and abandons a frame in progress, so the next frame must draw everything.
 */
#include "platform/FramePresenterBackingStore.h"

#include <QPainter>
#include <QWindow>

#include <cmath>

namespace lumrik {

namespace {

// The smallest region in window coordinates that covers a region of device pixels.
QRegion logicalRegion(const QRegion& devicePixels, qreal ratio)
{
    if (ratio == 1)
        return devicePixels;
    QRegion logical;
    for (const QRect& rect : devicePixels) {
        // Rounded outwards: at ratio 1.5 a device pixel at x = 1 spans 0.67 to 1.33, which becomes
        // window columns 0 and 1, or device pixels 0 to 2.
        const QRectF scaled(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio);
        logical += scaled.toAlignedRect();
    }
    return logical;
}

} // namespace

BackingStoreFramePresenter::BackingStoreFramePresenter(QWindow* window) : window_(window), store_(window)
{
    resize(window->size() * window->devicePixelRatio());
}

void BackingStoreFramePresenter::resize(const QSize& devicePixels)
{
    if (devicePixels == image_.size() && !drawing_)
        return;
    image_ = QImage(devicePixels.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    const qreal ratio = window_->devicePixelRatio();
    // Rounded up so that the last partial column or row has room: 1001 device pixels at ratio 2
    // need 501.
    store_.resize(QSize(static_cast<int>(std::ceil(devicePixels.width() / ratio)),
                        static_cast<int>(std::ceil(devicePixels.height() / ratio))));
    damage_ = QRegion();
    drawing_ = false;
}

QImage* BackingStoreFramePresenter::beginFrame(const QRegion& damage)
{
    const QRegion clipped = damage & image_.rect();
    // A second begin before endFrame() adds to the damage, so what was drawn after the first is
    // still shown.
    damage_ = drawing_ ? damage_ + clipped : clipped;
    drawing_ = true;
    return &image_;
}

void BackingStoreFramePresenter::endFrame()
{
    if (!drawing_)
        return;
    drawing_ = false;
    // Nothing is shown while the window is hidden, but the image keeps the drawing, and the expose
    // that follows presents it.
    if (damage_.isEmpty() || !window_->isExposed())
        return;
    const qreal ratio = window_->devicePixelRatio();
    const QRegion logical = logicalRegion(damage_, ratio);
    store_.beginPaint(logical);
    if (QPaintDevice* device = store_.paintDevice()) {
        QPainter painter(device);
        // Replaces the store's pixels, alpha included; blending would let the old frame show
        // through transparent parts.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : logical)
            painter.drawImage(QRectF(rect), image_, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
    }
    store_.endPaint();
    store_.flush(logical);
    damage_ = QRegion();
}

} // namespace lumrik
