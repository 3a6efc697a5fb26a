#pragma once

#include "platform/Observation.h"

#include <QString>

#include <vector>

namespace lumrik {

// One price alert (its full record comes with the price alerts).
struct PriceAlert {
    PriceAlert(QString alertId = {}, bool active = true, QString coin = {}, QString coinSymbol = {})
        : id(std::move(alertId)), isActive(active), coinId(std::move(coin)), symbol(std::move(coinSymbol))
    {}

    QString id;
    bool isActive = true;
    QString coinId; // text form of the coin's asset identifier
    QString symbol;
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
