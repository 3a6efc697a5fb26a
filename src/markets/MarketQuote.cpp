/*
 * Turns market listings into JSON objects and back. Optional members are written only when they
 * hold a value, and on reading an absent or null one simply stays unset, so both forms mean the
 * same. Reading is all or nothing: a missing required member, or a known member of the wrong kind,
 * rejects the whole listing instead of returning a partly filled one.
 */
#include "markets/MarketQuote.h"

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
    if (isEstablished)
        object.insert(QStringLiteral("isEstablished"), *isEstablished);
    return object;
}

std::optional<MarketListing> MarketListing::fromJson(const QJsonObject& object)
{
    MarketListing listing;
    // An absent key yields an undefined value, which is no string, so missing and wrongly typed
    // members fail alike. An empty string passes.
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
    // Shared by the optional readers below, which only ever clear it. One wrong kind is therefore
    // remembered while the others are read, and a single check at the end decides.
    bool ok = true;
    const auto optionalText = [&](const char* key, std::optional<QString>& out) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return;
        if (!value.isString())
            ok = false;
        else
            out = value.toString();
    };
    const auto optionalNumber = [&](const char* key, std::optional<double>& out) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return;
        // Numbers are not parsed out of text: 12.5 is taken, while "12.5" in quotes rejects the
        // listing.
        if (!value.isDouble())
            ok = false;
        else
            out = value.toDouble();
    };
    optionalText("imageURL", listing.imageURL);
    optionalText("detail", listing.detail);
    optionalNumber("volume24hUSD", listing.volume24hUSD);
    optionalNumber("liquidityUSD", listing.liquidityUSD);
    const QJsonValue established = object.value(QLatin1String("isEstablished"));
    if (established.isBool())
        listing.isEstablished = established.toBool();
    else if (!established.isUndefined() && !established.isNull())
        ok = false;
    if (!ok)
        return std::nullopt;
    return listing;
}

} // namespace lumrik
