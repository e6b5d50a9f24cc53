/*
 * Confirms the courier order form under a table of faulty drafts, then checks when its privacy
 * card shows. A case loads account settings, fills the draft in the static User state, shows the
 * form and taps the button of the total bar; the toasts, the marked fields and the written state
 * file are then compared. The account must be loaded before the draft is filled, because the draft
 * takes its city from it. The cases share one stage, one User and one file, so what a case leaves
 * behind is cleared before the next.
 */
#include "controls/screens/OrderCourierScreen.h"

#include "../OrderFormKit.h"
#include "common/controls/Input.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CourierTimeSpinner.h"
#include "controls/fragments/OrderAddressFragment.h"
#include "controls/fragments/OrderConfidenceFragment.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "controls/fragments/OrderCourierTimeFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/SpinnerList.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "values/Address.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using app::OrderCourierScreen;
using app::User;
using Address = app::Address;

class OrderCourierScreenTest : public OrderFormTest
{
protected:
    // Keeps the state file in a temporary folder, which is removed together with the fixture.
    void SetUp() override { app::App::init(mFolder.filePath("state.json")); }

    // Takes the settings by value because it adds to them: the house and flat inputs are switched
    // on for all cases. City 1 lists 1 and 2, but city 2 only 2, which makes city 2 the one that
    // courier does not serve.
    static void loadCourierAccount(QJsonObject settings)
    {
        settings.insert("MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", "Y");
        settings.insert("MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT", "Y");
        loadAccount(settings, {city(1, "city_a", {1, 2}), city(2, "city_b", {2})},
                    {point("a1", 1, everyDay("10:00", "22:00"))});
    }

    // Fills a draft from which a case then spoils what it wants to test. The account must be
    // loaded already, since the city found is dereferenced at once. Entrance and floor are left
    // alone.
    static void fillValidDraft()
    {
        User::setCity(*app::Place::getCityById("1"));
        User::orderPersonal().name = "Anna";
        User::orderPersonal().phone = "9001234567";
        User::orderAddress().street.name = "Marine";
        User::orderAddress().house = "7";
        User::orderAddress().flat = "12";
    }

    // Lists the marked fields in a fixed order: name, phone, then the address keys as written
    // below. The expected lists in the table must follow it, because they are compared as whole
    // lists.
    static QStringList marks(OrderCourierScreen* form)
    {
        QStringList marked;
        if (form->personalPanel()->nameInput()->isError())
            marked.append("name");
        if (form->personalPanel()->phoneInput()->isError())
            marked.append("phone");
        for (const QString& key : {Address::CITY, Address::STREET, Address::HOUSE, Address::ENTRANCE,
                                   Address::FLOOR, Address::FLAT})
            if (form->addressPanel()->field(key)->isError())
                marked.append(key);
        return marked;
    }

    QTemporaryDir mFolder;
    testkit::HandClock clock;
};

