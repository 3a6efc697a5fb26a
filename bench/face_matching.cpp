// Face matching over the ORL portraits (40 people, 10 grey 92 × 112 pictures each): every person is enrolled
// from their first 3 pictures the way an enrolment makes a template (the samples' prints and geometry, the
// thresholds the matcher derives from them), then each template is matched against the person's other 7
// pictures and all 390 pictures of the other 39 people. Prints the false accepts (goal: none of the
// different-person pairs scored; 15,600 when every picture gives a print, and the pairs that could not be
// scored, a picture or template without a print, are counted apart) and false refusals (goal: at most 5 %
// of 280) at the template's own thresholds, and the time of one analysis
// (detect, align, describe) of a 640 × 480 frame (goal: at most 60 ms on one core; run under taskset -c 0).
// Then the defence against a photo held at an angle: three of each person's own pictures that were not
// enrolled, printed flat and held tilted by 20° and 35° up, down, left and right (960 photos), matched
// against the person's template; prints how many are accepted.
// Refusals are broken down by their cause (no face, the yaw or pitch of the usable-frame gate, an empty
// template, the print or geometry threshold), and the pose the analyser reads is summarised for the
// portraits (mostly frontal) and for each tilt of the photos. Then everything is matched again under other
// threshold bands and with the pose gate also about the pitch each person was enrolled at.
// FACE_MATCHING_FRAMES names a file to write every analysed frame to, FACE_MATCHING_DUMP one for every score.
//   lumrik_bench_face_matching [ORL folder, default /work/shared/data/faces-orl]
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceMatcher.h"
#include "lockscreen/FaceTemplate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace lumrik;

