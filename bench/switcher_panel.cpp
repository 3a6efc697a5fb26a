// The window switcher's panel painted offscreen, pinned to one core: its first picture of 20 windows (each
// with a preview and an icon) as an opening draws it, the same again for a second opening of the same
// windows, and one frame of its fade. With LUMRIK_BENCH_RENDER_DIR set it saves renders of the panel (at
// rest, half faded, searching, scrolled, empty, opaque) for comparing the look of two builds.
#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/Scheduler.h"
#include "switcher/AltTabSession.h"
#include "switcher/ui/AltTabPanel.h"

#include "support/FakeWindowing.h"

#include "FrameTiming.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace lumrik;

namespace {

AltTabPanel::Desktop desktop()
{
    static auto* settings = new DesktopSettingsMonitor;
    static auto* windows = new test::FakeDesktop;
    return {*settings, *windows};
}

// The panels' clock and frames: a fade or spring moves only when the benchmark moves it.
ManualClock& clock()
{
    static auto* clock = new ManualClock;
    return *clock;
}

ManualScheduler& frames()
{
    static auto* scheduler = new ManualScheduler(clock());
    return *scheduler;
}

// The frame seconds from now, with none between (0.05: the middle of the entrance's 100 ms).
void frameAfter(double seconds)
{
    clock().advance(seconds);
    frames().runDue();
}

// A picture of a window: a gradient with a bar, so that scaling and blending have something to show.
QImage picture(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 160, 230));
    fill.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 200, 90));
    p.fillRect(image.rect(), fill);
    p.fillRect(QRect(0, 0, size.width(), size.height() / 8), QColor(30, 30, 30));
    return image;
}

QImage icon(int seed)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((seed * 53) % 360, 200, 220));
    p.drawEllipse(QRectF(4, 4, 40, 40));
    return image;
}

// count windows of three applications; every fifth has no preview, every seventh no icon, the fourth one
// belongs to a hidden application and the sixth has no title.
std::unique_ptr<AltTabSession> makeSession(int count, bool reverse = false, int seed = 0)
{
    QList<AltTabWindow> windows;
    for (int i = 0; i < count; ++i) {
        AltTabWindow w;
        w.id = quint64(0x400000 + i);
        w.pid = 1000 + i % 3;
        w.appName = QStringLiteral("Application %1").arg(i % 3);
        w.appID = QStringLiteral("no-such-application-%1").arg(i % 3);
        w.title = i == 5 ? QString()
                         : QStringLiteral("Document %1 — a long title that is cut in the middle").arg(i);
        w.isAppHidden = i == 3;
        windows.push_back(w);
    }
    auto session = std::make_unique<AltTabSession>(AltTabSelection(windows, reverse),
                                                   AltTabLayout::make(count, 1920, 1080), 1.0, QPointF());
    for (int i = 0; i < count; ++i) {
        const quint64 id = quint64(0x400000 + i);
        if (i % 5 != 4)
            session->setPreview(id, picture(i % 2 ? QSize(160, 120) : QSize(133, 100), i + seed));
        if (i % 7 != 6)
            session->setIcon(id, icon(i + seed));
    }
    return session;
}

const QRect kArea(0, 0, 1920, 1080);

