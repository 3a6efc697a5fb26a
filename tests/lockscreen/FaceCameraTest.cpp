#include "lockscreen/FaceCamera.h"
#include "FacePortraits.h"
#include "lockscreen/FaceAuthenticationScan.h"
#include "lockscreen/ui/CameraPreview.h"
#include "platform/Clock.h"
#include "platform/FolderFrameSource.h"
#include "platform/linux/QtCameraFrameSource.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <deque>

using namespace lumrik;
using namespace lumrik::test;

namespace {

// Hands out scripted frames (or a plain one-face frame) and notes what it was asked.
class ScriptedAnalyzer : public FaceAnalyzer {
public:
    void prepare() override { ++prepared; }
    void release() override { ++released; }
    FaceFrame analyze(const LumaImage& image, bool includeIdentity) override
    {
        ++begun;
        if (gate)
            gate->acquire();
        sizes.push_back(image.width);
        identities.push_back(includeIdentity);
        if (script.empty()) {
            FaceFrame frame;
            frame.faceCount = 1;
            return frame;
        }
        FaceFrame frame = script.front();
        script.pop_front();
        return frame;
    }
    QSemaphore* gate = nullptr; // held: each analysis waits for a release
    std::atomic<int> begun = 0;
    int prepared = 0;
    int released = 0;
    std::vector<int> sizes;
    std::vector<bool> identities;
    std::deque<FaceFrame> script;
};

struct Rig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::shared_ptr<ScriptedAnalyzer> analyzer = std::make_shared<ScriptedAnalyzer>();
    FolderFrameSource* source = nullptr;
    std::unique_ptr<FaceCamera> camera;
    std::vector<double> times;
    std::optional<std::optional<FaceCamera::StartError>> started;

    explicit Rig(FaceCamera::Mode mode, std::vector<QImage> pictures = {QImage(64, 48, QImage::Format_RGB32)},
                 FaceCamera::Analysis analysis = FaceCamera::Analysis::inline_)
    {
        auto made = std::make_unique<FolderFrameSource>(std::move(pictures), clock, scheduler);
        source = made.get();
        camera = std::make_unique<FaceCamera>(mode, std::move(made), analyzer, analysis);
    }
    FaceCamera::FrameHandler recorder()
    {
        return [this](const FaceFrame& frame) { times.push_back(*frame.time); };
    }
    void start()
    {
        camera->start(QStringLiteral("/dev/video0"), recorder(), [this](auto error) { started = error; });
    }
};

} // namespace

TEST(FaceCameraTest, SettlesThenThinsToTheModesSpacing)
{
    Rig rig(FaceCamera::Mode::probe);
    rig.start();
    rig.scheduler.advance(0);
    ASSERT_TRUE(rig.started);
    EXPECT_FALSE(*rig.started);
    EXPECT_EQ(rig.analyzer->prepared, 1); // the model loads as the look starts
    rig.scheduler.advance(1.0);
    // Frames every 1/15 s from 1/15 s on: none before 0.3 s after the first, then every third (0.2 s apart).
    ASSERT_GE(rig.times.size(), 3u);
    EXPECT_GE(rig.times[0] - 1.0 / 15, FaceCamera::kSettleSeconds);
    EXPECT_LT(rig.times[0] - 1.0 / 15, FaceCamera::kSettleSeconds + 1.0 / 15);
    for (size_t i = 1; i < rig.times.size(); ++i)
        EXPECT_NEAR(rig.times[i] - rig.times[i - 1], 0.2, 1e-9);
    EXPECT_EQ(rig.analyzer->identities, std::vector<bool>(rig.times.size(), false));

    // Matching from now on, without a restart: identity asked, every frame kept.
    const size_t before = rig.times.size();
    rig.camera->setMode(FaceCamera::Mode::match, rig.recorder());
    rig.scheduler.advance(1.0);
    EXPECT_EQ(rig.source->opened(), 1);
    EXPECT_GE(rig.times.size() - before, 14u);
    EXPECT_TRUE(rig.analyzer->identities.back());
    EXPECT_NEAR(rig.times.back() - rig.times[rig.times.size() - 2], 1.0 / 15, 1e-9);

    // Stopped: nothing more, the model released. A new start settles again.
    rig.camera->stop();
    EXPECT_EQ(rig.analyzer->released, 1);
    const size_t stopped = rig.times.size();
    rig.scheduler.advance(1.0);
    EXPECT_EQ(rig.times.size(), stopped);
    rig.start();
    rig.scheduler.advance(0.3);
    EXPECT_EQ(rig.times.size(), stopped);
    rig.scheduler.advance(0.2);
    EXPECT_GT(rig.times.size(), stopped);
    EXPECT_EQ(rig.source->opened(), 2);
}

