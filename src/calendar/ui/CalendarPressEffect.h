#pragma once

#include "common/ui/PressableStyle.h"

#include <QRectF>

#include <functional>
#include <optional>

class QPainter;

namespace lumrik {

class Clock;
class Scheduler;

// The press feedback every button of the calendar page shares, for painted widgets that hold several
// buttons: the pressed button shrinks to 95 % about its centre and dims to 0.8 opacity, springing there
// (response 0.18 s, damping 0.85) and back once let go. Under reduced motion it keeps its size and dims
// at once. Buttons are named by keys the owner chooses; one button answers at a time, the last pressed
// one, until it has sprung back or another is pressed. changed runs whenever the look changes. GUI
// thread only.
class CalendarPressEffect {
public:
    static constexpr double kPressedScale = 0.95;
    static constexpr double kPressedOpacity = 0.8;
    static constexpr double kResponse = 0.18;
    static constexpr double kDampingFraction = 0.85;

    CalendarPressEffect(Clock& clock, Scheduler& scheduler, std::function<void()> changed);

    // Presses the button named key (letting go of any other first).
    void press(int key, bool reduceMotion);
    // Lets go of the pressed button and returns its key, if one was pressed.
    std::optional<int> release();
    // The button held down now.
    std::optional<int> pressed() const;
    bool isMoving() const { return m_style.isMoving(); }

    // How the button named key is drawn now.
    double scale(int key) const;
    double opacity(int key) const;
    // Scales the painter about the centre of bounds and dims it as the button named key is drawn now.
    void apply(QPainter& painter, int key, const QRectF& bounds) const;

    // While it lives, the painter draws the button named key as it looks now (saved before, restored
    // after).
    class Look {
    public:
        Look(QPainter& painter, const CalendarPressEffect& press, int key, const QRectF& bounds);
        ~Look();
        Look(const Look&) = delete;
        Look& operator=(const Look&) = delete;

    private:
        QPainter& m_painter;
    };

private:
    PressableStyle m_style;
    std::optional<int> m_key;
    bool m_reduceMotion = false;
};

} // namespace lumrik
