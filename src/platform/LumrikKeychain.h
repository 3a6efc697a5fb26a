#pragma once

#include "platform/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

namespace lumrik {

class SecretStore;

// The error a failed save reports, with the store's status.
struct KeychainError {
    int status = 0;
    // "Keyring operation failed (status N)."
    QString localizedDescription() const;
    friend bool operator==(const KeychainError&, const KeychainError&) = default;
};

// Small secrets of the program (face unlock's template and password) in the user's keyring. Every call
// is synchronous and may block on the keyring: call it off the GUI thread. No call shows an unlock
// prompt unless it says so.
class LumrikKeychain {
public:
    struct Item {
        QString service;       // "com.quorvanta.app." + the feature
        QString account;       // the current account, with a version suffix
        QString legacyAccount; // where an older release kept the same secret
        QString label;         // shown by keyring managers
    };

    struct ReadResult {
        int status = 0;
        std::optional<QByteArray> data; // present when status is 0
    };

    explicit LumrikKeychain(SecretStore& store);
    // The program's keychain over the session's Secret Service.
    static LumrikKeychain& shared();

    bool itemExists(const QString& service, const QString& account);
    ReadResult read(const QString& service, const QString& account);
    int deleteItem(const QString& service, const QString& account);
    int add(const QByteArray& data, const QString& service, const QString& account, const QString& label);
    // Removes the item under both accounts: 0, or the first real failure (a missing item is none).
    int remove(const Item& item);
    // Stores the secret under the current account, replacing the old one in a single step (the old one
    // stays readable when the store fails), then drops the legacy item.
    Expected<void, KeychainError> save(const QByteArray& data, const Item& item, bool mayPrompt);
    // Reads the item, moving a legacy item to the current account first when only that one exists.
    ReadResult migrate(const Item& item);
    void migrateIfNeeded(const Item& item);
    // Whether the keyring runs now; asking it anything may start it.
    bool isRunning() const;
    // The keyring's lock-on-sleep setting and lock interval; Secret Service providers publish neither.
    std::optional<std::pair<bool, std::optional<double>>> lockSettings() const { return std::nullopt; }

private:
    SecretStore& m_store;
};

} // namespace lumrik
