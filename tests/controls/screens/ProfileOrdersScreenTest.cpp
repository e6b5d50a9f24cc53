/*
 * Checks the order history tab in the running app: paging, scrolling, row updates, the empty
 * state, and hiding or reviewing an order from its details. Opening the tab sends the first
 * GetOrders request, and dragging to the end of the list asks for the next page, so the tests
 * steer by the number of calls and read the fields of the last one from the server's log. The
 * orders are held in User, and the tab builds its rows from there. Taps go through tapWhenClear,
 * as a busy box or a toast would catch them. Tests that visit the details fetch the tab again on
 * return.
 */
#include "controls/screens/ProfileOrdersScreen.h"

#include "app/DispatchFixture.h"
#include "common/controls/Area.h"
#include "common/controls/ClBusyLoader.h"
#include "common/controls/ClIndicator.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/DateTime.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/OrderStatusLabel.h"
#include "controls/fragments/MenuScreenEmptyFragment.h"
#include "controls/popups/OrderReviewPopup.h"
#include "controls/renderers/ProfileOrderRenderer.h"
#include "controls/screens/OrderDetailsScreen.h"
#include "controls/screens/ProfileScreen.h"
#include "data/User.h"
#include "models/OrderModel.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <functional>

namespace {

using app::OrderModel;
using app::ProfileOrderRenderer;
using app::ProfileOrdersScreen;
using app::ProfileScreen;
using app::Screens;
using app::User;
using common::LocaleManager;

const QString GET_ORDERS = QStringLiteral("ClientController/GetOrders");
// The demo history's guest, with 120 orders from 270001 (the oldest) to 270120, six hours apart.
const QString WITH_ORDERS = QStringLiteral("1234567890");

// The order history tab in the whole app, against the demo server's history (holder 270).
class ProfileOrdersScreenTest : public DispatchFixture
{
protected:
    // The profile and the order details are both real screens here, so a test can go from a row to
    // its order and back. Signing in is left to the tests, as one of them needs a guest without
    // orders.
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.history"));
        main->navigator()->addScreen(Screens::PROFILE, [] { return new ProfileScreen; });
        main->navigator()->addScreen(Screens::ORDER_DETAILS, [] { return new app::OrderDetailsScreen; });
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        ASSERT_TRUE(settle());
    }

    // The sign-in has to come first. The result is null when the page shown is not the history
    // tab. On the first opening this is also what sends the first request.
    ProfileOrdersScreen* openHistory()
    {
        open(Screens::PROFILE);
        activeScreen<ProfileScreen>()->setCurrentPageIndex(ProfileScreen::ORDERS);
        advance(0.3);
        stage.validate();
        return qobject_cast<ProfileOrdersScreen*>(activeScreen<ProfileScreen>()->activePage());
    }

    // Reads the list's data and not its renderers, so rows outside the view are counted too.
    static QStringList rowIds(ProfileOrdersScreen* tab)
    {
        QStringList ids;
        for (int row = 0; row < tab->list()->dataProvider()->length(); ++row)
            ids.append(tab->list()->dataProvider()->itemAt(row).value<OrderModel>().id);
        return ids;
    }

    // The id must be among the rows. The call scrolls the list, so a test that compares scroll
    // positions reads them afterwards.
    ProfileOrderRenderer* rowOf(ProfileOrdersScreen* tab, const QString& id)
    {
        stage.validate();
        const int row = int(rowIds(tab).indexOf(id));
        platform::List* list = tab->list();
        // At the top of the view, clear of the tab bar.
        list->scrollToPosition(0, std::clamp<qreal>(list->rowBox(row).top() - ProfileOrderRenderer::EDGE, 0,
                                                    list->maxVerticalScrollPosition()));
        stage.validate();
        return qobject_cast<ProfileOrderRenderer*>(tab->list()->rendererAt(row));
    }

