/*
 * Builds the labelled entries for the two default-currency menus and picks the one each menu
 * shows. The lists from fiatOptions() and coinOptions() are joined by currencyOptions() and handed
 * to fromSelection() and toSelection(), which work out a fallback and leave the final choice to
 * resolved().
 */
#include "markets/converter/ConverterSettingsOptions.h"

#include "markets/converter/ConverterViewModel.h"
#include "markets/data/CoinCatalog.h"

#include <algorithm>

namespace lumrik::ConverterSettingsOptions {

QList<ConverterOption> fiatOptions()
{
    QList<ConverterOption> options;
    for (const ConvertibleCurrency& currency : ConvertibleCurrency::fiatCatalogue()) {
        const QString flag = currency.flagEmoji.value_or(QString());
        options.append({currency.id, (flag.isEmpty() ? QString() : flag + QLatin1Char(' ')) + currency.id +
                                         QStringLiteral(" — ") + currency.name});
    }
    return options;
}

QList<ConverterOption> coinOptions(const QStringList& trackedIds, const CustomCoinStore& customCoins)
{
    QList<ConverterOption> options;
    for (const QString& id : trackedIds) {
        if (const auto info = coinInfo(id, customCoins))
            options.append({id, info->symbol + QStringLiteral(" — ") + info->name});
        else
            options.append({id, id});
    }
    return options;
}

QList<ConverterOption> currencyOptions(bool fiatOn, bool cryptoOn, const QList<ConverterOption>& fiat,
                                       const QList<ConverterOption>& coins)
{
    QList<ConverterOption> options;
    if (fiatOn)
        options += fiat;
    if (cryptoOn)
        options += coins;
    return options;
}

// A stored id that is absent from options counts like no id at all. The fallback is returned
// unchecked, so it may name a currency that options does not hold.
QString resolved(const std::optional<QString>& stored, const QList<ConverterOption>& options,
                 const QString& fallback)
{
    if (stored && std::any_of(options.begin(), options.end(),
                              [&](const ConverterOption& option) { return option.id == *stored; }))
        return *stored;
    return fallback;
}

QString fromSelection(const std::optional<QString>& stored, const QList<ConverterOption>& options)
{
    return resolved(stored, options, options.isEmpty() ? QStringLiteral("USD") : options.first().id);
}

QString toSelection(const std::optional<QString>& stored, const QList<ConverterOption>& options,
                    bool cryptoOn, const QList<ConverterOption>& coins)
{
    QString fallback = QStringLiteral("EUR");
    // The first coin wins over the second option: with USD, EUR and BTC offered the fallback is
    // BTC, and with USD and EUR alone it is EUR.
    if (cryptoOn && !coins.isEmpty())
        fallback = coins.first().id;
    else if (options.size() >= 2)
        fallback = options.at(1).id;
    return resolved(stored, options, fallback);
}

} // namespace lumrik::ConverterSettingsOptions
