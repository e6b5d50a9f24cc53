/*
 * Opens an order's details screen on a test stage and checks its card, product rows, buttons and
 * picture cache. The tests build an order as JSON, vary a few fields and hand it to show(), which
 * returns a screen ready to use. They then read labels, send taps or feed API events, and look for
 * the outcome in the kit's events, the request list or the popup layer. The request list and the
 * image cache are static, so what a test leaves there is cleared again.
 */
#include "controls/screens/OrderDetailsScreen.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/components/OrderStatusLabel.h"
#include "controls/popups/OrderReviewPopup.h"
#include "controls/renderers/OrderDetailsProductRenderer.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/DemoMenu.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::OrderDetailsScreen;

// The name follows from the id: line("101", 1) is named "Dish 101", which the row check relies on.
QJsonObject line(const QString& id, int amount, double price = 10)
{
    return {{"id", id}, {"name", "Dish " + id}, {"price", price}, {"amount", amount}};
}

// Order 1001, accepted, for courier delivery: soup and salad.
QJsonObject order(const QJsonObject& changes = {})
{
    QJsonObject record{
        {"id", "1001"},
        {"created", "2026-12-20 18:30:00"},
        {"status", 1},
        {"details", QJsonObject{{"deliveryId", 1}, {"deliveryName", "Courier"}, {"paySum", 550}}},
        {"products", QJsonArray{line("101", 1, 300), line("102", 1, 250)}},
    };
    // Replaces whole top-level values and merges nothing: a changed "details" loses deliveryName
    // and paySum unless the change lists them again.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

class OrderDetailsScreenTest : public testing::Test
{
protected:
    OrderDetailsScreenTest() { testkit::loadDemoMenu("order-history", "200", "http://127.0.0.1:9/files"); }
    // Drops requests such as HideOrder that taps have registered, so registered() doesn't find
    // them in a later test.
    ~OrderDetailsScreenTest() override { common::RequestManager::clear(); }

    // A non-empty kept state takes the place of the record, which is then ignored, as in show({},
    // kept). The data is set before the screen goes on the stage, and the clock then runs 0.31 s
    // before the caller looks at it.
    OrderDetailsScreen* show(const QJsonObject& record, const platform::ScreenProperties& kept = {})
    {
        auto* screen = new OrderDetailsScreen;
        screen->setSize(360, 640);
        if (kept)
            screen->setRestoredProperties(kept);
        else
            screen->setData(record.toVariantMap());
        kit.show(screen);
        clock.advance(0.31);
        return screen;
    }

    // Matches by method name alone, whatever the service, and skips entries without a request.
    static bool registered(const QString& method)
    {
        for (const common::RequestManagerModel& record : std::as_const(common::RequestManager::requests()))
            if (record.request && record.request->method == method)
                return true;
        return false;
    }

    testkit::HandClock clock;
    ShellScreenKit kit;
};

} // namespace

TEST_F(OrderDetailsScreenTest, TheCardShowsNumberDateStatusSumAndReceiving)
{
    // The second case replaces "details" with an object that has no deliveryName, so the label
    // ends right after its colon. With deliveryId 2 the same status 1 gets another text and
    // another colour.
    const struct
    {
        const char* name;
        QJsonObject changes;
        QString number;
        QString status;
        QRgb colour;
        QString delivery;
    } table[] = {
        {"courier", {}, "My order №1001", "Accepted", 0x2e7d32, "Receiving the order: Courier"},
        {"external number, pick-up status",
         {{"status", 1},
          {"details", QJsonObject{{"externalNumber", "A-17"}, {"deliveryId", 2}, {"paySum", 550}}}},
         "My order №1001 (A-17)",
         "Waiting at the restaurant",
         0x1565c0,
         "Receiving the order: "},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        OrderDetailsScreen* screen = show(order(c.changes));
        EXPECT_EQ(screen->numberLabel()->text(), c.number);
        EXPECT_EQ(screen->statusNameLabel()->text(), c.status);
        EXPECT_EQ(screen->statusNameLabel()->textFormat().color, c.colour);
        EXPECT_EQ(screen->deliveryLabel()->text(), c.delivery);
        EXPECT_TRUE(screen->sumLabel()->text().contains("550")) << screen->sumLabel()->text().toStdString();
        EXPECT_TRUE(screen->dateLabel()->text().contains("20")) << screen->dateLabel()->text().toStdString();
        ASSERT_EQ(screen->list()->dataProvider()->length(), 2);
        auto* first = qobject_cast<app::OrderDetailsProductRenderer*>(screen->list()->rendererAt(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->nameLabel()->text(), "Dish 101");
        EXPECT_EQ(first->amountLabel()->text(), "1");
        EXPECT_TRUE(first->priceLabel()->text().startsWith("300"))
            << first->priceLabel()->text().toStdString();
        clock.advance(0.5);
        // c is a reference into the table, so the pointer difference is the index of the case:
        // order-details-0, then order-details-1.
        kit.stage.savePng(QStringLiteral("order-details-%1").arg(&c - table));
        screen->dispose();
    }
}

// The visits use addresses of their own, 0-101.jpg and 0-102.jpg on the first, so a picture found
// missing was dropped by that visit's dispose(). The menu picture belongs to no order and shows
// that the screen doesn't simply empty the cache.
TEST_F(OrderDetailsScreenTest, LeavingTheDetailsDropsTheirPicturesFromTheImageCache)
{
    const QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    const QString menuPicture = QStringLiteral("http://127.0.0.1:9/files/pictures/menu.jpg");
    common::CacheManager::addBitmap(menuPicture, picture);
    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit);
        QJsonArray products;
        QStringList pictures;
        for (const QString& id : QStringList{"101", "102"}) {
            pictures.append(QStringLiteral("http://127.0.0.1:9/files/pictures/%1-%2.jpg").arg(visit).arg(id));
            // As loaded before: the rows show it at once.
            common::CacheManager::addBitmap(pictures.last(), picture);
            QJsonObject product = line(id, 1);
            product.insert("image", QJsonObject{{"preview", pictures.last()}});
            products.append(product);
        }
        OrderDetailsScreen* screen = show(order({{"products", products}}));
        auto* row = qobject_cast<app::OrderDetailsProductRenderer*>(screen->list()->rendererAt(0));
        ASSERT_NE(row, nullptr);
        // Without this check the test could pass on rows that had not taken up the address at all.
        EXPECT_TRUE(row->picture()->hasPicture());
        screen->dispose();
        for (const QString& address : pictures)
            EXPECT_TRUE(common::CacheManager::getBitmap(address).isNull()) << address.toStdString();
    }
    EXPECT_FALSE(common::CacheManager::getBitmap(menuPicture).isNull()) << "other pictures stay";
    // The cache outlives the fixture, whose destructor clears just the requests.
    common::CacheManager::clear();
}

