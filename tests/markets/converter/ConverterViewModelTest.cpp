/*
 * Drives the converter's model through typing, currency choice, price and rate updates, stored
 * pairs and search, and checks the text formatting beside it. A fixture supplies temporary
 * defaults, a clock and scheduler that move when a test advances them, and a pricing service whose
 * requests stay pending until the test answers them. Models built in one test share those
 * defaults, so data stored before construction is what a new model loads. Default locale and
 * translators belong to the whole process, so tests that change them put them back.
 */
#include "markets/converter/ConverterViewModel.h"
#include "common/AppLanguage.h"
#include "markets/data/CustomCoinStore.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"

#include "markets/MarketsTestSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Answers with an empty rate set, so the fetched rates a test sees are the ones it passes to make
// or setFXRates.
class NoRates final : public FXRateSource {
public:
    Task<FXRateSet> currentRates() override { co_return FXRateSet{}; }
};

// Members are initialised in the order they are declared, and that order matters: settings and
// coins are built from defaults, and scheduler from clock. A model made inside a test body is
// destroyed before these members are.
class ConverterViewModelTest : public ::testing::Test {
protected:
    // By default the model gets a rate set that is present but empty, which differs from passing
    // no set at all. The search is empty too unless a test supplies one.
    std::unique_ptr<ConverterViewModel> make(std::optional<FXRateSet> rates = FXRateSet{},
                                             ConverterViewModel::CoinSearch search = {})
    {
        ConverterEnvironment environment{
            .settings = settings, .customCoins = coins, .clock = clock, .scheduler = scheduler};
        return std::make_unique<ConverterViewModel>(fx, pricing, std::move(search), *defaults,
                                                    std::move(rates), environment);
    }
    // Writes raw bytes under the key and goes around the model, so a test can plant text the model
    // would not write itself. A model that already exists sees it after loadRecentPairs.
    void store(const QByteArray& json) { defaults->set(QStringLiteral("converterRecentPairs"), json); }

    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    CustomCoinStore coins{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NoRates fx;
    test::FakePricingService pricing;
};

const ConversionPair kPair{QStringLiteral("USD"), QStringLiteral("BTC"), QStringLiteral("USD"),
                           QStringLiteral("BTC")};

} // namespace

TEST_F(ConverterViewModelTest, LoadsStoredRecentPairs)
{
    // Nothing is stored yet, so this first model must start with an empty list; the second one
    // below is built after the write.
    EXPECT_TRUE(make()->recentPairs().isEmpty());
    store(R"([{"fromId":"USD","toId":"BTC","fromSymbol":"USD","toSymbol":"BTC"}])");
    const auto model = make();
    EXPECT_EQ(model->recentPairs(), QList<ConversionPair>{kPair});
    EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("USD->BTC"));
}

TEST_F(ConverterViewModelTest, UnreadablePairsLeaveTheListAlone)
{
    const auto model = make();
    // The list is filled first, because an empty list could not show whether a failed load had
    // cleared it.
    model->setRecentPairs({kPair});
    const QByteArray broken[] = {
        "{not json",
        R"({"fromId":"USD"})",                                                 // not a list
        R"([{"fromId":"USD","toId":"BTC","fromSymbol":"USD"}])",               // a key missing
        R"([{"fromId":"USD","toId":"BTC","fromSymbol":"USD","toSymbol":7}])",  // not a string
        R"([{"fromId":"A","toId":"B","fromSymbol":"A","toSymbol":"B"}, "x"])", // one bad entry
    };
    for (const QByteArray& json : broken) {
        // Loading is all or nothing. In the last case A->B is well formed, yet the stray "x" after
        // it rejects the whole text and the earlier pair stays.
        store(json);
        model->loadRecentPairs();
        EXPECT_EQ(model->recentPairs(), QList<ConversionPair>{kPair}) << json.constData();
    }
}

