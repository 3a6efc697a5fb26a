/*
 * Loads the alerts from one defaults key, keeps them in an observed list, writes them back as a
 * JSON array and steps them against price readings. Edits work on a copy of the list that is set
 * back whole and then saved, except that setAlerts and replaceAlert leave saving to the caller.
 * Stored items that cannot be read are remembered with their place and written back by save.
 * evaluate announces nothing itself: it returns the fired and pending alerts for the caller to act
 * on.
 */
#include "markets/alerts/PriceAlertStore.h"

#include "markets/data/CoinIdMigration.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/FXRateSet.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// An absent value passes, since there is no number to write.
bool isFinite(const std::optional<double>& value)
{
    return !value || std::isfinite(*value);
}

// JSON has no NaN nor infinity (Qt would write null): such an alert cannot be stored.
bool isWritable(const PriceAlert& alert)
{
    return std::isfinite(alert.targetPrice) && std::isfinite(alert.createdAt) &&
           std::isfinite(alert.cooldown) && isFinite(alert.triggeredAt) && isFinite(alert.triggeredPrice);
}

} // namespace

PriceAlertStore::PriceAlertStore(UserDefaults& defaults)
    : PriceAlertStore(defaults, QStringLiteral("priceAlerts"))
{}

PriceAlertStore::PriceAlertStore(UserDefaults& defaults, QString key)
    : m_defaults(defaults), m_key(std::move(key))
{
    // Has to run before the read below, so that the list is loaded from what the migration leaves
    // behind.
    CoinIdMigration::runIfNeeded(m_defaults);
    const std::optional<QByteArray> stored = m_defaults.data(m_key);
    if (!stored)
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*stored, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // Kept aside before the next save replaces it.
        const QString aside = m_key + QStringLiteral(".unreadable");
        // Skips the write when the same bytes are already set aside. A different unreadable value
        // replaces the earlier copy.
        if (m_defaults.data(aside) != stored)
            m_defaults.set(aside, *stored);
        qCWarning(log::crypto) << "stored alerts are no list; kept under" << aside;
        return;
    }
    std::vector<PriceAlert> alerts;
    for (const QJsonValue& item : document.array()) {
        std::optional<PriceAlert> alert =
            item.isObject() ? PriceAlert::fromJson(item.toObject()) : std::nullopt;
        // An unreadable item's position is the number of readable alerts before it: in a stored
        // list A, X, B with X unreadable, X gets position 1.
        if (alert)
            alerts.push_back(std::move(*alert));
        else
            m_unreadable.push_back({alerts.size(), item});
    }
    if (!m_unreadable.empty())
        qCWarning(log::crypto) << m_unreadable.size() << "stored alerts could not be read; they are kept";
    m_alerts.set(std::move(alerts));
}

void PriceAlertStore::setAlerts(std::vector<PriceAlert> alerts)
{
    // Filtered here because a single unwritable alert would make save refuse the whole list.
    if (std::erase_if(alerts, [](const PriceAlert& alert) { return !isWritable(alert); }) > 0)
        qCWarning(log::crypto) << "imported alerts holding a number that cannot be stored were left out";
    // These items belonged to the list being replaced; kept, they would be written into the new
    // one.
    m_unreadable.clear();
    m_alerts.set(std::move(alerts));
}

bool PriceAlertStore::save()
{
    const auto& alerts = m_alerts.peek();
    // All or nothing: the check comes before any writing, so a refusal leaves the previously
    // stored list as it was.
    if (!std::all_of(alerts.begin(), alerts.end(), isWritable)) {
        qCWarning(log::crypto) << "an alert holds a number that cannot be stored; the alerts were not saved";
        return false;
    }
    QJsonArray array;
    auto unreadable = m_unreadable.begin();
    // Runs one step past the last alert so that unreadable items at the end are written too. With
    // A, X, B, X goes in at index 1, just before B. After removals a position can exceed the
    // list's size; the last step writes those items as well.
    for (size_t index = 0; index <= alerts.size(); ++index) {
        for (; unreadable != m_unreadable.end() && (unreadable->position <= index || index == alerts.size());
             ++unreadable)
            array.append(unreadable->value);
        if (index < alerts.size())
            array.append(alerts[index].toJson());
    }
    m_defaults.set(m_key, QJsonDocument(array).toJson(QJsonDocument::Compact));
    return true;
}

