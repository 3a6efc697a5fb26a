#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QSurfaceFormat>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace lumrik::test {

// The window's shape of kind as the server has it, asked over connection c.
inline QRegion serverShape(xcb_connection_t* c, xcb_window_t window, xcb_shape_sk_t kind)
{
    auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, kind), nullptr);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    std::free(reply);
    return region;
}

// A 32-bit window's pixels as the X server holds them, read on the program's own connection (null when the
// server does not answer).
inline QImage windowPixels(QWindow& window, QSize size)
{
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window.winId()), 0, 0,
                      static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), ~0u),
        nullptr);
    if (!reply)
        return {};
    QImage image;
    if (xcb_get_image_data_length(reply) >= size.width() * size.height() * 4)
        image = QImage(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4,
                       QImage::Format_ARGB32_Premultiplied)
                    .copy();
    std::free(reply);
    return image;
}

// The window's _NET_WM_WINDOW_OPACITY, which a compositor lays on as it draws the window (0 clear to
// 0xffffffff opaque), or nothing when the window has none.
inline std::optional<std::uint32_t> windowOpacity(const QWindow& window)
{
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    static constexpr char kName[] = "_NET_WM_WINDOW_OPACITY";
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return std::nullopt;
    auto* reply = xcb_get_property_reply(c,
                                         xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()),
                                                          atom->atom, XCB_ATOM_CARDINAL, 0, 1),
                                         nullptr);
    std::free(atom);
    std::optional<std::uint32_t> opacity;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_property_value(reply), 4);
        opacity = value;
    }
    std::free(reply);
    return opacity;
}

// Shows window as a frameless raster window outside the window manager's hands at geometry, with an alpha
// channel (a 32-bit visual) or without.
inline void showRasterWindow(QWindow& window, bool alpha, const QRect& geometry)
{
    window.setSurfaceType(QSurface::RasterSurface);
    if (alpha) {
        QSurfaceFormat format = window.format();
        format.setAlphaBufferSize(8);
        window.setFormat(format);
    }
    window.setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    window.setGeometry(geometry);
    window.show();
}

} // namespace lumrik::test
