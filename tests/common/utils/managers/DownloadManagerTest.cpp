/*
 * Runs DownloadManager against the fixture's file server and records every event it sends. load
 * appends items to a queue that is worked off one at a time: a completed item leaves the stack, a
 * failed one stays first and stops the queue until the next load. The fixture's listener stores
 * each event in seen, then calls an optional hook, through which tests act from inside a handler.
 * Waiting means polling seen, so tests with several rounds clear it between them.
 */
#include "common/utils/managers/DownloadManager.h"

#include "support/DemoServerFixture.h"

#include <QTest>

using common::DownloadEvent;
using common::DownloadManager;

namespace {

const QString MENU = QStringLiteral("archives/menu-v1.zip");
const QString THEME = QStringLiteral("theme-bundle.zip");

// A copy of an event's type and data, kept because the event itself is only lent to the listener.
struct Seen
{
    QString type;
    QVariantMap data;
};

class DownloadManagerTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        server.files().setFolder(OVL_FIXTURES_DIR);
        downloads.addEventListeners(&context, [this](platform::Event& event) {
            seen.append({event.type(), event.data().toMap()});
            // The event is stored before the hook runs, so a hook that looks at seen finds its own
            // event there.
            if (onEvent)
                onEvent(seen.last());
        });
    }

    QVariantMap item(const QString& name, const QString& kind)
    {
        return DownloadManager::item(server.fileUrl(name), kind, 1700000000000);
    }

    QList<Seen> ofType(const QString& type) const
    {
        QList<Seen> found;
        for (const Seen& event : seen) {
            if (event.type == type)
                found.append(event);
        }
        return found;
    }

    // Counts what has been recorded since seen was last cleared, and accepts more events than
    // asked for. Exact numbers have to be checked separately.
    bool waitFor(const QString& type, qsizetype count)
    {
        return QTest::qWaitFor([&] { return ofType(type).size() >= count; }, 15000);
    }

    QObject context;
    DownloadManager downloads;
    QList<Seen> seen;
    std::function<void(const Seen&)> onEvent;
};

} // namespace

TEST(DownloadManagerItemTest, AddsTheTimeAsAQueryParameterAndKeepsTheKind)
{
    const QVariantMap plain = DownloadManager::item("https://cdn.example/a/menu.zip", "accountData", 42);
    EXPECT_EQ(plain.value(DownloadManager::SOURCE).toString(), "https://cdn.example/a/menu.zip?time=42");
    EXPECT_EQ(plain.value(DownloadManager::KIND).toString(), "accountData");
    // The address already has a query, so the time joins with an ampersand. The escaped %26 must
    // stay escaped; decoded, it would split the value of k into two parameters.
    const QVariantMap withQuery =
        DownloadManager::item("https://cdn.example/theme.zip?v=3&k=a%26b", "themeData", 42);
    EXPECT_EQ(withQuery.value(DownloadManager::SOURCE).toString(),
              "https://cdn.example/theme.zip?v=3&k=a%26b&time=42");
}

