#pragma once

#include <QByteArray>
#include <QString>

namespace lumrik {

// Status codes of secret-store calls. 0 and itemNotFound are the two that callers interpret; every
// other status is a failure that is passed on as it is.
namespace SecretStatus {
inline constexpr int success = 0;
inline constexpr int itemNotFound = -25300;
inline constexpr int interactionNotAllowed = -25308; // the keyring is locked and no prompt is allowed
inline constexpr int userCanceled = -128;            // the user dismissed the unlock prompt
inline constexpr int notAvailable = -25291;          // no Secret Service on the session bus
inline constexpr int noSuchCollection = -25294;      // the keyring to store in does not exist
inline constexpr int failed = -25293;                // any other refusal of the provider
} // namespace SecretStatus

// The user's keyring: generic secrets of the program, found by service and account. Calls are
// synchronous and may block on the provider: call them off the GUI thread. Without mayPrompt a call
// never shows an unlock prompt; it answers interactionNotAllowed instead.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // success with the secret in *data (when data is given), itemNotFound, or a failure.
    virtual int find(const QString& service, const QString& account, QByteArray* data, bool mayPrompt) = 0;
    // Adds the item or replaces the secret of the existing one in one step: the old secret stays
    // readable until the new one is stored.
    virtual int store(const QString& service, const QString& account, const QString& label,
                      const QByteArray& data, bool mayPrompt) = 0;
    // Removes the item; success or itemNotFound when there is none.
    virtual int remove(const QString& service, const QString& account, bool mayPrompt) = 0;
    // Whether the provider runs now. A call above may start it (the bus starts a Secret Service on demand,
    // which then outlives the program): a caller that only looks asks this first.
    virtual bool isRunning() { return true; }
};

// The Secret Service of the session bus (gnome-keyring, KWallet and others), through libsecret.
// Items carry the schema "com.quorvanta.app.Secret" with the attributes "service" and "account".
class LibsecretStore final : public SecretStore {
public:
    // collection: the D-Bus path of the keyring new items go to; empty for the user's default one.
    explicit LibsecretStore(QString collection = {});
    static LibsecretStore& shared();

    int find(const QString& service, const QString& account, QByteArray* data, bool mayPrompt) override;
    int store(const QString& service, const QString& account, const QString& label, const QByteArray& data,
              bool mayPrompt) override;
    int remove(const QString& service, const QString& account, bool mayPrompt) override;
    // Whether a Secret Service owns its name on the session bus (asked with a deadline, never started).
    bool isRunning() override;

private:
    QString m_collection;
};

} // namespace lumrik
