/*
 * Checks the order check screen at two levels. The first fixture feeds it check details directly
 * through User and looks at its panels, the stored choices they change and the events it sends.
 * The other two fixtures run the app against a demo server and follow a check from the request to
 * the placed order, a new check or a refusal. The screen takes its input from User's static state,
 * so the details and stored choices have to be set before it is built, and a later change needs
 * commitData() or another explicit refresh. Panels move in and out over about 0.3 s, which the
 * first fixture steps by hand and the others wait for.
 */
#include "controls/screens/CheckScreen.h"

#include "../ShellScreenKit.h"
#include "app/DispatchFixture.h"
#include "common/controls/Input.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ToggleRow.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/fragments/CartConfirmFragment.h"
#include "controls/fragments/CheckCardsFragment.h"
#include "controls/fragments/CheckChangeFragment.h"
#include "controls/fragments/CheckConfidenceFragment.h"
#include "controls/fragments/CheckItemsFragment.h"
#include "controls/fragments/CheckLoyaltyFragment.h"
#include "controls/fragments/CheckPaymentsFragment.h"
#include "controls/fragments/CheckPointFragment.h"
#include "controls/fragments/CheckWarningsFragment.h"
#include "controls/popups/InfoPopup.h"
#include "controls/renderers/CartRecommendedRenderer.h"
#include "controls/renderers/CheckItemsModifierRenderer.h"
#include "controls/renderers/CheckItemsRenderer.h"
#include "controls/renderers/CheckWarningRenderer.h"
#include "controls/screens/CartScreen.h"
#include "data/Cart.h"
#include "data/PayCards.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/CartMenu.h"
#include "support/CatalogueFixture.h"
#include "support/HandClock.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/DeliveryType.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::CheckScreen;
using app::User;

// The card comes first and cash second, so a stored choice of cash and a fallback to the first
// entry select different buttons.
const QJsonArray CARD_AND_CASH{QJsonObject{{"id", 8}, {"name", "Card to the courier"}},
                               QJsonObject{{"id", 1}, {"name", "Cash"}}};

// Loads the menu with the cash change option turned on, and places the guest in city 1, which has
// two stores. Tests that need another city or other settings replace these afterwards.
class CheckScreenTest : public testing::Test
{
protected:
    CheckScreenTest()
    {
        testkit::loadCartMenu("http://127.0.0.1:9/files",
                              QJsonObject{{"MODE_OVENLARK_CLUB_ENABLE_SHORT_CHANGE", "Y"}});
        User::city() = app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_north"}});
    }

    // The details are stored before the screen is constructed, because the screen reads them from
    // User. The clock then moves past the panels' opening, so visibility is read at rest.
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
        // The first pass makes the scroll range known, the second moves the button to its new
        // place. Without the second, the tap would aim at the position from before the scroll.
        kit.stage.validate();
        screen->page()->setVerticalScrollPosition(screen->page()->maxVerticalScrollPosition());
        kit.stage.validate();
        testkit::tap(screen->confirmButton());
    }

    // Lists the open pop-ups of one type on this test's stage, so alerts, toasts and drawers can
    // be counted apart.
    template <class T> QList<T*> popUps()
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())->popUpsOf<T>();
    }

    ShellScreenKit kit;
    testkit::HandClock clock;
};

// Stored system 1 is offered and stays, at index 1. Stored system 2 isn't offered, so the choice
// falls back to index 0 and User is rewritten to its id, 8. The index and the id have to be kept
// apart: the button holds the first, User the second.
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

