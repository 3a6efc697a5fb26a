/*
 * Exercises LumrikKeychain through a LibsecretStore talking to a Secret Service over D-Bus. The
 * fixture tests share one Item, whose current and legacy accounts sit under the same service, and
 * follow it through saving, reading, replacing, removing and migrating. Failures are provoked in
 * three ways: a collection path that does not exist, a locked login keyring and a bus address that
 * leads nowhere. In the first case a second keychain fails while the fixture's own, working one
 * shows what is still stored. The last test stands outside the fixture because it replaces the
 * process's bus address itself.
 */
#include "platform/LumrikKeychain.h"
#include "platform/SecretStore.h"

#include "support/CapturedLog.h"
#include "support/QtPrinters.h"
#include "support/SecretServiceBus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTest>

#include <optional>

using namespace lumrik;

namespace {

class KeychainTest : public test::SecretServiceBus {
protected:
    // Must stay declared before keychain: members are constructed in order and destroyed in
    // reverse, so the store exists for as long as the keychain built on it.
    LibsecretStore store;
    LumrikKeychain keychain{store};
    const LumrikKeychain::Item item{QStringLiteral("com.quorvanta.app.test"), QStringLiteral("secret-v2"),
                                    QStringLiteral("secret"), QStringLiteral("Lumrik Test secret")};
};

// The length is taken up to the first zero byte, so this suits plain text only; a secret with
// embedded zeros needs an explicit length.
QByteArray bytes(const char* text)
{
    return QByteArray(text);
}

} // namespace

TEST_F(KeychainTest, StoreReadReplaceDeleteRoundTrip)
{
    EXPECT_FALSE(keychain.itemExists(item.service, item.account));
    EXPECT_EQ(keychain.read(item.service, item.account).status, SecretStatus::itemNotFound);

    // The length of 9 is 1 + 1 + 6 + 1: the zero byte, 0x01, the six letters and 0xff. Without it
    // the array would end at the leading zero and be empty, and the round trip would prove nothing
    // about binary data.
    const QByteArray binary("\x00\x01secret\xff", 9);
    ASSERT_TRUE(keychain.save(binary, item, false));
    EXPECT_TRUE(keychain.itemExists(item.service, item.account));
    auto read = keychain.read(item.service, item.account);
    EXPECT_EQ(read.status, SecretStatus::success);
    EXPECT_EQ(read.data, binary) << "binary secrets keep every byte";

    // Saving under an account that already holds a secret replaces it rather than failing as a
    // duplicate.
    ASSERT_TRUE(keychain.save(bytes("second"), item, false));
    EXPECT_EQ(keychain.read(item.service, item.account).data, bytes("second"));
    EXPECT_EQ(keychain.read(item.service, QStringLiteral("other")).status, SecretStatus::itemNotFound)
        << "items are told apart by account";

    EXPECT_EQ(keychain.remove(item), SecretStatus::success);
    EXPECT_FALSE(keychain.itemExists(item.service, item.account));
    EXPECT_EQ(keychain.remove(item), SecretStatus::success) << "removing what is not there is no failure";
}

TEST_F(KeychainTest, FailedStoreKeepsThePreviousSecret)
{
    ASSERT_TRUE(keychain.save(bytes("previous"), item, false));
    LibsecretStore missingKeyring(QStringLiteral("/org/freedesktop/secrets/collection/missing"));
    // Same item, different store: the failed save goes through this keychain, and the fixture's
    // keychain then reads what the login keyring still holds.
    LumrikKeychain failing(missingKeyring);
    test::CapturedLog log("com.quorvanta.app.Keychain");
    const auto saved = failing.save(bytes("next"), item, false);
    ASSERT_FALSE(saved);
    // The failure names the service and the status.
    const QString named =
        QStringLiteral("Could not store com.quorvanta.app.test (%1)").arg(saved.error().status);
    EXPECT_TRUE(log.shownLines().contains(named)) << log.shownLines().join(u'\n').toStdString();
    EXPECT_NE(saved.error().status, SecretStatus::success);
    EXPECT_EQ(saved.error().localizedDescription(),
              QStringLiteral("Keyring operation failed (status %1).").arg(saved.error().status));
    EXPECT_EQ(keychain.read(item.service, item.account).data, bytes("previous"));
    keychain.remove(item);
}

TEST_F(KeychainTest, SaveDropsTheLegacyItemOnlyAfterStoring)
{
    // The legacy entry is planted with add, which takes the account explicitly; save would write
    // to the item's current account.
    ASSERT_EQ(keychain.add(bytes("old"), item.service, item.legacyAccount, item.label),
              SecretStatus::success);
    LibsecretStore missingKeyring(QStringLiteral("/org/freedesktop/secrets/collection/missing"));
    EXPECT_FALSE(LumrikKeychain(missingKeyring).save(bytes("new"), item, false));
    EXPECT_TRUE(keychain.itemExists(item.service, item.legacyAccount)) << "kept when the store failed";
    // Only now may the legacy entry go. Were it dropped before the new secret was stored, a
    // failure like the one above would leave neither copy.
    ASSERT_TRUE(keychain.save(bytes("new"), item, false));
    EXPECT_FALSE(keychain.itemExists(item.service, item.legacyAccount));
    keychain.remove(item);
}

