#include "platform/SecretStore.h"
#include "platform/LumrikKeychain.h"

#include "support/PrivateBus.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

using namespace lumrik;

namespace {

// A keyring like KeePassXC's while its database is locked, alone on a bus of this test's own: searches
// show nothing of the locked database, or the program's item among the locked results only.
class HiddenLockedKeyring : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_bus = new test::PrivateBus;
        s_ready =
            s_bus->startMock({QStringLiteral("-t"),
                              QStringLiteral(LUMRIK_TEST_SOURCE_DIR "/support/locked_secret_service.py")},
                             QStringLiteral("org.freedesktop.secrets"));
        s_address = new test::ScopedEnvironment("DBUS_SESSION_BUS_ADDRESS", s_bus->address().toUtf8());
    }
    static void TearDownTestSuite()
    {
        // The bus goes while the session bus address still names it (the bus lets go of GLib's connection).
        delete s_bus;
        delete s_address;
        s_address = nullptr;
        s_bus = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_ready) << "the test keyring did not come up on the private bus"; }

    inline static test::PrivateBus* s_bus = nullptr;
    inline static test::ScopedEnvironment* s_address = nullptr;
    inline static bool s_ready = false;

    LibsecretStore store;
    LumrikKeychain keychain{store};
};

} // namespace

// A search that finds nothing in a locked keyring does not show that the item is missing: every call
// says the keyring is locked (a face enrolled there reads as locked away, not as no face), and a removal
// is never taken for done.
TEST_F(HiddenLockedKeyring, NothingFoundInALockedKeyringIsLockedNotMissing)
{
    const QString service = QStringLiteral("com.quorvanta.app.FaceUnlock");
    for (const QString& account : {QStringLiteral("hidden"), QStringLiteral("listed-locked")}) {
        SCOPED_TRACE(account.toStdString());
        QByteArray data = "untouched";
        EXPECT_EQ(store.find(service, account, &data, false), SecretStatus::interactionNotAllowed);
        EXPECT_EQ(data, QByteArray("untouched"));
        EXPECT_EQ(store.find(service, account, nullptr, false), SecretStatus::interactionNotAllowed);
        EXPECT_EQ(store.remove(service, account, false), SecretStatus::interactionNotAllowed);
        // Unlocking needs a prompt this keyring never shows: asked to, it reports the unlock refused.
        EXPECT_EQ(store.find(service, account, &data, true), SecretStatus::userCanceled);
        EXPECT_EQ(store.remove(service, account, true), SecretStatus::userCanceled);
        EXPECT_EQ(store.store(service, account, QStringLiteral("Face"), "x", false),
                  SecretStatus::interactionNotAllowed);

        const LumrikKeychain::Item item{service, account, QStringLiteral("legacy"), QStringLiteral("Face")};
        EXPECT_FALSE(keychain.itemExists(service, account));
        EXPECT_EQ(keychain.migrate(item).status, SecretStatus::interactionNotAllowed);
        EXPECT_EQ(keychain.remove(item), SecretStatus::interactionNotAllowed);
    }
}