// The change panel depends on the chosen payment system, the card panel on that and on saved
// cards. Both follow a tap on the payments row without a new check being loaded.
TEST_F(CheckScreenTest, TheChangePanelFoldsAwayForACardAndTheCardPanelNeedsSavedCards)
{
    User::setPaysystem(1);
    CheckScreen* screen = show({{"paysystems", QJsonArray{QJsonObject{{"id", 1}, {"name", "Cash"}},
                                                          QJsonObject{{"id", 8}, {"name", "Card"}},
                                                          QJsonObject{{"id", 2}, {"name", "Bank"}}}}});
    ASSERT_TRUE(screen->changePanel()->isVisible());
    kit.stage.validate();
    const app::ToggleRow* change = screen->changePanel()->buttons();
    // Uses one label's height as the measure for the others: a label that wrapped to two lines
    // would be taller than the rest.
    for (int index = 0; index < change->count(); ++index)
        EXPECT_EQ(change->buttonAt(index)->labelRenderer()->height(),
                  change->buttonAt(1)->labelRenderer()->height())
            << "every label on one line, " << index;
    testkit::tap(screen->changePanel()->buttons()->buttonAt(2));
    EXPECT_EQ(User::shortChange(), 1000);
    testkit::tap(screen->paymentsPanel()->buttons()->buttonAt(1));
    EXPECT_EQ(User::paysystem(), 8);
    clock.advance(0.15);
    // The panel stays visible while it shrinks, at 0.15 s, and is hidden after 0.15 + 0.16 = 0.31
    // s. Hiding it at the start would cut the movement off.
    EXPECT_TRUE(screen->changePanel()->isVisible()) << "still shrinking";
    clock.advance(0.16);
    EXPECT_FALSE(screen->changePanel()->isVisible());

    testkit::tap(screen->paymentsPanel()->buttons()->buttonAt(2));
    clock.advance(0.31);
    EXPECT_FALSE(screen->cardsPanel()->isVisible()) << "no saved cards";
    // The saved cards are stored outside the screen, so setCheckVisibility() is called to have the
    // panel's condition looked at again. The list is process-wide and is reset at the end of the
    // test.
    app::PayCards::setItems(QJsonArray{QJsonObject{{"id", "c1"}, {"name", "**** 1111"}}});
    screen->setCheckVisibility();
    clock.advance(0.31);
    EXPECT_TRUE(screen->cardsPanel()->isVisible());
    app::PayCards::reset();
}

// A required store counts only where the store panel is offered. With the panel on, ordering
// without a store brings an alert and no event; with it off, the same isPointRequired flag doesn't
// hold the order back.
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

// Walks through three sources of the store list: two stores in the city, a single one, and a list
// named by the check. A stored store is kept only if it is still among those offered.
TEST_F(CheckScreenTest, StoresComeFromTheGuestsCityAndALoneOneReplacesTheChoice)
{
    User::setOrderPoint(app::Place::getPointById("n1"));
    // n1 belongs to city 1 and is one of two stores there, so it is kept as the guest's choice.
    CheckScreen* screen = show({{"isPointEnabled", true}});
    EXPECT_EQ(screen->pointPanel()->pointField()->text(), "North kitchen") << "two stores in the city";
    screen->dispose();

    User::setCity(app::IdObject(QJsonObject{{"id", "2"}, {"name", "city_south"}}));
    // City 2 has one store, s1, so there is nothing to choose. It replaces n1 in User, and a toast
    // tells the guest about the switch.
    CheckScreen* south = show({{"isPointEnabled", true}});
    EXPECT_EQ(User::orderPoint().value("id").toString(), "s1") << "the one store of the city replaces n1";
    EXPECT_EQ(south->pointPanel()->pointField()->text(), "South kitchen");
    ASSERT_EQ(popUps<common::Toast>().size(), 1);
    south->dispose();

    // The stores the check names, in the guest's city only.
    testkit::loadCartMenu("http://127.0.0.1:9/files", QJsonObject{{"PLUGIN_POINTS_ENABLED", "Y"}});
    User::setCity(app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_north"}}));
    User::setOrderPoint(app::Place::getPointById("n1"));
    // Of the three named ids, s1 lies in the other city and "missing" matches no store, which
    // leaves n2. The stored n1 isn't on the list and is cleared; n2 isn't filled in for it, so the
    // field stays empty until the guest picks.
    CheckScreen* plugin = show({{"isPointEnabled", true}, {"points", QJsonArray{"n2", "s1", "missing"}}});
    EXPECT_TRUE(User::orderPoint().isEmpty()) << "n1 is not allowed";
    EXPECT_EQ(plugin->pointPanel()->pointField()->text(), "");
    testkit::tap(plugin->pointPanel()->pointField());
    clock.advance(0.31);
    ASSERT_EQ(popUps<app::SearchDrawer>().size(), 1);
    // The drawer's own entries are compared, to show that the filter applies to what the guest can
    // pick and not just to the stored choice.
    const QJsonArray offered = popUps<app::SearchDrawer>().first()->shownEntries();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first()["id"].toString(), "n2");
}

