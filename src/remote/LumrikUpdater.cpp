#include "remote/LumrikUpdater.h"
#include "platform/SharedInstance.h"

#include "BuildConfig.h"
#include "platform/Log.h"

namespace lumrik {

LumrikUpdater& LumrikUpdater::shared()
{
    return sharedInstance<LumrikUpdater>();
}

QString LumrikUpdater::feedAddress()
{
    const QString fromEnvironment = qEnvironmentVariable("LUMRIK_UPDATE_FEED");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf8(build::kUpdateFeedUrl);
}

void LumrikUpdater::start()
{
    if (m_started)
        return;
    m_started = true;
    m_feed = feedAddress();
    if (m_feed.isEmpty())
        qCDebug(log::updates).noquote() << "Updates are off in this build:"
                                        << "no update feed";
}

void LumrikUpdater::checkForUpdates()
{
    if (!updatesAreOn())
        return;
}

} // namespace lumrik