    // The guest drags the list's last stretch up to its end.
    void dragToTheEnd(ProfileOrdersScreen* tab)
    {
        stage.validate();
        platform::List* list = tab->list();
        // Starts 60 before the end, or at 0 when the list can scroll less than that. The drag of
        // 120 is longer than what is left, so it reaches the end even if its first part does not
        // scroll.
        list->scrollToPosition(0, std::max<qreal>(list->maxVerticalScrollPosition() - 60, 0));
        testkit::drag(stage.stage(), testkit::centreOf(list), QPointF(0, -120));
        // Back from the elastic edge.
        EXPECT_TRUE(testkit::waitUntil([list] { return !list->isScrolling(); }, WAIT_MS));
    }

    void hideToasts()
    {
        // Time passes after hiding so the toasts are really gone, and the stage is laid out again
        // for the tap or picture that follows.
        for (common::Toast* toast : popUps<common::Toast>())
            toast->hide();
        advance(0.3);
        stage.validate();
    }

    void saveWithoutToasts(const QString& name)
    {
        hideToasts();
        stage.savePng(name);
    }

    // Taps once the busy box of the last request has faded and the toasts have gone, as the
    // guest would wait for them: both take touches.
    void tapWhenClear(platform::DisplayObject* target)
    {
        // Callers pass the result of rowOf straight in, and that may be null. The ASSERT then
        // leaves this helper only, so a caller that has to stop checks HasFatalFailure.
        ASSERT_NE(target, nullptr);
        // The busy box goes by itself and is waited for, while toasts are sent away by hand.
        ASSERT_TRUE(testkit::waitUntil([this] { return popUps<common::ClBusyLoader>().isEmpty(); }, WAIT_MS));
        hideToasts();
        testkit::tap(target);
    }

    // Reads the newest entry of the log, so at least one page must have been asked for before.
    QJsonObject lastPageAsked() const { return server.log().of("ClientController", "GetOrders").last().data; }

    // From the first page of the history, the guest opens the details of order 270113, which
    // the demo server refuses to hide or review, then of 270112, which it hides and reviews.
    // The step acts on the details and leaves them; the history tab is given back after both.
    ProfileOrdersScreen* withRefusedThenAcceptedOrder(
        const std::function<void(app::OrderDetailsScreen* details, bool accepted)>& step)
    {
        signIn(WITH_ORDERS);
        ProfileOrdersScreen* tab = openHistory();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a pointer. For the same reason the failures below are added by hand and followed by a
        // return.
        EXPECT_TRUE(waitForCall(GET_ORDERS));
        EXPECT_TRUE(settle());
        // Both orders are on the first page, in rows 7 and 8 counted from 0, so no further page is
        // needed. The refused one comes first, which shows that a refusal does not spoil the next
        // order.
        for (const auto& [id, accepted] :
             {std::pair{QStringLiteral("270113"), false}, {QStringLiteral("270112"), true}}) {
            SCOPED_TRACE(id.toStdString());
            if (!tab) {
                ADD_FAILURE() << "no history tab";
                return nullptr;
            }
            tapWhenClear(rowOf(tab, id));
            if (!waitForScreen(Screens::ORDER_DETAILS)) {
                ADD_FAILURE() << "the details did not open";
                return nullptr;
            }
            step(activeScreen<app::OrderDetailsScreen>(), accepted);
            // An ASSERT that fails in the step leaves only the step, so its failure is picked up
            // here. The step must leave the details itself or make the app do so, otherwise the
            // wait for the profile runs out.
            if (HasFatalFailure() || !waitForScreen(Screens::PROFILE)) {
                ADD_FAILURE() << "not back on the profile";
                return nullptr;
            }
            // Looked up again after each return instead of keeping the earlier pointer. A null is
            // caught at the start of the next pass or, after the last one, by the caller.
            tab = qobject_cast<ProfileOrdersScreen*>(activeScreen<ProfileScreen>()->activePage());
        }
        return tab;
    }
};

