// Makes the saved face of the face-unlock journeys from one portrait, as the keyring item holds it: the
// portrait is drawn into 640 x 480 camera frames at a few sizes, places, tilts and lights, each analysed as
// a look does, and the samples found become the template of the test build's camera. Prints the item's value
// (the envelope with the template) on standard output, or with --save puts it in the Secret Service as the
// program's face item (secret-tool takes no value longer than 8 KiB; a template is some 250 KiB).
//   lumrik_e2e_face_template PORTRAIT [--save]
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceMatcher.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/StoredFaceTemplate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct Placement {
    int height;
    int dx;
    int dy;
    double roll;
    double light;
};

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
    painter.end();
    if (placement.light != 1) {
        // Darker or brighter, as under another lamp.
        QPainter shade(&frame);
        shade.setCompositionMode(placement.light < 1 ? QPainter::CompositionMode_Multiply
                                                     : QPainter::CompositionMode_Screen);
        const int level = placement.light < 1 ? static_cast<int>(255 * placement.light)
                                              : static_cast<int>(255 * (placement.light - 1));
        shade.fillRect(frame.rect(), QColor(level, level, level));
    }
    return frame;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool save = argc == 3 && QByteArray(argv[2]) == "--save";
    if (argc != 2 && !save) {
        std::fprintf(stderr, "usage: %s PORTRAIT [--save]\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "face_template: %s does not read as a picture\n", argv[1]);
        return 1;
    }
    const Placement placements[] = {{440, 0, 0, 0, 1},      {420, 12, -8, 0, 0.9},     {460, -15, 10, 0, 1.1},
                                    {430, 20, 5, 3, 1},     {450, -10, -12, -3, 0.85}, {410, 5, 15, 0, 1.05},
                                    {470, -20, 0, 2, 0.95}, {425, 8, -15, -2, 1},      {445, 0, 8, 0, 0.8}};
    lumrik::FaceAnalyzer analyzer;
    lumrik::FaceTemplate face;
    face.printRevision = lumrik::FaceAnalyzer::printRevision;
    face.faceprintRevision = lumrik::FaceAnalyzer::faceprintRevision();
    face.createdAt = QDateTime::currentDateTimeUtc();
    // The test build's camera (LUMRIK_TEST_FRAMES).
    face.camera = lumrik::FaceTemplate::EnrolledCamera{
        QStringLiteral("0000:0000"), QStringLiteral("Test Camera"), lumrik::FaceCameraKind::builtIn};
    for (const Placement& placement : placements) {
        const auto luma = lumrik::lumaOf(lumrik::CameraFrame::fromImage(placed(picture, placement), 0));
        if (!luma)
            continue;
        const lumrik::FaceFrame frame = analyzer.analyze(*luma, true);
        if (frame.faceCount == 1 && frame.print && frame.geometry)
            face.samples.push_back({*frame.print, *frame.geometry, std::nullopt});
    }
    if (face.samples.size() < 5) {
        std::fprintf(stderr, "face_template: a face was found in only %zu of the frames\n",
                     face.samples.size());
        return 1;
    }
    std::tie(face.printThreshold, face.geometryThreshold) = lumrik::FaceMatcher::thresholds(face.samples);
    const QByteArray stored = lumrik::StoredFaceTemplate::of(face).encode();
    // What the program will read: the same face.
    if (const auto back = lumrik::StoredFaceTemplate::decode(stored); !back || !(back->face == face)) {
        const auto read = lumrik::FaceTemplate::fromJson(face.toJson());
        std::fprintf(stderr, "face_template: the stored form does not read back (%s)\n",
                     read ? "another face" : qPrintable(read.error()));
        return 1;
    }
    if (save) {
        const auto saved =
            lumrik::LumrikKeychain::shared().save(stored, lumrik::FaceUnlockVault::faceItem(), false);
        if (!saved) {
            std::fprintf(stderr, "face_template: %s\n", qPrintable(saved.error().localizedDescription()));
            return 1;
        }
        return 0;
    }
    std::fwrite(stored.constData(), 1, static_cast<size_t>(stored.size()), stdout);
    return 0;
}
