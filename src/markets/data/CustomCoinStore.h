#pragma once

#include <QJsonArray>
#include <QMutex>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

class UserDefaults;

// A coin the user added by hand.
struct CustomCoin {
    QString id;
    QString name;
    QString symbol;
    bool operator==(const CustomCoin&) const = default;
};

// The custom coins, kept as a JSON array of {"id", "name", "symbol"} under "customCoins"; usable from any
// thread (the list has a lock of its own). Elements are read one by one: one that cannot be read is kept
// as it was and written back with the list, and a stored value that is no array is first copied to
// "customCoins.unreadable", so nothing the user had is lost by a write.
class CustomCoinStore {
public:
    explicit CustomCoinStore(UserDefaults& defaults);
    static CustomCoinStore& shared();

    std::vector<CustomCoin> coins() const;
    std::optional<CustomCoin> coin(const QString& id) const;
    // Appends a coin whose id is new and writes the whole list; a known id keeps its stored coin.
    void add(const CustomCoin& coin);

    static const QString& storeKey();
    static const QString& unreadableKey();

private:
    UserDefaults& m_defaults;
    mutable QMutex m_lock;
    std::vector<CustomCoin> m_coins;
    QJsonArray m_stored; // every stored element, readable or not, in order
};

} // namespace lumrik