TEST_F(ProfileOrdersScreenTest, PagesThroughTheHistoryNewestFirstUntilAnAnswerAddsNoOrder)
{
    signIn(WITH_ORDERS);
    // The hold is set before the tab opens, so the state without any orders can be examined for as
    // long as needed.
    server.holdNext("ClientController", "GetOrders");
    auto* tab = openHistory();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    EXPECT_TRUE(tab->indicator()->isVisible()) << "while the first page loads";
    EXPECT_FALSE(tab->list()->isVisible());
    EXPECT_FALSE(tab->emptyBlock()->isVisible());
    const QJsonObject first = lastPageAsked();
    EXPECT_EQ(first.value("direction"), 2);
    EXPECT_EQ(first.value("amount"), 50);
    EXPECT_TRUE(first.value("offsetItem").isNull()) << "nothing known: anchored on now";
    EXPECT_FALSE(first.value("offset").toString().isEmpty());
    server.releaseHeld();
    ASSERT_TRUE(settle());
    advance(0.1);

    QStringList ids = rowIds(tab);
    // The page holds the 50 orders asked for: 270120 down to 270071, both included.
    ASSERT_EQ(ids.size(), 50);
    EXPECT_EQ(ids.first(), "270120");
    EXPECT_EQ(ids.last(), "270071");
    EXPECT_FALSE(tab->indicator()->isVisible());
    EXPECT_TRUE(tab->list()->isVisible());
    saveWithoutToasts("profile-orders");

    // The row: number, date and receiving type, the status in its colour, the sum.
    ProfileOrderRenderer* newest = rowOf(tab, "270120");
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->titleLabel()->text(),
              "#270120\n" + common::DateTime::getDateStringFromTimeStamp("2026-12-20 18:00:00") +
                  "\nCourier");
    EXPECT_EQ(newest->statusLabel()->text(), "Accepted");
    EXPECT_EQ(newest->statusLabel()->textFormat().color, 0x2e7d32u);
    EXPECT_EQ(newest->priceLabel()->text(), "800 " + LocaleManager::getTranslate("cur_rub"));
    ProfileOrderRenderer* pickup = rowOf(tab, "270119");
    EXPECT_EQ(pickup->statusLabel()->text(), "Cancelled") << "a status without its own name for pick-up";
    EXPECT_EQ(rowOf(tab, "270116")->statusLabel()->text(), "Waiting at the restaurant")
        << "the pick-up name of the status";

    // Each next page is anchored on the oldest order known and asks for changes since the
    // latest update; the second brings the two status changes made meanwhile.
    dragToTheEnd(tab);
    ASSERT_TRUE(waitForCall(GET_ORDERS, 2));
    ASSERT_TRUE(settle());
    const QJsonObject second = lastPageAsked();
    // The oldest known order lies 49 steps of six hours behind the newest: 294 hours, or 12 days
    // and 6 hours, before 2026-12-20 18:00, which is 2026-12-08 12:00.
    EXPECT_EQ(second.value("offset"), "2026-12-08 12:00:00");
    EXPECT_EQ(second.value("offsetItem"), "270071");
    EXPECT_EQ(second.value("updateFrom"), "2026-12-20 18:00:00");
    EXPECT_EQ(second.value("updateItem"), "270120");
    // Changed orders that come with the page update rows already there and add none, so the count
    // is exactly 50 + 50.
    EXPECT_EQ(rowIds(tab).size(), 100);
    // The same order read "Accepted" on the first page, so this text can only come from the later
    // answer.
    EXPECT_EQ(rowOf(tab, "270120")->statusLabel()->text(), "Cancelled")
        << "an update entry, after the rebuild";

    dragToTheEnd(tab);
    ASSERT_TRUE(waitForCall(GET_ORDERS, 3));
    ASSERT_TRUE(settle());
    ids = rowIds(tab);
    // The third page brings 270020 to 270001. It is shorter than the 50 asked for, yet the tab
    // must still ask once more, since only an answer without a new order ends the paging.
    ASSERT_EQ(ids.size(), 120) << "a page of 20 does not end paging";
    EXPECT_EQ(ids.last(), "270001");
    // Sorted when read backwards means newest first. Comparing the ids as texts works because they
    // all have six digits.
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));

    dragToTheEnd(tab);
    ASSERT_TRUE(waitForCall(GET_ORDERS, 4));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(tab->disableRequests()) << "the answer added nothing";
    // A drag and a commit both get their chance to send a fifth request.
    dragToTheEnd(tab);
    tab->commitData();
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls().count(GET_ORDERS), 4);
}

