// The shared-memory presenter against X servers of the test's own (Xvfb, with and without MIT-SHM), read
// back with GetImage on a second connection; the backing-store presenter on the offscreen platform.
#include "platform/linux/X11ShmPresenter.h"
#include "platform/FramePresenterBackingStore.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <csignal>
#include <signal.h>
#include <unistd.h>

namespace lumrik {
namespace {

// An Xvfb of the test's own; display() is empty when none could be started.
class XServer {
public:
    explicit XServer(const QStringList& extra = {})
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        // A server whose number was taken over by another starting at the same moment turns clients away:
        // another one is started.
        for (int attempt = 0; attempt < 3 && display_.isEmpty(); ++attempt) {
            start(extra);
            if (!display_.isEmpty() && !answers()) {
                stop();
                display_.clear();
            }
        }
    }
    ~XServer() { stop(); }
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }
    QByteArray display() const { return display_; }
    // Stops the server (it reads no request) or lets it go on.
    void pause(bool paused)
    {
        if (process_.processId() > 0)
            ::kill(static_cast<pid_t>(process_.processId()), paused ? SIGSTOP : SIGCONT);
    }

private:
    void start(const QStringList& extra)
    {
        process_.setProgram(QStringLiteral("Xvfb"));
        process_.setArguments(QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                          QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("640x480x24")} +
                              extra);
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start();
        QByteArray number;
        test::waitUntil(
            [&] {
                number += process_.readAllStandardOutput();
                return number.contains('\n') || process_.state() == QProcess::NotRunning;
            },
            30000);
        if (number.contains('\n'))
            display_ = ':' + number.trimmed();
    }
    bool answers() const
    {
        xcb_connection_t* c = xcb_connect(display_.constData(), nullptr);
        const bool ok = !xcb_connection_has_error(c);
        xcb_disconnect(c);
        return ok;
    }

    QProcess process_;
    QByteArray display_;
};

template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, &std::free};
}

// The image with every pixel's alpha set: a premultiplied colour over black, as a window of depth 24 shows
// it.
QImage opaque(const QImage& image)
{
    QImage result = image.copy();
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            row[x] |= 0xff000000u;
    }
    return result;
}

// A test's own connection to a server, with a mapped override-redirect window of the given depth.
struct Client {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;

    Client(const QByteArray& display, std::uint8_t depth, QSize size)
    {
        if (display.isEmpty())
            return;
        c = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(c))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_visualid_t visual = screen->root_visual;
        xcb_colormap_t colormap = XCB_COPY_FROM_PARENT;
        if (depth != screen->root_depth) {
            visual = 0;
            for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual; xcb_depth_next(&d)) {
                if (d.data->depth == depth && xcb_depth_visuals_length(d.data) > 0)
                    visual = xcb_depth_visuals(d.data)[0].visual_id;
            }
            if (!visual)
                return;
            colormap = xcb_generate_id(c);
            xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
        }
        window = xcb_generate_id(c);
        const std::uint32_t values[] = {0, 0, 1, colormap};
        xcb_create_window(c, depth, window, screen->root, 0, 0, static_cast<std::uint16_t>(size.width()),
                          static_cast<std::uint16_t>(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT |
                              (colormap != XCB_COPY_FROM_PARENT ? XCB_CW_COLORMAP : 0),
                          values);
        xcb_map_window(c, window);
        owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the map is done
    }
    ~Client()
    {
        if (c)
            xcb_disconnect(c);
    }
    void resize(QSize size)
    {
        const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width()),
                                        static_cast<std::uint32_t>(size.height())};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    // The window's pixels as the server holds them; depth 24 reads as opaque.
    QImage read(QSize size, std::uint8_t depth) const
    {
        auto reply = owned(xcb_get_image_reply(c,
                                               xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                             static_cast<std::uint16_t>(size.width()),
                                                             static_cast<std::uint16_t>(size.height()), ~0u),
                                               nullptr));
        if (!reply || xcb_get_image_data_length(reply.get()) < size.width() * size.height() * 4)
            return {};
        QImage image(xcb_get_image_data(reply.get()), size.width(), size.height(), size.width() * 4,
                     QImage::Format_ARGB32_Premultiplied);
        return depth == 24 ? opaque(image) : image.copy();
    }
};

