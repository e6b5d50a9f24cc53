#include "controls/screens/CheckScreen.h"

#include "../ShellScreenKit.h"
#include "app/DispatchFixture.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ToggleRow.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/fragments/CheckCardsFragment.h"
#include "controls/fragments/CheckChangeFragment.h"
#include "controls/fragments/CheckConfidenceFragment.h"
#include "controls/fragments/CheckItemsFragment.h"
#include "controls/fragments/CheckLoyaltyFragment.h"
#include "controls/fragments/CheckPaymentsFragment.h"
#include "controls/fragments/CheckPointFragment.h"
#include "controls/fragments/CheckWarningsFragment.h"
#include "controls/renderers/CheckItemsRenderer.h"
#include "controls/renderers/CheckWarningRenderer.h"
#include "controls/screens/CartScreen.h"
#include "data/Cart.h"
#include "data/PayCards.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/CartMenu.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::CheckScreen;
using app::User;

const QJsonArray CARD_AND_CASH{QJsonObject{{"id", 8}, {"name", "Card to the courier"}},
                               QJsonObject{{"id", 1}, {"name", "Cash"}}};

class CheckScreenTest : public testing::Test
{
protected:
    CheckScreenTest()
    {
        testkit::loadCartMenu("http://127.0.0.1:9/files",
                              QJsonObject{{"MODE_OVENLARK_CLUB_ENABLE_SHORT_CHANGE", "Y"}});
        User::city() = app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_north"}});
    }

    CheckScreen* show(const QJsonObject& check)
    {
        User::setCheckDetails(check);
        auto* screen = new CheckScreen;
        screen->setSize(360, 640);
        kit.show(screen);
        clock.advance(0.31);
        return screen;
    }

    // Brings the confirm button into view and taps it.
    void confirm(CheckScreen* screen)
    {
        kit.stage.validate();
        screen->page()->setVerticalScrollPosition(screen->page()->maxVerticalScrollPosition());
        kit.stage.validate();
        testkit::tap(screen->confirmButton());
    }

    template <class T> QList<T*> popUps()
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())->popUpsOf<T>();
    }

    ShellScreenKit kit;
    testkit::HandClock clock;
};

TEST_F(CheckScreenTest, ThePaymentChoiceKeepsAnOfferedSystemElseTakesTheFirst)
{
    for (const auto& [stored, selected, kept] : {std::tuple{1, 1, 1}, std::tuple{2, 0, 8}}) {
        SCOPED_TRACE(stored);
        User::setPaysystem(stored);
        CheckScreen* screen = show({{"paysystems", CARD_AND_CASH}, {"prices", QJsonObject{{"basket", 100}}}});
        EXPECT_EQ(screen->paymentsPanel()->buttons()->count(), 2);
        EXPECT_EQ(screen->paymentsPanel()->buttons()->selectedIndex(), selected);
        EXPECT_EQ(User::paysystem(), kept);
        EXPECT_EQ(screen->changePanel()->isVisible(), kept == 1) << "change only for cash";
        if (stored == 1)
            kit.stage.savePng("check-screen");
        screen->dispose();
    }
}

TEST_F(CheckScreenTest, TheChangePanelFoldsAwayForACardAndTheCardPanelNeedsSavedCards)
{
    User::setPaysystem(1);
    CheckScreen* screen = show({{"paysystems", QJsonArray{QJsonObject{{"id", 1}, {"name", "Cash"}},
                                                          QJsonObject{{"id", 8}, {"name", "Card"}},
                                                          QJsonObject{{"id", 2}, {"name", "Bank"}}}}});
    ASSERT_TRUE(screen->changePanel()->isVisible());
    testkit::tap(screen->changePanel()->buttons()->buttonAt(2));
    EXPECT_EQ(User::shortChange(), 1000);
    testkit::tap(screen->paymentsPanel()->buttons()->buttonAt(1));
    EXPECT_EQ(User::paysystem(), 8);
    clock.advance(0.15);
    EXPECT_TRUE(screen->changePanel()->isVisible()) << "still shrinking";
    clock.advance(0.16);
    EXPECT_FALSE(screen->changePanel()->isVisible());

    testkit::tap(screen->paymentsPanel()->buttons()->buttonAt(2));
    clock.advance(0.31);
    EXPECT_FALSE(screen->cardsPanel()->isVisible()) << "no saved cards";
    app::PayCards::setItems(QJsonArray{QJsonObject{{"id", "c1"}, {"name", "**** 1111"}}});
    screen->setCheckVisibility();
    clock.advance(0.31);
    EXPECT_TRUE(screen->cardsPanel()->isVisible());
    app::PayCards::reset();
}

