#pragma once

#include <QImage>
#include <QRegion>

#include <memory>

class QWindow;

namespace lumrik {

// A window's picture laid down by the display server, faded and scaled about the window's centre: the
// picture's pixels are sent once (and again only where they changed) and each frame of a fade is a few
// small requests, drawn by the server. The window's own pixels are those of the last frame; what draws the
// window otherwise (its backing store) is not told.
class WindowPictureFade {
public:
    virtual ~WindowPictureFade() = default;
    // Takes over the pixels of picture (premultiplied ARGB32, the window's size in device pixels) within
    // changed; a picture of another size than the last is taken whole.
    virtual void setPicture(const QImage& picture, const QRegion& changed) = 0;
    // Shows the picture scaled by scale about the window's centre at opacity (0 to 1); the window is clear
    // around it. Never waits for the server.
    virtual void show(double scale, double opacity) = 0;
    // Whether the opacity is the window's own, laid on by the compositor as it draws the window, rather than
    // the pixels': whatever else draws the window during a fade then draws it opaque.
    virtual bool fadesTheWindow() const = 0;
};

// A fade for this QWindow's native window, or null where the display cannot draw one (not X11, no RENDER
// extension, or a window without an alpha channel: only a composited window fades). On an X11 desktop the
// compositor lays the opacity on (_NET_WM_WINDOW_OPACITY); in a Wayland session, whose compositors need not
// read that property of X11 windows, the opacity is in the pixels. A fade serves the
// native window it was made for: after QWindow::destroy() and create() a new one is made.
std::unique_ptr<WindowPictureFade> makeWindowPictureFade(QWindow* window);

} // namespace lumrik
