// Face enrolment offscreen on one core: a frame of the enrolment ring (48 ticks moving, the camera picture
// painted) (goal: p95 at most 2 ms); the Lock Screen settings page built, laid out and painted (goal: at most
// 15 ms); and an owner check of the login password, during which the GUI thread never stalls (goal: the
// longest turn of its event loop at most 16 ms).
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/ui/CameraPreview.h"
#include "lockscreen/ui/FaceEnrollmentRing.h"
#include "lockscreen/ui/LockScreenSettingsContent.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"

#include "FrameTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace lumrik;

namespace {

// The services keep pointers to the clock and the scheduler, and a lambda that refers to the
// clock, so both must outlive the scan made from them. BM_RingFrame declares them first, so they
// are destroyed last.
FaceEnrollmentScan::Services scanServices(ManualClock& clock, ManualScheduler& scheduler)
{
    FaceEnrollmentScan::Services services;
    services.clock = &clock;
    services.scheduler = &scheduler;
    services.cameras = [] {
        return std::vector<FaceCameraDevice>{
            {QStringLiteral("/dev/video0"), QString(), QStringLiteral("Camera"), FaceCameraKind::builtIn}};
    };
    // Answers with the current time whenever it is asked, so the approval is never older than the
    // clock.
    services.ownerApprovedAt = [&clock] { return clock.now(); };
    return services;
}

QImage cameraPicture()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor(90, 70, 60));
    gradient.setColorAt(1, QColor(200, 170, 150));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(230, 190, 170));
    // The two numbers are radii: a face-like oval of 220 by 280 pixels in the middle of the
    // picture.
    painter.drawEllipse(QPointF(320, 240), 110, 140);
    return picture;
}

void BM_RingFrame(benchmark::State& state)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FaceEnrollmentScan scan(scanServices(clock, scheduler));
    scan.start();
    scan.cameraStarted(std::nullopt);
    FaceEnrollmentRing ring(scan, 260);
    ring.preview()->showFrame(cameraPicture());
    QImage image(ring.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    int step = 0;
    for (auto _ : state) {
        // The head turns a little: some ticks grow.
        const float angle = static_cast<float>(step++) * 0.13f;
        FaceFrame frame;
        frame.faceCount = 1;
        frame.faceWidth = 0.3f;
        frame.yaw = -12 * std::cos(angle);
        frame.pitch = -12 * std::sin(angle) / 1.35f;
        frame.eyeOpenness = 0.3f;
        frame.geometry = std::vector<float>(11, 1.0f);
        frame.print = std::vector<float>{0};
        scan.handleFrame(frame);
        // Started after handleFrame(), so the reported times hold the clearing and painting of the
        // ring but not the scan's own work.
        QElapsedTimer timer;
        timer.start();
        // One image serves all frames, so it is cleared first; otherwise the last frame would show
        // through where the ring paints nothing or paints translucently.
        image.fill(Qt::transparent);
        ring.render(&image);
        frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(image.constBits());
    }
    reportFrameTimes(state, frames);
}
// A fixed count gives the percentiles 300 samples to work on: about 15 frames lie above the 95th.
BENCHMARK(BM_RingFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_BuildPage(benchmark::State& state)
{
    LockScreenSettingsContent::Snapshot snapshot;
    snapshot.setup.hasFace = true;
    snapshot.cameras = {{QStringLiteral("/dev/video0"), QStringLiteral("046d:0825"), QStringLiteral("Camera"),
                         FaceCameraKind::builtIn}};
    snapshot.automaticCameraName = QStringLiteral("Camera");
    snapshot.enrolledCameras = {QStringLiteral("Camera")};
    for (auto _ : state) {
        LockScreenSettingsContent::Services services;
        // Calls done before it returns, with its own copy of the snapshot, so the data needs no
        // turn of the event loop to arrive.
        services.read = [snapshot](QObject*,
                                   std::function<void(const LockScreenSettingsContent::Snapshot&)> done) {
            done(snapshot);
        };
        services.settings = &SettingsManager::shared();
        auto page = std::make_unique<LockScreenSettingsContent>(services);
        page->resize(560, 900);
        QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
        page->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        // Taking the page down is not part of the goal, so the clock is paused for it. No event
        // loop runs here, so objects left to deleteLater() are deleted by hand; otherwise they
        // would pile up from turn to turn.
        state.PauseTiming();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A system that takes its time over a password, as PAM does after a wrong one.
class SlowCheck : public AccountPasswordCheck {
public:
    Outcome check(const QByteArray&) override
    {
        // Blocks whichever thread calls it, for far longer than the 16 ms allowed to a turn. Run
        // inside the event loop below, it would show up as a turn of at least 300 ms.
        QThread::msleep(300);
        return {Result::rejected, {}};
    }
};

void BM_OwnerCheckKeepsTheGuiThreadFree(benchmark::State& state)
{
    ManualClock clock;
    FaceUnlockOwnerCheck owner(std::make_shared<SlowCheck>(), clock);
    double longest = 0;
    for (auto _ : state) {
        QString typed = QStringLiteral("password");
        bool done = false;
        owner.verify(typed, [&done](std::optional<QString>) { done = true; });
        // The callback writes to done, a local of this round, so the round must not end before it
        // has run. processEvents() does not wait when nothing is pending, so this loop makes many
        // short turns, and the longest over all rounds is kept.
        while (!done) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longest = std::max(longest, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["longest_turn_ms"] = longest;
}
// A check sleeps 300 ms, so three rounds keep the whole run to about a second.
BENCHMARK(BM_OwnerCheckKeepsTheGuiThreadFree)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarksAtHome(argc, argv);
}
