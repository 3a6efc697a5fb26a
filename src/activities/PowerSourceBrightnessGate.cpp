/*
 * Attributes brightness moves to a charger switch: powerSourceSwitched opens a window with an
 * expected direction, absorbs claims matching moves inside it, and noteShown covers a move that
 * came just before the switch was reported.
 */
#include "activities/PowerSourceBrightnessGate.h"

namespace lumrik {

bool PowerSourceBrightnessGate::absorbs(Direction direction, double now)
{
    if (!expected || !switchedAt)
        return false;
    const double since = now - *switchedAt;
    if (since < 0 || since >= 4.0) {
        reset();
        return false;
    }
    // The first move must follow the switch within 1.5 s and later ones each other within 0.5 s:
    // after a switch at 10.0, moves at 11.2 and 11.6 are absorbed, but one at 12.2 ends the
    // window.
    if ((!lastSystemMoveAt && since >= 1.5) || (lastSystemMoveAt && now - *lastSystemMoveAt >= 0.5)) {
        reset();
        return false;
    }
    if (direction != *expected)
        return false;
    lastSystemMoveAt = now;
    return true;
}

void PowerSourceBrightnessGate::noteShown(Direction direction, double now)
{
    lastShown = Shown{now, direction};
}

bool PowerSourceBrightnessGate::powerSourceSwitched(Switch change, double now)
{
    if (change == Switch::None)
        return false;
    const Direction direction = change == Switch::PluggedIn ? Direction::Up : Direction::Down;
    expected = direction;
    switchedAt = now;
    lastSystemMoveAt.reset();
    if (lastShown && lastShown->direction == direction && now - lastShown->at < 1.0) {
        lastSystemMoveAt = lastShown->at;
        lastShown.reset();
        return true;
    }
    return false;
}

void PowerSourceBrightnessGate::reset()
{
    expected.reset();
    switchedAt.reset();
    lastSystemMoveAt.reset();
}

} // namespace lumrik
