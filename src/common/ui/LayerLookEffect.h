#pragma once

#include <QGraphicsEffect>
#include <QPointF>

namespace lumrik {

// How a layer of a page is drawn during a presentation: its opacity, a scale about an anchor and an
// offset. The identity draws the layer as it is.
struct LayerLook {
    double opacity = 1;
    double scale = 1;
    QPointF offset;

    bool isIdentity() const { return opacity == 1 && scale == 1 && offset.isNull(); }
    // The transform of the look for a layer whose anchor lies at anchor (in the layer's coordinates).
    QTransform transform(const QPointF& anchor) const;
    bool operator==(const LayerLook&) const = default;
};

// Draws a widget with a LayerLook. The anchor is given in the widget's parent's coordinates, so all the
// children of one page scale about the same point of the page (its top centre, say). The widget may be
// drawn beyond its own rectangle (its parent clips it).
class LayerLookEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit LayerLookEffect(QObject* parent = nullptr) : QGraphicsEffect(parent) {}

    void setLook(const LayerLook& look, const QPointF& anchorInParent);
    const LayerLook& look() const { return m_look; }
    QRectF boundingRectFor(const QRectF& rect) const override;

    // Gives widget the look (an effect of this kind while the look is not the identity; none after).
    static void apply(QWidget* widget, const LayerLook& look, const QPointF& anchorInParent);
    // The look a widget is drawn with now (the identity without an effect of this kind).
    static LayerLook lookOf(const QWidget* widget);

protected:
    void draw(QPainter* painter) override;

private:
    QPointF anchor() const;

    LayerLook m_look;
    QPointF m_anchorInParent;
};

} // namespace lumrik
