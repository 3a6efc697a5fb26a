#pragma once

#include "notch/CompactFileDropChooser.h"

#include "notch/NotchOutline.h"
#include "notch/NotchOutlineRegion.h"
#include "notch/ui/NotchShadowLayer.h"

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

// The drawn notch: the black (or glass) shape around the display's camera housing with its content (the
// page stack) inside, clipped to the outline, a 1-point black line along the top edge, and the compact
// file-drop chooser over the closed notch while a file drag targets it. The widget covers exactly the
// drawn shape; the shadowed outline behind it is painted by the root view (NotchShadowLayer). GUI thread
// only.
class NotchShell : public QWidget {
    Q_OBJECT
public:
    struct Look {
        NotchOutline outline;
        bool liquidGlass = false;        // the glass surface instead of plain black
        bool showsGlass = false;         // the glass is in effect (an enlarged notch)
        bool reduceTransparency = false; // the desktop asks for opaque surfaces
        double topLineInset = 6;         // 19 while enlarged
        double opacity = 1;              // the whole notch (the tuck fades it with reduced motion)
        double contentOpacity = 1;       // the content under the file-drop chooser
        std::optional<CompactFileDropChooser> chooser; // the compact file-drop chooser, when shown
        double chooserTopInset = 32;
        double sideInset = 14;
        bool moving = false; // an animation moves the outline (drawn from shared images)
        bool operator==(const Look&) const = default;
    };

    explicit NotchShell(QWidget* parent = nullptr);

    // The look of the frame drawn now (the drawn placement's while one is held back from the widgets).
    const Look& look() const { return m_drawn ? m_drawn->look : m_look; }
    void setLook(const Look& look);
    // The content (the page stack): laid out in contentRect (shell coordinates), clipped to the outline.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // The widget that paints the overlays over the content.
    const QWidget* overlay() const;
    void setContentRect(const QRect& rect);
    // Geometry, look and content rect of one frame at once: the content's mask is set once for them.
    void place(const QRect& geometry, const Look& look, const QRect& contentRect);
    // The same frame for what paints it outside the widgets (paintFrame, the drawn outline) alone: the
    // widgets keep their geometry until applyPlacement. A frame that shows or hides the content, or
    // hands its clicks elsewhere, is placed on the widgets at once.
    void placeDrawn(const QRect& geometry, const Look& look, const QRect& contentRect);
    // The widgets take the frame placed last.
    void applyPlacement();
    // Where the frame placed last is drawn, in the parent's coordinates (the widget's geometry unless a
    // placement is held).
    QRect drawnGeometry() const { return m_drawn ? m_drawn->geometry : geometry(); }

    QPainterPath outlinePath() const { return look().outline.path(QRectF(QPoint(), drawnGeometry().size())); }
    // The outline of the frame placed last as a region of whole pixels (shell coordinates): the drawn
    // shape, and at rest the content's mask. Built once per outline and size.
    const QRegion& outlineRegion() const;

    // The glass layer (the outline without flares) and the surface, clipped to the outline.
    static void paintBody(QPainter& painter, const QRectF& rect, const Look& look);
    // The overlays: the top line and the compact file-drop chooser.
    static void paintOverlays(QPainter& painter, const QRectF& rect, const Look& look);

    // The frame placed last as the shell's widgets paint it, over painter's device (not transformed) with
    // the shell's top-left at origin: the body, content (in the content's coordinates) clipped as the
    // content's mask clips it, and the overlays. Only the plain black body is drawn this way.
    void paintFrame(QPainter& painter, const QPoint& origin, const std::function<void(QPainter&)>& content);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Overlay;
    void updateContentMask();
    bool changesContent(const Look& look) const;
    // The content's clip for a frame: empty when the content lies wholly inside the outline.
    QRegion contentClip(const QRegion& outline, const QRect& contentRect) const;

    struct Placement {
        QRect geometry;
        Look look;
        QRect contentRect;
    };
    Look m_look;                      // the widgets'
    std::optional<Placement> m_drawn; // the frame placed last, while the widgets are left where they were
    bool m_placing = false;           // place() sets the mask once at its end
    QPointer<QWidget> m_content;
    Overlay* m_overlay = nullptr;
    NotchShadowLayer m_body; // the plain black body
    mutable NotchOutlineRegion m_region;
};

} // namespace lumrik
