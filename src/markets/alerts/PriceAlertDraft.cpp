/*
 * Reads a typed target price, judges it against the current price, suggests seed texts and builds
 * the alert. Parsing reduces the text to digits and a dot before the number reader sees it, and
 * both validity and message rest on that parser, so they agree. makeAlert checks neither target
 * nor side; callers validate first.
 */
#include "markets/alerts/PriceAlertDraft.h"

#include "platform/CNumber.h"

#include <QCoreApplication>
#include <QUuid>

#include <cmath>

namespace lumrik {

namespace PriceAlertDraft {

namespace {} // namespace

std::optional<double> parseTargetPrice(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Refused up front, as the filter below would drop the sign and turn "-5" into 5.
    if (trimmed.contains(QLatin1Char('-')))
        return std::nullopt;
    QString kept;
    for (const QChar c : trimmed) {
        // isNumber also accepts digits of other scripts and signs such as "½". They are kept here
        // so that the ASCII check refuses the whole text instead of reading a number with a digit
        // missing.
        if (c.isNumber() || c == QLatin1Char('.') || c == QLatin1Char(','))
            kept.append(c);
    }
    if (kept.isEmpty())
        return std::nullopt;
    const qsizetype lastDot = kept.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = kept.lastIndexOf(QLatin1Char(','));
    if (lastDot >= 0 && lastComma >= 0) {
        // "1.234,56" and "1,234.56" both become 1234.56.
        const QChar decimal = lastDot > lastComma ? QLatin1Char('.') : QLatin1Char(',');
        kept.remove(decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));
        kept.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (lastComma >= 0) {
        // A lone comma is a decimal mark: "0,5" is 0.5 and "1,234" is 1.234, while "1,234,567" is
        // 1234567.
        if (kept.count(QLatin1Char(',')) == 1)
            kept.replace(QLatin1Char(','), QLatin1Char('.'));
        else
            kept.remove(QLatin1Char(','));
    } else if (kept.count(QLatin1Char('.')) > 1) {
        kept.remove(QLatin1Char('.'));
    }
    // Only ASCII digits and one '.' may reach the reader: it must not take "inf", "nan" or exponents.
    for (const QChar c : std::as_const(kept)) {
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return std::nullopt;
    }
    const std::optional<double> value = parseCNumber(kept);
    if (!value || !std::isfinite(*value) || !(*value > 0))
        return std::nullopt;
    return value;
}

QString seededPriceText(double price, double percent, const QLocale& locale)
{
    double value = (percent / 100 + 1) * price;
    // Zero also keeps log10 away from bad input; a price moved by -100 percent or less ends as "0"
    // too.
    if (!std::isfinite(value))
        value = 0;
    if (value > 0) {
        // The step is one unit of the third significant digit: 67432.1 plus 5 percent is
        // 70803.705, the step is 100 and the result 70800.
        const double step = std::pow(10.0, std::floor(std::log10(value)) - 2);
        value = std::round(value / step) * step;
    }
    QLocale plain = locale;
    // A grouping mark could be read back as a decimal mark: parseTargetPrice takes "1,234" for
    // 1.234.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    if (!(value > 0))
        return plain.toString(0);
    // At most 8 significant digits, then the trailing zeros of the fraction go.
    const int decimals = std::max(0, 7 - static_cast<int>(std::floor(std::log10(value))));
    QString text = plain.toString(value, 'f', decimals);
    const QString point = plain.decimalPoint();
    // Without a decimal point the trailing zeros are part of the number: 70800 must not shrink to
    // 708.
    if (decimals > 0 && text.contains(point)) {
        const QString zero = plain.zeroDigit();
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

bool isTargetValid(const QString& text, PriceAlert::Direction direction, double currentPrice)
{
    const std::optional<double> target = parseTargetPrice(text);
    if (!target)
        return false;
    // Strict on both sides, so a target equal to the current price is refused; so is any target
    // when the current price is NaN.
    return direction == PriceAlert::Direction::above ? *target > currentPrice : *target < currentPrice;
}

std::optional<QString> validationMessage(const QString& text, PriceAlert::Direction direction,
                                         double currentPrice)
{
    if (!parseTargetPrice(text))
        return text.isEmpty()
                   ? std::nullopt
                   : std::optional<QString>(QCoreApplication::translate("PriceAlertDraft", "Enter a price"));
    if (isTargetValid(text, direction, currentPrice))
        return std::nullopt;
    return direction == PriceAlert::Direction::above
               ? QCoreApplication::translate("PriceAlertDraft", "Must be above the current price")
               : QCoreApplication::translate("PriceAlertDraft", "Must be below the current price");
}

PriceAlert makeAlert(const QString& coinId, const QString& symbol, double target, const QString& currency,
                     PriceAlert::Direction direction, const RepeatChoice& repeat, double now)
{
    PriceAlert alert(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), true, coinId, symbol);
    alert.targetPrice = target;
    alert.currency = currency.toUpper();
    alert.direction = direction;
    alert.createdAt = now;
    alert.repeatMode = repeat.isOnce() ? PriceAlert::RepeatMode::once : PriceAlert::RepeatMode::everyTime;
    // cooldown() is 0 for a one-time choice, which would be clamped to 900; the default gives 3600
    // instead.
    alert.cooldown = normalizedCooldown(repeat.isOnce() ? PriceAlert::kDefaultCooldown : repeat.cooldown());
    return alert;
}

std::vector<int> percentSteps(PriceAlert::Direction direction)
{
    if (direction == PriceAlert::Direction::above)
        return {2, 5, 10, 25};
    // Signed, so a step can serve directly as the percent of seededPriceText: -10 multiplies the
    // price by 0.9.
    return {-2, -5, -10, -25};
}

QString percentText(int percent)
{
    // The sign is added by hand because QString::number would write an ASCII hyphen; hence the abs
    // below.
    const QString sign = percent > 0 ? QStringLiteral("+") : QStringLiteral("\u2212");
    return sign + QString::number(std::abs(percent)) + QLatin1Char('%');
}

} // namespace PriceAlertDraft

} // namespace lumrik
