/*
 * Funnels the Camera setting, the displays and, where face unlock is compiled in, the video inputs
 * into one changed() signal. The setting is followed from construction, the others only after
 * start().
 */
#include "lockscreen/FaceCameraWatch.h"

#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"

#if LUMRIK_HAVE_FACE_UNLOCK
#include <QMediaDevices>
#endif

namespace lumrik {

FaceCameraWatch::FaceCameraWatch(SettingsManager& settings, QObject* parent)
    : QObject(parent),
      m_camera([&settings] { (void)settings.faceUnlockCamera(); }, [this] { Q_EMIT changed(); })
{}

void FaceCameraWatch::start()
{
    // A second pass would connect more watchers and repeat changed() for a single event.
    if (m_started)
        return;
    m_started = true;
    auto* screens = new ScreenParameterWatcher(this);
    connect(screens, &ScreenParameterWatcher::changed, this, &FaceCameraWatch::changed);
#if LUMRIK_HAVE_FACE_UNLOCK
    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::videoInputsChanged, this, &FaceCameraWatch::changed);
#endif
}

} // namespace lumrik
