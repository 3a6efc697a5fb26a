#include "lockscreen/analysis/FaceLandmarkAnalysis.h"

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceMatcher.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_transforms.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumrik {

namespace {

// The landmark model is about 100 MB on disk; anything far larger is not it.
constexpr qint64 kMaxModelBytes = 256LL * 1024 * 1024;

QString landmarkModelProblem(const QString& path)
{
    return QCoreApplication::translate("FaceAnalyzer", "The face landmark model is missing or damaged (%1)")
        .arg(path);
}

struct Point {
    float x = 0;
    float y = 0;
};

Point mean(const std::vector<Point>& points)
{
    Point sum;
    for (const Point& p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    const float n = static_cast<float>(std::max<size_t>(1, points.size()));
    return {sum.x / n, sum.y / n};
}

float distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

float spread(const std::vector<Point>& points)
{
    float widest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j)
            widest = std::max(widest, distance(points[i], points[j]));
    }
    return widest;
}

// The landmark regions, in image pixels with the origin at the bottom left.
struct Landmarks {
    std::vector<Point> leftEye, rightEye, leftEyebrow, rightEyebrow, nose, outerLips, faceContour;
};

Landmarks regionsOf(const dlib::full_object_detection& shape, int height)
{
    auto range = [&](unsigned from, unsigned to) {
        std::vector<Point> points;
        for (unsigned i = from; i <= to && i < shape.num_parts(); ++i)
            points.push_back(
                {static_cast<float>(shape.part(i).x()), static_cast<float>(height - shape.part(i).y())});
        return points;
    };
    // The 68-point layout: contour 0–16, brows 17–21 and 22–26, nose 27–35, eyes 36–41 and 42–47, outer lips
    // 48–59.
    return {range(36, 41), range(42, 47), range(17, 21), range(22, 26),
            range(27, 35), range(48, 59), range(0, 16)};
}

std::optional<std::vector<float>> geometryOf(const Landmarks& l)
{
    const Point left = mean(l.leftEye);
    const Point right = mean(l.rightEye);
    const float d = distance(left, right);
    if (!(d > 1))
        return std::nullopt;
    const Point eyes{(left.x + right.x) / 2, (left.y + right.y) / 2};
    const Point nose = mean(l.nose);
    const Point mouth = mean(l.outerLips);
    Point chin = l.faceContour.front();
    for (const Point& p : l.faceContour) {
        if (distance(p, eyes) > distance(chin, eyes))
            chin = p;
    }
    return std::vector<float>{distance(eyes, nose) / d,
                              distance(eyes, mouth) / d,
                              distance(nose, mouth) / d,
                              distance(eyes, chin) / d,
                              spread(l.outerLips) / d,
                              spread(l.leftEye) / d,
                              spread(l.rightEye) / d,
                              spread(l.nose) / d,
                              spread(l.faceContour) / d,
                              distance(mean(l.leftEyebrow), left) / d,
                              distance(mean(l.rightEyebrow), right) / d};
}

float eyeRatio(const std::vector<Point>& eye, float theta)
{
    const Point m = mean(eye);
    float uMin = INFINITY, uMax = -INFINITY, vMin = INFINITY, vMax = -INFINITY;
    for (const Point& p : eye) {
        const float dx = p.x - m.x;
        const float dy = p.y - m.y;
        const float u = dx * std::cos(theta) + dy * std::sin(theta);
        const float v = dy * std::cos(theta) - dx * std::sin(theta);
        uMin = std::min(uMin, u);
        uMax = std::max(uMax, u);
        vMin = std::min(vMin, v);
        vMax = std::max(vMax, v);
    }
    return uMax - uMin > 0 ? (vMax - vMin) / (uMax - uMin) : 0;
}

// Yaw and pitch in degrees from six landmarks and a generic head (millimetres; x right, y down, z away
// from the camera, nose tip at the origin), so that a face looking into the camera has no rotation.
std::pair<float, float> poseOf(const dlib::full_object_detection& shape, int width, int height)
{
    static const std::vector<cv::Point3d> head{{0, 0, 0},        {0, 330, 65},     {-225, -170, 135},
                                               {225, -170, 135}, {-150, 150, 125}, {150, 150, 125}};
    std::vector<cv::Point2d> image;
    for (unsigned index : {30u, 8u, 36u, 45u, 48u, 54u})
        image.emplace_back(static_cast<double>(shape.part(index).x()),
                           static_cast<double>(shape.part(index).y()));
    const double focal = width;
    const cv::Matx33d camera(focal, 0, width / 2.0, 0, focal, height / 2.0, 0, 0, 1);
    cv::Mat rotation;
    cv::Mat translation;
    try {
        if (!cv::solvePnP(head, image, camera, cv::noArray(), rotation, translation, false,
                          cv::SOLVEPNP_ITERATIVE))
            return {0, 0};
        cv::Matx33d r;
        cv::Rodrigues(rotation, r);
        const double yaw = std::asin(std::clamp(-r(2, 0), -1.0, 1.0));
        const double pitch = std::atan2(r(2, 1), r(2, 2));
        const auto degrees = [](double radians) {
            const auto value = static_cast<float>(radians * 180.0 / std::numbers::pi);
            return std::isfinite(value) ? value : 0.0f;
        };
        return {degrees(yaw), degrees(pitch)};
    } catch (const cv::Exception&) {
        return {0, 0};
    }
}

// Light over the central 60 % of the face box (normalised, origin at the bottom left).
std::optional<FaceLight> lightOf(const LumaImage& image, float minX, float minY, float boxWidth,
                                 float boxHeight)
{
    const float x0 = minX + 0.2f * boxWidth;
    const float y0 = minY + 0.2f * boxHeight;
    const float w = 0.6f * boxWidth;
    const float h = 0.6f * boxHeight;
    if (!(w > 0) || !(h > 0))
        return std::nullopt;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 16; ++j) {
            const int x = std::clamp(static_cast<int>((x0 + w * (static_cast<float>(i) + 0.5f) / 16) *
                                                      static_cast<float>(image.width)),
                                     0, image.width - 1);
            const int y = std::clamp(static_cast<int>((1 - (y0 + h * (static_cast<float>(j) + 0.5f) / 16)) *
                                                      static_cast<float>(image.height)),
                                     0, image.height - 1);
            const double sample = image.at(x, y) / 255.0;
            sum += sample;
            squares += sample * sample;
        }
    }
    const double level = sum / 256;
    return FaceLight{static_cast<float>(level),
                     static_cast<float>(std::sqrt(std::max(0.0, squares / 256 - level * level)))};
}

