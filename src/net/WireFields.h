#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumrik {

// Reads optional fields of a JSON object by the wire rules of the market-data providers: an absent key or
// a null value is none; a value of another type marks the whole record as unreadable (ok = false).
struct WireFields {
    bool ok = true;

    std::optional<QString> text(const QJsonObject& object, const char* key);
    std::optional<double> number(const QJsonObject& object, const char* key);
    // A JSON number with no fraction that fits a signed 64-bit integer.
    std::optional<qint64> integer(const QJsonObject& object, const char* key);
    std::optional<bool> boolean(const QJsonObject& object, const char* key);
    std::optional<QJsonObject> object(const QJsonObject& parent, const char* key);
};

// Whether a number read from a provider or from one of our caches can be a price or an exchange rate: a
// finite number from 1e-24 to 1e15. The cheapest coins trade near 1e-12 US dollars (some 1e-17 when shown
// in bitcoin); the dearest share or coin stays below 1e7 dollars, the weakest currencies run to some 1e6
// units a dollar (so a dear asset's price in one stays below 1e13), and a rate table that lists a tiny coin
// as a currency gives it some 1e12 units a dollar. The bounds lie at least a hundredfold beyond all of
// these, far from the subnormal numbers (below 2.2e-308) and below the large ones whose last digits are
// noise (whole units stay exact below 2^53, about 9e15); no product or quotient of two of them leaves the
// finite numbers. Everything outside is a provider answering badly, refused as a NaN is.
bool isPlausiblePrice(double value);
// The value when it is a plausible price; nothing otherwise.
std::optional<double> plausiblePrice(std::optional<double> value);

} // namespace lumrik
