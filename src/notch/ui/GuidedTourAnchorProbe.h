#pragma once

#include "notch/GuidedTourAnchors.h"
#include "platform/Observation.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace lumrik {

// Marks a widget as an element the guided tour points at. While a tour runs (the registry is active) it
// follows the widget and every widget above it up to the window, and reports the widget's frame in global
// screen coordinates whenever one of them moves, changes size, is shown or hidden or changes parent; it
// reports its removal when the widget is hidden or leaves its window. While no tour runs it watches nothing.
// Owned by the marked widget; GUI thread only.
class GuidedTourAnchorProbe final : public QObject, public GuidedTourAnchors::Probe {
    Q_OBJECT
public:
    GuidedTourAnchorProbe(QWidget* marked, GuidedTourAnchor anchor, GuidedTourAnchors& anchors);
    ~GuidedTourAnchorProbe() override;

    // Marks widget for anchors (the probe becomes its child).
    static GuidedTourAnchorProbe* mark(QWidget* widget, GuidedTourAnchor anchor, GuidedTourAnchors& anchors);

    GuidedTourAnchor anchor() const { return m_anchor; }
    bool isFollowing() const { return m_following; }
    std::optional<GuidedTourAnchors::Entry> measure() const override;
    // Reports the widget's frame now (or its removal), as a move would.
    void report();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFollowing(bool following);
    void watchAncestors();
    void unwatchAncestors();
    GuidedTourAnchors::ProbeID id() const { return static_cast<const GuidedTourAnchors::Probe*>(this); }

    QPointer<QWidget> m_marked;
    GuidedTourAnchor m_anchor;
    GuidedTourAnchors& m_anchors;
    QList<QPointer<QWidget>> m_watched;
    bool m_following = false;
    Observer m_activeObserver;
};

} // namespace lumrik
