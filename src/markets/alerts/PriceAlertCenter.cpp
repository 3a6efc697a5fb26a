/*
 * Takes in a price list, publishes it for the views, has the store evaluate the alerts and
 * announces what fired. Crossings left pending go through a chain of second-source requests, one
 * coin after another, and the answers are applied to the alerts as the store holds them by then.
 * Task callbacks carry a weak pointer to m_lifetime and stop when the center is gone.
 */
#include "markets/alerts/PriceAlertCenter.h"

#include "markets/alerts/AlertBanner.h"
#include "markets/data/FXRateSource.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QSet>

namespace lumrik {

// Work list of one confirmation round, passed from callback to callback by shared_ptr so it
// outlives the call that built it. next indexes coins, not pending: alerts on the same coin share
// one request.
struct PriceAlertCenter::Confirmation {
    std::vector<PendingAlert> pending;
    QStringList coins; // distinct, in order of first appearance
    qsizetype next = 0;
};

PriceAlertCenter::PriceAlertCenter(Environment environment)
    : m_env(std::move(environment)), m_rates(m_registrar, FXRateSet::builtIn())
{
    m_rates.set(m_env.rates ? *m_env.rates : FXRateSet::builtIn());
}

PriceAlertCenter::~PriceAlertCenter() = default;

double PriceAlertCenter::now() const
{
    return referenceSeconds(m_env.clock.now());
}

void PriceAlertCenter::receive(const std::vector<CryptoPrice>& prices, const QString& currency)
{
    QHash<QString, CryptoPrice> latest;
    for (const CryptoPrice& price : prices)
        latest.insert(price.coinId, price);
    m_latest.set(std::move(latest));
    m_currency.set(currency.toUpper());
    // Needs m_currency set above, because alerts in the listed currency need no rate. It comes
    // before the enabled check, so rates are also refreshed while alerts are switched off.
    refreshRatesIfNeeded();
    if (!m_env.settings.priceAlertsEnabled())
        return;
    if (!m_notifierPrepared) {
        m_notifierPrepared = true;
        m_env.prepareNotifier();
    }
    const PriceAlertStore::Evaluation result = m_env.store.evaluate(prices, currency, m_rates.peek(), now());
    for (const FiredAlert& fired : result.fired)
        m_env.announce(fired);
    confirmPending(result.pending);
}

void PriceAlertCenter::refreshRatesIfNeeded()
{
    if (m_refreshingRates)
        return;
    const QString listed = m_currency.peek().toUpper();
    const auto& alerts = m_env.store.alerts();
    // The listed currency and USD are priced without a rate, and BTC is not converted through the
    // rates. With a EUR list, alerts in EUR and USD start no fetch, but one in GBP does, even if
    // it is inactive.
    const bool needed = std::any_of(alerts.begin(), alerts.end(), [&](const PriceAlert& alert) {
        const QString code = alert.currency.toUpper();
        return code != listed && code != QLatin1String("USD") && code != QLatin1String("BTC");
    });
    if (!needed)
        return;
    m_refreshingRates = true;
    startTask<FXRateSet>(m_env.fxSource.currentRates(),
                         [this, weak = std::weak_ptr<int>(m_lifetime)](FXRateSet rates) {
                             // Must come before any member is touched, since this may dangle by
                             // now.
                             if (weak.expired())
                                 return;
                             m_rates.set(std::move(rates));
                             m_refreshingRates = false;
                         });
}

void PriceAlertCenter::confirmPending(const std::vector<PendingAlert>& pending)
{
    auto confirmation = std::make_shared<Confirmation>();
    for (const PendingAlert& entry : pending) {
        const std::optional<AssetID> asset = AssetID::parse(entry.coinId);
        // The second source answers in US dollars, so an entry without unitsPerUSD could not be
        // compared with its target.
        if (!asset || !asset->isListed() || !entry.unitsPerUSD)
            continue;
        confirmation->pending.push_back(entry);
        if (!confirmation->coins.contains(entry.coinId))
            confirmation->coins.append(entry.coinId);
    }
    if (!confirmation->coins.isEmpty())
        confirmNext(std::move(confirmation));
}

void PriceAlertCenter::confirmNext(std::shared_ptr<Confirmation> confirmation)
{
    if (confirmation->next >= confirmation->coins.size())
        return;
    const QString coinId = confirmation->coins.at(confirmation->next++);
    // Dereferenced unchecked below: confirmPending let in no id that fails to parse.
    const std::optional<AssetID> asset = AssetID::parse(coinId);
    startTask<std::optional<double>>(
        m_env.secondOpinion(*asset),
        [this, weak = std::weak_ptr<int>(m_lifetime), confirmation, coinId](std::optional<double> usd) {
            if (weak.expired())
                return;
            // No usable answer leaves the alerts pending and moves on to the next coin.
            if (usd && *usd > 0) {
                // Alerts may have been switched off while the request ran; this return ends the
                // whole chain, not just this coin.
                if (!m_env.settings.priceAlertsEnabled())
                    return;
                for (const PendingAlert& entry : confirmation->pending) {
                    if (entry.coinId != coinId)
                        continue;
                    // Looked up afresh, because the alert may have been removed, switched off or
                    // fired since the request began.
                    std::vector<PriceAlert> alerts = m_env.store.alerts();
                    const auto it = std::find_if(alerts.begin(), alerts.end(),
                                                 [&](const PriceAlert& a) { return a.id == entry.alertID; });
                    if (it == alerts.end() || !it->pendingPrice)
                        continue;
                    // Taken before confirm can change the alert. The announced price is that of
                    // the first reading, not the second source's.
                    const double pendingPrice = *it->pendingPrice;
                    // A reading of 90 EUR at 100 USD gave 0.9 units per dollar, so a second price
                    // of 101 USD is judged as 90.9 EUR.
                    if (!it->confirm(now(), *usd * *entry.unitsPerUSD))
                        continue;
                    const FiredAlert fired{*it, pendingPrice, entry.imageURL};
                    // replaceAlert does not save, hence the call below. An alert the store refuses
                    // is not announced.
                    if (!m_env.store.replaceAlert(*it))
                        continue;
                    m_env.store.save();
                    m_env.announce(fired);
                }
            }
            confirmNext(confirmation);
        });
}

std::optional<PriceAlertCenter::CurrentPrice> PriceAlertCenter::currentPrice(const PriceAlert& alert) const
{
    const auto& latest = m_latest.get();
    const auto it = latest.constFind(alert.coinId);
    if (it == latest.constEnd())
        return std::nullopt;
    const auto converted = PriceAlertStore::alertCurrencyPrice(*it, alert, m_currency.get(), m_rates.get());
    if (!converted)
        return std::nullopt;
    return CurrentPrice{converted->value, converted->isApproximate};
}

} // namespace lumrik
