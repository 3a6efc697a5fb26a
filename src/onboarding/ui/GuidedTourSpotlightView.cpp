#include "onboarding/ui/GuidedTourSpotlightView.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygon>

#include <cmath>
#include <utility>

namespace lumrik {

namespace {

using GuidedTourSpotlightGeometry::Corners;
using GuidedTourSpotlightGeometry::Paths;

constexpr double kOutlineWidth = 2;
// The band of the outline that is part of the window where nothing is see-through: wider than the line,
// so its antialiased edge is not cut.
constexpr double kOutlineBand = 4;
// Around the holes, what a moving hole repaints besides them (its antialiased edge and its outline).
constexpr int kDirtyMargin = 4;

QPainterPath outlinePath(const Corners& corners)
{
    QPainterPath path;
    GuidedTourSpotlightGeometry::addOutline(path, corners);
    return path;
}

// The region a closed outline encloses (nothing for a hole shrunk to a point).
QRegion enclosed(const QPainterPath& path)
{
    QRegion region;
    for (const QPolygonF& polygon : path.toFillPolygons())
        region ^= QRegion(polygon.toPolygon(), Qt::OddEvenFill);
    return region;
}

// What the holes of paths cover (both paths' outlines, every control point included).
QRectF holesBounds(const Paths& paths)
{
    QRectF bounds;
    for (const auto* list : {&paths.dim, &paths.notchDim}) {
        for (const Corners& outline : *list) {
            for (const auto& corner : outline) {
                for (const QPointF& point : {corner.start, corner.control1, corner.control2, corner.end})
                    bounds = bounds.united(QRectF(point, QSizeF(0.01, 0.01)));
            }
        }
    }
    return bounds;
}

// An outline shrunk to (almost) a point: a hole that is not needed.
bool isPoint(const Corners& corners)
{
    const QRectF bounds = outlinePath(corners).boundingRect();
    return bounds.width() < 1 && bounds.height() < 1;
}

// Two outlines within half a point of each other, corner by corner.
bool isClose(const Corners& a, const Corners& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        for (const auto& [p, q] : {std::pair{a[i].start, b[i].start}, std::pair{a[i].control1, b[i].control1},
                                   std::pair{a[i].control2, b[i].control2}, std::pair{a[i].end, b[i].end}}) {
            if (std::abs(p.x() - q.x()) > 0.5 || std::abs(p.y() - q.y()) > 0.5)
                return false;
        }
    }
    return true;
}

// The dim's opacity through a fade: 1, down to 0.4 at its middle, back to 1.
double fadeOpacity(double fraction)
{
    return fraction < 0.5 ? 1 - 1.2 * fraction : 0.4 + 1.2 * (fraction - 0.5);
}

} // namespace

