#pragma once

#include "common/events/ApiEvent.h"

namespace app {

class AnswerDispatcher;
class AnswerMessages;
class NotificationQueue;
class ScreenStack;

// The answers about the guest: sign-in by SMS code, the profile, the saved lists (orders,
// favourites, addresses), the points and the outside loyalty balance, the details of push
// notifications (into the notification queue) and a call-back request sent from a product.
// Each stores what it brings, shows its toast or alert and asks for what follows.
class AccountAnswers
{
public:
    // Of a points history, what the app keeps and the screens get.
    static constexpr int MAX_LOYALTY_HISTORY = 30;

    AccountAnswers(ScreenStack& screens, AnswerMessages& messages, NotificationQueue& notifications);

    void install(AnswerDispatcher& answers);

private:
    void installSignIn(AnswerDispatcher& answers);
    void installProfile(AnswerDispatcher& answers);
    void installLists(AnswerDispatcher& answers);
    void installLoyalty(AnswerDispatcher& answers);
    void installNotifications(AnswerDispatcher& answers);

    void signedIn(const common::ApiEvent& event);
    void callbackSent();

    ScreenStack& mScreens;
    AnswerMessages& mMessages;
    NotificationQueue& mNotifications;
};

} // namespace app
