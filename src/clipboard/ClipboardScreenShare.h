#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class ScreenCastWatch;

// Smooths the screen-watcher answer: once captured, the clipboard stays hidden until 2 s after the first
// poll that found no watcher.
struct ScreenCaptureHold {
    bool isCaptured = false;
    std::optional<QDateTime> absentSince;
    static constexpr double kHoldSeconds = 2.0;

    // Takes one answer and returns whether the screen counts as captured now.
    bool update(bool watcherPresent, const QDateTime& now);
    bool operator==(const ScreenCaptureHold&) const = default;
};

// Whether the screen is shared or recorded, so that the clipboard page and banners hide what was copied.
// It has no repeating timer: the clipboard history polls it on each look at the clipboard, the page as it
// shows, and a followed screen-cast watch whenever its answer changes.
class ClipboardScreenShare {
public:
    using Query = std::function<bool()>;
    // watcherPresent: the screen-watcher query, or none where the desktop offers none (never hides).
    ClipboardScreenShare(std::optional<Query> watcherPresent, std::function<bool()> isOn);

    // Without a query: the guard never hides (the desktop gives no way to tell).
    static ClipboardScreenShare& shared();

    bool isCaptured() const { return m_isCaptured(); }
    // The guard is on and the screen counts as captured; every consumer tests this.
    bool hidesClipboard() const { return m_isOn() && m_isCaptured(); }
    const ScreenCaptureHold& hold() const { return m_hold; }

    void poll(const QDateTime& now);
    void reset();

    // Follows a screen-cast watch (once): the watch runs only while isNeeded says so (read with
    // observation), each change it reports is polled at once, and a hold running out is polled once more
    // as it ends, so the clipboard comes back without waiting for the next copy.
    void follow(ScreenCastWatch& watch, Scheduler& scheduler, Clock& clock, std::function<bool()> isNeeded);
    // Whether a poll is armed for the end of the hold.
    bool isHoldEndPending() const { return m_holdEnd.isPending(); }

    // Called when the clipboard becomes hidden.
    std::function<void()> onHide;

private:
    void armHoldEnd(const QDateTime& now);

    std::optional<Query> m_watcherPresent;
    std::function<bool()> m_isOn;
    ScreenCaptureHold m_hold;
    Scheduler* m_scheduler = nullptr;
    Clock* m_clock = nullptr;
    ScheduledTask m_holdEnd;
    Observer m_neededObserver;
    QObject m_context; // receives the watch's changes
    ObservationRegistrar m_registrar;
    Observed<bool> m_isCaptured{m_registrar, false};
};

} // namespace lumrik
