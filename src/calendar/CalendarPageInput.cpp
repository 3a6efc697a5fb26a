#include "calendar/CalendarPageInput.h"

#include <cmath>

namespace lumrik {

CalendarKeyAction CalendarPageKeys::action(CalendarKey key, bool composing, bool hasFocus, bool listIsEmpty)
{
    if (composing)
        return key == CalendarKey::Escape ? CalendarKeyAction::CloseComposer : CalendarKeyAction::PassOn;
    if (key == CalendarKey::Escape)
        return hasFocus ? CalendarKeyAction::ClearFocus : CalendarKeyAction::PassOn;
    if (listIsEmpty)
        return CalendarKeyAction::PassOn;
    return key == CalendarKey::Up ? CalendarKeyAction::FocusPrevious : CalendarKeyAction::FocusNext;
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
        [[fallthrough]];
    case Phase::Changed: {
        if (m_hasStepped || (dx == 0 && dy == 0))
            return std::nullopt;
        if (!m_travel) {
            m_isHorizontal = std::abs(dx) > std::abs(dy);
            m_travel = 0.0;
            if (!m_isHorizontal)
                return std::nullopt;
        } else if (!m_isHorizontal) {
            return std::nullopt;
        }
        *m_travel += dx;
        if (std::abs(*m_travel) < kTravel)
            return std::nullopt;
        m_hasStepped = true;
        return direction(*m_travel, rightToLeft);
    }
    case Phase::None:
        if (std::abs(dx) <= std::abs(dy))
            return std::nullopt;
        if (m_lastWheelStep && seconds - *m_lastWheelStep <= kWheelGapSeconds)
            return std::nullopt;
        m_lastWheelStep = seconds;
        return direction(dx, rightToLeft);
    }
    return std::nullopt;
}

} // namespace lumrik