namespace {

// The code fills id, symbol and name alike. A test that later reads a real name such as "Euro"
// therefore knows that the model supplied it.
ConvertibleCurrency fiatCurrency(const char* code)
{
    return {QString::fromLatin1(code), QString::fromLatin1(code), QString::fromLatin1(code), true, {}, {}};
}

// Without a symbol the id serves as symbol and name, which suits coins such as BTC; an id like
// "usd-coin" shows up unchanged wherever the model does not replace it.
ConvertibleCurrency coin(const char* id, const char* symbol = nullptr)
{
    const QString text = QString::fromLatin1(id);
    return {text, symbol ? QString::fromLatin1(symbol) : text, text, false, {}, {}};
}

// The price is given in dollars twice, as the quoted price and as usdPrice. A test for another
// quote currency has to change price and quoteCurrency and clear usdPrice.
CryptoPrice price(const char* id, double usd)
{
    CryptoPrice p;
    p.coinId = QString::fromLatin1(id);
    p.symbol = p.coinId;
    p.price = usd;
    p.usdPrice = usd;
    p.quoteCurrency = QStringLiteral("USD");
    return p;
}

// Rates count units per dollar: 0.9 means that one dollar buys 0.9 euros, so an amount in euros is
// divided by 0.9 to get dollars. The rates' own time and the time of fetching differ by nine
// hours.
FXRateSet fetchedRates(double eur)
{
    FXRateSet rates;
    rates.unitsPerUSD.insert(QStringLiteral("EUR"), eur);
    rates.asOf = QDateTime(QDate(2026, 10, 1), QTime(0, 0), Qt::UTC);
    rates.fetchedAt = QDateTime(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC);
    rates.source = QStringLiteral("Frankfurter");
    return rates;
}

QStringList ids(const QList<ConvertibleCurrency>& list)
{
    QStringList result;
    for (const ConvertibleCurrency& currency : list)
        result.push_back(currency.id);
    return result;
}

// Sets the default locale for one test and puts the old one back.
class LocaleScope {
public:
    // The old default is copied in the member initialiser, which runs before the body replaces it.
    explicit LocaleScope(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

} // namespace

TEST_F(ConverterViewModelTest, NormalisesTypedAmounts)
{
    // The first separator, comma or dot, becomes the decimal point and later ones are dropped, so
    // "1,234.56" turns into 1.23456. Fractions are cut, not rounded, after eight digits. The whole
    // text holds at most 18 characters and the point counts: 17 digits and a point fill it, so the
    // 5 that follows is lost.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"1,5", "1.5"},
        {"1.2.3", "1.23"},
        {"1,234.56", "1.23456"},
        {"-5", "5"},
        {".5", "0.5"},
        {"abc", ""},
        {"0.123456789", "0.12345678"},
        {"12.", "12."},
        {"12345678901234567890", "123456789012345678"},
        {"12345678901234567.5", "12345678901234567."},
        {"1 000", "1000"},
        {"١٢", "١٢"}, // digits of other scripts pass, but do not convert
    };
    const auto model = make();
    for (const auto& c : cases) {
        model->updateAmountText(QString::fromUtf8(c.typed));
        EXPECT_EQ(model->amountText(), QString::fromUtf8(c.stored)) << c.typed;
    }
}

TEST_F(ConverterViewModelTest, ConvertsAndFormatsInTheUsersLocale)
{
    // The number of decimals falls as the value grows: 1234.5 gets two, 12.3456789 gets four and
    // 0.000012346 gets eight. The locale changes the separators and the date, not the precision.
    const struct {
        QLocale locale;
        const char* big;
        const char* mid;
        const char* small;
        const char* rateText;
        const char* caption;
    } locales[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,234.50", "12.3457", "0.00001235",
         "1 USD = 0.90000 EUR", "Rates of Oct 1"},
        {QLocale(QLocale::German, QLocale::Germany), "1.234,50", "12,3457", "0,00001235",
         "1 USD = 0,90000 EUR", "Rates of 1. Okt."},
    };
    for (const auto& l : locales) {
        // The locale has to be the default before anything is formatted, and the scope restores
        // the old one at the end of each pass.
        LocaleScope scope(l.locale);
        EXPECT_EQ(formatConverterValue(1234.5), QString::fromUtf8(l.big));
        EXPECT_EQ(formatConverterValue(12.3456789), QString::fromUtf8(l.mid));
        EXPECT_EQ(formatConverterValue(0.000012346), QString::fromUtf8(l.small));

        const auto model = make(fetchedRates(0.9));
        model->setToCurrency(fiatCurrency("EUR"));
        for (const char* typed : {"100", "12.", "12,5"}) {
            model->updateAmountText(QString::fromLatin1(typed));
            const double amount =
                QString::fromLatin1(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            ASSERT_TRUE(model->convertedAmount()) << typed;
            EXPECT_NEAR(*model->convertedAmount(), amount * 0.9, 1e-9) << typed;
        }
        EXPECT_EQ(model->rateText(), QString::fromUtf8(l.rateText));
        EXPECT_EQ(model->ratesCaption(), QString::fromUtf8(l.caption));
        // A zero or unreadable amount gives no result at all rather than a converted zero.
        for (const char* typed : {"", "0", "0.", ".", "١٢"}) {
            model->updateAmountText(QString::fromUtf8(typed));
            EXPECT_FALSE(model->convertedAmount()) << typed;
        }
    }
}

TEST_F(ConverterViewModelTest, ValuesCurrenciesAndCaptionsHowExactTheRatesAre)
{
    FXRateSet rates = fetchedRates(0.9);
    rates.communityCodes.insert(QStringLiteral("EUR"));
    const auto model = make(rates);
    EXPECT_FALSE(model->convertedAmount()); // USD to BTC without a bitcoin price
    EXPECT_FALSE(model->rate());
    EXPECT_FALSE(model->rateText());
    EXPECT_FALSE(model->ratesCaption());

    model->setCryptoPrices({price("BTC", 50000)});
    model->updateAmountText(QStringLiteral("100000"));
    // 100000 dollars at 50000 dollars a coin make 2.
    EXPECT_DOUBLE_EQ(*model->convertedAmount(), 2);
    EXPECT_FALSE(model->ratesCaption()); // no fiat currency but the dollar

    model->setFromCurrency(fiatCurrency("EUR"));
    EXPECT_EQ(model->ratesCaption(), QStringLiteral("Approximate exchange rates")); // a community rate
    // This set has no community codes, so the approximate caption checked below can come from the
    // pound alone.
    model->setFXRates(fetchedRates(0.9));
    model->setToCurrency(fiatCurrency("GBP")); // not fetched: the built-in rate, approximate
    EXPECT_TRUE(model->convertedAmount());
    EXPECT_EQ(model->ratesCaption(), QStringLiteral("Approximate exchange rates"));

    // A coin priced in euros by the store is valued through the rates.
    CryptoPrice inEuros = price("ETH", 0);
    // With usdPrice cleared, the value has to go through the quote currency: 1800 euros divided by
    // 0.9 euros per dollar are 2000 dollars.
    inEuros.price = 1800;
    inEuros.usdPrice.reset();
    inEuros.quoteCurrency = QStringLiteral("EUR");
    inEuros.isStale = true;
    inEuros.asOf = QDateTime(QDate(2026, 10, 1), QTime(9, 0), Qt::UTC);
    CryptoPrice staleBTC = price("BTC", 50000);
    staleBTC.isStale = true;
    staleBTC.asOf = QDateTime(QDate(2026, 10, 1), QTime(10, 0), Qt::UTC);
    model->setCryptoPrices({staleBTC, inEuros});
    EXPECT_DOUBLE_EQ(*model->usdValue(coin("ETH")), 2000);
    model->setFromCurrency(coin("ETH"));
    model->setToCurrency(coin("BTC"));
    // With two stale coins the older time counts, here nine o'clock from ETH against ten from BTC.
    // Once the dollar replaces ETH, bitcoin's time is the one left.
    EXPECT_EQ(model->staleSince(), inEuros.asOf);
    model->setFromCurrency(fiatCurrency("USD"));
    EXPECT_EQ(model->staleSince(), staleBTC.asOf);
}

TEST_F(ConverterViewModelTest, ChoosingSwappingAndThePicker)
{
    const auto model = make();
    EXPECT_EQ(model->fromCurrency(), ConvertibleCurrency::usDollar());
    EXPECT_EQ(model->toCurrency(), ConvertibleCurrency::bitcoin());
    EXPECT_EQ(model->activeSide(), ConverterViewModel::Side::To);

    // The dollar is already on the From side, so choosing it for To swaps the two sides instead of
    // making a pair of USD and USD. A swap turns the arrow by 180 degrees; the plain choice of EUR
    // below leaves the rotation as it is.
    model->select(ConvertibleCurrency::usDollar(), ConverterViewModel::Side::To);
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("BTC"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("USD"));
    EXPECT_EQ(model->swapRotation(), 180);
    model->select(fiatCurrency("EUR"), ConverterViewModel::Side::To);
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->swapRotation(), 180);

