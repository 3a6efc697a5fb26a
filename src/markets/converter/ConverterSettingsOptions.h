#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

class CustomCoinStore;

// The currencies the Converter settings offer for the default pair, and which one each menu shows. Pure:
// recomputed on every change, nothing written back (a stored id that left the options stays stored and
// comes back into force when its option returns).
struct ConverterOption {
    QString id;
    QString label;
    bool operator==(const ConverterOption&) const = default;
};

namespace ConverterSettingsOptions {

// Every fiat currency of the converter, in catalogue order: "🇺🇸 USD — US Dollar".
QList<ConverterOption> fiatOptions();
// The tracked coins in order: "BTC — Bitcoin" (a custom coin's name from customCoins), or the bare id of a
// coin nobody knows.
QList<ConverterOption> coinOptions(const QStringList& trackedIds, const CustomCoinStore& customCoins);
// Fiat first (while offered), then the coins (while offered).
QList<ConverterOption> currencyOptions(bool fiatOn, bool cryptoOn, const QList<ConverterOption>& fiat,
                                       const QList<ConverterOption>& coins);

// The stored id when one of the options has it, else the fallback.
QString resolved(const std::optional<QString>& stored, const QList<ConverterOption>& options,
                 const QString& fallback);
// From: else the first option, else "USD".
QString fromSelection(const std::optional<QString>& stored, const QList<ConverterOption>& options);
// To: else the first coin (while coins are offered and one is tracked), else the second option, else "EUR".
QString toSelection(const std::optional<QString>& stored, const QList<ConverterOption>& options,
                    bool cryptoOn, const QList<ConverterOption>& coins);

} // namespace ConverterSettingsOptions

} // namespace lumrik
