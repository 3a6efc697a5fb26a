// Makes the camera pictures of a blinking face for the face-unlock journeys, from astronaut.png (a still
// portrait never blinks, and a scan accepts a face only after a blink): her head drawn into 640 x 480 frames
// with the eyes open, open, open, then painted shut. Played in name order over and over, each picture once
// (LUMRIK_TEST_FRAMES_PACED), they blink every fourth frame. Writes FOLDER/face.png (the head with open eyes,
// which the saved face is made from) and FOLDER/camera/frame_N.png, then checks with the program's own
// analyser that the shut frame reads as closed eyes and the open ones as open, by the scan's rule.
//   lumrik_e2e_blinking_face FOLDER
#include "FacePortraits.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceAuthenticationProgress.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QImage head = lumrik::test::astronautHead();
    if (head.isNull()) {
        std::fprintf(stderr, "blinking_face: no portrait in %s\n",
                     qPrintable(lumrik::test::portraitsFolder()));
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QImage open = lumrik::test::placed(head, lumrik::test::kAstronautAtCamera);
    const QImage shut =
        lumrik::test::placed(lumrik::test::astronautHeadEyesShut(), lumrik::test::kAstronautAtCamera);
    if (!folder.mkpath(QStringLiteral("camera")) || !head.save(folder.filePath(QStringLiteral("face.png"))))
        return 1;
    const QImage* const frames[] = {&open, &open, &open, &shut};
    int index = 0;
    for (const QImage* frame : frames) {
        if (!frame->save(folder.filePath(QStringLiteral("camera/frame_%1.png").arg(index++))))
            return 1;
    }

    // What a scan needs of them: the open face attentive, the shut eyes under 0.6 of the open ones, and the
    // face's box the same in both (a box that jumps is another face).
    lumrik::FaceAnalyzer analyzer;
    auto analyse = [&analyzer](const QImage& frame) {
        return analyzer.analyze(*lumrik::lumaOf(lumrik::CameraFrame::fromImage(frame, 0)), true);
    };
    const lumrik::FaceFrame opened = analyse(open);
    const lumrik::FaceFrame closed = analyse(shut);
    const auto openness = [](const lumrik::FaceFrame& frame) {
        return static_cast<double>(frame.eyeOpenness.value_or(-1));
    };
    std::printf("eye openness: open %.3f, shut %.3f; face width: open %.3f, shut %.3f\n", openness(opened),
                openness(closed), static_cast<double>(opened.faceWidth),
                static_cast<double>(closed.faceWidth));
    const bool blinks = opened.faceCount == 1 && closed.faceCount == 1 &&
                        lumrik::FaceAuthenticationProgress::isAttentive(opened) && closed.geometry &&
                        openness(closed) >= 0 && openness(closed) < 0.5 * openness(opened) &&
                        std::fabs(closed.faceWidth - opened.faceWidth) <= 0.1f * opened.faceWidth;
    if (!blinks) {
        std::fprintf(stderr, "blinking_face: the analyser does not see a blink in the pictures\n");
        return 1;
    }
    return 0;
}
