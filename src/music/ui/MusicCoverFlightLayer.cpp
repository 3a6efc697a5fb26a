/*
 * Moves a cover between an open slot and a closed destination by a progress value that runs from 0
 * to 1. follow() sets the heading and starts the motion; its frames, and changes the observer
 * sees, lead to restage(), which publishes the flight's stage, aims at the closed destination and
 * shows or hides the layer. Painting then only reads the progress and the shown destination.
 * Positions are kept in root coordinates until paintEvent() shifts them into the layer's own.
 */
#include "music/ui/MusicCoverFlightLayer.h"

#include "music/MusicPlayerManager.h"
#include "music/ui/MusicArtworkTile.h"
#include "notch/ValueWatch.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// A new closed destination (or fallback weight) is glided to along this spring instead of jumped to.
const NotchAnimation kDestinationGlide = NotchAnimation::spring(0.3, 1.0);
// Springs that never come to rest still end here.
constexpr double kLongestMotion = 5;

double motionLength(const NotchAnimation& animation)
{
    // A spring that never settles may report an endless time, which a tween could not finish; it
    // gets the 5 second limit, as does a finite time above it.
    const double settle = animation.settleTime();
    return std::isfinite(settle) ? std::clamp(settle, 0.0, kLongestMotion) : kLongestMotion;
}
} // namespace

MusicCoverFlightLayer::MusicCoverFlightLayer(MusicCoverFlight& flight, MusicPlayerManager& player,
                                             Clock& clock, Scheduler& frames, QWidget* parent)
    : NotchOverlay(parent), m_flight(flight), m_player(player), m_scheduler(frames), m_motion(clock, frames),
      m_glide(clock, frames)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Follows all that decides a flight, whatever the notch's progress lets restage() read now.
    m_observer.follow([this] {
        (void)m_player.nowPlaying();
        (void)m_flight.hasOpenSlot();
        (void)m_flight.openSlotWidth();
        (void)m_flight.settledTarget();
        (void)m_flight.closedSlots();
        restage();
    });
}

MusicCoverFlightLayer::~MusicCoverFlightLayer()
{
    // Stopped first, so no change can call restage() while the members are being destroyed.
    m_observer.stop();
}

void MusicCoverFlightLayer::follow(double target, const std::optional<NotchAnimation>& animation,
                                   const Inputs& inputs)
{
    // Stored even when the heading is unchanged, so that new geometry reaches the restage() at the
    // end without restarting the motion.
    m_inputs = inputs;
    // The target starts out as 1, so without m_started a first call heading for 1 would be taken
    // for no change.
    if (!m_started || target != m_target) {
        // A new heading: the flight may stand in for the hosts' covers until it lands or its time is up.
        m_started = true;
        m_target = target;
        m_flight.setSettledTarget(std::nullopt);
        // Runs from the start of the move, not from the end of the animation, so a long spring
        // cannot hold the flight open beyond maximumFlight.
        m_settle = ScheduledTask(m_scheduler, m_scheduler.schedule(inputs.maximumFlight, [this, target] {
            m_flight.setSettledTarget(target);
        }));
        if (animation && m_progress != target) {
            // A turn midway starts from where the cover is: from 0.3 towards 1, half the curve
            // gives 0.65.
            const double from = m_progress;
            const NotchAnimation curve = *animation;
            m_motion.start(
                motionLength(curve), [curve](double seconds) { return curve.progress(seconds); },
                [this, from, target](double value) { setProgress(from + (target - from) * value); });
        } else {
            // An earlier motion still running would overwrite the progress set next.
            m_motion.stop();
            setProgress(target);
        }
        return;
    }
    restage();
}

void MusicCoverFlightLayer::setProgress(double progress)
{
    m_progress = progress;
    restage();
}

QPointF MusicCoverFlightLayer::rootOrigin() const
{
    return isWindow() ? QPointF() : QPointF(mapTo(window(), QPoint(0, 0)));
}

QPointF MusicCoverFlightLayer::centre() const
{
    const QPointF origin = rootOrigin();
    // Halfway down the notch, below the top inset: with no offset, a width of 400 and a notch
    // height of 32 give (200, 16).
    return {origin.x() + width() / 2.0,
            origin.y() + m_inputs.row.topInset + m_inputs.row.layout.notchHeight / 2};
}

