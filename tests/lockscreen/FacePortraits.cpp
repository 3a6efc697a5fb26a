#include "FacePortraits.h"

#include <QFile>
#include <QPainter>

#include <cstring>

namespace lumrik::test {

QString portraitsFolder()
{
    return QStringLiteral(LUMRIK_FIXTURES_DIR "/portraits");
}

QImage portrait(const QString& name)
{
    return QImage(portraitsFolder() + QLatin1Char('/') + name);
}

QImage placed(const QImage& picture, const Placement& placement)
{
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(128, 128, 128));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(320 + placement.dx, 240 + placement.dy);
    painter.rotate(placement.roll);
    const double scale = static_cast<double>(placement.height) / picture.height();
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), picture);
    if (placement.light != 1) {
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        const int level = static_cast<int>(255 * placement.light);
        painter.fillRect(frame.rect(), QColor(level, level, level));
    }
    painter.end();
    return frame;
}

QImage sideBySide(const QImage& left, const QImage& right)
{
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(128, 128, 128));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 80, 320, 320 * left.height() / left.width()), left);
    painter.drawImage(QRect(320, 80, 320, 320 * right.height() / right.width()), right);
    return frame;
}

LumaImage lumaOfImage(const QImage& image)
{
    return *lumaOf(CameraFrame::fromImage(image, 0));
}

std::vector<QImage> lfwCrops()
{
    QFile file(portraitsFolder() + QStringLiteral("/lfw_subset.npy"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // NPY version 1: magic, version, a 2-byte header length, then the header.
    if (bytes.size() < 10 || !bytes.startsWith("\x93NUMPY"))
        return {};
    const int headerLength =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const QByteArray header = bytes.mid(10, headerLength);
    if (!header.contains("'<f8'") || !header.contains("(200, 25, 25)"))
        return {};
    const qsizetype start = 10 + headerLength;
    if (bytes.size() < start + 200 * 25 * 25 * 8)
        return {};
    std::vector<QImage> crops;
    for (int n = 0; n < 200; ++n) {
        QImage crop(25, 25, QImage::Format_Grayscale8);
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                double value;
                std::memcpy(&value, bytes.constData() + start + ((n * 25 + y) * 25 + x) * 8, 8);
                crop.scanLine(y)[x] = static_cast<uchar>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
            }
        }
        crops.push_back(crop);
    }
    return crops;
}

} // namespace lumrik::test