    model->openPicker(ConverterViewModel::PickingSlot::From);
    // A pick 0.1 seconds after opening is ignored and the picker stays open; at 0.2 seconds the
    // same pick is accepted, closes the picker and records the new pair.
    clock.advance(0.1);
    model->pickCurrency(fiatCurrency("GBP"));
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("BTC")); // the opening click cannot pick
    clock.advance(0.1);
    model->pickCurrency(fiatCurrency("GBP"));
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("GBP"));
    EXPECT_EQ(model->pickingSlot(), ConverterViewModel::PickingSlot::None);
    EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("GBP->EUR"));

    model->setPickerOpenSuppressedUntil(clock.now().addMSecs(200));
    model->openPicker(ConverterViewModel::PickingSlot::To);
    EXPECT_EQ(model->pickingSlot(), ConverterViewModel::PickingSlot::None);
    // The limit itself is outside the suppressed time: after exactly 200 milliseconds the picker
    // opens again.
    clock.advance(0.2);
    model->openPicker(ConverterViewModel::PickingSlot::To);
    EXPECT_EQ(model->pickingSlot(), ConverterViewModel::PickingSlot::To);
}

TEST_F(ConverterViewModelTest, RecentPairsStayDistinctAndFew)
{
    const auto pair = [](const char* from, const char* to) {
        return ConversionPair{QString::fromLatin1(from), QString::fromLatin1(to), QString::fromLatin1(from),
                              QString::fromLatin1(to)};
    };
    QList<ConversionPair> list = ConverterViewModel::insertingRecentPair(pair("USD", "BTC"), {});
    // A pair and its reverse count as one, and the newer direction replaces the older.
    list = ConverterViewModel::insertingRecentPair(pair("BTC", "USD"), list);
    EXPECT_EQ(list, QList<ConversionPair>{pair("BTC", "USD")});
    for (const char* to : {"EUR", "GBP", "JPY"})
        list = ConverterViewModel::insertingRecentPair(pair("USD", to), list);
    // The newest pair comes first and three are kept, so the third insertion in the loop pushes
    // BTC->USD off the end.
    EXPECT_EQ(list, (QList<ConversionPair>{pair("USD", "JPY"), pair("USD", "GBP"), pair("USD", "EUR")}));

    // Stored lists go through the same limits. B->A repeats A->B and is dropped before the list is
    // cut to three, which is why E->F still gets in and G->H does not.
    store(R"([{"fromId":"A","toId":"B","fromSymbol":"A","toSymbol":"B"},
              {"fromId":"C","toId":"D","fromSymbol":"C","toSymbol":"D"},
              {"fromId":"B","toId":"A","fromSymbol":"B","toSymbol":"A"},
              {"fromId":"E","toId":"F","fromSymbol":"E","toSymbol":"F"},
              {"fromId":"G","toId":"H","fromSymbol":"G","toSymbol":"H"}])");
    EXPECT_EQ(make()->recentPairs(), (QList<ConversionPair>{pair("A", "B"), pair("C", "D"), pair("E", "F")}));

    const auto model = make();
    model->setToCurrency(ConvertibleCurrency::usDollar());
    model->recordCurrentPair(); // USD to USD is never recorded
    EXPECT_EQ(model->recentPairs().size(), 3);

    // The rate row offers the pairs that still resolve, never the current one.
    model->setRecentPairs(
        {pair("USD", "EUR"), pair("EUR", "USD"), pair("GBP", "EUR"), pair("USD", "not a coin!")});
    // With USD to EUR as the current pair, neither USD->EUR nor its reverse is offered, and the
    // last pair has an id that resolves to nothing. GBP->EUR is left.
    model->setToCurrency(fiatCurrency("EUR"));
    EXPECT_EQ(model->visibleRecentPairs(), QList<ConversionPair>{pair("GBP", "EUR")});
}

