#pragma once

#include "common/Task.h"
#include "markets/data/CoinSearchResult.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/FXRateSource.h"
#include "net/MarketDataError.h"
#include "notch/ClosedPillSides.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class CryptoPriceStore;
class CryptoPricingService;
class CustomCoinStore;
class SettingsManager;
class UserDefaults;

// A currency the converter offers: a fiat currency (id and symbol its ISO code) or a coin.
struct ConvertibleCurrency {
    QString id;
    QString symbol;
    QString name;
    bool isFiat = false;
    std::optional<QString> flagEmoji; // fiat only
    std::optional<QUrl> iconURL;      // coins only
    bool operator==(const ConvertibleCurrency&) const = default;

    static ConvertibleCurrency usDollar();
    static ConvertibleCurrency bitcoin();
    // The 30 reference currencies, the first 15 with fixed (translated) names, the rest named by ICU, in the
    // language the program runs in now. The list lives as long as the process.
    static const QList<ConvertibleCurrency>& fiatCatalogue();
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

// The US-dollar quote of a coin the price store does not track.
struct ConverterCoinQuote {
    enum class State { Priced, Loading, Unavailable };
    State state = State::Loading;
    double usd = 0; // Priced only
    QDateTime at;   // Priced only
    bool operator==(const ConverterCoinQuote&) const = default;

    static ConverterCoinQuote priced(double usd, QDateTime at) { return {State::Priced, usd, std::move(at)}; }
    static ConverterCoinQuote loading() { return {State::Loading, 0, {}}; }
    static ConverterCoinQuote unavailable() { return {State::Unavailable, 0, {}}; }
};

// The picker's two sections.
struct CurrencySearchResults {
    QList<ConvertibleCurrency> crypto;
    QList<ConvertibleCurrency> fiat;
    bool operator==(const CurrencySearchResults&) const = default;
};

// What a converter model reads besides its sources.
struct ConverterEnvironment {
    SettingsManager& settings;
    CustomCoinStore& customCoins;
    const Clock& clock;
    Scheduler& scheduler;
    // The market-data policy's least refresh interval (raises the quote lifetime); empty: 0.
    std::function<double()> minimumRefreshInterval;
};

// The state of one notch's currency converter (GUI thread, observed): the two currencies, the typed amount,
// the picker, recent pairs, exchange rates, coin prices and quotes, and the online coin search. Each notch
// view builds one on first use. Its tasks hold it weakly: answers that arrive after it is gone are dropped.
class ConverterViewModel {
public:
    enum class Side { From, To };
    enum class PickingSlot { None, From, To };
    using CoinSearch = std::function<Task<MarketResult<QList<CoinSearchResult>>>(QString)>;

    using Environment = ConverterEnvironment;

    static constexpr double kPickerSelectionDebounceWindow = 0.12;
    static constexpr double kOnlineSearchPause = 0.3;
    static constexpr int kMaxRecentPairs = 3;
    static constexpr int kMaxOnlineHits = 8;
    // searchedCoins and coinQuotes keep at most this many entries, the least recently used going first.
    static constexpr int kMaxRememberedCoins = 500;
    static constexpr const char* kRecentPairsKey = "converterRecentPairs";
    // The stored recent pairs (a JSON array), newest first; nothing when the array or one element cannot be
    // read.
    static std::optional<QList<ConversionPair>> decodeRecentPairs(const QByteArray& stored);

    // Starts with 1 US dollar to bitcoin, the "to" side active and the picker closed, the rates given
    // (else the stored ones), then loads the recent pairs from defaults.
    ConverterViewModel(FXRateSource& fxSource, CryptoPricingService& pricingService, CoinSearch coinSearch,
                       UserDefaults& defaults, std::optional<FXRateSet> rates,
                       ConverterEnvironment environment);
    ConverterViewModel(const ConverterViewModel&) = delete;
    ConverterViewModel& operator=(const ConverterViewModel&) = delete;
    ~ConverterViewModel();
    // Over the shared exchange-rate service, router, search, settings, clock and scheduler, with the standard
    // defaults (made by the composition root).
    static std::unique_ptr<ConverterViewModel> makeShared();

