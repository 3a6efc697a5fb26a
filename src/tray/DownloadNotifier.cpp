#include "tray/DownloadNotifier.h"
#include "platform/SharedInstance.h"

#include "settings/SettingsManager.h"

namespace lumrik {

DownloadNotifier& DownloadNotifier::shared()
{
    return sharedInstance<DownloadNotifier>();
}

void DownloadNotifier::updateWatching()
{
    // The folder watcher itself comes with the file tray; until then nothing is watched.
    m_watching = false;
}

void DownloadNotifier::followOnboarding(SettingsManager& settings)
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    m_settingsObserver.follow([this, &settings] {
        m_isOnboarded = settings.onboardingCompleted();
        updateWatching();
    });
}

} // namespace lumrik