TEST_F(ConverterViewModelTest, SyncAppliesTheDefaultPairOnceAndReplacesWhatCanNoLongerBeOffered)
{
    settings.converterDefaultFromId.set(QStringLiteral("EUR"));
    const auto model = make();
    model->sync(std::vector<CryptoPrice>{price("BTC", 50000), price("ETH", 2000)});
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->fromCurrency().name, QStringLiteral("Euro"));
    // A choice made by hand survives the next sync because the stored default has not changed
    // since it was applied. Storing JPY below is a change, so that default is applied once more.
    model->setFromCurrency(fiatCurrency("GBP"));
    model->sync(model->cryptoPrices());
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("GBP"));
    settings.converterDefaultFromId.set(QStringLiteral("JPY"));
    model->sync(model->cryptoPrices());
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("JPY"));

    // The store loses the coin on the to side and its quote turns unavailable.
    model->setToCurrency(coin("DOGE"));
    // DOGE is missing from the prices, and its quote is marked unavailable as well before sync is
    // asked to replace it with BTC.
    model->setCoinQuote(QStringLiteral("DOGE"), ConverterCoinQuote::unavailable());
    model->sync(model->cryptoPrices());
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("BTC"));

    settings.converterCryptoEnabled.set(false);
    // Both sides hold BTC at this point, so with crypto off sync has to replace both and still end
    // with two different currencies.
    model->setFromCurrency(model->toCurrency());
    model->sync(model->cryptoPrices());
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("USD"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("EUR"));
    EXPECT_TRUE(model->cryptoOptions().isEmpty());
    EXPECT_TRUE(model->knownCoinCurrencies().isEmpty());
}

