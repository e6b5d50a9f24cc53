// The demo edition as a guest tours it, in the whole app against the demo server: English, the
// centre restaurant, the home page, a menu level, a pizza's options, the cart, the check of a
// pick-up order, the order placed, and the loyalty tab of a signed-in guest. Six stops keep
// their pictures (tour-1-home.png to tour-6-loyalty.png), which scripts/screenshots makes the
// README's.

#include "app/DispatchFixture.h"

#include "common/controls/Input.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "controls/components/CachedPicture.h"
#include "controls/components/SimpleModifier.h"
#include "controls/fragments/CartConfirmFragment.h"
#include "controls/fragments/GroupModifierFragment.h"
#include "controls/fragments/MainHomeMenuFragment.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "controls/fragments/OrderTimeFragment.h"
#include "controls/popups/DatePopup.h"
#include "controls/popups/ModifiersPopup.h"
#include "controls/popups/StartNotifications.h"
#include "controls/renderers/MenuProductTile.h"
#include "controls/screens/CartScreen.h"
#include "controls/screens/CheckScreen.h"
#include "controls/screens/DeliveryScreen.h"
#include "controls/screens/MainHomeScreen.h"
#include "controls/screens/MainLoyaltyScreen.h"
#include "controls/screens/MainScreen.h"
#include "controls/screens/MenuScreen.h"
#include "controls/screens/OrderSelfScreen.h"
#include "data/App.h"
#include "data/Cart.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/TabBar.h"
#include "support/DisplayTree.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>

using app::Screens;

namespace {

class DemoTourTest : public DispatchFixture
{
protected:
    // Longer than any frame's step, so that two pictures this far apart show whether anything moves.
    static constexpr int STILL_MS = 300;

    void SetUp() override
    {
        DispatchFixture::SetUp();
        // The pictures' loads of this test alone: whatever is still in flight goes with it.
        platform::ImageLoader::setNetworkAccessManager(&mNetwork);
        // A Monday's midday, when the centre takes pick-ups; a clock that stands still keeps
        // the countdowns of the pictures from one run to the next.
        const QDateTime noon(QDate(2026, 12, 21), QTime(12, 0));
        app::App::setClock([noon] { return noon; });
    }

    void TearDown() override
    {
        DispatchFixture::TearDown();
        platform::ImageLoader::setNetworkAccessManager(nullptr);
    }

    // Waits until every picture on the stage shows, no toast is up and nothing has moved for a
    // while, then keeps the stage's picture under the name.
    void keep(const QString& name)
    {
        QImage before;
        QElapsedTimer since;
        ASSERT_TRUE(testkit::waitUntil([&] {
            if (!picturesShow() || !popUps<common::Toast>().isEmpty()) {
                before = QImage();
                return false;
            }
            if (!before.isNull() && since.elapsed() < STILL_MS)
                return false;
            const QImage now = stage.render();
            const bool still = now == before;
            before = now;
            since.start();
            return still;
        })) << name.toStdString();
        stage.savePng(name);
    }

    bool picturesShow()
    {
        stage.validate();
        if (main->navigator()->isTransitionActive())
            return false;
        for (platform::ImageLoader* loader : testkit::below<platform::ImageLoader>(&stage.stage()))
            if (loader->isVisible() && loader->stage() && !loader->sourceUrl().isEmpty() &&
                !loader->isLoaded())
                return false;
        for (app::CachedPicture* picture : testkit::below<app::CachedPicture>(&stage.stage()))
            if (picture->isVisible() && picture->stage() && picture->isWaiting())
                return false;
        return true;
    }

    // The active menu level once it is another than the one given and has settled.
    app::MenuScreen* levelAfter(const app::MenuScreen* before)
    {
        testkit::waitUntil([this, before] {
            auto* level = activeScreen<app::MenuScreen>();
            return level && level != before && !main->navigator()->isTransitionActive();
        });
        return activeScreen<app::MenuScreen>();
    }

    // The product tile of the level whose record names the product.
    static app::MenuProductTile* tileOf(app::MenuScreen* level, const QString& productId)
    {
        for (int row = 0; row < level->list()->dataProvider()->length(); ++row)
            if (auto* tile = qobject_cast<app::MenuProductTile*>(level->list()->rendererAt(row)))
                if (tile->item().id == productId)
                    return tile;
        return nullptr;
    }

private:
    QNetworkAccessManager mNetwork;
};

} // namespace

