#pragma once

#include "platform/Observation.h"

namespace lumrik {

class SettingsManager;

// Announces finished downloads; watches the downloads folder once onboarding is done.
class DownloadNotifier {
public:
    static DownloadNotifier& shared();

    bool isStarted() const { return m_isStarted; }
    bool isOnboarded() const { return m_isOnboarded; }
    bool isWatching() const { return m_watching; }

    // Starts or stops the folder watch after the notifier's state.
    void updateWatching();
    // Once per process: follows onboardingCompleted, updating the watch after each change.
    void followOnboarding(SettingsManager& settings);

private:
    bool m_isStarted = false;
    bool m_isOnboarded = false;
    bool m_watching = false;
    Observer m_settingsObserver;
};

} // namespace lumrik