// The offer allows up to 300.9 while the field takes whole numbers, so the border runs between 300
// and 301. A sum over it marks the field, shows a toast, sends no order and leaves the stored sum
// at 0.
TEST_F(CheckScreenTest, ThePointsMustFitTheOffer)
{
    const QJsonObject offer{{"id", 7}, {"payment", QJsonObject{{"maxSum", 300.9}}}};
    CheckScreen* screen = show({{"loyalties", QJsonArray{offer}}});
    ASSERT_TRUE(screen->loyaltyPanel()->isVisible());
    EXPECT_EQ(User::orderLoyaltiesId(), 7);
    common::Input* field = screen->loyaltyPanel()->field();
    // The letters are skipped and the digits 3, 0, 1, 2, 3, 4 remain; the sixth no longer fits the
    // limit of five.
    testkit::typeInto(field, "3o0x1234");
    EXPECT_EQ(field->text(), "30123") << "digits only, five at most";
    screen->loyaltyPanel()->field()->setText("301");
    confirm(screen);
    EXPECT_TRUE(screen->loyaltyPanel()->field()->isError());
    EXPECT_EQ(popUps<common::Toast>().size(), 1);
    EXPECT_TRUE(kit.events.isEmpty());
    EXPECT_EQ(User::orderLoyaltiesSum(), 0);

    // Leading zeros must not change the value: 00300 is read as 300, which is within 300.9, so the
    // order goes out.
    screen->loyaltyPanel()->field()->setText("00300");
    confirm(screen);
    EXPECT_EQ(User::orderLoyaltiesSum(), 300);
    EXPECT_EQ(kit.operations(), QStringList{app::Operations::APPLY});
}

// The sum of 200 points and offer id 9 are left from an earlier check. A new check replaces the id
// with its own, 5, and keeps the sum only if it fits: 200 is over 150 but within 250. A maximum of
// 0 counts as no offer at all, so the id becomes 0 too.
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
        // Written again in each pass, since the screen of the previous case may have changed both
        // values.
        User::setOrderLoyaltiesSum(200);
        User::setOrderLoyaltiesId(9);
        CheckScreen* screen = show({{"loyalties", check.loyalties}});
        EXPECT_EQ(User::orderLoyaltiesSum(), check.sum);
        EXPECT_EQ(User::orderLoyaltiesId(), check.id);
        EXPECT_EQ(screen->loyaltyPanel()->isVisible(), check.id != 0);
        // A dropped sum leaves the field blank and doesn't write a 0 into it.
        EXPECT_EQ(screen->loyaltyPanel()->field()->text(), check.sum > 0 ? "200" : "");
        screen->dispose();
    }
}

// The same screen gets three checks in a row, with 3, 1 and no warnings. Rows of the earlier check
// must not stay behind, and an empty panel has to leave the layout as well as the view, since a
// hidden panel that still counted would leave its space open.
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
    // Replacing the details in User doesn't touch the rows by itself here; commitData() applies
    // the new check to the screen.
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

