// A notch-sized window (640x260, with an alpha channel or without) animated for 60 frames at 60 Hz, drawn
// through QBackingStore as the widgets draw and through the frame presenter: a panel of 300x200 moving across
// (about 350 KB of damage a frame) and the closed notch's playing bars (40x20). Counters per frame: the
// process's CPU (both threads Qt runs), its context switches (the pacing sleep between frames is one of
// them), the X server's CPU (read from /proc for the server at the other end of Qt's socket) and, for the
// presenter, how often it waited for the server and what went through shared memory.
// On an X display (Xvfb): tests/e2e/on_xvfb.sh build/bench/bench/lumrik_bench_frame_present
// QT_XCB_NO_MITSHM=1 gives the backing store without shared memory, for comparison.
#include "platform/FramePresenter.h"
#include "platform/linux/X11ShmPresenter.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QSurfaceFormat>
#include <QWindow>

#include <ctime>
#include <memory>

#include <QFile>
#include <QtGui/qguiapplication_platform.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <xcb/xcb.h>

using namespace lumrik;

namespace {

constexpr int kFrames = 60;
constexpr long kFrameNs = 16'666'667;
const QSize kWindow(640, 260);

enum Motion { MovingPanel = 0, PlayingBars = 1 };

// The X server's process: the peer of Qt's connection (0 when the display is not a local socket).
pid_t serverProcess()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (!x11 ||
        getsockopt(xcb_get_file_descriptor(x11->connection()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return 0;
    return peer.pid;
}

// The CPU a process has used, in milliseconds (/proc's clock ticks).
double processCpuMs(pid_t process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (process <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's name (which may hold spaces): state is the first, utime the 12th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

struct Usage {
    double cpuMs = 0;
    long switches = 0;
    double serverCpuMs = 0;

    static Usage now(pid_t server)
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return {(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
                    (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3,
                r.ru_nvcsw + r.ru_nivcsw, processCpuMs(server)};
    }
};

// The part frame i changes, and what it paints there.
struct Frame {
    QRegion damage;
    QRect shape;
    QColor colour;
};

Frame frameAt(Motion motion, int i)
{
    if (motion == MovingPanel) {
        const auto at = [](int k) { return QRect(20 + (k % kFrames) * 5, 30, 300, 200); };
        return {QRegion(at(i)) + at(i - 1), at(i), QColor(30, 30, 30 + (i % 200))};
    }
    const QRect bars(560, 8, 40, 20);
    return {QRegion(bars), QRect(560 + (i % 4) * 10, 8 + (i % 3) * 4, 8, 20 - (i % 3) * 4),
            QColor(230, 230, 230)};
}

void paintFrame(QPaintDevice* device, const Frame& frame)
{
    QPainter painter(device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : frame.damage)
        painter.fillRect(rect, Qt::black);
    painter.fillRect(frame.shape, frame.colour);
}

struct Window {
    QWindow window;
    explicit Window(bool alpha)
    {
        if (alpha) {
            QSurfaceFormat format = window.format();
            format.setAlphaBufferSize(8);
            window.setFormat(format);
        }
        window.setSurfaceType(QSurface::RasterSurface);
        window.setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        window.setGeometry(QRect(QPoint(100, 0), kWindow));
        window.show();
        for (int i = 0; i < 500 && !window.isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

// Runs kFrames frames at 60 Hz, each drawn by draw(i), the event loop served between them as the program's.
template <class Draw> void animate(benchmark::State& state, Draw draw)
{
    const pid_t server = serverProcess();
    Usage spent;
    long frames = 0;
    int start = 0;
    for (auto _ : state) {
        timespec next{};
        clock_gettime(CLOCK_MONOTONIC, &next);
        const Usage before = Usage::now(server);
        for (int i = 0; i < kFrames; ++i) {
            draw(start + i);
            QCoreApplication::processEvents();
            next.tv_nsec += kFrameNs;
            if (next.tv_nsec >= 1'000'000'000) {
                next.tv_nsec -= 1'000'000'000;
                ++next.tv_sec;
            }
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
        const Usage after = Usage::now(server);
        spent.cpuMs += after.cpuMs - before.cpuMs;
        spent.switches += after.switches - before.switches;
        spent.serverCpuMs += after.serverCpuMs - before.serverCpuMs;
        frames += kFrames;
        start += kFrames;
    }
    state.counters["cpu_ms_per_frame"] = spent.cpuMs / double(frames);
    state.counters["switches_per_frame"] = double(spent.switches) / double(frames);
    state.counters["server_cpu_ms_per_frame"] = spent.serverCpuMs / double(frames);
}

void BM_BackingStore(benchmark::State& state)
{
    const auto motion = static_cast<Motion>(state.range(0));
    Window w(state.range(1) != 0);
    QBackingStore store(&w.window);
    store.resize(kWindow);
    store.beginPaint(QRect(QPoint(0, 0), kWindow));
    paintFrame(store.paintDevice(), {QRegion(QRect(QPoint(0, 0), kWindow)), {}, Qt::black});
    store.endPaint();
    store.flush(QRect(QPoint(0, 0), kWindow));
    animate(state, [&](int i) {
        const Frame frame = frameAt(motion, i);
        store.beginPaint(frame.damage);
        paintFrame(store.paintDevice(), frame);
        store.endPaint();
        store.flush(frame.damage);
    });
}

void BM_Presenter(benchmark::State& state)
{
    const auto motion = static_cast<Motion>(state.range(0));
    Window w(state.range(1) != 0);
    const auto presenter = makeFramePresenter(&w.window);
    paintFrame(presenter->beginFrame(QRect(QPoint(0, 0), kWindow)),
               {QRegion(QRect(QPoint(0, 0), kWindow)), {}, Qt::black});
    presenter->endFrame();
    const auto* shared = dynamic_cast<const X11ShmPresenter*>(presenter.get());
    const X11ShmPresenter::Counts before = shared ? shared->counts() : X11ShmPresenter::Counts();
    animate(state, [&](int i) {
        const Frame frame = frameAt(motion, i);
        paintFrame(presenter->beginFrame(frame.damage), frame);
        presenter->endFrame();
    });
    if (shared) {
        const double frames = shared->counts().frames - before.frames;
        state.counters["waits_per_frame"] = (shared->counts().waits - before.waits) / frames;
        state.counters["shared_puts_per_frame"] = (shared->counts().sharedPuts - before.sharedPuts) / frames;
    } else {
        state.SetLabel("backing store (no shared memory)");
    }
}

} // namespace

BENCHMARK(BM_BackingStore)
    ->ArgNames({"motion", "alpha"})
    ->ArgsProduct({{MovingPanel, PlayingBars}, {1, 0}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Presenter)
    ->ArgNames({"motion", "alpha"})
    ->ArgsProduct({{MovingPanel, PlayingBars}, {1, 0}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

LUMRIK_QT_GUI_BENCHMARK_MAIN();