PriceAlertStore::AddResult PriceAlertStore::add(const PriceAlert& alert)
{
    std::vector<PriceAlert> alerts = m_alerts.peek();
    // Tested first, so a full list reports full even for an alert that could not be stored.
    // Unreadable items do not count towards the limit.
    if (alerts.size() >= kMaxAlerts)
        return AddResult::full;
    if (!isWritable(alert)) {
        qCWarning(log::crypto) << "an alert holds a number that cannot be stored; it was not added";
        return AddResult::notStorable;
    }
    alerts.push_back(alert);
    m_alerts.set(std::move(alerts));
    save();
    return AddResult::added;
}

void PriceAlertStore::remove(const QString& id)
{
    std::vector<PriceAlert> alerts = m_alerts.peek();
    std::erase_if(alerts, [&](const PriceAlert& alert) { return alert.id == id; });
    m_alerts.set(std::move(alerts));
    // Saves even if no alert had this id.
    save();
}

void PriceAlertStore::removeAlerts(const QString& coinId)
{
    std::vector<PriceAlert> alerts = m_alerts.peek();
    std::erase_if(alerts, [&](const PriceAlert& alert) { return alert.coinId == coinId; });
    m_alerts.set(std::move(alerts));
    save();
}

// Applies change to a copy of the alert with this id. When the id is unknown or change returns
// false, the copy is dropped and nothing is published or saved. True means that the list changed,
// not that the save succeeded.
template <class F> bool PriceAlertStore::mutate(const QString& id, F change)
{
    std::vector<PriceAlert> alerts = m_alerts.peek();
    const auto it =
        std::find_if(alerts.begin(), alerts.end(), [&](const PriceAlert& alert) { return alert.id == id; });
    if (it == alerts.end() || !change(*it))
        return false;
    m_alerts.set(std::move(alerts));
    save();
    return true;
}

void PriceAlertStore::rearm(const QString& id, bool active, std::optional<double> currentPrice)
{
    mutate(id, [&](PriceAlert& alert) {
        if (active) {
            alert.rearm(currentPrice);
        } else {
            alert.isActive = false;
            // A second-source answer may still be on its way; with the pending price gone,
            // PriceAlertCenter skips the alert instead of firing it.
            alert.clearPending();
        }
        return true;
    });
}

void PriceAlertStore::setRepeat(const QString& id, const RepeatChoice& choice)
{
    mutate(id, [&](PriceAlert& alert) {
        // The cool-down is not compared for a one-time choice, which has none of its own. Choosing
        // the current setting again returns false, so applyRepeat does not run and nothing is
        // saved.
        const bool unchanged = choice.isOnce() ? alert.repeatMode == PriceAlert::RepeatMode::once
                                               : alert.repeatMode == PriceAlert::RepeatMode::everyTime &&
                                                     choice.cooldown() == alert.cooldown;
        if (unchanged)
            return false;
        alert.applyRepeat(choice);
        return true;
    });
}

bool PriceAlertStore::replaceAlert(const PriceAlert& alert)
{
    // Keeps a non-finite number out of the list, where it would block every later save.
    if (!isWritable(alert))
        return false;
    std::vector<PriceAlert> alerts = m_alerts.peek();
    const auto it = std::find_if(alerts.begin(), alerts.end(),
                                 [&](const PriceAlert& stored) { return stored.id == alert.id; });
    // An alert removed in the meantime is not brought back.
    if (it == alerts.end())
        return false;
    *it = alert;
    m_alerts.set(std::move(alerts));
    return true;
}

int PriceAlertStore::activeCount() const
{
    const auto& alerts = m_alerts.get();
    return static_cast<int>(
        std::count_if(alerts.begin(), alerts.end(), [](const PriceAlert& a) { return a.isActive; }));
}

