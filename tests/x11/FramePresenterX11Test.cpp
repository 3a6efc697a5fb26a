// Frames of a Qt window on a real X server: the window's own pixels, shown through shared memory.
#include "platform/FramePresenter.h"
#include "platform/FramePresenterBackingStore.h"
#include "platform/linux/X11ShmPresenter.h"
#include "support/TestSupport.h"
#include "x11/WindowPixels.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSurfaceFormat>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace lumrik;

namespace {

// The image with every pixel's alpha set: the premultiplied colour over black a window of depth 24 shows.
QImage opaque(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xff000000u;
    }
    return image;
}

// The window's pixels as the server holds them (alpha as the window keeps it: none at depth 24).
QImage serverPixels(QWindow& window, QSize size, bool alpha)
{
    const QImage image = test::windowPixels(window, size);
    return alpha || image.isNull() ? image : opaque(image);
}

} // namespace

// Whether the server Qt reached has shared memory.
bool serverHasSharedMemory()
{
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto* reply = xcb_query_extension_reply(c, xcb_query_extension(c, 7, "MIT-SHM"), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

// A window with an alpha channel in its format gets a 32-bit visual and shows its alpha; one without shows
// the premultiplied colour over black. Qt draws nothing of its own over the frames. The presenter reaches
// the display Qt reached, whatever $DISPLAY says now. A server without MIT-SHM (x11.no_shared_memory) gets
// the backing store's presenter, with the same pixels.
TEST(FramePresenterOnX, ShowsTheWindowsFramesThroughSharedMemory)
{
    const bool sharedMemory = serverHasSharedMemory();
    const QByteArray display = qgetenv("DISPLAY");
    for (const bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
        QWindow window;
        test::showRasterWindow(window, alpha, QRect(0, 0, 320, 120));
        ASSERT_TRUE(test::waitUntil([&] { return window.isExposed(); }));
        qputenv("DISPLAY", ":9999");
        const auto presenter = makeFramePresenter(&window);
        qputenv("DISPLAY", display);
        if (sharedMemory) {
            const auto* shared = dynamic_cast<const X11ShmPresenter*>(presenter.get());
            ASSERT_TRUE(shared);
            EXPECT_EQ(shared->depth(), alpha ? 32 : 24);
        } else {
            ASSERT_TRUE(dynamic_cast<const BackingStoreFramePresenter*>(presenter.get()));
        }

        const QSize size = window.size() * window.devicePixelRatio();
        QImage* image = presenter->beginFrame(QRect(QPoint(0, 0), size));
        ASSERT_EQ(image->size(), size);
        {
            QPainter painter(image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(image->rect(), Qt::transparent);
            painter.fillRect(QRect(40, 0, 240, 100), QColor(20, 200, 90, 160));
        }
        const QImage frame = *image;
        presenter->endFrame();
        const QImage shown = alpha ? frame : opaque(frame);
        EXPECT_TRUE(test::waitUntil([&] { return serverPixels(window, size, alpha) == shown; }));
    }
}
