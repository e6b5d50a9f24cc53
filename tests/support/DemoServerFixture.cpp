/*
 * Starts a demo server for each test, points the transport at it and sorts what the transport
 * reports into two lists. Connectivity reports are kept apart so that waitForOutcomes() counts
 * only the outcomes of calls.
 */
#include "support/DemoServerFixture.h"

#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/RequestManager.h"

#include <QTest>

void DemoServerFixture::SetUp()
{
    ASSERT_NE(server.listen(0), 0);
    common::ApiManager::reset();
    common::RequestManager::clear();
    common::ApiManager::init(server.apiUrl(), server.pingUrl());
    common::ApiManager::setCallbackListener([this](const common::ApiEvent& event) {
        if (event.type == common::ApiEvent::INTERNET_CONNECTION) {
            connectivity.append(event);
            return;
        }
        outcomes.append(event);
        if (onOutcome)
            onOutcome(event);
    });
}

void DemoServerFixture::TearDown()
{
    common::ApiManager::reset();
    common::RequestManager::clear();
}

bool DemoServerFixture::waitForOutcomes(qsizetype count, int timeoutMs)
{
    // The count is a total since the test began: to wait for one more outcome, read
    // outcomes.size() before the call and pass that plus one.
    return QTest::qWaitFor([&] { return outcomes.size() >= count; }, timeoutMs);
}