// A server of the test's own with a mapped window of depth and size, and a presenter for the window.
struct Stage {
    XServer server;
    Client client;
    std::unique_ptr<X11ShmPresenter> presenter;
    QString whyNot;

    Stage(std::uint8_t depth, QSize size) : client(server.display(), depth, size)
    {
        if (client.window)
            presenter = X11ShmPresenter::create(server.display(), client.window, &whyNot);
    }
};

#define LUMRIK_SET_STAGE(stage)                                                                              \
    if ((stage).server.display().isEmpty())                                                                  \
        GTEST_SKIP() << "no Xvfb";                                                                           \
    ASSERT_TRUE((stage).presenter) << (stage).whyNot.toStdString()

// What a server shows of a premultiplied frame: the colour over black on a window without alpha.
QImage asShown(const QImage& frame, std::uint8_t depth)
{
    return depth == 24 ? opaque(frame) : frame;
}

void paint(QImage* image, QImage* model, const QRect& rect, QColor colour)
{
    for (QImage* target : {image, model}) {
        QPainter painter(target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, colour);
    }
}

// The SysV segments this process created that still exist, with whether each is marked for removal.
std::vector<bool> ownSegmentsMarkedForRemoval()
{
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    std::vector<bool> marked;
    if (!table.open(QIODevice::ReadOnly))
        return marked;
    table.readLine();
    const QByteArray self = QByteArray::number(getpid());
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        if (fields.size() > 4 && fields[4] == self)
            marked.push_back((fields[2].toInt(nullptr, 8) & 01000) != 0);
    }
    return marked;
}

class X11ShmPresenterTest : public ::testing::TestWithParam<int> {};

// Frames drawn in turn into the two buffers read back as drawn, each begun with the last frame's pixels;
// large damage goes through shared memory, small damage over the socket; a resize starts transparent.
TEST_P(X11ShmPresenterTest, FramesShowInTurnWithTheDamageCarriedForward)
{
    const auto depth = static_cast<std::uint8_t>(GetParam());
    QSize size(200, 120);
    Stage stage(depth, size);
    LUMRIK_SET_STAGE(stage);
    Client& client = stage.client;
    auto& presenter = stage.presenter;
    EXPECT_EQ(presenter->depth(), depth);

    QImage model(size, QImage::Format_ARGB32_Premultiplied);
    model.fill(Qt::transparent);
    const auto shows = [&](const QImage& expected) {
        QImage last;
        const bool same =
            test::waitUntil([&] { return (last = client.read(size, depth)) == asShown(expected, depth); });
        return same;
    };
    struct Step {
        QRect damage;
        QColor colour;
    };
    const QColor halfRed = QColor::fromRgba(qPremultiply(qRgba(255, 0, 0, 128)));
    const std::vector<Step> steps = {
        {QRect(0, 0, 200, 120), halfRed},           // 96,000 bytes: shared memory
        {QRect(20, 10, 160, 110), Qt::blue},        // 70,400 bytes: shared memory
        {QRect(0, 0, 20, 20), Qt::green},           // small: over the socket
        {QRect(150, 100, 50, 20), Qt::transparent}, // small, at the far corner
    };
    for (const Step& step : steps) {
        QImage* image = presenter->beginFrame(step.damage);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->size(), size);
        EXPECT_EQ(*image, model) << "the back buffer does not hold the last frame before " << step.damage.x();
        // A caller that keeps a copy of the frame (a cached picture) makes the painting detach the image
        // from the shared memory: what it paints is shown all the same.
        const QImage kept = *image;
        paint(image, &model, step.damage, step.colour);
        presenter->endFrame();
        EXPECT_EQ(kept.size(), size);
        EXPECT_TRUE(shows(model)) << "frame damaging " << step.damage.x() << "," << step.damage.y();
    }
    EXPECT_EQ(presenter->counts().waits, 0) << "a buffer the server had read was waited for";
    EXPECT_EQ(presenter->counts().frames, 4);
    EXPECT_EQ(presenter->counts().sharedPuts, 2);
    EXPECT_EQ(presenter->counts().plainPuts, 2);

    // Back to back, each frame overlapping the last (the buffer put last is drawn again right away): no
    // frame is torn and none lost; a damage of several rectangles shows whole.
    for (int i = 0; i < 30; ++i) {
        const QRect moving(i * 3, (i * 2) % 20, 140, 100);
        QRegion damage(moving);
        damage += QRect(190, i % 100, 10, 20);
        QImage* image = presenter->beginFrame(damage);
        ASSERT_EQ(*image, model) << "frame " << i;
        paint(image, &model, moving, QColor::fromRgb(i * 8, 255 - i * 8, 40));
        paint(image, &model, QRect(190, i % 100, 10, 20), Qt::white);
        presenter->endFrame();
    }
    EXPECT_TRUE(shows(model));

    size = QSize(260, 140);
    client.resize(size);
    presenter->resize(size);
    model = QImage(size, QImage::Format_ARGB32_Premultiplied);
    model.fill(Qt::transparent);
    QImage* image = presenter->beginFrame(QRect(QPoint(0, 0), size));
    ASSERT_EQ(*image, model) << "a resized presenter starts transparent";
    paint(image, &model, QRect(30, 30, 200, 100), Qt::yellow);
    presenter->endFrame();
    EXPECT_TRUE(shows(model));
    EXPECT_TRUE(presenter->usesSharedMemory());

    // An image of another size put in the presenter's place is not shown, and the next frame begins with
    // the last frame's pixels; one of another format is shown converted.
    *presenter->beginFrame(QRect(0, 0, 50, 50)) = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
    presenter->endFrame();
    image = presenter->beginFrame(QRect(0, 0, 50, 50));
    ASSERT_EQ(*image, model);
    *image = image->convertToFormat(QImage::Format_RGB32);
    paint(image, &model, QRect(0, 0, 50, 50), Qt::cyan);
    presenter->endFrame();
    EXPECT_TRUE(shows(model));
}

