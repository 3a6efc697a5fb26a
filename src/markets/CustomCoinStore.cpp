/*
 * Keeps the user's hand-added coins in memory and mirrors them to the user defaults. The
 * constructor reads the stored array once; from then on coins() answers from memory, and add()
 * rewrites the stored array after each new coin. Both take m_lock, so they can be called from
 * different threads.
 */
#include "markets/CustomCoinStore.h"

#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

#include <algorithm>

namespace lumrik {

namespace {

const QString kStoreKey = QStringLiteral("customCoins");

} // namespace

CustomCoinStore::CustomCoinStore() : CustomCoinStore(UserDefaults::standard())
{}

CustomCoinStore::CustomCoinStore(UserDefaults& defaults) : m_defaults(defaults)
{
    const QJsonDocument document = QJsonDocument::fromJson(m_defaults.data(kStoreKey).value_or(QByteArray()));
    // Missing or unparsable data gives a document whose array is empty, so the store starts with
    // no coins. An item lacking one of the three strings is skipped and the rest still load.
    for (const QJsonValue& item : document.array()) {
        const QJsonObject object = item.toObject();
        const QJsonValue id = object.value(QStringLiteral("id"));
        const QJsonValue name = object.value(QStringLiteral("name"));
        const QJsonValue symbol = object.value(QStringLiteral("symbol"));
        if (id.isString() && name.isString() && symbol.isString())
            m_coins.push_back({id.toString(), name.toString(), symbol.toString()});
    }
}

CustomCoinStore& CustomCoinStore::shared()
{
    return sharedInstance<CustomCoinStore>();
}

std::vector<CustomCoin> CustomCoinStore::coins() const
{
    QMutexLocker locker(&m_lock);
    // Returns a copy made under the lock, so callers can iterate while another thread adds.
    return m_coins;
}

void CustomCoinStore::add(const CustomCoin& coin)
{
    // Held through the write as well, so that concurrent adds store their lists in the order they
    // were made.
    QMutexLocker locker(&m_lock);
    if (std::any_of(m_coins.begin(), m_coins.end(), [&](const CustomCoin& c) { return c.id == coin.id; }))
        return;
    m_coins.push_back(coin);
    QJsonArray array;
    for (const CustomCoin& c : m_coins) {
        array.append(QJsonObject{{QStringLiteral("id"), c.id},
                                 {QStringLiteral("name"), c.name},
                                 {QStringLiteral("symbol"), c.symbol}});
    }
    m_defaults.set(kStoreKey, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace lumrik
