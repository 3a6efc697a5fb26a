/*
 * Converts a market listing to and from the JSON object that the listing cache stores. Writing
 * leaves out optional values that are unset, and reading turns an absent key back into an unset
 * value, so the two directions agree on what a missing key means.
 */
#include "markets/data/MarketQuote.h"

#include "net/WireFields.h"

#include <cmath>

namespace lumrik {

QJsonObject MarketListing::toJson() const
{
    QJsonObject object{{QStringLiteral("asset"), asset},
                       {QStringLiteral("symbol"), symbol},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("market"), market}};
    if (imageURL)
        object.insert(QStringLiteral("imageURL"), *imageURL);
    if (detail)
        object.insert(QStringLiteral("detail"), *detail);
    // JSON has no NaN or infinity: a figure that is not finite is left out rather than written as null.
    if (volume24hUSD && std::isfinite(*volume24hUSD))
        object.insert(QStringLiteral("volume24hUSD"), *volume24hUSD);
    if (liquidityUSD && std::isfinite(*liquidityUSD))
        object.insert(QStringLiteral("liquidityUSD"), *liquidityUSD);
    // Tests whether a value is present, not the value itself: a known false is written as false
    // and stays distinct from unknown.
    if (isEstablished)
        object.insert(QStringLiteral("isEstablished"), *isEstablished);
    return object;
}

std::optional<MarketListing> MarketListing::fromJson(const QJsonObject& object)
{
    MarketListing listing;
    // Checks only that the key holds a string; an empty string passes.
    const auto required = [&](const char* key, QString& out) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString())
            return false;
        out = value.toString();
        return true;
    };
    if (!required("asset", listing.asset) || !required("symbol", listing.symbol) ||
        !required("name", listing.name) || !required("market", listing.market))
        return std::nullopt;
    // Collects the outcome of the five optional reads, so one check of ok after the last covers
    // them all. An object with just the four text keys decodes with the optionals unset.
    WireFields fields;
    listing.imageURL = fields.text(object, "imageURL");
    listing.detail = fields.text(object, "detail");
    listing.volume24hUSD = fields.number(object, "volume24hUSD");
    listing.liquidityUSD = fields.number(object, "liquidityUSD");
    listing.isEstablished = fields.boolean(object, "isEstablished");
    if (!fields.ok)
        return std::nullopt;
    return listing;
}

} // namespace lumrik
