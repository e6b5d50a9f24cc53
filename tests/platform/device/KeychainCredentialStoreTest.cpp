/*
 * Points the session bus at an address that does not exist and checks both sides of the fallback:
 * the keychain store refuses reads and writes, and the platform default becomes a store in memory.
 */
#include "platform/device/KeychainCredentialStore.h"
#include "platform/device/MemoryCredentialStore.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// No session bus: the secret service cannot answer, as on a bare desktop.
class WithoutSecretService : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ovenlark-test-bus"); }
};

TEST_F(WithoutSecretService, TheKeychainKeepsNothingAndSaysSo)
{
    platform::KeychainCredentialStore keychain(QStringLiteral("ovenlark-tests"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(keychain.isAvailable());
    EXPECT_FALSE(keychain.write("auth", "{}"));
    EXPECT_FALSE(keychain.read("auth"));
    // The limit covers the three calls together: a missing service has to be noticed, not waited
    // for at length.
    EXPECT_LT(clock.elapsed(), 15000);
}

TEST_F(WithoutSecretService, ThePlatformDefaultHoldsSecretsInMemoryOnly)
{
    const auto store = platform::CredentialStore::platformDefault(QStringLiteral("ovenlark-tests"));
    // The cast gives null for another kind of store, which ends the test before the store is used.
    ASSERT_TRUE(dynamic_cast<platform::MemoryCredentialStore*>(store.get()));
    EXPECT_FALSE(store->read("login"));
    EXPECT_TRUE(store->write("login", R"({"login": "9001234567"})"));
    EXPECT_EQ(store->read("login"), R"({"login": "9001234567"})");
}

} // namespace
