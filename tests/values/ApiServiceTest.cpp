/*
 * Compares the service and controller names with literal texts, letter case included, so that a
 * changed constant fails here.
 */
#include "values/ApiService.h"
#include "values/ApiController.h"

#include <gtest/gtest.h>

using app::ApiController;
using app::ApiService;

TEST(ApiService, WireTextsAsTheServerSpellsThem)
{
    // Some texts do not follow from the constant: ANALYTICS is "AnaliticsService", with an i for
    // the y, and ALFABANK has a capital B inside. NOTIFICATION and ORDER exist in both classes
    // with different texts, so the class in front of the name matters.
    const std::pair<QString, QString> names[] = {
        {ApiService::ALFABANK, "AlfaBankService"},
        {ApiService::ANALYTICS, "AnaliticsService"},
        {ApiService::SBERBANK, "SberbankService"},
        {ApiService::CLIENT_AUTH, "ClientAuthService"},
        {ApiService::CLIENT_USER, "ClientUserService"},
        {ApiService::NOTIFICATION, "NotificationService"},
        {ApiService::ORDER, "OrderService"},
        {ApiService::PAYMENT, "PaymentService"},
        {ApiService::PUSH_MESSAGE, "PushMessageService"},
        {ApiService::POLYGON, "PolygonService"},
        {ApiController::ADDRESS, "AddressController"},
        {ApiController::AUTH, "AuthController"},
        {ApiController::FEEDBACK, "FeedbackController"},
        {ApiController::CLIENT, "ClientController"},
        {ApiController::LOYALTY, "LoyaltyController"},
        {ApiController::NOTIFICATION, "NotificationController"},
        {ApiController::ORDER, "OrderController"},
        {ApiController::OWNER, "OwnerController"},
        {ApiController::PROFILE, "ProfileController"},
    };
    for (const auto& [constant, wire] : names)
        EXPECT_EQ(constant, wire);
}
