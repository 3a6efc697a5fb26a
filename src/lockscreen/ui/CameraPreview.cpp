#include "lockscreen/ui/CameraPreview.h"

#include "lockscreen/FaceCamera.h"

#include <QPainter>

namespace lumrik {

CameraPreview::CameraPreview(FaceCamera* camera, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (camera)
        connect(camera, &FaceCamera::previewFrame, this, &CameraPreview::showFrame);
}

void CameraPreview::showFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

QRectF CameraPreview::fillRect(QSizeF frame, QSizeF widget)
{
    if (frame.isEmpty() || widget.isEmpty())
        return {};
    const qreal scale = std::max(widget.width() / frame.width(), widget.height() / frame.height());
    const QSizeF drawn = frame * scale;
    return {(widget.width() - drawn.width()) / 2, (widget.height() - drawn.height()) / 2, drawn.width(),
            drawn.height()};
}

void CameraPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Mirrored about the widget's vertical centre line.
    painter.translate(width(), 0);
    painter.scale(-1, 1);
    painter.drawImage(fillRect(m_frame.size(), size()), m_frame);
}

} // namespace lumrik
