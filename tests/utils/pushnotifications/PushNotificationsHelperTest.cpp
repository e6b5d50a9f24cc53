/*
 * Drives the push helper with a simulated push service and permission checker, and records what it
 * asks of the server and what it puts on the event bus. A test first sets the permission, the
 * factory or the failure flag, then calls makeHelper, because construction already checks the
 * permission and may register. Delivered notifications are handled at once, while registration
 * answers arrive through the event loop and have to be waited for. The services, the device data
 * and the dispatcher are process-wide and are therefore reset around each test.
 */
#include "utils/pushnotifications/PushNotificationsHelper.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocalPushService.h"
#include "support/Wait.h"
#include "utils/MainDispatcher.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using app::PushNotificationsHelper;
using platform::DeviceServices;
using platform::LocalPushService;
using platform::Permission;
using platform::PermissionStatus;
using platform::SimulatedPermissionChecker;

namespace {

class NullLogger : public app::ILogger
{
public:
    void log(const QString&, const QString&) override {}
};

class PushNotificationsHelperTest : public testing::Test
{
protected:
    // The dispatcher is reset before the recording listener is added, as the reset would drop it.
    // The factory reads registrationFails when it runs, so a test has to set the flag before
    // makeHelper. Ownership of the service passes to the caller of the factory; push only observes
    // it.
    void SetUp() override
    {
        SimulatedPermissionChecker::resetSystem();
        common::Device::reset();
        app::MainDispatcher::reset();
        app::MainDispatcher::init(common::CustomEvent::EVENT, [this](const common::CustomEvent& event) {
            dispatched.append(event.data());
        });
        DeviceServices::setPushServiceFactory([this] {
            auto service = std::make_unique<LocalPushService>();
            service->setRegistrationFails(registrationFails);
            push = service.get();
            return service;
        });
    }

    // The helper goes first, before the services it uses are reset. The listener and the factory
    // capture this fixture, so neither may outlive it.
    void TearDown() override
    {
        helper.reset();
        DeviceServices::reset();
        SimulatedPermissionChecker::resetSystem();
        app::MainDispatcher::reset();
        common::Device::reset();
    }

    // Not part of SetUp, because the constructor acts on whatever permission and service it finds.
    // Each server request is recorded as one line of text, such as GetDetails 7 1 for id 7 and
    // type 1, so that a whole sequence compares as a list.
    void makeHelper()
    {
        helper = std::make_unique<PushNotificationsHelper>(
            &logger, PushNotificationsHelper::Requests{
                         [this](const QString& token, int status) {
                             sent << QString("Register %1 %2").arg(token).arg(status);
                         },
                         [this](const QString& id, int type) {
                             sent << QString("GetDetails %1 %2").arg(id).arg(type);
                         },
                         [this](const QString& id) { sent << QString("GetLoyaltyDetails %1").arg(id); }});
    }

    // Runs the event loop until at least count requests are recorded, and returns false once the
    // time limit is reached.
    bool waitForSent(qsizetype count)
    {
        return QTest::qWaitFor([&] { return sent.size() >= count; }, testkit::WAIT_LIMIT_MS);
    }