// Drags of 300 points from one point, which lies between two rows at first: each moves the list.
TEST_F(ProfileOrdersScreenTest, EachDragFromTheSamePointMovesTheHistory)
{
    signIn(WITH_ORDERS);
    ProfileOrdersScreen* tab = openHistory();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitForCall(GET_ORDERS));
    ASSERT_TRUE(settle());
    hideToasts();
    platform::List* list = tab->list();
    ASSERT_EQ(list->verticalScrollPosition(), 0);
    // Two points below the third row, in the gap before the fourth. The point is worked out once
    // in scene coordinates, so later drags start at the same place on the screen, whatever lies
    // there by then.
    const QPointF start = list->mapToScene(QPointF(180, list->rowBox(2).bottom() + 2));
    for (int drag = 0; drag < 4; ++drag) {
        const qreal before = list->verticalScrollPosition();
        testkit::drag(stage.stage(), start, QPointF(0, -300), 10);
        // Of the 300 points dragged, 270 move the list; the rest goes before it starts to follow.
        // A drag that the list missed would give 0 here.
        EXPECT_NEAR(list->verticalScrollPosition() - before, 270, 1) << "drag " << drag;
    }
}

TEST_F(ProfileOrdersScreenTest, AGuestWithoutOrdersSeesTheEmptyStateAfterOneRequest)
{
    signIn(QStringLiteral("1111111111"));
    auto* tab = openHistory();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitForCall(GET_ORDERS));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(tab->emptyBlock()->isVisible());
    EXPECT_EQ(tab->emptyBlock()->messageLabel()->text(),
              LocaleManager::getTranslate("SCREEN_PROFILE_ORDERS_MESSAGE_EMPTY"));
    EXPECT_FALSE(tab->indicator()->isVisible());
    EXPECT_FALSE(tab->list()->isVisible());
    saveWithoutToasts("profile-orders-empty");

    // Leaving the tab, coming back and committing again are three occasions for a second request.
    // An empty history must use none of them, as the count of one shows.
    activeScreen<ProfileScreen>()->setCurrentPageIndex(ProfileScreen::INFO);
    advance(0.3);
    activeScreen<ProfileScreen>()->setCurrentPageIndex(ProfileScreen::ORDERS);
    advance(0.3);
    tab->commitData();
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls().count(GET_ORDERS), 1);
}