// Rows far below the view are created without content and are filled when scrolling brings them
// near. Filling changes a row's height, so the test checks both that late rows get the right text
// and that the rows below them move along.
TEST_F(CheckScreenTest, ALongReceiptFillsItsRowsAsTheyComeIntoView)
{
    constexpr int LINES = 30;
    QJsonArray products;
    // The line number serves as the amount, which makes a row recognisable: the last product row
    // must read 30x. The same modifier appears twice in a line and has to stay two separate
    // options.
    for (int line = 1; line <= LINES; ++line)
        products.append(
            QJsonObject{{"id", "101"},
                        {"amount", line},
                        {"price", 10},
                        {"dPrice", 10},
                        {"modifiers", QJsonArray{QJsonObject{{"id", "3"}, {"amount", 1}, {"price", 2}},
                                                 QJsonObject{{"id", "3"}, {"amount", 2}, {"price", 2}}}}});
    CheckScreen* screen = show({{"products", products}, {"prices", QJsonObject{{"basket", 1234}}}});
    kit.stage.validate();
    const QList<app::CheckItemsRenderer*> rows = screen->receipt()->shownRows();
    // There are more rows than products, because the price rows follow the lines. rows[LINES - 1]
    // is therefore the last product and rows.last() the total.
    ASSERT_GT(rows.size(), LINES);
    EXPECT_TRUE(rows.first()->hasContent());
    EXPECT_FALSE(rows[LINES - 1]->hasContent()) << "far below the view";

    // Rows that get their content on the way down keep the receipt closed up, and the end of
    // the page is where the confirm button is.
    for (int step = 0; step < 20 && !rows.last()->hasContent(); ++step) {
        screen->page()->setVerticalScrollPosition(screen->page()->verticalScrollPosition() + 300);
        kit.stage.validate();
    }
    screen->page()->setVerticalScrollPosition(screen->page()->maxVerticalScrollPosition());
    kit.stage.validate();
    ASSERT_TRUE(rows[LINES - 1]->hasContent());
    EXPECT_EQ(rows[LINES - 1]->titleLabel()->text(), "30x Tomato soup");
    ASSERT_EQ(rows[LINES - 1]->options().size(), 2);
    EXPECT_EQ(rows[LINES - 1]->options()[1]->priceLabel()->text(), "120 rub") << "2 x 2 x 30";
    // The lines alone would add up to 10 x (1 + 2 + ... + 30) = 4650, so 1234 shows that the total
    // is taken from the check's prices and isn't summed from the rows.
    EXPECT_EQ(rows.last()->priceLabel()->text(), "1234 rub");
    // Each row has to begin exactly where the one before it ends; a row that grew without moving
    // its neighbours would overlap them.
    for (qsizetype index = 1; index < rows.size(); ++index)
        EXPECT_EQ(rows[index]->y(), rows[index - 1]->y() + rows[index - 1]->height()) << index;
    kit.stage.savePng("check-long-receipt-end");
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(kit.operations(), QStringList{app::Operations::APPLY});
}

