#pragma once

#include <QPoint>

#include <optional>

namespace lumrik {

// What the X server has told one notch window of the pointer, weighed against what the desktop's compositor
// says, for the sessions where the X server loses the pointer: on a Wayland session XWayland keeps the
// pointer's last place on the window once the pointer has gone straight off it (an absolute pointer: a
// tablet, a virtual machine's or a remote desktop's pointer) and tells the window nothing more. Two things
// follow from that: a leave that X never tells, and a place that X keeps for a pointer long gone, which the
// window growing over it (the notch opening) takes for the pointer coming in. Times are seconds of uptime.
class NotchPointerHearing {
public:
    // The pointer that opened the notch came onto it at most this long before it opened.
    static constexpr double kHoverLead = 2.0;
    // X hears an input at most this much earlier than the compositor says it came.
    static constexpr double kSlack = 0.05;

    // The window heard an input event at now: the pointer at its place on the desktop (entered: coming in),
    // or a key (no place). False for the pointer coming in at the place X keeps for one that has left
    // (leftUnheard): the window grew or moved under that place, and no pointer came; the event is to be
    // dropped. The pointer moving there is the pointer back.
    bool hear(double now, std::optional<QPoint> place, bool entered = false);
    // The pointer has gone elsewhere without X telling the window, X keeping it at xPlace: nothing is there
    // until X hears the pointer at another place.
    void leftUnheard(QPoint xPlace);
    const std::optional<QPoint>& stalePlace() const { return m_stale; }

    // The compositor is followed from now (the notch opened), or no longer.
    void startFollowing(double now) { m_followingSince = now; }
    void stopFollowing() { m_followingSince.reset(); }
    bool isFollowing() const { return m_followingSince.has_value(); }

    // A spell of input ended, as the compositor says, its last input at lastInputFrom or later: true when X
    // heard none of that input though the pointer came onto the window moving (so the pointer is elsewhere,
    // or the keys went to another window). Input that may have come before following began does not count.
    bool isUnheard(double lastInputFrom) const;

private:
    std::optional<double> m_lastHeard;
    std::optional<QPoint> m_lastPlace;
    // When X last heard the pointer at a new place.
    std::optional<double> m_lastMove;
    std::optional<QPoint> m_stale;
    std::optional<double> m_followingSince;
};

} // namespace lumrik
