/*
 * Checks the pick-up order form: which drafts a confirm refuses, and how the form treats a city
 * with one point, several or none. The draft lives in static User state, so a test fills it before
 * showForm() opens the form on it. A refused confirm shows as a toast and, for the point or the
 * time, a marked input; an accepted one shows as a CreateCheck request. The loops dispose the form
 * and clear its toasts between cases because they share one stage.
 */
#include "controls/screens/OrderSelfScreen.h"

#include "../OrderFormKit.h"
#include "common/controls/Input.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/fragments/OrderPointFragment.h"
#include "controls/fragments/OrderTimeFragment.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using app::OrderSelfScreen;
using app::User;

class OrderSelfScreenTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        app::App::init(mFolder.filePath("state.json"));
        // City 1 has one point, city 2 three; city 3 none.
        loadAccount({}, {city(1, "city_a", {1, 2}), city(2, "city_b", {2}), city(3, "city_c", {2})},
                    {point("a1", 1, everyDay("10:00", "22:00")), point("b1", 2, everyDay("10:00", "22:00")),
                     point("b2", 2, everyDay("10:00", "22:00")), point("b3", 2, everyDay("10:00", "22:00"))});
        User::setDelivery({{"id", 2}});
    }

    // A draft that passes the confirm, so that a case can spoil one part and get the toast for it.
    // It needs the account from SetUp(), as the city lookup is dereferenced and must find city 2.
    // 18:00 lies within b2's hours of 10:00 to 22:00.
    static void fillValidDraft()
    {
        User::setCity(*app::Place::getCityById("2"));
        User::setOrderPoint(app::Place::getPointById("b2"));
        User::orderPersonal().name = "Anna";
        User::orderPersonal().phone = "9001234567";
        User::setOrderTime(QDateTime(QDate(2025, 3, 10), QTime(18, 0)));
    }

    OrderSelfScreen* showForm()
    {
        auto* form = showScreen<OrderSelfScreen>();
        clock.advance(0.3);
        return form;
    }

    // Removes the pop-ups on the stage's layer, so that toasts() in the next case holds that
    // case's toasts alone.
    void clearToasts()
    {
        platform::PopUpManager* layer = platform::PopUpManager::forStage(&kit.stage.stage());
        for (auto* popUp : layer->popUps())
            layer->removePopUp(popUp, true);
    }

    QTemporaryDir mFolder;
    testkit::HandClock clock;
};

