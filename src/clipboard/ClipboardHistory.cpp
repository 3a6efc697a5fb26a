/*
 * Holds the shared history and applies the user's settings for its size and capture.
 * followSettings feeds both values through setLimit and setEnabled, at once and after each change.
 */
#include "clipboard/ClipboardHistory.h"
#include "platform/SharedInstance.h"

#include "app/AppNotifications.h"
#include "settings/SettingsManager.h"

#include <algorithm>

namespace lumrik {

ClipboardHistory& ClipboardHistory::shared()
{
    return sharedInstance<ClipboardHistory>();
}

// Sizes between the offered ones stand as well: 5 becomes 10, 25 stays 25 and 50 becomes 30.
int ClipboardHistory::clampedLimit(int size)
{
    if (size == 10 || size == 20 || size == 30)
        return size;
    return std::clamp(size, 10, 30);
}

void ClipboardHistory::setLimit(int size)
{
    m_limit = clampedLimit(size);
}

void ClipboardHistory::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        auto& center = NotificationCenter::defaultCenter();
        m_activityObservation =
            ScopedObservation(center, center.addObserver(AppNotifications::systemActivityChanged(), nullptr,
                                                         [](const Notification&) {}));
    } else {
        m_activityObservation.reset();
    }
}

void ClipboardHistory::followSettings(SettingsManager& settings)
{
    if (m_isFollowingSettings)
        return;
    m_isFollowingSettings = true;
    // The closure keeps a reference, so settings must outlive the observer. The limit goes in
    // before capture is switched, so capture starts with the right size.
    m_settingsObserver.follow([this, &settings] {
        const int size = settings.clipboardHistorySize();
        const bool enabled = settings.clipboardEnabled();
        setLimit(size);
        setEnabled(enabled);
    });
}

} // namespace lumrik