std::vector<PriceAlert> PriceAlertStore::alertsFor(const QString& coinId) const
{
    std::vector<PriceAlert> found;
    for (const PriceAlert& alert : m_alerts.get())
        if (alert.coinId == coinId)
            found.push_back(alert);
    // Stable, so alerts with equal targets stay in list order.
    std::stable_sort(found.begin(), found.end(),
                     [](const PriceAlert& a, const PriceAlert& b) { return a.targetPrice < b.targetPrice; });
    return found;
}

std::optional<PriceAlertStore::ConvertedPrice>
PriceAlertStore::alertCurrencyPrice(const CryptoPrice& price, const PriceAlert& alert,
                                    const QString& currency, const std::optional<FXRateSet>& rates)
{
    const QString code = alert.currency.toUpper();
    // No conversion is needed, so this works without a US-dollar price and keeps the price's own
    // approximate mark.
    if (code == currency.toUpper())
        return ConvertedPrice{price.price, price.isApproximate};
    if (!price.usdPrice || !(*price.usdPrice > 0))
        return std::nullopt;
    // Counts as exact even if the listed price is approximate.
    if (code == QLatin1String("USD"))
        return ConvertedPrice{*price.usdPrice, false};
    // BTC is not derived from the rates, so a BTC alert gets a price just when the list itself is
    // in BTC.
    if (code == QLatin1String("BTC") || !rates)
        return std::nullopt;
    const std::optional<double> rate = rates->rate(code);
    if (!rate)
        return std::nullopt;
    // At 200 USD and a rate of 0.9 the alert sees 180, and it is as approximate as the rates are.
    return ConvertedPrice{*price.usdPrice * *rate, rates->isApproximate};
}

PriceAlertStore::Evaluation PriceAlertStore::evaluate(const std::vector<CryptoPrice>& prices,
                                                      const QString& currency,
                                                      const std::optional<FXRateSet>& rates, double now)
{
    Evaluation result;
    std::vector<PriceAlert> alerts = m_alerts.peek();
    // A reading stores its time and price in the alert that it fires.
    if (alerts.empty() || !std::isfinite(now))
        return result;
    bool shouldSave = false;
    // Steps a copy of the list, so observers get one update after the loop rather than one per
    // alert.
    for (PriceAlert& alert : alerts) {
        if (!alert.isActive)
            continue;
        const auto price = std::find_if(prices.begin(), prices.end(),
                                        [&](const CryptoPrice& p) { return p.coinId == alert.coinId; });
        // A missing or stale price leaves the alert untouched, including a crossing that is
        // already pending.
        if (price == prices.end() || price->isStale)
            continue;
        const std::optional<ConvertedPrice> converted = alertCurrencyPrice(*price, alert, currency, rates);
        if (!converted || !(converted->value > 0) || !std::isfinite(converted->value))
            continue;
        if (converted->isApproximate) {
            // An approximate price never starts, confirms or fires a crossing.
            alert.clearPending();
            continue;
        }
        switch (alert.advance(now, converted->value)) {
        case PriceAlert::Step::fired:
            // Copied after advance, so the returned alert carries the state that firing gave it.
            result.fired.push_back({alert, converted->value, price->image});
            shouldSave = true;
            break;
        case PriceAlert::Step::reset:
            shouldSave = true;
            break;
        // Does not ask for a save, because the pending members are not part of the stored form.
        case PriceAlert::Step::pending: {
            std::optional<double> unitsPerUSD;
            // Fixes the rate of this very reading, so the second source's dollar price is
            // converted on the same footing: 90 EUR at 100 USD gives 0.9. Without a dollar price
            // it stays empty, and PriceAlertCenter then asks for no confirmation.
            if (price->usdPrice && *price->usdPrice > 0)
                unitsPerUSD = converted->value / *price->usdPrice;
            result.pending.push_back({alert.id, alert.coinId, unitsPerUSD, price->image});
            break;
        }
        case PriceAlert::Step::none:
            break;
        }
    }
    // Needed even when nothing is saved: pending crossings live in this in-memory list, where the
    // next reading and the confirmation look for them.
    m_alerts.set(std::move(alerts));
    if (shouldSave)
        save();
    return result;
}

} // namespace lumrik