// One unsuitable product hides Repeat for the whole order, even with 101 still on the menu.
// Product 101 costs 300 in the first case and 10 in the second, and Repeat shows in both, so the
// price in the order doesn't decide it.
TEST_F(OrderDetailsScreenTest, RepeatShowsOnlyWhenEveryProductCanGoIntoTheCartAsItIs)
{
    const struct
    {
        const char* name;
        QJsonObject changes;
        bool repeat;
    } table[] = {
        {"menu products", {}, true},
        {"a product listed twice", {{"products", QJsonArray{line("101", 1), line("101", 2)}}}, true},
        {"a product gone", {{"products", QJsonArray{line("101", 1), line("999", 1)}}}, false},
        {"a product with modifiers", {{"products", QJsonArray{line("105", 1)}}}, false},
        {"another sync system", {{"syncSystem", "iiko"}}, false},
        {"no products", {{"products", QJsonArray{}}}, false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        OrderDetailsScreen* screen = show(order(c.changes));
        EXPECT_EQ(screen->repeatButton()->isVisible(), c.repeat);
        EXPECT_TRUE(screen->deleteButton()->isVisible());
        screen->dispose();
    }
}

TEST_F(OrderDetailsScreenTest, TheButtonsRepeatDeleteAndOpenTheReview)
{
    OrderDetailsScreen* screen = show(order());
    testkit::tap(screen->repeatButton());
    ASSERT_EQ(kit.operations(), QStringList{"REPEAT"});
    EXPECT_EQ(kit.events.first().value("screen"), "orderDetailsScreen");
    // The event carries the order as a variant map; turned back into JSON, it can be compared with
    // the order that was shown.
    EXPECT_EQ(QJsonObject::fromVariantMap(kit.events.first().value("item").toMap()), order());

    testkit::tap(screen->deleteButton());
    EXPECT_TRUE(registered("HideOrder"));

    ASSERT_TRUE(screen->reviewButton()->isVisible());
    testkit::tap(screen->reviewButton());
    clock.advance(0.4);
    const auto reviews = platform::PopUpManager::current()->popUpsOf<app::OrderReviewPopup>();
    ASSERT_EQ(reviews.size(), 1);
    EXPECT_EQ(reviews.first()->orderId(), "1001");
    screen->dispose();

    // A count of 1 in the record hides the button from the start, without a review event.
    screen = show(order({{"reviewsCount", 1}}));
    EXPECT_FALSE(screen->reviewButton()->isVisible());
}

TEST_F(OrderDetailsScreenTest, OnlyAnAcceptedReviewOfThisOrderHidesTheReviewPictureAndTheKeptStateKeepsThat)
{
    OrderDetailsScreen* screen = show(order());
    // Builds the event of an accepted review. The order id sits only in its request, so the screen
    // has to compare that with its own order: 555 changes nothing, 1001 hides the button.
    auto accepted = [](const QString& orderId) {
        common::ApiEvent event;
        event.resultCode = "os900";
        event.request =
            common::RequestModel::create("OrderService", "SendOrderReview", {{"order", orderId}}, true);
        return event;
    };
    screen->api_eventHandler(accepted("555"));
    EXPECT_TRUE(screen->reviewButton()->isVisible()) << "a review of another order";
    screen->api_eventHandler(accepted("1001"));
    kit.stage.validate();
    EXPECT_FALSE(screen->reviewButton()->isVisible());

    screen->list()->setVerticalScrollPosition(0);
    const platform::ScreenProperties kept = screen->screenProperties();
    screen->dispose();
    screen = show({}, kept);
    // order() sets no reviewsCount, so the 1 comes from the accepted review and has travelled in
    // the kept state.
    EXPECT_EQ(screen->order().value("reviewsCount"), 1);
    EXPECT_FALSE(screen->reviewButton()->isVisible());
    EXPECT_EQ(screen->numberLabel()->text(), "My order №1001");
    clock.advance(0.2);
    EXPECT_FALSE(screen->restoredProperties()) << "the kept state is used once";
}