// When the number of orders changes, the rows follow the history in place: orders that came
// get rows where they belong, orders gone and orders that moved leave their old rows, a changed
// order is shown anew, and an unchanged one keeps its row.
TEST_F(ProfileOrdersScreenTest, TheRowsFollowTheHistoryInPlace)
{
    signIn(WITH_ORDERS);
    auto* tab = openHistory();
    ASSERT_TRUE(waitForCall(GET_ORDERS));
    ASSERT_TRUE(settle());
    ASSERT_EQ(rowIds(tab).size(), 50);
    // Kept to compare the pointer later: the same renderer must still serve this order after the
    // update.
    platform::DisplayObject* unchanged = rowOf(tab, "270100");
    ASSERT_NE(unchanged, nullptr);

    // The update time equals the creation time, so an order built here looks as if it had not
    // changed since it was made.
    const auto order = [](const QString& id, const QString& created, int status, const QString& receiving) {
        return QJsonObject{{"id", id},         {"created", created}, {"updated", created},
                           {"status", status}, {"deliveryId", 1},    {"deliveryName", receiving},
                           {"price", "500"}};
    };
    const QString longReceiving = "Courier to the back door of the house on the corner of Mill Lane";
    User::removeOrderById("270110");
    // Two orders are new, and two replace known ones. 270095 keeps its time of creation and only
    // changes its status, so it stays in place, while 270080 gets a later one and has to move.
    // With 270110 removed, 50 rows become 50 - 1 + 2 = 51.
    User::setOrdersHistory(QJsonArray{order("279001", "2026-12-21 09:00:00", 1, longReceiving),
                                      order("279002", "2026-12-13 03:00:00", 1, "Courier"),
                                      order("270095", "2026-12-14 12:00:00", 5, "Courier"),
                                      order("270080", "2026-12-22 09:00:00", 1, "Courier")});
    // The history was changed directly in User, so the commit makes the tab take it up without any
    // answer from the server.
    tab->commitData();
    stage.validate();

    // Created on the 22nd and the 21st, these two come before 270120 of the 20th. The loop leaves
    // out 270080 at its old place and the removed 270110.
    QStringList expected{"270080", "279001"};
    for (int id = 270120; id >= 270071; --id) {
        if (id == 270089)
            expected.append("279002"); // between 270090 (06:00) and 270089 (00:00)
        if (id != 270110 && id != 270080)
            expected.append(QString::number(id));
    }
    ASSERT_EQ(rowIds(tab), expected);
    platform::List* list = tab->list();
    // Starting from 0 with a strict comparison also requires the first row to lie below the list's
    // upper edge. Each bottom uses the real height, so the taller wrapped row is covered too.
    qreal bottom = 0;
    for (int row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(expected.at(row).toStdString());
        auto* renderer = qobject_cast<ProfileOrderRenderer*>(list->rendererAt(row));
        ASSERT_NE(renderer, nullptr);
        // The line break after the number makes the whole id count, not just its beginning.
        EXPECT_TRUE(renderer->titleLabel()->text().startsWith('#' + expected.at(row) + '\n'));
        EXPECT_GT(renderer->y(), bottom) << "below the row before";
        bottom = renderer->y() + renderer->height();
    }
    // The same object, not merely an equal row: the update must not build the unchanged order's
    // row anew.
    EXPECT_EQ(rowOf(tab, "270100"), unchanged);
    EXPECT_EQ(rowOf(tab, "270095")->statusLabel()->text(), "Cancelled");

    // A long receiving type wraps beside the sum.
    const qreal threeLines = rowOf(tab, "279002")->titleLabel()->height();
    // The order before this one has the short type "Courier", so its title of number, date and
    // type gives the height of three lines to measure against.
    ProfileOrderRenderer* wrapped = rowOf(tab, "279001");
    // Maps a part into the renderer's own coordinates, as boxes can be compared only in one common
    // system.
    const auto box = [wrapped](platform::DisplayObject* part) {
        return part->mapRectToItem(wrapped, QRectF(QPointF(), part->size()));
    };
    const QRectF title = box(wrapped->titleLabel());
    EXPECT_GT(title.height(), threeLines) << "more lines";
    // The text must fit within its label, and the label must end before the sum begins. Either
    // check alone would let long text run into the price.
    EXPECT_LE(wrapped->titleLabel()->textRect().right(), title.width());
    EXPECT_LE(title.right(), box(wrapped->priceLabel()).left());
    saveWithoutToasts("profile-orders-in-place");
}

TEST_F(ProfileOrdersScreenTest, ATapOpensTheOrderAndBackTheListIsWhereItWasOnce)
{
    signIn(WITH_ORDERS);
    auto* tab = openHistory();
    ASSERT_TRUE(waitForCall(GET_ORDERS));
    ASSERT_TRUE(settle());
    ProfileOrderRenderer* row = rowOf(tab, "270100");
    ASSERT_NE(row, nullptr);
    const qreal position = tab->list()->verticalScrollPosition();
    // A position of 0 would prove nothing, since a list that forgot its place would also stand at
    // the top.
    ASSERT_GT(position, 0);

    tapWhenClear(row);
    ASSERT_TRUE(waitForScreen(Screens::ORDER_DETAILS));
    // Opening the details asks for exactly the tapped order, with its id alone in the array.
    EXPECT_EQ(server.log().of("OrderService", "GetOrdersById").last().data.value("orders"),
              QJsonArray{"270100"});
    EXPECT_EQ(activeScreen<app::OrderDetailsScreen>()->order().value("id"), "270100");
    advance(0.5); // the product pictures
    saveWithoutToasts("order-details-from-history");

    main->navigator()->popScreen();
    ASSERT_TRUE(waitForScreen(Screens::PROFILE));
    tab = qobject_cast<ProfileOrdersScreen*>(activeScreen<ProfileScreen>()->activePage());
    ASSERT_NE(tab, nullptr);
    // Polled, as the list may need some time after the return before it can scroll that far.
    EXPECT_TRUE(
        testkit::waitUntil([&] { return tab->list()->verticalScrollPosition() == position; }, WAIT_MS));
    // Moved to the top and committed again: if the stored position were still kept, the list would
    // jump back down.
    tab->list()->scrollToPosition(0, 0);
    tab->commitData();
    advance(0.3);
    EXPECT_EQ(tab->list()->verticalScrollPosition(), 0) << "restored once only";
}