TEST_F(OrderCourierScreenTest, AConfirmWritesTheStateFileAndShowsWhatIsWrong)
{
    const QString Y = "Y";
    const struct
    {
        const char* name;
        QJsonObject settings;
        // Runs before the form is made, so the form starts with this draft.
        std::function<void()> draft;
        // Runs on the shown form just before the confirm. Cases that need no such step leave it
        // empty, and the loop tests for that before the call.
        std::function<void(OrderCourierScreen*)> act;
        // Translation keys, which the loop turns into the texts to compare.
        QStringList toasts;
        QStringList marks;
    } cases[] = {
        {"no city: that alone",
         {{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", Y}},
         [] {
             fillValidDraft();
             User::setCity();
             // The name is faulty too, yet neither its mark nor its toast is expected: a missing
             // city ends the check before the other fields are looked at.
             User::orderPersonal().name = "";
         },
         {},
         {"TOAST_CITY_IS_NOT_SELECTED"},
         {Address::CITY}},
        {"a city courier does not serve is cleared",
         {},
         [] {
             fillValidDraft();
             User::setCity(*app::Place::getCityById("2"));
         },
         {},
         {"TOAST_CITY_IS_NOT_SELECTED"},
         {Address::CITY}},
        {"four faults: one toast, four marks",
         {{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", Y}, {"MODE_OVENLARK_CLUB_REQUIRED_FLAT", Y}},
         [] {
             // Only the city and the street are filled. Name, phone, house and flat stay as
             // User::reset() left them, and these are the four marks.
             User::setCity(*app::Place::getCityById("1"));
             User::orderAddress().street.name = "Marine";
         },
         {},
         {"TOAST_ORDER_FILL_INPUT_ERRORS"},
         {"name", "phone", Address::HOUSE, Address::FLAT}},
        {"blanks in every required field count as empty",
         {{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_STREET", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", Y},
          {"MODE_OVENLARK_CLUB_ENABLE_ENTRANCE", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_ENTRANCE", Y},
          {"MODE_OVENLARK_CLUB_ENABLE_FLOOR", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_FLOOR", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_FLAT", Y}},
         [] {
             fillValidDraft();
             User::orderPersonal().name = "  ";
             // Ten blanks are as long as a full number, so a check of the length alone would
             // accept them.
             User::orderPersonal().phone = QString(10, ' ');
             User::orderAddress().street.name = " ";
             User::orderAddress().house = "\t";
             User::orderAddress().entrance = " ";
             User::orderAddress().floor = "  ";
             User::orderAddress().flat = " ";
         },
         {},
         {"TOAST_ORDER_FILL_INPUT_ERRORS"},
         {"name", "phone", Address::STREET, Address::HOUSE, Address::ENTRANCE, Address::FLOOR,
          Address::FLAT}},
        {"a house of blanks alone: its own toast",
         {{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", Y}},
         [] {
             // The same kind of fault as in the case before, but with a single field wrong the
             // toast names that field instead of speaking of errors in general.
             fillValidDraft();
             User::orderAddress().house = "   ";
         },
         {},
         {"TOAST_ORDER_HOUSE_IS_REQUIRED"},
         {Address::HOUSE}},
        {"a nine-digit phone",
         {},
         [] {
             fillValidDraft();
             User::orderPersonal().phone = "900123456";
         },
         {},
         {"TOAST_ORDER_PHONE_IS_REQUIRED"},
         {"phone"}},
        {"persons required: no mark",
         {{"MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE", Y}, {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS", Y}},
         fillValidDraft,
         {},
         {"toast_order_persons_is_required"},
         {}},
        {"a chosen time no longer in the hours",
         {{"MODE_OVENLARK_CLUB_ENABLE_DELIVERY_TIME", Y}},
         fillValidDraft,
         [](OrderCourierScreen* form) {
             // The time is chosen while it is still allowed; moving the clock on by two minutes
             // afterwards makes it too early when the confirm comes.
             testkit::tap(form->timePanel()->optionCheck(app::OrderCourierTimeFragment::SET_TIME));
             setNow(mondayAfternoon().addSecs(120));
         },
         {"TOAST_ORDER_TIME_IS_INCORRECT"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User::reset();
        setNow(mondayAfternoon());
        // A file from the case before would let the check for its existence pass without anything
        // being written.
        QFile::remove(app::App::stateFilePath());
        loadCourierAccount(c.settings);
        c.draft();
        OrderCourierScreen* form = showScreen<OrderCourierScreen>();
        if (c.act)
            c.act(form);
        testkit::tap(form->totalBar()->button());
        QStringList expected;
        for (const QString& key : c.toasts)
            expected.append(common::LocaleManager::getTranslate(key));
        EXPECT_EQ(toasts(), expected);
        EXPECT_EQ(marks(form), c.marks);
        EXPECT_TRUE(QFile::exists(app::App::stateFilePath())) << "written before the check";
        // The name is stored just as it was typed, blanks included, although the confirm is
        // refused.
        EXPECT_EQ(stateFile().value("orderPersonal").toObject().value("name").toString(),
                  User::orderPersonal().name);
        // Picks the case by a word in its name, so renaming a case can add or drop these checks.
        // At present only the last one has it.
        if (QString(c.name).contains("time")) {
            const platform::SpinnerList* minutes = form->timePanel()->spinner()->minuteList();
            // Row 32 is closed and row 33 open, so the wheel follows the moved clock and not the
            // moment the form was shown.
            EXPECT_FALSE(minutes->isItemEnabled(32)) << "the wheels were greyed anew";
            EXPECT_TRUE(minutes->isItemEnabled(33));
        }
        clock.advance(0.3);
        // The loop variable refers into the array, so the difference of the addresses is the index
        // of the case.
        kit.stage.savePng(QString("order-courier-screen-%1").arg(&c - cases));
        form->dispose();
        // Toasts belong to the stage's pop-up manager and outlive the form. Left there, they would
        // be counted among the toasts of the next case.
        for (auto* toast : platform::PopUpManager::forStage(&kit.stage.stage())->popUps())
            platform::PopUpManager::forStage(&kit.stage.stage())->removePopUp(toast, true);
    }
}

TEST_F(OrderCourierScreenTest, ThePrivacyCardShowsWhereTheAccountAsksAndItsLinkNamesTheForm)
{
    loadCourierAccount({{"PERSONAL_CONFIDENCE_PANEL_ENABLE", "Y"}});
    OrderCourierScreen* form = showScreen<OrderCourierScreen>();
    ASSERT_TRUE(form->privacyCard()->isVisible());
    // Scrolls to the end and lays out again, so that the link can be reached by the tap.
    form->page()->setVerticalScrollPosition(form->page()->maxVerticalScrollPosition());
    kit.stage.validate();
    testkit::tap(form->privacyCard()->policy()->linkLabel());
    EXPECT_EQ(kit.events, (QList<QVariantMap>{
                              {{"screen", "orderCourierScreen"}, {"operation", "openConfidencePolicy"}}}));
    form->dispose();

    loadCourierAccount({});
    form = showScreen<OrderCourierScreen>();
    EXPECT_FALSE(form->privacyCard()->isVisible());
    // Being invisible is not enough: a card still included in the layout would keep its space on
    // the page.
    EXPECT_FALSE(form->privacyCard()->includeInLayout());
}

} // namespace
