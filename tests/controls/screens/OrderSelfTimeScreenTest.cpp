/*
 * Drives the pick-up time screens: a tab per day, rows of up to three slots, and the span booked
 * on confirm. Days come in as JSON through OrderTimeGrid or a simulated reply; a page turns them
 * into rows, and the renderers of its list show the slots and take the taps. Two clocks matter:
 * nowUtc() sets the time that slots are compared with, while the hand clock fires the refresh, so
 * a test moves the first and then advances the second. Slots are given in UTC and shown in local
 * time, so the fixture fixes the time zone.
 */
#include "controls/screens/OrderSelfTimeScreen.h"

#include "../../data/MenuFixture.h"
#include "../OrderFormKit.h"
#include "common/controls/popups/Toast.h"
#include "common/events/ApiEvent.h"
#include "controls/renderers/OrderSelfTimeDayRenderer.h"
#include "controls/renderers/OrderSelfTimeDayTopRenderer.h"
#include "controls/screens/OrderSelfTimeDayScreen.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/OrderTimeGrid.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "theme/Assets.h"
#include "values/Operations.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <ctime>

namespace {

using app::OrderSelfTimeDayRenderer;
using app::OrderSelfTimeDayScreen;
using app::OrderSelfTimeScreen;
using app::OrderTimeGrid;
using app::PickupSlotRow;
using app::User;

const QDate D(2026, 3, 10);

// Gives the grid's time format, as in "2026-03-10 10:00:00". The booked span is stored in the same
// form, so tests compare it with this directly.
QString at(const QDate& date, const QString& time)
{
    return date.toString(Qt::ISODate) + ' ' + time + ":00";
}

// The interval is in minutes. An empty work list makes a day that has a tab but no slots.
QJsonObject gridDay(const QDate& date, const QString& name, int interval, const QJsonArray& work)
{
    return {{"date", date.toString(Qt::ISODate)},
            {"name", name},
            {"interval", interval},
            {"workTime", work},
            {"isBusy", QJsonArray{}}};
}

QJsonObject work(const QDate& date, const QString& from, const QString& to)
{
    return {{"from", at(date, from)}, {"to", at(date, to)}};
}

// Three days: D with slots of 10 minutes from 10:00 to 11:40 UTC (13:10 to 14:30 at UTC+3,
// rows [13:10 13:20 13:30] [13:40 13:50] [14:00 14:10 14:20] [14:30]), the next day with 30
// minutes, and a day without work.
QJsonArray threeDays(const QString& firstName = QStringLiteral("Today"))
{
    return {gridDay(D, firstName, 10, {work(D, "10:00", "11:40")}),
            gridDay(D.addDays(1), "Tomorrow", 30, {work(D.addDays(1), "08:00", "10:00")}),
            gridDay(D.addDays(2), "Thursday", 30, {})};
}

// A hidden title reads as empty whatever text its label still holds, so "" in an expected row
// stands for a position without a slot.
QString title(OrderSelfTimeDayRenderer* renderer, int position)
{
    return renderer->titleAt(position)->isVisible() ? renderer->titleAt(position)->text() : QString();
}

class OrderSelfTimeScreenTest : public OrderFormTest
{
protected:
    // The time zone has to be set before nowUtc(), which converts to local time: 09:00 UTC becomes
    // 12:00. Grid, cart and booked span are static and are reset so that an earlier test's choice
    // can't leak in.
    OrderSelfTimeScreenTest()
    {
        qputenv("TZ", "Europe/Moscow");
        tzset();
        nowUtc("09:00");
        app::App::init(mFolder.filePath("state.json"));
        OrderTimeGrid::reset();
        app::Cart::reset();
        User::setOrderTimeFrom(QString());
        User::setOrderTimeTo(QString());
    }

    // The zone holds for the whole process, so it is unset here, and tzset() makes the C library
    // read it again.
    ~OrderSelfTimeScreenTest() override
    {
        OrderTimeGrid::reset();
        qunsetenv("TZ");
        tzset();
    }

    // Sets the time of day on D. It fires no timer, so a page takes notice at its next refresh or
    // rebuild.
    static void nowUtc(const QString& time)
    {
        setNow(QDateTime(D, QTime::fromString(time, "HH:mm"), Qt::UTC).toLocalTime());
    }

    OrderSelfTimeScreen* showSlots(const QJsonArray& grid)
    {
        OrderTimeGrid::setDays(grid);
        auto* screen = showScreen<OrderSelfTimeScreen>();
        clock.advance(0.1);
        return screen;
    }

