#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "music/MusicCoverFlight.h"
#include "notch/ui/NotchOverlay.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QPainter;

namespace lumrik {

class Clock;
class MusicPlayerManager;

// The album cover that flies between the closed row's artwork and the open music page's while the notch
// opens or closes. It covers the notch's root view and follows the notch's own open and close animation
// frame by frame (progress 0 open … 1 closed, on the notch's frame scheduler), tells the two hosts through
// the flight's stage when to hide their covers and when to measure them, and draws the cover above
// everything while it flies. A flight stands in for the hosts at most maximumFlight after the notch starts
// to move. Hidden, and without any timer, whenever no flight runs. Never takes the mouse nor the keyboard.
class MusicCoverFlightLayer : public NotchOverlay {
    Q_OBJECT
public:
    using Inputs = NotchOverlayInputs;

    MusicCoverFlightLayer(MusicCoverFlight& flight, MusicPlayerManager& player, Clock& clock,
                          Scheduler& frames, QWidget* parent = nullptr);
    ~MusicCoverFlightLayer() override;

    // Heads for target (0 open, 1 closed) along the notch's animation, or at once without one.
    void follow(double target, const std::optional<NotchAnimation>& animation, const Inputs& inputs) override;

    double progress() const { return m_progress; }
    double target() const { return m_target; }
    // Whether the flying cover is drawn this frame.
    bool isFlying() const { return !isHidden(); }
    // The flying cover as drawn now, in root coordinates (nothing while none is drawn).
    std::optional<MusicCoverFlight::Frame> coverFrame() const;
    // The closed destination the cover heads for now (it glides to a new one), in root coordinates.
    std::optional<MusicCoverSlot> closedDestination() const { return m_shownDestination; }

    // Draws one cover frame: the artwork (or a grey tile with a note), its hairline and shadow.
    static void paintCover(QPainter& painter, const MusicCoverFlight::Frame& frame, const QImage& artwork);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setProgress(double progress);
    void restage();
    void aimDestination();
    QPointF rootOrigin() const;
    QPointF centre() const;

    MusicCoverFlight& m_flight;
    MusicPlayerManager& m_player;
    Scheduler& m_scheduler;
    Inputs m_inputs;
    bool m_started = false;
    double m_progress = 1;
    double m_target = 1;
    FrameTween m_motion;
    ScheduledTask m_settle;
    // The closed destination and fallback weight as drawn, gliding to the aimed ones.
    std::optional<MusicCoverSlot> m_shownDestination;
    double m_shownFallback = 1;
    std::optional<MusicCoverSlot> m_aimedDestination;
    double m_aimedFallback = 1;
    FrameTween m_glide;
    Observer m_observer;
};

} // namespace lumrik
