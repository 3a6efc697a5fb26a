/*
 * Turns keys and scroll events into page actions without performing them. The key rule is a pure
 * function of the state passed in, while the swipe stepper remembers the current gesture and the
 * last wheel step, so it must receive a gesture's events in order.
 */
#include "calendar/CalendarPageInput.h"

#include <cmath>

namespace lumrik {

CalendarKeyAction CalendarPageKeys::action(CalendarKey key, const CalendarKeyState& state)
{
    const bool vertical = key == CalendarKey::Up || key == CalendarKey::Down;
    if (state.composing) {
        if (key == CalendarKey::Escape)
            return CalendarKeyAction::CloseComposer;
        if (vertical && state.timeHasRing)
            return key == CalendarKey::Up ? CalendarKeyAction::StartLater : CalendarKeyAction::StartEarlier;
        return CalendarKeyAction::PassOn;
    }
    switch (key) {
    case CalendarKey::Escape:
        return state.hasFocus ? CalendarKeyAction::ClearFocus : CalendarKeyAction::PassOn;
    case CalendarKey::Left:
    case CalendarKey::Right:
        // The comparison flips the direction: Right means the next day left-to-right and the
        // previous day right-to-left.
        return (key == CalendarKey::Right) != state.rightToLeft ? CalendarKeyAction::NextDay
                                                                : CalendarKeyAction::PreviousDay;
    case CalendarKey::Up:
    case CalendarKey::Down:
        if (state.listIsEmpty)
            return CalendarKeyAction::PassOn;
        return key == CalendarKey::Up ? CalendarKeyAction::FocusPrevious : CalendarKeyAction::FocusNext;
    }
    return CalendarKeyAction::PassOn;
}

int CalendarSwipeStepper::direction(double d, bool rightToLeft)
{
    if (rightToLeft)
        return d > 0 ? 1 : -1;
    return d < 0 ? 1 : -1;
}

std::optional<int> CalendarSwipeStepper::handle(Phase phase, double dx, double dy, double seconds,
                                                bool rightToLeft)
{
    switch (phase) {
    case Phase::Momentum:
        return std::nullopt;
    case Phase::Ended:
        m_travel.reset();
        return std::nullopt;
    case Phase::Began:
        m_travel.reset();
        m_hasStepped = false;
        // The first event's own deltas count towards the travel.
        [[fallthrough]];
    case Phase::Changed: {
        if (m_hasStepped || (dx == 0 && dy == 0))
            return std::nullopt;
        if (!m_travel) {
            // The first non-zero movement fixes the axis for the whole gesture; equal parts count
            // as vertical.
            m_isHorizontal = std::abs(dx) > std::abs(dy);
            m_travel = 0.0;
            if (!m_isHorizontal)
                return std::nullopt;
        } else if (!m_isHorizontal) {
            return std::nullopt;
        }
        *m_travel += dx;
        // Travel is a signed sum, so moving back cancels it: 20 then -10 leaves 10, short of a
        // step.
        if (std::abs(*m_travel) < kTravel)
            return std::nullopt;
        m_hasStepped = true;
        return direction(*m_travel, rightToLeft);
    }
    case Phase::None:
        if (std::abs(dx) <= std::abs(dy))
            return std::nullopt;
        // The gap runs from the last step taken, not the last event: after a step at 1.00 s,
        // events at 1.20 and 1.25 are ignored and one at 1.30 steps again.
        if (m_lastWheelStep && seconds - *m_lastWheelStep <= kWheelGapSeconds)
            return std::nullopt;
        m_lastWheelStep = seconds;
        return direction(dx, rightToLeft);
    }
    return std::nullopt;
}

} // namespace lumrik
