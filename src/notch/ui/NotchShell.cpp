#include "notch/ui/NotchShell.h"

#include "notch/NotchSurface.h"
#include "notch/ui/CompactFileDropChooserView.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

// Draws above the content: the top line and the file-drop chooser. Never takes the pointer.
class NotchShell::Overlay : public QWidget {
public:
    explicit Overlay(NotchShell* shell) : QWidget(shell), m_shell(shell)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(m_shell->m_look.opacity);
        paintOverlays(painter, QRectF(rect()), m_shell->m_look);
    }

private:
    NotchShell* m_shell;
};

NotchShell::NotchShell(QWidget* parent) : QWidget(parent), m_overlay(new Overlay(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_overlay->setGeometry(rect());
}

const QWidget* NotchShell::overlay() const
{
    return m_overlay;
}

bool NotchShell::changesContent(const Look& look) const
{
    return m_look.contentOpacity != look.contentOpacity || m_look.opacity != look.opacity ||
           m_look.chooser.has_value() != look.chooser.has_value();
}

void NotchShell::setLook(const Look& look)
{
    applyPlacement();
    if (m_look == look)
        return;
    const bool contentChanged = changesContent(look);
    m_look = look;
    if (contentChanged && m_content) {
        // The content is hidden under the chooser and ignores clicks there, and fades with the tuck.
        const bool visible = look.contentOpacity > 0.01 && look.opacity > 0.01;
        m_content->setVisible(visible);
        m_content->setAttribute(Qt::WA_TransparentForMouseEvents, look.chooser.has_value());
    }
    updateContentMask();
    update();
    m_overlay->update();
}

void NotchShell::setContent(QWidget* content)
{
    if (m_content == content)
        return;
    if (m_content)
        m_content->setParent(nullptr);
    m_content = content;
    if (content) {
        content->setParent(this);
        content->show();
        m_overlay->raise();
        updateContentMask();
    }
}

void NotchShell::setContentRect(const QRect& rect)
{
    applyPlacement();
    if (m_content && m_content->geometry() != rect) {
        m_content->setGeometry(rect);
        updateContentMask();
    }
}

void NotchShell::place(const QRect& geometry, const Look& look, const QRect& contentRect)
{
    m_drawn.reset();
    // A moving notch changes size and radii on the same frame: one outline region for both.
    // A frame that changes none of them (the last, sub-pixel steps of a motion) costs nothing.
    if (geometry == this->geometry() && look == m_look &&
        (!m_content || m_content->geometry() == contentRect))
        return;
    m_placing = true;
    setGeometry(geometry);
    setLook(look);
    setContentRect(contentRect);
    m_placing = false;
    updateContentMask();
}

void NotchShell::placeDrawn(const QRect& geometry, const Look& look, const QRect& contentRect)
{
    // Showing or hiding the content changes what the widgets are: they follow at once.
    if (changesContent(look)) {
        place(geometry, look, contentRect);
        return;
    }
    if (geometry == this->geometry() && look == m_look &&
        (!m_content || m_content->geometry() == contentRect)) {
        m_drawn.reset();
        return;
    }
    m_drawn = Placement{geometry, look, contentRect};
}

void NotchShell::applyPlacement()
{
    if (const std::optional<Placement> drawn = std::exchange(m_drawn, std::nullopt))
        place(drawn->geometry, drawn->look, drawn->contentRect);
}

void NotchShell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(rect());
    updateContentMask();
}

const QRegion& NotchShell::outlineRegion() const
{
    return m_region.region(look().outline, drawnGeometry().size());
}

QRegion NotchShell::contentClip(const QRegion& outline, const QRect& contentRect) const
{
    // Only the part over the content counts; when the content lies wholly inside the outline it has no
    // clip at all, so its paints (page snapshots in motion above all) are clipped by plain rectangles
    // and stay on the raster engine's fast paths.
    const QRect bounds(QPoint(), contentRect.size());
    const QRegion region = outline.translated(-contentRect.topLeft()) & bounds;
    return region == QRegion(bounds) ? QRegion() : region;
}