TEST(FaceCameraTest, OneAnalysisAtATimeAndLateResultsDropped)
{
    Rig rig(FaceCamera::Mode::probe, {QImage(64, 48, QImage::Format_RGB32)}, FaceCamera::Analysis::onWorker);
    QSemaphore gate;
    rig.analyzer->gate = &gate;
    const auto open = qScopeGuard([&] { gate.release(1000); }); // a failed check leaves no analysis waiting
    rig.start();
    // The first kept frame is on the worker, held there; the frames after it find the analyser busy.
    rig.scheduler.advance(1.0);
    ASSERT_TRUE(waitUntil([&] { return rig.analyzer->begun == 1; }));
    // Turned to matching meanwhile: the probe's result comes back late and goes nowhere.
    std::vector<double> matched;
    rig.camera->setMode(FaceCamera::Mode::match,
                        [&](const FaceFrame& frame) { matched.push_back(*frame.time); });
    gate.release(100);
    ASSERT_TRUE(waitUntil([&] {
        rig.scheduler.advance(1.0 / 15);
        return !matched.empty();
    }));
    EXPECT_TRUE(rig.times.empty());
    EXPECT_GT(matched.front(), 1.0);
    EXPECT_TRUE(rig.analyzer->identities.back());
    rig.camera->stop();
}

// Played timed, pictures that come while the analyser is busy are skipped; paced, each picture is analysed
// once and in order, however long an analysis takes, and the pictures' own time moves one interval (at 15
// a second) for each picture taken, not with the machine's.
TEST(FaceCameraTest, PacedPicturesAreEachAnalysedOnceInOrder)
{
    const std::vector<QImage> pictures = {
        QImage(16, 8, QImage::Format_RGB32), QImage(24, 8, QImage::Format_RGB32),
        QImage(32, 8, QImage::Format_RGB32), QImage(40, 8, QImage::Format_RGB32)};
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced);
        Rig rig(FaceCamera::Mode::probe, pictures, FaceCamera::Analysis::onWorker);
        rig.source->setPaced(paced);
        QSemaphore gate;
        rig.analyzer->gate = &gate;
        const auto open = qScopeGuard([&] { gate.release(1000); });
        // Marks half an interval after each picture's time: one is passed with each picture taken.
        int marksPassed = 0;
        for (int picture = 0; picture < 8; ++picture)
            rig.source->pictureTime().schedule((picture + 0.5) / 15, [&marksPassed] { ++marksPassed; });
        rig.start();
        // Each analysis is let go only after a second of frames went by.
        for (int second = 0; second < 60 && rig.analyzer->sizes.size() < 5; ++second) {
            const size_t done = rig.analyzer->sizes.size();
            rig.scheduler.advance(1.0);
            if (rig.analyzer->begun > static_cast<int>(done)) {
                gate.release();
                ASSERT_TRUE(waitUntil([&] { return rig.times.size() > done; }));
            }
        }
        rig.camera->stop();
        const std::vector<int> inOrder = {16, 24, 32, 40, 16};
        if (paced) {
            EXPECT_EQ(rig.analyzer->sizes, inOrder);
            EXPECT_GE(rig.times.size(), 4u);
            EXPECT_EQ(marksPassed, static_cast<int>(rig.times.size()))
                << "after seconds of the machine's time";
        } else {
            EXPECT_NE(rig.analyzer->sizes, inOrder);
            EXPECT_EQ(marksPassed, 0);
        }
    }
}