    // Lets an answer already on its way arrive.
    static void settle()
    {
        // Several rounds, so that an event posted while another is handled gets its turn too.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    NullLogger logger;
    // Read by the factory; a change after makeHelper has no effect on the service already built.
    bool registrationFails = false;
    // Not owned, and null until the factory has run.
    LocalPushService* push = nullptr;
    std::unique_ptr<PushNotificationsHelper> helper;
    QStringList sent;
    QList<QVariantMap> dispatched;
};

const QString REVIEW = R"({"documentType": 8, "params": "review_123"})";

} // namespace

// Type 1024 asks for loyalty details, type 8 goes to the bus as a review, and other types ask for
// details with id and type. Opening a notification acts on it in the foreground and the
// background; one merely received in the background is ignored, except for type 1. Numbers may
// come as texts. A zero, empty or null id, a zero or absent type and a payload that isn't JSON
// lead to nothing.
TEST_F(PushNotificationsHelperTest, NotificationsByTypeDeliveryAndAppState)
{
    struct Case
    {
        QString payload;
        LocalPushService::Delivery delivery;
        bool foreground;
        QStringList requests;
        bool review;
    };
    using D = LocalPushService::Delivery;
    const QString bonus = R"({"documentType": 1024, "params": 55})";
    const QString fullPage = R"({"documentType": 1, "params": "7"})";
    const QString news = R"({"documentType": 16, "params": 9})";
    const QString other = R"({"documentType": 4, "params": "a1"})";
    const Case cases[] = {
        {bonus, D::Received, true, {"GetLoyaltyDetails 55"}, false},
        {bonus, D::Received, false, {}, false},
        {bonus, D::Opened, false, {"GetLoyaltyDetails 55"}, false},
        {fullPage, D::Received, true, {"GetDetails 7 1"}, false},
        {fullPage, D::Received, false, {"GetDetails 7 1"}, false},
        {fullPage, D::Opened, false, {"GetDetails 7 1"}, false},
        {REVIEW, D::Received, true, {}, true},
        {REVIEW, D::Received, false, {}, false},
        {REVIEW, D::Opened, false, {}, true},
        {REVIEW, D::Opened, true, {}, true},
        {news, D::Received, true, {"GetDetails 9 16"}, false},
        {news, D::Received, false, {}, false},
        {news, D::Opened, true, {"GetDetails 9 16"}, false},
        {other, D::Received, true, {"GetDetails a1 4"}, false},
        {other, D::Received, false, {}, false},
        {other, D::Opened, false, {"GetDetails a1 4"}, false},
        {R"({"documentType": "1024", "params": "56"})", D::Opened, false, {"GetLoyaltyDetails 56"}, false},
        {R"({"documentType": 16, "params": 0})", D::Opened, true, {}, false},
        {R"({"documentType": 16, "params": ""})", D::Opened, true, {}, false},
        {R"({"documentType": 16, "params": null})", D::Opened, true, {}, false},
        {R"({"documentType": 0, "params": "5"})", D::Opened, true, {}, false},
        {R"({"params": "5"})", D::Opened, true, {}, false},
        {"not json", D::Opened, true, {}, false},
        {"", D::Received, true, {}, false},
    };
    // Denied permission keeps the helper from registering, so no Register line mixes with the
    // requests compared below.
    SimulatedPermissionChecker::setSystemStatus(Permission::Notifications, PermissionStatus::Denied);
    makeHelper();
    for (const Case& c : cases) {
        // Both records are emptied for each case, since one helper serves the whole table.
        sent.clear();
        dispatched.clear();
        push->deliver(c.delivery, c.payload, c.foreground);
        const QString name = QString("%1 %2 %3").arg(c.payload).arg(int(c.delivery)).arg(c.foreground);
        EXPECT_EQ(sent, c.requests) << qPrintable(name);
        EXPECT_EQ(dispatched.size(), c.review ? 1 : 0) << qPrintable(name);
    }
}

TEST_F(PushNotificationsHelperTest, ReviewReachesTheBusWithThePayload)
{
    makeHelper();
    push->deliver(LocalPushService::Delivery::Received, REVIEW, true);
    ASSERT_EQ(dispatched.size(), 1);
    // The parsed payload travels whole under pmd, with the type still a number.
    EXPECT_EQ(dispatched[0],
              QVariantMap({{"screen", "orderReviewPopup"},
                           {"operation", "add"},
                           {"pmd", QVariantMap{{"documentType", 8}, {"params", "review_123"}}}}));
}

TEST_F(PushNotificationsHelperTest, AuthorisedDeviceRegistersAndReportsItsToken)
{
    makeHelper();
    EXPECT_EQ(helper->authorisationStatus(), "authorised");
    EXPECT_TRUE(push->isSetUp());
    // The token comes through the event loop, so it can be read from Device only after this wait.
    ASSERT_TRUE(waitForSent(1));
    const QString token = common::Device::gcmToken();
    EXPECT_TRUE(token.startsWith("local-"));
    // Status 1 goes with a token that was obtained.
    EXPECT_EQ(sent, QStringList{"Register " + token + " 1"});

    // Back in the foreground the shell registers again.
    helper->registerDevice();
    ASSERT_TRUE(waitForSent(2));
    EXPECT_EQ(sent[1], "Register " + token + " 1");
}

TEST_F(PushNotificationsHelperTest, FailedRegistrationReportsStatusTwoAndKeepsTheOldToken)
{
    common::Device::setGcmToken("earlier");
    registrationFails = true;
    makeHelper();
    ASSERT_TRUE(waitForSent(1));
    // Two spaces, because the token between them is empty: a failure reports status 2 without the
    // stored token, which stays as it was.
    EXPECT_EQ(sent, QStringList{"Register  2"});
    EXPECT_EQ(common::Device::gcmToken(), "earlier");
}

TEST_F(PushNotificationsHelperTest, PermissionIsAskedWhenUndecidedAndAGrantRegisters)
{
    SimulatedPermissionChecker::setSystemStatus(Permission::Notifications, PermissionStatus::NotDetermined);
    makeHelper();
    // Read before the event loop has run, so the answer to the request isn't in yet; the wait
    // below lets the grant arrive and lead to the registration.
    EXPECT_EQ(helper->authorisationStatus(), "unknown");
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Notifications), 1);
    ASSERT_TRUE(waitForSent(1));
    EXPECT_TRUE(sent[0].endsWith(" 1"));
}

TEST_F(PushNotificationsHelperTest, DeniedPushNeitherAsksNorRegisters)
{
    SimulatedPermissionChecker::setSystemStatus(Permission::Notifications, PermissionStatus::Denied);
    makeHelper();
    // An explicit call must be as quiet as the construction.
    helper->registerDevice();
    EXPECT_EQ(helper->authorisationStatus(), "denied");
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Notifications), 0);
    // The absence of a request means something only after late answers have had their chance to
    // arrive.
    settle();
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(PushNotificationsHelperTest, WithoutAPushServiceNothingIsSetUp)
{
    // Replaces the factory from SetUp before the helper is built, so push stays null here.
    DeviceServices::setPushServiceFactory([] { return nullptr; });
    makeHelper();
    EXPECT_FALSE(helper->isSupported());
    EXPECT_EQ(helper->authorisationStatus(), "unknown");
    // Without a service these calls must do nothing: no permission request, no registration and no
    // crash.
    helper->requestAuthorisation();
    helper->registerDevice();
    helper->setBadgeNumber(3);
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Notifications), 0);
    settle();
    EXPECT_TRUE(sent.isEmpty());
}