    // Shows the page of the grid's first day without the tabs around it, so the grid must not be
    // empty. The page needs its own show() call, which is what schedules the refresh.
    OrderSelfTimeDayScreen* showPage(const QJsonArray& grid, int cookingLoad = 1)
    {
        OrderTimeGrid::setDays(grid);
        OrderTimeGrid::setCookingUnits(cookingLoad);
        auto* page = new OrderSelfTimeDayScreen(grid.first()["date"].toString());
        page->setSize(360, 560);
        page->show();
        kit.show(page);
        clock.advance(0.1);
        return page;
    }

    // Looks the renderer up anew at each call, because a refresh can remove rows and shift the row
    // numbers. The result is null when the list has no such renderer for the row.
    static OrderSelfTimeDayRenderer* rowOf(OrderSelfTimeDayScreen* page, int row)
    {
        return dynamic_cast<OrderSelfTimeDayRenderer*>(page->list()->rendererAt(row));
    }

    static QStringList titlesOf(OrderSelfTimeDayScreen* page, int row)
    {
        QStringList titles;
        for (int position = 0; position < PickupSlotRow::SIZE; ++position)
            titles.append(title(rowOf(page, row), position));
        return titles;
    }

    void tapSlot(OrderSelfTimeDayScreen* page, int row, int position)
    {
        testkit::tap(rowOf(page, row)->buttonAt(position));
        clock.advance(0.05);
    }

    void clearToasts()
    {
        platform::PopUpManager* layer = platform::PopUpManager::forStage(&kit.stage.stage());
        for (auto* toast : layer->popUpsOf<common::Toast>())
            layer->removePopUp(toast, true);
    }

    // Hands a successful reply straight to the screen's handler, as if a new grid had arrived; no
    // request is made.
    void reply(OrderSelfTimeScreen* screen, const QJsonArray& grid)
    {
        common::ApiEvent event;
        event.type = common::ApiEvent::SUCCESS;
        event.resultCode = "orc_1100";
        event.data = QJsonObject{{"items", grid}};
        screen->api_eventHandler(event);
        clock.advance(0.1);
    }

    QTemporaryDir mFolder;
    testkit::HandClock clock;
};

TEST_F(OrderSelfTimeScreenTest, ATabPerGridDayKeptByTheSameDaysAndRebuiltOnTheFirstByAChangedOne)
{
    OrderSelfTimeScreen* screen = showSlots(threeDays());
    ASSERT_EQ(screen->tabBar()->numTabs(), 3);
    EXPECT_EQ(screen->tabBar()->tabAt(1)->label(), "Tomorrow");
    EXPECT_EQ(screen->pages()->pageIds(),
              (QStringList{D.toString(Qt::ISODate), D.addDays(1).toString(Qt::ISODate),
                           D.addDays(2).toString(Qt::ISODate)}));
    EXPECT_EQ(screen->confirmButton()->label(), "ПРОДОЛЖИТЬ");

    testkit::tap(screen->tabBar()->tabAt(2));
    clock.advance(0.5);
    EXPECT_EQ(screen->selectedIndex(), 2);
    EXPECT_EQ(screen->pages()->activePageId(), D.addDays(2).toString(Qt::ISODate));
    OrderSelfTimeDayScreen* thursday = screen->page(2);

    reply(screen, threeDays());
    EXPECT_EQ(screen->selectedIndex(), 2) << "the same days keep the tab";
    EXPECT_EQ(screen->page(2), thursday) << "and the pages";

    // One changed day name is enough for a rebuild, and the selection goes back from tab 2 to 0.
    reply(screen, threeDays("Tuesday"));
    EXPECT_EQ(screen->selectedIndex(), 0) << "a changed name rebuilds";
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 0);
    EXPECT_EQ(screen->tabBar()->tabAt(0)->label(), "Tuesday");
    EXPECT_EQ(screen->pages()->activePageId(), D.toString(Qt::ISODate));

    reply(screen, {threeDays()[0]});
    EXPECT_EQ(screen->tabBar()->numTabs(), 1) << "another number of days rebuilds";
}

TEST_F(OrderSelfTimeScreenTest, ConfirmWantsADayAndAChosenSlot)
{
    // An empty grid gives no tabs, so confirm reports missing working hours here, and not a
    // missing choice of time.
    OrderSelfTimeScreen* screen = showSlots({});
    EXPECT_EQ(screen->tabBar()->numTabs(), 0);
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(toasts(), QStringList{"Режим работы недоступен"});
    EXPECT_TRUE(kit.operations().isEmpty());

    clearToasts(); // off the button
    reply(screen, threeDays());
    testkit::tap(screen->tabBar()->tabAt(2));
    clock.advance(0.5);
    EXPECT_EQ(screen->page(2)->list()->dataProvider()->length(), 0) << "a day without work intervals";
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(toasts(), QStringList{"Выберите время"});
    // Still the null string from the constructor: a refused confirm writes no span.
    EXPECT_TRUE(User::orderTimeTo().isNull());
    EXPECT_TRUE(kit.operations().isEmpty());
}

