#pragma once

#include "markets/alerts/PriceAlert.h"
#include "platform/Observation.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

struct FXRateSet;
struct CryptoPrice;
class UserDefaults;

// A list of price alerts kept as a JSON array under one user-defaults key ("priceAlerts" for coins,
// "stockAlerts" for stocks). Each element is read on its own: one this version cannot read is kept as it
// was and written back at its place on every save, but never shown nor counted. The list never holds an
// alert with a number JSON cannot hold (NaN, an infinity): what would bring one in is refused, so that
// every save writes the whole list. GUI thread only.
class PriceAlertStore {
public:
    static constexpr int kMaxAlerts = 50;

    struct Evaluation {
        std::vector<FiredAlert> fired;
        std::vector<PendingAlert> pending;
    };

    explicit PriceAlertStore(UserDefaults& defaults);
    PriceAlertStore(UserDefaults& defaults, QString key);
    static PriceAlertStore& shared();
    // The stock price alerts, coin ids "stock:" followed by the symbol.
    static PriceAlertStore& stocks();

    const std::vector<PriceAlert>& alerts() const { return m_alerts.get(); }
    // Replaces the whole list, unreadable elements included (an import), leaving out alerts that cannot be
    // stored; observers hear of it only when it differs. Does not save.
    void setAlerts(std::vector<PriceAlert> alerts);
    // Writes the list; a list holding a number that is not finite is not written and the stored value
    // stays. False when nothing was written.
    bool save();

    enum class AddResult {
        added,
        full,        // the store holds kMaxAlerts already
        notStorable, // the alert holds a number that cannot be stored
    };
    // Appends and saves; nothing changes unless the alert was added.
    AddResult add(const PriceAlert& alert);
    void remove(const QString& id);
    // Removes every alert of the coin id and saves.
    void removeAlerts(const QString& coinId);
    // Arms the alert afresh with the current price (active), or pauses it; then saves.
    void rearm(const QString& id, bool active, std::optional<double> currentPrice);
    void setRepeat(const QString& id, const RepeatChoice& choice);
    // Puts the alert in the place of the stored one with its id, without saving; false (and nothing
    // changed) when there is none or the alert cannot be stored.
    bool replaceAlert(const PriceAlert& alert);
    int activeCount() const;
    // The coin's alerts by ascending target.
    std::vector<PriceAlert> alertsFor(const QString& coinId) const;
    // Elements kept back as unreadable.
    int unreadableCount() const { return static_cast<int>(m_unreadable.size()); }

    // Steps every active alert with the price list (in the list's currency, converted with rates where
    // the alert's currency differs); saves once when an alert fired or left its reset wait.
    Evaluation evaluate(const std::vector<CryptoPrice>& prices, const QString& currency,
                        const std::optional<FXRateSet>& rates, double now);

    // The alert's price from a list in currency: value and whether it is approximate.
    struct ConvertedPrice {
        double value = 0;
        bool isApproximate = false;
    };
    static std::optional<ConvertedPrice> alertCurrencyPrice(const CryptoPrice& price, const PriceAlert& alert,
                                                            const QString& currency,
                                                            const std::optional<FXRateSet>& rates);

private:
    // Changes one alert in place; saves when asked.
    template <class F> bool mutate(const QString& id, F change);

    struct Unreadable {
        size_t position; // the number of readable alerts before it when read
        QJsonValue value;
    };

    UserDefaults& m_defaults;
    QString m_key;
    std::vector<Unreadable> m_unreadable;
    ObservationRegistrar m_registrar;
    Observed<std::vector<PriceAlert>> m_alerts{m_registrar};
};

} // namespace lumrik
