// A window's fade drawn by the X server: the picture sent once, each frame scaled and faded by RENDER.
#include "platform/WindowPictureFade.h"
#include "platform/linux/X11RenderFade.h"
#include "support/TestSupport.h"
#include "x11/WindowPixels.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSurfaceFormat>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cmath>

using namespace lumrik;

namespace {

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A panel-like picture: clear margins around a translucent rounded card with an opaque bar.
QImage picture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34, 200));
    p.drawRoundedRect(QRectF(20, 16, size.width() - 40, size.height() - 32), 12, 12);
    p.fillRect(QRect(40, 30, 120, 20), QColor(230, 120, 40));
    return image;
}

// The picture as the program's own painting fades it: scaled about the centre, smooth, at opacity.
QImage painted(const QImage& picture, double scale, double opacity)
{
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.translate(picture.width() / 2.0, picture.height() / 2.0);
    p.scale(scale, scale);
    p.translate(-picture.width() / 2.0, -picture.height() / 2.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(opacity);
    p.drawImage(0, 0, picture);
    return out;
}

// The largest difference of one channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

struct FadeWindow {
    QWindow window;
    explicit FadeWindow(bool alpha) { test::showRasterWindow(window, alpha, QRect(0, 0, 240, 120)); }
};

std::optional<std::uint32_t> asProperty(double opacity)
{
    if (opacity >= 1)
        return std::nullopt;
    return std::uint32_t(std::lround(opacity * double(0xffffffffu)));
}

} // namespace

// At rest the window holds exactly the picture. Mid-fade it shows what the program's own painting would, up
// to the rounding of the two smooth scalers (2 levels of 255): with the opacity in the pixels, the picture
// scaled and faded; with the window's opacity, the picture scaled and the opacity on the window for the
// compositor to lay on (none at rest). Faded out, nothing shows. Around the scaled picture the window is
// clear.
TEST(WindowPictureFadeOnX, DrawsTheFadeOfThePictureOnTheServer)
{
    for (const auto opacity : {X11RenderFade::Opacity::InPixels, X11RenderFade::Opacity::OfTheWindow}) {
        const bool ofTheWindow = opacity == X11RenderFade::Opacity::OfTheWindow;
        SCOPED_TRACE(ofTheWindow ? "the window's opacity" : "the opacity in the pixels");
        FadeWindow panel(true);
        ASSERT_TRUE(test::waitUntil([&] { return panel.window.isExposed(); }));
        const auto fade =
            X11RenderFade::create(connection(), static_cast<xcb_window_t>(panel.window.winId()), opacity);
        ASSERT_TRUE(fade);
        EXPECT_EQ(fade->fadesTheWindow(), ofTheWindow);
        const QSize size = panel.window.size() * panel.window.devicePixelRatio();
        const QImage image = picture(size);
        fade->setPicture(image, QRect(QPoint(0, 0), size));

        fade->show(1, 1);
        EXPECT_TRUE(test::waitUntil([&] { return test::windowPixels(panel.window, size) == image; }));
        EXPECT_EQ(test::windowOpacity(panel.window), std::nullopt);

        struct Frame {
            double scale, opacity;
        };
        for (const Frame frame : {Frame{0.97, 0.5}, Frame{1, 0.3}, Frame{0.985, 0.9}, Frame{1, 1}}) {
            SCOPED_TRACE(testing::Message() << "scale " << frame.scale << ", opacity " << frame.opacity);
            fade->show(frame.scale, frame.opacity);
            const QImage expected = painted(image, frame.scale, ofTheWindow ? 1 : frame.opacity);
            QImage shown;
            EXPECT_TRUE(test::waitUntil([&] {
                shown = test::windowPixels(panel.window, size);
                return !shown.isNull() && largestDifference(shown, expected) <= 2;
            })) << largestDifference(shown, expected);
            EXPECT_EQ(test::windowOpacity(panel.window),
                      ofTheWindow ? asProperty(frame.opacity) : std::nullopt);
            // The margins stay clear, whatever the window showed before.
            EXPECT_EQ(shown.pixel(2, 2), 0u);
            EXPECT_EQ(shown.pixel(size.width() - 3, size.height() - 3), 0u);
        }
        fade->show(0.97, 0);
        if (ofTheWindow) {
            EXPECT_EQ(test::windowOpacity(panel.window), 0u);
        } else {
            EXPECT_TRUE(test::waitUntil([&] {
                const QImage shown = test::windowPixels(panel.window, size);
                return !shown.isNull() && shown == painted(image, 1, 0);
            }));
        }
    }
}

