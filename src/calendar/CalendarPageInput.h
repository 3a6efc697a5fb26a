#pragma once

#include <optional>

namespace lumrik {

// The keys the calendar page reads while its notch has the keyboard.
enum class CalendarKey { Up, Down, Left, Right, Escape };

// What the page does with a key.
enum class CalendarKeyAction {
    PassOn,
    CloseComposer,
    ClearFocus,
    FocusPrevious,
    FocusNext,
    PreviousDay,
    NextDay,
    StartEarlier,
    StartLater
};

// What the key rule asks of the page.
struct CalendarKeyState {
    bool composing = false;
    bool hasFocus = false; // an event of the list is focused
    bool listIsEmpty = true;
    bool timeHasRing = false; // the keyboard's ring is on the composer's time
    bool rightToLeft = false;
};

namespace CalendarPageKeys {
// The page's key rule: with the composer open Escape closes it, Up and Down step its time while the ring is
// on the time (else they go on to its field) and Left and Right go on to the field; otherwise Escape clears
// a focus (else it goes on to the notch), Up and Down walk a non-empty list, and Left and Right show the day
// before or after (the other way round in a right-to-left layout).
CalendarKeyAction action(CalendarKey key, const CalendarKeyState& state);
} // namespace CalendarPageKeys

// Turns horizontal scrolls over the calendar page into steps of one day. A touchpad gesture (it has a
// phase) steps once when it has travelled 24 points sideways, and never when it began vertically; momentum
// never steps. A wheel without phases steps at most once per 0.25 s, on its sideways part only.
class CalendarSwipeStepper {
public:
    enum class Phase { None, Began, Changed, Ended, Momentum };
    static constexpr double kTravel = 24;
    static constexpr double kWheelGapSeconds = 0.25;

    // dx, dy: the event's deltas in points (positive dx: content moves right, i.e. towards earlier days in
    // a left-to-right layout); seconds: the event's time. Answers +1 (next day), -1 or nothing.
    std::optional<int> handle(Phase phase, double dx, double dy, double seconds, bool rightToLeft);

private:
    static int direction(double d, bool rightToLeft);

    std::optional<double> m_travel;
    bool m_isHorizontal = false;
    bool m_hasStepped = false;
    std::optional<double> m_lastWheelStep;
};

} // namespace lumrik