// A frame of several rectangles (the closed wings either side of the housing) is one put, which leaves what
// lies between them as the window shows it, even where another client drew since the last frame; a frame
// that paints all of its damage over begins with the last frame everywhere else, and what it paints over
// is not copied first.
TEST_P(X11ShmPresenterTest, AFrameOfSeveralRectanglesIsOnePutAndARepaintCopiesOnlyAroundIt)
{
    const auto depth = static_cast<std::uint8_t>(GetParam());
    const QSize size(300, 60);
    Stage stage(depth, size);
    LUMRIK_SET_STAGE(stage);
    Client& client = stage.client;
    auto& presenter = stage.presenter;
    QImage frames(size, QImage::Format_ARGB32_Premultiplied); // what the presenter drew
    frames.fill(Qt::transparent);
    const auto shows = [&](const QImage& expected) {
        return test::waitUntil([&] { return client.read(size, depth) == asShown(expected, depth); });
    };
    QImage window = frames; // what the window shows
    const auto paintBoth = [&](QImage* drawn, const QRect& rect, QColor colour) {
        paint(drawn, &frames, rect, colour);
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, colour);
    };

    QImage* image = presenter->beginFrame(QRect(QPoint(0, 0), size));
    paintBoth(image, QRect(QPoint(0, 0), size), Qt::blue);
    presenter->endFrame();
    ASSERT_TRUE(shows(window));

    // The test's own client paints the housing between the wings red.
    const QRect housing(100, 0, 100, 60);
    const std::uint32_t red = depth == 24 ? 0xff0000u : 0xffff0000u;
    const xcb_gcontext_t gc = xcb_generate_id(client.c);
    xcb_create_gc(client.c, gc, client.window, XCB_GC_FOREGROUND, &red);
    const xcb_rectangle_t fill{static_cast<std::int16_t>(housing.x()), static_cast<std::int16_t>(housing.y()),
                               static_cast<std::uint16_t>(housing.width()),
                               static_cast<std::uint16_t>(housing.height())};
    xcb_poly_fill_rectangle(client.c, client.window, gc, 1, &fill);
    owned(xcb_get_input_focus_reply(client.c, xcb_get_input_focus(client.c), nullptr));
    {
        QPainter painter(&window);
        painter.fillRect(housing, QColor(Qt::red));
    }
    ASSERT_TRUE(shows(window));

    const X11ShmPresenter::Counts before = presenter->counts();
    QRegion wings(QRect(20, 10, 60, 30));
    wings += QRect(220, 10, 60, 30);
    image = presenter->beginFrame(wings);
    ASSERT_EQ(*image, frames);
    for (const QRect& wing : wings)
        paintBoth(image, wing, Qt::green);
    presenter->endFrame();
    EXPECT_TRUE(shows(window)) << "the housing was drawn over";
    EXPECT_EQ(presenter->counts().sharedPuts + presenter->counts().plainPuts,
              before.sharedPuts + before.plainPuts + 1);

    // This buffer last showed the first frame (all blue): around the damage it is brought up to the wings.
    const QRect repainted(0, 0, 150, 60);
    image = presenter->beginRepaintingFrame(repainted);
    ASSERT_TRUE(image);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QPoint at(x, y);
            if (!repainted.contains(at))
                ASSERT_EQ(image->pixel(at), frames.pixel(at)) << x << "," << y;
        }
    }
    EXPECT_EQ(image->pixel(30, 20), QColor(Qt::blue).rgba()) << "the wing under the repaint was copied first";
    paintBoth(image, repainted, Qt::yellow);
    presenter->endFrame();
    EXPECT_TRUE(shows(window));
}

