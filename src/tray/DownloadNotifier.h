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
    // Whether finished downloads are announced; a change is written to "downloadNotificationsEnabled".
    bool isEnabled() const { return m_isEnabled.get(); }
    void setEnabled(bool enabled);

    // Starts or stops the folder watch after the notifier's state.
    void updateWatching();
    // Once per process: follows onboardingCompleted, updating the watch after each change.
    void followOnboarding(SettingsManager& settings);

private:
    bool m_isStarted = false;
    bool m_isOnboarded = false;
    bool m_watching = false;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isEnabled{m_registrar, true};
    Observer m_settingsObserver;
};

} // namespace lumrik
