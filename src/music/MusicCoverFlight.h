#pragma once

#include "notch/NotchClosedRow.h"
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

    // What the open page measured, with the open width it was measured under; empty slots are ignored.
    void reportOpenSlot(const MusicCoverSlot& slot, std::optional<double> openWidth);
    // What the closed row measured for a fit; empty slots and the housing fit are ignored.
    void reportClosedSlot(const MusicCoverSlot& slot, ClosedWingFit fit);

    // Where the notch's geometry puts the closed destination.
    using ClosedRow = NotchClosedRow;
    // The 8 × 8 square at the camera housing's centre.
    static MusicCoverSlot housingSlot(QPointF centre);
    // The closed row's cover for a centre: estimated from the geometry, or the measured slot for the fit
    // when it lies within 2 points of the estimate.
    static MusicCoverSlot closedTargetSlot(const ClosedRow& row, QPointF centre,
                                           const std::map<ClosedWingFit, MusicCoverSlot>& measured);
    // A linear blend of frame and corner radius; t is not clamped (a spring may overshoot).
    static MusicCoverSlot interpolate(const MusicCoverSlot& from, const MusicCoverSlot& to, double t);

    // Whether the flying cover stands in for the hosts' covers: a track and the flight allowed, an open
    // slot known, the notch between its ends, measured under this open width, and not yet settled.
    struct Motion {
        double progress = 1; // 0 open … 1 closed
        double target = 1;
        std::optional<double> openWidth;
    };
    bool isInFlight(bool active, const Motion& motion) const;

    // What the notch's flight layer tells the two hosts on every frame: whether the flying cover stands
    // in for their covers (they hide their own at once), whether the page or the row rests (only then do
    // they measure) and the open width in effect.
    struct Stage {
        bool inFlight = false;
        bool pageAtRest = true; // the notch is fully open
        bool rowAtRest = true;  // the notch is fully closed
        std::optional<double> openWidth;
        bool operator==(const Stage&) const = default;
    };
    const Stage& stage() const { return m_stage.get(); }
    void setStage(const Stage& stage) { m_stage.set(stage); }

    // The flying cover at a point of the motion: its slot, opacity and how open its look is.
    struct Frame {
        MusicCoverSlot slot;
        double opacity = 0;
        double openness = 0;
    };
    // closedTarget nothing (or fallback 1) flies toward the housing centre and fades out by progress 0.75.
    static Frame flyingCover(const MusicCoverSlot& openSlot,
                             const std::optional<MusicCoverSlot>& closedTarget, double fallback,
                             double progress, QPointF centre, bool isShown);

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<MusicCoverSlot>> m_openSlot{m_registrar};
    Observed<bool> m_hasOpenSlot{m_registrar, false};
    Observed<std::optional<double>> m_openSlotWidth{m_registrar};
    Observed<std::map<ClosedWingFit, MusicCoverSlot>> m_closedSlots{m_registrar};
    Observed<std::optional<double>> m_settledTarget{m_registrar, 1.0};
    Observed<Stage> m_stage{m_registrar};
};

} // namespace lumrik
