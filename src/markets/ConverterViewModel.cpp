/*
 * Converts a typed amount between two currencies by going through US dollars, and restores the
 * recent pairs from the user defaults. The constructor loads the pairs; afterwards convertedAmount
 * parses the text and asks usdValue for the worth of one unit on each side, which draws on the
 * rate set, the price list and the coin quotes held by the model. A value that can't be priced
 * travels as nullopt, not as zero. The free functions format a result and measure the closed
 * notch.
 */
#include "markets/ConverterViewModel.h"

#include "markets/CoinIdMigration.h"
#include "markets/FXRateService.h"
#include "markets/MarketDataRouter.h"
#include "markets/RouterPricingService.h"
#include "notch/ClosedWingText.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace lumrik {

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

ConverterViewModel::ConverterViewModel(FXRateSource& fxSource, CryptoPricingService& pricingService,
                                       CoinSearch coinSearch, UserDefaults& defaults, FXRateSet storedRates)
    : m_fxRates(m_registrar, std::move(storedRates)), m_fxSource(fxSource), m_pricingService(pricingService),
      m_coinSearch(std::move(coinSearch)), m_defaults(defaults)
{
    // Runs in the body because it needs m_defaults, which the initializer list has bound by then.
    loadRecentPairs();
}

// No stored rates are passed, so the model starts with an empty rate set, in which US dollars are
// the only fiat currency with a value.
std::unique_ptr<ConverterViewModel> ConverterViewModel::makeShared()
{
    return std::make_unique<ConverterViewModel>(
        FXRateService::shared(), RouterPricingService::shared(),
        [](QString query) { return MarketDataRouter::shared().search(std::move(query)); },
        UserDefaults::standard());
}

namespace {

// A stored pair: an object whose four keys are all strings.
std::optional<ConversionPair> decodePair(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto text = [&object](const char* key) -> std::optional<QString> {
        // A missing key yields an undefined value, so this one test rejects both absent and
        // non-string fields. Empty strings pass.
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

} // namespace

void ConverterViewModel::loadRecentPairs()
{
    // Must come before the read, so that the pairs are decoded from identifiers already in the
    // current scheme.
    CoinIdMigration::runIfNeeded(m_defaults);
    const std::optional<QByteArray> data = m_defaults.data(QLatin1String(kRecentPairsKey));
    if (!data)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(log::crypto) << "Stored recent conversion pairs are unreadable; keeping the current list";
        return;
    }
    // Pairs are gathered in a local list and published only once all of them decode, so one bad
    // entry leaves the current list untouched. A stored empty array is valid and clears it.
    QList<ConversionPair> pairs;
    for (const QJsonValue& value : document.array()) {
        const std::optional<ConversionPair> pair = decodePair(value);
        if (!pair) {
            qCWarning(log::crypto)
                << "Stored recent conversion pairs are incomplete; keeping the current list";
            return;
        }
        pairs.push_back(*pair);
    }
    setRecentPairs(std::move(pairs));
}

std::optional<double> ConverterViewModel::usdValue(const ConvertibleCurrency& currency) const
{
    if (currency.isFiat) {
        const std::optional<double> unitsPerUSD = fxRates().rate(currency.id);
        if (!unitsPerUSD)
            return std::nullopt;
        // Rates are units per dollar, so the value of one unit is the inverse: a rate of 0.8 gives
        // 1.25 dollars. rate() returns only finite, positive numbers, which keeps this division
        // defined.
        return 1 / *unitsPerUSD;
    }
    // The price list takes precedence. An entry without a usable price doesn't end the search:
    // later entries and then the quotes are still tried.
    for (const CryptoPrice& price : cryptoPrices()) {
        if (price.coinId == currency.id && price.usdPrice && std::isfinite(*price.usdPrice) &&
            *price.usdPrice > 0)
            return price.usdPrice;
    }
    const auto quote = coinQuotes().constFind(currency.id);
    if (quote != coinQuotes().constEnd() && std::isfinite(*quote) && *quote > 0)
        return *quote;
    return std::nullopt;
}

std::optional<double> ConverterViewModel::convertedAmount() const
{
    QString text = amountText().trimmed();
    text.remove(QLatin1Char(','));
    text.remove(QLatin1Char(' '));
    bool ok = false;
    const double amount = text.toDouble(&ok);
    if (!ok || !std::isfinite(amount))
        return std::nullopt;
    const std::optional<double> from = usdValue(fromCurrency());
    const std::optional<double> to = usdValue(toCurrency());
    if (!from || !to || *to == 0)
        return std::nullopt;
    // With 2 dollars as the from value and 50000 as the to value, an amount of 100 gives 100 * 2 /
    // 50000 = 0.004.
    return amount * *from / *to;
}

QString formatConverterValue(double value)
{
    // The sign is ignored, and the digits are chosen before rounding: 999.99999 still gets 4
    // digits and is shown as one thousand with four zeros.
    const double magnitude = std::abs(value);
    const int digits = magnitude >= 1000 ? 2 : magnitude >= 1 ? 4 : 8;
    return QLocale().toString(value, 'f', digits);
}

namespace {

double amountWidth(const std::optional<QString>& amount)
{
    return closedWingTextWidth(amount.value_or(QStringLiteral("\u2014")), QFont::DemiBold) + 1 + 6;
}

} // namespace

ClosedPillSides closedNotchTextWidth(const QString& fromSymbol, const QString& toSymbol,
                                     const std::optional<QString>& amount)
{
    // The fixed parts add up to 27, so symbols measuring 20 and 24 need a leading width of 71.
    const double leading = closedWingTextWidth(fromSymbol, QFont::Bold) + 1 + 5 + 9 + 5 +
                           closedWingTextWidth(toSymbol, QFont::Bold) + 1 + 6;
    return {leading, amountWidth(amount)};
}

ClosedPillSides closedNotchLabelWidth(const QString& symbol, const std::optional<QString>& amount)
{
    return {closedWingTextWidth(symbol, QFont::Bold) + 1 + 6, amountWidth(amount)};
}

} // namespace lumrik