    // Observed state.
    const std::vector<CryptoPrice>& cryptoPrices() const { return m_cryptoPrices.get(); }
    // Also rebuilds cryptoCurrencies.
    void setCryptoPrices(std::vector<CryptoPrice> prices);
    const QList<ConvertibleCurrency>& cryptoCurrencies() const { return m_cryptoCurrencies.get(); }
    const ConvertibleCurrency& fromCurrency() const { return m_fromCurrency.get(); }
    void setFromCurrency(ConvertibleCurrency currency) { m_fromCurrency.set(std::move(currency)); }
    const ConvertibleCurrency& toCurrency() const { return m_toCurrency.get(); }
    void setToCurrency(ConvertibleCurrency currency) { m_toCurrency.set(std::move(currency)); }
    const QString& amountText() const { return m_amountText.get(); }
    void setAmountText(QString text) { m_amountText.set(std::move(text)); }
    const QString& searchQuery() const { return m_searchQuery.get(); }
    // Runs the online search rule when the text changes.
    void setSearchQuery(QString query);
    PickingSlot pickingSlot() const { return m_pickingSlot.get(); }
    double swapRotation() const { return m_swapRotation.get(); }
    Side activeSide() const { return m_activeSide.get(); }
    void setActiveSide(Side side) { m_activeSide.set(side); }
    bool hasAppliedDefaults() const { return m_hasAppliedDefaults.get(); }
    const std::optional<QString>& appliedDefaultFromId() const { return m_appliedDefaultFromId.get(); }
    const std::optional<QString>& appliedDefaultToId() const { return m_appliedDefaultToId.get(); }
    const std::optional<QDateTime>& pickerOpenedAt() const { return m_pickerOpenedAt.get(); }
    const std::optional<QDateTime>& pickerOpenSuppressedUntil() const
    {
        return m_pickerOpenSuppressedUntil.get();
    }
    void setPickerOpenSuppressedUntil(std::optional<QDateTime> until)
    {
        m_pickerOpenSuppressedUntil.set(until);
    }
    const FXRateSet& fxRates() const { return m_fxRates.get(); }
    void setFXRates(FXRateSet rates) { m_fxRates.set(std::move(rates)); }
    const QHash<QString, ConverterCoinQuote>& coinQuotes() const { return m_coinQuotes.get(); }
    void setCoinQuote(const QString& id, ConverterCoinQuote quote);
    const QList<ConvertibleCurrency>& onlineCoinResults() const { return m_onlineCoinResults.get(); }
    bool isSearchingOnline() const { return m_isSearchingOnline.get(); }
    const QList<ConversionPair>& recentPairs() const { return m_recentPairs.get(); }
    // Tells observers only when the list changes.
    void setRecentPairs(QList<ConversionPair> pairs) { m_recentPairs.set(std::move(pairs)); }
    const QHash<QString, ConvertibleCurrency>& searchedCoins() const { return m_searchedCoins; }

    // Price store and rates.
    // Copies the store's prices, applies the settings' default pair, re-resolves both currencies.
    void sync(const CryptoPriceStore& store);
    void sync(const std::vector<CryptoPrice>& storePrices);
    // Asks the rate source for its current set unless a request runs; a different set replaces fxRates.
    void refreshRatesIfNeeded();
    bool isRefreshingRates() const { return static_cast<bool>(m_fxRefresh); }

    // Choosing currencies.
    void select(const ConvertibleCurrency& currency, Side side);
    void swapSides();
    const ConvertibleCurrency& activeCurrency() const;
    const ConvertibleCurrency& otherCurrency() const;
    void openPicker(PickingSlot slot);
    void closePicker();
    void pickCurrency(const ConvertibleCurrency& currency);
    void applyDefaultPair(const std::optional<QString>& fromId, const std::optional<QString>& toId);
    std::optional<ConvertibleCurrency>
    resolveCurrency(const QString& id, const std::optional<QString>& symbol = std::nullopt) const;
    std::optional<ConvertibleCurrency> revalidated(const ConvertibleCurrency& currency) const;

    // Recent pairs.
    void recordCurrentPair();
    void saveRecentPairs();
    // Brings stored coin ids up to date, then reads the stored pairs (at most 3 distinct ones, in their
    // order); keeps the list as it is when nothing is stored or the stored data is not a list of pairs.
    void loadRecentPairs();
    QList<ConversionPair> visibleRecentPairs() const;
    static QList<ConversionPair> insertingRecentPair(const ConversionPair& pair, QList<ConversionPair> list);

    // Currency lists.
    bool offersFiat() const;
    bool offersCrypto() const;
    QList<ConvertibleCurrency> allCurrencies() const;
    QList<ConvertibleCurrency> cryptoOptions() const;
    QList<ConvertibleCurrency> fiatOptions() const;
    // Fiat currencies the rates price beyond the catalogue (ISO codes only), sorted by code.
    const QList<ConvertibleCurrency>& extraFiatCurrencies() const;
    static QList<ConvertibleCurrency> makeExtraFiat(const QSet<QString>& codes);
    QList<ConvertibleCurrency> knownCoinCurrencies() const;
    CurrencySearchResults searchResults() const;
    static bool shouldWidenSearch(const QString& query, const QList<ConvertibleCurrency>& catalogue);
    static CurrencySearchResults searchCurrencies(const QString& query,
                                                  const QList<ConvertibleCurrency>& catalogue,
                                                  const QList<ConvertibleCurrency>& knownCoins,
                                                  const QList<ConvertibleCurrency>& extraFiat,
                                                  const QList<ConvertibleCurrency>& online);
    // Whether text contains query, ignoring case and diacritics.
    static bool localizedContains(const QString& text, const QString& query);
    static const QSet<QString>& nonCurrencyCodes();

