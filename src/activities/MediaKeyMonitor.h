#pragma once

#include "platform/Observation.h"

namespace lumrik {

// Whether a volume or brightness level is showing in the notch, and whether the display's brightness can
// be read at all; shared and observed (GUI thread). The key handling that raises the levels comes with
// the heads-up displays.
class MediaKeyMonitor {
public:
    MediaKeyMonitor() = default;
    MediaKeyMonitor(const MediaKeyMonitor&) = delete;
    MediaKeyMonitor& operator=(const MediaKeyMonitor&) = delete;
    static MediaKeyMonitor& shared();

    bool showVolumeNotification() const { return m_showVolumeNotification.get(); }
    void setShowVolumeNotification(bool shows) { m_showVolumeNotification.set(shows); }
    bool showBrightnessNotification() const { return m_showBrightnessNotification.get(); }
    void setShowBrightnessNotification(bool shows) { m_showBrightnessNotification.set(shows); }
    bool brightnessAvailable() const { return m_brightnessAvailable.get(); }
    void setBrightnessAvailable(bool available) { m_brightnessAvailable.set(available); }

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_showVolumeNotification{m_registrar, false};
    Observed<bool> m_showBrightnessNotification{m_registrar, false};
    Observed<bool> m_brightnessAvailable{m_registrar, false};
};

} // namespace lumrik