TEST_F(DownloadManagerTest, QueuedItemsCompleteInOrderWithTheirIndexes)
{
    QList<bool> nextInFlight;
    // Notes at each completion whether a transfer is running at that moment.
    onEvent = [&](const Seen& event) {
        if (event.type == DownloadEvent::COMPLETE)
            nextInFlight << downloads.isProcessing();
    };
    downloads.load({item(MENU, "accountData")});
    EXPECT_EQ(downloads.total(), 1);
    // Added while the first item is still in progress. The total grows to 2, and both completions
    // report that number although the items came from separate loads.
    downloads.load({item(THEME, "themeData")});
    EXPECT_EQ(downloads.total(), 2);
    ASSERT_TRUE(waitFor(DownloadEvent::COMPLETE, 2));

    const QList<Seen> completes = ofType(DownloadEvent::COMPLETE);
    const QString names[] = {MENU, THEME};
    const QString kinds[] = {"accountData", "themeData"};
    for (int i = 0; i < 2; ++i) {
        const QVariantMap& data = completes[i].data;
        EXPECT_EQ(data.value("request").toMap().value(DownloadManager::KIND).toString(), kinds[i]);
        EXPECT_EQ(data.value("byteArray").toByteArray(), server.files().body(names[i]).value());
        EXPECT_EQ(data.value("total").toInt(), 2);
        EXPECT_EQ(data.value("index").toInt(), i + 1);
        // A percentage of finished items, not of bytes: one of two gives 50, two of two give 100.
        EXPECT_DOUBLE_EQ(data.value("loaded").toDouble(), 50.0 * (i + 1));
    }
    // Each download opens, tells its status, then reports progress before it completes.
    QStringList order;
    // Runs of the same type are folded into one entry, because the number of progress events
    // depends on how the data arrives.
    for (const Seen& event : seen) {
        if (order.isEmpty() || order.last() != event.type)
            order << event.type;
    }
    EXPECT_EQ(order, (QStringList{"open", "status", "progress", "complete", "open", "status", "progress",
                                  "complete"}));
    EXPECT_EQ(ofType(DownloadEvent::STATUS).first().data.value("status").toInt(), 200);
    // The theme is on its way while the menu's handler works on the menu.
    EXPECT_EQ(nextInFlight, (QList<bool>{true, false}));
    EXPECT_FALSE(downloads.isProcessing());
    EXPECT_TRUE(downloads.stack().isEmpty());
}

