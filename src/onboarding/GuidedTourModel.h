#pragma once

#include "onboarding/GuidedTourPlacement.h"
#include "onboarding/GuidedTourStop.h"
#include "platform/Observation.h"

#include <QHash>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

// The state of one running tour: its stops, the display's layout, the current stop and whether the notch
// and the measured elements have come to rest. It steps by the card's buttons and the keys, remembers where
// the notch came to rest for each kind of stop (so the spotlight and the card go straight to where the notch
// is going) and derives the placement of spotlight and card. GUI thread only.
class GuidedTourModel {
public:
    // The frame of a measured element on the tour's display (overlay coordinates), when it has a usable one.
    using MeasuredFrame = std::function<std::optional<QRectF>(GuidedTourAnchor)>;

    GuidedTourModel(std::vector<GuidedTourStop> stops, GuidedTourLayout layout, MeasuredFrame measured = {});

    const std::vector<GuidedTourStop>& stops() const { return m_stops; }
    const GuidedTourStop& currentStop() const { return m_stops[static_cast<size_t>(index())]; }
    int index() const { return m_index.get(); }
    bool isSettled() const { return m_isSettled.get(); }
    bool isNotchMoving() const { return m_isNotchMoving.get(); }
    const GuidedTourLayout& layout() const { return m_layout.get(); }
    void setLayout(const GuidedTourLayout& layout) { m_layout.set(layout); }
    // A stop's movement of the notch began (true) or the stop is shown afresh (both false).
    void setMoving(bool moving);

    // Moves by delta stops when that stays within the tour, then tells onStepChange.
    void advance(int delta);
    // Return, Enter and Right move on (ending the tour on the last stop), Left goes back, Escape ends. True
    // when the tour took the key.
    bool handleKey(int key);
    // The current stop came to rest: measured frames can be trusted, and where the notch is is remembered
    // for every stop of the same kind.
    void settle();
    // Where the notch of a stop is expected ("open.<page>" or "closed").
    static QString settledFrameKey(const GuidedTourStop& stop);

    QRectF notchFrame() const;
    std::optional<GuidedTourPlacement::Spotlight> spotlight() const;
    GuidedTourPlacement placement() const;

    std::function<void(const GuidedTourStop&)> onStepChange;
    std::function<void()> onEnd;

private:
    std::optional<QRectF> measured(GuidedTourAnchor anchor) const;

    std::vector<GuidedTourStop> m_stops;
    MeasuredFrame m_measured;
    ObservationRegistrar m_registrar;
    Observed<GuidedTourLayout> m_layout;
    Observed<int> m_index{m_registrar, 0};
    Observed<bool> m_isSettled{m_registrar, false};
    Observed<bool> m_isNotchMoving{m_registrar, false};
    QHash<QString, QRectF> m_settledNotchFrames;
};

} // namespace lumrik
