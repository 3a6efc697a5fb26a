#pragma once

#include "platform/Observation.h"

#include <QObject>

namespace lumrik {

class SettingsManager;

// Says when what a camera choice is made from changed: the Camera setting (from the start) or, once
// started, the cameras present and the displays. GUI thread.
class FaceCameraWatch : public QObject {
    Q_OBJECT
public:
    explicit FaceCameraWatch(SettingsManager& settings, QObject* parent = nullptr);
    static FaceCameraWatch& shared();

    // Follows the cameras coming and going and the displays changing; once.
    void start();
    bool isStarted() const { return m_started; }

Q_SIGNALS:
    void changed();

private:
    bool m_started = false;
    Observer m_camera;
};

} // namespace lumrik