// One line leaves room on the page and twenty overflow it. In the first case the space above the
// button stretches until the button stands one edge above the view's foot; in the second it
// shrinks to a single gap, and the button scrolls with the page.
TEST_F(CheckScreenTest, TheConfirmButtonStandsAtTheFootOfTheViewOrUnderTheLastPanel)
{
    constexpr qreal EDGE = 16;
    const auto check = [](int lines) {
        QJsonArray products;
        for (int line = 0; line < lines; ++line)
            products.append(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 10}, {"dPrice", 10}});
        return QJsonObject{
            {"paysystems", CARD_AND_CASH}, {"products", products}, {"prices", QJsonObject{{"basket", 10}}}};
    };
    // Card to the courier: no change panel.
    User::setPaysystem(8);
    for (const int lines : {1, 20}) {
        SCOPED_TRACE(lines);
        CheckScreen* screen = show(check(lines));
        kit.stage.validate();
        platform::ScrollContainer* page = screen->page();
        const platform::Button* confirm = screen->confirmButton();
        // Mapped into the scroll container, so the rectangle is relative to the visible area.
        // Adding the scroll position gives the place within the whole page, which the long case
        // needs.
        const QRectF button = confirm->mapRectToItem(page, QRectF(QPointF(), confirm->size()));
        qreal lastPanel = 0;
        // Looks for the lowest bottom edge among the visible panels; hidden ones are skipped
        // because they take no part in the layout. The element type of the list is spelled out
        // because the panels are pointers to different classes, from which the compiler can't
        // deduce a common one.
        for (const platform::DisplayObject* panel : std::initializer_list<const platform::DisplayObject*>{
                 screen->receipt(), screen->warnings(), screen->pointPanel(), screen->paymentsPanel(),
                 screen->changePanel(), screen->cardsPanel(), screen->loyaltyPanel(),
                 screen->confidencePanel()})
            if (panel->isVisible())
                lastPanel = std::max(lastPanel,
                                     panel->mapRectToItem(page, QRectF(QPointF(), panel->size())).bottom());
        // Brings the panel edge from view to page coordinates, matching the sums for the button
        // below.
        lastPanel += page->verticalScrollPosition();
        EXPECT_NEAR(button.center().x(), page->width() / 2, 0.5) << "centred";
        if (lines == 1) {
            EXPECT_EQ(page->maxVerticalScrollPosition(), 0) << "a short check fits the view";
            EXPECT_NEAR(button.bottom(), page->height() - EDGE, 0.5) << "at the view's foot";
            EXPECT_GT(button.top() - lastPanel, 3 * EDGE) << "the spacer takes the view's rest";
            kit.stage.savePng("check-screen-short");
        } else {
            EXPECT_GT(page->maxVerticalScrollPosition(), 0);
            EXPECT_NEAR(page->verticalScrollPosition() + button.top() - lastPanel, EDGE, 0.5)
                << "one gap under the panels";
            EXPECT_LE(page->verticalScrollPosition() + button.bottom(),
                      page->maxVerticalScrollPosition() + page->height())
                << "within reach";
        }
        screen->dispose();
    }
}

// The cart and the check in the whole app against the demo server.
class CheckScreenShellTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startAtMain();
        // The two real screens are registered under their ids after the app has started at the
        // main screen, so navigation can create them when the check request asks for one.
        main->navigator()->addScreen(app::Screens::CART, [] { return new app::CartScreen; });
        main->navigator()->addScreen(app::Screens::CHECK, [] { return new CheckScreen; });
    }
};

// Follows a cash order from the cart to the main screen. The choices made beforehand in User must
// arrive in the request, and a successful order has to clear both the cart and the check.
TEST_F(CheckScreenShellTest, TheCheckOpensOnItsAnswerAndACashOrderEndsAtTheMainScreen)
{
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 450}}));
    User::setDelivery({{"id", 1}});
    User::setPaysystem(1);
    User::setShortChange(500);
    app::ApiRequests::createCheck(true);
    ASSERT_TRUE(waitForScreen(app::Screens::CHECK));
    // The id changes before the transition is over, so the test also waits for the app to come to
    // rest before it reads the rows.
    ASSERT_TRUE(settle());
    auto* check = activeScreen<CheckScreen>();
    ASSERT_NE(check, nullptr);
    stage.validate();
    const QList<app::CheckItemsRenderer*> rows = check->receipt()->shownRows();
    ASSERT_EQ(rows.size(), 4) << "the line, basket, delivery, total";
    // The part before the space is the number without its currency: 2 x 450 = 900 for the basket
    // and 150 for delivery make 1050.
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
    // Read after the main screen is up, so the clean-up that belongs to a finished order has had
    // its turn.
    EXPECT_TRUE(app::Cart::productList().isEmpty());
    EXPECT_FALSE(User::checkDetails());
}

} // namespace

