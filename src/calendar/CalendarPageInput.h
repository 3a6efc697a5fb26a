#pragma once

#include <optional>

namespace lumrik {

// The keys the calendar page reads while its notch has the keyboard.
enum class CalendarKey { Up, Down, Escape };

// What the page does with a key.
enum class CalendarKeyAction { PassOn, CloseComposer, ClearFocus, FocusPrevious, FocusNext };

namespace CalendarPageKeys {
// The page's key rule: with the composer open only Escape is the page's (it closes the composer), arrows go
// on to its field; Escape clears a focus (else it goes on to the notch); arrows walk a non-empty list.
CalendarKeyAction action(CalendarKey key, bool composing, bool hasFocus, bool listIsEmpty);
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
