/*
 * Rewrites stored coin ids in place, in one pass over several settings keys. The pass first reads
 * the lists that carry symbols and collects a hint from each old id to its symbol, then maps every
 * id through currentId(), which tries the current form, the legacy table and the hint in that
 * order. A key is written back only when its content changed, and an id that cannot be mapped
 * stays as it was. runIfNeeded() guards the pass with a lock and a stored scheme number.
 */
#include "markets/data/CoinIdMigration.h"

#include "markets/data/AssetID.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <vector>

namespace lumrik::CoinIdMigration {

namespace {

const QString kSchemeKey = QStringLiteral("coinIdScheme");

// An array of objects from JSON data under key, each holding the given string fields; nothing when the
// key is missing or does not decode.
std::optional<std::vector<QJsonObject>> readObjectList(const UserDefaults& defaults, const QString& key,
                                                       std::initializer_list<const char*> stringFields)
{
    auto bytes = defaults.data(key);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    std::vector<QJsonObject> list;
    for (const QJsonValue& item : document.array()) {
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject object = item.toObject();
        for (const char* field : stringFields) {
            if (!object.value(QLatin1String(field)).isString())
                return std::nullopt;
        }
        list.push_back(object);
    }
    return list;
}

void writeObjectList(UserDefaults& defaults, const QString& key, const std::vector<QJsonObject>& list)
{
    QJsonArray array;
    for (const QJsonObject& object : list)
        array.append(object);
    defaults.set(key, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString field(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toString();
}

// The first symbol seen for an id wins, so the order of the calls in migrateStoredIds() sets the
// priority: custom coins, then alerts, then pairs.
void addHint(QHash<QString, QString>& hints, const QString& id, const QString& symbol)
{
    if (!hints.contains(id))
        hints.insert(id, symbol);
}

// Falls back to the id itself, so an entry that nothing can map is kept rather than dropped.
QString mapped(const QString& id, const QHash<QString, QString>& hints)
{
    return currentId(id, hints).value_or(id);
}

// The symbol of a listed identifier, when the id is one.
std::optional<QString> listedSymbol(const QString& id)
{
    // A token's chain id must not be taken for a ticker, hence the check of the kind after
    // parsing.
    auto asset = AssetID::parse(id);
    if (asset && asset->isListed())
        return asset->symbol();
    return std::nullopt;
}

bool isTrimmable(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

const QHash<QString, QString>& legacyIds()
{
    // Keys are matched exactly, lower case included. None of them parses as a current id, because
    // listed symbols have no lower-case letters, so currentId() does reach this table.
    static const QHash<QString, QString> table{
        {QStringLiteral("bitcoin"), QStringLiteral("BTC")},
        {QStringLiteral("ethereum"), QStringLiteral("ETH")},
        {QStringLiteral("solana"), QStringLiteral("SOL")},
        {QStringLiteral("ripple"), QStringLiteral("XRP")},
        {QStringLiteral("binancecoin"), QStringLiteral("BNB")},
        {QStringLiteral("dogecoin"), QStringLiteral("DOGE")},
        {QStringLiteral("cardano"), QStringLiteral("ADA")},
        {QStringLiteral("tron"), QStringLiteral("TRX")},
        {QStringLiteral("avalanche-2"), QStringLiteral("AVAX")},
        {QStringLiteral("chainlink"), QStringLiteral("LINK")},
        {QStringLiteral("polkadot"), QStringLiteral("DOT")},
        {QStringLiteral("matic-network"), QStringLiteral("POL")},
        {QStringLiteral("litecoin"), QStringLiteral("LTC")},
        {QStringLiteral("uniswap"), QStringLiteral("UNI")},
        {QStringLiteral("stellar"), QStringLiteral("XLM")},
    };
    return table;
}

// Holds the same ids as builtInCoins() in CoinCatalog.cpp. A coin added to only one of the two
// lists would be treated as built-in in one place and as custom in the other.
const QStringList& builtInCoinIds()
{
    static const QStringList ids{QStringLiteral("BTC"),  QStringLiteral("ETH"), QStringLiteral("SOL"),
                                 QStringLiteral("XRP"),  QStringLiteral("BNB"), QStringLiteral("DOGE"),
                                 QStringLiteral("ADA"),  QStringLiteral("TRX"), QStringLiteral("AVAX"),
                                 QStringLiteral("LINK"), QStringLiteral("DOT"), QStringLiteral("POL"),
                                 QStringLiteral("LTC"),  QStringLiteral("UNI"), QStringLiteral("XLM")};
    return ids;
}

std::optional<QString> currentId(const QString& storedId, const QHash<QString, QString>& symbolHints)
{
    // An id already in the current form comes back unchanged, which is what makes repeated passes
    // harmless.
    if (AssetID::parse(storedId))
        return storedId;
    // The table comes before the hint, so "bitcoin" becomes "BTC" whatever symbol was stored
    // beside it.
    if (auto it = legacyIds().constFind(storedId); it != legacyIds().constEnd())
        return *it;
    auto hint = symbolHints.constFind(storedId);
    if (hint == symbolHints.constEnd())
        return std::nullopt;
    // Strips spaces and tabs at both ends only. A hint of " pepe " becomes "PEPE", while one with
    // a space in the middle is refused by fromSymbol() below.
    qsizetype begin = 0;
    qsizetype end = hint->size();
    while (begin < end && isTrimmable(hint->at(begin)))
        ++begin;
    while (end > begin && isTrimmable(hint->at(end - 1)))
        --end;
    QString symbol = hint->mid(begin, end - begin).toUpper();
    if (symbol.isEmpty())
        return std::nullopt;
    if (symbol == QLatin1String("MATIC")) // the one symbol change
        symbol = QStringLiteral("POL");
    auto asset = AssetID::fromSymbol(symbol);
    if (!asset)
        return std::nullopt;
    return asset->description();
}

bool migrateStoredIds(UserDefaults& defaults)
{
    const QString customKey = QStringLiteral("customCoins");
    const QString alertsKey = QStringLiteral("priceAlerts");
    const QString pairsKey = QStringLiteral("converterRecentPairs");
    const QString trackedKey = QStringLiteral("trackedCryptoIds");

    // All three lists are read before anything is written, because the hints need the old ids
    // paired with their symbols. The watchlist and the converter defaults hold bare ids and depend
    // on hints found in these other lists.
    auto customCoins = readObjectList(defaults, customKey, {"id", "name", "symbol"});
    auto alerts = readObjectList(defaults, alertsKey, {"coinId", "symbol"});
    auto pairs = readObjectList(defaults, pairsKey, {"fromId", "toId", "fromSymbol", "toSymbol"});

    QHash<QString, QString> hints;
    for (const QJsonObject& coin : customCoins.value_or(std::vector<QJsonObject>{}))
        addHint(hints, field(coin, "id"), field(coin, "symbol"));
    for (const QJsonObject& alert : alerts.value_or(std::vector<QJsonObject>{}))
        addHint(hints, field(alert, "coinId"), field(alert, "symbol"));
    for (const QJsonObject& pair : pairs.value_or(std::vector<QJsonObject>{})) {
        addHint(hints, field(pair, "fromId"), field(pair, "fromSymbol"));
        addHint(hints, field(pair, "toId"), field(pair, "toSymbol"));
    }

    QStringList written;

    // The watchlist: each id mapped, later repeats dropped.
    if (auto bytes = defaults.data(trackedKey)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        bool decodes = error.error == QJsonParseError::NoError && document.isArray();
        QStringList stored;
        // After a failed parse the array is empty and the loop does nothing. One element that is
        // not a string turns decodes off for good, and the watchlist stays untouched.
        for (const QJsonValue& item : document.array()) {
            decodes = decodes && item.isString();
            stored.push_back(item.toString());
        }
        if (decodes) {
            QStringList migrated;
            for (const QString& id : stored) {
                const QString next = mapped(id, hints);
                // Two old ids can map to the same new one: ["bitcoin", "BTC"] becomes ["BTC"],
                // with the first position kept.
                if (!migrated.contains(next))
                    migrated.push_back(next);
            }
            if (migrated != stored) {
                defaults.set(
                    trackedKey,
                    QJsonDocument(QJsonArray::fromStringList(migrated)).toJson(QJsonDocument::Compact));
                written.push_back(trackedKey);
            }
        }
    }

    if (customCoins) {
        std::vector<QJsonObject> kept;
        QSet<QString> taken;
        // Each coin is edited as a copy, which leaves the list as read available for the
        // comparison after the loop. Fields not touched here survive because the whole object is
        // carried over.
        for (QJsonObject coin : *customCoins) {
            const QString next = mapped(field(coin, "id"), hints);
            // A custom coin whose new id is a built-in one is dropped, as "ethereum" would be
            // after turning into "ETH". Of several custom coins that reach the same id, the first
            // stays.
            if (builtInCoinIds().contains(next) || taken.contains(next))
                continue;
            taken.insert(next);
            coin.insert(QLatin1String("id"), next);
            // Keeps the stored symbol in step with a listed id. For a token or an unmapped id
            // listedSymbol() gives nothing, and the stored symbol remains.
            if (auto symbol = listedSymbol(next))
                coin.insert(QLatin1String("symbol"), *symbol);
            kept.push_back(coin);
        }
        if (kept != *customCoins) {
            writeObjectList(defaults, customKey, kept);
            written.push_back(customKey);
        }
    }

    if (alerts) {
        std::vector<QJsonObject> migrated;
        // Unlike custom coins, alerts are never merged or dropped, since several alerts may belong
        // to one coin.
        for (QJsonObject alert : *alerts) {
            const QString next = mapped(field(alert, "coinId"), hints);
            alert.insert(QLatin1String("coinId"), next);
            if (auto symbol = listedSymbol(next))
                alert.insert(QLatin1String("symbol"), *symbol);
            migrated.push_back(alert);
        }
        if (migrated != *alerts) {
            writeObjectList(defaults, alertsKey, migrated);
            written.push_back(alertsKey);
        }
    }

    // These two settings are plain strings, not JSON, so they are mapped directly.
    for (const char* name : {"converterDefaultFromId", "converterDefaultToId"}) {
        const QString key = QString::fromLatin1(name);
        if (auto stored = defaults.string(key)) {
            const QString next = mapped(*stored, hints);
            if (next != *stored) {
                defaults.set(key, next);
                written.push_back(key);
            }
        }
    }

    if (pairs) {
        std::vector<QJsonObject> migrated;
        for (QJsonObject pair : *pairs) {
            // Each side is mapped on its own, so one can move to a new id while the other stays.
            // The number and order of the pairs do not change.
            const QString from = mapped(field(pair, "fromId"), hints);
            const QString to = mapped(field(pair, "toId"), hints);
            pair.insert(QLatin1String("fromId"), from);
            pair.insert(QLatin1String("toId"), to);
            if (auto symbol = listedSymbol(from))
                pair.insert(QLatin1String("fromSymbol"), *symbol);
            if (auto symbol = listedSymbol(to))
                pair.insert(QLatin1String("toSymbol"), *symbol);
            migrated.push_back(pair);
        }
        if (migrated != *pairs) {
            writeObjectList(defaults, pairsKey, migrated);
            written.push_back(pairsKey);
        }
    }

    if (written.isEmpty())
        return false;
    qCInfo(log::crypto, "Moved coin ids off CoinGecko ids in %s",
           qUtf8Printable(written.join(QStringLiteral(", "))));
    return true;
}

void runIfNeeded(UserDefaults& defaults)
{
    // One lock for the whole process: a second caller waits for a running pass to end, and so does
    // not read its own list halfway through the rewrite.
    static QMutex lock;
    QMutexLocker locker(&lock);
    // A missing number counts as 0 and lets the pass run.
    const qint64 scheme = defaults.integer(kSchemeKey).value_or(0);
    if (scheme > 1)
        return;
    // The number is stored after the data. If the program stops in between, the next start repeats
    // the pass, which leaves ids that are already current alone. A pass that rewrote nothing
    // stores no number, so the next call scans again.
    if (migrateStoredIds(defaults))
        defaults.set(kSchemeKey, 2);
}

} // namespace lumrik::CoinIdMigration