std::vector<unsigned char> chipOf(const dlib::array2d<unsigned char>& pixels,
                                  const dlib::full_object_detection& shape)
{
    if (shape.num_parts() != 68)
        return {};
    constexpr int kSide = FaceDescriptorNetwork::kChipSide;
    dlib::matrix<unsigned char> chip;
    dlib::extract_image_chip(pixels, dlib::get_face_chip_details(shape, kSide, 0.25), chip);
    if (chip.nr() != kSide || chip.nc() != kSide)
        return {};
    return std::vector<unsigned char>(chip.begin(), chip.end());
}

// The detector looks for faces of 80 pixels and more, and its time grows with the frame's area. A frame wider
// than this is searched on a copy scaled down to it: its smallest face found is then 80 / 512 = 0.156 of the
// frame's width, still under the 0.16 a face needs to be matched, at two thirds of the time for 640 pixels.
// The boxes come back in the frame's pixels; landmarks and everything after them read the full frame. When
// the copy shows no face the full frame is searched too, so that no face the full frame shows is lost.
constexpr long kDetectionWidth = 512;

std::vector<dlib::rect_detection> detectFaces(dlib::frontal_face_detector& detector,
                                              const dlib::array2d<unsigned char>& pixels)
{
    std::vector<dlib::rect_detection> detections;
    const auto atFullSize = [&] {
        detector(pixels, detections, FaceAnalyzer::kDetectionThreshold);
        return detections;
    };
    if (pixels.nc() <= kDetectionWidth)
        return atFullSize();
    const double scale = static_cast<double>(kDetectionWidth) / static_cast<double>(pixels.nc());
    dlib::array2d<unsigned char> smaller(std::max(1L, std::lround(static_cast<double>(pixels.nr()) * scale)),
                                         kDetectionWidth);
    dlib::resize_image(pixels, smaller);
    detector(smaller, detections, FaceAnalyzer::kDetectionThreshold);
    const auto back = [&](long coordinate) { return std::lround(static_cast<double>(coordinate) / scale); };
    for (dlib::rect_detection& detection : detections) {
        const dlib::rectangle& box = detection.rect;
        detection.rect = dlib::rectangle(back(box.left()), back(box.top()), back(box.right() + 1) - 1,
                                         back(box.bottom() + 1) - 1);
    }
    return detections.empty() ? atFullSize() : detections;
}

} // namespace

