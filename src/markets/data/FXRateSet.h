#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

class UserDefaults;

// Exchange rates against the US dollar: units of each currency per dollar, keyed by upper-case code (0.89
// under "EUR": one dollar buys 0.89 euros), with the day they are for and where they came from. Stored
// under "fxRates" as {"unitsPerUSD", "asOf", "fetchedAt" (seconds since 2001-01-01 UTC), "source",
// "isApproximate", "communityCodes"}.
struct FXRateSet {
    QHash<QString, double> unitsPerUSD;
    QDateTime asOf;      // midnight UTC of the rates' day
    QDateTime fetchedAt; // distantPast() for the built-in sets
    QString source;
    bool isApproximate = false;
    QSet<QString> communityCodes; // codes whose rate is not a central-bank reference rate

    bool operator==(const FXRateSet&) const = default;

    // Units of the currency per US dollar: 1 for "USD" in any case; nothing for a missing, non-positive or
    // non-finite rate.
    std::optional<double> rate(const QString& code) const;
    // Whether a shown rate of this code is approximate: the whole set is, or the code is a community rate.
    bool isApproximateFor(const QString& code) const;

    // The stored form; nothing when a number in it is not finite (such a set is not stored).
    std::optional<QByteArray> encoded() const;
    // Reads the stored form: the first five keys required with their types, "communityCodes" optional.
    static std::optional<FXRateSet> decode(const QByteArray& bytes);
    // The set stored under "fxRates", else builtIn(). Never fails; looks at nothing but the form.
    static FXRateSet stored(const UserDefaults& defaults);
    static const QString& storeKey();

    // The shipped snapshot ("FX/rates-snapshot.json" of the resource bundle) when it prices every
    // reference code, else fallback(). Read once per process.
    static const FXRateSet& builtIn();
    // A snapshot resource {"asOf": "y-m-d", "source", "unitsPerUSD"}: nothing unless it reads and prices
    // every reference code other than USD.
    static std::optional<FXRateSet> decodeSnapshot(const QByteArray& bytes);
    // The table compiled into the program (rates of 14 October 2026).
    static const FXRateSet& fallback();

    // The 30 codes with central-bank reference rates, in their fixed order.
    static const QStringList& referenceCodes();
    // The reference codes and "AED": an upper-cased symbol in this set is a fiat currency, never a coin.
    static const QSet<QString>& knownFiatCodes();
    // 1 January of year 1, the fetch time of the built-in sets.
    static const QDateTime& distantPast();
};

// A "year-month-day" text as midnight UTC of that day. Empty pieces and pieces that are not decimal
// integers are dropped; exactly three must remain. Out-of-range months and days roll over
// (2026-13-01 is 2027-01-01).
std::optional<QDateTime> parseFXDay(const QString& text);

} // namespace lumrik
