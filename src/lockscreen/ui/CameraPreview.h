#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace lumrik {

class FaceCamera;

// The live picture of a face camera, mirrored like a looking glass and filling the widget (cropped, never
// letterboxed). It only shows: the camera stays its owner's business. It repaints only when a frame
// arrives; without frames it is black.
class CameraPreview : public QWidget {
    Q_OBJECT
public:
    explicit CameraPreview(FaceCamera* camera, QWidget* parent = nullptr);

    void showFrame(const QImage& frame);
    const QImage& frame() const { return m_frame; }
    // Where the frame is drawn before mirroring: centred, scaled to cover the widget.
    static QRectF fillRect(QSizeF frame, QSizeF widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
};

} // namespace lumrik
