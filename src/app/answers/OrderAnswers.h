#pragma once

#include "common/events/ApiEvent.h"

#include <QJsonObject>

namespace app {

class AnswerDispatcher;
class AnswerMessages;
class OrderRoad;
class ScreenStack;

// The answers on the road of an order: the check, the order created, the pick-up slot checked
// again, the bank's payment state and page, the switch to cash, the saved bank cards, an order's
// details and its review. They open the check, the order details or the payment page, end the
// road (cart emptied, back to the first screen) or offer a way out by an alert.
class OrderAnswers
{
public:
    OrderAnswers(ScreenStack& screens, AnswerMessages& messages, OrderRoad& road);

    void install(AnswerDispatcher& answers);

    // The info pop-up with the reasons of a refused check or order ("errors" of the data); nothing
    // without reasons.
    void showOrderErrorsFor(const QJsonObject& data);

private:
    void installCheckAndOrder(AnswerDispatcher& answers);
    void installPayment(AnswerDispatcher& answers);

    void checkCreated(const common::ApiEvent& event);
    void orderCreated(const common::ApiEvent& event);
    void timeGrid(const common::ApiEvent& event);
    // Whether the chosen pick-up slot is still free in the grid; nothing without a chosen slot
    // or without its day in the grid.
    void slotTaken();
    void paymentInfo(const common::ApiEvent& event);
    // The payment state asked after the bank's page reached its success address: only a paid
    // order (status 0) ends the road; anything else offers the ways out.
    void paymentConfirmation(const QJsonObject& data);
    void paymentPage(const common::ApiEvent& event);
    void orderDetails(const common::ApiEvent& event);
    // The review pop-ups of the order an accepted review named close: the one sent, and any
    // other open for that order.
    void closeReviews(const common::ApiEvent& event);

    ScreenStack& mScreens;
    AnswerMessages& mMessages;
    OrderRoad& mRoad;
};

} // namespace app
