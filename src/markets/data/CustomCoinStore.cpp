/*
 * Keeps custom coins as a list in memory and as a JSON array in the settings. The constructor
 * loads both forms: the decoded coins, which lookups use, and the raw array, which is what gets
 * written back. Adding a coin extends both under one lock, so array entries that could not be
 * decoded survive the save. Lookups hand out copies, so a caller holds no reference into the
 * guarded list.
 */
#include "markets/data/CustomCoinStore.h"

#include "markets/data/CoinIdMigration.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

#include <algorithm>

namespace lumrik {

namespace {

std::optional<CustomCoin> decodeCoin(const QJsonValue& item)
{
    // toObject gives an empty object for a value of another type, so the lookups find nothing and
    // the test below refuses the item.
    const QJsonObject object = item.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue symbol = object.value(QStringLiteral("symbol"));
    if (!item.isObject() || !id.isString() || !name.isString() || !symbol.isString())
        return std::nullopt;
    return CustomCoin{id.toString(), name.toString(), symbol.toString()};
}

} // namespace

const QString& CustomCoinStore::storeKey()
{
    static const QString key = QStringLiteral("customCoins");
    return key;
}

const QString& CustomCoinStore::unreadableKey()
{
    static const QString key = QStringLiteral("customCoins.unreadable");
    return key;
}

CustomCoinStore::CustomCoinStore(UserDefaults& defaults) : m_defaults(defaults)
{
    // Must come before the first read, so that the list loaded below is the one the migration
    // left.
    CoinIdMigration::runIfNeeded(m_defaults);
    if (!m_defaults.contains(storeKey()))
        return;
    const std::optional<QByteArray> data = m_defaults.data(storeKey());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.value_or(QByteArray()), &error);
    if (!data || error.error != QJsonParseError::NoError || !document.isArray()) {
        // The next add replaces the value: keep a copy of it first.
        qCWarning(log::crypto) << "Stored custom coins are unreadable; kept as" << unreadableKey();
        m_defaults.set(unreadableKey(), m_defaults.object(storeKey()));
        return;
    }
    m_stored = document.array();
    int unreadable = 0;
    for (const QJsonValue& item : std::as_const(m_stored)) {
        const std::optional<CustomCoin> coin = decodeCoin(item);
        if (!coin) {
            ++unreadable;
            continue;
        }
        // With a repeated id the first entry is used; the later one stays in the stored array.
        if (std::none_of(m_coins.begin(), m_coins.end(),
                         [&](const CustomCoin& c) { return c.id == coin->id; }))
            m_coins.push_back(*coin);
    }
    if (unreadable > 0)
        qCWarning(log::crypto) << unreadable << "stored custom coins are unreadable; they are kept as stored";
}

std::vector<CustomCoin> CustomCoinStore::coins() const
{
    QMutexLocker locker(&m_lock);
    return m_coins;
}

std::optional<CustomCoin> CustomCoinStore::coin(const QString& id) const
{
    QMutexLocker locker(&m_lock);
    const auto it =
        std::find_if(m_coins.begin(), m_coins.end(), [&](const CustomCoin& c) { return c.id == id; });
    if (it == m_coins.end())
        return std::nullopt;
    return *it;
}

void CustomCoinStore::add(const CustomCoin& coin)
{
    QMutexLocker locker(&m_lock);
    // An id already present leaves the stored name and symbol as they are. Checking and appending
    // under the same lock keeps two threads from adding one id twice.
    if (std::any_of(m_coins.begin(), m_coins.end(), [&](const CustomCoin& c) { return c.id == coin.id; }))
        return;
    m_coins.push_back(coin);
    m_stored.append(QJsonObject{{QStringLiteral("id"), coin.id},
                                {QStringLiteral("name"), coin.name},
                                {QStringLiteral("symbol"), coin.symbol}});
    // Written while the lock is held, so saves are made in the order of the adds.
    m_defaults.set(storeKey(), QJsonDocument(m_stored).toJson(QJsonDocument::Compact));
}

} // namespace lumrik