TEST_F(CheckScreenTest, ARequiredStoreMustBeChosenBeforeOrdering)
{
    CheckScreen* screen = show({{"isPointEnabled", true}, {"isPointRequired", true}});
    ASSERT_TRUE(screen->pointPanel()->isVisible());
    confirm(screen);
    EXPECT_EQ(popUps<common::AlertPopup>().size(), 1);
    EXPECT_TRUE(kit.events.isEmpty());
    screen->dispose();

    CheckScreen* optional = show({{"isPointEnabled", false}, {"isPointRequired", true}});
    EXPECT_FALSE(optional->pointPanel()->isVisible());
    confirm(optional);
    EXPECT_EQ(kit.operations(), QStringList{app::Operations::APPLY});
}

TEST_F(CheckScreenTest, StoresComeFromTheGuestsCityAndALoneOneReplacesTheChoice)
{
    User::setOrderPoint(app::Place::getPointById("n1"));
    CheckScreen* screen = show({{"isPointEnabled", true}});
    EXPECT_EQ(screen->pointPanel()->pointField()->text(), "North kitchen") << "two stores in the city";
    screen->dispose();

    User::setCity(app::IdObject(QJsonObject{{"id", "2"}, {"name", "city_south"}}));
    CheckScreen* south = show({{"isPointEnabled", true}});
    EXPECT_EQ(User::orderPoint().value("id").toString(), "s1") << "the one store of the city replaces n1";
    EXPECT_EQ(south->pointPanel()->pointField()->text(), "South kitchen");
    ASSERT_EQ(popUps<common::Toast>().size(), 1);
    south->dispose();

    // The stores the check names, in the guest's city only.
    testkit::loadCartMenu("http://127.0.0.1:9/files", QJsonObject{{"PLUGIN_POINTS_ENABLED", "Y"}});
    User::setCity(app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_north"}}));
    User::setOrderPoint(app::Place::getPointById("n1"));
    CheckScreen* plugin = show({{"isPointEnabled", true}, {"points", QJsonArray{"n2", "s1", "missing"}}});
    EXPECT_TRUE(User::orderPoint().isEmpty()) << "n1 is not allowed";
    EXPECT_EQ(plugin->pointPanel()->pointField()->text(), "");
    testkit::tap(plugin->pointPanel()->pointField());
    clock.advance(0.31);
    ASSERT_EQ(popUps<app::SearchDrawer>().size(), 1);
    const QJsonArray offered = popUps<app::SearchDrawer>().first()->shownEntries();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first()["id"].toString(), "n2");
}

TEST_F(CheckScreenTest, ThePointsMustFitTheOffer)
{
    const QJsonObject offer{{"id", 7}, {"payment", QJsonObject{{"maxSum", 300.9}}}};
    CheckScreen* screen = show({{"loyalties", QJsonArray{offer}}});
    ASSERT_TRUE(screen->loyaltyPanel()->isVisible());
    EXPECT_EQ(User::orderLoyaltiesId(), 7);
    EXPECT_EQ(screen->loyaltyPanel()->field()->maxChars(), 5);
    screen->loyaltyPanel()->field()->setText("301");
    confirm(screen);
    EXPECT_TRUE(screen->loyaltyPanel()->field()->isError());
    EXPECT_EQ(popUps<common::Toast>().size(), 1);
    EXPECT_TRUE(kit.events.isEmpty());
    EXPECT_EQ(User::orderLoyaltiesSum(), 0);

    screen->loyaltyPanel()->field()->setText("00300");
    confirm(screen);
    EXPECT_EQ(User::orderLoyaltiesSum(), 300);
    EXPECT_EQ(kit.operations(), QStringList{app::Operations::APPLY});
}