TEST_F(ConverterViewModelTest, CataloguesAndSearch)
{
    // The prices made here carry an id but no name, so the name comes from elsewhere: from the
    // custom store for usd-coin, and from the words of the id itself for wrapped-ether.
    coins.add({QStringLiteral("usd-coin"), QStringLiteral("USD Coin"), QStringLiteral("USDC")});
    FXRateSet rates = fetchedRates(0.9);
    rates.unitsPerUSD.insert(QStringLiteral("XAU"), 0.0004);
    // The lower-case key must not bring back EUR as an extra currency, since the catalogue already
    // has it.
    rates.unitsPerUSD.insert(QStringLiteral("eur"), 0.9);
    const auto model = make(rates);
    model->setCryptoPrices({price("BTC", 50000), price("usd-coin", 1)});
    EXPECT_EQ(model->cryptoCurrencies().at(1).name, QStringLiteral("USD Coin"));
    model->setCryptoPrices({price("BTC", 50000), price("wrapped-ether", 1)});
    EXPECT_EQ(model->cryptoCurrencies().at(1).name, QStringLiteral("Wrapped Ether"));

    const QList<ConvertibleCurrency>& catalogue = ConvertibleCurrency::fiatCatalogue();
    ASSERT_EQ(catalogue.size(), 30);
    // A flag is two regional indicator symbols made from the first two letters of the code: E and
    // U for EUR, and A and E for AED below.
    EXPECT_EQ(catalogue.at(1).flagEmoji, QStringLiteral("\U0001F1EA\U0001F1FA"));
    EXPECT_EQ(catalogue.at(15).id, QStringLiteral("CZK"));
    EXPECT_EQ(catalogue.at(15).name, QStringLiteral("Czech Koruna"));

    const QList<ConvertibleCurrency>& extra = model->extraFiatCurrencies();
    // AED is not among the rates given to this model, so the extra list does not depend on fetched
    // codes alone.
    const auto aed = std::find_if(extra.cbegin(), extra.cend(),
                                  [](const ConvertibleCurrency& c) { return c.id == QLatin1String("AED"); });
    ASSERT_NE(aed, extra.cend());
    EXPECT_EQ(aed->flagEmoji, QStringLiteral("\U0001F1E6\U0001F1EA"));
    EXPECT_EQ(aed->name, QStringLiteral("United Arab Emirates Dirham"));
    EXPECT_FALSE(ids(extra).contains(QStringLiteral("XAU")));
    EXPECT_FALSE(ids(extra).contains(QStringLiteral("EUR")));
    EXPECT_TRUE(std::is_sorted(extra.cbegin(), extra.cend(),
                               [](const auto& a, const auto& b) { return a.id < b.id; }));

    // Everything for an empty query, in the list's order.
    const CurrencySearchResults all = model->searchResults();
    EXPECT_EQ(all.fiat.size(), 30);
    EXPECT_EQ(ids(all.crypto), (QStringList{QStringLiteral("BTC"), QStringLiteral("wrapped-ether")}));

    // An exact match on a code ends the search, so "usd" does not bring in usd-coin although its
    // id contains those letters. DOGE and USDC are found without being in the current prices. The
    // extra fiat currencies come in when the catalogue has no match, as for "dirham".
    const struct {
        const char* query;
        QStringList crypto;
        bool hasAED;
    } cases[] = {
        {"usd", {}, false}, // the dollar matches exactly
        {"DOGE", {QStringLiteral("DOGE")}, false},
        {"dirham", {}, true}, // nothing in the catalogue: extra fiat
        {"zloty", {}, false}, // the catalogue's own
        {"USDC", {QStringLiteral("usd-coin")}, false},
    };
    for (const auto& c : cases) {
        model->setSearchQuery(QString::fromLatin1(c.query));
        const CurrencySearchResults results = model->searchResults();
        EXPECT_EQ(ids(results.crypto), c.crypto) << c.query;
        EXPECT_EQ(ids(results.fiat).contains(QStringLiteral("AED")), c.hasAED) << c.query;
    }
}

