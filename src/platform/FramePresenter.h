#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

namespace lumrik {

// Shows the frames a window draws itself: the caller begins a frame for the area it changes, draws into
// the image it gets, and ends it. GUI thread only.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The image to draw the next frame into (window size), or nothing when the window cannot show a frame
    // now. Its pixels are those of the last presented frame, so a caller repaints only what it damages.
    virtual QImage* beginFrame(const QRegion& damage) = 0;
    // Shows the frame begun last; only its damage changed. Never blocks on the display server.
    virtual void endFrame() = 0;
    virtual void resize(const QSize& devicePixels) = 0;
};

} // namespace lumrik