TEST_F(CheckScreenTest, AKeptSumOutsideTheNewOfferIsDropped)
{
    const struct
    {
        const char* name;
        QJsonArray loyalties;
        int sum;
        int id;
    } checks[] = {
        {"a lower maximum", {QJsonObject{{"id", 5}, {"payment", QJsonObject{{"maxSum", 150}}}}}, 0, 5},
        {"a maximum of 0", {QJsonObject{{"id", 5}, {"payment", QJsonObject{{"maxSum", 0}}}}}, 0, 0},
        {"no offer", {}, 0, 0},
        {"room for it", {QJsonObject{{"id", 5}, {"payment", QJsonObject{{"maxSum", 250}}}}}, 200, 5},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        User::setOrderLoyaltiesSum(200);
        User::setOrderLoyaltiesId(9);
        CheckScreen* screen = show({{"loyalties", check.loyalties}});
        EXPECT_EQ(User::orderLoyaltiesSum(), check.sum);
        EXPECT_EQ(User::orderLoyaltiesId(), check.id);
        EXPECT_EQ(screen->loyaltyPanel()->isVisible(), check.id != 0);
        EXPECT_EQ(screen->loyaltyPanel()->field()->text(), check.sum > 0 ? "200" : "");
        screen->dispose();
    }
}

TEST_F(CheckScreenTest, WarningsFollowEachCheckAndTheAgreementLinkAsksForThePolicy)
{
    const QJsonArray three{QJsonObject{{"description", "Busy kitchen"}}, QJsonObject{{"description", "Rain"}},
                           QJsonObject{{"description", "No straws"}}};
    CheckScreen* screen = show({{"warnings", three}});
    ASSERT_EQ(screen->warnings()->rows().size(), 3);
    EXPECT_EQ(screen->warnings()->rows()[1]->textLabel()->text(), "Rain");
    EXPECT_EQ(screen->warnings()->rows()[1]->titleLabel()->text(),
              common::LocaleManager::getTranslate("SCREEN_CHECK_WARNING_TITLE"));
    User::setCheckDetails(QJsonObject{{"warnings", QJsonArray{three.first()}}});
    screen->commitData();
    EXPECT_EQ(screen->warnings()->rows().size(), 1);
    User::setCheckDetails(QJsonObject{});
    screen->commitData();
    EXPECT_FALSE(screen->warnings()->isVisible());
    EXPECT_FALSE(screen->warnings()->includeInLayout()) << "no gap";

    ASSERT_TRUE(screen->confidencePanel()->isVisible());
    testkit::tap(screen->confidencePanel()->linkLabel());
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(kit.events[0], (QVariantMap{{"screen", app::Screens::CHECK},
                                          {"operation", app::Operations::OPEN_CONFIDENCE_POLICY}}));
}

// The cart and the check in the whole app against the demo server.
class CheckScreenShellTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startAtMain();
        main->navigator()->addScreen(app::Screens::CART, [] { return new app::CartScreen; });
        main->navigator()->addScreen(app::Screens::CHECK, [] { return new CheckScreen; });
    }
};

TEST_F(CheckScreenShellTest, TheCheckOpensOnItsAnswerAndACashOrderEndsAtTheMainScreen)
{
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 450}}));
    User::setDelivery({{"id", 1}});
    User::setPaysystem(1);
    User::setShortChange(500);
    app::ApiRequests::createCheck(true);
    ASSERT_TRUE(waitForScreen(app::Screens::CHECK));
    ASSERT_TRUE(settle());
    auto* check = activeScreen<CheckScreen>();
    ASSERT_NE(check, nullptr);
    stage.validate();
    const QList<app::CheckItemsRenderer*> rows = check->receipt()->shownRows();
    ASSERT_EQ(rows.size(), 4) << "the line, basket, delivery, total";
    EXPECT_EQ(rows.last()->priceLabel()->text().section(' ', 0, 0), "1050");
    stage.savePng("check-shell");

    check->page()->setVerticalScrollPosition(check->page()->maxVerticalScrollPosition());
    stage.validate();
    testkit::tap(check->confirmButton());
    ASSERT_TRUE(waitForCall("OrderController/CreateOrder"));
    const QJsonObject sent = server.log().of("OrderController", "CreateOrder").last().data;
    EXPECT_EQ(sent.value("paysystem"), QJsonObject({{"id", 1}}));
    EXPECT_EQ(sent.value("shortchange").toInt(), 500);
    ASSERT_TRUE(waitForScreen(app::Screens::MAIN));
    EXPECT_TRUE(app::Cart::productList().isEmpty());
    EXPECT_FALSE(User::checkDetails());
}

} // namespace
