#include "markets/alerts/ui/AlertsSettingsPage.h"

#include "markets/alerts/AlertNotifier.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/AlertsSettingsContent.h"
#include "markets/data/MarketDataRouter.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"

namespace lumrik {

QWidget* AlertsSettingsPage::make(QWidget* parent)
{
    AlertsSettingsContent::Services services{
        PriceAlertStore::shared(),
        SettingsManager::shared(),
        SystemClock::shared(),
        &PriceAlertCenter::shared(),
        [](std::function<void(bool)> done) {
            AlertNotifier::shared().authorizationStatus(
                [done = std::move(done)](AlertNotifier::Authorization a) {
                    done(a == AlertNotifier::Authorization::authorized);
                });
        },
        [](QStringList coins, QString currency) {
            return MarketDataRouter::shared().prices(std::move(coins), std::move(currency));
        }};
    return new AlertsSettingsContent(services, parent);
}

} // namespace lumrik
