/*
 * Converts an amount between two currencies by way of the US dollar: usdValue() prices each side
 * from the exchange rates, the store's coin prices or a fetched quote, and convertedAmount() and
 * rate() divide the two. sync() takes in store prices, applies the default pair and then repairs a
 * side that no longer resolves. Rates, quotes and online searches arrive later through callbacks,
 * which check m_alive or a cancel flag before they touch the model. Quotes and searched coins
 * share one least-recently-used list that bounds both.
 */
#include "markets/converter/ConverterViewModel.h"

#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoPricingService.h"
#include "markets/data/AssetID.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/CoinIdMigration.h"
#include "markets/data/CurrencyLocale.h"
#include "markets/data/CustomCoinStore.h"
#include "notch/ClosedWingText.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

namespace lumrik {

namespace {

// The currency names are marked for translation where the table lists them.
QString currencyName(const char* englishName)
{
    return QCoreApplication::translate("ConverterViewModel", englishName);
}

// "usd-coin" → "Usd Coin".
QString capitalisedWords(const QString& id)
{
    QStringList words = QString(id).replace(QLatin1Char('-'), QLatin1Char(' ')).split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

// Returns code unchanged and delivers its real result through flag, which must not be null. The
// region is the code's first two letters, so "SEK" is looked up as "SE"; a prefix that is no known
// region gives the white flag or none, as whiteFlagWhenUnknown says.
QString flagOrWhite(const QString& code, bool whiteFlagWhenUnknown, std::optional<QString>* flag)
{
    const QString region = code.left(2).toUpper();
    if (region.size() == 2 && CurrencyLocale::isoRegionCodes().contains(region))
        *flag = CurrencyLocale::flagEmoji(region);
    else if (whiteFlagWhenUnknown)
        *flag = QStringLiteral("\U0001F3F3\uFE0F");
    else
        *flag = std::nullopt;
    return code;
}

// Id and symbol are both the code, so the id of a fiat currency can be looked up directly in the
// rate tables.
ConvertibleCurrency fiat(const QString& code, const QString& name, std::optional<QString> flag)
{
    return {code, code, name, true, std::move(flag), std::nullopt};
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Containment in the user's language, as a person reads it: case and accents are ignored and the
// locale's own letters count (in Danish "aa" finds "å"), by an ICU string search at primary strength.
// Plain ASCII on both sides, nearly every symbol and name, only needs a case-insensitive look.
class LocalizedMatcher {
public:
    explicit LocalizedMatcher(const QString& query) : m_query(query), m_asciiQuery(isAscii(query)) {}
    ~LocalizedMatcher()
    {
        if (m_search)
            usearch_close(m_search);
    }
    // m_search is a raw handle that the destructor closes, and it keeps pointing at the characters
    // of m_query; a copy would close it twice.
    LocalizedMatcher(const LocalizedMatcher&) = delete;
    LocalizedMatcher& operator=(const LocalizedMatcher&) = delete;

    // An empty query matches everything, even an empty text. The ICU search is opened at the first
    // text that needs it and then only given new texts, so one matcher should serve a whole list.
    // When ICU provides no collator or no search, plain case-insensitive containment answers
    // instead.
    bool matches(const QString& text)
    {
        if (m_query.isEmpty())
            return true;
        if (text.isEmpty())
            return false;
        // Both sides have to be ASCII for the short way: the query "sao" is plain, but only the
        // ICU search lets it find "São".
        if (m_asciiQuery && isAscii(text))
            return text.contains(m_query, Qt::CaseInsensitive);
        UErrorCode status = U_ZERO_ERROR;
        const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
        if (!m_search) {
            UCollator* collator = primaryCollator();
            if (!collator)
                return text.contains(m_query, Qt::CaseInsensitive);
            m_search = usearch_openFromCollator(
                reinterpret_cast<const UChar*>(m_query.utf16()), static_cast<int32_t>(m_query.size()), chars,
                static_cast<int32_t>(text.size()), collator, nullptr, &status);
            if (U_FAILURE(status)) {
                // Left null, so that the next text tries to open the search again instead of using
                // a failed handle.
                m_search = nullptr;
                return text.contains(m_query, Qt::CaseInsensitive);
            }
        } else {
            usearch_setText(m_search, chars, static_cast<int32_t>(text.size()), &status);
        }
        const int32_t at = usearch_first(m_search, &status);
        // A failure of usearch_setText() is still in status here, so such a text counts as not
        // matching.
        return U_SUCCESS(status) && at != USEARCH_DONE;
    }

private:
    // One collator per thread for the current locale, opened again when the locale changes.
    static UCollator* primaryCollator()
    {
        struct Cached {
            QByteArray locale;
            UCollator* collator = nullptr;
            ~Cached()
            {
                if (collator)
                    ucol_close(collator);
            }
        };
        // Being thread_local, the cache needs no lock, and its destructor closes the collator when
        // the thread ends. Searches only borrow the collator; the matchers are locals of a single
        // call, so a change of locale does not replace it under them.
        thread_local Cached cached;
        const QByteArray locale = QLocale().name().toLatin1();
        if (cached.collator && cached.locale == locale)
            return cached.collator;
        if (cached.collator)
            ucol_close(cached.collator);
        UErrorCode status = U_ZERO_ERROR;
        cached.collator = ucol_open(locale.constData(), &status);
        cached.locale = locale;
        if (U_FAILURE(status)) {
            if (cached.collator)
                ucol_close(cached.collator);
            // The locale's name is already stored at this point; the null collator is what makes
            // the next call try again.
            cached.collator = nullptr;
            return nullptr;
        }
        ucol_setStrength(cached.collator, UCOL_PRIMARY);
        return cached.collator;
    }

    QString m_query;
    bool m_asciiQuery;
    UStringSearch* m_search = nullptr;
};

// All four fields must be there and be strings. One that is missing or of another type rejects the
// pair, and decodeRecentPairs() then rejects the stored list as a whole.
std::optional<ConversionPair> decodePair(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto text = [&object](const char* key) -> std::optional<QString> {
        const QJsonValue field = object.value(QLatin1String(key));
        if (!field.isString())
            return std::nullopt;
        return field.toString();
    };
    const auto fromId = text("fromId");
    const auto toId = text("toId");
    const auto fromSymbol = text("fromSymbol");
    const auto toSymbol = text("toSymbol");
    if (!fromId || !toId || !fromSymbol || !toSymbol)
        return std::nullopt;
    return ConversionPair{*fromId, *toId, *fromSymbol, *toSymbol};
}

// USD to BTC and BTC to USD count as the same pair. Symbols are not compared, so a pair made of
// ids alone can be checked, as visibleRecentPairs() does.
bool sameDirectionOrReversed(const ConversionPair& a, const ConversionPair& b)
{
    return (a.fromId == b.fromId && a.toId == b.toId) || (a.fromId == b.toId && a.toId == b.fromId);
}

} // namespace

// The last resort of sync() when no currency is offered at all, so that the from side still gets
// one.
ConvertibleCurrency ConvertibleCurrency::usDollar()
{
    return {QStringLiteral("USD"),
            QStringLiteral("USD"),
            QStringLiteral("US Dollar"),
            true,
            QStringLiteral("\U0001F1FA\U0001F1F8"),
            std::nullopt};
}

ConvertibleCurrency ConvertibleCurrency::bitcoin()
{
    return {QStringLiteral("BTC"), QStringLiteral("BTC"), QStringLiteral("Bitcoin"), false,
            std::nullopt,          std::nullopt};
}

const QList<ConvertibleCurrency>& ConvertibleCurrency::fiatCatalogue()
{
    // One list per language the names were read in: the translation installed and ICU's names follow the
    // running language, and a list made in another one would keep its names.
    static std::mutex guard;
    // Callers receive a reference that they use after the lock is released. That holds because a
    // std::map leaves its entries in place when others are added, and nothing here erases or
    // changes an entry once it is made.
    static std::map<QString, QList<ConvertibleCurrency>> catalogues;
    const QString language = CurrencyLocale::nameLanguage();
    const std::lock_guard lock(guard);
    if (const auto made = catalogues.find(language); made != catalogues.end())
        return made->second;
    const auto catalogue = [&language] {
        static const std::pair<const char*, const char*> named[] = {
            {"USD", QT_TRANSLATE_NOOP("ConverterViewModel", "US Dollar")},
            {"EUR", QT_TRANSLATE_NOOP("ConverterViewModel", "Euro")},
            {"GBP", QT_TRANSLATE_NOOP("ConverterViewModel", "British Pound")},
            {"JPY", QT_TRANSLATE_NOOP("ConverterViewModel", "Japanese Yen")},
            {"CAD", QT_TRANSLATE_NOOP("ConverterViewModel", "Canadian Dollar")},
            {"AUD", QT_TRANSLATE_NOOP("ConverterViewModel", "Australian Dollar")},
            {"CHF", QT_TRANSLATE_NOOP("ConverterViewModel", "Swiss Franc")},
            {"CNY", QT_TRANSLATE_NOOP("ConverterViewModel", "Chinese Yuan")},
            {"TRY", QT_TRANSLATE_NOOP("ConverterViewModel", "Turkish Lira")},
            {"KRW", QT_TRANSLATE_NOOP("ConverterViewModel", "South Korean Won")},
            {"BRL", QT_TRANSLATE_NOOP("ConverterViewModel", "Brazilian Real")},
            {"INR", QT_TRANSLATE_NOOP("ConverterViewModel", "Indian Rupee")},
            {"MXN", QT_TRANSLATE_NOOP("ConverterViewModel", "Mexican Peso")},
            {"SGD", QT_TRANSLATE_NOOP("ConverterViewModel", "Singapore Dollar")},
            {"HKD", QT_TRANSLATE_NOOP("ConverterViewModel", "Hong Kong Dollar")},
        };
        QList<ConvertibleCurrency> list;
        QSet<QString> namedCodes;
        for (const auto& [code, englishName] : named) {
            const QString iso = QString::fromLatin1(code);
            // The euro's flag is the European Union's; the others are their country's.
            const QString region = iso == QLatin1String("EUR") ? QStringLiteral("EU") : iso.left(2);
            list.push_back(fiat(iso, currencyName(englishName), CurrencyLocale::flagEmoji(region)));
            namedCodes.insert(iso);
        }
        // The remaining reference currencies follow the named ones in their own order. Skipping
        // the codes named above keeps each currency in the list once, with the name from the
        // table.
        for (const QString& code : FXRateSet::referenceCodes()) {
            if (namedCodes.contains(code))
                continue;
            std::optional<QString> flag;
            flagOrWhite(code, true, &flag);
            list.push_back(fiat(code, CurrencyLocale::currencyName(code, language), flag));
        }
        return list;
    };
    return catalogues.emplace(language, catalogue()).first->second;
}

// Rates handed in win over those stored in defaults. Pointers to the environment's settings,
// custom coins, clock and scheduler are kept, so these have to outlive the model.
ConverterViewModel::ConverterViewModel(FXRateSource& fxSource, CryptoPricingService& pricingService,
                                       CoinSearch coinSearch, UserDefaults& defaults,
                                       std::optional<FXRateSet> rates, Environment environment)
    : m_fxRates(m_registrar, rates ? std::move(*rates) : FXRateSet::stored(defaults)), m_fxSource(fxSource),
      m_pricingService(pricingService), m_coinSearch(std::move(coinSearch)), m_defaults(defaults),
      m_settings(&environment.settings), m_customCoins(&environment.customCoins), m_clock(&environment.clock),
      m_scheduler(&environment.scheduler),
      m_minimumRefreshInterval(std::move(environment.minimumRefreshInterval))
{
    loadRecentPairs();
}

// Callbacks still under way hold this model's address. Rate and quote answers give up when m_alive
// is gone or false, and a waiting or running online search also has its own flag raised here.
ConverterViewModel::~ConverterViewModel()
{
    *m_alive = false;
    if (m_onlineSearch)
        *m_onlineSearch = true;
}

// ---- observed fields ----

void ConverterViewModel::setCryptoPrices(std::vector<CryptoPrice> prices)
{
    m_cryptoPrices.set(std::move(prices));
    // The coin list is derived from the prices just stored, so this has to come second.
    rebuildCryptoCurrencies();
}

// openPicker() and closePicker() clear the query through here as well, so closing the picker on a
// typed query also ends the online search that belonged to it.
void ConverterViewModel::setSearchQuery(QString query)
{
    if (m_searchQuery.set(std::move(query)))
        refreshOnlineSearch();
}

// The table is copied, changed and set back as a whole. The coin is marked as just used before the
// trimming; the other way round, a coin that had not been used for long could lose the quote
// stored a moment ago.
void ConverterViewModel::setCoinQuote(const QString& id, ConverterCoinQuote quote)
{
    QHash<QString, ConverterCoinQuote> quotes = m_coinQuotes.peek();
    quotes.insert(id, std::move(quote));
    m_coinQuotes.set(std::move(quotes));
    touchRemembered(id);
    trimRemembered();
}

// Goes from a nonempty name in the coin tables to the symbol of a listed asset and last to the id
// made readable. A known coin with an empty name is treated as unnamed.
QString ConverterViewModel::nameFor(const QString& coinId) const
{
    if (const auto info = coinInfo(coinId, *m_customCoins); info && !info->name.isEmpty())
        return info->name;
    if (const auto asset = AssetID::parse(coinId); asset && asset->isListed())
        return asset->symbol();
    return capitalisedWords(coinId);
}

void ConverterViewModel::rebuildCryptoCurrencies()
{
    QList<ConvertibleCurrency> list;
    for (const CryptoPrice& price : m_cryptoPrices.peek()) {
        std::optional<QUrl> icon;
        if (price.image)
            icon = QUrl(*price.image);
        // The store's coinId becomes the currency's id, which usdValue() and needsQuote() later
        // compare with the prices; the symbol is not used for finding a price.
        list.push_back({price.coinId, price.symbol, nameFor(price.coinId), false, std::nullopt, icon});
    }
    m_cryptoCurrencies.set(std::move(list));
}

// ---- currency lists ----

bool ConverterViewModel::offersFiat() const
{
    // With both settings off fiat is offered all the same, so that switching everything off does
    // not leave the converter without currencies.
    return settings().converterFiatEnabled() || !settings().converterCryptoEnabled();
}

bool ConverterViewModel::offersCrypto() const
{
    return settings().converterCryptoEnabled();
}

QList<ConvertibleCurrency> ConverterViewModel::allCurrencies() const
{
    QList<ConvertibleCurrency> list;
    if (offersFiat())
        list = ConvertibleCurrency::fiatCatalogue();
    if (offersCrypto())
        list += cryptoCurrencies();
    return list;
}

QList<ConvertibleCurrency> ConverterViewModel::cryptoOptions() const
{
    QList<ConvertibleCurrency> list;
    for (const ConvertibleCurrency& currency : allCurrencies())
        if (!currency.isFiat)
            list.push_back(currency);
    return list;
}

QList<ConvertibleCurrency> ConverterViewModel::fiatOptions() const
{
    QList<ConvertibleCurrency> list;
    for (const ConvertibleCurrency& currency : allCurrencies())
        if (currency.isFiat)
            list.push_back(currency);
    return list;
}

// ISO 4217 also gives codes to precious metals, units of account, bond-market units, testing and
// "no currency". makeExtraFiat() uses this set to keep them out of the picker.
const QSet<QString>& ConverterViewModel::nonCurrencyCodes()
{
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const char* code :
             {"XAU", "XAG", "XPT", "XPD", "XDR", "XSU", "XUA", "XTS", "XXX", "XBA", "XBB", "XBC", "XBD"})
            set.insert(QString::fromLatin1(code));
        return set;
    }();
    return codes;
}

// Keeps the ISO currencies that are neither reference codes, which fiatCatalogue() already lists,
// nor in nonCurrencyCodes(). They are sorted by code because a QSet has no order to rely on. A
// code without a matching region gets no flag here, not the white one.
QList<ConvertibleCurrency> ConverterViewModel::makeExtraFiat(const QSet<QString>& codes)
{
    const QStringList& reference = FXRateSet::referenceCodes();
    QStringList kept;
    for (const QString& code : codes)
        if (CurrencyLocale::isoCurrencyCodes().contains(code) && !reference.contains(code) &&
            !nonCurrencyCodes().contains(code))
            kept.push_back(code);
    std::sort(kept.begin(), kept.end());
    const QString language = CurrencyLocale::nameLanguage();
    QList<ConvertibleCurrency> list;
    for (const QString& code : kept) {
        std::optional<QString> flag;
        flagOrWhite(code, false, &flag);
        list.push_back(fiat(code, CurrencyLocale::currencyName(code, language), flag));
    }
    return list;
}

// The cache is keyed by the set of codes in the current rates: new values for the same codes leave
// it alone, an added or dropped code rebuilds it. The built-in table's codes go into the list but
// not into the key. A reference from an earlier call does not survive a rebuild.
const QList<ConvertibleCurrency>& ConverterViewModel::extraFiatCurrencies() const
{
    const QHash<QString, double>& table = fxRates().unitsPerUSD;
    QSet<QString> codes;
    codes.reserve(table.size());
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        codes.insert(it.key());
    if (!m_extraFiatCache || m_extraFiatCache->first != codes) {
        QSet<QString> all = codes;
        for (auto it = FXRateSet::builtIn().unitsPerUSD.constBegin();
             it != FXRateSet::builtIn().unitsPerUSD.constEnd(); ++it)
            all.insert(it.key());
        m_extraFiatCache.emplace(codes, makeExtraFiat(all));
    }
    return m_extraFiatCache->second;
}

// Coins that have a store price are left out because cryptoCurrencies() already holds them, so the
// two lists share no id. The entries here carry no icon.
QList<ConvertibleCurrency> ConverterViewModel::knownCoinCurrencies() const
{
    if (!offersCrypto())
        return {};
    QSet<QString> priced;
    for (const ConvertibleCurrency& coin : cryptoCurrencies())
        priced.insert(coin.id);
    QList<ConvertibleCurrency> list;
    for (const CoinInfo& coin : allCoinIds(*m_customCoins))
        if (!priced.contains(coin.id))
            list.push_back({coin.id, coin.symbol, coin.name, false, std::nullopt, std::nullopt});
    return list;
}

bool ConverterViewModel::localizedContains(const QString& text, const QString& query)
{
    LocalizedMatcher matcher(query);
    return matcher.matches(text);
}

// Tells whether the offered currencies are too poor an answer: fewer than three match and none is
// exact. Two partial matches give true and three give false, while "eur" gives false at once when
// EUR is offered, however few others match. A blank query never widens.
bool ConverterViewModel::shouldWidenSearch(const QString& query, const QList<ConvertibleCurrency>& catalogue)
{
    const QString q = query.trimmed();
    if (q.isEmpty())
        return false;
    LocalizedMatcher matcher(q);
    int matches = 0;
    for (const ConvertibleCurrency& currency : catalogue) {
        if (!matcher.matches(currency.symbol) && !matcher.matches(currency.name))
            continue;
        if (currency.symbol.compare(q, Qt::CaseInsensitive) == 0 ||
            currency.name.compare(q, Qt::CaseInsensitive) == 0)
            return false;
        ++matches;
    }
    return matches < 3;
}

// Works in stages: matches in the catalogue first, then, only if shouldWidenSearch() agrees, known
// coins, online hits and extra fiat currencies behind them. A blank query returns the whole
// catalogue, since the matcher accepts everything and widening is refused.
CurrencySearchResults ConverterViewModel::searchCurrencies(const QString& query,
                                                           const QList<ConvertibleCurrency>& catalogue,
                                                           const QList<ConvertibleCurrency>& knownCoins,
                                                           const QList<ConvertibleCurrency>& extraFiat,
                                                           const QList<ConvertibleCurrency>& online)
{
    const QString q = query.trimmed();
    LocalizedMatcher matcher(q);
    const auto matches = [&matcher](const ConvertibleCurrency& currency) {
        return matcher.matches(currency.symbol) || matcher.matches(currency.name);
    };
    CurrencySearchResults results;
    for (const ConvertibleCurrency& currency : catalogue)
        if (matches(currency))
            (currency.isFiat ? results.fiat : results.crypto).push_back(currency);
    if (!shouldWidenSearch(query, catalogue))
        return results;
    // Symbols are reserved as well as ids, in upper case and for the whole catalogue, not just for
    // its matches. With BTC offered, a found coin with the symbol "btc" is skipped even under
    // another id.
    QSet<QString> taken;
    for (const ConvertibleCurrency& currency : catalogue) {
        taken.insert(currency.id);
        taken.insert(currency.symbol.toUpper());
    }
    const auto isTaken = [&taken](const ConvertibleCurrency& currency) {
        return taken.contains(currency.id) || taken.contains(currency.symbol.toUpper());
    };
    for (const ConvertibleCurrency& coin : knownCoins)
        if (!isTaken(coin) && matches(coin))
            results.crypto.push_back(coin);
    // Ids only, beginning with the coins listed so far, so that an online hit repeating a known
    // coin or an earlier hit is dropped.
    QSet<QString> listed;
    for (const ConvertibleCurrency& coin : std::as_const(results.crypto))
        listed.insert(coin.id);
    // Online hits are not matched against the query again; what the search returned is listed
    // unless it repeats something.
    for (const ConvertibleCurrency& coin : online) {
        if (isTaken(coin) || listed.contains(coin.id))
            continue;
        listed.insert(coin.id);
        results.crypto.push_back(coin);
    }
    for (const ConvertibleCurrency& currency : extraFiat)
        if (!isTaken(currency) && matches(currency))
            results.fiat.push_back(currency);
    return results;
}

// Lists of a kind that is switched off are passed empty, so that widening a search cannot bring
// that kind back.
CurrencySearchResults ConverterViewModel::searchResults() const
{
    return searchCurrencies(searchQuery(), allCurrencies(), knownCoinCurrencies(),
                            offersFiat() ? extraFiatCurrencies() : QList<ConvertibleCurrency>{},
                            offersCrypto() ? onlineCoinResults() : QList<ConvertibleCurrency>{});
}

// ---- sync, resolution and the default pair ----

void ConverterViewModel::sync(const CryptoPriceStore& store)
{
    sync(store.cryptos());
}

// The order matters. Prices come first because the coin list is built from them, then the default
// pair, which can pick only offered currencies, then the check of both sides. The from side is
// settled before the to side, which has to differ from it.
void ConverterViewModel::sync(const std::vector<CryptoPrice>& storePrices)
{
    if (cryptoPrices() != storePrices)
        setCryptoPrices(storePrices);
    applyDefaultPair(settings().converterDefaultFromId(), settings().converterDefaultToId());
    const QList<ConvertibleCurrency> list = allCurrencies();

    if (const auto from = revalidated(fromCurrency())) {
        // The resolved copy is written back even when the id is the same, so that a symbol, name
        // or icon from newer prices reaches the side.
        setFromCurrency(*from);
    } else {
        const auto usd = std::find_if(list.cbegin(), list.cend(), [](const ConvertibleCurrency& c) {
            return c.id == QLatin1String("USD");
        });
        setFromCurrency(usd != list.cend() ? *usd
                        : !list.isEmpty()  ? list.first()
                                           : ConvertibleCurrency::usDollar());
    }

    // A to side that still resolves and differs from the from side is kept. Otherwise the first
    // coin other than the from currency is taken, or failing that the first other currency: with
    // BTC as the from side and no other coin, that is USD when fiat is offered.
    const auto to = revalidated(toCurrency());
    if (to) {
        setToCurrency(*to);
        if (toCurrency().id != fromCurrency().id)
            return;
    }
    QList<ConvertibleCurrency> candidates;
    for (const ConvertibleCurrency& currency : list)
        if (currency.id != fromCurrency().id)
            candidates.push_back(currency);
    // With nothing else to offer, the to side keeps what it has, even if that equals the from
    // side.
    if (candidates.isEmpty())
        return;
    const auto coin = std::find_if(candidates.cbegin(), candidates.cend(),
                                   [](const ConvertibleCurrency& c) { return !c.isFiat; });
    setToCurrency(coin != candidates.cend() ? *coin : candidates.first());
}

// A default is applied only when it differs from the one applied last, so a currency the user has
// chosen since then survives further calls of sync(). The two sides are compared separately:
// changing the default for one leaves the other as it is. The first call applies both.
void ConverterViewModel::applyDefaultPair(const std::optional<QString>& fromId,
                                          const std::optional<QString>& toId)
{
    bool applyFrom = fromId != appliedDefaultFromId();
    bool applyTo = toId != appliedDefaultToId();
    if (!hasAppliedDefaults()) {
        m_hasAppliedDefaults.set(true);
        applyFrom = applyTo = true;
    }
    const auto find = [this](const QString& id) -> std::optional<ConvertibleCurrency> {
        for (const ConvertibleCurrency& currency : allCurrencies())
            if (currency.id == id)
                return currency;
        return std::nullopt;
    };
    if (applyFrom) {
        m_appliedDefaultFromId.set(fromId);
        if (fromId)
            if (const auto currency = find(*fromId))
                setFromCurrency(*currency);
    }
    if (applyTo) {
        m_appliedDefaultToId.set(toId);
        if (toId)
            if (const auto currency = find(*toId))
                setToCurrency(*currency);
    }
}

// Tries the sources in turn: offered currencies, extra fiat currencies, known coins, coins found
// online, and last any id that AssetID can parse. symbol matters only in that last step. A result
// says that the currency can be named, not that it has a price.
std::optional<ConvertibleCurrency>
ConverterViewModel::resolveCurrency(const QString& id, const std::optional<QString>& symbol) const
{
    for (const ConvertibleCurrency& currency : allCurrencies())
        if (currency.id == id)
            return currency;
    const bool crypto = settings().converterCryptoEnabled();
    bool isExtraFiat = false;
    for (const ConvertibleCurrency& currency : extraFiatCurrencies()) {
        if (currency.id != id)
            continue;
        // The same condition as offersFiat(). A match that fails it is only noted, because the id
        // must not go on to be taken for a coin below.
        if (settings().converterFiatEnabled() || !crypto)
            return currency;
        isExtraFiat = true;
    }
    if (!crypto)
        return std::nullopt;
    // A fiat currency that the settings hide is not offered as a coin.
    if (isExtraFiat || FXRateSet::knownFiatCodes().contains(id.toUpper()))
        return std::nullopt;
    for (const ConvertibleCurrency& coin : knownCoinCurrencies())
        if (coin.id == id)
            return coin;
    if (const auto searched = m_searchedCoins.constFind(id); searched != m_searchedCoins.constEnd()) {
        // Resolving counts as use and moves the coin away from the end that trimRemembered()
        // clears first. This is why a const method changes the order.
        touchRemembered(id);
        return *searched;
    }
    const std::optional<AssetID> asset = AssetID::parse(id);
    if (!asset)
        return std::nullopt;
    const std::optional<CoinInfo> info = coinInfo(id, *m_customCoins);
    // The caller's symbol comes first, so a stored pair keeps the one it was saved with. With
    // nothing known about the id its first four characters serve: "example" would give "EXAM".
    QString coinSymbol;
    if (symbol)
        coinSymbol = *symbol;
    else if (info)
        coinSymbol = info->symbol;
    else if (asset->isListed())
        coinSymbol = asset->symbol();
    else
        coinSymbol = id.left(4).toUpper();
    return ConvertibleCurrency{id, coinSymbol, nameFor(id), false, std::nullopt, std::nullopt};
}

// A coin that resolves is still given up once its own quote is unavailable, and sync() then
// replaces it. While the quote is loading or has not been asked for, the coin stays.
std::optional<ConvertibleCurrency> ConverterViewModel::revalidated(const ConvertibleCurrency& currency) const
{
    auto resolved = resolveCurrency(currency.id, currency.symbol);
    if (!resolved)
        return std::nullopt;
    if (needsQuote(currency)) {
        const auto quote = coinQuotes().constFind(currency.id);
        if (quote != coinQuotes().constEnd() && quote->state == ConverterCoinQuote::State::Unavailable)
            return std::nullopt;
    }
    return resolved;
}

// ---- choosing ----

void ConverterViewModel::select(const ConvertibleCurrency& currency, Side side)
{
    // Choosing the currency that stands on the other side swaps the two instead of making them
    // equal: with USD to BTC, selecting BTC as the from side gives BTC to USD.
    if (side == Side::To) {
        if (currency.id == fromCurrency().id)
            swapSides();
        else
            setToCurrency(currency);
    } else {
        if (currency.id == toCurrency().id)
            swapSides();
        else
            setFromCurrency(currency);
    }
}

void ConverterViewModel::swapSides()
{
    // Both are copied before either side is set; a reference to the from currency would already
    // show the new value when the second side is written.
    const ConvertibleCurrency from = fromCurrency();
    const ConvertibleCurrency to = toCurrency();
    setFromCurrency(to);
    setToCurrency(from);
    // The angle keeps growing and is not wrapped at 360, so a view animating it turns onward at
    // each swap instead of back.
    m_swapRotation.set(m_swapRotation.peek() + 180);
}

const ConvertibleCurrency& ConverterViewModel::activeCurrency() const
{
    return activeSide() == Side::To ? toCurrency() : fromCurrency();
}

const ConvertibleCurrency& ConverterViewModel::otherCurrency() const
{
    return activeSide() == Side::To ? fromCurrency() : toCurrency();
}

void ConverterViewModel::openPicker(PickingSlot slot)
{
    // A request made before the stored time is dropped; one at exactly that time goes through.
    const QDateTime now = m_clock->now();
    if (pickerOpenSuppressedUntil() && now < *pickerOpenSuppressedUntil())
        return;
    // Cleared before the slot is set, so that whoever reacts to the picker opening finds it
    // unfiltered.
    setSearchQuery({});
    m_pickerOpenedAt.set(now);
    m_pickingSlot.set(slot);
}

void ConverterViewModel::closePicker()
{
    m_pickingSlot.set(PickingSlot::None);
    m_pickerOpenedAt.set(std::nullopt);
    setSearchQuery({});
}

// A pick that comes too soon after the opening is dropped and the picker stays open. Otherwise the
// slot's side becomes the active one and takes the currency, or the sides swap when the other side
// already has it.
void ConverterViewModel::pickCurrency(const ConvertibleCurrency& currency)
{
    if (pickerOpenedAt() && static_cast<double>(pickerOpenedAt()->msecsTo(m_clock->now())) / 1000.0 <
                                kPickerSelectionDebounceWindow)
        return;
    switch (pickingSlot()) {
    case PickingSlot::From:
        setActiveSide(Side::From);
        if (currency.id == toCurrency().id)
            swapSides();
        else
            setFromCurrency(currency);
        break;
    case PickingSlot::To:
        setActiveSide(Side::To);
        if (currency.id == fromCurrency().id)
            swapSides();
        else
            setToCurrency(currency);
        break;
    case PickingSlot::None:
        break;
    }
    // Forced, so that even a quote still within its lifetime is fetched anew. requestQuote() still
    // does nothing for fiat, for a coin the store prices or while a fetch for it is running.
    requestQuote(currency, true);
    // Has to follow the change of sides, as it reads the pair from them.
    recordCurrentPair();
    closePicker();
}

// ---- recent pairs ----

QList<ConversionPair> ConverterViewModel::insertingRecentPair(const ConversionPair& pair,
                                                              QList<ConversionPair> list)
{
    // A pair already listed in either direction moves to the front instead of appearing twice:
    // adding BTC to USD before EUR to USD and USD to BTC leaves BTC to USD, then EUR to USD. The
    // cut comes last and drops the oldest.
    list.removeIf([&pair](const ConversionPair& other) { return sameDirectionOrReversed(pair, other); });
    list.prepend(pair);
    if (list.size() > kMaxRecentPairs)
        list.resize(kMaxRecentPairs);
    return list;
}

void ConverterViewModel::recordCurrentPair()
{
    if (fromCurrency().id == toCurrency().id)
        return;
    const ConversionPair pair{fromCurrency().id, toCurrency().id, fromCurrency().symbol, toCurrency().symbol};
    setRecentPairs(insertingRecentPair(pair, recentPairs()));
    saveRecentPairs();
}

// The field names and the string values have to stay in step with decodePair(), which refuses a
// pair that lacks one of them.
void ConverterViewModel::saveRecentPairs()
{
    QJsonArray array;
    for (const ConversionPair& pair : recentPairs())
        array.append(QJsonObject{{QStringLiteral("fromId"), pair.fromId},
                                 {QStringLiteral("toId"), pair.toId},
                                 {QStringLiteral("fromSymbol"), pair.fromSymbol},
                                 {QStringLiteral("toSymbol"), pair.toSymbol}});
    m_defaults.set(QLatin1String(kRecentPairsKey), QJsonDocument(array).toJson(QJsonDocument::Compact));
}

void ConverterViewModel::loadRecentPairs()
{
    // Runs before the read because it works on the same defaults; the bytes fetched below should
    // be those it leaves behind.
    CoinIdMigration::runIfNeeded(m_defaults);
    const std::optional<QByteArray> data = m_defaults.data(QLatin1String(kRecentPairsKey));
    if (!data)
        return;
    std::optional<QList<ConversionPair>> pairs = decodeRecentPairs(*data);
    if (!pairs) {
        qCWarning(log::crypto) << "Stored recent conversion pairs are unreadable; keeping the current list";
        return;
    }
    setRecentPairs(std::move(*pairs));
}

// All or nothing: a parse error, a document that is not an array or a single bad entry gives no
// list, which the caller can tell from an empty one.
std::optional<QList<ConversionPair>> ConverterViewModel::decodeRecentPairs(const QByteArray& stored)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<ConversionPair> decoded;
    for (const QJsonValue& value : document.array()) {
        const std::optional<ConversionPair> pair = decodePair(value);
        if (!pair)
            return std::nullopt;
        decoded.push_back(*pair);
    }
    QList<ConversionPair> pairs;
    // Goes from last to first because each insertion lands at the front, so the stored order comes
    // out unchanged. Of repeated pairs the one nearest the front is kept, and a list that is too
    // long loses its end.
    for (auto it = decoded.crbegin(); it != decoded.crend(); ++it)
        pairs = insertingRecentPair(*it, std::move(pairs));
    return pairs;
}