TEST(FaceCameraTest, MissingCamerasAndBadFrames)
{
    // A source without pictures, and no source at all: no camera.
    Rig empty(FaceCamera::Mode::match, {});
    empty.start();
    empty.scheduler.advance(0);
    ASSERT_TRUE(empty.started);
    EXPECT_EQ(*empty.started, FaceCamera::StartError::noCamera);
    EXPECT_EQ(empty.analyzer->released, 1);

    FaceCamera none(FaceCamera::Mode::match, nullptr);
    std::optional<std::optional<FaceCamera::StartError>> result;
    none.start(QStringLiteral("/dev/video0"), {}, [&](auto error) { result = error; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, FaceCamera::StartError::noCamera);

    // Luma of every format; frames of a wrong size or format are dropped.
    CameraFrame nv12{CameraFrame::Format::nv12,
                     4,
                     2,
                     4,
                     QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80\x01\x02\x03\x04", 12),
                     0};
    EXPECT_EQ(lumaOf(nv12)->pixels,
              (std::vector<unsigned char>{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}));
    CameraFrame yuyv{CameraFrame::Format::yuyv, 2, 1, 4, QByteArray("\x11\x80\x22\x80", 4), 0};
    EXPECT_EQ(lumaOf(yuyv)->pixels, (std::vector<unsigned char>{0x11, 0x22}));
    QImage rgb(2, 1, QImage::Format_RGB32);
    rgb.setPixel(0, 0, qRgb(255, 255, 255));
    rgb.setPixel(1, 0, qRgb(0, 0, 255));
    EXPECT_EQ(lumaOf(CameraFrame::fromImage(rgb, 0))->pixels, (std::vector<unsigned char>{255, 29}));
    EXPECT_EQ(lumaOf(CameraFrame::fromImage(QImage(1280, 960, QImage::Format_RGB32), 0))->width, 640);
    const CameraFrame wrong[] = {
        {CameraFrame::Format::nv12, 4, 2, 4, QByteArray(11, 0), 0},  // short of its chroma
        {CameraFrame::Format::yuyv, 3, 1, 6, QByteArray(6, 0), 0},   // odd width
        {CameraFrame::Format::rgb32, 4, 1, 8, QByteArray(16, 0), 0}, // stride below the width
        {CameraFrame::Format::grey8, 0, 0, 0, QByteArray(), 0},
        {CameraFrame::Format::grey8, 5000, 1, 5000, QByteArray(5000, 0), 0},
    };
    for (const CameraFrame& frame : wrong) {
        EXPECT_FALSE(lumaOf(frame));
        EXPECT_TRUE(imageOf(frame).isNull());
    }
}

TEST(FaceCameraTest, QtBackendReadsVideoFrames)
{
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        GTEST_SKIP() << "built without face unlock";
    // Planes given as packed rows of rowBytes each, written row by row at the frame's own strides.
    auto frameOf = [](QVideoFrameFormat::PixelFormat format, QSize size, int rowBytes,
                      const std::vector<QByteArray>& planes) {
        QVideoFrame frame(QVideoFrameFormat(size, format));
        EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
        for (int plane = 0; plane < frame.planeCount() && plane < static_cast<int>(planes.size()); ++plane) {
            const QByteArray& rows = planes[static_cast<size_t>(plane)];
            for (qsizetype row = 0; row * rowBytes < rows.size(); ++row)
                std::memcpy(frame.bits(plane) + row * frame.bytesPerLine(plane),
                            rows.constData() + row * rowBytes, static_cast<size_t>(rowBytes));
        }
        frame.unmap();
        return QtCameraFrameSource::cameraFrameOf(frame, 1.5);
    };
    // NV12 4 × 2: the luma plane, then the chroma plane.
    const auto nv12 =
        frameOf(QVideoFrameFormat::Format_NV12, {4, 2}, 4,
                {QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80", 8), QByteArray("\x80\x80\x80\x80", 4)});
    ASSERT_TRUE(nv12);
    EXPECT_EQ(nv12->time, 1.5);
    ASSERT_TRUE(lumaOf(*nv12));
    EXPECT_EQ(lumaOf(*nv12)->pixels,
              (std::vector<unsigned char>{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}));
    const auto yuyv = frameOf(QVideoFrameFormat::Format_YUYV, {2, 1}, 4, {QByteArray("\x11\x80\x22\x80", 4)});
    ASSERT_TRUE(yuyv && lumaOf(*yuyv));
    EXPECT_EQ(lumaOf(*yuyv)->pixels, (std::vector<unsigned char>{0x11, 0x22}));
    // BGRA bytes of white and blue.
    const auto bgra = frameOf(QVideoFrameFormat::Format_BGRA8888, {2, 1}, 8,
                              {QByteArray("\xff\xff\xff\xff\xff\x00\x00\xff", 8)});
    ASSERT_TRUE(bgra && lumaOf(*bgra));
    EXPECT_EQ(lumaOf(*bgra)->pixels, (std::vector<unsigned char>{255, 29}));
    EXPECT_FALSE(QtCameraFrameSource::cameraFrameOf(QVideoFrame(), 0));
}

TEST(FaceCameraTest, QtBackendWithoutADeviceIsNoCamera)
{
    SystemClock clock;
    QtCameraFrameSource source(clock);
    std::optional<std::optional<FrameSource::StartError>> result;
    source.start(QStringLiteral("/nonexistent/video0"), [&](auto error) { result = error; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(*result, FrameSource::StartError::noCamera);
    EXPECT_FALSE(source.isRunning());
}

namespace {

// A one-face frame that matches the owner's template (print 0) with eyes at `eyes`.
FaceFrame ownerFrame(float eyes)
{
    FaceFrame frame;
    frame.faceCount = 1;
    frame.faceWidth = 0.3f;
    frame.eyeOpenness = eyes;
    frame.geometry = std::vector<float>{1};
    frame.print = std::vector<float>{0};
    frame.faceCenter = std::pair{0.5f, 0.5f};
    return frame;
}

FaceAuthenticationProgress ownerProgress()
{
    FaceTemplate face;
    face.samples = {{{0}, {1}, std::nullopt}};
    face.printThreshold = 0.3f;
    face.geometryThreshold = 0.1f;
    return FaceAuthenticationProgress(face, std::nullopt, 0);
}

struct Outcome {
    int calls = 0;
    std::optional<FaceScanResult> result;
};

} // namespace

TEST(FaceAuthenticationScanTest, EndsOnceWithTheRightResult)
{
    struct Case {
        const char* name;
        std::vector<FaceFrame> frames; // then empty one-face frames without landmarks
        FaceScanResult expected;
        double within;
    };
    FaceFrame stranger = ownerFrame(0.3f);
    stranger.print = std::vector<float>{1};
    FaceFrame noPrint = ownerFrame(0.3f);
    noPrint.print.reset();
    const Case cases[] = {
        {"blink",
         {ownerFrame(0.3f), ownerFrame(0.3f), ownerFrame(0.1f), ownerFrame(0.3f)},
         FaceScanResult::matched,
         1},
        {"no face seen", {}, FaceScanResult::noFace, 5},
        {"faces but no verdict", std::vector<FaceFrame>(3, noPrint), FaceScanResult::notRecognized, 5},
        {"a stranger", std::vector<FaceFrame>(15, stranger), FaceScanResult::notRecognized, 2},
    };
    for (const Case& c : cases) {
        Rig rig(FaceCamera::Mode::match);
        rig.analyzer->script.assign(c.frames.begin(), c.frames.end());
        for (int i = 0; i < 200; ++i)
            rig.analyzer->script.push_back(FaceFrame{});
        FaceAuthenticationScan scan(*rig.camera, QStringLiteral("/dev/video0"), ownerProgress(), 4,
                                    rig.scheduler);
        Outcome outcome;
        std::vector<FaceScanHint> hints;
        scan.start(
            false, [&](FaceScanHint hint) { hints.push_back(hint); },
            [&](FaceScanResult result, std::optional<FaceLesson>) {
                ++outcome.calls;
                outcome.result = result;
            });
        rig.scheduler.advance(c.within);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_EQ(outcome.result, c.expected) << c.name;
        EXPECT_FALSE(rig.camera->isRunning()) << c.name;
        // Nothing later reaches the completion: neither the time-out nor a second finish.
        rig.scheduler.advance(10);
        scan.finish(FaceScanResult::matched);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_EQ(rig.scheduler.pendingCount(), 0) << c.name;
    }
}

TEST(FaceAuthenticationScanTest, StartFailureAndSilence)
{
    Rig broken(FaceCamera::Mode::match, {});
    FaceAuthenticationScan failing(*broken.camera, QStringLiteral("/dev/video0"), ownerProgress(), 4,
                                   broken.scheduler);
    Outcome outcome;
    failing.start(false, {}, [&](FaceScanResult result, auto) {
        ++outcome.calls;
        outcome.result = result;
    });
    broken.scheduler.advance(5);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, FaceScanResult::cameraUnavailable);

    // A silenced scan reports nothing, whatever comes.
    Rig rig(FaceCamera::Mode::probe);
    rig.start();
    rig.scheduler.advance(0.5);
    FaceAuthenticationScan scan(*rig.camera, QStringLiteral("/dev/video0"), ownerProgress(), 1,
                                rig.scheduler);
    Outcome silenced;
    scan.start(true, {}, [&](FaceScanResult, auto) { ++silenced.calls; });
    EXPECT_EQ(rig.camera->mode(), FaceCamera::Mode::match); // the probe's camera, turned to matching
    EXPECT_EQ(rig.source->opened(), 1);
    scan.silence();
    scan.handleFrame(ownerFrame(0.3f));
    rig.scheduler.advance(5);
    EXPECT_EQ(silenced.calls, 0);
}

TEST(CameraPreviewTest, ShowsTheFrameMirroredAndFilling)
{
    // Left half red, right half blue, wider than the preview.
    QImage marked(400, 200, QImage::Format_RGB32);
    QPainter(&marked).fillRect(0, 0, 200, 200, Qt::red);
    QPainter(&marked).fillRect(200, 0, 200, 200, Qt::blue);
    Rig rig(FaceCamera::Mode::match, {marked});
    CameraPreview preview(rig.camera.get());
    preview.resize(196, 196);
    QImage black(196, 196, QImage::Format_RGB32);
    preview.render(&black);
    EXPECT_EQ(black.pixel(98, 98), qRgb(0, 0, 0)); // no frame yet
    rig.start();
    rig.scheduler.advance(0.1);
    ASSERT_FALSE(preview.frame().isNull());
    QImage shown(196, 196, QImage::Format_RGB32);
    preview.render(&shown);
    EXPECT_EQ(shown.pixel(20, 98), qRgb(0, 0, 255)); // mirrored: the right half shows on the left
    EXPECT_EQ(shown.pixel(175, 98), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(98, 2), shown.pixel(98, 193)); // filled top to bottom, no bars
    EXPECT_EQ(CameraPreview::fillRect({400, 200}, {196, 196}), QRectF(-98, 0, 392, 196));

    // The portrait, for a look: LUMRIK_PREVIEW_PNG=<file> keeps it.
    const QImage face = portrait(QStringLiteral("grace_hopper.jpg"));
    if (!face.isNull() && qEnvironmentVariableIsSet("LUMRIK_PREVIEW_PNG")) {
        preview.showFrame(placed(face, {}));
        QImage picture(196, 196, QImage::Format_RGB32);
        preview.render(&picture);
        picture.save(qEnvironmentVariable("LUMRIK_PREVIEW_PNG"));
    }
}