// A fade that ends mid-way leaves no opacity on the window: a window kept after it is seen whole.
TEST(WindowPictureFadeOnX, LeavesTheWindowOpaqueWhenItEnds)
{
    FadeWindow panel(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.window.isExposed(); }));
    auto fade = X11RenderFade::create(connection(), static_cast<xcb_window_t>(panel.window.winId()),
                                      X11RenderFade::Opacity::OfTheWindow);
    ASSERT_TRUE(fade);
    const QSize size = panel.window.size() * panel.window.devicePixelRatio();
    fade->setPicture(picture(size), QRect(QPoint(0, 0), size));
    fade->show(0.98, 0.4);
    EXPECT_EQ(test::windowOpacity(panel.window), asProperty(0.4));
    fade.reset();
    EXPECT_EQ(test::windowOpacity(panel.window), std::nullopt);
}

// Outside a Wayland session the compositor lays the opacity on.
TEST(WindowPictureFadeOnX, LeavesTheOpacityToTheCompositorOnAnX11Desktop)
{
    FadeWindow panel(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.window.isExposed(); }));
    const auto fade = makeWindowPictureFade(&panel.window);
    ASSERT_TRUE(fade);
    EXPECT_TRUE(fade->fadesTheWindow());
}

// Only what changed is sent again; a picture of another size is sent whole.
TEST(WindowPictureFadeOnX, SendsOnlyWhatChanged)
{
    FadeWindow panel(true);
    ASSERT_TRUE(test::waitUntil([&] { return panel.window.isExposed(); }));
    QString whyNot;
    const auto fade = X11RenderFade::create(connection(), static_cast<xcb_window_t>(panel.window.winId()),
                                            X11RenderFade::Opacity::InPixels, &whyNot);
    ASSERT_TRUE(fade) << whyNot.toStdString();
    const QSize size = panel.window.size() * panel.window.devicePixelRatio();
    QImage image = picture(size);
    fade->setPicture(image, QRegion());
    EXPECT_EQ(fade->sentBytes(), size.width() * size.height() * 4); // the first is sent whole

    const QRect changed(100, 60, 30, 10);
    {
        QPainter p(&image);
        p.fillRect(changed, QColor(10, 90, 220));
    }
    fade->setPicture(image, changed);
    EXPECT_EQ(fade->sentBytes(), size.width() * size.height() * 4 + changed.width() * changed.height() * 4);
    fade->show(1, 1);
    EXPECT_TRUE(test::waitUntil([&] { return test::windowPixels(panel.window, size) == image; }));

    const QImage larger = picture(size + QSize(10, 0));
    fade->setPicture(larger, changed);
    EXPECT_EQ(fade->sentBytes(), size.width() * size.height() * 4 + changed.width() * changed.height() * 4 +
                                     larger.width() * larger.height() * 4);
}

// A window without an alpha channel (no compositor) gets no fade: it could not show one.
TEST(WindowPictureFadeOnX, IsRefusedForAnOpaqueWindow)
{
    FadeWindow panel(false);
    ASSERT_TRUE(test::waitUntil([&] { return panel.window.isExposed(); }));
    QString whyNot;
    EXPECT_FALSE(X11RenderFade::create(connection(), static_cast<xcb_window_t>(panel.window.winId()),
                                       X11RenderFade::Opacity::OfTheWindow, &whyNot));
    EXPECT_FALSE(whyNot.isEmpty());
    EXPECT_FALSE(makeWindowPictureFade(nullptr));
}
