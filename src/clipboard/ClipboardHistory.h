#pragma once

#include "platform/NotificationCenter.h"
#include "platform/Observation.h"

namespace lumrik {

class SettingsManager;

// The clipboard history: captures copies while enabled and keeps at most its limit of items.
class ClipboardHistory {
public:
    static ClipboardHistory& shared();

    // 10, 20 and 30 stand; any other size is clamped to 10...30.
    static int clampedLimit(int size);

    bool isFollowingSettings() const { return m_isFollowingSettings; }
    int limit() const { return m_limit; }
    bool isEnabled() const { return m_enabled; }

    void setLimit(int size);
    void setEnabled(bool enabled);
    // Once per process: applies clipboardHistorySize then clipboardEnabled, now and whenever either changes.
    void followSettings(SettingsManager& settings);

private:
    bool m_isFollowingSettings = false;
    bool m_enabled = false;
    int m_limit = 30;
    Observer m_settingsObserver;
    ScopedObservation m_activityObservation;
};

} // namespace lumrik