GuidedTourSpotlightView::GuidedTourSpotlightView(Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_tween(clock, scheduler)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

Paths GuidedTourSpotlightView::fullDim() const
{
    // The whole display dimmed: both holes are points at the top-left corner.
    const QRectF bounds = rect();
    const QRectF point(bounds.topLeft(), QSizeF(0, 0));
    Paths paths;
    paths.outer = bounds.adjusted(-40, -40, 40, 40);
    const Corners none = GuidedTourSpotlightGeometry::roundedCorners(point, 0);
    paths.dim = {none, none};
    paths.notchDim = {none, none};
    return paths;
}

Paths GuidedTourSpotlightView::shownPaths() const
{
    // Until a placement comes the whole view is dimmed, whatever size it has now.
    return m_placement || m_tween.isRunning() ? m_shown : fullDim();
}

Paths GuidedTourSpotlightView::targetPaths() const
{
    return m_placement ? m_target : fullDim();
}

void GuidedTourSpotlightView::apply(const std::optional<GuidedTourPlacement>& placement,
                                    const GuidedTourTransition& transition)
{
    const bool hadPlacement = m_placement.has_value();
    m_placement = placement;
    const Paths from = shownPaths();
    m_target = placement ? GuidedTourSpotlightGeometry::paths(*placement, rect()) : fullDim();
    const GuidedTourTransition::Kind kind = hadPlacement ? transition.kind : GuidedTourTransition::Kind::None;
    const Paths to = m_target;
    switch (kind) {
    case GuidedTourTransition::Kind::None:
        m_tween.stop();
        setShown(to, 1);
        break;
    case GuidedTourTransition::Kind::Fade:
        m_tween.start(
            GuidedTourTransition::kFadeDuration,
            [](double seconds) {
                return std::clamp(seconds / GuidedTourTransition::kFadeDuration, 0.0, 1.0);
            },
            [this, from, to](double fraction) {
                setShown(fraction < 0.5 ? from : to, fadeOpacity(fraction));
            });
        break;
    case GuidedTourTransition::Kind::Spring: {
        const NotchAnimation curve = transition.spring.animation();
        // Whatever opacity a fade left behind comes back at once; the move starts from what is on screen.
        m_tween.start(
            curve.settleTime(), [curve](double seconds) { return curve.progress(seconds); },
            [this, from, to](double fraction) { setShown(Paths::blend(from, to, fraction), 1); },
            [this, to] { setShown(to, 1); });
        break;
    }
    }
}

void GuidedTourSpotlightView::setDrawsDim(bool drawsDim)
{
    if (m_drawsDim == drawsDim)
        return;
    m_drawsDim = drawsDim;
    update();
    if (onShownChange)
        onShownChange();
}

void GuidedTourSpotlightView::setShown(const Paths& paths, double opacity)
{
    if (paths == m_shown && opacity == m_opacity)
        return;
    // Only the holes move: what lies outside both the old and the new ones stays as it was drawn.
    const bool holesOnly = opacity == m_opacity && paths.outer == m_shown.outer;
    const QRectF dirty = holesBounds(m_shown).united(holesBounds(paths));
    m_shown = paths;
    m_opacity = opacity;
    if (holesOnly)
        update(dirty.toAlignedRect().adjusted(-kDirtyMargin, -kDirtyMargin, kDirtyMargin, kDirtyMargin));
    else
        update();
    if (onShownChange)
        onShownChange();
}

QRegion GuidedTourSpotlightView::holes() const
{
    QRegion region;
    for (const Corners& hole : targetPaths().dim)
        region |= enclosed(outlinePath(hole));
    return region;
}

std::vector<Corners> GuidedTourSpotlightView::litOutlines() const
{
    const Paths shown = shownPaths();
    std::vector<Corners> outlines;
    // The spotlight's own hole, once it is more than a point.
    if (!isPoint(shown.dim[1]))
        outlines.push_back(shown.dim[1]);
    // The part of the spotlight inside the notch (the notch-dim's second outline, where it is not the
    // notch itself).
    if (!isPoint(shown.notchDim[1]) && !isClose(shown.notchDim[1], shown.notchDim[0]))
        outlines.push_back(shown.notchDim[1]);
    // Nothing but the notch is lit.
    if (outlines.empty() && !isPoint(shown.dim[0]))
        outlines.push_back(shown.dim[0]);
    return outlines;
}

QRegion GuidedTourSpotlightView::outlineRegion() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(kOutlineBand);
    QRegion region;
    for (const Corners& outline : litOutlines())
        region |= enclosed(stroker.createStroke(outlinePath(outline)).simplified());
    return region;
}

void GuidedTourSpotlightView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const Paths shown = shownPaths();
    if (m_drawsDim) {
        painter.fillPath(shown.dimPath(), QColor::fromRgbF(0, 0, 0, kDimAlpha));
        painter.fillPath(shown.notchDimPath(), QColor::fromRgbF(0, 0, 0, kNotchDimAlpha));
        return;
    }
    // No see-through pixels: the outlines of the holes alone, light on whatever lies beneath.
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.9), kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    for (const Corners& outline : litOutlines())
        painter.drawPath(outlinePath(outline));
}

} // namespace lumrik