// Pairs that do not resolve at the moment are hidden but stay in recentPairs(), so they show again
// once the settings or coins allow it. The symbols shown are those of the resolved currencies. The
// current pair is left out in both directions.
QList<ConversionPair> ConverterViewModel::visibleRecentPairs() const
{
    const ConversionPair current{fromCurrency().id, toCurrency().id, {}, {}};
    QList<ConversionPair> visible;
    for (const ConversionPair& pair : recentPairs()) {
        if (sameDirectionOrReversed(pair, current))
            continue;
        const auto from = resolveCurrency(pair.fromId, pair.fromSymbol);
        const auto to = resolveCurrency(pair.toId, pair.toSymbol);
        if (from && to)
            visible.push_back({from->id, to->id, from->symbol, to->symbol});
    }
    return visible;
}

// ---- rates ----

void ConverterViewModel::refreshRatesIfNeeded()
{
    // A request under way makes further calls do nothing.
    if (m_fxRefresh)
        return;
    auto running = std::make_shared<bool>(true);
    // Set before the task starts: if the answer came at once, its reset would otherwise be
    // overwritten and no later refresh could run.
    m_fxRefresh = running;
    std::weak_ptr<bool> alive = m_alive;
    startTask<FXRateSet>(m_fxSource.currentRates(), [this, alive](FXRateSet rates) {
        // The callback captures this, so no member may be touched before the lock and the flag
        // show that the model still exists.
        const auto model = alive.lock();
        if (!model || !*model)
            return;
        if (fxRates() != rates)
            setFXRates(std::move(rates));
        // Reset only after the rates are set, so that an observer asking for a refresh during the
        // change does not start a second request.
        m_fxRefresh.reset();
    });
}

