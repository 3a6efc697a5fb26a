/*
 * Loads face pictures from the fixtures folder and composes them into camera-like frames: cropped,
 * with the eyes painted shut, or placed on a grey background. A missing fixture comes back as a
 * null image or an empty list, not as an error, so callers check for that before composing. The
 * composing functions divide by the size of the picture they are given and need a real one.
 */
#include "FacePortraits.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace lumrik::test {

// The macro has to be a string literal, since it is joined to the path at compile time; the folder
// is therefore fixed when the tests are built.
QString portraitsFolder()
{
    return QStringLiteral(LUMRIK_FIXTURES_DIR "/portraits");
}

QImage portrait(const QString& name)
{
    return QImage(portraitsFolder() + QLatin1Char('/') + name);
}

QImage astronautHead()
{
    const QImage whole = portrait(QStringLiteral("astronaut.png"));
    // The eye positions in astronautHeadEyesShut() are measured inside this rectangle, so moving
    // it means moving them too.
    return whole.isNull() ? QImage() : whole.copy(74, 0, 300, 300);
}

QImage astronautHeadEyesShut()
{
    QImage head = astronautHead().convertToFormat(QImage::Format_RGB32);
    if (head.isNull())
        return head;
    // Each eye: its centre and its lower lid from corner to corner (a quadratic curve through `dip`), in the
    // head's pixels.
    struct Eye {
        QPointF centre;
        QPointF from;
        QPointF dip;
        QPointF to;
    };
    const Eye eyes[] = {{{129.5, 101.5}, {120, 102}, {129, 106}, {139, 103}},
                        {{172.5, 104}, {163, 104}, {172, 108}, {182, 105}}};
    // The skin's colour: the mean of the lid above the eye and the cheek below it.
    auto skinAround = [&head](QPointF centre) {
        // Averages two 3 × 3 patches, 18 pixels, whose centres lie 6.5 above and 8.5 below the
        // eye. Both are clear of the painted ellipse, which reaches only 5 up and down, so neither
        // the eye nor its new lid tints the result.
        int red = 0, green = 0, blue = 0, count = 0;
        for (const double dy : {-6.5, 8.5}) {
            for (int x = -1; x <= 1; ++x) {
                for (int y = -1; y <= 1; ++y) {
                    const QRgb pixel =
                        head.pixel(static_cast<int>(centre.x()) + x, static_cast<int>(centre.y() + dy) + y);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                    ++count;
                }
            }
        }
        return QColor(red / count, green / count, blue / count);
    };
    QPainter painter(&head);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Eye& eye : eyes) {
        const QColor skin = skinAround(eye.centre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(skin);
        painter.drawEllipse(eye.centre, 10, 5);
        QPainterPath lashes(eye.from);
        lashes.quadTo(eye.dip, eye.to);
        // Without this the open curve would be filled as a closed shape as well as stroked.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(70, 45, 35), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(lashes);
    }
    return head;
}

QImage placed(const QImage& picture, const Placement& placement)
{
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(128, 128, 128));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving first and turning second keeps dx and dy along the frame's own axes, and the picture,
    // drawn around the origin, turns about its own centre. A 300-pixel square at height 430 with
    // dy 60 spans rows 85 to 515, so its lowest 35 rows are cut off.
    painter.translate(320 + placement.dx, 240 + placement.dy);
    painter.rotate(placement.roll);
    const double scale = static_cast<double>(placement.height) / picture.height();
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), picture);
    if (placement.light != 1) {
        // Back to frame coordinates, so the darkening covers the whole frame, background included.
        // `light` has to lie within 0 and 1 to give a valid level: 0.5 gives 127, which takes the
        // grey from 128 to about 64.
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
    // Each picture is fitted to half the frame's width; a square one becomes 320 × 320 and so sits
    // centred, with 80 rows above and below.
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
    // Little-endian. The casts matter where char is signed: a byte of 0x80 or more would otherwise
    // turn negative and spoil the sum.
    const int headerLength =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const QByteArray header = bytes.mid(10, headerLength);
    // The fixed offsets below hold only for this element type and shape.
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
                // Copied rather than read through a pointer, as the data need not be aligned for a
                // double. Crop 100 starts 100 × 25 × 25 × 8 = 500,000 bytes in.
                std::memcpy(&value, bytes.constData() + start + ((n * 25 + y) * 25 + x) * 8, 8);
                // Adding 0.5 rounds to nearest, and 1.0 still ends at 255. Rows go through
                // scanLine() because QImage pads 25-byte rows to 28.
                crop.scanLine(y)[x] = static_cast<uchar>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
            }
        }
        crops.push_back(crop);
    }
    return crops;
}

} // namespace lumrik::test