TEST_F(KeychainTest, MigrationMovesALegacyItem)
{
    EXPECT_EQ(keychain.migrate(item).status, SecretStatus::itemNotFound) << "neither account holds it";

    ASSERT_EQ(keychain.add(bytes("legacy"), item.service, item.legacyAccount, item.label),
              SecretStatus::success);
    // Held in an optional so that the capture can be ended by hand right after the move; the exact
    // comparison below therefore covers the lines of this one migrate call.
    std::optional<test::CapturedLog> log;
    log.emplace("com.quorvanta.app.Keychain");
    const auto moved = keychain.migrate(item);
    EXPECT_EQ(log->shownLines(),
              QStringList{QStringLiteral("Moved com.quorvanta.app.test to a Lumrik-only Keychain item")})
        << "a move is written at the level a run without --verbose shows";
    log.reset();
    EXPECT_EQ(moved.status, SecretStatus::success);
    EXPECT_EQ(moved.data, bytes("legacy"));
    EXPECT_EQ(keychain.read(item.service, item.account).data, bytes("legacy"));
    EXPECT_FALSE(keychain.itemExists(item.service, item.legacyAccount));

    // The current item wins: the migration touches nothing else.
    ASSERT_EQ(keychain.add(bytes("stale"), item.service, item.legacyAccount, item.label),
              SecretStatus::success);
    // With "legacy" under the current account and "stale" under the old one, migrate answers from
    // the current account and leaves the old entry alone.
    EXPECT_EQ(keychain.migrate(item).data, bytes("legacy"));
    keychain.migrateIfNeeded(item);
    EXPECT_TRUE(keychain.itemExists(item.service, item.legacyAccount))
        << "nothing to do while current exists";
    // The current entry has to be gone before the next step, or migrateIfNeeded would again find
    // nothing to do.
    keychain.remove(item);

    ASSERT_EQ(keychain.add(bytes("legacy"), item.service, item.legacyAccount, item.label),
              SecretStatus::success);
    keychain.migrateIfNeeded(item);
    EXPECT_EQ(keychain.read(item.service, item.account).data, bytes("legacy"));
    EXPECT_FALSE(keychain.itemExists(item.service, item.legacyAccount));
    EXPECT_EQ(keychain.remove(item), SecretStatus::success);
}

// The same bus and keyring, then locked: no call may prompt, each reports that it was not allowed.
class LockedKeyring : public KeychainTest {};

TEST_F(LockedKeyring, CallsRefuseInsteadOfPrompting)
{
    // Saved while the keyring is still unlocked, so the refusals below concern an item that really
    // exists.
    ASSERT_TRUE(keychain.save(bytes("kept"), item, false));
    // Locking needs no prompt: the Secret Service's own Lock call on the login keyring.
    QDBusConnection bus = QDBusConnection::connectToBus(
        QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("lumrik-keychain-lock"));
    QDBusMessage lock = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    // Lock takes a single argument, an array of object paths, so the list is wrapped in one
    // variant instead of being streamed path by path.
    lock << QVariant::fromValue(
        QList<QDBusObjectPath>{QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
    const QDBusMessage reply = bus.call(lock, QDBus::Block, 5000);
    // Drops the named connection before the assertion, which could otherwise leave the test early
    // with the name still registered.
    QDBusConnection::disconnectFromBus(QStringLiteral("lumrik-keychain-lock"));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // False here does not mean absent: the item was saved above, but a locked keyring cannot
    // confirm it. Callers that need the difference must look at the status from read, which is
    // interactionNotAllowed here and itemNotFound for a missing item.
    EXPECT_FALSE(keychain.itemExists(item.service, item.account));
    const auto read = keychain.read(item.service, item.account);
    EXPECT_EQ(read.status, SecretStatus::interactionNotAllowed);
    EXPECT_EQ(read.data, std::nullopt);
    const auto saved = keychain.save(bytes("next"), item, false);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().status, SecretStatus::interactionNotAllowed);
    EXPECT_EQ(keychain.remove(item), SecretStatus::interactionNotAllowed);
}

TEST(LumrikKeychain, NoSecretServiceIsAFailureNotACrash)
{
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Set before the store is constructed, so that neither its construction nor a later call can
    // see the real address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    LibsecretStore store;
    LumrikKeychain keychain(store);
    EXPECT_FALSE(keychain.itemExists(QStringLiteral("s"), QStringLiteral("a")));
    const auto read = keychain.read(QStringLiteral("s"), QStringLiteral("a"));
    // Any status but success will do, since the point is that the calls return at all without a
    // service.
    EXPECT_NE(read.status, SecretStatus::success);
    EXPECT_EQ(read.data, std::nullopt);
    EXPECT_FALSE(keychain.save(bytes("x"),
                               {QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("l"), {}}, false));
    // The environment belongs to the whole process, so later tests would inherit the dead address.
    // The checks above are EXPECT rather than ASSERT, so a failed one still reaches this line.
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}