void MusicCoverFlightLayer::restage()
{
    // Writes go untracked: the observer follows only what decides the flight.
    const bool active = m_player.nowPlaying().has_value() && m_inputs.enabled;
    const bool inFlight = m_flight.isInFlight(active, {m_progress, m_target, m_inputs.openWidth});
    const std::map<ClosedWingFit, MusicCoverSlot>& measured = m_flight.closedSlots();
    MusicCoverFlight::ClosedRow row = m_inputs.row;
    // Only the copy is shifted into root coordinates. centre() adds the same offset to the stored
    // row, so shifting that one would count it twice.
    row.topInset += rootOrigin().y();
    const MusicCoverSlot destination = MusicCoverFlight::closedTargetSlot(row, centre(), measured);
    runUntracked([&] {
        // The ends are compared exactly: a progress of 0.01, or one that overshoots an end, counts
        // as neither open nor closed.
        m_flight.setStage({inFlight, m_progress == 0, m_progress == 1, m_inputs.openWidth});
        // Compared with the last aim, not with what is shown, so the frames of a running glide do
        // not start it over. The first pass always differs, as no destination has been aimed at
        // yet.
        if (destination != m_aimedDestination || m_inputs.fallback != m_aimedFallback) {
            m_aimedDestination = destination;
            m_aimedFallback = m_inputs.fallback;
            aimDestination();
        }
        // A flight without a measured open slot has no end to draw from, so the layer stays
        // hidden.
        const bool drawn = inFlight && m_flight.openSlot().has_value();
        if (drawn && isHidden())
            raise(); // over everything the notch shows
        if (drawn != isVisible())
            setVisible(drawn);
        if (drawn)
            update();
    });
}

void MusicCoverFlightLayer::aimDestination()
{
    // Mid-flight the cover glides to a new destination; otherwise it is simply there.
    if (!m_shownDestination || !isVisible()) {
        // Stopped so that a glide left from an earlier flight cannot move the destination away
        // again.
        m_glide.stop();
        m_shownDestination = m_aimedDestination;
        m_shownFallback = m_aimedFallback;
        return;
    }
    // Copied as drawn, so a glide cut short by another continues from where the cover stands.
    const MusicCoverSlot from = *m_shownDestination;
    const double fromFallback = m_shownFallback;
    m_glide.start(
        motionLength(kDestinationGlide), [](double seconds) { return kDestinationGlide.progress(seconds); },
        [this, from, fromFallback](double value) {
            m_shownDestination = MusicCoverFlight::interpolate(from, *m_aimedDestination, value);
            // From a fallback of 1 towards 0, a quarter of the way gives 0.75.
            m_shownFallback = fromFallback + (m_aimedFallback - fromFallback) * value;
            if (isVisible())
                update();
        });
}

std::optional<MusicCoverFlight::Frame> MusicCoverFlightLayer::coverFrame() const
{
    const auto& open = m_flight.openSlot();
    if (isHidden() || !open)
        return std::nullopt;
    return MusicCoverFlight::flyingCover(*open, m_shownDestination, m_shownFallback, m_progress, centre(),
                                         true);
}

void MusicCoverFlightLayer::paintEvent(QPaintEvent*)
{
    const auto frame = coverFrame();
    if (!frame)
        return;
    QPainter painter(this);
    // The frame is in root coordinates, so the layer's own offset is taken off.
    painter.translate(-rootOrigin());
    const auto& track = m_player.nowPlaying();
    // Without a track the null image makes the tile show its grey note.
    paintCover(painter, *frame, track ? track->artwork : QImage());
}

void MusicCoverFlightLayer::paintCover(QPainter& painter, const MusicCoverFlight::Frame& frame,
                                       const QImage& artwork)
{
    const QRectF rect = frame.slot.frame;
    if (frame.opacity <= 0 || rect.isEmpty())
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * frame.opacity);
    // The note takes 36% of the width but at least 8 points: 100 gives 36, while 20 would give 7.2
    // and gets 8.
    paintArtworkTile(painter, rect, frame.slot.cornerRadius, artwork, std::max(rect.width() * 0.36, 8.0),
                     frame.openness);
    painter.restore();
}

} // namespace lumrik