TEST_F(DemoTourTest, FromTheHomePageThroughAPizzasOptionsAndTheCheckToAnOrderAndTheLoyaltyTab)
{
    start("test.demo");
    chooseLanguage(1);
    choosePlace(0);
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::StartNotifications>().isEmpty(); }));
    testkit::tap(popUps<app::StartNotifications>().first()->button());
    ASSERT_TRUE(testkit::waitUntil([this] { return popUps<app::StartNotifications>().isEmpty(); }));
    signIn();

    auto* home = activeScreen<app::MainScreen>();
    ASSERT_TRUE(home);
    keep("tour-1-home");

    // The pizza tile of the menu grid opens the level of its two sections, the classic one its
    // pizzas.
    app::MainHomeScreen* page = home->homePage();
    page->column()->setVerticalScrollPosition(page->menuSection()->y());
    stage.validate();
    platform::List* grid = page->menuSection()->grid();
    ASSERT_TRUE(testkit::waitUntil([grid] { return grid->activeRendererCount() > 0; }));
    testkit::tap(grid->rendererAt(0));
    app::MenuScreen* pizza = levelAfter(nullptr);
    ASSERT_TRUE(pizza);
    testkit::tap(pizza->list()->rendererAt(0));
    app::MenuScreen* classic = levelAfter(pizza);
    ASSERT_TRUE(classic);
    app::MenuProductTile* margherita = tileOf(classic, "101");
    ASSERT_TRUE(margherita);
    keep("tour-2-menu");

    // The margherita's plus opens its options: a thin base and cheese on top.
    testkit::tap(margherita->plusButton());
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::ModifiersPopup>().isEmpty(); }));
    app::ModifiersPopup* options = popUps<app::ModifiersPopup>().first();
    ASSERT_TRUE(testkit::waitUntil([options] { return options->alpha() == 1; }));
    ASSERT_EQ(options->rows().size(), 2) << "the base and the toppings";
    for (app::ModifierRow* row : options->rows()) {
        auto* group = qobject_cast<app::GroupModifierFragment*>(row);
        ASSERT_TRUE(group);
        stage.validate();
        testkit::tap(group->options().value(0)->check());
    }
    keep("tour-3-options");
    testkit::tap(options->applyButton());
    ASSERT_TRUE(testkit::waitUntil([this] { return popUps<app::ModifiersPopup>().isEmpty(); }));
    EXPECT_EQ(app::Cart::productAmountOf("101"), 1);

    // The app bar's cart button, as its tap sends.
    send({{"screen", Screens::BASE}, {"operation", "CART"}});
    ASSERT_TRUE(waitForScreen(Screens::CART));
    keep("tour-4-cart");

    // Picked up at the centre at the first time the wheels offer.
    testkit::tap(activeScreen<app::CartScreen>()->panel()->orderButton());
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY));
    platform::List* kinds = activeScreen<app::DeliveryScreen>()->list();
    int pickUp = -1;
    for (int row = 0; row < kinds->dataProvider()->length(); ++row)
        if (QJsonValue::fromVariant(kinds->dataProvider()->itemAt(row))["id"].toInt() == 2)
            pickUp = row;
    ASSERT_GE(pickUp, 0);
    testkit::tap(kinds->rendererAt(pickUp));
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));
    auto* form = activeScreen<app::OrderSelfScreen>();
    testkit::tap(form->timePanel()->input());
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::DatePopup>().isEmpty(); }));
    app::DatePopup* time = popUps<app::DatePopup>().first();
    ASSERT_TRUE(testkit::waitUntil([time] { return time->alpha() == 1; }));
    testkit::tap(time->buttons()->buttonAt(1));
    ASSERT_TRUE(testkit::waitUntil([this] { return popUps<app::DatePopup>().isEmpty(); }));
    testkit::tap(form->totalBar()->button());
    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    keep("tour-5-check");

    // Paid in cash at the counter: the order goes, the cart empties and the main screen says so.
    auto* check = activeScreen<app::CheckScreen>();
    check->page()->setVerticalScrollPosition(check->page()->maxVerticalScrollPosition());
    stage.validate();
    testkit::tap(check->confirmButton());
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_TRUE(app::Cart::productList().isEmpty());
    ASSERT_TRUE(testkit::waitUntil([this] { return alertButtons().size() == 1; }));
    stage.savePng("demo-order-accepted");
    pressAlertButton(alertButtons().first());
    ASSERT_TRUE(testkit::waitUntil([this] { return popUps<common::AlertPopup>().isEmpty(); }));

    // The loyalty tab.
    home = activeScreen<app::MainScreen>();
    testkit::tap(home->tabBar()->tabAt(home->tabCount() - 1));
    ASSERT_TRUE(
        testkit::waitUntil([home] { return qobject_cast<app::MainLoyaltyScreen*>(home->activePage()); }));
    keep("tour-6-loyalty");
}
