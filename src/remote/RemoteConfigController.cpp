#include "remote/RemoteConfigController.h"
#include "platform/SharedInstance.h"

#include "BuildConfig.h"
#include "platform/Log.h"

namespace lumrik {

RemoteConfigController& RemoteConfigController::shared()
{
    return sharedInstance<RemoteConfigController>();
}

void RemoteConfigController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (QString::fromUtf8(build::kVendorBaseUrl).isEmpty())
        qCDebug(log::remoteConfig)
            << "No configuration address in this build; remote configuration stays off";
}

} // namespace lumrik
