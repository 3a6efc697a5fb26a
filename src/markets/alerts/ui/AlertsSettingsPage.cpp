/*
 * Builds the price alerts settings widget from the shared market services and hands it to the
 * given parent.
 */
#include "markets/alerts/ui/AlertsSettingsPage.h"

#include "markets/MarketServices.h"
#include "markets/alerts/ui/AlertsSettingsContent.h"

namespace lumrik {

QWidget* AlertsSettingsPage::make(QWidget* parent, const MarketServices& markets)
{
    // The values go in by position, so they must keep the field order of Services.
    AlertsSettingsContent::Services services{markets.alerts,         markets.settings,
                                             markets.clock,          markets.customCoins,
                                             &markets.alertCenter(), markets.notificationsAvailable,
                                             markets.fetchPrices};
    return new AlertsSettingsContent(services, parent);
}

} // namespace lumrik
