#pragma once

#include "common/ui/MotionSurface.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace lumrik {

// Sends the frames of a widget that moves on its own (the playing bars, the closed wings' rolling label)
// to its window's motion surface instead of repainting it through the widgets. The widget paints its
// content through paint() in its paint event; while such a paint drew the whole widget straight into the
// window's store, the surface's frames start from what lay under the widget then and draw the content
// over it. Anything else that changes those pixels (a widget on top, a move) sends the widget back to
// its own repaint, which brings them up to date again. A widget whose content comes back to the same few
// pictures (the bars' cycle) names them, and each is drawn once over what lies under it and then copied.
class SurfaceFrames final : private MotionSurface::Layer {
public:
    // content paints the widget's content in its own coordinates, the same for the same state.
    SurfaceFrames(QWidget& widget, std::function<void(QPainter&)> content);
    ~SurfaceFrames();
    SurfaceFrames(const SurfaceFrames&) = delete;
    SurfaceFrames& operator=(const SurfaceFrames&) = delete;

    // key names the picture the content paints now (the same key, the same picture, until the widget
    // repaints): from 0 to below kept, or -1 for a picture not kept. Frames of a kept picture are drawn
    // once over what lies under the widget and copied after that.
    void keepFrames(std::function<int()> key, int kept);
    // parts gives, in the widget's coordinates, where the content draws (the closed wings, not the housing
    // between them): the frames change only those pixels. Unset or empty: the whole widget.
    void drawsIn(std::function<QRegion()> parts);
    // compose lays the content over frame (what lies under the widget, in the widget's coordinates and one
    // pixel per point) over parts, without a painter, as the content's paint would; it returns false, with
    // frame untouched, when it cannot, and the content is painted instead.
    void composesWith(std::function<bool(QImage& frame, const QRegion& parts)> compose);
    // From the widget's paint event: paints the content with painter (the widget's) over painted.
    void paint(QPainter& painter, const QRegion& painted);
    // The content moved: shown at the surface's next frame, or repainted through the widget.
    void moved();
    // The same, for content that moves on a timer of its own: shown at once.
    void movedNow();
    // The widget is hidden: nothing waits for a frame.
    void leave();
    // The next frame goes to the surface.
    bool isOnSurface() const { return m_surface && m_onSurface; }

private:
    void moved(void (MotionSurface::*damage)(MotionSurface::Layer&));
    void paintContent(QImage& into, const QRegion& parts) const;
    // Where the content draws now, in the widget's coordinates.
    QRegion contentParts() const;
    // The pixels of the area the next frame changes, in the widget's coordinates: where the content draws
    // now and where it drew last.
    QRegion frameParts() const;
    // Brings m_lastFrame to the content drawn over what lay under the widget, the frame to show now, over
    // the frame's parts.
    const QImage& nextFrame(const QRegion& parts);
    // The window's store when painter paints the whole widget straight into it (the widget's area then
    // set), else nothing.
    const QImage* storeImage(const QPainter& painter, const QRegion& painted);
    QRect surfaceArea() const override;
    QRegion surfaceParts() const override;
    bool showsLastFrame(const QImage& shown) const override;
    void paintSurfaceFrame(QPainter& painter, QImage* shown) override;
    bool copySurfaceFrame(QImage& image, QImage* shown) override;
    void surfaceDeclined() override;
    bool repaintsParts() const override { return true; }

    QWidget& m_widget;
    std::function<void(QPainter&)> m_content;
    QPointer<MotionSurface> m_surface;
    bool m_onSurface = false;
    QRect m_area;        // the window's pixels the widget covers, as last painted
    QImage m_background; // the window's pixels there without the content
    QImage m_lastFrame;  // what the window's pixels hold there: the content drawn last
    QRegion m_drawn;     // where the content drew last, in the widget's coordinates
    std::function<QRegion()> m_parts;
    mutable std::optional<QRegion> m_partsNow; // m_parts' answer until the content moves or is drawn
    std::function<bool(QImage&, const QRegion&)> m_compose;
    std::function<int()> m_key;
    std::vector<QImage> m_kept; // by key, over m_background
};

} // namespace lumrik