FaceFrame FaceLandmarkAnalysis::analyze(const LumaImage& image, bool includeIdentity)
{
    if (image.width < 16 || image.height < 16 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return {};
    dlib::array2d<unsigned char> pixels(image.height, image.width);
    std::copy(image.pixels.begin(), image.pixels.end(), pixels.begin());
    const std::vector<dlib::rect_detection> detections = detectFaces(m_detector, pixels);

    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    std::vector<dlib::rectangle> kept;
    for (const dlib::rect_detection& detection : detections) {
        if (static_cast<float>(detection.rect.width()) / width >= 0.08f)
            kept.push_back(detection.rect);
    }
    if (kept.empty())
        return {};
    const dlib::rectangle main = *std::max_element(
        kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.width() < b.width(); });

    FaceFrame frame;
    frame.faceCount = static_cast<int>(kept.size());
    frame.faceWidth = static_cast<float>(main.width()) / width;
    const float boxHeight = static_cast<float>(main.height()) / height;
    const float minX = static_cast<float>(main.left()) / width;
    const float minY = 1.0f - static_cast<float>(main.bottom() + 1) / height;
    frame.faceCenter = std::pair{minX + frame.faceWidth / 2, minY + boxHeight / 2};
    frame.faceLight = lightOf(image, minX, minY, frame.faceWidth, boxHeight);

    const dlib::full_object_detection shape = m_landmarks(pixels, main);
    if (shape.num_parts() != 68)
        return frame;
    std::tie(frame.yaw, frame.pitch) = poseOf(shape, image.width, image.height);
    const Landmarks regions = regionsOf(shape, image.height);

    const Point left = mean(regions.leftEye);
    const Point right = mean(regions.rightEye);
    const Point from = left.x <= right.x ? left : right;
    const Point to = left.x <= right.x ? right : left;
    const float theta = std::atan2(to.y - from.y, to.x - from.x);
    frame.eyeOpenness = (eyeRatio(regions.leftEye, theta) + eyeRatio(regions.rightEye, theta)) / 2;
    frame.geometry = geometryOf(regions);

    // A face is described as far as any owner's pose gate can take it: an owner whose face reads tilted
    // when looking straight ahead is matched about that enrolled pitch.
    if (includeIdentity && frame.faceCount == 1 && frame.faceWidth >= 0.16f &&
        std::fabs(frame.yaw) <= FaceMatcher::kMaxYaw &&
        std::fabs(frame.pitch) <= FaceMatcher::kMaxPitch + FaceMatcher::kMaxEnrolledPitch && frame.geometry) {
        std::vector<float> print = m_network->describe(chipOf(pixels, shape));
        if (!print.empty())
            frame.print = std::move(print);
    }
    return frame;
}

std::unique_ptr<FaceLandmarkAnalysis> FaceLandmarkAnalysis::load(const QString& modelFolder,
                                                                 const QString& networkFolder,
                                                                 FaceAnalysisProblem* problem)
{
    const QString path = modelFolder + QLatin1Char('/') + QLatin1String(FaceAnalyzer::kLandmarkModelFile);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxModelBytes) {
        *problem = {landmarkModelProblem(path), QStringLiteral("No face landmark model at ") + path};
        return nullptr;
    }
    std::unique_ptr<FaceLandmarkAnalysis> analysis(new FaceLandmarkAnalysis);
    try {
        dlib::deserialize(info.absoluteFilePath().toStdString()) >> analysis->m_landmarks;
    } catch (const std::exception& error) {
        *problem = {landmarkModelProblem(path), QStringLiteral("Face landmark model unreadable: ") +
                                                    QString::fromLocal8Bit(error.what())};
        return nullptr;
    }
    analysis->m_network = FacePrintNetwork::load(networkFolder, problem);
    if (!analysis->m_network)
        return nullptr;
    return analysis;
}

FaceLandmarkAnalysis::FaceLandmarkAnalysis() : m_detector(dlib::get_frontal_face_detector())
{}

// The program hands the freed models' pages back to the system (FaceAnalyzer), once every member is gone: a
// trim here, before the members' storage is freed, found next to nothing to give back.
FaceLandmarkAnalysis::~FaceLandmarkAnalysis() = default;

} // namespace lumrik