// The currency names follow the language the program runs in, also after it has run in another in the
// same process: the list, the names a search matches and the extra currencies of fetched rates.
TEST_F(ConverterViewModelTest, CurrencyNamesFollowTheLanguageAfterAChange)
{
    FXRateSet rates = fetchedRates(0.9);
    rates.unitsPerUSD.insert(QStringLiteral("AED"), 3.67);
    // English comes twice on purpose: the last pass fails if names from the Japanese pass were
    // kept.
    const struct {
        const char* language;
        QString dollar;
        QString koruna;
        QString dirham;
    } cases[] = {
        {"en", QStringLiteral("US Dollar"), QStringLiteral("Czech Koruna"),
         QStringLiteral("United Arab Emirates Dirham")},
        {"ja", QStringLiteral("米ドル"), QStringLiteral("チェコ コルナ"),
         QStringLiteral("アラブ首長国連邦ディルハム")},
        {"en", QStringLiteral("US Dollar"), QStringLiteral("Czech Koruna"),
         QStringLiteral("United Arab Emirates Dirham")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Translators from the pass before are removed first, so the names come from the language
        // installed next.
        test::removeTranslators();
        test::TempDefaults languageDefaults;
        languageDefaults->set(AppLanguagePreference::key(), QString::fromLatin1(c.language));
        ASSERT_EQ(AppLanguageSettings::installTranslator(*qApp, *languageDefaults),
                  QString::fromLatin1(c.language));
        const QList<ConvertibleCurrency>& catalogue = ConvertibleCurrency::fiatCatalogue();
        ASSERT_EQ(catalogue.size(), 30);
        EXPECT_EQ(catalogue.at(0).name, c.dollar);
        EXPECT_EQ(catalogue.at(15).name, c.koruna);
        const auto model = make(rates);
        // The full translated name has to find its one currency, CZK from the catalogue; the
        // dirham then does the same for a currency outside it.
        model->setSearchQuery(c.koruna);
        EXPECT_EQ(ids(model->searchResults().fiat), QStringList{QStringLiteral("CZK")});
        model->setSearchQuery(c.dirham);
        EXPECT_EQ(ids(model->searchResults().fiat), QStringList{QStringLiteral("AED")});
    }
    test::removeTranslators();
    EXPECT_EQ(AppLanguageSettings::runningLanguage(), std::nullopt) << "as the test main leaves it";
}

TEST(ConverterSearchText, ContainmentIgnoresCaseAndAccentsInTheUsersLanguage)
{
    const QLocale before;
    struct Case {
        const char* locale;
        QString text;
        QString query;
        bool contains;
    };
    // The query has to lie within the text once case and accents are set aside. "Kron" fails for
    // "króna" because the query is a letter longer, not because of the accent. An empty query is
    // found in the text, while an empty text does not contain "e".
    const Case cases[] = {
        {"en_US", QStringLiteral("Króna"), QStringLiteral("KRON"), true},
        {"en_US", QStringLiteral("Kron"), QStringLiteral("króna"), false},
        {"en_US", QStringLiteral("Ägyptisches Pfund"), QStringLiteral("agypt"), true},
        {"en_US", QStringLiteral("Straße"), QStringLiteral("STRASSE"), true},
        {"en_US", QStringLiteral("Euro"), QString(), true},
        {"en_US", QString(), QStringLiteral("e"), false},
        {"en_US", QStringLiteral("Århus"), QStringLiteral("aarh"), false},
        // Danish counts "aa" as the letter "å".
        {"da_DK", QStringLiteral("Århus"), QStringLiteral("aarh"), true},
        {"de_DE", QStringLiteral("Türkische Lira"), QStringLiteral("turk"), true},
    };
    for (const Case& c : cases) {
        // The comparison follows the default locale, so it is set before each call. "Århus"
        // matches "aarh" in Danish but not in English, where the first letter counts as a single
        // a.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ConverterViewModel::localizedContains(c.text, c.query), c.contains)
            << c.locale << " " << c.text.toStdString() << " / " << c.query.toStdString();
    }
    QLocale::setDefault(before);
}

TEST_F(ConverterViewModelTest, QuotesCoinsTheStoreDoesNotTrack)
{
    const auto model = make();
    // Neither request may reach the pricing service, although both are forced: a fiat currency
    // needs no quote, and ETH already has a price in the list.
    model->requestQuote(fiatCurrency("EUR"), true);
    model->setCryptoPrices({price("ETH", 2000)});
    model->requestQuote(coin("ETH"), true);
    EXPECT_TRUE(pricing.pendingPrices.empty());
    EXPECT_TRUE(model->coinQuotes().isEmpty());

    model->requestQuote(coin("BTC"), false);
    // The second request finds the first still waiting for its answer and adds no other, even when
    // forced.
    model->requestQuote(coin("BTC"), true);
    ASSERT_EQ(pricing.pendingPrices.size(), 1u);
    EXPECT_EQ(pricing.pendingPrices.front().currency, QStringLiteral("USD"));
    EXPECT_EQ(model->pairQuoteState(), ConverterCoinQuote::loading());
    pricing.answerPrices(std::vector<CryptoPrice>{price("BTC", 50000)});
    EXPECT_EQ(model->coinQuotes().value(QStringLiteral("BTC")),
              ConverterCoinQuote::priced(50000, clock.now()));
    EXPECT_FALSE(model->pairQuoteState());
    // No amount has been typed, so the result shows that the model starts with an amount of 1.
    EXPECT_DOUBLE_EQ(*model->convertedAmount(), 1.0 / 50000);

    clock.advance(30);
    model->requestQuote(coin("BTC"), false); // fresh for 60 seconds
    EXPECT_TRUE(pricing.pendingPrices.empty());
    // Forcing skips the check for freshness, so the service is asked again after 30 seconds. The
    // answer of zero must not turn the quote unavailable.
    model->requestQuote(coin("BTC"), true);
    pricing.answerPrices(std::vector<CryptoPrice>{price("BTC", 0)});
    EXPECT_EQ(model->coinQuotes().value(QStringLiteral("BTC")).state, ConverterCoinQuote::State::Priced);

    model->requestQuote(coin("DOGE"), false);
    pricing.answerPrices(unexpected(PricingError::other(QStringLiteral("unavailable"))));
    EXPECT_EQ(model->coinQuotes().value(QStringLiteral("DOGE")), ConverterCoinQuote::unavailable());

    // A clock set back makes a quote stale, not fresh for ever.
    clock.setNow(clock.now().addSecs(-3600));
    // The quote now lies in the future and its age is negative, which a bare test for less than 60
    // seconds would take as fresh.
    model->requestQuote(coin("BTC"), false);
    EXPECT_EQ(pricing.pendingPrices.size(), 1u);
}

TEST_F(ConverterViewModelTest, SearchesOnlineAfterAPauseInTyping)
{
    // The search function holds references to these two variables, so they are declared before the
    // model that keeps the function.
    int searches = 0;
    QString searched;
    const auto model = make(FXRateSet{}, [&](QString query) -> Task<MarketResult<QList<CoinSearchResult>>> {
        ++searches;
        searched = query;
        QList<CoinSearchResult> hits;
        hits.push_back({QStringLiteral("dex:eth:0xpepe"),
                        QStringLiteral("Pepe"),
                        QStringLiteral("PEPE"),
                        QStringLiteral("Ethereum"),
                        std::nullopt,
                        {},
                        {},
                        {}});
        // With Pepe these make 20 hits, more than the eight the model is expected to keep.
        for (int i = 0; i < 19; ++i)
            hits.push_back({QStringLiteral("C%1").arg(i),
                            QStringLiteral("Coin %1").arg(i),
                            QStringLiteral("C%1").arg(i),
                            std::nullopt,
                            std::nullopt,
                            {},
                            {},
                            {}});
        co_return hits;
    });
    model->setSearchQuery(QStringLiteral("p"));
    EXPECT_FALSE(model->isSearchingOnline());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    model->setSearchQuery(QStringLiteral("pep"));
    // The second text comes before the pause has ended and replaces the first, so one search runs,
    // and it is for "pepe". The model reports that it is searching from the moment of typing,
    // before any request is made.
    model->setSearchQuery(QStringLiteral("pepe"));
    EXPECT_TRUE(model->isSearchingOnline());
    // The pause is 0.3 seconds: nothing has run after 0.29, and the last hundredth starts the
    // search.
    scheduler.advance(0.29);
    EXPECT_EQ(searches, 0);
    scheduler.advance(0.01);
    // The search answers through the event loop.
    QElapsedTimer waited;
    waited.start();
    // This waits in real time, since the manual clock does not drive the event loop. The limit of
    // ten seconds lets the test fail rather than hang if no answer comes.
    while (model->isSearchingOnline() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(searched, QStringLiteral("pepe"));
    ASSERT_EQ(model->onlineCoinResults().size(), 8);
    // A hit with a network gets it appended to its name, which tells apart coins that share a
    // name; "Coin 0" has none and stays bare.
    EXPECT_EQ(model->onlineCoinResults().first().name, QStringLiteral("Pepe \u00B7 Ethereum"));
    EXPECT_EQ(model->onlineCoinResults().at(1).name, QStringLiteral("Coin 0"));
    EXPECT_TRUE(ids(model->searchResults().crypto).contains(QStringLiteral("dex:eth:0xpepe")));
    // A coin once found resolves later, also after the search is gone.
    model->closePicker();
    EXPECT_TRUE(model->onlineCoinResults().isEmpty());
    EXPECT_EQ(model->resolveCurrency(QStringLiteral("dex:eth:0xpepe"))->symbol, QStringLiteral("PEPE"));

    model->setCryptoPrices({price("BTC", 50000)});
    model->setSearchQuery(QStringLiteral("btc")); // a symbol of the list: never online
    EXPECT_EQ(scheduler.pendingCount(), 0);
    settings.converterCryptoEnabled.set(false);
    model->setSearchQuery(QStringLiteral("pepe"));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_FALSE(model->isSearchingOnline());
}

// A rate between two fiat currencies is quoted to five significant digits, whatever its size (never a coin's
// eight decimals beside a two-decimal amount); a rate with a coin on either side keeps 2, 4 or 8.
TEST(ConverterRateText, FiatRatesHaveOneShortPrecision)
{
    const QLocale locale;
    // Five significant digits mean fewer decimals for larger rates: five for 0.88, two for 156.12,
    // none from 16246 up. A rate of 0.0000615561 would need nine decimals but stops at eight,
    // which leaves 0.00006156. Zero has no leading digit to count from and gets four decimals.
    const struct {
        double rate;
        ConvertibleCurrency from, to;
        QString expected;
    } cases[] = {
        {0.88022588, fiatCurrency("USD"), fiatCurrency("EUR"), locale.toString(0.88023, 'f', 5)},
        {1.1360897, fiatCurrency("EUR"), fiatCurrency("USD"), locale.toString(1.1361, 'f', 4)},
        {156.123456, fiatCurrency("USD"), fiatCurrency("JPY"), locale.toString(156.12, 'f', 2)},
        {16245.678, fiatCurrency("USD"), fiatCurrency("IDR"), locale.toString(16246.0, 'f', 0)},
        {1390000.4, fiatCurrency("USD"), fiatCurrency("IRR"), locale.toString(1390000.0, 'f', 0)},
        {0.0064052, fiatCurrency("JPY"), fiatCurrency("USD"), locale.toString(0.0064052, 'f', 7)},
        {0.0000615561, fiatCurrency("IDR"), fiatCurrency("USD"), locale.toString(0.00006156, 'f', 8)},
        {0.0, fiatCurrency("USD"), fiatCurrency("EUR"), locale.toString(0.0, 'f', 4)},
        {0.88022588, fiatCurrency("EUR"), ConvertibleCurrency::bitcoin(),
         locale.toString(0.88022588, 'f', 8)},
        {61234.5, ConvertibleCurrency::bitcoin(), fiatCurrency("USD"), locale.toString(61234.5, 'f', 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatConverterRate(c.rate, c.from, c.to), c.expected)
            << c.rate << " " << c.from.id.toStdString() << " to " << c.to.id.toStdString();
}

// A fiat amount is written with its currency's own fraction digits, never a coin's eight: 0.88 EUR, 145 JPY,
// 1.235 BHD; an amount those would round to nothing keeps two significant digits. Coins keep 2, 4 or 8.
TEST(ConverterAmountText, FiatAmountsTakeTheirCurrencysDigits)
{
    const auto fiat = [](const char* code) {
        ConvertibleCurrency currency;
        currency.id = currency.symbol = QString::fromLatin1(code);
        currency.isFiat = true;
        return currency;
    };
    const QLocale locale;
    // 145.3 yen lose their fraction and 1.23456 dinars keep three digits. 0.0064 dollars are
    // written with four decimals to show the digits 6 and 4, while an exact zero keeps the
    // dollar's two. The expected texts use the default locale, as the formatter does, so the cases
    // hold under whichever locale the tests run.
    const struct {
        double value;
        ConvertibleCurrency currency;
        QString expected;
    } cases[] = {
        {0.88022588, fiat("EUR"), locale.toString(0.88, 'f', 2)},
        {1234.5678, fiat("EUR"), locale.toString(1234.57, 'f', 2)},
        {145.3, fiat("JPY"), locale.toString(145.0, 'f', 0)},
        {1.23456, fiat("BHD"), locale.toString(1.235, 'f', 3)},
        {0.0064, fiat("USD"), locale.toString(0.0064, 'f', 4)},
        {0.0, fiat("USD"), locale.toString(0.0, 'f', 2)},
        {0.00001234, ConvertibleCurrency::bitcoin(), locale.toString(0.00001234, 'f', 8)},
        {2.5, ConvertibleCurrency::bitcoin(), locale.toString(2.5, 'f', 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatConverterAmount(c.value, c.currency), c.expected)
            << c.value << " " << c.currency.id.toStdString();
}