TEST_F(OrderSelfTimeScreenTest, TheChosenSlotBecomesTheBookedSpanOfTheCookingLoad)
{
    app::Place::setData(fixtures::menu());
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "104"}, {"amount", 3}})); // takes cooking
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}}));
    OrderSelfTimeScreen* screen = showSlots(threeDays());
    // Product 104 brings its amount of 3 into the cooking load and 101 brings nothing; otherwise
    // the load would be 5.
    EXPECT_EQ(OrderTimeGrid::cookingUnits(), 3);

    tapSlot(screen->page(0), 2, 1); // в 14:10, ending 11:10 UTC
    // By 10:11 earlier slots have passed, but the chosen one starts at 11:00 and survives the
    // refresh.
    nowUtc("10:11");
    clock.advance(OrderSelfTimeDayScreen::REFRESH_SECONDS);
    kit.stage.savePng("order-self-time-screen");
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(User::orderTimeTo(), at(D, "11:10"));
    // The span ends with the chosen slot and reaches back one interval per cooking unit: 11:10
    // less 3 times 10 minutes is 10:40.
    EXPECT_EQ(User::orderTimeFrom(), at(D, "10:40"));
    EXPECT_EQ(kit.operations(), QStringList{app::Operations::APPLY});
    EXPECT_EQ(kit.events.last().value("screen"), "orderSelfTimeScreen");
}

TEST_F(OrderSelfTimeScreenTest, OneSlotIsChosenAtATimeAndAGreyedOneIgnoresTaps)
{
    OrderSelfTimeDayScreen* page = showPage(threeDays());
    ASSERT_EQ(page->list()->dataProvider()->length(), 4);
    EXPECT_EQ(titlesOf(page, 0), (QStringList{"в 13:10", "в 13:20", "в 13:30"}));
    EXPECT_EQ(titlesOf(page, 1), (QStringList{"в 13:40", "в 13:50", ""})) << "the filler is hidden";
    // The first row has a renderer type of its own, which is also an OrderSelfTimeDayRenderer, or
    // rowOf() would give null.
    EXPECT_TRUE(dynamic_cast<app::OrderSelfTimeDayTopRenderer*>(rowOf(page, 0)));
    EXPECT_FALSE(dynamic_cast<app::OrderSelfTimeDayTopRenderer*>(rowOf(page, 1)));
    EXPECT_EQ(rowOf(page, 0)->commentAt(0)->text(), "через 1ч") << "an hour ahead";

    tapSlot(page, 0, 1);
    EXPECT_EQ(rowOf(page, 0)->chosenPosition(), 1);
    EXPECT_EQ(rowOf(page, 0)->buttonAt(1)->texture(),
              app::Assets::buttonOrderSelfTimeSelectedTexture.texture());
    tapSlot(page, 0, 2);
    EXPECT_EQ(rowOf(page, 0)->chosenPosition(), 2) << "moves within the row";
    tapSlot(page, 2, 0);
    EXPECT_EQ(rowOf(page, 0)->chosenPosition(), -1) << "and to another row";
    EXPECT_EQ(rowOf(page, 2)->chosenPosition(), 0);
    tapSlot(page, 2, 0);
    ASSERT_TRUE(page->getSelectedTime());
    EXPECT_EQ(page->getSelectedTime()->selectedIndex, 0) << "a second tap keeps it";
    tapSlot(page, 1, 2);
    EXPECT_EQ(rowOf(page, 2)->chosenPosition(), 0) << "a filler takes no tap";

    // The tap below turns the check off and rebuilds the list at the new time. By 10:11 the slots
    // 13:10 and 13:20, which start at 10:00 and 10:10 UTC, have passed.
    nowUtc("10:11");
    testkit::tap(page->availableOnly());
    clock.advance(0.1);
    EXPECT_FALSE(page->availableOnly()->isSelected());
    EXPECT_EQ(page->getSelectedTime(), nullptr) << "a new build drops the choice";
    ASSERT_EQ(page->list()->dataProvider()->length(), 4) << "the passed slots listed too";
    EXPECT_FALSE(rowOf(page, 0)->isPositionEnabled(0));
    EXPECT_EQ(rowOf(page, 0)->buttonAt(0)->texture(),
              app::Assets::buttonOrderSelfTimeDisabledTexture.texture());
    tapSlot(page, 0, 0);
    EXPECT_EQ(page->getSelectedTime(), nullptr) << "a greyed slot cannot be chosen";
}