// ---- amounts and conversion ----

QString ConverterViewModel::normalizedAmountText(const QString& typed)
{
    // Keeps digits of any script and the first point or comma, written as a point; later
    // separators and all other characters are dropped. ",123456789" becomes "0.12345678": a zero
    // is put in front and eight decimals remain.
    QString text;
    bool hasPoint = false;
    for (const QChar c : typed) {
        if (c.isDigit() || c.digitValue() >= 0 || c.category() == QChar::Number_Letter) {
            text += c;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !hasPoint) {
            text += QLatin1Char('.');
            hasPoint = true;
        }
    }
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    if (const qsizetype point = text.indexOf(QLatin1Char('.')); point >= 0)
        text = text.left(point + 1) + text.mid(point + 1).left(8);
    // At most 18 characters as the user sees them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int count = 0; count < 18; ++count)
        if (finder.toNextBoundary() < 0)
            return text;
    // The finder stands behind the 18th cluster, so the cut does not split a character made of
    // several code units.
    text.truncate(finder.position());
    return text;
}

void ConverterViewModel::updateAmountText(const QString& typed)
{
    setAmountText(normalizedAmountText(typed));
}

std::optional<double> ConverterViewModel::fiatRate(const QString& code) const
{
    if (const auto rate = fxRates().rate(code))
        return rate;
    // The built-in table answers for a code that the current rates lack; ratesCaption() calls such
    // a rate approximate.
    return FXRateSet::builtIn().rate(code);
}

