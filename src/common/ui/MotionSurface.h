#pragma once

#include "platform/FramePresenter.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QRect>
#include <QRegion>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace lumrik {

// Shows the parts of a window that move on their own while the rest of it stands still (the closed
// notch's playing bars) frame by frame, without the widgets' repaint: each part says it moved, and the
// next frame repaints only the areas of the parts that moved (of each, only what its frames draw), in one
// frame of the presenter (one flush), with no walk over the window's widgets and no clearing beyond those
// areas. A part takes a frame only while the window still shows what the part drew last; otherwise it is told
// to repaint through its widget, which brings the window up to date again. Idle (nothing moved) it runs
// nothing. GUI thread only.
class MotionSurface final : public QObject {
    Q_OBJECT
public:
    class Layer {
    public:
        // Where the layer draws, in the window's pixels; empty: nowhere now.
        virtual QRect surfaceArea() const = 0;
        // The parts of the area the next frame changes, in the window's pixels: the rest of the area stays
        // as the window shows it, and neither the presenter nor the layer touches it. The whole area unless
        // the layer knows that its frames draw in less of it.
        virtual QRegion surfaceParts() const { return surfaceArea(); }
        // The window's pixels (shown) still hold, over the parts, what the layer left there last.
        virtual bool showsLastFrame(const QImage& shown) const = 0;
        // Paints the layer's next frame over its parts (the painter is the presenter's, in the window's
        // pixels, clipped to the parts). shown: the window's own pixels when the presenter's are
        // others, which the layer brings up to date too (an exposure shows them again), else nothing.
        virtual void paintSurfaceFrame(QPainter& painter, QImage* shown) = 0;
        // Puts the next frame's pixels over the parts of image (the presenter's, in the window's pixels)
        // without a painter, and into shown as paintSurfaceFrame does, when the layer can; false: it is
        // painted through paintSurfaceFrame instead. A frame whose layers all copy begins no painter.
        virtual bool copySurfaceFrame(QImage& image, QImage* shown)
        {
            (void)image;
            (void)shown;
            return false;
        }
        // The frame cannot be shown here: the layer repaints through its widget.
        virtual void surfaceDeclined() = 0;
        // Its frames set every pixel of their parts (none blends with what was there before).
        virtual bool repaintsParts() const { return false; }

    protected:
        ~Layer() = default;
    };

    // shown gives the pixels the window shows now (nothing when unknown: every layer repaints itself).
    MotionSurface(QWidget& window, std::unique_ptr<FramePresenter> presenter, std::function<QImage*()> shown,
                  Scheduler& scheduler);
    ~MotionSurface() override;

    // The surface of widget's window, if it has one.
    static MotionSurface* of(const QWidget* widget);

    // The layer moved: its area is shown again at the next frame (any number of calls, one frame).
    void damage(Layer& layer);
    // The layer moved and its frame is shown at once, with every layer that waits for the next frame (for a
    // layer that moves on a timer of its own: the turn's end would only cost a turn of the event loop).
    void damageNow(Layer& layer);
    // The layer goes away or stops moving for good; a frame waiting for it forgets it.
    void remove(Layer& layer);
    bool isFramePending() const { return m_frame.isPending(); }
    int framesPresented() const { return m_framesPresented; }
    // Frames paint only inside region (the window's pixels; nothing: anywhere in their parts). A window
    // shaped beyond what it draws keeps there what the screen beneath showed, as long as nothing paints it.
    void setPaintable(std::optional<QRegion> region) { m_paintable = std::move(region); }

Q_SIGNALS:
    // A layer went away or stopped moving (its frames no longer stand in for the widgets' repaints).
    void layerRemoved();

private:
    void mark(Layer& layer);
    void present();

    std::unique_ptr<FramePresenter> m_presenter;
    std::function<QImage*()> m_shown;
    Scheduler& m_scheduler;
    std::vector<Layer*> m_damaged; // in the order they moved, each once
    ScheduledTask m_frame;
    int m_framesPresented = 0;
    std::optional<QRegion> m_paintable;
};

} // namespace lumrik
