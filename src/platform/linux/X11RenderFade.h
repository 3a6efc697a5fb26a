#pragma once

#include "platform/WindowPictureFade.h"

#include <QSize>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

namespace lumrik {

// A window's fade drawn by the X server's RENDER extension, on the program's own connection (its requests
// keep their order with the toolkit's). The picture lives in a pixmap of the server's; the scale is the
// picture's transform, and a frame is one composite of it onto the window (a source composite: the window is
// clear around the scaled picture), so a compositor never sees half a frame.
//
// The opacity is either the window's (OfTheWindow: _NET_WM_WINDOW_OPACITY, which the compositor applies as it
// draws the window anyway, and the picture is laid down whole) or the pixels' (InPixels: for compositors that
// may not read the property). In the pixels, a faded frame is drawn in a second pixmap of the server's
// (cleared, then the picture laid over it through a one-pixel mask holding the opacity) and copied onto the
// window: laying over a clear pixmap gives the pixels a source composite would, through the X server's fast
// scaled paths (a scaled source composite through a mask takes its slowest, pixel by pixel).
class X11RenderFade final : public WindowPictureFade {
public:
    enum class Opacity { OfTheWindow, InPixels };
    // Null when the connection lacks RENDER 0.6 (transforms and filters), the window is not there, or its
    // pixels are not 32-bit ARGB in this machine's byte order; whyNot tells which.
    static std::unique_ptr<X11RenderFade> create(xcb_connection_t* connection, xcb_window_t window,
                                                 Opacity opacity, QString* whyNot = nullptr);
    ~X11RenderFade() override;
    X11RenderFade(const X11RenderFade&) = delete;
    X11RenderFade& operator=(const X11RenderFade&) = delete;

    void setPicture(const QImage& picture, const QRegion& changed) override;
    void show(double scale, double opacity) override;
    bool fadesTheWindow() const override { return opacity_ == Opacity::OfTheWindow; }

    // Requests of a frame's composite: how many frames were shown, and how many bytes of pixels were sent.
    int frames() const { return frames_; }
    std::int64_t sentBytes() const { return sentBytes_; }

private:
    struct Formats {
        std::uint32_t argb = 0;  // 32-bit ARGB, the picture's
        std::uint32_t alpha = 0; // 8-bit alpha, the mask's
        std::uint32_t window = 0;
    };
    X11RenderFade(xcb_connection_t* connection, xcb_window_t window, const Formats& formats, Opacity opacity);
    void setWindowOpacity(double opacity);
    void release();
    void allocate(const QSize& size);
    void send(const QImage& picture, const QRect& rect);

    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = 0;
    Formats formats_;
    Opacity opacity_;
    xcb_atom_t opacityAtom_ = XCB_ATOM_NONE;
    double windowOpacity_ = 1; // the window's _NET_WM_WINDOW_OPACITY as last set (1: none)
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