void NotchShell::updateContentMask()
{
    if (!m_content || m_placing)
        return;
    // Children cannot be clipped to a path: their mask is the outline as a region, in their coordinates.
    const QRegion region = contentClip(m_region.region(m_look.outline, size()), m_content->geometry());
    if (region.isEmpty()) {
        if (!m_content->mask().isEmpty())
            m_content->clearMask();
    } else if (m_content->mask() != region) {
        m_content->setMask(region);
    }
}

void NotchShell::paintBody(QPainter& painter, const QRectF& rect, const Look& look)
{
    const QPainterPath path = look.outline.path(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.liquidGlass) {
        // The glass layer never draws the flares.
        NotchOutline glass = look.outline;
        glass.omitsFlares = true;
        const QPainterPath glassPath = glass.path(rect);
        painter.setClipPath(glassPath);
        paintNotchSurface(painter, rect, glassPath, look.showsGlass, GlassSurfaceStyle::notch(), true,
                          look.reduceTransparency);
    }
    painter.setClipPath(path);
    if (look.liquidGlass)
        paintNotchSurface(painter, rect, path, look.showsGlass, GlassSurfaceStyle::notch(), false,
                          look.reduceTransparency);
    else
        painter.fillRect(rect, Qt::black);
    painter.restore();
}

void NotchShell::paintOverlays(QPainter& painter, const QRectF& rect, const Look& look)
{
    const QRectF line(rect.left() + look.topLineInset, rect.top(),
                      std::max(rect.width() - 2 * look.topLineInset, 0.0), 1);
    if (!look.chooser) {
        // Only the line: the outline filled within it (a rectangle clip keeps the fill to the line's row,
        // cheaper than intersecting the paths or clipping to the whole outline).
        painter.save();
        painter.setClipRect(line, Qt::IntersectClip);
        painter.fillPath(look.outline.path(rect), Qt::black);
        painter.restore();
        return;
    }
    painter.save();
    painter.setClipPath(look.outline.path(rect));
    painter.fillRect(line, Qt::black);
    const QRectF area = rect.adjusted(look.sideInset, look.chooserTopInset, -look.sideInset, 0);
    CompactFileDropChooserView::paint(painter, area, *look.chooser, look.liquidGlass);
    painter.restore();
}

void NotchShell::paintFrame(QPainter& painter, const QPoint& origin,
                            const std::function<void(QPainter&)>& content)
{
    const Look& look = this->look();
    const QRect area(origin, drawnGeometry().size());
    painter.save();
    painter.setOpacity(look.opacity);
    m_body.paint(painter, look.outline, QRectF(area), {QColor(Qt::transparent), 0, 0, 1}, look.moving);
    painter.restore();
    if (m_content && m_content->isVisible() && content) {
        // Clipped as the content's widgets are at this frame: to its rectangle, and to the outline where
        // it cuts into the rectangle (the content's mask at rest).
        const QRect contentRect = m_drawn ? m_drawn->contentRect : m_content->geometry();
        const QPoint at = origin + contentRect.topLeft();
        const QRegion clip = m_drawn ? contentClip(outlineRegion(), contentRect) : m_content->mask();
        painter.save();
        if (clip.isEmpty())
            painter.setClipRect(QRect(at, contentRect.size()), Qt::IntersectClip);
        else
            painter.setClipRegion(clip.translated(at), Qt::IntersectClip);
        painter.translate(at);
        content(painter);
        painter.restore();
    }
    painter.save();
    painter.translate(origin);
    painter.setOpacity(look.opacity);
    paintOverlays(painter, QRectF(area.translated(-origin)), look);
    painter.restore();
}

void NotchShell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_look.opacity);
    if (m_look.liquidGlass) {
        paintBody(painter, QRectF(rect()), m_look);
        return;
    }
    // Plain black: the filled outline, copied from an image rendered once per shape.
    m_body.paint(painter, m_look.outline, QRectF(rect()), {QColor(Qt::transparent), 0, 0, 1}, m_look.moving);
}

} // namespace lumrik