// The cart and the check of holder 200 (the cart menu; courier and in-the-hall orders, the
// kind chosen at start) against the demo server, the busy loader recording.
class CartCheckRoadTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.cart"));
        main->navigator()->addScreen(app::Screens::CART, [] { return new app::CartScreen; });
        main->navigator()->addScreen(app::Screens::CHECK, [] { return new CheckScreen; });
        ASSERT_TRUE(waitForScreen(app::Screens::DELIVERY));
        send({{"screen", app::Screens::DELIVERY},
              {"operation", app::Operations::APPLY},
              {"deliveryObject", QVariantMap{{"id", 1}}}});
        ASSERT_TRUE(waitForScreen(app::Screens::MAIN));
        ASSERT_TRUE(settle());
        User::setCity(app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_north"}}));
        // Swapped in last, so the requests made while starting aren't recorded. The former loader
        // is kept for TearDown.
        mRunLoader = app::ApiRequests::busyLoader();
        app::ApiRequests::setBusyLoader(&loader);
    }
    void TearDown() override
    {
        // Has to come before the base class takes the app down: ApiRequests would otherwise keep
        // the address of a member that ends with this fixture.
        app::ApiRequests::setBusyLoader(mRunLoader);
        DispatchFixture::TearDown();
    }

    // Counts from the server's log, so it shows the requests that really arrived, including those
    // answered by a script.
    qsizetype checkCalls() const { return server.log().of("OrderController", "CreateCheck").size(); }

    // A courier check with a store to choose, asked for as the courier form does.
    CheckScreen* openCourierCheck()
    {
        User::setDelivery({{"id", 1}});
        app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 450}}));
        // The scripted answer must be in place before the request goes out. It turns the store
        // panel on, which the store tests need.
        server.script(
            "OrderController", "CreateCheck",
            demo::Answer::reply(
                "orc_300",
                QJsonObject{{"isPointEnabled", true},
                            {"products", QJsonArray{QJsonObject{
                                             {"id", "101"}, {"amount", 2}, {"price", 450}, {"dPrice", 450}}}},
                            {"prices", QJsonObject{{"basket", 900}}}}));
        app::ApiRequests::createCheck(true);
        // EXPECT is used because ASSERT can't appear in a function that returns a value. On
        // failure the function still returns, so callers check the pointer for null.
        EXPECT_TRUE(waitForScreen(app::Screens::CHECK));
        EXPECT_TRUE(settle());
        stage.validate();
        return activeScreen<CheckScreen>();
    }

    // Whether a tap at the middle of the object reaches it, as when no tween or pop-up is in
    // the way.
    bool reachable(platform::DisplayObject* object)
    {
        stage.validate();
        const platform::DisplayObject* hit =
            stage.stage().hitTest(object->mapToScene(object->boundingRect().center()));
        // The hit may be a label or an icon inside the object, so the walk goes up through the
        // parents until it meets the object. Reaching the top gives null, which means that
        // something else is in front or nothing was hit.
        while (hit && hit != object)
            hit = hit->parentObject();
        return hit == object;
    }
    void tapWhenReachable(platform::DisplayObject* object)
    {
        // Here time really passes, so the helper waits until the object can be hit; a tap sent
        // during a transition could land on whatever covers it.
        ASSERT_TRUE(testkit::waitUntil([&] { return reachable(object); }, WAIT_MS));
        testkit::tap(object);
    }

    // Picks the store of that id in the store panel's drawer, and waits for the drawer to go.
    void pickStore(CheckScreen* check, const QString& id)
    {
        tapWhenReachable(check->pointPanel()->pointField());
        ASSERT_TRUE(testkit::waitUntil([this] { return popUps<app::SearchDrawer>().size() == 1; }, WAIT_MS));
        app::SearchDrawer* drawer = popUps<app::SearchDrawer>().first();
        const QJsonArray entries = drawer->shownEntries();
        qsizetype index = 0;
        // The entries and the drawer's rows are in the same order, so the position found here is
        // also the row to tap. If the id isn't offered, the index ends equal to the size and the
        // next assertion stops the helper.
        while (index < entries.size() && entries[index]["id"].toString() != id)
            ++index;
        ASSERT_LT(index, entries.size()) << "no store " << id.toStdString();
        stage.validate();
        tapWhenReachable(drawer->list()->rendererAt(int(index)));
        // Waiting for the drawer to go keeps a second pick in the same test from finding the old
        // one.
        ASSERT_TRUE(testkit::waitUntil([this] { return popUps<app::SearchDrawer>().isEmpty(); }, WAIT_MS));
    }

    RecordingLoader loader;

private:
    common::BusyLoaderSink* mRunLoader = nullptr;
};