// Hiding from the details: the server hides one order and refuses another.
TEST_F(ProfileOrdersScreenTest, DeletingAnOrderTakesItsRowAwayOnlyWhenTheServerHidesIt)
{
    ProfileOrdersScreen* tab =
        withRefusedThenAcceptedOrder([this](app::OrderDetailsScreen* details, bool hidden) {
            tapWhenClear(details->deleteButton());
            ASSERT_TRUE(settle());
            advance(0.5);
            EXPECT_EQ(server.log().last().resultCode, hidden ? "orc_1000" : "orc_1001");
            // After a refusal the details stay open, so the alert is closed first and the screen
            // is then left by hand. When the order is hidden, the app leaves the details itself,
            // and another popScreen would go one screen too far.
            if (!hidden) {
                EXPECT_NE(activeScreen<app::OrderDetailsScreen>(), nullptr) << "the details stay";
                ASSERT_EQ(alertButtons().size(), 1) << "the refusal is said";
                pressAlertButton(alertButtons().first());
                advance(0.5);
                main->navigator()->popScreen();
            }
        });
    ASSERT_NE(tab, nullptr);
    stage.validate();
    // Both rows were on the first page, so the one that is missing now was taken away by the
    // accepted request.
    EXPECT_TRUE(rowIds(tab).contains("270113"));
    EXPECT_FALSE(rowIds(tab).contains("270112"));
}

// Reviewing from the details: the server refuses the reviews of one order and counts the others.
TEST_F(ProfileOrdersScreenTest, AReviewTheServerRefusesStaysOpenAndAnAcceptedOneIsKeptWithTheOrder)
{
    ProfileOrdersScreen* tab =
        withRefusedThenAcceptedOrder([this](app::OrderDetailsScreen* details, bool accepted) {
            tapWhenClear(details->reviewButton());
            advance(0.4);
            ASSERT_EQ(popUps<app::OrderReviewPopup>().size(), 1);
            // An accepted review closes its pop-up, which may be deleted by the time of the
            // checks. The QPointer is null then, and the check below counts that as closed.
            QPointer<app::OrderReviewPopup> review = popUps<app::OrderReviewPopup>().first();
            review->comment()->setText("Warm and quick");
            stage.validate();
            tapWhenClear(review->buttons()->buttonAt(1));
            ASSERT_TRUE(settle());
            advance(0.4);
            EXPECT_EQ(server.log().last().resultCode, accepted ? "os900" : "os901");
            // Accepted means gone or on its way out; refused means still there and not closing, so
            // the guest keeps what was typed.
            EXPECT_EQ(review.isNull() || review->isClosing(), accepted);
            EXPECT_EQ(details->reviewButton()->isVisible(), !accepted);
            // Clears any alert and the review that a refusal leaves open, so nothing lies over the
            // details when they are left. For an accepted review the loops may find nothing to do.
            for (common::AlertPopup* alert : popUps<common::AlertPopup>())
                alert->hide();
            for (app::OrderReviewPopup* open : popUps<app::OrderReviewPopup>())
                open->hide();
            advance(0.4);
            // Unlike hiding an order, a review does not leave the details in either case, so the
            // step does it.
            main->navigator()->popScreen();
        });
    ASSERT_NE(tab, nullptr);
    // The server keeps the accepted review with the order.
    tapWhenClear(rowOf(tab, "270112"));
    ASSERT_TRUE(waitForScreen(Screens::ORDER_DETAILS));
    // The details are opened anew here, so the count comes from the order as loaded and not from
    // what the earlier screen remembered. One review is also enough to keep the review button
    // hidden.
    EXPECT_EQ(activeScreen<app::OrderDetailsScreen>()->order().value("reviewsCount"), 1);
    EXPECT_FALSE(activeScreen<app::OrderDetailsScreen>()->reviewButton()->isVisible());
}

} // namespace