TEST_F(DownloadManagerTest, FailedItemStaysFirstUntilTheNextLoadRestartsIt)
{
    struct Row
    {
        const char* name;
        QString address;
        int id;
    };
    // Affects one fetch only, which the first row uses up.
    server.files().failNext(MENU, 500);
    // The id is the HTTP status when the server answered, and the network error code of Qt when no
    // response came.
    const Row rows[] = {
        {"HTTP 500", server.fileUrl(MENU), 500},
        {"HTTP 404", server.fileUrl("archives/missing.zip"), 404},
        {"refused connection", "http://127.0.0.1:1/menu.zip", int(QNetworkReply::ConnectionRefusedError)},
        // Addresses off the transport's rule are never fetched.
        {"file address", "file:///etc/hostname", int(QNetworkReply::ProtocolUnknownError)},
        {"http off the loopback host", "http://cdn.example/menu.zip",
         int(QNetworkReply::ProtocolUnknownError)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        // The item that failed in the previous row is still first in the stack; without the clear,
        // the next load would start it again ahead of this row's item.
        downloads.clear();
        const QVariantMap failing = DownloadManager::item(row.address, "accountData", 1);
        downloads.load({failing});
        ASSERT_TRUE(waitFor(DownloadEvent::ERROR, 1));
        // The queue must now rest: a retry without a new load would show as a second error or as a
        // running transfer.
        QTest::qWait(50);
        ASSERT_EQ(ofType(DownloadEvent::ERROR).size(), 1);
        const QVariantMap error = ofType(DownloadEvent::ERROR).first().data;
        EXPECT_EQ(error.value("id").toInt(), row.id);
        EXPECT_FALSE(error.value("text").toString().isEmpty());
        EXPECT_EQ(error.value("request").toMap(), failing);
        EXPECT_TRUE(ofType(DownloadEvent::COMPLETE).isEmpty());
        EXPECT_FALSE(downloads.isProcessing());
        EXPECT_EQ(downloads.stack(), QList<QVariantMap>{failing});
    }

    // The first row's item, restarted by a later load, goes before the new one.
    downloads.clear();
    seen.clear();
    const QVariantMap menu = item(MENU, "accountData");
    server.files().failNext(MENU, 503);
    downloads.load({menu});
    ASSERT_TRUE(waitFor(DownloadEvent::ERROR, 1));
    // This load adds the theme and restarts the menu. The 503 was spent on the first try, so the
    // menu now completes as 1 of 2 and the theme as 2 of 2.
    downloads.load({item(THEME, "themeData")});
    EXPECT_TRUE(downloads.isProcessing());
    ASSERT_TRUE(waitFor(DownloadEvent::COMPLETE, 2));
    const QList<Seen> completes = ofType(DownloadEvent::COMPLETE);
    EXPECT_EQ(completes[0].data.value("request").toMap(), menu);
    EXPECT_EQ(completes[0].data.value("index").toInt(), 1);
    EXPECT_EQ(completes[1].data.value("index").toInt(), 2);
    EXPECT_EQ(completes[1].data.value("total").toInt(), 2);
}

TEST_F(DownloadManagerTest, ClearDuringATransferEndsAllItsEvents)
{
    // The server sends the headers and half the body, then waits.
    server.files().stallNext(MENU);
    // Clears the queue from inside the handler of the transfer being cleared, while its body is
    // only half sent.
    onEvent = [this](const Seen& event) {
        if (event.type == DownloadEvent::STATUS)
            downloads.clear();
    };
    downloads.load({item(MENU, "accountData"), item(THEME, "themeData")});
    ASSERT_TRUE(waitFor(DownloadEvent::STATUS, 1));
    // Left in place, the hook would also clear the download started at the end of this test as
    // soon as its status arrived.
    onEvent = nullptr;
    // Any event that the cleared transfer still sends after the release would raise this count.
    const qsizetype seenAtClear = seen.size();
    server.files().releaseStalled();
    QTest::qWait(200);
    EXPECT_EQ(seen.size(), seenAtClear);
    EXPECT_TRUE(downloads.stack().isEmpty());
    EXPECT_EQ(server.files().fetchCount(THEME), 0);

    downloads.load({item(THEME, "themeData")});
    EXPECT_TRUE(downloads.isProcessing());
    ASSERT_TRUE(waitFor(DownloadEvent::COMPLETE, 1));
    EXPECT_EQ(ofType(DownloadEvent::COMPLETE).first().data.value("request").toMap().value("kind"),
              "themeData");
}

TEST_F(DownloadManagerTest, LoadFromACompleteHandlerStartsAfterItOnce)
{
    struct Row
    {
        const char* name;
        bool clearFirst;
    };
    const Row rows[] = {{"load", false}, {"clear, then load", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        // The row's name serves as the kind, so the item differs from the menu and from the other
        // row's item.
        const QVariantMap theme = item(THEME, row.name);
        onEvent = [&](const Seen& event) {
            // The theme's own completion must not load it again, or the test would never come to
            // rest.
            if (event.type != DownloadEvent::COMPLETE || event.data.value("request").toMap() == theme)
                return;
            if (row.clearFirst)
                downloads.clear();
            downloads.load({theme});
            // While its completion is being handled, the menu has already left the stack, so only
            // the new item is there whether or not the handler cleared first.
            EXPECT_EQ(downloads.stack(), QList<QVariantMap>{theme});
        };
        // The server's count runs on through both rows, so each row compares with its own starting
        // value. One more fetch shows that the load from the handler was not started twice.
        const int fetchesBefore = server.files().fetchCount(THEME);
        downloads.load({item(MENU, "accountData")});
        ASSERT_TRUE(waitFor(DownloadEvent::COMPLETE, 2));
        QTest::qWait(100);
        EXPECT_EQ(ofType(DownloadEvent::COMPLETE).size(), 2);
        EXPECT_EQ(ofType(DownloadEvent::COMPLETE).last().data.value("request").toMap(), theme);
        EXPECT_EQ(server.files().fetchCount(THEME), fetchesBefore + 1);
        // The hook refers to row and theme, which end with this pass of the loop, so it must go
        // before they do.
        onEvent = nullptr;
    }
}

TEST_F(DownloadManagerTest, EmptyLoadOnAnIdleQueueStartsNothing)
{
    downloads.load({});
    EXPECT_EQ(downloads.total(), 0);
    EXPECT_FALSE(downloads.isProcessing());
    QTest::qWait(50);
    EXPECT_TRUE(seen.isEmpty());
}