// Gives the dollars one unit is worth, or nothing when no price is known. Rates count units per
// dollar, so a fiat currency is the inverse: at 0.8 units per dollar one unit is worth 1 / 0.8 =
// 1.25 dollars.
std::optional<double> ConverterViewModel::usdValue(const ConvertibleCurrency& currency) const
{
    if (currency.isFiat) {
        const std::optional<double> unitsPerUSD = fiatRate(currency.id);
        if (!unitsPerUSD)
            return std::nullopt;
        return 1 / *unitsPerUSD;
    }
    for (const CryptoPrice& price : cryptoPrices()) {
        if (price.coinId != currency.id)
            continue;
        // The store's dollar price is used as it is; a price in another currency is divided by
        // that currency's rate, so 90 at 0.9 per dollar gives 100. Once the coin is found in the
        // store, its separate quote is not consulted, even if the rate is missing.
        if (price.usdPrice)
            return price.usdPrice;
        const std::optional<double> quoteRate = fiatRate(price.quoteCurrency);
        if (!quoteRate)
            return std::nullopt;
        return price.price / *quoteRate;
    }
    const auto quote = coinQuotes().constFind(currency.id);
    if (quote != coinQuotes().constEnd() && quote->state == ConverterCoinQuote::State::Priced)
        return quote->usd;
    return std::nullopt;
}

