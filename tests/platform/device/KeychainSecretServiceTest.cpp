/*
 * Checks the secret service with callbacks when no session bus can be reached. Reads answer at
 * once with nothing, while a write reports its failure through a callback, so the test has to turn
 * the event loop until that comes.
 */
#include "platform/device/KeychainSecretService.h"
#include "platform/device/MemoryCredentialStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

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
    platform::KeychainSecretService keychain(QStringLiteral("ovenlark-tests"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(keychain.isAvailable());
    EXPECT_FALSE(keychain.read("auth"));
    // Empty means no answer yet, which a plain bool could not tell from a failed write.
    std::optional<bool> written;
    keychain.startWrite("auth", "{}", [&written](bool done) { written = done; });
    // Each turn handles events for at most about 50 ms, and the clock ends the loop if the
    // callback never comes; the check for false then fails, as written is still empty.
    while (!written && clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(written, false);
    EXPECT_LT(clock.elapsed(), 15000);
}

TEST_F(WithoutSecretService, ThePlatformDefaultHoldsSecretsInMemoryOnly)
{
    const auto store = platform::CredentialStore::platformDefault(QStringLiteral("ovenlark-tests"));
    ASSERT_TRUE(dynamic_cast<platform::MemoryCredentialStore*>(store.get()));
    EXPECT_FALSE(store->read("login"));
    EXPECT_TRUE(store->write("login", R"({"login": "9001234567"})"));
    EXPECT_EQ(store->read("login"), R"({"login": "9001234567"})");
}

} // namespace
