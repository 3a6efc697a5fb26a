/*
 * Turns a coin's prices and day statistics into display text, picking the number of fraction
 * digits by magnitude so that small prices keep visible digits. Each amount is checked for being
 * finite before its number is formatted, and one that fails comes out as a dash. dayFigureItems
 * joins the two styles: compact text for the volume, plain currency amounts for the high and the
 * low.
 */
#include "markets/crypto/DetailFormatting.h"

#include "markets/stocks/StockFormatting.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

// An amount that is not a finite number shows as a dash, never as "nan" or "inf".
const QString& missingNumber()
{
    static const QString dash(QChar(0x2014));
    return dash;
}

// Expects an absolute value; a negative one would fall through to 8 digits. The band is chosen
// before rounding, so 99.999 takes two digits and reads 100.00, while 100 takes none.
int heroFractionDigits(double magnitude)
{
    if (magnitude >= 100)
        return 0;
    if (magnitude >= 1)
        return 2;
    if (magnitude >= 0.01)
        return 4;
    if (magnitude >= 0.0001)
        return 6;
    return 8;
}

int dayFractionDigits(double magnitude)
{
    if (magnitude >= 1000)
        return 0;
    if (magnitude >= 1)
        return 2;
    if (magnitude >= 0.01)
        return 4;
    return 6;
}

QString currencyAmount(double value, const QString& code, int digits, const QLocale& locale)
{
    if (!std::isfinite(value))
        return missingNumber();
    return locale.toCurrencyString(value, StockFormatting::currencySymbol(code, locale), digits);
}

} // namespace

QString heroPriceText(double value, const QString& currencyCode, const QLocale& locale)
{
    const QString symbol = StockFormatting::currencySymbol(currencyCode, locale);
    if (!std::isfinite(value))
        return symbol + missingNumber();
    const double magnitude = std::abs(value);
    // The sign is split off and only the magnitude formatted, which puts the minus before the
    // symbol: -12.5 gives "-", the symbol, then 12.50.
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + symbol + locale.toString(magnitude, 'f', heroFractionDigits(magnitude));
}

MarketDirection heroChangeDirection(double change)
{
    // -0.004 becomes -0.4, rounds to zero and so counts as no change; -0.006 rounds to -0.01 and
    // still counts as a fall.
    return MarketDirections::fromChange(std::round(change * 100) / 100);
}

std::vector<DayFigure> dayFigureItems(const CryptoPrice& crypto, const QString& quoteCurrencyCode,
                                      const std::vector<DayStatKind>& kinds, const QLocale& locale)
{
    std::vector<DayFigure> items;
    const QString upper = quoteCurrencyCode.toUpper();
    const auto dayPrice = [&](double price) {
        return currencyAmount(price, upper, dayFractionDigits(std::abs(price)), locale);
    };
    for (const DayStatKind kind : kinds) {
        switch (kind) {
        case DayStatKind::Volume:
            // An absent figure adds no item, but one that is present and not finite still adds its
            // label, with a dash as the value.
            if (crypto.volume24h)
                items.push_back({QCoreApplication::translate("CryptoDayFigures", "Vol"),
                                 compactCurrencyText(*crypto.volume24h, quoteCurrencyCode, locale)});
            break;
        case DayStatKind::High:
            if (crypto.high24h)
                items.push_back(
                    {QCoreApplication::translate("CryptoDayFigures", "High"), dayPrice(*crypto.high24h)});
            break;
        case DayStatKind::Low:
            if (crypto.low24h)
                items.push_back(
                    {QCoreApplication::translate("CryptoDayFigures", "Low"), dayPrice(*crypto.low24h)});
            break;
        case DayStatKind::MarketCap:
        case DayStatKind::WeeklyChange:
            break;
        }
    }
    return items;
}

QString compactCurrencyText(double value, const QString& code, const QLocale& locale)
{
    if (!std::isfinite(value))
        return missingNumber();
    static constexpr std::array<std::pair<double, char>, 4> scales{
        {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}};
    // Scales run from largest to smallest, so the first match is the right one: 2500000 skips T
    // and B and gives 2.50M. Negative values match no scale and are written in full.
    for (const auto& [scale, suffix] : scales) {
        if (value >= scale)
            return statCurrencySymbol(code) + locale.toString(value / scale, 'f', 2) + QLatin1Char(suffix);
    }
    return currencyAmount(value, code, 2, locale);
}

QString statCurrencySymbol(const QString& code)
{
    return StockFormatting::currencySymbol(code, QLocale());
}

} // namespace lumrik
