#include "remote/RemoteConfigController.h"

#include "BuildConfig.h"
#include "platform/Log.h"

namespace lumrik {

RemoteConfigController& RemoteConfigController::shared()
{
    static RemoteConfigController* controller = new RemoteConfigController; // lives until the process ends
    return *controller;
}

void RemoteConfigController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (QString::fromUtf8(build::kVendorBaseUrl).isEmpty())
        qCInfo(log::remoteConfig) << "No configuration address in this build; remote configuration stays off";
}

} // namespace lumrik