INSTANTIATE_TEST_SUITE_P(Depths, X11ShmPresenterTest, ::testing::Values(24, 32),
                         [](const ::testing::TestParamInfo<int>& depth) {
                             return "depth" + std::to_string(depth.param);
                         });

// The segments are marked for removal while in use and gone with the presenter, also when the server
// ended first; frames after the server's end neither block nor crash.
TEST(X11ShmPresenter, LeavesNoSegmentBehindWhenTheServerEnds)
{
    const std::size_t before = ownSegmentsMarkedForRemoval().size();
    const QSize size(640, 260);
    Stage stage(24, size);
    LUMRIK_SET_STAGE(stage);
    auto& presenter = stage.presenter;
    const std::vector<bool> marked = ownSegmentsMarkedForRemoval();
    ASSERT_EQ(marked.size(), before + X11ShmPresenter::kBuffers);
    for (std::size_t i = before; i < marked.size(); ++i)
        EXPECT_TRUE(marked[i]) << "segment " << i << " is not marked for removal";

    presenter->beginFrame(QRect(QPoint(0, 0), size))->fill(Qt::red);
    presenter->endFrame();
    stage.server.stop();
    for (int i = 0; i < 4; ++i) {
        QImage* image = presenter->beginFrame(QRect(0, 0, 300, 200));
        ASSERT_TRUE(image);
        image->fill(Qt::blue);
        presenter->endFrame();
    }
    presenter->resize(QSize(320, 100));
    presenter.reset();
    EXPECT_EQ(ownSegmentsMarkedForRemoval().size(), before);
}

// A server that has not read the buffer wanted is waited for, at most as long as the limit, and counted;
// once it reads again the frames show whole.
TEST(X11ShmPresenter, WaitsForAStalledServerOnlyUpToItsLimit)
{
    const QSize size(300, 200);
    Stage stage(24, size);
    LUMRIK_SET_STAGE(stage);
    auto& presenter = stage.presenter;
    presenter->setReadWaitLimit(std::chrono::milliseconds(0));
    QImage model(size, QImage::Format_ARGB32_Premultiplied);
    model.fill(Qt::transparent);

    stage.server.pause(true);
    const std::vector<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (const QColor& colour : colours) {
        paint(presenter->beginFrame(QRect(QPoint(0, 0), size)), &model, QRect(QPoint(0, 0), size), colour);
        presenter->endFrame();
    }
    EXPECT_EQ(presenter->counts().waits, 1) << "only the third frame wants a buffer the server has not read";
    EXPECT_EQ(presenter->counts().timeouts, 1);
    stage.server.pause(false);
    EXPECT_TRUE(test::waitUntil([&] { return stage.client.read(size, 24) == opaque(model); }));
}

