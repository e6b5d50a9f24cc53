/*
 * Checks how delivered notices queue up and appear one at a time. Waiting notices are kept in
 * User::notifications(), and whatever is on show holds the single slot of
 * User::currentNotification(), which keeps the next one back until it is free. The tests feed the
 * queue through scripted GetDetails answers and close each alert or pop-up to let it move on.
 */
#include "app/DispatchFixture.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/PopupFactories.h"
#include "data/User.h"
#include "support/KeyInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

#include <QJsonArray>

using app::ApiRequests;
using app::Screens;
using app::User;
using common::LocaleManager;

namespace {

// The kind is a QJsonValue, so that a test can send it as a number or as a string such as "256".
// An empty text makes the alert fall back to the message.
QJsonObject notice(const QJsonValue& kind, const QString& title, const QString& text = {},
                   const QString& message = {})
{
    return {{"documentType", kind}, {"title", title}, {"text", text}, {"message", message}};
}

class NotificationQueueTest : public DispatchFixture
{
protected:
    // The app's start registers the real pop-up; the queue's tests look at what it was opened
    // with.
    void startAtMain()
    {
        DispatchFixture::startAtMain();
        app::PopupFactories::add(Screens::POPUP_BONUS, [](const QVariant& notification) {
            return new StandInPopup(Screens::POPUP_BONUS, notification);
        });
    }
    void TearDown() override
    {
        app::PopupFactories::reset();
        DispatchFixture::TearDown();
    }

    // The server answers the next details request with these notifications.
    void deliver(const QJsonArray& notifications, const QString& code = QStringLiteral("nfc_600"))
    {
        server.script("NotificationController", "GetDetails",
                      demo::Answer::reply(code, QJsonObject{{"items", notifications}}));
        ApiRequests::getDetails("1", 4);
        ASSERT_TRUE(settle());
    }

    void closeWithItsButton()
    {
        pressAlertButton(LocaleManager::getTranslate("ALERT_BUTTON_DESTROY"));
        // Time has to pass for the alert to close and free the slot before the next notice can be
        // looked for.
        advance(0.4);
    }
};

} // namespace

TEST_F(NotificationQueueTest, MessageKindsShowAsAlertsOfTheirOwnTextsAndOtherKindsAreDropped)
{
    startAtMain();
    // 1, 4, 16 and 256 are shown, the last also when it comes as a string. The kind is compared
    // whole, not bit by bit: 3 is dropped although it contains the bit of 1.
    const struct
    {
        QJsonValue kind;
        bool shown;
    } kinds[] = {{1, true},   {2, false},   {4, true},     {8, false},   {16, true},    {32, false},
                 {64, false}, {128, false}, {256, true},   {512, false}, {2048, false}, {4096, false},
                 {3, false},  {0, false},   {"256", true}, {"x", false}};
    for (const auto& row : kinds) {
        const QString title = "Kind " + row.kind.toVariant().toString();
        deliver({notice(row.kind, title, "Text of " + title)});
        const QStringList expected = row.shown ? QStringList{title} : QStringList{};
        ASSERT_EQ(alertTitles(), expected) << title.toStdString();
        // The list is empty in both cases: a dropped notice does not stay in it, and a shown one
        // has already left it for the slot.
        EXPECT_TRUE(User::notifications().isEmpty()) << title.toStdString();
        if (row.shown) {
            EXPECT_EQ(alertTexts(), QStringList{"Text of " + title});
            EXPECT_EQ(alertButtons(), QStringList{LocaleManager::getTranslate("ALERT_BUTTON_DESTROY")});
            // Closing frees the slot for the next row; an alert left open would hold back each
            // later kind.
            closeWithItsButton();
        }
        EXPECT_EQ(User::currentNotification(), nullptr) << title.toStdString();
    }
}

TEST_F(NotificationQueueTest, QueuedNoticesShowOneAfterTheOtherAndDroppedOnesDoNotStopTheWalk)
{
    startAtMain();
    // Of the four, 2048 and 32 are dropped and 256 and 4 become alerts. A dropped kind stands
    // before each shown one, so the walk has to get past both.
    deliver({notice(2048, "A link"), notice(256, "<b>Order</b> is ready", "", "Collect it at the counter"),
             notice(32, "A section"), notice(4, "Second")});
    // The server's texts are shown as they came, never read as markup.
    EXPECT_EQ(alertTitles(), QStringList{"<b>Order</b> is ready"});
    EXPECT_EQ(alertTexts(), QStringList{"Collect it at the counter"}) << "the message when there is no text";
    advance(0.35);
    stage.savePng("notification-alert");

    // Arrives while the first alert is open and "Second" still waits, so it must come out last.
    deliver({notice(1, "Third")});
    EXPECT_EQ(alertTitles(), QStringList{"<b>Order</b> is ready"}) << "a new notice waits its turn";

    closeWithItsButton();
    EXPECT_EQ(alertTitles(), QStringList{"Second"});
    closeWithItsButton();
    EXPECT_EQ(alertTitles(), QStringList{"Third"});
    closeWithItsButton();
    EXPECT_TRUE(alertTitles().isEmpty());
    EXPECT_EQ(User::currentNotification(), nullptr);
}

TEST_F(NotificationQueueTest, PointsShowTheBonusPopupAskTheHistoryAndHoldTheQueueUntilItCloses)
{
    startAtMain();
    signIn();
    open(Screens::BROWSER);
    // Counted after the sign-in and before the points are asked for, so that the differences below
    // belong to this one answer.
    const qsizetype histories = server.log().of("LoyaltyController", "GetTransactions").size();
    const qsizetype profiles = server.log().of("ProfileController", "GetProfile").size();

    ApiRequests::getLoyaltyDetails("7");
    ASSERT_TRUE(settle());
    const QList<StandInPopup*> bonus = popUps<StandInPopup>();
    ASSERT_EQ(bonus.size(), 1);
    EXPECT_EQ(bonus.first()->argument.toJsonObject().value("value"), 50);
    EXPECT_EQ(User::currentNotification(), bonus.first());
    EXPECT_EQ(probe()->popupChecks, 1) << "the page shows a still picture under the pop-up";
    // Asked by the queue, by the answer and by the profile that the answer asks again.
    EXPECT_EQ(server.log().of("LoyaltyController", "GetTransactions").size(), histories + 3);
    EXPECT_EQ(server.log().of("ProfileController", "GetProfile").size(), profiles + 1);

    deliver({notice(16, "News")});
    EXPECT_TRUE(alertTitles().isEmpty()) << "the bonus pop-up holds the queue";
    // The back key closes the bonus pop-up, and with the slot free the waiting "News" comes up
    // without another delivery.
    testkit::pressBack(stage.stage());
    advance(0.4);
    EXPECT_TRUE(popUps<StandInPopup>().isEmpty());
    EXPECT_EQ(alertTitles(), QStringList{"News"});
}

TEST_F(NotificationQueueTest, NoticesWaitWhileAnotherPartHoldsTheSlot)
{
    startAtMain();
    QObject holder;
    // Any QObject can hold the slot, even one that shows nothing. This one lives on the stack, so
    // the slot is cleared below before the test ends.
    User::setCurrentNotification(&holder);
    deliver({notice(4, "Waiting")});
    EXPECT_TRUE(alertTitles().isEmpty());
    EXPECT_EQ(User::notifications().size(), 1);

    User::setCurrentNotification(nullptr);
    // An empty delivery adds no notice, but it makes the app look at its queue again now that the
    // slot is free.
    deliver({});
    EXPECT_EQ(alertTitles(), QStringList{"Waiting"}) << "the next call shows the queue";
}
