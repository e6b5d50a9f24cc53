/*
 * Checks the order in which the store passes writes to a slow secret service. The fake service
 * only records a write when it starts, and the test ends it by hand through finish(), so the
 * moments between can be looked at. Writes of one entry go one after another, while different
 * entries do not wait for each other.
 */
#include "platform/device/OrderedCredentialStore.h"

#include <QHash>
#include <QList>

#include <gtest/gtest.h>

namespace {

using platform::OrderedCredentialStore;

// A secret service whose writes end only when the test says, in any order.
class SlowSecrets : public platform::SecretService
{
public:
    struct Write
    {
        QString key;
        QString text;
        std::function<void(bool)> done;
    };

    std::optional<QString> read(const QString& key) override
    {
        const auto it = stored.constFind(key);
        return it == stored.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    void startWrite(const QString& key, const QString& text, std::function<void(bool)> done) override
    {
        // The text is not stored yet, so until finish() a read from the service still gives the
        // old one.
        started.append({key, text, std::move(done)});
    }
    // Ends the started write at the index: the service keeps its text.
    void finish(int index)
    {
        Write& write = started[index];
        // Stored before done is called, as that call may make the store start its next write.
        stored.insert(write.key, write.text);
        write.done(true);
    }

    QHash<QString, QString> stored;
    QList<Write> started;
};

TEST(OrderedCredentialStoreTest, ASignOutDuringASlowWriteEndsEmpty)
{
    auto service = std::make_unique<SlowSecrets>();
    // The store takes ownership of the service, so the test keeps a plain pointer, valid only
    // while the store lives.
    SlowSecrets* secrets = service.get();
    secrets->stored.insert("auth", "old");
    OrderedCredentialStore store(std::move(service));
    EXPECT_EQ(store.read("auth"), "old") << "before any write, from the service";

    store.write("auth", "token-1");
    store.write("auth", "token-2");
    store.write("auth", "");
    EXPECT_EQ(store.read("auth"), "") << "the newest text is the truth at once";
    ASSERT_EQ(secrets->started.size(), 1) << "one write of an entry at a time";

    secrets->finish(0);
    EXPECT_EQ(secrets->stored.value("auth"), "token-1");
    // token-1 had already started, and the empty text replaced token-2 while it waited, so token-2
    // never reaches the service.
    ASSERT_EQ(secrets->started.size(), 2) << "only the newest waiting text follows";
    EXPECT_EQ(secrets->started[1].text, "");
    EXPECT_TRUE(store.isWriting("auth"));
    secrets->finish(1);
    EXPECT_EQ(secrets->stored.value("auth"), "");
    EXPECT_FALSE(store.isWriting("auth"));
    EXPECT_EQ(store.read("auth"), "");
}

TEST(OrderedCredentialStoreTest, EntriesAreWrittenSideBySideAndALateEndAfterTheStoreIsHarmless)
{
    auto service = std::make_unique<SlowSecrets>();
    SlowSecrets* secrets = service.get();
    std::function<void(bool)> late;
    {
        OrderedCredentialStore store(std::move(service));
        store.write("auth", "a");
        store.write("login", "l");
        EXPECT_EQ(secrets->started.size(), 2);
        // The callback is copied out because the service goes away with the store; the copy can
        // then be called after both are gone.
        late = secrets->started[0].done;
        secrets->started.clear();
        secrets = nullptr;
    }
    // Under the address sanitizer a touch of the gone store fails here.
    late(true);
}

} // namespace
