#include "audio/AirPlayReceiverBrowser.h"

#include "platform/AirPlayDiscovery.h"
#include "platform/Log.h"

namespace lumrik {

AirPlayReceiverBrowser::AirPlayReceiverBrowser(AirPlayDiscovery* discovery, Scheduler& scheduler,
                                               QObject* parent)
    : QObject(parent), m_discovery(discovery), m_scheduler(scheduler)
{
    if (!m_discovery)
        return;
    connect(m_discovery, &AirPlayDiscovery::results, this, &AirPlayReceiverBrowser::apply);
    connect(m_discovery, &AirPlayDiscovery::failed, this, [this](const QString& reason) {
        qCDebug(log::music).noquote() << "AirPlay browsing failed:" << log::escaped(reason);
        finishSearching();
    });
    connect(m_discovery, &AirPlayDiscovery::localHostName, this,
            [this](const QString& name) { m_localHostName.set(name); });
}

void AirPlayReceiverBrowser::start()
{
    if (m_browsing)
        return;
    m_browsing = true;
    m_isSearching.set(true);
    if (!m_discovery) {
        finishSearching();
        return;
    }
    m_timeout =
        ScheduledTask(m_scheduler, m_scheduler.schedule(searchTimeoutSeconds, [this] { finishSearching(); }));
    m_discovery->start();
}

void AirPlayReceiverBrowser::stop()
{
    if (m_browsing && m_discovery)
        m_discovery->stop();
    m_browsing = false;
    m_timeout.cancel();
    m_isSearching.set(false);
}

void AirPlayReceiverBrowser::apply(const std::vector<AirPlayService>& services)
{
    if (!m_browsing)
        return;
    std::vector<AirPlayReceiver> receivers;
    receivers.reserve(services.size());
    for (const auto& service : services)
        receivers.push_back(AirPlayReceiver{service.name, service.model, service.hasRaop});
    m_receivers.set(std::move(receivers));
    if (!services.empty())
        finishSearching();
}

void AirPlayReceiverBrowser::finishSearching()
{
    m_timeout.cancel();
    m_isSearching.set(false);
}

} // namespace lumrik
