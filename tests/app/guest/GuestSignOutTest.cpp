/*
 * Fills in a guest's data, signs out from the profile screen and checks that User, the cards and
 * the state file are cleared, while the phone number stays for the next sign-in.
 */
#include "app/DispatchFixture.h"

#include "data/PayCards.h"
#include "data/User.h"
#include "support/Wait.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <cmath>

using app::Screens;
using app::User;

namespace {

// Adds nothing to the fixture; TEST_F takes the suite's name from a class, so it needs one of its
// own.
class GuestSignOutTest : public DispatchFixture
{
};

} // namespace

TEST_F(GuestSignOutTest, SigningOutLeavesNothingOfTheGuestForTheNextOne)
{
    startAtMain();
    signIn();
    User::setFavoriteProducts({"101"});
    User::setOrdersHistory(QJsonArray{QJsonObject{{"id", "1001"}}});
    User::setLoyaltyHistory(QJsonArray{QJsonObject{{"id", "t1"}, {"points", 50}}});
    User::client().loyalties = 340;
    ASSERT_FALSE(app::PayCards::items().isEmpty());
    ASSERT_EQ(User::platius(), 120.5);
    // Copied now because the sign-out empties the stored token, and the logged DeleteToken call is
    // compared with it afterwards.
    const QString token = User::auth().token;
    open(Screens::PROFILE);

    send({{"screen", Screens::PROFILE}, {"operation", app::Operations::LOGOUT}});
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_TRUE(settle());

    EXPECT_EQ(server.log().of("ClientAuthService", "DeleteToken").last().data.value("token"), token)
        << "the server is told with the token still held";
    EXPECT_FALSE(User::isAuthed());
    EXPECT_TRUE(User::auth().token.isEmpty());
    EXPECT_TRUE(User::auth().session.isEmpty());
    EXPECT_EQ(User::login().password, "");
    EXPECT_EQ(User::login().login, "9001234567") << "the phone stays for the next sign-in";
    EXPECT_TRUE(User::client().id.isEmpty());
    // Written as "not above zero" so that zero passes, and NaN too if the balance is a floating
    // value.
    EXPECT_FALSE(User::client().loyalties > 0) << "no points balance";
    EXPECT_TRUE(std::isnan(User::platius()));
    EXPECT_TRUE(User::loyaltyHistory().isEmpty());
    EXPECT_TRUE(app::PayCards::items().isEmpty());
    EXPECT_TRUE(User::favoriteProducts().isEmpty());
    EXPECT_TRUE(User::ordersHistory().isEmpty());
    EXPECT_TRUE(User::addressHistory().isEmpty());
    EXPECT_TRUE(stateFile().value("client").toObject().value("id").toString().isEmpty());
}