std::optional<double> ConverterViewModel::convertedAmount() const
{
    const QString& text = amountText();
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    const QByteArray latin = text.toLatin1();
    double amount = 0;
    const char* end = latin.constData() + latin.size();
    // from_chars() ignores the locale, which suits the point that normalizedAmountText() writes.
    // It also stops quietly at the first character it cannot use, so reaching the end is checked
    // separately.
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, amount);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    // Written as a negation so that a NaN is refused along with zero and negative amounts.
    if (!(amount > 0))
        return std::nullopt;
    const std::optional<double> from = usdValue(fromCurrency());
    if (!from)
        return std::nullopt;
    const std::optional<double> to = usdValue(toCurrency());
    // The to side is the divisor, so it must be above zero and not NaN.
    if (!to || !(*to > 0))
        return std::nullopt;
    // Two units worth 1.25 dollars each, against a unit worth 0.5, give 2 * 1.25 / 0.5 = 5.
    return amount * *from / *to;
}

std::optional<double> ConverterViewModel::rate() const
{
    const std::optional<double> from = usdValue(fromCurrency());
    const std::optional<double> to = usdValue(toCurrency());
    if (!from || !to || !(*to > 0))
        return std::nullopt;
    return *from / *to;
}

std::optional<QString> ConverterViewModel::rateText() const
{
    const std::optional<double> value = rate();
    if (!value)
        return std::nullopt;
    return QStringLiteral("1 ") + fromCurrency().symbol + QStringLiteral(" = ") +
           formatConverterRate(*value, fromCurrency(), toCurrency()) + QLatin1Char(' ') + toCurrency().symbol;
}

