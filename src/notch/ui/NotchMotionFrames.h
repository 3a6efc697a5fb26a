#pragma once

#include "common/ui/MotionSurface.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include <functional>

class QWidget;

namespace lumrik {

// Shows the notch's own motion (opening, closing) on its window's motion surface: while the notch moves,
// the window's widget repaints are held and each frame is composed straight from the pictures the notch
// keeps (its shadowed outline, its black body, the moving pages' snapshots, the top line), with one
// present per frame and nothing drawn beyond the notch's area of this frame and the last. No widget is
// painted for such a frame. A frame whose notch shows anything else (a banner, a flying cover, the glass,
// a page at rest) is left to the widgets, and so is the rest of that motion. At rest the widgets take
// over: the window repaints all that the motion covered, which is what the last frame showed where
// nothing moved since. The window's store is left as the widgets painted it meanwhile; an exposure of
// the growing shape in the middle of a motion is answered by the next frame. A window without a surface, or
// one at another pixel ratio than 1, keeps the widgets' repaints. GUI thread only.
class NotchMotionFrames final : public QObject, private MotionSurface::Layer {
public:
    struct Picture {
        // What the view draws now, in its own coordinates.
        std::function<QRect()> area;
        // Everything the view shows now is drawn by compose.
        std::function<bool()> composable;
        // Draws the view's frame over the painter's device (not transformed; the view's top-left at
        // origin), over pixels cleared to transparency.
        std::function<void(QPainter&, const QPoint& origin)> compose;
    };

    NotchMotionFrames(QWidget& view, Picture picture);
    ~NotchMotionFrames() override;
    NotchMotionFrames(const NotchMotionFrames&) = delete;
    NotchMotionFrames& operator=(const NotchMotionFrames&) = delete;

    // After each frame of the notch's motion; moving: the motion goes on; changed: the frame moved
    // something by a pixel or more.
    void frame(bool moving, bool changed = true);
    // The window's widget repaints wait for the motion's end.
    bool isHolding() const { return m_holding; }
    int framesShown() const { return m_framesShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the view draws now, in its window's pixels.
    QRect drawnArea() const;
    bool coversAlone() const;
    bool canHold() const;
    // Follows the paints of the view's window (it may be given another one).
    void watchWindow();
    void hold();
    void release();
    QRect surfaceArea() const override;
    bool showsLastFrame(const QImage& shown) const override;
    void paintSurfaceFrame(QPainter& painter, QImage* shown) override;
    void surfaceDeclined() override;
    bool repaintsParts() const override { return true; }

    QWidget& m_view;
    Picture m_picture;
    QPointer<MotionSurface> m_surface;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle; // the window's native one, whose exposures a motion answers
    bool m_holding = false;
    static constexpr int kStillFramesBeforeRest = 3;
    int m_stillFrames = 0;    // frames in a row that moved nothing
    bool m_finishing = false; // the frame at rest is the motion's last
    bool m_declined = false;  // a frame of this motion was left to the widgets: they show the rest of it
    QRect m_lastArea;         // what the view drew at the last frame or widget repaint
    QRect m_motionArea;       // all that the frames of this motion drew
    bool m_wasExposed = false;
    int m_framesShown = 0;
};

} // namespace lumrik
