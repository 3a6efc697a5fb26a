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

    const Look& look() const { return m_look; }
    void setLook(const Look& look);
    // The content (the page stack): laid out in contentRect (shell coordinates), clipped to the outline.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // The widget that paints the overlays over the content.
    const QWidget* overlay() const;
    void setContentRect(const QRect& rect);
    // Geometry, look and content rect of one frame at once: the content's mask is set once for them.
    void place(const QRect& geometry, const Look& look, const QRect& contentRect);

    QPainterPath outlinePath() const { return m_look.outline.path(QRectF(rect())); }
    // The outline as a region of whole pixels (shell coordinates): the content's mask and the drawn
    // shape. Built once per outline and size.
    const QRegion& outlineRegion() const;

    // The glass layer (the outline without flares) and the surface, clipped to the outline.
    static void paintBody(QPainter& painter, const QRectF& rect, const Look& look);
    // The overlays: the top line and the compact file-drop chooser.
    static void paintOverlays(QPainter& painter, const QRectF& rect, const Look& look);

    // The shell as its widgets paint it, over painter's device (not transformed) with the shell's top-left
    // at origin: the body, content (in the content's coordinates) clipped as the content is, and the
    // overlays. Only the plain black body is drawn this way.
    void paintFrame(QPainter& painter, const QPoint& origin, const std::function<void(QPainter&)>& content);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Overlay;
    void updateContentMask();

    Look m_look;
    bool m_placing = false; // place() sets the mask once at its end
    QPointer<QWidget> m_content;
    Overlay* m_overlay = nullptr;
    NotchShadowLayer m_body; // the plain black body
    mutable NotchOutlineRegion m_region;
};

} // namespace lumrik