// Follows a recommendation from the card to the server. The product added from the strip has to be
// named in the request's analytics under fromRecommended, and an in-the-hall check shows no
// delivery row: two lines, the basket and the total make four.
TEST_F(CartCheckRoadTest, InTheHallTheOrderButtonAsksForTheCheckWithTheRecommendedProduct)
{
    User::setDelivery({{"id", app::DeliveryType::RESTAURANT}});
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 450}}));
    open(app::Screens::CART);
    auto* cart = activeScreen<app::CartScreen>();
    ASSERT_NE(cart, nullptr);
    stage.validate();
    ASSERT_EQ(cart->cards().size(), 1) << "101 recommends 109";
    tapWhenReachable(cart->cards().first()->addButton());
    // The card fades out and marks its product.
    ASSERT_TRUE(testkit::waitUntil([] { return !app::Cart::recommendedList().isEmpty(); }, WAIT_MS));
    tapWhenReachable(cart->panel()->orderButton());

    ASSERT_TRUE(waitForCall("OrderController/CreateCheck"));
    const QJsonObject sent = server.log().of("OrderController", "CreateCheck").last().data;
    const QJsonArray marked{QJsonObject{{"id", "109"}}};
    EXPECT_EQ(sent.value("analytics").toObject().value("fromRecommended"), marked);
    ASSERT_TRUE(waitForScreen(app::Screens::CHECK));
    stage.validate();
    EXPECT_EQ(activeScreen<CheckScreen>()->receipt()->shownRows().size(), 4) << "two lines, basket, total";
}

// Picking a store changes what the check depends on, so another store means one more request,
// shown once on the busy loader. Picking the same store again leaves both the check and the server
// alone.
TEST_F(CartCheckRoadTest, AnotherStoreAsksForOneNewCheckOnTheBusyLoaderAndTheSameStoreForNone)
{
    CheckScreen* check = openCourierCheck();
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->pointPanel()->isVisible());
    ASSERT_EQ(checkCalls(), 1);
    // Drops what opening the first check recorded, so the single entry expected below belongs to
    // the change of store.
    loader.shown.clear();

    pickStore(check, "n2");
    ASSERT_TRUE(waitForCall("OrderController/CreateCheck", 2));
    ASSERT_TRUE(settle());
    EXPECT_EQ(User::orderPoint().value("id").toString(), "n2");
    ASSERT_EQ(loader.shown.size(), 1);
    EXPECT_EQ(loader.shown.first()->method, "CreateCheck");

    // Fetched again, because the new check may have put another screen object in place of the
    // first.
    check = activeScreen<CheckScreen>();
    pickStore(check, "n2");
    // The app is given time to settle before the count, so a request sent by mistake would have
    // shown up by then.
    ASSERT_TRUE(settle());
    EXPECT_EQ(checkCalls(), 2) << "the same store asks for nothing";
}

// A refusal must not cost the guest the check already on the screen. The details, the active
// screen and the four receipt rows stay as they were, and the reason given by the server appears
// in a pop-up.
TEST_F(CartCheckRoadTest, ARefusedNewCheckKeepsTheCheckShown)
{
    CheckScreen* check = openCourierCheck();
    ASSERT_NE(check, nullptr);
    // A copy taken before the store is changed, so it can be compared with what User holds after
    // the refusal.
    const std::optional<QJsonObject> shown = User::checkDetails();
    server.script(
        "OrderController", "CreateCheck",
        demo::Answer::reply(
            "orc_301", QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_amountLimit"},
                                                                     {"description", "Not that many"}}}}}));
    pickStore(check, "n2");
    ASSERT_TRUE(waitForCall("OrderController/CreateCheck", 2));
    ASSERT_TRUE(settle());
    EXPECT_EQ(main->activeScreenId(), app::Screens::CHECK);
    EXPECT_EQ(User::checkDetails(), shown);
    EXPECT_EQ(popUps<app::InfoPopup>().size(), 1) << "the server's reason is shown";
    stage.validate();
    EXPECT_EQ(activeScreen<CheckScreen>()->receipt()->shownRows().size(), 4)
        << "the line, basket, delivery, total";
}
