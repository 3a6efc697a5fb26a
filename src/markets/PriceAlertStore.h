#pragma once

#include "platform/Observation.h"

#include <QString>

#include <vector>

namespace lumrik {

// One price alert (its full record comes with the price alerts).
struct PriceAlert {
    QString id;
    bool isActive = true;
    bool operator==(const PriceAlert&) const = default;
};

// The shared store of price alerts.
class PriceAlertStore {
public:
    static PriceAlertStore& shared();

    const std::vector<PriceAlert>& alerts() const { return m_alerts.get(); }
    void setAlerts(std::vector<PriceAlert> alerts) { m_alerts.set(std::move(alerts)); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::vector<PriceAlert>> m_alerts{m_registrar};
};

} // namespace lumrik
