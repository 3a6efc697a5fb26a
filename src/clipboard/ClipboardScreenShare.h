#pragma once

#include "platform/Observation.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace lumrik {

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
// It has no timer: the clipboard history polls it on each look at the clipboard, the page as it shows.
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

    // Called when the clipboard becomes hidden.
    std::function<void()> onHide;

private:
    std::optional<Query> m_watcherPresent;
    std::function<bool()> m_isOn;
    ScreenCaptureHold m_hold;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isCaptured{m_registrar, false};
};

} // namespace lumrik
