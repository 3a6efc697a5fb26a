#pragma once

#include "common/FXPolicy.h"
#include "markets/data/FXRateProvider.h"
#include "markets/data/FXRateSource.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class MarketHTTPClient;
class UserDefaults;
struct MarketEndpoints;

// The program's one set of exchange rates (GUI thread). It has no timer: a refresh starts only inside
// currentRates(), when the held set is approximate or stale and no attempt started within the retry
// interval. The first complete set of a provider becomes current and is stored under "fxRates".
class FXRateService final : public FXRateSource {
public:
    using Providers = std::vector<std::unique_ptr<FXRateProvider>>;

    // Starts from the stored set (else the built-in one); makes no request. onAllFailed is called when a
    // refresh ends without a set and some provider failed for a reason other than a missing network.
    FXRateService(FXPolicy policy, Providers providers, UserDefaults& defaults, const Clock& clock,
                  std::function<void()> onAllFailed = {});
    FXRateService(const FXRateService&) = delete;
    FXRateService& operator=(const FXRateService&) = delete;
    ~FXRateService() override;
    // Over the relay (when it has an address), Frankfurter and the currency-api files, with bodies capped
    // at 1 MiB, the standard defaults and the system clock; a failed refresh counts "fetch_failed:fx".
    static FXRateService& shared();
    // The relay, Frankfurter and currency-api providers over the given client and addresses.
    static Providers defaultProviders(MarketHTTPClient& http, const Clock& clock,
                                      const MarketEndpoints& endpoints);

    // The best set at hand: at once when it is fresh or an attempt started within the retry interval, else
    // after a refresh (shared with every caller that arrives while it runs). Never fails.
    Task<FXRateSet> currentRates() override;
    // A new policy rules from the next currentRates(); a new provider order or currency list allows a
    // refresh at once.
    void updatePolicy(const FXPolicy& policy);

    const FXPolicy& policy() const { return m_policy; }
    const FXRateSet& current() const { return m_current; }
    const std::optional<QDateTime>& lastAttempt() const { return m_lastAttempt; }
    bool isRefreshing() const { return m_refresh != nullptr; }

    // The providers to ask for an order: each named id once (first match, exact case), then the relay
    // when the order does not name it.
    static std::vector<FXRateProvider*> orderedProviders(const Providers& providers,
                                                         const QStringList& order);
    // Whether a set prices every wanted code other than USD.
    static bool isComplete(const FXRateSet& set, const QStringList& currencies);

private:
    struct Refresh;
    bool isStale(const FXRateSet& set) const;
    double secondsSince(const QDateTime& date) const;
    Task<std::optional<FXRateSet>> fetchFromProviders();
    // Starts a refresh unless one runs; its outcome once it ends.
    CallbackAwaitable<std::optional<FXRateSet>> joinRefresh();
    void finishRefresh(const std::shared_ptr<Refresh>& refresh, std::optional<FXRateSet> result);

    FXPolicy m_policy;
    Providers m_providers;
    UserDefaults& m_defaults;
    const Clock& m_clock;
    std::function<void()> m_onAllFailed;
    FXRateSet m_current;
    std::optional<QDateTime> m_lastAttempt;
    std::shared_ptr<Refresh> m_refresh;
};

} // namespace lumrik
