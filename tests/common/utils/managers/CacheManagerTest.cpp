/*
 * Loads pictures from the fixture's file server through CacheManager and checks who is told, in
 * what order and after how many fetches. Asker objects are handed to addLoad as waiters and sort
 * the CACHE events they receive into progress and ends. The server's fetch counts show whether a
 * picture came from the cache or the network, and its stall switch keeps a transfer open while a
 * test clears or restarts the queue. The cache is static, so each test has to leave it empty.
 */
#include "common/utils/managers/CacheManager.h"

#include "common/events/CustomEvent.h"
#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/ImageLoader.h"
#include "support/DemoServerFixture.h"
#include "support/Wait.h"

#include <QTest>

using common::CacheManager;
using common::CustomEvent;

namespace {

// A display object that asks for pictures and keeps the cache events it gets.
class Asker : public platform::DisplayObject
{
public:
    explicit Asker(QString name) : mName(std::move(name))
    {
        addEventListener(CustomEvent::CACHE, this, [this](platform::Event& event) {
            const QVariantMap data = event.data().toMap();
            // Progress and end events share one type; only an end carries a result, whether the
            // load succeeded or failed.
            if (!data.contains("result")) {
                progress.append(data);
                return;
            }
            ends.append(data);
            if (endLog)
                endLog->append(mName);
        });
    }

    QList<QVariantMap> ends;
    QList<QVariantMap> progress;
    // Several askers can point to one list, which then records the order in which they ended. Null
    // means that no order is kept.
    QStringList* endLog = nullptr;

private:
    QString mName;
};

class CacheManagerTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        server.files().setFolder(OVL_FIXTURES_DIR "/pictures");
    }
    void TearDown() override
    {
        // Pictures and waiters would otherwise outlive the test: the next one could find its
        // picture cached and count no fetch.
        CacheManager::clear();
        DemoServerFixture::TearDown();
    }

    // Returns true once each asker has at least the given number of ends. Extra ends pass as well,
    // so callers that need an exact number check the size afterwards. Returns false when the time
    // limit runs out.
    static bool waitForEnds(const QList<Asker*>& askers, qsizetype count = 1)
    {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(askers.begin(), askers.end(),
                                   [&](Asker* a) { return a->ends.size() >= count; });
            },
            testkit::WAIT_LIMIT_MS);
    }
};

} // namespace

TEST_F(CacheManagerTest, WaitersOnOneAddressShareOneFetch)
{
    const QString dot = server.fileUrl("dot.png");
    Asker a("a"), b("b"), c("c");
    QStringList endOrder;
    for (Asker* asker : {&a, &b, &c}) {
        CacheManager::addLoad(dot, asker);
        // Setting the log after addLoad loses nothing: the picture is not cached yet, so its end
        // can only come once the event loop runs.
        asker->endLog = &endOrder;
    }
    EXPECT_TRUE(CacheManager::isLoading(dot));
    ASSERT_TRUE(waitForEnds({&a, &b, &c}));
    // Leaves time for a surplus fetch or a second end to show up before the counts are checked.
    QTest::qWait(50);

    EXPECT_EQ(server.files().fetchCount("dot.png"), 1);
    for (Asker* asker : {&a, &b, &c}) {
        ASSERT_EQ(asker->ends.size(), 1);
        EXPECT_EQ(asker->ends.first(), (QVariantMap{{"result", CacheManager::CACHED}, {"source", dot}}));
        ASSERT_FALSE(asker->progress.isEmpty());
        EXPECT_EQ(asker->progress.last().value("source"), dot);
        EXPECT_DOUBLE_EQ(asker->progress.last().value("fileProgress").toDouble(), 1.0);
    }
    // The request that loaded first, then the other waiters from the last one.
    EXPECT_EQ(endOrder, (QStringList{"a", "c", "b"}));
    EXPECT_FALSE(CacheManager::isLoading(dot));
    EXPECT_EQ(CacheManager::getBitmap(dot).size(), QSize(16, 16));
}

TEST_F(CacheManagerTest, CachedAddressAnswersBeforeAddLoadReturns)
{
    const QString dot = server.fileUrl("dot.png");
    // A load needs no waiter. As no event can tell of its end, the test polls for the bitmap.
    CacheManager::addLoad(dot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !CacheManager::getBitmap(dot).isNull(); }, 15000));

    Asker late("late");
    CacheManager::addLoad(dot, &late);
    // No event loop runs between the call and this check, so the end must have been delivered
    // inside addLoad.
    ASSERT_EQ(late.ends.size(), 1);
    EXPECT_EQ(late.ends.first().value("result").toInt(), CacheManager::CACHED);
    EXPECT_FALSE(CacheManager::isLoading(dot));
    EXPECT_EQ(server.files().fetchCount("dot.png"), 1);

    // Nothing happens for an empty address.
    CacheManager::addLoad("", &late);
    EXPECT_FALSE(CacheManager::isLoading(""));
    EXPECT_EQ(late.ends.size(), 1);
}

