#pragma once

#include "platform/Scheduler.h"
#include "settings/NotchMode.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class SettingsManager;

// What the closed-mode rule reads of the music player.
struct NotchMusicState {
    bool isPlaying = false;
    bool hasNowPlaying = false;
    std::optional<QDateTime> modeRetentionUntil;
};

// The grace period after the music was lost.
enum class MusicLossGrace { None, Pending, Expired };

// Which page a closed notch shows: crypto, music or the automatic choice of the settings, keeping music
// for a 1.0 s grace after it stops, and never a page whose module is off. GUI thread only.
class ClosedModeSelection {
public:
    struct Host {
        std::function<NotchMode()> currentMode;
        std::function<void(NotchMode)> setCurrentMode; // called only with a different page
        std::function<bool()> isExpanded;
        std::function<NotchMusicState()> music;
        // Runs the rule again (the view animates the change as a page swap).
        std::function<void()> resync;
    };

    ClosedModeSelection(SettingsManager& settings, Clock& clock, Scheduler& scheduler, Host host);

    void syncClosedMode();
    void ensureAvailableMode();
    bool followsMusicAutomatically() const;
    void cancelMusicLoss();
    MusicLossGrace musicLossGrace() const;
    const std::optional<QDateTime>& pendingMusicLossDeadline() const { return m_deadline; }
    // Drops a scheduled re-check (the deadline stays): the stack left the view tree.
    void stop() { m_recheck.cancel(); }

    static constexpr double kGraceSeconds = 1.0;

private:
    void setMode(NotchMode mode);
    bool isMusicRetained(const NotchMusicState& music) const;
    void scheduleRecheck(double delay);

    SettingsManager& m_settings;
    Clock& m_clock;
    Scheduler& m_scheduler;
    Host m_host;
    std::optional<QDateTime> m_deadline;
    ScheduledTask m_recheck;
};

} // namespace lumrik
