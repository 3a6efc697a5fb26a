// Copies in another program (xclip) followed into the history, on a real X server: the time from the
// history's look at the clipboard to its new items (the settle before the look, kTickDelay, is not
// counted), and the resident memory, which stays flat once the history is full. Run by
// bench/clipboard_history.sh under Xvfb; exits 1 when the 95th percentile passes 5 ms or memory moves more
// than 2 MB after the first hundred copies.
#include "clipboard/ClipboardHistory.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/linux/X11ClipboardMonitor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace lumrik;

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Waits in the event loop (processEvents with a time limit never blocks: it spun and took a core from xclip,
// the X server and the monitor's thread, whose round trips are what is measured); a timer wakes the check
// every 5 ms in case the condition changed without an event.
bool waitFor(const std::function<bool()>& condition, int limitMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer backstop;
    backstop.start(5);
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int copies = argc > 1 ? std::max(101, QByteArray(argv[1]).toInt()) : 10000;
    X11ClipboardMonitor monitor;
    if (!monitor.isAvailable()) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ClipboardHistory history({monitor, scheduler, clock, nullptr, [] { return false; }, {}, {}});
    history.setEnabled(true);
    bool changed = false;
    history.onItemsChanged = [&](const QList<ClipboardItem>&) { changed = true; };

    std::vector<double> millis;
    millis.reserve(static_cast<size_t>(copies));
    qint64 afterHundred = 0;
    for (int i = 0; i < copies; ++i) {
        const quint64 before = monitor.changeCount();
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        xclip.waitForStarted();
        xclip.write(QStringLiteral("copy %1 of the clipboard benchmark").arg(i).toUtf8());
        xclip.closeWriteChannel();
        xclip.waitForFinished();
        if (!waitFor([&] { return monitor.changeCount() > before; })) {
            std::fprintf(stderr, "copy %d was not seen\n", i);
            return 2;
        }
        changed = false;
        QElapsedTimer look;
        look.start();
        scheduler.advance(ClipboardHistory::kTickDelay);
        if (!waitFor([&] { return changed; })) {
            std::fprintf(stderr, "copy %d did not reach the history\n", i);
            return 2;
        }
        millis.push_back(static_cast<double>(look.nsecsElapsed()) / 1e6);
        clock.advance(1);
        if (i == 99)
            afterHundred = residentKiB();
    }
    const qint64 atEnd = residentKiB();
    std::vector<double> sorted = millis;
    std::sort(sorted.begin(), sorted.end());
    const double p50 = sorted[sorted.size() / 2];
    const double p95 = sorted[sorted.size() * 95 / 100];
    const double worst = sorted.back();
    std::printf("%d copies: look to items p50 %.2f ms, p95 %.2f ms, worst %.2f ms\n", copies, p50, p95,
                worst);
    std::printf("resident memory after 100 copies %lld KiB, at the end %lld KiB (%+lld KiB)\n",
                static_cast<long long>(afterHundred), static_cast<long long>(atEnd),
                static_cast<long long>(atEnd - afterHundred));
    const bool flat = std::abs(atEnd - afterHundred) <= 2048;
    return p95 <= 5.0 && flat ? 0 : 1;
}