TEST_F(OrderSelfTimeScreenTest, TheRefreshGreysPassedSlotsDropsTheirChoiceAndRemovesFullRowsOfThem)
{
    OrderSelfTimeDayScreen* page = showPage(threeDays());
    tapSlot(page, 0, 1); // в 13:20, starting 10:10 UTC
    ASSERT_TRUE(page->getSelectedTime());

    // A slot is named by its end but passes at its start: 13:10 and 13:20 started at 10:00 and
    // 10:10, while 13:30 starts at 10:20 and can still be chosen.
    nowUtc("10:11");
    clock.advance(OrderSelfTimeDayScreen::REFRESH_SECONDS);
    EXPECT_FALSE(rowOf(page, 0)->isPositionEnabled(0));
    EXPECT_FALSE(rowOf(page, 0)->isPositionEnabled(1));
    EXPECT_TRUE(rowOf(page, 0)->isPositionEnabled(2));
    EXPECT_EQ(rowOf(page, 0)->chosenPosition(), -1) << "the passed choice is dropped";
    EXPECT_EQ(page->getSelectedTime(), nullptr);
    EXPECT_EQ(page->list()->dataProvider()->length(), 4);

    // 13:30 started at 10:20, so the whole first row has passed; it is removed and the next row
    // moves up to index 0.
    nowUtc("10:21");
    clock.advance(OrderSelfTimeDayScreen::REFRESH_SECONDS);
    ASSERT_EQ(page->list()->dataProvider()->length(), 3) << "the row of three passed slots goes";
    EXPECT_EQ(titlesOf(page, 0), (QStringList{"в 13:40", "в 13:50", ""}));

    // The row from 14:00 to 14:20 goes, as its last slot started at 11:10. Of the two rows left,
    // 13:40 and 13:50 have passed, and 14:30 starts at 11:20.
    nowUtc("11:15");
    clock.advance(OrderSelfTimeDayScreen::REFRESH_SECONDS);
    EXPECT_EQ(page->list()->dataProvider()->length(), 2) << "rows with a filler stay, greyed";
    EXPECT_FALSE(rowOf(page, 0)->isPositionEnabled(0));

    // hide() doesn't cancel the refresh already scheduled: it still greys 14:30, which started at
    // 11:20, and is then not renewed until show().
    page->hide();
    EXPECT_TRUE(page->isRefreshPending()) << "the pending one runs once";
    nowUtc("11:25");
    clock.advance(OrderSelfTimeDayScreen::REFRESH_SECONDS);
    EXPECT_FALSE(rowOf(page, 1)->isPositionEnabled(0));
    EXPECT_FALSE(page->isRefreshPending()) << "and schedules no other";

    page->show();
    EXPECT_TRUE(page->isRefreshPending());
    page->dispose();
    EXPECT_FALSE(page->isRefreshPending());
    // Lets three more periods go by, so that a timer that outlived dispose() would fire here.
    clock.advance(3 * OrderSelfTimeDayScreen::REFRESH_SECONDS);
}

TEST_F(OrderSelfTimeScreenTest, AReusedRendererShowsTheSlotsOfItsNewRow)
{
    // Builds a row without fillers, so it can hold fewer items than a renderer has positions. The
    // slots share the same times, as the test looks at names and comments.
    auto rowOfNames = [](const QStringList& names, const QString& comment) {
        auto row = std::make_shared<PickupSlotRow>();
        row->type = PickupSlotRow::TYPE_ROW;
        for (const QString& name : names)
            row->items.append({QDateTime(D, QTime(10, 0), Qt::UTC), QDateTime(D, QTime(10, 30), Qt::UTC),
                               name, 13, true, comment});
        return row;
    };
    auto* renderer = new OrderSelfTimeDayRenderer;
    renderer->setWidth(360);
    kit.show(renderer);
    renderer->setData(QVariant::fromValue(rowOfNames({"в 13:30"}, "через 1ч")));
    kit.stage.validate();
    EXPECT_EQ(title(renderer, 0), "в 13:30");
    EXPECT_FALSE(renderer->buttonAt(1)->isVisible());

    // Goes from one slot to three on the same renderer: the positions hidden for the first row
    // must show again, and its comment must be cleared.
    renderer->setData(QVariant::fromValue(rowOfNames({"в 14:00", "в 14:10", "в 14:20"}, "")));
    kit.stage.validate();
    EXPECT_EQ(title(renderer, 1), "в 14:10");
    EXPECT_EQ(title(renderer, 2), "в 14:20");
    EXPECT_TRUE(renderer->buttonAt(2)->isVisible());
    EXPECT_EQ(renderer->commentAt(0)->text(), "");
    EXPECT_EQ(renderer->height(), OrderSelfTimeDayRenderer::HEIGHT);
}

} // namespace