QImage render(AltTabPanel& panel)
{
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Runs the panel's frames until its fade and springs have come to rest (ten seconds of its time at most).
void settle(AltTabPanel& panel)
{
    for (int frame = 0; frame < 600 && (panel.isMoving() || panel.isFading()); ++frame)
        frames().advance(FrameTween::kFrameInterval);
}

void saveRenders(const QString& folder)
{
    const auto save = [&](const QString& name, const QImage& image) {
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    };
    {
        auto session = makeSession(20);
        AltTabPanel panel(clock(), frames(), desktop(), true);
        panel.show(*session, kArea);
        frameAfter(0.05);
        save(QStringLiteral("fade_half"), render(panel));
        settle(panel);
        save(QStringLiteral("rest"), render(panel));
        session->setSearching(true);
        session->changeSelection([](AltTabSelection& s) { s.applyQuery(QStringLiteral("Document 1")); });
        settle(panel);
        save(QStringLiteral("searching"), render(panel));
        session->changeSelection([](AltTabSelection& s) { s.applyQuery(QStringLiteral("nothing at all")); });
        settle(panel);
        save(QStringLiteral("empty"), render(panel));
        session->changeSelection([](AltTabSelection& s) { s.applyQuery(QString()); });
        settle(panel);
        {
            // A picture arriving for a window of the row that the card's lower edge cuts, drawn in place.
            session->setPreview(quint64(0x400000 + 18), picture(QSize(160, 100), 96));
            save(QStringLiteral("rest_in_place"), render(panel));
            AltTabPanel whole(clock(), frames(), desktop(), true);
            whole.show(*session, kArea);
            settle(whole);
            save(QStringLiteral("rest_whole"), render(whole));
            whole.close(false);
        }
        panel.close(false);
    }
    {
        auto session = makeSession(40, true);
        AltTabPanel panel(clock(), frames(), desktop(), true);
        panel.show(*session, kArea);
        settle(panel);
        save(QStringLiteral("scrolled"), render(panel));
        // Drawn again in place: a new picture in the first row shown, and others above it, out of view.
        session->setPreview(quint64(0x400000 + 24), picture(QSize(120, 160), 99));
        session->setPreview(quint64(0x400000 + 19), picture(QSize(160, 100), 98));
        session->setIcon(quint64(0x400000 + 18), icon(97));
        save(QStringLiteral("scrolled_in_place"), render(panel));
        AltTabPanel whole(clock(), frames(), desktop(), true);
        whole.show(*session, kArea);
        settle(whole);
        save(QStringLiteral("scrolled_whole"), render(whole));
        whole.close(false);
        panel.close(false);
    }
    {
        auto session = makeSession(20);
        AltTabPanel panel(clock(), frames(), desktop(), false);
        panel.show(*session, kArea);
        settle(panel);
        save(QStringLiteral("opaque"), render(panel));
        panel.close(false);
    }
}

// The first picture of an opening: the panel shown for a new session and painted once at rest.
void firstPicture(benchmark::State& state, bool again)
{
    auto session = makeSession(20);
    QImage target(QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    std::unique_ptr<AltTabPanel> panel = std::make_unique<AltTabPanel>(clock(), frames(), desktop(), true);
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!again)
            session = makeSession(20, false, ++seed); // other pictures each time: nothing drawn is of use
        session->setShown(false);
        state.ResumeTiming();
        panel->show(*session, kArea);
        frameAfter(1); // the fade's last frame
        if (target.size() != panel->size()) {
            target = QImage(panel->size(), QImage::Format_ARGB32_Premultiplied);
        }
        target.fill(Qt::transparent);
        panel->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        panel->close(false);
    }
}

void BM_FirstPictureOfNewWindows(benchmark::State& state)
{
    firstPicture(state, false);
}
BENCHMARK(BM_FirstPictureOfNewWindows)->Unit(benchmark::kMillisecond);

void BM_FirstPictureOfTheSameWindows(benchmark::State& state)
{
    firstPicture(state, true);
}
BENCHMARK(BM_FirstPictureOfTheSameWindows)->Unit(benchmark::kMillisecond);

// One frame of the entrance: the panel half faded in, drawn into a cleared store as the window's is.
void BM_FadeFrame(benchmark::State& state)
{
    auto session = makeSession(20);
    AltTabPanel panel(clock(), frames(), desktop(), true);
    panel.show(*session, kArea);
    frameAfter(0.05);
    QImage target(panel.size(), QImage::Format_ARGB32_Premultiplied);
    (void)render(panel);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        panel.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    panel.close(false);
}
BENCHMARK(BM_FadeFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv, saveRenders);
}