// Only fiat currencies other than the dollar need a caption, since the rates are given per dollar
// and coin prices do not come from this table. Without such a side, or without a rate to caption,
// there is none.
std::optional<QString> ConverterViewModel::ratesCaption() const
{
    QList<const ConvertibleCurrency*> fiats;
    for (const ConvertibleCurrency* side : {&fromCurrency(), &toCurrency()})
        if (side->isFiat && side->id != QLatin1String("USD"))
            fiats.push_back(side);
    if (fiats.isEmpty() || !rate())
        return std::nullopt;
    const FXRateSet& rates = fxRates();
    for (const ConvertibleCurrency* currency : fiats) {
        const QString code = currency->id.toUpper();
        if (code == QLatin1String("USD"))
            continue;
        // One such side is enough for the whole caption: the set itself is approximate, the code
        // is among its community codes, or the set lacks the code and fiatRate() has turned to the
        // built-in table.
        if (rates.isApproximate || rates.communityCodes.contains(code) || !rates.rate(code))
            return QCoreApplication::translate("ConverterViewModel", "Approximate exchange rates");
    }
    return QCoreApplication::translate("ConverterViewModel", "Rates of %1")
        .arg(CurrencyLocale::dayAndMonth(rates.asOf));
}

// With two stale coins the older time is reported. Only store prices marked stale and carrying a
// time count; quotes fetched by the converter itself do not.
std::optional<QDateTime> ConverterViewModel::staleSince() const
{
    QSet<QString> coins;
    for (const ConvertibleCurrency* side : {&fromCurrency(), &toCurrency()})
        if (!side->isFiat)
            coins.insert(side->id);
    std::optional<QDateTime> earliest;
    for (const CryptoPrice& price : cryptoPrices())
        if (coins.contains(price.coinId) && price.isStale && price.asOf &&
            (!earliest || *price.asOf < *earliest))
            earliest = price.asOf;
    return earliest;
}

