#pragma once

#include "audio/AudioRoute.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QObject>

namespace lumrik {

class AirPlayDiscovery;
struct AirPlayService;

// The network speakers found while browsing, and whether the search is still under way: from the start
// until the first speaker, 4 seconds, or a failure. Without a way to browse, a start ends the search at
// once. GUI thread.
class AirPlayReceiverBrowser : public QObject {
    Q_OBJECT
public:
    static constexpr double searchTimeoutSeconds = 4;

    AirPlayReceiverBrowser(AirPlayDiscovery* discovery, Scheduler& scheduler, QObject* parent = nullptr);
    static AirPlayReceiverBrowser& shared();

    // Observed.
    const std::vector<AirPlayReceiver>& receivers() const { return m_receivers.get(); }
    bool isSearching() const { return m_isSearching.get(); }
    bool isBrowsing() const { return m_browsing; }
    // The name this computer announces on the network, once the browse has told it; empty before.
    const QString& localHostName() const { return m_localHostName.get(); }

    void start();
    // Stops browsing; the receivers stay.
    void stop();

private:
    void apply(const std::vector<AirPlayService>& services);
    void finishSearching();

    AirPlayDiscovery* m_discovery;
    Scheduler& m_scheduler;
    ObservationRegistrar m_registrar;
    Observed<std::vector<AirPlayReceiver>> m_receivers{m_registrar};
    Observed<bool> m_isSearching{m_registrar, false};
    Observed<QString> m_localHostName{m_registrar};
    bool m_browsing = false;
    ScheduledTask m_timeout;
};

} // namespace lumrik
