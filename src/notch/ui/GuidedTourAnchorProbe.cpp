#include "notch/ui/GuidedTourAnchorProbe.h"

#include <QEvent>
#include <QWidget>

namespace lumrik {

GuidedTourAnchorProbe::GuidedTourAnchorProbe(QWidget* marked, GuidedTourAnchor anchor,
                                             GuidedTourAnchors& anchors)
    : QObject(marked), m_marked(marked), m_anchor(anchor), m_anchors(anchors)
{
    m_activeObserver.follow([this] { setFollowing(m_anchors.isActive()); });
}

GuidedTourAnchorProbe::~GuidedTourAnchorProbe()
{
    m_activeObserver.stop();
    if (m_following) {
        unwatchAncestors();
        m_anchors.removeProbe(this);
        // The element is gone: its frame goes with it.
        m_anchors.record(id(), std::nullopt);
    }
}

GuidedTourAnchorProbe* GuidedTourAnchorProbe::mark(QWidget* widget, GuidedTourAnchor anchor,
                                                   GuidedTourAnchors& anchors)
{
    return new GuidedTourAnchorProbe(widget, anchor, anchors);
}

void GuidedTourAnchorProbe::setFollowing(bool following)
{
    if (following == m_following)
        return;
    m_following = following;
    if (following) {
        m_anchors.addProbe(this);
        watchAncestors();
        report();
    } else {
        unwatchAncestors();
        m_anchors.removeProbe(this);
    }
}

void GuidedTourAnchorProbe::watchAncestors()
{
    unwatchAncestors();
    for (QWidget* widget = m_marked; widget; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.append(widget);
        if (widget->isWindow())
            break;
    }
}

void GuidedTourAnchorProbe::unwatchAncestors()
{
    for (const QPointer<QWidget>& widget : std::as_const(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
}

std::optional<GuidedTourAnchors::Entry> GuidedTourAnchorProbe::measure() const
{
    // isVisible() is false when the widget or any widget above it is hidden, and while its window is; a
    // notch drawn only into a picture (the share card) is on no screen.
    if (!m_marked || !m_marked->isVisible() || !m_marked->window()->windowHandle() ||
        m_marked->window()->testAttribute(Qt::WA_DontShowOnScreen))
        return std::nullopt;
    const QRectF frame(QPointF(m_marked->mapToGlobal(QPoint(0, 0))), QSizeF(m_marked->size()));
    return GuidedTourAnchors::Entry{m_anchor, frame};
}

void GuidedTourAnchorProbe::report()
{
    const auto entry = measure();
    if (!entry) {
        m_anchors.record(id(), std::nullopt);
        return;
    }
    // Inactive or paused: the next remeasure catches up.
    if (m_anchors.isActive() && !m_anchors.isPaused())
        m_anchors.record(id(), entry);
}

bool GuidedTourAnchorProbe::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Another chain of widgets above, perhaps another window.
        watchAncestors();
        report();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
        report();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumrik
