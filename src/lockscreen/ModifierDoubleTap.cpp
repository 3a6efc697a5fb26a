#include "lockscreen/ModifierDoubleTap.h"

namespace lumrik {

bool ModifierDoubleTap::flagsChanged(int modifiers, double t, std::optional<double> lastKeyDown)
{
    using Kind = State::Kind;
    if (modifiers == control) {
        if (m_state.kind == Kind::firstUp && t - m_state.up <= kGapLimit)
            m_state = {Kind::secondDown, m_state.start, 0, t};
        else
            m_state = {Kind::firstDown, t, 0, 0};
        return false;
    }
    if (modifiers == 0) {
        if (m_state.kind == Kind::secondDown && t - m_state.down <= kHoldLimit) {
            const bool keyBetween = lastKeyDown && *lastKeyDown >= m_state.start;
            m_state = {};
            return !keyBetween;
        }
        if (m_state.kind == Kind::firstDown && t - m_state.start <= kHoldLimit) {
            m_state = {Kind::firstUp, m_state.start, t, 0};
            return false;
        }
    }
    m_state = {};
    return false;
}

} // namespace lumrik