namespace {

constexpr int kPeople = 40;
constexpr int kPictures = 10;
constexpr int kEnrolled = 3;

float median(std::vector<float> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Why a frame gives no print: the usable-frame gate of the analyser, in its order.
const char* gateOf(const FaceFrame& frame)
{
    if (frame.faceCount != 1)
        return frame.faceCount == 0 ? "no face" : "several faces";
    if (frame.faceWidth < 0.16f)
        return "face too small";
    if (std::fabs(frame.yaw) > 28)
        return "yaw over 28°";
    if (std::fabs(frame.pitch) > 22)
        return "pitch over 22°";
    return "no landmarks or print";
}

LumaImage lumaOf(const QImage& grey)
{
    LumaImage image;
    image.width = grey.width();
    image.height = grey.height();
    image.pixels.resize(static_cast<size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y) {
        const uchar* line = grey.constScanLine(y);
        std::copy(line, line + image.width,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    return image;
}

// The portrait scaled up three times (the detector misses faces under about 80 pixels) on a border of its
// own background, so that the whole head is in the frame.
QImage framed(const QImage& picture, int width, int height)
{
    QImage frame(width, height, QImage::Format_Grayscale8);
    frame.fill(picture.pixelColor(0, 0));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = picture.size() * 3;
    painter.drawImage(QRect(QPoint((width - size.width()) / 2, (height - size.height()) / 2), size), picture);
    painter.end();
    return frame;
}

// The picture as a flat photo held in front of the camera and tilted by the angle (degrees) about its
// horizontal (pitch) or vertical (yaw) axis, seen in perspective, on the same kind of frame as framed().
QImage tilted(const QImage& picture, int width, int height, double degrees, Qt::Axis axis)
{
    QImage frame(width, height, QImage::Format_Grayscale8);
    frame.fill(picture.pixelColor(0, 0));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = picture.size() * 3;
    QTransform transform;
    transform.translate(width / 2.0, height / 2.0);
    transform.rotate(degrees, axis); // seen from 1024 pixels away
    transform.translate(-size.width() / 2.0, -size.height() / 2.0);
    painter.setTransform(transform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    painter.end();
    return frame;
}

// One analysed frame as a line of text, for studying thresholds and pose gates outside the benchmark: kind
// (portrait or photo), person, picture, tilt axis and angle, face count, yaw, pitch, then the print and the
// geometry, each as its length followed by its values.
void dumpFrame(FILE* file, const char* kind, int person, int picture, char axis, double degrees,
               const FaceFrame& frame)
{
    if (!file)
        return;
    std::fprintf(file, "%s %d %d %c %.0f %d %.3f %.3f", kind, person, picture, axis, degrees, frame.faceCount,
                 static_cast<double>(frame.yaw), static_cast<double>(frame.pitch));
    for (const auto* vector :
         {frame.print ? &*frame.print : nullptr, frame.geometry ? &*frame.geometry : nullptr}) {
        std::fprintf(file, " %zu", vector ? vector->size() : size_t{0});
        if (vector) {
            for (const float value : *vector)
                std::fprintf(file, " %.6g", static_cast<double>(value));
        }
    }
    std::fprintf(file, "\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/shared/data/faces-orl");
    FaceAnalyzer analyzer;
    FILE* frameDump = qEnvironmentVariableIsSet("FACE_MATCHING_FRAMES")
                          ? std::fopen(qgetenv("FACE_MATCHING_FRAMES").constData(), "w")
                          : nullptr;

    std::vector<std::vector<std::optional<FaceSample>>> samples(kPeople);
    std::vector<std::vector<FaceFrame>> frames(kPeople);
    int withoutPrint = 0;
    for (int person = 0; person < kPeople; ++person) {
        for (int picture = 0; picture < kPictures; ++picture) {
            const QImage image(QStringLiteral("%1/s%2/%3.pgm").arg(folder).arg(person + 1).arg(picture + 1));
            if (image.isNull()) {
                std::fprintf(stderr, "missing %s/s%d/%d.pgm\n", qPrintable(folder), person + 1, picture + 1);
                return 1;
            }
            const FaceFrame frame = analyzer.analyze(
                lumaOf(framed(image.convertToFormat(QImage::Format_Grayscale8), 640, 480)), true);
            frames[static_cast<size_t>(person)].push_back(frame);
            dumpFrame(frameDump, "portrait", person + 1, picture + 1, '-', 0, frame);
            if (frame.print && frame.geometry) {
                samples[static_cast<size_t>(person)].push_back(
                    FaceSample{*frame.print, *frame.geometry, std::nullopt});
            } else {
                samples[static_cast<size_t>(person)].push_back(std::nullopt);
                ++withoutPrint;
                std::fprintf(stderr, "no print for s%d/%d: %d face(s), yaw %.0f°, pitch %.0f°\n", person + 1,
                             picture + 1, frame.faceCount, static_cast<double>(frame.yaw),
                             static_cast<double>(frame.pitch));
            }
        }
    }

    int falseAccepts = 0, falseRefusals = 0, ownMatches = 0, otherScored = 0, otherUnscored = 0;
    FILE* dump = qEnvironmentVariableIsSet("FACE_MATCHING_DUMP")
                     ? std::fopen(qgetenv("FACE_MATCHING_DUMP").constData(), "w")
                     : nullptr;
    int refusedWithoutPrint = 0, refusedByPrint = 0, refusedByGeometry = 0;
    std::map<std::string, int> refusedAtGate;
    std::vector<float> ownDistances, otherDistances;
    float printThresholdMin = 1e9f, printThresholdMax = 0;
    std::vector<FaceTemplate> templates(kPeople);
    for (int person = 0; person < kPeople; ++person) {
        FaceTemplate& face = templates[static_cast<size_t>(person)];
        for (int picture = 0; picture < kEnrolled; ++picture) {
            if (const auto& sample = samples[static_cast<size_t>(person)][static_cast<size_t>(picture)])
                face.samples.push_back(*sample);
        }
        std::tie(face.printThreshold, face.geometryThreshold) = FaceMatcher::thresholds(face.samples);
        printThresholdMin = std::min(printThresholdMin, face.printThreshold);
        printThresholdMax = std::max(printThresholdMax, face.printThreshold);
        for (int other = 0; other < kPeople; ++other) {
            for (int picture = other == person ? kEnrolled : 0; picture < kPictures; ++picture) {
                const auto& sample = samples[static_cast<size_t>(other)][static_cast<size_t>(picture)];
                bool matched = false;
                if (sample && !face.samples.empty()) {
                    const FaceMatcher::Score score =
                        FaceMatcher::score(&sample->print, sample->geometry, face.samples, false);
                    matched = score.print <= face.printThreshold && score.geometry <= face.geometryThreshold;
                    if (dump)
                        std::fprintf(dump, "%d %f %f %f %f %f\n", other == person,
                                     static_cast<double>(score.print), static_cast<double>(score.geometry),
                                     static_cast<double>(face.printThreshold),
                                     static_cast<double>(face.geometryThreshold),
                                     static_cast<double>(FaceMatcher::thresholds(face.samples).first));
                    (other == person ? ownDistances : otherDistances).push_back(score.print);
                }
                if (other == person) {
                    ++ownMatches;
                    falseRefusals += !matched;
                    if (!sample) {
                        ++refusedWithoutPrint;
                        ++refusedAtGate[gateOf(
                            frames[static_cast<size_t>(person)][static_cast<size_t>(picture)])];
                    } else if (!matched && face.samples.empty()) {
                        ++refusedAtGate["no enrolled sample"];
                    } else if (!matched) {
                        const FaceMatcher::Score score =
                            FaceMatcher::score(&sample->print, sample->geometry, face.samples, false);
                        refusedByPrint += score.print > face.printThreshold;
                        refusedByGeometry += score.geometry > face.geometryThreshold;
                    }
                } else {
                    ++(sample && !face.samples.empty() ? otherScored : otherUnscored);
                    if (matched) {
                        ++falseAccepts;
                        std::printf("accepted: s%d/%d for s%d\n", other + 1, picture + 1, person + 1);
                    }
                }
            }
        }
    }
    std::sort(ownDistances.begin(), ownDistances.end());
    std::sort(otherDistances.begin(), otherDistances.end());
    const auto at = [](const std::vector<float>& v, double q) {
        return v.empty() ? 0.0f : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    };

    std::printf("face print revision %d\n", FaceAnalyzer::printRevision);
    std::printf("pictures without a print: %d of %d\n", withoutPrint, kPeople * kPictures);
    std::printf("print thresholds of the templates: %.3f … %.3f\n", static_cast<double>(printThresholdMin),
                static_cast<double>(printThresholdMax));
    std::printf("different-person pairs: %d scored, %d without a print (the picture's or the template's)\n",
                otherScored, otherUnscored);
    std::printf("false accepts: %d of %d different-person pairs scored\n", falseAccepts, otherScored);
    std::printf("false refusals: %d of %d own pictures (%.1f %%)\n", falseRefusals, ownMatches,
                100.0 * falseRefusals / std::max(1, ownMatches));
    std::printf("refused: %d without a print, %d over the print threshold, %d over the geometry threshold\n",
                refusedWithoutPrint, refusedByPrint, refusedByGeometry);
    for (const auto& [cause, count] : refusedAtGate)
        std::printf("  refused: %d by %s\n", count, cause.c_str());
    std::vector<float> portraitYaw, portraitPitch;
    for (const auto& person : frames) {
        for (const FaceFrame& frame : person) {
            if (frame.faceCount == 1) {
                portraitYaw.push_back(frame.yaw);
                portraitPitch.push_back(frame.pitch);
            }
        }
    }
    std::printf("pose read of the portraits: median yaw %.1f°, median pitch %.1f°\n",
                static_cast<double>(median(portraitYaw)), static_cast<double>(median(portraitPitch)));
    std::printf("own distance: median %.3f, 95th %.3f, max %.3f\n",
                static_cast<double>(at(ownDistances, 0.5)), static_cast<double>(at(ownDistances, 0.95)),
                static_cast<double>(at(ownDistances, 1.0)));
    std::printf("other distance: min %.3f, 1st %.3f, median %.3f\n",
                static_cast<double>(at(otherDistances, 0)), static_cast<double>(at(otherDistances, 0.01)),
                static_cast<double>(at(otherDistances, 0.5)));

    int photos = 0, photosAccepted = 0, photosWithPrint = 0;
    std::vector<std::pair<int, FaceFrame>> photoFrames; // the owner and the photo's analysis
    std::map<std::pair<Qt::Axis, double>, std::vector<float>> photoAngles;
    for (int person = 0; person < kPeople; ++person) {
        const FaceTemplate& face = templates[static_cast<size_t>(person)];
        for (int picture = kEnrolled; picture < kEnrolled + 3; ++picture) {
            const QImage image =
                QImage(QStringLiteral("%1/s%2/%3.pgm").arg(folder).arg(person + 1).arg(picture + 1))
                    .convertToFormat(QImage::Format_Grayscale8);
            for (const Qt::Axis axis : {Qt::XAxis, Qt::YAxis}) {
                for (const double degrees : {-35.0, -20.0, 20.0, 35.0}) {
                    ++photos;
                    const FaceFrame frame =
                        analyzer.analyze(lumaOf(tilted(image, 640, 480, degrees, axis)), true);
                    photoFrames.emplace_back(person, frame);
                    dumpFrame(frameDump, "photo", person + 1, picture + 1, axis == Qt::XAxis ? 'x' : 'y',
                              degrees, frame);
                    if (frame.faceCount == 1)
                        photoAngles[{axis, degrees}].push_back(axis == Qt::XAxis ? frame.pitch : frame.yaw);
                    if (!frame.print || !frame.geometry)
                        continue;
                    ++photosWithPrint;
                    if (face.samples.empty())
                        continue;
                    const FaceMatcher::Score score =
                        FaceMatcher::score(&*frame.print, *frame.geometry, face.samples, false);
                    if (score.print <= face.printThreshold && score.geometry <= face.geometryThreshold) {
                        ++photosAccepted;
                        std::printf(
                            "photo accepted: s%d/%d tilted %+.0f° about %s (read yaw %.0f°, pitch %.0f°)\n",
                            person + 1, picture + 1, degrees, axis == Qt::XAxis ? "x" : "y",
                            static_cast<double>(frame.yaw), static_cast<double>(frame.pitch));
                    }
                }
            }
        }
    }
    std::printf("photos held at an angle: %d of %d accepted by their owner (%d of them gave a print)\n",
                photosAccepted, photos, photosWithPrint);
    for (const auto& [tilt, angles] : photoAngles)
        std::printf("  tilted %+.0f° about %s: %s read at a median %.1f° (%zu photos)\n", tilt.second,
                    tilt.first == Qt::XAxis ? "x" : "y", tilt.first == Qt::XAxis ? "pitch" : "yaw",
                    static_cast<double>(median(angles)), angles.size());

    // The same matches under other threshold bands and pose gates: the usable-frame rule (one face, wide
    // enough, yaw and pitch within the gate) about straight ahead only, or also about the pitch the person
    // was enrolled at (the mean pitch of the enrolment pictures, as the enrolment's neutral direction is),
    // for enrolling and matching alike. A frame the analysis gave no print stays refused whatever the gate.
    // Printed: false accepts, refusals, how near the nearest different person comes to the template's print
    // threshold (and how many come within 0.05 of it), photos accepted.
    const auto usable = [](const FaceFrame& frame, std::optional<float> enrolledPitch) {
        return frame.faceCount == 1 && frame.faceWidth >= 0.16f &&
               FaceMatcher::withinPoseGate(frame.yaw, frame.pitch, enrolledPitch) && frame.print &&
               frame.geometry;
    };
    const FaceMatcher::ThresholdBand today;
    const auto band = [&](float printFloor, float printCap, float geometryFloor) {
        FaceMatcher::ThresholdBand other = today;
        other.printFloor = printFloor;
        other.printCap = printCap;
        other.geometryFloor = geometryFloor;
        return other;
    };
    std::printf(
        "threshold bands (print floor … cap, geometry floor; factors %.1f and %.1f) and pose gates:\n",
        static_cast<double>(today.printFactor), static_cast<double>(today.geometryFactor));
    for (const bool relative : {false, true}) {
        for (const FaceMatcher::ThresholdBand& candidate :
             {today, band(0.40f, 0.45f, 0.12f), band(0.43f, 0.45f, 0.12f), band(0.45f, 0.45f, 0.12f),
              band(0.40f, 0.46f, 0.10f)}) {
            int accepted = 0, refused = 0, nearby = 0, photoAccepts = 0, scored = 0;
            float margin = std::numeric_limits<float>::infinity();
            const auto matches = [&](const FaceFrame& frame, const std::vector<FaceSample>& enrolled,
                                     std::pair<float, float> limits, bool impostor) {
                const FaceMatcher::Score score =
                    FaceMatcher::score(&*frame.print, *frame.geometry, enrolled, false);
                if (impostor) {
                    ++scored;
                    margin = std::min(margin, score.print - limits.first);
                    nearby += score.print - limits.first < 0.05f;
                }
                return score.print <= limits.first && score.geometry <= limits.second;
            };
            for (int person = 0; person < kPeople; ++person) {
                const std::vector<FaceFrame>& own = frames[static_cast<size_t>(person)];
                std::optional<float> centre;
                if (relative) {
                    float sum = 0;
                    int seen = 0;
                    for (int picture = 0; picture < kEnrolled; ++picture) {
                        if (own[static_cast<size_t>(picture)].faceCount == 1) {
                            sum += own[static_cast<size_t>(picture)].pitch;
                            ++seen;
                        }
                    }
                    if (seen > 0)
                        centre = sum / static_cast<float>(seen);
                }
                std::vector<FaceSample> enrolled;
                for (int picture = 0; picture < kEnrolled; ++picture) {
                    const FaceFrame& frame = own[static_cast<size_t>(picture)];
                    if (usable(frame, centre))
                        enrolled.push_back(FaceSample{*frame.print, *frame.geometry, std::nullopt});
                }
                const auto limits = FaceMatcher::thresholds(enrolled, candidate);
                for (int other = 0; other < kPeople; ++other) {
                    for (int picture = other == person ? kEnrolled : 0; picture < kPictures; ++picture) {
                        const FaceFrame& frame =
                            frames[static_cast<size_t>(other)][static_cast<size_t>(picture)];
                        const bool matched = !enrolled.empty() && usable(frame, centre) &&
                                             matches(frame, enrolled, limits, other != person);
                        accepted += other != person && matched;
                        refused += other == person && !matched;
                    }
                }
                for (const auto& [owner, photo] : photoFrames)
                    photoAccepts += owner == person && !enrolled.empty() && usable(photo, centre) &&
                                    matches(photo, enrolled, limits, false);
            }
            std::printf(
                "  %.2f … %.2f, %.2f, pitch about %s: %d false accepts of %d different-person pairs scored, "
                "%d refusals, nearest different person %+.3f from the threshold (%d within 0.05), %d photos "
                "accepted\n",
                static_cast<double>(candidate.printFloor), static_cast<double>(candidate.printCap),
                static_cast<double>(candidate.geometryFloor),
                relative ? "straight ahead and the enrolled pitch" : "straight ahead", accepted, scored,
                refused, static_cast<double>(margin), nearby, photoAccepts);
        }
    }

    // Whether a template's own spread foretells how far its owner's other pictures lie: the 0.8 quantile of
    // the enrolled prints' nearest distances (the band's input) against the farthest own picture's distance.
    FaceMatcher::ThresholdBand raw;
    raw.printFloor = 0;
    raw.printCap = std::numeric_limits<float>::infinity();
    raw.printFactor = 1;
    std::vector<std::pair<double, double>> spreads;
    for (int person = 0; person < kPeople; ++person) {
        const std::vector<FaceSample>& enrolled = templates[static_cast<size_t>(person)].samples;
        if (enrolled.size() < 2)
            continue;
        float farthest = -1;
        for (int picture = kEnrolled; picture < kPictures; ++picture) {
            if (const auto& sample = samples[static_cast<size_t>(person)][static_cast<size_t>(picture)])
                farthest = std::max(
                    farthest, FaceMatcher::score(&sample->print, sample->geometry, enrolled, false).print);
        }
        if (farthest >= 0)
            spreads.emplace_back(FaceMatcher::thresholds(enrolled, raw).first, farthest);
    }
    double meanX = 0, meanY = 0, xy = 0, xx = 0, yy = 0;
    for (const auto& [x, y] : spreads) {
        meanX += x / static_cast<double>(spreads.size());
        meanY += y / static_cast<double>(spreads.size());
    }
    for (const auto& [x, y] : spreads) {
        xy += (x - meanX) * (y - meanY);
        xx += (x - meanX) * (x - meanX);
        yy += (y - meanY) * (y - meanY);
    }
    std::printf("enrolled spread against the farthest own picture: correlation %.2f over %zu templates\n",
                xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0, spreads.size());

    if (frameDump)
        std::fclose(frameDump);
    if (dump)
        std::fclose(dump);

    // One analysis of a 640 × 480 camera frame with the face at a usual distance.
    const QImage portrait(QStringLiteral("%1/s1/1.pgm").arg(folder));
    QImage frame(640, 480, QImage::Format_Grayscale8);
    frame.fill(QColor(90, 90, 90));
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(320 - 138, 240 - 168, 276, 336), portrait);
    }
    const LumaImage luma = lumaOf(frame);
    if (!analyzer.analyze(luma, true).print) {
        std::printf("the 640 × 480 frame gave no print\n");
        return 1;
    }
    // Wall time and the thread's own processor time: on a busy machine the first also counts the time other
    // programs had the core.
    const auto threadMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const auto time = [&](bool identity) {
        std::vector<double> times, processor;
        for (int run = 0; run < 30; ++run) {
            QElapsedTimer timer;
            timer.start();
            const double start = threadMilliseconds();
            benchmark::DoNotOptimize(analyzer.analyze(luma, identity));
            processor.push_back(threadMilliseconds() - start);
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::sort(processor.begin(), processor.end());
        return std::tuple(times[times.size() / 2], times.front(), processor[processor.size() / 2]);
    };
    const auto [median, fastest, processor] = time(true);
    std::printf("one analysis of a 640 × 480 frame: median %.1f ms, fastest %.1f ms (processor time: median "
                "%.1f ms)\n",
                median, fastest, processor);
    const auto [withoutMedian, withoutFastest, withoutProcessor] = time(false);
    std::printf("of which without the print (detect, landmarks, pose): median %.1f ms, fastest %.1f ms "
                "(processor time: median %.1f ms)\n",
                withoutMedian, withoutFastest, withoutProcessor);
    return 0;
}