    // Amounts and conversion.
    // Keeps digits and the first "." or "," (as "."): at most 8 decimals and 18 characters.
    void updateAmountText(const QString& typed);
    static QString normalizedAmountText(const QString& typed);
    std::optional<double> convertedAmount() const;
    std::optional<double> usdValue(const ConvertibleCurrency& currency) const;
    std::optional<double> rate() const;
    std::optional<QString> rateText() const;
    std::optional<QString> ratesCaption() const;
    std::optional<QDateTime> staleSince() const;

    // Coin quotes and online search.
    bool needsQuote(const ConvertibleCurrency& currency) const;
    void requestQuote(const ConvertibleCurrency& currency, bool force);
    void requestPairQuotes();
    std::optional<ConverterCoinQuote> pairQuoteState() const;
    double quoteLifetime() const;
    static ConvertibleCurrency coinFromSearchHit(const CoinSearchResult& hit);

    FXRateSource& fxSource() const { return m_fxSource; }
    CryptoPricingService& pricingService() const { return m_pricingService; }
    const CoinSearch& coinSearch() const { return m_coinSearch; }

private:
    void rebuildCryptoCurrencies();
    void refreshOnlineSearch();
    void finishQuote(const QString& id, std::optional<double> usd);
    void rememberSearchedCoin(const ConvertibleCurrency& coin);
    void touchRemembered(const QString& id) const;
    void trimRemembered();
    std::optional<double> fiatRate(const QString& code) const;
    QString nameFor(const QString& coinId) const;
    const SettingsManager& settings() const { return *m_settings; }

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
    Observed<std::optional<QString>> m_appliedDefaultFromId{m_registrar};
    Observed<std::optional<QString>> m_appliedDefaultToId{m_registrar};
    Observed<std::optional<QDateTime>> m_pickerOpenedAt{m_registrar};
    Observed<std::optional<QDateTime>> m_pickerOpenSuppressedUntil{m_registrar};
    Observed<FXRateSet> m_fxRates;
    Observed<QHash<QString, ConverterCoinQuote>> m_coinQuotes{m_registrar};
    Observed<QList<ConvertibleCurrency>> m_onlineCoinResults{m_registrar};
    Observed<bool> m_isSearchingOnline{m_registrar, false};

    mutable std::optional<std::pair<QSet<QString>, QList<ConvertibleCurrency>>> m_extraFiatCache;
    QHash<QString, ConvertibleCurrency> m_searchedCoins;
    // Use order of the remembered coins (searchedCoins and coinQuotes), least recent first.
    mutable QList<QString> m_rememberedOrder;
    QSet<QString> m_quoteFetches;
    std::shared_ptr<bool> m_fxRefresh;
    std::shared_ptr<bool> m_onlineSearch; // the running search's cancellation flag
    ScheduledTask m_searchPause;

    FXRateSource& m_fxSource;
    CryptoPricingService& m_pricingService;
    CoinSearch m_coinSearch;
    UserDefaults& m_defaults;
    SettingsManager* m_settings;
    CustomCoinStore* m_customCoins;
    const Clock* m_clock;
    Scheduler* m_scheduler;
    std::function<double()> m_minimumRefreshInterval;
    // Cleared when the model goes: answers of its tasks check it before touching anything.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The text a converted amount or rate is shown with: the locale's number format with exactly 2 fraction
// digits from 1000 up, 4 from 1 up and 8 below.
QString formatConverterValue(double value);
// A converted amount in the currency it is in: a fiat amount with that currency's own fraction digits (0.88
// EUR, 145 JPY), more only where those would round a non-zero amount to nothing; a coin as above.
QString formatConverterAmount(double value, const ConvertibleCurrency& currency);
// The rate line's number for one unit of from in to: a rate between two fiat currencies to five significant
// digits whatever its size (0.88023, 156.12, 16,246; at most 8 fraction digits), any other as
// formatConverterValue.
QString formatConverterRate(double rate, const ConvertibleCurrency& from, const ConvertibleCurrency& to);
// The fonts of the closed converter's wings, 11 points: currency symbols bold, the amount semibold. The
// wings are drawn with them and measured with them, so the notch can size the wings before drawing.
QFont closedConverterSymbolFont();
QFont closedConverterAmountFont();
// The gaps of the full wing's pair: symbol, gap, arrow, gap, symbol; and the padding after it.
inline constexpr double kClosedConverterPairGap = 5;
inline constexpr double kClosedConverterArrowWidth = 9;
inline constexpr double kClosedConverterPadding = 6;
// A currency symbol's width in the closed wings: measured, rounded up to a whole point, plus 1.
double closedNotchSymbolWidth(const QString& text);
// The widths the closed notch's full converter needs: the two symbols on the leading side, the amount
// ("—" when absent) on the trailing side. Every digit of the amount counts as wide as a "0".
ClosedPillSides closedNotchTextWidth(const QString& fromSymbol, const QString& toSymbol,
                                     const std::optional<QString>& amount);
// The widths of the short converter: the to symbol, then the amount ("—" when absent).
ClosedPillSides closedNotchLabelWidth(const QString& symbol, const std::optional<QString>& amount);

} // namespace lumrik
