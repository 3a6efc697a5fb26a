#include "platform/LumrikKeychain.h"

#include "platform/Log.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>

namespace lumrik {

QString KeychainError::localizedDescription() const
{
    return QCoreApplication::translate("LumrikKeychain", "Keyring operation failed (status %1).").arg(status);
}

LumrikKeychain::LumrikKeychain(SecretStore& store) : m_store(store)
{}

bool LumrikKeychain::itemExists(const QString& service, const QString& account)
{
    return m_store.find(service, account, nullptr, false) == SecretStatus::success;
}

LumrikKeychain::ReadResult LumrikKeychain::read(const QString& service, const QString& account)
{
    QByteArray data;
    const int status = m_store.find(service, account, &data, false);
    if (status != SecretStatus::success)
        return {status, std::nullopt};
    return {status, std::move(data)};
}

int LumrikKeychain::deleteItem(const QString& service, const QString& account)
{
    return m_store.remove(service, account, false);
}

int LumrikKeychain::add(const QByteArray& data, const QString& service, const QString& account,
                        const QString& label)
{
    return m_store.store(service, account, label, data, false);
}

bool LumrikKeychain::isRunning() const
{
    return m_store.isRunning();
}

int LumrikKeychain::remove(const Item& item)
{
    for (const QString& account : {item.account, item.legacyAccount}) {
        const int status = deleteItem(item.service, account);
        if (status != SecretStatus::success && status != SecretStatus::itemNotFound)
            return status;
    }
    return SecretStatus::success;
}

Expected<void, KeychainError> LumrikKeychain::save(const QByteArray& data, const Item& item, bool mayPrompt)
{
    // Stored over the old secret in one step: deleting first would lose the secret when the store fails.
    const int status = m_store.store(item.service, item.account, item.label, data, mayPrompt);
    if (status != SecretStatus::success) {
        qCCritical(log::keychain, "Could not store %s (%d)", qUtf8Printable(item.service), status);
        return unexpected(KeychainError{status});
    }
    if (item.legacyAccount != item.account)
        deleteItem(item.service, item.legacyAccount);
    return {};
}

LumrikKeychain::ReadResult LumrikKeychain::migrate(const Item& item)
{
    ReadResult current = read(item.service, item.account);
    if (current.status != SecretStatus::itemNotFound)
        return current;
    ReadResult legacy = read(item.service, item.legacyAccount);
    if (legacy.status != SecretStatus::success)
        return {legacy.status, std::nullopt};
    if (!legacy.data)
        return {SecretStatus::success, std::nullopt};
    const auto saved = save(*legacy.data, item, true);
    if (!saved) {
        qCCritical(log::keychain, "Could not move %s: %s", qUtf8Printable(item.service),
                   qUtf8Printable(saved.error().localizedDescription()));
    } else {
        qCInfo(log::keychain, "Moved %s to a Lumrik-only Keychain item", qUtf8Printable(item.service));
    }
    return {SecretStatus::success, std::move(legacy.data)};
}

void LumrikKeychain::migrateIfNeeded(const Item& item)
{
    if (itemExists(item.service, item.account) || !itemExists(item.service, item.legacyAccount))
        return;
    ReadResult moved = migrate(item);
    if (moved.data)
        moved.data->fill('\0'); // the secret does not linger in memory
}

} // namespace lumrik
