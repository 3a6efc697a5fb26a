/*
 * Turns a list of prices into compact JSON and back, and keeps it in one file. Saving encodes the
 * snapshot and hands the bytes to an atomic write; loading reads the bytes, decodes them and then
 * accepts only version 1. Both directions are all or nothing: one price that cannot be converted
 * discards the whole snapshot rather than shortening the list.
 */
#include "markets/crypto/PriceSnapshotFile.h"

#include "platform/AppPaths.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace lumrik {

namespace {
// Passed to the read in load only; save does not compare its own output with it.
constexpr qint64 kMaxSnapshotBytes = 8 * 1024 * 1024;
}

// The version is written as it stands, so a snapshot whose version was set to something other than
// 1 is saved without complaint and then refused by load.
std::optional<QByteArray> PriceSnapshotFile::Snapshot::encode() const
{
    const double saved = referenceSeconds(savedAt);
    if (!std::isfinite(saved))
        return std::nullopt;
    QJsonArray list;
    for (const CryptoPrice& price : prices) {
        auto object = price.toJson();
        if (!object)
            return std::nullopt;
        list.append(*object);
    }
    QJsonObject root;
    root.insert(QLatin1String("version"), version);
    root.insert(QLatin1String("savedAt"), saved);
    root.insert(QLatin1String("currency"), currency);
    root.insert(QLatin1String("prices"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<PriceSnapshotFile::Snapshot> PriceSnapshotFile::Snapshot::decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    const QJsonValue savedAt = root.value(QLatin1String("savedAt"));
    const QJsonValue currency = root.value(QLatin1String("currency"));
    const QJsonValue prices = root.value(QLatin1String("prices"));
    // The version must be a whole number within a billion either way, which keeps the cast to int
    // below in range: 1.0 passes, 1.5 and 1e12 do not. A missing key reads as Undefined and fails
    // its type test here.
    if (!version.isDouble() || version.toDouble() != std::trunc(version.toDouble()) ||
        std::abs(version.toDouble()) > 1e9 || !savedAt.isDouble() || !currency.isString() ||
        !prices.isArray())
        return std::nullopt;
    Snapshot snapshot;
    snapshot.version = static_cast<int>(version.toDouble());
    snapshot.savedAt = fromReferenceSeconds(savedAt.toDouble());
    snapshot.currency = currency.toString();
    // An empty array is valid and gives a snapshot without prices.
    for (const QJsonValue& item : prices.toArray()) {
        if (!item.isObject())
            return std::nullopt;
        auto price = CryptoPrice::fromJson(item.toObject());
        if (!price)
            return std::nullopt;
        snapshot.prices.push_back(std::move(*price));
    }
    return snapshot;
}

PriceSnapshotFile PriceSnapshotFile::standard()
{
    return PriceSnapshotFile(AppPaths::productSupportPath(QStringLiteral("MarketData/last-prices.json")));
}

void PriceSnapshotFile::save(const Snapshot& snapshot) const
{
    auto bytes = snapshot.encode();
    if (!bytes) {
        qCCritical(log::crypto, "Could not save the last prices: %s", "EncodingError");
        return;
    }
    auto written = writeFileAtomically(m_path, *bytes);
    if (!written)
        qCCritical(log::crypto, "Could not save the last prices: %s", "FileError");
}

std::optional<PriceSnapshotFile::Snapshot> PriceSnapshotFile::load() const
{
    auto bytes = readFileBytes(m_path, kMaxSnapshotBytes);
    if (!bytes)
        return std::nullopt;
    auto snapshot = Snapshot::decode(*bytes);
    if (!snapshot || snapshot->version != 1)
        return std::nullopt;
    return snapshot;
}

} // namespace lumrik