// ---- coin quotes ----

bool ConverterViewModel::needsQuote(const ConvertibleCurrency& currency) const
{
    // What counts is whether the store lists the coin, not how fresh its price is, because
    // usdValue() takes a store entry before any quote.
    if (currency.isFiat)
        return false;
    return std::none_of(cryptoPrices().cbegin(), cryptoPrices().cend(),
                        [&currency](const CryptoPrice& price) { return price.coinId == currency.id; });
}

// In seconds. The user's interval is held between 60 and 120, so 30 gives 60 and 300 gives 120; a
// longer minimum then raises it, 120 becoming 180 when the minimum is 180. An infinite or NaN
// minimum is ignored.
double ConverterViewModel::quoteLifetime() const
{
    const double interval = std::clamp(settings().cryptoRefreshInterval(), 60.0, 120.0);
    const double minimum = m_minimumRefreshInterval ? m_minimumRefreshInterval() : 0;
    return std::isfinite(minimum) ? std::max(interval, minimum) : interval;
}

// Without force, a priced quote younger than quoteLifetime() is kept. A coin whose last fetch
// failed has no age to check, so it is asked for again on each call unless a fetch is running.
void ConverterViewModel::requestQuote(const ConvertibleCurrency& currency, bool force)
{
    if (!needsQuote(currency) || m_quoteFetches.contains(currency.id))
        return;
    const auto quote = coinQuotes().constFind(currency.id);
    const bool priced = quote != coinQuotes().constEnd() && quote->state == ConverterCoinQuote::State::Priced;
    if (!force && priced) {
        const double age = static_cast<double>(quote->at.msecsTo(m_clock->now())) / 1000.0;
        // A quote "from the future" (the clock was set back) is stale.
        if (age >= 0 && age < quoteLifetime())
            return;
    }
    const QString id = currency.id;
    // Taken before observers hear of the loading state, so that one asking again meanwhile finds it.
    m_quoteFetches.insert(id);
    // A coin that already has a price keeps showing it while the new one is fetched.
    if (!priced)
        setCoinQuote(id, ConverterCoinQuote::loading());
    std::weak_ptr<bool> alive = m_alive;
    startTask<CryptoPricingService::PricesResult>(
        m_pricingService.prices({id}, QStringLiteral("USD"), PricingCancellation()),
        [this, alive, id](CryptoPricingService::PricesResult result) {
            const auto model = alive.lock();
            if (!model || !*model)
                return;
            std::optional<double> usd;
            // A failed or empty answer leaves usd empty, which finishQuote() treats as a failure.
            // The request was made in dollars, so the plain price serves when usdPrice is absent.
            if (result && !result->empty())
                usd = result->front().usdPrice.value_or(result->front().price);
            finishQuote(id, usd);
        });
}

void ConverterViewModel::finishQuote(const QString& id, std::optional<double> usd)
{
    // Struck off before the quote is set, so that an observer of the change can already ask for
    // the coin again.
    m_quoteFetches.remove(id);
    // A price that is zero, negative or not finite is handled like a failed fetch.
    if (usd && std::isfinite(*usd) && *usd > 0) {
        setCoinQuote(id, ConverterCoinQuote::priced(*usd, m_clock->now()));
        return;
    }
    // A failed renewal keeps the last good price with its old time, so the next request after its
    // lifetime tries again. Only a coin without a price becomes unavailable.
    const auto quote = coinQuotes().constFind(id);
    if (quote == coinQuotes().constEnd() || quote->state != ConverterCoinQuote::State::Priced)
        setCoinQuote(id, ConverterCoinQuote::unavailable());
}

void ConverterViewModel::requestPairQuotes()
{
    requestQuote(fromCurrency(), false);
    requestQuote(toCurrency(), false);
}

// The from side is looked at first, and the first side without a price decides. A needed quote
// that has no entry yet counts as loading. An empty result means that each side is priced or needs
// no quote.
std::optional<ConverterCoinQuote> ConverterViewModel::pairQuoteState() const
{
    for (const ConvertibleCurrency* side : {&fromCurrency(), &toCurrency()}) {
        if (!needsQuote(*side))
            continue;
        const auto quote = coinQuotes().constFind(side->id);
        if (quote == coinQuotes().constEnd() || quote->state == ConverterCoinQuote::State::Loading)
            return ConverterCoinQuote::loading();
        if (quote->state == ConverterCoinQuote::State::Unavailable)
            return ConverterCoinQuote::unavailable();
    }
    return std::nullopt;
}

// ---- online search ----

ConvertibleCurrency ConverterViewModel::coinFromSearchHit(const CoinSearchResult& hit)
{
    QString name = hit.name;
    if (hit.detail)
        name += QStringLiteral(" \u00B7 ") + *hit.detail;
    std::optional<QUrl> icon;
    if (hit.thumbURL)
        icon = QUrl(*hit.thumbURL);
    return {hit.id, hit.symbol, name, false, std::nullopt, icon};
}

// The front of the list is the least recently used end. Removing the id first keeps it in the list
// once, so the list's size counts distinct coins.
void ConverterViewModel::touchRemembered(const QString& id) const
{
    m_rememberedOrder.removeOne(id);
    m_rememberedOrder.push_back(id);
}

// One limit covers the quotes and the searched coins together, since a coin leaves both tables at
// once. The list may stay above the limit when the coins left over are all protected.
void ConverterViewModel::trimRemembered()
{
    if (m_rememberedOrder.size() <= kMaxRememberedCoins)
        return;
    QHash<QString, ConverterCoinQuote> quotes = m_coinQuotes.peek();
    // The least recently used go first; a coin on either side, or one being fetched, stays.
    for (qsizetype index = 0;
         m_rememberedOrder.size() > kMaxRememberedCoins && index < m_rememberedOrder.size();) {
        const QString& id = m_rememberedOrder.at(index);
        if (id == m_fromCurrency.peek().id || id == m_toCurrency.peek().id || m_quoteFetches.contains(id)) {
            ++index;
            continue;
        }
        // id refers into the list itself, so both tables have to be cleared before removeAt() ends
        // the reference. The index stays where it is, because the next coin moves into the freed
        // place.
        m_searchedCoins.remove(id);
        quotes.remove(id);
        m_rememberedOrder.removeAt(index);
    }
    // Set once after the loop, so that observers hear of one change however many coins go.
    m_coinQuotes.set(std::move(quotes));
}

