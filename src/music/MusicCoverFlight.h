#pragma once

#include "notch/ClosedWingFit.h"
#include "platform/Observation.h"

#include <QRectF>

#include <map>
#include <optional>

namespace lumrik {

// Where an album artwork sits, in the notch view's root coordinates, and its corner radius.
struct MusicCoverSlot {
    QRectF frame;
    double cornerRadius = 0;
    bool operator==(const MusicCoverSlot& other) const
    {
        // Exact comparison (QRectF's own == is fuzzy).
        return frame.x() == other.frame.x() && frame.y() == other.frame.y() &&
               frame.width() == other.frame.width() && frame.height() == other.frame.height() &&
               cornerRadius == other.cornerRadius;
    }
};

// The flying album cover between the closed notch's artwork and the open music page's: the last measured
// slots at both ends. One per notch view, created on first use; observed on the GUI thread.
class MusicCoverFlight {
public:
    MusicCoverFlight() = default;
    MusicCoverFlight(const MusicCoverFlight&) = delete;
    MusicCoverFlight& operator=(const MusicCoverFlight&) = delete;

    const std::optional<MusicCoverSlot>& openSlot() const { return m_openSlot.get(); }
    // Records the open page's artwork slot; once one was reported, hasOpenSlot stays true.
    void setOpenSlot(std::optional<MusicCoverSlot> slot);
    bool hasOpenSlot() const { return m_hasOpenSlot.get(); }
    const std::optional<double>& openSlotWidth() const { return m_openSlotWidth.get(); }
    void setOpenSlotWidth(std::optional<double> width) { m_openSlotWidth.set(width); }
    const std::map<ClosedWingFit, MusicCoverSlot>& closedSlots() const { return m_closedSlots.get(); }
    // Tells observers only when the slots differ.
    void setClosedSlots(std::map<ClosedWingFit, MusicCoverSlot> slots)
    {
        m_closedSlots.set(std::move(slots));
    }
    const std::optional<double>& settledTarget() const { return m_settledTarget.get(); }
    void setSettledTarget(std::optional<double> target) { m_settledTarget.set(target); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<MusicCoverSlot>> m_openSlot{m_registrar};
    Observed<bool> m_hasOpenSlot{m_registrar, false};
    Observed<std::optional<double>> m_openSlotWidth{m_registrar};
    Observed<std::map<ClosedWingFit, MusicCoverSlot>> m_closedSlots{m_registrar};
    Observed<std::optional<double>> m_settledTarget{m_registrar, 1.0};
};

} // namespace lumrik
