#pragma once

#include "platform/WindowPictureFade.h"

#include <QSize>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

namespace lumrik {

// A window's fade drawn by the X server's RENDER extension, on the program's own connection (its requests
// keep their order with the toolkit's). The picture lives in a pixmap of the server's. A frame at rest (full
// size, opaque) is one copy of the picture onto the window; any other frame is drawn in a second pixmap of
// the server's (cleared, then the picture laid over it through a one-pixel mask holding the opacity, with the
// scale as the picture's transform) and copied onto the window in one request, so a compositor never sees
// half a frame. Laying over a clear pixmap gives the pixels a source composite would, through the X server's
// fast scaled paths (a scaled source composite through a mask takes its slowest, pixel by pixel).
class X11RenderFade final : public WindowPictureFade {
public:
    // Null when the connection lacks RENDER 0.6 (transforms and filters), the window is not there, or its
    // pixels are not 32-bit ARGB in this machine's byte order; whyNot tells which.
    static std::unique_ptr<X11RenderFade> create(xcb_connection_t* connection, xcb_window_t window,
                                                 QString* whyNot = nullptr);
    ~X11RenderFade() override;
    X11RenderFade(const X11RenderFade&) = delete;
    X11RenderFade& operator=(const X11RenderFade&) = delete;

    void setPicture(const QImage& picture, const QRegion& changed) override;
    void show(double scale, double opacity) override;

    // Requests of a frame's composite: how many frames were shown, and how many bytes of pixels were sent.
    int frames() const { return frames_; }
    std::int64_t sentBytes() const { return sentBytes_; }

private:
    struct Formats {
        std::uint32_t argb = 0;  // 32-bit ARGB, the picture's
        std::uint32_t alpha = 0; // 8-bit alpha, the mask's
        std::uint32_t window = 0;
    };
    X11RenderFade(xcb_connection_t* connection, xcb_window_t window, const Formats& formats);
    void release();
    void allocate(const QSize& size);
    void send(const QImage& picture, const QRect& rect);

    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = 0;
    Formats formats_;
    std::uint32_t windowPicture_ = 0;
    std::uint32_t maskPixmap_ = 0;
    std::uint32_t mask_ = 0;
    std::uint32_t pixmap_ = 0;
    std::uint32_t picture_ = 0;
    std::uint32_t framePixmap_ = 0; // where a faded or scaled frame is drawn before it is shown
    std::uint32_t frame_ = 0;
    std::uint32_t gc_ = 0;
    QSize size_;
    double scale_ = 1; // the picture's transform now
    int frames_ = 0;
    std::int64_t sentBytes_ = 0;
};

} // namespace lumrik