// A window destroyed under the presenter: the server refuses the puts and sends no completion, and no
// frame waits for one.
TEST(X11ShmPresenter, ARefusedPutIsNotWaitedFor)
{
    const QSize size(300, 200);
    Stage stage(24, size);
    LUMRIK_SET_STAGE(stage);
    stage.presenter->setReadWaitLimit(std::chrono::seconds(10));
    xcb_destroy_window(stage.client.c, stage.client.window);
    owned(xcb_get_input_focus_reply(stage.client.c, xcb_get_input_focus(stage.client.c), nullptr));
    for (int i = 0; i < 4; ++i) {
        stage.presenter->beginFrame(QRect(QPoint(0, 0), size))->fill(Qt::red);
        stage.presenter->endFrame();
    }
    stage.presenter->beginFrame(QRect(QPoint(0, 0), size));
    EXPECT_EQ(stage.presenter->counts().timeouts, 0);
}

// Where shared memory cannot serve, there is no presenter and a reason: a server without MIT-SHM, a display
// reached over TCP, a window that is not there.
TEST(X11ShmPresenter, RefusesWhatSharedMemoryCannotServe)
{
    XServer plain({QStringLiteral("-extension"), QStringLiteral("MIT-SHM")});
    if (plain.display().isEmpty())
        GTEST_SKIP() << "no Xvfb";
    Client client(plain.display(), 24, QSize(64, 64));
    QString whyNot;
    EXPECT_FALSE(X11ShmPresenter::create(plain.display(), client.window, &whyNot));
    EXPECT_TRUE(whyNot.contains(QLatin1String("MIT-SHM"))) << whyNot.toStdString();

    XServer server;
    Client other(server.display(), 24, QSize(64, 64));
    EXPECT_FALSE(X11ShmPresenter::create(server.display(), other.window + 1000, &whyNot));
    EXPECT_TRUE(whyNot.contains(QLatin1String("not there"))) << whyNot.toStdString();
    EXPECT_TRUE(X11ShmPresenter::create(server.display(), other.window, &whyNot));

    EXPECT_FALSE(X11ShmPresenter::create("localhost" + server.display(), other.window, &whyNot));
    EXPECT_TRUE(whyNot.contains(QLatin1String("local socket"))) << whyNot.toStdString();
    const std::vector<std::pair<QByteArray, bool>> names = {
        {":0", true},
        {":12.1", true},
        {"unix:3", true},
        {"localhost:10.0", false},
        {"example.org:0", false},
        {"[::1]:0", false},
        {"no display", false},
    };
    for (const auto& [name, local] : names)
        EXPECT_EQ(X11ShmPresenter::isLocalDisplay(name), local) << name.toStdString();
}

// Without X11 the frames go through the backing store: each frame keeps the pixels of the last one, and
// what it shows is the presenter's image.
TEST(BackingStoreFramePresenter, KeepsTheLastFrameAndShowsTheDamage)
{
    QWindow window;
    window.setSurfaceType(QSurface::RasterSurface);
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return window.isExposed(); }));
    BackingStoreFramePresenter presenter(&window);
    const QSize size = window.size() * window.devicePixelRatio();
    QImage model(size, QImage::Format_ARGB32_Premultiplied);
    model.fill(Qt::transparent);
    for (const auto& [rect, colour] :
         std::vector<std::pair<QRect, QColor>>{{QRect(QPoint(0, 0), size), Qt::red},
                                               {QRect(10, 10, 30, 20), Qt::blue},
                                               {QRect(100, 60, 20, 20), Qt::green}}) {
        QImage* image = presenter.beginFrame(rect);
        ASSERT_EQ(*image, model);
        paint(image, &model, rect, colour);
        presenter.endFrame();
    }
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, model);
}

} // namespace
} // namespace lumrik
