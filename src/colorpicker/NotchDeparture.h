#pragma once

#include "platform/Scheduler.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;

// Tells when the notch has left the screen after its panels were asked to stand aside, so that a picture
// of the screen no longer shows it: the areas where it drew show something else than before, and go on
// showing the same for a while (whatever lies beneath has painted itself). A compositor may paint a
// panel's leaving in more than one step (its contents, then its shadow), so with one the pictures must
// agree over two display frames; without one, two pictures in a row suffice.
class NotchDeparture {
public:
    struct Services {
        Clock& clock;
        Scheduler& scheduler;
        // Where the notch panels draw now, in screen coordinates; nothing when no panel shows.
        std::function<std::vector<QRect>()> drawnAreas;
        // A picture of one area of the screen; a null image when the desktop gives none.
        std::function<QImage(const QRect&)> grab;
        // Whether a compositor paints the screen.
        std::function<bool()> composited;
    };

    explicit NotchDeparture(Services services);
    NotchDeparture(const NotchDeparture&) = delete;
    NotchDeparture& operator=(const NotchDeparture&) = delete;

    // Before the panels stand aside: takes a picture of each area where they draw. False when the notch
    // shows nowhere, so there is nothing to wait for.
    bool noteShown();
    // After: calls gone once, on a later turn, when the notch has left the screen. It never does when the
    // desktop gives no pictures; the caller bounds the wait.
    void watch(std::function<void()> gone);
    // Stops watching; gone is not called.
    void cancel();

    // Between two pictures of the areas.
    static constexpr double kLookInterval = 0.004;
    // With a compositor, how long the pictures must go on agreeing: two display frames.
    static constexpr double kSteadyComposited = 0.034;

private:
    struct Area {
        QRect rect;
        QImage before;
        QImage last;
    };
    void look();

    Services m_services;
    std::vector<Area> m_areas;
    // Since when the pictures agree.
    std::optional<double> m_steadySince;
    double m_lastLook = 0;
    std::function<void()> m_gone;
    ScheduledTask m_next;
};

} // namespace lumrik
