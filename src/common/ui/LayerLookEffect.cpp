/*
 * Draws a widget faded, scaled and shifted by a LayerLook. Callers go through apply(), which
 * installs, updates or removes the effect; Qt then asks boundingRectFor() for the area and calls
 * draw(). Both use the same transform about anchor(), so the reported area covers what is painted.
 */
#include "common/ui/LayerLookEffect.h"

#include <QPainter>
#include <QWidget>

namespace lumrik {

// Qt applies the last call first: a point p lands at (p - anchor) * scale + anchor + offset. With
// anchor (100, 0), scale 0.5 and offset (0, 10), point (0, 0) goes to (50, 10).
QTransform LayerLook::transform(const QPointF& anchor) const
{
    QTransform transform;
    transform.translate(offset.x() + anchor.x(), offset.y() + anchor.y());
    transform.scale(scale, scale);
    transform.translate(-anchor.x(), -anchor.y());
    return transform;
}

void LayerLookEffect::setLook(const LayerLook& look, const QPointF& anchorInParent)
{
    if (look == m_look && anchorInParent == m_anchorInParent)
        return;
    m_look = look;
    m_anchorInParent = anchorInParent;
    updateBoundingRect();
    update();
}

QPointF LayerLookEffect::anchor() const
{
    // The effect draws in the widget's own coordinates.
    const auto* widget = qobject_cast<const QWidget*>(parent());
    // A widget at (20, 40) with the parent's anchor (120, 0) gets (100, -40).
    return widget ? m_anchorInParent - QPointF(widget->pos()) : m_anchorInParent;
}

QRectF LayerLookEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.united(m_look.transform(anchor()).mapRect(rect));
}

void LayerLookEffect::draw(QPainter* painter)
{
    if (m_look.isIdentity()) {
        drawSource(painter);
        return;
    }
    if (m_look.opacity <= 0)
        return;
    QPoint offset;
    // NoPad takes the source's own pixels, without the room boundingRectFor() adds.
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    painter->save();
    painter->setOpacity(painter->opacity() * std::min(m_look.opacity, 1.0));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Combined with the painter's present transform, not put in its place.
    painter->setTransform(m_look.transform(anchor()), true);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

void LayerLookEffect::apply(QWidget* widget, const LayerLook& look, const QPointF& anchorInParent)
{
    if (!widget)
        return;
    auto* effect = qobject_cast<LayerLookEffect*>(widget->graphicsEffect());
    if (look.isIdentity()) {
        // Qt deletes the effect on removal, so the pointer is dead afterwards.
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new LayerLookEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setLook(look, anchorInParent);
}

LayerLook LayerLookEffect::lookOf(const QWidget* widget)
{
    const auto* effect = widget ? qobject_cast<const LayerLookEffect*>(widget->graphicsEffect()) : nullptr;
    return effect ? effect->look() : LayerLook{};
}

} // namespace lumrik
