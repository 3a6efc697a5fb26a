#pragma once

#include <optional>

namespace lumrik {

// The kinds of pointer event a notch panel evaluates.
enum class NotchPointerEvent { Moved, Dragged, Pressed, Released };

// What the panel does with a pointer event: evaluate now, once more after a delay, or not at all.
struct NotchPointerDecision {
    enum class Kind { EvaluateNow, EvaluateLater, Skip };
    Kind kind = Kind::Skip;
    bool buttonsKnownUp = false; // EvaluateNow: the event proves no button is down
    double delay = 0;            // EvaluateLater: seconds

    static NotchPointerDecision now(bool buttonsKnownUp) { return {Kind::EvaluateNow, buttonsKnownUp, 0}; }
    static NotchPointerDecision later(double delay) { return {Kind::EvaluateLater, false, delay}; }
    static NotchPointerDecision skip() { return {}; }
    bool operator==(const NotchPointerDecision&) const = default;
};

// Limits drag evaluations to one per 1/30 s with one trailing evaluation, so the last position of a drag
// is never lost. Times are seconds of uptime.
struct NotchPointerTracking {
    static constexpr double kDragInterval = 1.0 / 30.0;

    std::optional<double> lastDragEvaluation;
    bool isTrailingEvaluationPending = false;

    NotchPointerDecision throttle(NotchPointerEvent event, double now)
    {
        switch (event) {
        case NotchPointerEvent::Moved:
            return NotchPointerDecision::now(true);
        case NotchPointerEvent::Pressed:
            return NotchPointerDecision::skip();
        case NotchPointerEvent::Released:
            return NotchPointerDecision::now(false);
        case NotchPointerEvent::Dragged:
            break;
        }
        if (lastDragEvaluation && now >= *lastDragEvaluation) {
            const double elapsed = now - *lastDragEvaluation;
            if (elapsed < kDragInterval) {
                if (isTrailingEvaluationPending)
                    return NotchPointerDecision::skip();
                isTrailingEvaluationPending = true;
                return NotchPointerDecision::later(kDragInterval - elapsed);
            }
        }
        lastDragEvaluation = now;
        return NotchPointerDecision::now(false);
    }
    // The trailing evaluation runs: it becomes the reference for the next drags.
    void trailingEvaluationRan(double now)
    {
        lastDragEvaluation = now;
        isTrailingEvaluationPending = false;
    }
    bool operator==(const NotchPointerTracking&) const = default;
};

} // namespace lumrik
