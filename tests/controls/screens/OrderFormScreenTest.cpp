#include "controls/screens/OrderFormScreen.h"

#include "../OrderFormKit.h"
#include "controls/fragments/OrderConfidenceFragment.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "controls/fragments/OrderCourierTimeFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/screens/OrderCourierScreen.h"
#include "controls/screens/OrderSelfScreen.h"
#include "data/App.h"
#include "data/User.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/ScrollContainer.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

using app::OrderFormScreen;

struct Form
{
    const char* name;
    int delivery;
    std::function<OrderFormScreen*()> make;
};

// The forms as long as the account makes them: the courier time and the privacy card shown.
class OrderFormScreenTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        app::App::init(mFolder.filePath("state.json"));
        loadAccount({{"MODE_OVENLARK_CLUB_ENABLE_DELIVERY_TIME", "Y"},
                     {"MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", "Y"},
                     {"MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT", "Y"},
                     {"PERSONAL_CONFIDENCE_PANEL_ENABLE", "Y"}},
                    {city(1, "city_a", {1, 2})}, {point("a1", 1, everyDay("10:00", "22:00"))});
    }

    OrderFormScreen* show(const Form& form)
    {
        app::User::setDelivery({{"id", form.delivery}});
        OrderFormScreen* screen = form.make();
        screen->setSize(360, 640);
        kit.show(screen);
        clock.advance(0.5);
        return screen;
    }

    // The gap between the privacy card, the form's last panel, and the total bar: the column's
    // margin once the column is at its end.
    static qreal roomUnderTheLastPanel(OrderFormScreen* form)
    {
        const auto* last = form->privacyCard();
        return form->totalBar()->mapToScene(QPointF()).y() - last->mapToScene(QPointF(0, last->height())).y();
    }

    QTemporaryDir mFolder;
    testkit::HandClock clock;
};

class FormScroll : public OrderFormScreenTest, public ::testing::WithParamInterface<Form>
{
};

} // namespace

// Mouse input through the window, beside the panels and on a panel's blank edge.
TEST_P(FormScroll, ADragOrTheWheelOffTheControlsScrollsTheColumn)
{
    OrderFormScreen* form = show(GetParam());
    platform::ScrollContainer* page = form->page();
    ASSERT_GT(page->maxVerticalScrollPosition(), 200);
    const platform::DisplayObject* contact = page->childAt(0);
    const QList<QPointF> starts{{345, 500}, contact->mapToScene(QPointF(4, contact->height() / 2))};
    for (const QPointF& start : starts) {
        SCOPED_TRACE(start.x());
        page->setVerticalScrollPosition(0);
        testkit::drag(kit.stage.stage(), start, QPointF(0, -150), 10);
        clock.advance(1);
        EXPECT_NEAR(page->verticalScrollPosition(), 135, 1);
        testkit::wheel(kit.stage.stage(), QPointF(start.x(), 300), 1);
        EXPECT_NEAR(page->verticalScrollPosition(), 135 + 60, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormScroll,
                         ::testing::Values(Form{"courier", 1, [] { return new app::OrderCourierScreen; }},
                                           Form{"selfPickup", 2, [] { return new app::OrderSelfScreen; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The courier form's time panel comes after the first layout, and its wheels unfold with a
// tween: the column grows with both, so that the last panel still comes above the total bar.
TEST_F(OrderFormScreenTest, AfterAChosenTimeTheLastPanelComesAboveTheTotalBar)
{
    auto* form = static_cast<app::OrderCourierScreen*>(
        show({"courier", 1, [] { return new app::OrderCourierScreen; }}));
    platform::ScrollContainer* page = form->page();
    page->setVerticalScrollPosition(form->timePanel()->y());
    kit.stage.validate();
    testkit::tap(form->timePanel()->optionCheck(app::OrderCourierTimeFragment::SET_TIME));
    clock.advance(0.5);

    testkit::wheel(kit.stage.stage(), QPointF(120, 300), 100);
    clock.advance(1);
    EXPECT_NEAR(roomUnderTheLastPanel(form), 16, 0.5) << "by the wheel";

    page->setVerticalScrollPosition(0);
    for (int drag = 0; drag < 10; ++drag)
        testkit::drag(kit.stage.stage(), QPointF(120, 500), QPointF(0, -400), 10);
    clock.advance(1);
    EXPECT_NEAR(roomUnderTheLastPanel(form), 16, 0.5) << "by drags";
}
