/*
 * Checks which delivery cards the screen lists, in what order, how high they are and what a tap on
 * one reports. Holder settings, and in the second test an account, go in first; then showScreen
 * builds the screen, and the results are read back through the list's row renderers or the events
 * gathered in kit. Holder settings are reached through static calls on Place, so both tests set
 * them before they build the screen.
 */
#include "controls/screens/DeliveryScreen.h"

#include "../OrderFormKit.h"
#include "controls/renderers/DeliveryRenderer.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "support/TouchInput.h"

#include <QJsonArray>

namespace {

using app::DeliveryScreen;
using app::Place;

// The indexes are text, so "10" sorts before "2" and "3". The bare "1" is no record but an id: it
// repeats the record with id 1, which gives a second Courier card.
const QJsonArray HOLDER_LIST{QJsonObject{{"id", 2}, {"name", "Pick-up"}, {"index", "10"}},
                             QJsonObject{{"id", 1}, {"name", "Courier"}, {"index", "2"}}, "1",
                             QJsonObject{{"id", 4}, {"name", "In the hall"}, {"index", "3"}}};

class DeliveryScreenTest : public OrderFormTest
{
protected:
    // Reads the names from the row renderers, not from the data. A row without a DeliveryRenderer
    // is skipped, so a missing card shows up as a shorter list.
    static QStringList cardNames(DeliveryScreen* screen)
    {
        QStringList names;
        for (int row = 0; row < screen->list()->dataProvider()->length(); ++row)
            if (auto* card = qobject_cast<app::DeliveryRenderer*>(screen->list()->rendererAt(row)))
                names.append(card->nameLabel()->text());
        return names;
    }
};

TEST_F(DeliveryScreenTest, AtStartTheHoldersTypesComeInTheOrderOfTheirIndexAsText)
{
    Place::setHolderSettings(
        {{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", "Y"}, {"deliveries", HOLDER_LIST}});
    const QJsonArray entries = DeliveryScreen::holderEntries();
    QStringList indexes;
    for (const QJsonValue entry : entries)
        indexes.append(entry["index"].toString());
    EXPECT_EQ(indexes, (QStringList{"10", "2", "2", "3"})) << "the bare \"1\" stands for the courier record";

    // The switch is static and would empty the header of later screens too. The checks before its
    // reset are EXPECTs, which carry on after a failure, so the reset is still reached.
    DeliveryScreen::disableButtons = true;
    DeliveryScreen* screen = showScreen<DeliveryScreen>();
    EXPECT_EQ(cardNames(screen), (QStringList{"Pick-up", "Courier", "Courier", "In the hall"}));
    EXPECT_GE(screen->list()->rowBox(3).top(), screen->list()->height() - DeliveryScreen::EDGE)
        << "the fourth starts below the three, in the list's lower margin";
    EXPECT_TRUE(static_cast<platform::PanelScreen*>(screen)->header()->leftItems().isEmpty());
    kit.stage.savePng("delivery-screen-at-start");
    DeliveryScreen::disableButtons = false;
}

TEST_F(DeliveryScreenTest, ThreeCardsFillTheListAndAnUnknownTypeHasNoPicture)
{
    // Three cards of 175 take 525 of the 590, which leaves 65 for the space around them.
    EXPECT_EQ(DeliveryScreen::cardHeight(590), 175);
    loadAccount({}, {city(1, "city_a", {1, 2}), city(2, "city_b", {8})});
    Place::setHolderSettings({});
    DeliveryScreen* screen = showScreen<DeliveryScreen>();
    // Ties the computed height above to the real layout: at another list height the 175 expected
    // below would not apply.
    ASSERT_EQ(screen->list()->height(), 590);
    auto* courier = qobject_cast<app::DeliveryRenderer*>(screen->list()->rendererAt(0));
    ASSERT_TRUE(courier);
    EXPECT_EQ(courier->height(), 175);
    EXPECT_TRUE(courier->icon()->isVisible());
    // The height times scaleY is the height as drawn, which may take up to half the card, 87.5.
    EXPECT_LE(courier->icon()->height() * courier->icon()->scaleY(), 175 / 2.0);
    EXPECT_EQ(static_cast<platform::PanelScreen*>(screen)->header()->leftItems().size(), 2)
        << "back and menu";

    testkit::tap(screen->list()->rendererAt(1));
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(kit.events.first().value("screen"), "deliveryScreen");
    EXPECT_EQ(kit.events.first().value("operation"), "APPLY");
    EXPECT_EQ(QJsonValue::fromVariant(kit.events.first().value("deliveryObject"))["id"].toInt(), 2);
    kit.stage.savePng("delivery-screen");

    Place::setHolderSettings(
        {{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", "Y"},
         {"deliveries", QJsonArray{QJsonObject{{"id", 7}, {"name", "Drone"}, {"index", "1"}}}}});
    // New settings reach the open screen through commitData, and validate then lays out the rows,
    // so the renderer is fetched again after both.
    screen->commitData();
    kit.stage.validate();
    auto* unknown = qobject_cast<app::DeliveryRenderer*>(screen->list()->rendererAt(0));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->nameLabel()->text(), "Drone");
    EXPECT_FALSE(unknown->icon()->isVisible());
}

} // namespace
