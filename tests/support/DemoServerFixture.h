#pragma once

#include "DemoServer.h"
#include "common/events/ApiEvent.h"
#include "support/Wait.h"

#include <QList>

#include <functional>

#include <gtest/gtest.h>

// A test against the demo server: it listens on a free loopback port, the transport points
// at it, and every outcome the transport reports is collected.
class DemoServerFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Waits until that many outcomes of calls (connectivity reports aside) have come.
    bool waitForOutcomes(qsizetype count, int timeoutMs = testkit::WAIT_LIMIT_MS);

    demo::DemoServer server;
    QList<common::ApiEvent> outcomes;
    QList<common::ApiEvent> connectivity;
    // Called with each outcome of a call after it is collected, to play the answer handler.
    std::function<void(const common::ApiEvent&)> onOutcome;
};
