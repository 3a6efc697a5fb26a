#pragma once

#include <optional>

namespace lumrik {

// Tells a double tap of Control alone apart from other use of the modifiers: Control pressed and released
// within 0.35 s, pressed again within 0.4 s of that release and released within 0.35 s, with no other
// modifier and no key between the first press and the last release. Times are event times in seconds.
class ModifierDoubleTap {
public:
    enum Modifier { shift = 1, control = 2, alt = 4, super = 8, function = 16 };

    struct State {
        enum class Kind { firstDown, firstUp, secondDown, idle };
        Kind kind = Kind::idle;
        double start = 0;
        double up = 0;
        double down = 0;
        bool operator==(const State&) const = default;
    };

    static constexpr double kHoldLimit = 0.35;
    static constexpr double kGapLimit = 0.4;

    // The modifiers held now (a mask of Modifier) changed at time t; lastKeyDown is the time of the newest
    // press of a key that is no modifier. True when this completes a double tap.
    bool flagsChanged(int modifiers, double t, std::optional<double> lastKeyDown);
    void reset() { m_state = {}; }
    const State& state() const { return m_state; }

private:
    State m_state;
};

} // namespace lumrik
