#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include <memory>

class QWindow;

namespace lumrik {

// Shows a window's frames drawn by the program itself, without a widget backing store.
//
// A caller draws a frame between beginFrame() and endFrame(), touching only the damaged part; the presenter
// keeps the rest of the image as the last frame left it. After resize() the image is transparent and the
// next frame repaints all of it. The image stays the presenter's and may share its pixels with the display
// server: a picture of a frame kept for later is taken with QImage::copy() (a plain copy would share
// pixels the presenter overwrites).
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The image to draw the next frame into (premultiplied ARGB32, device pixels, window size). Its pixels
    // are those of the last presented frame (the presenter brings the back buffer up to date), so a caller
    // repaints only what it damages.
    virtual QImage* beginFrame(const QRegion& damage) = 0;
    // The same for a frame that paints over every pixel of damage (none of them blends with what was
    // there): only the pixels outside damage need to be those of the last frame.
    virtual QImage* beginRepaintingFrame(const QRegion& damage) { return beginFrame(damage); }
    // Shows the frame begun last; only `damage` changed. Never blocks on the server. (An expose is
    // answered with beginFrame(exposed) and endFrame() alone: the image holds the frame already.)
    virtual void endFrame() = 0;
    virtual void resize(const QSize& devicePixels) = 0;
};

// A presenter for this QWindow: X11 shared memory when the server has it, else a QBackingStore-based one.
// The window is created here if it has no native window yet. On X11 its pixels go to the window as they
// are: a window with an alpha channel in its format (QSurfaceFormat::setAlphaBufferSize(8), for a
// compositing desktop) shows the alpha, one without shows the premultiplied colour over black. A presenter
// serves the native window it was made for: after QWindow::destroy() and create() (another visual when a
// compositor starts or ends) a new one is made. Null for a null window.
std::unique_ptr<FramePresenter> makeFramePresenter(QWindow* window);

} // namespace lumrik