TEST_F(CacheManagerTest, FailedLoadAnswersOnlyItsRequestAndIsTriedAgainForTheNext)
{
    struct Row
    {
        const char* name;
        QString file;
    };
    const Row rows[] = {
        {"no picture", "not-a-picture.png"},
        {"broken picture", "broken.png"},
        {"past the decoded size limit", "huge.png"},
        {"HTTP 404", "missing.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString address = server.fileUrl(row.file);
        Asker a("a"), b("b");
        CacheManager::addLoad(address, &a);
        CacheManager::addLoad(address, &b);
        ASSERT_TRUE(waitForEnds({&a, &b}));
        QTest::qWait(50);
        // A failure ends only the request that was fetched; the address is then fetched again for
        // the next waiter. Two askers therefore cost two fetches, where a success would have
        // served both with one.
        EXPECT_EQ(server.files().fetchCount(row.file), 2);
        for (Asker* asker : {&a, &b}) {
            ASSERT_EQ(asker->ends.size(), 1);
            EXPECT_EQ(asker->ends.first(),
                      (QVariantMap{{"result", CacheManager::FAILED}, {"source", address}}));
        }
        EXPECT_TRUE(CacheManager::getBitmap(address).isNull());
    }
}

TEST_F(CacheManagerTest, RefusedAddressFailsLaterWithoutAFetch)
{
    // One address for each refused kind: a local file, plain http to a host other than loopback,
    // and ftp on loopback.
    for (const QString address :
         {"file:///etc/hostname", "http://cdn.example/dot.png", "ftp://127.0.0.1/dot.png"}) {
        SCOPED_TRACE(address.toStdString());
        Asker asker("a");
        CacheManager::addLoad(address, &asker);
        EXPECT_TRUE(asker.ends.isEmpty()) << "told later, like a failed fetch";
        ASSERT_TRUE(waitForEnds({&asker}));
        EXPECT_EQ(asker.ends.first(), (QVariantMap{{"result", CacheManager::FAILED}, {"source", address}}));
    }
    // The queue goes on with allowed addresses.
    Asker next("next");
    CacheManager::addLoad(server.fileUrl("dot.png"), &next);
    ASSERT_TRUE(waitForEnds({&next}));
    EXPECT_EQ(next.ends.first().value("result").toInt(), CacheManager::CACHED);
}

TEST_F(CacheManagerTest, OneAskerGetsEachAddressOnceAndTellsThemApartBySource)
{
    const QString dot = server.fileUrl("dot.png");
    const QString photo = server.fileUrl("photo.jpg");
    Asker a("a");
    CacheManager::addLoad(dot, &a);
    CacheManager::addLoad(dot, &a);
    CacheManager::addLoad(photo, &a);
    // Three requests give two ends, because the repeated one for the same asker and address is
    // merged with the first.
    ASSERT_TRUE(waitForEnds({&a}, 2));
    QTest::qWait(50);
    ASSERT_EQ(a.ends.size(), 2);
    EXPECT_EQ(a.ends[0].value("source"), dot);
    EXPECT_EQ(a.ends[1].value("source"), photo);
    EXPECT_EQ(server.files().fetchCount("dot.png"), 1);
    EXPECT_EQ(CacheManager::getBitmap(photo).size(), QSize(40, 30));
}

TEST_F(CacheManagerTest, ClearWhileLoadingSilencesEveryWaiter)
{
    const QString dot = server.fileUrl("dot.png");
    // Stalling keeps the transfer unfinished, so that clear meets a load in progress.
    server.files().stallNext("dot.png");
    Asker a("a");
    CacheManager::addLoad(dot, &a);
    // Textures are put in by both routes, so that the checks after clear cover hasTexture as well
    // as the image loader's own cache.
    CacheManager::addTexture(dot, platform::Texture(QPixmap(4, 4)));
    CacheManager::textureCache().insert(dot, platform::Texture(QPixmap(4, 4)));
    // Clearing before the server has seen the fetch would not test a running transfer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.files().fetchCount("dot.png") == 1; }, 15000));

    CacheManager::clear();
    // Lets the old transfer go on after the clear; an answer that still reached the cache would
    // show as an end or a bitmap within the wait.
    server.files().releaseStalled();
    QTest::qWait(300);
    EXPECT_TRUE(a.ends.isEmpty());
    EXPECT_FALSE(CacheManager::isLoading(dot));
    EXPECT_TRUE(CacheManager::getBitmap(dot).isNull());
    EXPECT_FALSE(CacheManager::hasTexture(dot));
    EXPECT_FALSE(platform::ImageLoader::textureCache().contains(dot));

    // The cache works again after it.
    CacheManager::addLoad(dot, &a);
    ASSERT_TRUE(waitForEnds({&a}));
    EXPECT_EQ(a.ends.first().value("result").toInt(), CacheManager::CACHED);
}

TEST_F(CacheManagerTest, RestartLoadFetchesTheFirstRequestAgain)
{
    const QString dot = server.fileUrl("dot.png");
    // Only the next fetch stalls, so the one made by the restart can finish while the first is
    // still stuck.
    server.files().stallNext("dot.png");
    Asker a("a");
    CacheManager::addLoad(dot, &a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.files().fetchCount("dot.png") == 1; }, 15000));

    CacheManager::restartLoad();
    ASSERT_TRUE(waitForEnds({&a}));
    // Released only after the restarted load has ended: the abandoned transfer must not give the
    // asker a second end. The count of two is the stalled fetch plus its repeat.
    server.files().releaseStalled();
    QTest::qWait(100);
    EXPECT_EQ(server.files().fetchCount("dot.png"), 2);
    ASSERT_EQ(a.ends.size(), 1);
    EXPECT_EQ(a.ends.first().value("result").toInt(), CacheManager::CACHED);
}
