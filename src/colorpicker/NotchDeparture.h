#pragma once

#include "platform/Scheduler.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

namespace lumrik {

// Tells when the notch has left the screen after its panels were asked to stand aside, so that a picture
// of the screen no longer shows it: every area where it drew shows something else than before, and the
// same in two pictures in a row (whatever lies beneath has painted itself, a compositor included).
// The pictures are taken on the program's own display connection, after the panels' hide, so the first one
// already follows the display's handling of it.
class NotchDeparture {
public:
    struct Services {
        Scheduler& scheduler;
        // Where the notch panels draw now, in screen coordinates; nothing when no panel shows.
        std::function<std::vector<QRect>()> drawnAreas;
        // A picture of one area of the screen; a null image when the desktop gives none.
        std::function<QImage(const QRect&)> grab;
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

private:
    struct Area {
        QRect rect;
        QImage before;
        QImage last;
    };
    void look();

    Services m_services;
    std::vector<Area> m_areas;
    std::function<void()> m_gone;
    ScheduledTask m_next;
};

} // namespace lumrik
