/*
 * Shows the loyalty card and checks its balance, layout, the data its button sends and which
 * picture addresses it accepts. The card gets its texts and preview key through setData and the
 * balance separately through setLoyalties, and a tap on the button sends both together. The
 * preview key is resolved through the loaded menu, so loadMenu comes before the card in both
 * tests.
 */
#include "controls/fragments/MainHomeLoyaltyFragment.h"

#include "../HomeFixture.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "support/TouchInput.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using app::MainHomeLoyaltyFragment;

class MainHomeLoyaltyFragmentTest : public HomeFixture
{
};

TEST_F(MainHomeLoyaltyFragmentTest, TheLoyaltyCardShowsTheBalanceAndSendsItsData)
{
    loadMenu();
    auto* card = kit->show(new MainHomeLoyaltyFragment(328));
    const QVariantMap data{{"operation", "BONUS"}, {"title", "My points"}, {"preview", "i_loyalty"}};
    card->setData(data);
    kit->stage.validate();
    EXPECT_EQ(card->balance()->text(), "0") << "no balance";
    EXPECT_EQ(card->title()->text(), "My points");
    EXPECT_EQ(card->button()->label(), "MORE");
    EXPECT_EQ(card->picture()->sourceUrl(), QUrl(server.baseUrl() + "/files/pictures/home/loyalty.png"));
    EXPECT_GE(card->picture()->height(), MainHomeLoyaltyFragment::MIN_PICTURE_HEIGHT);

    card->setLoyalties(1250);
    EXPECT_EQ(card->balance()->text(), "1250");
    kit->stage.validate();
    // The label's bounds are in its own coordinates and must be mapped to the card before they can
    // be compared with its margins of 8.
    const QRectF balance = card->balance()->mapRectToItem(card, card->balance()->boundingRect());
    EXPECT_GE(balance.left(), 8);
    EXPECT_LE(balance.right(), card->width() - 8) << "the row fits the card";
    testkit::tap(card->button());
    ASSERT_EQ(kit->events.size(), 1);
    // The event carries the original data plus the balance under loyalties, as a double.
    QVariantMap sent = data;
    sent.insert("loyalties", 1250.0);
    EXPECT_EQ(kit->events.first(), sent);

    // The card grows with its picture: its height is the picture's and 16 more.
    card->picture()->setHeight(200);
    kit->stage.validate();
    EXPECT_EQ(card->height(), card->picture()->y() + 200 + 8);
}

TEST_F(MainHomeLoyaltyFragmentTest, APictureAtAnAddressTheTransportRefusesIsNotLoaded)
{
    // The file really exists and is a readable image, so an empty source means that the address
    // was refused and not that the file was missing. The other address uses a range reserved for
    // documentation.
    QTemporaryDir folder;
    const QString onDisk = folder.filePath("loyalty.png");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_ARGB32_Premultiplied).save(onDisk));
    for (const QString& address :
         {QUrl::fromLocalFile(onDisk).toString(), QStringLiteral("http://192.0.2.1/pictures/loyalty.png")}) {
        SCOPED_TRACE(address.toStdString());
        loadMenu("home-a", [&address](QJsonObject& data) {
            // toObject gives a copy, so the changed images have to be inserted back into the data.
            QJsonObject images = data["images"].toObject();
            images.insert("i_outside", address);
            data.insert("images", images);
        });
        auto* card = kit->show(new MainHomeLoyaltyFragment(328));
        card->setData({{"operation", "BONUS"}, {"title", "My points"}, {"preview", "i_outside"}});
        kit->stage.validate();
        EXPECT_TRUE(card->picture()->sourceUrl().isEmpty()) << "nothing is fetched";
        EXPECT_FALSE(card->picture()->isLoaded());
        kit->stage.savePng("home-loyalty-refused-picture");
        card->removeFromParent(true);
    }
}

} // namespace