TEST_F(OrderSelfScreenTest, AConfirmChecksTheContactThePointAndTheTime)
{
    // A missing city or name leaves both inputs unmarked. 22:30 is a chosen time but lies after
    // closing at 22:00, so its toast differs from the one for no time. A name of blanks counts as
    // missing; with the phone empty too, one general toast replaces the one for the name.
    const struct
    {
        const char* name;
        std::function<void()> draft;
        QString toast;
        bool pointMarked;
        bool timeMarked;
    } cases[] = {
        {"no city",
         [] {
             fillValidDraft();
             User::setCity();
         },
         "TOAST_CITY_IS_NOT_SELECTED", false, false},
        {"no point",
         [] {
             fillValidDraft();
             User::setOrderPoint();
         },
         "TOAST_ORDER_POINT_IS_REQUIRED", true, false},
        {"no time",
         [] {
             fillValidDraft();
             User::setOrderTime({});
         },
         "TOAST_ORDER_TIME_IS_REQUIRED", false, true},
        {"a time the point does not work",
         [] {
             fillValidDraft();
             User::setOrderTime(QDateTime(QDate(2025, 3, 10), QTime(22, 30)));
         },
         "TOAST_DATE_POPUP_ERROR_DATE", false, true},
        {"a name of blanks",
         [] {
             fillValidDraft();
             User::orderPersonal().name = " \t ";
         },
         "TOAST_ORDER_NAME_IS_REQUIRED", false, false},
        {"no contact either",
         [] {
             fillValidDraft();
             User::orderPersonal().name = "";
             User::orderPersonal().phone = "";
         },
         "TOAST_ORDER_FILL_INPUT_ERRORS", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User::setOrderPersonal();
        c.draft();
        // Removed so that the file found below was written in this pass, although the confirm is
        // refused.
        QFile::remove(app::App::stateFilePath());
        OrderSelfScreen* form = showForm();
        testkit::tap(form->totalBar()->button());
        EXPECT_EQ(toasts(), QStringList{common::LocaleManager::getTranslate(c.toast)});
        EXPECT_EQ(form->pointPanel()->pointInput()->isError(), c.pointMarked);
        EXPECT_EQ(form->timePanel()->input()->isError(), c.timeMarked);
        EXPECT_TRUE(QFile::exists(app::App::stateFilePath()));
        kit.stage.savePng(QString("order-self-screen-%1").arg(&c - cases));
        form->dispose();
        clearToasts();
    }
}

// The chosen 14:31 is two minutes past at 14:33, yet the confirm goes on to CreateCheck. The span
// end set beforehand, 11:31, has to be empty afterwards.
TEST_F(OrderSelfScreenTest, WithoutALeadTimeATimeThatHasPassedSinceItWasChosenStillPasses)
{
    fillValidDraft();
    User::setOrderTime(QDateTime(QDate(2025, 3, 10), QTime(14, 31)));
    User::setOrderTimeTo("2025-03-10 11:31:00");
    setNow(QDateTime(QDate(2025, 3, 10), QTime(14, 33)));
    OrderSelfScreen* form = showForm();
    testkit::tap(form->totalBar()->button());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_FALSE(form->timePanel()->input()->isError());
    EXPECT_TRUE(User::orderTimeTo().isEmpty());
    EXPECT_FALSE(common::RequestManager::checkRequest("OrderController", "CreateCheck").isNull())
        << "on its way to the check";
    // The request list is static and would carry the pending CreateCheck into a later test.
    common::RequestManager::clear();
}

TEST_F(OrderSelfScreenTest, ACityWithOnePointTakesItAndHidesThePanel)
{
    fillValidDraft();
    User::setCity(*app::Place::getCityById("1"));
    // Clears b2, a point of city 2, so that a1 can only be the form's own choice.
    User::setOrderPoint();
    OrderSelfScreen* form = showForm();
    EXPECT_EQ(User::orderPoint().value("id").toString(), "a1");
    EXPECT_FALSE(form->pointPanel()->isVisible());
    // Visibility and layout are separate flags, so both are checked.
    EXPECT_FALSE(form->pointPanel()->includeInLayout());
}

TEST_F(OrderSelfScreenTest, SeveralPointsAreChosenOnThePointScreen)
{
    fillValidDraft();
    OrderSelfScreen* form = showForm();
    EXPECT_EQ(form->pointPanel()->pointInput()->text(), "point_b2");
    testkit::tap(form->pointPanel()->pointInput());
    EXPECT_EQ(kit.events, (QList<QVariantMap>{{{"screen", "orderSelfScreen"}, {"operation", "POINT"}}}));
}

TEST_F(OrderSelfScreenTest, APointTapWithoutPointsToChooseFromSaysWhy)
{
    const struct
    {
        QString city;
        QString toast;
    } cases[] = {
        {"", "TOAST_CITY_IS_NOT_SELECTED"},
        {"3", "TOAST_SELF_DELIVERY_IS_NOT_ENABLED_FOR_SELECTED_CITY"},
    };
    for (const auto& c : cases) {
        // The empty id finds no city, so value_or() gives an empty object and the form opens
        // without one. City 3 exists but has no points.
        User::setCity(app::Place::getCityById(c.city).value_or(app::IdObject()));
        OrderSelfScreen* form = showForm();
        testkit::tap(form->pointPanel()->pointInput());
        EXPECT_EQ(toasts(), QStringList{common::LocaleManager::getTranslate(c.toast)})
            << c.city.toStdString();
        EXPECT_TRUE(kit.events.isEmpty());
        form->dispose();
        clearToasts();
    }
}

} // namespace
