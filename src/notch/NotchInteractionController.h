#pragma once

#include "platform/Observation.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// Watches the pointer after a colour pick until it is found on the closed notch: the notch view reports
// pointer movement through check; stopping it (or dropping it) ends the watch.
class ColorPickHoverWatch {
public:
    explicit ColorPickHoverWatch(std::function<void()> handler) : m_handler(std::move(handler)) {}
    void check()
    {
        if (m_handler)
            m_handler();
    }
    void stop() { m_handler = nullptr; }
    bool isWatching() const { return static_cast<bool>(m_handler); }

private:
    std::function<void()> m_handler;
};

// What a strip inside the notch reports to its notch view.
enum class StripInteraction { PressBegan, PressEnded, Scrolled };

// Carries strip reports from deep inside the page tree to the notch view; its handler does nothing until
// the view installs its own.
class StripInteractionSink {
public:
    std::function<void(StripInteraction)> handler = [](StripInteraction) {};
};

// The record of what the pointer, strips, editors, the guided tour, the output picker and file drags are
// doing to one notch. Tracked fields notify their readers on change; the others are plain fields read by
// handlers when they run. GUI thread only.
class NotchInteractionController {
    ObservationRegistrar m_registrar;

public:
    NotchInteractionController() = default;
    NotchInteractionController(const NotchInteractionController&) = delete;
    NotchInteractionController& operator=(const NotchInteractionController&) = delete;

    Observed<bool> isHovering{m_registrar, false};
    bool isHoveringList = false;
    bool isHoveringSidebar = false;
    Observed<bool> isEditingNavigation{m_registrar, false};
    Observed<bool> isEditingCoins{m_registrar, false};
    bool isPressingInside = false;
    std::optional<double> lastInteractionAt;
    StripInteraction lastInteractionKind = StripInteraction::PressEnded;
    Observed<bool> isGuidedTourActive{m_registrar, false};
    Observed<bool> showsClosedWidthForTour{m_registrar, false};
    Observed<bool> isChoosingAudioOutput{m_registrar, false};
    bool isPointerInside = false;
    std::shared_ptr<ColorPickHoverWatch> colorPickHoverWatch;
    Observed<bool> isFileDragTargeted{m_registrar, false};
    Observed<bool> isFileDragApproaching{m_registrar, false};
    Observed<bool> isTrayDropTargeted{m_registrar, false};
    Observed<bool> isAirDropTargeted{m_registrar, false};
    Observed<std::optional<QDateTime>> fileDropCooldownUntil{m_registrar};

    // How long to wait after the pointer leaves before closing, given the uptime now: longer right after
    // a press or a scroll on a strip.
    double collapseDelay(double now) const;
    // The notch must not close now: an editor, a held press or the output picker keeps it open.
    bool holdsOpen() const;
    // Drops every drag-targeting flag (the cool-down stays).
    void clearFileDrag();
};

} // namespace lumrik
