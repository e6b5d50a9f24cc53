/*
 * Checks the static registry in which RequestManager keeps a record for each request under its
 * uid, with a type and a state. A request enters by registration, changes state by uid, and leaves
 * by uid or by type; lookups by uid and by the pair of names read the same records. The fixture
 * empties the registry around each test because it is shared.
 */
#include "common/utils/managers/RequestManager.h"

#include <gtest/gtest.h>

using common::RequestManager;
using common::RequestModel;

class RequestManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { RequestManager::clear(); }
    void TearDown() override { RequestManager::clear(); }
};

TEST_F(RequestManagerTest, RegisteringAKnownUidKeepsItsRecordAndState)
{
    const auto request = RequestModel::create("OrderController", "CreateOrder", {}, true);
    RequestManager::registerRequest(request);
    RequestManager::setRecordState(request->uid, "stateWaitingForRefresh");
    // The second registration brings the type "other", yet the record keeps its empty type and the
    // state set in between; a repeat must not undo progress.
    RequestManager::registerRequest(request, {}, "other");

    ASSERT_EQ(RequestManager::requests().size(), 1);
    const auto* record = RequestManager::getRecord(request->uid);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->state, "stateWaitingForRefresh");
    EXPECT_EQ(record->type, "");
    EXPECT_EQ(record->requestMethod, "POST");
    EXPECT_EQ(RequestManager::getRequest(request->uid), request);
}

TEST_F(RequestManagerTest, UnknownUidsChangeNothing)
{
    const auto request = RequestModel::create("A", "B", {}, false);
    RequestManager::registerRequest(request);
    // Setting a state for an unknown uid must not create a record, and the known one must stay
    // untouched.
    RequestManager::setRecordState("unknown", "stateWaitingForRefresh");
    RequestManager::remove("unknown");
    EXPECT_EQ(RequestManager::requests().size(), 1);
    EXPECT_EQ(RequestManager::getRecord(request->uid)->state, "");
    EXPECT_EQ(RequestManager::getRecord("unknown"), nullptr);
    EXPECT_EQ(RequestManager::getRequest("unknown"), nullptr);
}

TEST_F(RequestManagerTest, CheckRequestFindsInFlightAndParkedRecordsByExactNames)
{
    const auto addresses = RequestModel::create("ClientUserService", "GetAddresses", {}, true);
    RequestManager::registerRequest(addresses);
    EXPECT_EQ(RequestManager::checkRequest("ClientUserService", "GetAddresses"), addresses->uid);
    RequestManager::setRecordState(addresses->uid, "stateWaitingForRefresh");
    EXPECT_EQ(RequestManager::checkRequest("ClientUserService", "GetAddresses"), addresses->uid);
    // Names are compared with their case, and a miss gives a null string, which callers can tell
    // from a uid.
    EXPECT_TRUE(RequestManager::checkRequest("ClientUserService", "getaddresses").isNull());
    RequestManager::remove(addresses->uid);
    EXPECT_TRUE(RequestManager::checkRequest("ClientUserService", "GetAddresses").isNull());
}

TEST_F(RequestManagerTest, RemoveByTypeDropsOneRecord)
{
    RequestManager::registerRequest(RequestModel::create("A", "B", {}, false), {}, "list");
    RequestManager::registerRequest(RequestModel::create("A", "C", {}, false), {}, "list");
    RequestManager::registerRequest(RequestModel::create("A", "D", {}, false));
    // Two records carry the type "list" but only one goes, so three become two; which of them goes
    // is left open here.
    RequestManager::removeByType("list");
    EXPECT_EQ(RequestManager::requests().size(), 2);
    RequestManager::removeByType("none");
    EXPECT_EQ(RequestManager::requests().size(), 2);
}
