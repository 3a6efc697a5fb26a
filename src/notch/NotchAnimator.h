#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "platform/Scheduler.h"

#include <array>
#include <functional>
#include <optional>

namespace lumrik {

class Clock;

// Animates the notch's drawn geometry (sizes, offsets, opacities, outline numbers) from where it is
// drawn now to a new target along a NotchAnimation. Every property runs on its own: a new target while
// one is in flight starts from the value drawn at that moment. Frames are ticked through the scheduler
// only while something is in flight; an idle animator schedules nothing. GUI thread only.
class NotchAnimator {
public:
    enum Property {
        Width,               // the drawn notch's width
        Height,              // the drawn notch's height
        TopInset,            // gap between the screen's top edge and the notch
        TuckOffset,          // vertical offset of the tuck (negative: up)
        Opacity,             // the notch's opacity (the tuck fades it with reduced motion)
        ContentOpacity,      // opacity of the page stack (hidden under the file-drop chooser)
        FlareRadius,         // outline
        FootRadius,          // outline
        Island,              // outline: 0 notch … 1 island
        IslandCornerRadius,  // outline
        ShadowOpacity,       // the shadowed outline behind the notch
        BannerReveal,        // 0 no banner … 1 banner in place
        ChooserHighlight,    // the file-drop chooser's card: 0 at rest … 1 highlighted under the drag
        ChooserConfirmation, // the same card: 0 … 1 confirming the drop
        PropertyCount
    };
    using Values = std::array<double, PropertyCount>;

    // The notch's one frame rate.
    static constexpr double kFrameInterval = FrameTween::kFrameInterval;

    NotchAnimator(Clock& clock, Scheduler& scheduler);
    NotchAnimator(const NotchAnimator&) = delete;
    NotchAnimator& operator=(const NotchAnimator&) = delete;

    // The value drawn now.
    double value(Property property) const;
    Values values() const;
    double target(Property property) const { return m_channels[property].to; }

    // Moves property to value: at once without an animation, else along it from the value drawn now.
    // The same target again changes nothing.
    void setTarget(Property property, double value, const std::optional<NotchAnimation>& animation);
    // Every property of targets at once, with one animation.
    void setTargets(const Values& targets, const std::optional<NotchAnimation>& animation);
    // Jumps every property to its target.
    void finish();

    bool isAnimating() const;
    // Runs after each frame tick and after jumps (the view repaints).
    std::function<void()> onFrame;

private:
    struct Channel {
        double from = 0;
        double to = 0;
        double start = 0;
        // An animation starts with the first frame drawn after the request: the work of the turn that
        // asked for it (a first opening builds its pages) and a busy machine never eat its first part.
        bool started = true;
        std::optional<NotchAnimation> animation; // none: at rest at `to`
        double settle = 0;                       // the animation's settle time, worked out once
    };
    double valueAt(const Channel& channel, double now) const;
    void tick();
    void ensureTicking();

    Clock& m_clock;
    Scheduler& m_scheduler;
    std::array<Channel, PropertyCount> m_channels{};
    ScheduledTask m_frame;
};

} // namespace lumrik