// Keeps the coin for resolveCurrency() after the results that showed it are replaced. It does not
// trim, so a caller adding several coins trims once at the end.
void ConverterViewModel::rememberSearchedCoin(const ConvertibleCurrency& coin)
{
    m_searchedCoins.insert(coin.id, coin);
    touchRemembered(coin.id);
}

// Ends the previous search first, whether it is still waiting or already asking, so that a late
// answer cannot replace newer results. Earlier hits stay listed until the new ones arrive or the
// query no longer calls for a search.
void ConverterViewModel::refreshOnlineSearch()
{
    m_searchPause.cancel();
    if (m_onlineSearch) {
        *m_onlineSearch = true;
        m_onlineSearch.reset();
    }
    const QString q = searchQuery().trimmed();
    if (settings().converterCryptoEnabled() && q.size() >= 2 && shouldWidenSearch(q, allCurrencies())) {
        m_isSearchingOnline.set(true);
        // Each search has a flag of its own, shared with its callbacks, so cancelling an old one
        // leaves its successor alone.
        auto cancelled = std::make_shared<bool>(false);
        m_onlineSearch = cancelled;
        std::weak_ptr<bool> alive = m_alive;
        // The pause runs only while the user types; a new keystroke cancels it.
        m_searchPause = ScheduledTask(
            *m_scheduler, m_scheduler->schedule(kOnlineSearchPause, [this, alive, cancelled, q] {
                // The flag is tested first because it lives outside the model, and the destructor
                // raises it: nothing of the model is read once it is gone. A cancelled search also
                // leaves the searching mark alone, as that belongs to whatever came after it.
                if (*cancelled || !m_coinSearch) {
                    if (!m_coinSearch) {
                        m_isSearchingOnline.set(false);
                        m_onlineSearch.reset();
                    }
                    return;
                }
                startTask<MarketResult<QList<CoinSearchResult>>>(
                    m_coinSearch(q), [this, alive, cancelled](MarketResult<QList<CoinSearchResult>> hits) {
                        const auto model = alive.lock();
                        if (!model || !*model || *cancelled)
                            return;
                        QList<ConvertibleCurrency> coins;
                        // A failed search leaves the list empty, and that empty list replaces the
                        // older hits.
                        if (hits)
                            for (const CoinSearchResult& hit : std::as_const(*hits)) {
                                if (coins.size() >= kMaxOnlineHits)
                                    break;
                                coins.push_back(coinFromSearchHit(hit));
                            }
                        // Remembered before the results are published, so that an observer can
                        // already resolve a new hit by its id.
                        for (const ConvertibleCurrency& coin : std::as_const(coins))
                            rememberSearchedCoin(coin);
                        trimRemembered();
                        m_onlineCoinResults.set(std::move(coins));
                        m_isSearchingOnline.set(false);
                        m_onlineSearch.reset();
                    });
            }));
        return;
    }
    // This query needs no online search, so hits of an earlier one must not linger beside its
    // results.
    m_onlineCoinResults.set({});
    m_isSearchingOnline.set(false);
}

// ---- texts ----

QString formatConverterValue(double value)
{
    // Fewer decimals for larger values: 1234.5 gets two, 12.5 gets four (12.5000) and 0.00012 gets
    // eight (0.00012000). The sign plays no part in the choice.
    const double magnitude = std::abs(value);
    const int digits = magnitude >= 1000 ? 2 : magnitude >= 1 ? 4 : 8;
    return QLocale().toString(value, 'f', digits);
}

QString formatConverterAmount(double value, const ConvertibleCurrency& currency)
{
    // Coins have no customary number of decimals, and the digit search below needs a finite value.
    if (!currency.isFiat || !std::isfinite(value))
        return formatConverterValue(value);
    int digits = CurrencyLocale::fractionDigits(currency.id);
    // A small amount keeps two significant digits rather than reading as zero.
    const double magnitude = std::abs(value);
    // For 0.004 with two decimals the bound is 10 * 0.01 = 0.1, so a third is added; the bound
    // 0.01 adds a fourth, and 0.001 ends the loop with 0.0040. It stops at eight decimals, and
    // zero keeps the currency's usual number.
    while (magnitude > 0 && magnitude < 1 && digits < 8 && magnitude < 10 * std::pow(10.0, -digits))
        ++digits;
    return QLocale().toString(value, 'f', digits);
}

QString formatConverterRate(double rate, const ConvertibleCurrency& from, const ConvertibleCurrency& to)
{
    if (!from.isFiat || !to.isFiat || !std::isfinite(rate))
        return formatConverterValue(rate);
    const double magnitude = std::abs(rate);
    // Aims at five significant digits: 150 has a logarithm of 2 after rounding down, so two
    // decimals remain (150.00), while 0.9 has -1 and gets five (0.90000). The clamp stops at whole
    // numbers and at eight decimals. Zero has no logarithm and takes four.
    const int digits =
        magnitude > 0 ? std::clamp(4 - static_cast<int>(std::floor(std::log10(magnitude))), 0, 8) : 4;
    return QLocale().toString(rate, 'f', digits);
}

namespace {

double measured(const QString& text, const QFont& font)
{
    // Rounded up, so that the result is never narrower than the text's advance.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

// Without an amount the width of an em dash is reserved, so the side does not collapse.
double amountWidth(const std::optional<QString>& amount)
{
    return measured(zeroedDigits(amount.value_or(QStringLiteral("\u2014"))), closedConverterAmountFont()) +
           1 + kClosedConverterPadding;
}

} // namespace

QFont closedConverterSymbolFont()
{
    return closedWingFont(QFont::Bold);
}

QFont closedConverterAmountFont()
{
    return closedWingFont(QFont::DemiBold);
}

double closedNotchSymbolWidth(const QString& text)
{
    return measured(text, closedConverterSymbolFont()) + 1;
}

// The leading side holds both symbols with an arrow between them and a gap on either side of it,
// the trailing side the amount. Whoever draws the wings has to use the same fonts and constants,
// or the text will not fit.
ClosedPillSides closedNotchTextWidth(const QString& fromSymbol, const QString& toSymbol,
                                     const std::optional<QString>& amount)
{
    const double leading = closedNotchSymbolWidth(fromSymbol) + kClosedConverterPairGap +
                           kClosedConverterArrowWidth + kClosedConverterPairGap +
                           closedNotchSymbolWidth(toSymbol) + kClosedConverterPadding;
    return {leading, amountWidth(amount)};
}

// The form with a single symbol. Its trailing side is computed as in closedNotchTextWidth(), so
// changing between the two forms alters only the leading width.
ClosedPillSides closedNotchLabelWidth(const QString& symbol, const std::optional<QString>& amount)
{
    return {closedNotchSymbolWidth(symbol) + kClosedConverterPadding, amountWidth(amount)};
}

} // namespace lumrik
