/*
 * Computes where the music cover is drawn on its way between the open view (progress 0) and the
 * closed row (progress 1). The report methods store measured slots, closedTargetSlot() chooses the
 * closed end from them or from the row's geometry, and flyingCover() blends the two ends and fades
 * the cover. A tiny slot around a centre point serves as the closed end where the row offers none.
 * isInFlight() tells whether the cover is between its ends.
 */
#include "music/MusicCoverFlight.h"

#include "music/CompactMusicGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

void MusicCoverFlight::setOpenSlot(std::optional<MusicCoverSlot> slot)
{
    // Clearing the slot leaves m_hasOpenSlot set: it records that a slot has been known once, not
    // that there is one now.
    if (slot)
        m_hasOpenSlot.set(true);
    m_openSlot.set(std::move(slot));
}

void MusicCoverFlight::reportOpenSlot(const MusicCoverSlot& slot, std::optional<double> openWidth)
{
    // Written as !(x > 0) so that a NaN width is refused along with zero and negative ones.
    if (!(slot.frame.width() > 0))
        return;
    m_openSlotWidth.set(openWidth);
    setOpenSlot(slot);
}

void MusicCoverFlight::reportClosedSlot(const MusicCoverSlot& slot, ClosedWingFit fit)
{
    if (!(slot.frame.width() > 0) || fit == ClosedWingFit::Housing)
        return;
    const auto& current = m_closedSlots.get();
    // An unchanged slot is not set again. A changed one goes into a copy of the map, since current
    // refers to the stored value.
    if (auto found = current.find(fit); found != current.end() && found->second == slot)
        return;
    auto slots = current;
    slots[fit] = slot;
    m_closedSlots.set(std::move(slots));
}

MusicCoverSlot MusicCoverFlight::housingSlot(QPointF centre)
{
    // An 8 by 8 square around the centre: (100, 20) gives x from 96 to 104 and y from 16 to 24.
    return {QRectF(centre.x() - 4, centre.y() - 4, 8, 8), 2};
}

MusicCoverSlot MusicCoverFlight::closedTargetSlot(const ClosedRow& row, QPointF centre,
                                                  const std::map<ClosedWingFit, MusicCoverSlot>& measured)
{
    if (row.fit == ClosedWingFit::Housing)
        return housingSlot(centre);
    // The compact row's own figures, placed where the closed content starts.
    const CompactMusicGeometry geometry{row.layout, row.fit};
    // The content is centred on centre.x, so it starts half its width to the left: centre 500 and
    // width 300 give 350.
    const QRectF cover = geometry.coverRect().translated(centre.x() - row.contentWidth * 0.5, row.topInset);
    const MusicCoverSlot estimate{cover, geometry.coverCornerRadius()};
    if (auto found = measured.find(row.fit); found != measured.end()) {
        const QRectF& frame = found->second.frame;
        // A measured slot is trusted only within 2 units of the computed one in x and width;
        // otherwise it may stem from a row of another size, and the estimate is used.
        if (std::abs(frame.x() - cover.x()) <= 2 && std::abs(frame.width() - cover.width()) <= 2)
            return found->second;
    }
    return estimate;
}

MusicCoverSlot MusicCoverFlight::interpolate(const MusicCoverSlot& from, const MusicCoverSlot& to, double t)
{
    // t is not clamped: values outside 0 to 1 run past the ends, which lets the cover follow a
    // progress that overshoots.
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {QRectF(mix(from.frame.x(), to.frame.x()), mix(from.frame.y(), to.frame.y()),
                   mix(from.frame.width(), to.frame.width()), mix(from.frame.height(), to.frame.height())),
            mix(from.cornerRadius, to.cornerRadius)};
}

bool MusicCoverFlight::isInFlight(bool active, const Motion& motion) const
{
    // Exact comparisons: a progress of 1.02 is an overshoot and still counts as moving.
    if (!active || !hasOpenSlot() || motion.progress == 0 || motion.progress == 1)
        return false;
    // The open slot was measured at a certain open width; if the motion heads for another one, it
    // does not apply. When either width is unknown, the check is skipped.
    if (motion.openWidth && openSlotWidth() && std::abs(*motion.openWidth - *openSlotWidth()) > 0.5)
        return false;
    return settledTarget() != motion.target;
}

MusicCoverFlight::Frame MusicCoverFlight::flyingCover(const MusicCoverSlot& openSlot,
                                                      const std::optional<MusicCoverSlot>& closedTarget,
                                                      double fallback, double progress, QPointF centre,
                                                      bool isShown)
{
    // Weight 0 aims at the closed target and 1 at the housing slot. Without a target it is 1
    // whatever fallback says.
    const double weight = closedTarget ? std::clamp(fallback, 0.0, 1.0) : 1.0;
    const MusicCoverSlot housing = housingSlot(centre);
    const MusicCoverSlot closed = closedTarget ? interpolate(*closedTarget, housing, weight) : housing;
    MusicCoverSlot current = interpolate(openSlot, closed, progress);
    // At weight 1 and progress 0.375 the fade is 0.5, and it is complete from 0.75 on; at weight 0
    // the cover does not fade.
    const double fade = std::clamp(progress / 0.75, 0.0, 1.0) * weight;
    const double openness = progress >= 0 ? 1 - std::min(progress, 1.0) : 1;
    // An overshoot can turn sizes negative: from width 60 to 8 at progress 1.2 gives 60 - 62.4 =
    // -2.4, which becomes 0.
    current.frame.setWidth(std::max(current.frame.width(), 0.0));
    current.frame.setHeight(std::max(current.frame.height(), 0.0));
    current.cornerRadius = std::max(current.cornerRadius, 0.0);
    return {current, isShown ? 1 - fade : 0, openness};
}

} // namespace lumrik
