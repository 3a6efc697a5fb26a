#pragma once

#include "markets/CoinSearchResult.h"
#include "markets/CryptoPrice.h"
#include "markets/FXRateSource.h"
#include "markets/MarketDataError.h"
#include "markets/Task.h"
#include "notch/ClosedPillSides.h"
#include "platform/Observation.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class CryptoPricingService;
class UserDefaults;

// A currency the converter offers: a fiat currency or a coin.
struct ConvertibleCurrency {
    QString id;
    QString symbol;
    QString name;
    bool isFiat = false;
    std::optional<QString> flagEmoji;
    std::optional<QUrl> iconURL;
    bool operator==(const ConvertibleCurrency&) const = default;

    static ConvertibleCurrency usDollar();
    static ConvertibleCurrency bitcoin();
};

// A recent conversion, stored as {"fromId", "toId", "fromSymbol", "toSymbol"}.
struct ConversionPair {
    QString fromId;
    QString toId;
    QString fromSymbol;
    QString toSymbol;
    bool operator==(const ConversionPair&) const = default;
    QString id() const { return fromId + QStringLiteral("->") + toId; }
};

// The state of one notch's currency converter (GUI thread, observed). Each notch view builds one on first
// use. Pricing, the currency lists and the picker come with the converter page.
class ConverterViewModel {
public:
    enum class Side { From, To };
    enum class PickingSlot { None, From, To };
    using CoinSearch = std::function<Task<MarketResult<QList<CoinSearchResult>>>(QString)>;

    static constexpr double kPickerSelectionDebounceWindow = 0.12;
    static constexpr int kMaxRecentPairs = 3;
    static constexpr const char* kRecentPairsKey = "converterRecentPairs";

    // Starts with 1 US dollar to bitcoin, the "to" side active and the picker closed, then loads the
    // recent pairs from defaults. The default pair of the settings is applied later, once.
    ConverterViewModel(FXRateSource& fxSource, CryptoPricingService& pricingService, CoinSearch coinSearch,
                       UserDefaults& defaults, FXRateSet storedRates = {});
    ConverterViewModel(const ConverterViewModel&) = delete;
    ConverterViewModel& operator=(const ConverterViewModel&) = delete;
    // Over the shared exchange-rate source, router and search, with the standard defaults.
    static std::unique_ptr<ConverterViewModel> makeShared();

    const std::vector<CryptoPrice>& cryptoPrices() const { return m_cryptoPrices.get(); }
    void setCryptoPrices(std::vector<CryptoPrice> prices) { m_cryptoPrices.set(std::move(prices)); }
    const ConvertibleCurrency& fromCurrency() const { return m_fromCurrency.get(); }
    void setFromCurrency(ConvertibleCurrency currency) { m_fromCurrency.set(std::move(currency)); }
    const ConvertibleCurrency& toCurrency() const { return m_toCurrency.get(); }
    void setToCurrency(ConvertibleCurrency currency) { m_toCurrency.set(std::move(currency)); }
    const QString& amountText() const { return m_amountText.get(); }
    void setAmountText(QString text) { m_amountText.set(std::move(text)); }
    const QString& searchQuery() const { return m_searchQuery.get(); }
    PickingSlot pickingSlot() const { return m_pickingSlot.get(); }
    double swapRotation() const { return m_swapRotation.get(); }
    Side activeSide() const { return m_activeSide.get(); }
    bool hasAppliedDefaults() const { return m_hasAppliedDefaults.get(); }
    const std::optional<QString>& appliedDefaultFromId() const { return m_appliedDefaultFromId; }
    const std::optional<QString>& appliedDefaultToId() const { return m_appliedDefaultToId; }
    const std::optional<QDateTime>& pickerOpenedAt() const { return m_pickerOpenedAt; }
    const std::optional<QDateTime>& pickerOpenSuppressedUntil() const { return m_pickerOpenSuppressedUntil; }
    const FXRateSet& fxRates() const { return m_fxRates.get(); }
    // US-dollar prices of coins outside the price store, by coin id.
    const QHash<QString, double>& coinQuotes() const { return m_coinQuotes.get(); }
    void setCoinQuotes(QHash<QString, double> quotes) { m_coinQuotes.set(std::move(quotes)); }
    bool isSearchingOnline() const { return m_isSearchingOnline.get(); }

    const QList<ConversionPair>& recentPairs() const { return m_recentPairs.get(); }
    // Tells observers only when the list changes.
    void setRecentPairs(QList<ConversionPair> pairs) { m_recentPairs.set(std::move(pairs)); }
    // Brings stored coin ids up to date, then reads the stored pairs; keeps the list as it is when
    // nothing is stored or the stored data is not a list of complete pairs.
    void loadRecentPairs();

    // The typed amount in US dollars of the from currency, divided by the to currency's; nothing when the
    // amount does not parse or either currency has no known value.
    std::optional<double> convertedAmount() const;
    // The US-dollar value of one unit: fiat from the rates, coins from the store's prices or the quotes.
    std::optional<double> usdValue(const ConvertibleCurrency& currency) const;

    FXRateSource& fxSource() const { return m_fxSource; }
    CryptoPricingService& pricingService() const { return m_pricingService; }
    const CoinSearch& coinSearch() const { return m_coinSearch; }

private:
    ObservationRegistrar m_registrar;
    Observed<std::vector<CryptoPrice>> m_cryptoPrices{m_registrar};
    Observed<QList<ConvertibleCurrency>> m_cryptoCurrencies{m_registrar};
    Observed<ConvertibleCurrency> m_fromCurrency{m_registrar, ConvertibleCurrency::usDollar()};
    Observed<ConvertibleCurrency> m_toCurrency{m_registrar, ConvertibleCurrency::bitcoin()};
    Observed<QString> m_amountText{m_registrar, QStringLiteral("1")};
    Observed<QString> m_searchQuery{m_registrar};
    Observed<PickingSlot> m_pickingSlot{m_registrar, PickingSlot::None};
    Observed<QList<ConversionPair>> m_recentPairs{m_registrar};
    Observed<double> m_swapRotation{m_registrar, 0};
    Observed<Side> m_activeSide{m_registrar, Side::To};
    Observed<bool> m_hasAppliedDefaults{m_registrar, false};
    std::optional<QString> m_appliedDefaultFromId;
    std::optional<QString> m_appliedDefaultToId;
    std::optional<QDateTime> m_pickerOpenedAt;
    std::optional<QDateTime> m_pickerOpenSuppressedUntil;
    Observed<FXRateSet> m_fxRates;
    Observed<QHash<QString, double>> m_coinQuotes{m_registrar};
    Observed<bool> m_isSearchingOnline{m_registrar, false};

    FXRateSource& m_fxSource;
    CryptoPricingService& m_pricingService;
    CoinSearch m_coinSearch;
    UserDefaults& m_defaults;
};

// The text a converted amount is shown with: the locale's number format with 2 fraction digits from 1000
// up, 4 from 1 up and 8 below.
QString formatConverterValue(double value);
// The widths the closed notch's full converter needs: the two symbols on the leading side, the amount
// ("—" when absent) on the trailing side.
ClosedPillSides closedNotchTextWidth(const QString& fromSymbol, const QString& toSymbol,
                                     const std::optional<QString>& amount);
// The widths of the short converter: the to symbol, then the amount ("—" when absent).
ClosedPillSides closedNotchLabelWidth(const QString& symbol, const std::optional<QString>& amount);

} // namespace lumrik
