#pragma once

#include <QMutex>
#include <QString>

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

// The custom coins, kept as a JSON array of {"id", "name", "symbol"} under "customCoins". The list is
// guarded by a lock of its own.
class CustomCoinStore {
public:
    CustomCoinStore();
    explicit CustomCoinStore(UserDefaults& defaults);
    static CustomCoinStore& shared();

    std::vector<CustomCoin> coins() const;
    // Appends a coin whose id is new and writes the whole list; a known id keeps its stored coin.
    void add(const CustomCoin& coin);

private:
    UserDefaults& m_defaults;
    mutable QMutex m_lock;
    std::vector<CustomCoin> m_coins;
};

} // namespace lumrik
