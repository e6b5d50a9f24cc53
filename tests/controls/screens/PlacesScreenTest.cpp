/*
 * Shows PlacesScreen with made-up accounts and checks which account the guest's choice sends out.
 * Each test fills the shared Place data through show(), taps checks and the confirm button, then
 * reads the events and toasts that the kit gathered. The tests cover choosing among several
 * accounts, a very long list, filtering by delivery kind, and the automatic choice of a lone
 * account.
 */
#include "controls/screens/PlacesScreen.h"

#include "../ShellScreenKit.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/TouchInput.h"
#include "support/Wait.h"

#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::OwnerInfoModel;
using app::Place;
using app::PlacesScreen;

// The name is made from the id, so a check can be traced to its account by its label: owner("2")
// is "Kitchen 2".
OwnerInfoModel owner(const QString& id, const QJsonArray& deliveries = {})
{
    return OwnerInfoModel(
        QJsonObject{{"id", id}, {"name", "Kitchen " + id}, {"deliveries", deliveries}, {"jsonVersion", 2}});
}

class PlacesScreenTest : public testing::Test
{
protected:
    // Fills Place before the screen is made, and validates the stage afterwards so that callers
    // can read checks() straight away. The choice type also decides which toast an empty
    // confirmation gives.
    PlacesScreen* show(const QList<OwnerInfoModel>& owners, const QString& choiceType = "point")
    {
        Place::setHolderAppInfo({{"MultiaccountChildChoiceType", choiceType}});
        Place::setOwnersInfo(owners);
        PlacesScreen* screen = kit.show(new PlacesScreen);
        screen->setSize(360, 640);
        kit.stage.validate();
        return screen;
    }

    // Reads the last event, so a test that sends more than one has to count them itself. Without
    // events the result is an empty string.
    QString sentOwner() const
    {
        return kit.events.isEmpty() ? QString() : kit.events.last().value("item").value<OwnerInfoModel>().id;
    }

    QStringList toasts() { return kit.toasts(); }

    ShellScreenKit kit;
};

TEST_F(PlacesScreenTest, TheGuestPicksOneOfSeveralAccounts)
{
    PlacesScreen* screen = show({owner("1"), owner("2"), owner("3")});
    ASSERT_EQ(screen->checks().size(), 3);
    for (platform::Check* check : screen->checks())
        EXPECT_FALSE(check->isSelected());
    kit.stage.savePng("places-screen");

    // Confirming with nothing selected sends no event and answers with a toast.
    testkit::tap(screen->confirmButton());
    EXPECT_TRUE(kit.events.isEmpty());
    EXPECT_EQ(toasts(),
              QStringList{common::LocaleManager::getTranslate("TOAST_NO_PLACE_POINT_WAS_SELECTED")});

    testkit::tap(screen->checks().at(1));
    // A tap on the selected check keeps it selected.
    testkit::tap(screen->checks().at(1));
    EXPECT_TRUE(screen->checks().at(1)->isSelected());
    EXPECT_EQ(screen->currentCheckIndex(), 1);
    // Choosing index 2 must clear index 1, as one check at most is selected. The choice then goes
    // back to index 1, whose account is "2" because the ids here start at 1.
    testkit::tap(screen->checks().at(2));
    EXPECT_FALSE(screen->checks().at(1)->isSelected());
    testkit::tap(screen->checks().at(1));
    testkit::tap(screen->confirmButton());
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(kit.events.first().value("screen"), "placesScreen");
    EXPECT_EQ(kit.events.first().value("operation"), "APPLY");
    EXPECT_EQ(sentOwner(), "2");
}

TEST_F(PlacesScreenTest, AListFarLongerThanAnyHoldersMakesChecksOnlyForTheAccountsInView)
{
    QList<OwnerInfoModel> owners;
    for (int i = 0; i < 10000; ++i)
        owners.append(owner(QString::number(i)));
    PlacesScreen* screen = show(owners);

    const QList<platform::Check*> shown = screen->checks();
    // Two checks are needed for the tap on index 1 below. The upper bound of 12 against 10000
    // accounts shows that checks are not made for the whole list.
    ASSERT_GE(shown.size(), 2);
    EXPECT_LE(shown.size(), 12);
    EXPECT_EQ(shown.first()->label(), "Kitchen 0");
    testkit::tap(shown.at(1));
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(sentOwner(), "1");
}

TEST_F(PlacesScreenTest, WithTheDeliveryKindChosenAtStartOnlyItsAccountsAreOffered)
{
    Place::setHolderSettings({{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", "Y"}});
    app::User::setDelivery({{"id", 2}});
    // The chosen delivery is the number 2. The first account lists it among others, the second
    // holds it as the text "2" and still matches, and the third has only 1 and drops out.
    PlacesScreen* screen = show({owner("1", {1, 2}), owner("2", {"2"}), owner("3", {1})}, "city");

    QStringList names;
    for (platform::Check* check : screen->checks())
        names.append(check->label());
    EXPECT_EQ(names, (QStringList{"Kitchen 1", "Kitchen 2"}));
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(toasts(), QStringList{common::LocaleManager::getTranslate("TOAST_NO_PLACE_WAS_SELECTED")});
}

TEST_F(PlacesScreenTest, ALoneCandidateIsChosenByItselfUnlessTheGuestIsQuicker)
{
    show({owner("7")});
    // The lone account is not sent at once: the list of events is still empty here and fills
    // during the wait.
    EXPECT_TRUE(kit.events.isEmpty());
    ASSERT_TRUE(testkit::waitUntil([this] { return !kit.events.isEmpty(); }));
    EXPECT_EQ(sentOwner(), "7");

    kit.events.clear();
    PlacesScreen* quick = show({owner("8")});
    testkit::tap(quick->checks().first());
    testkit::tap(quick->confirmButton());
    // Waits 300 ms beyond the moment of the automatic choice. If the guest's own confirmation had
    // not called it off, a second event would be counted below.
    QTest::qWait(int(PlacesScreen::AUTO_CHOICE_SECONDS * 1000) + 300);
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(sentOwner(), "8");
}

} // namespace
