/*
 * Sends event maps to the dispatcher and checks which screen opens, what data its probe holds and
 * what reaches the server. The table-driven tests begin each round at the main screen, open the
 * sender when it is another one, send the event, wait for the target and pop back to the root, so
 * no round sees the stack of the round before it. Screen changes are queued over several rounds,
 * so the test that reads them first forces the queue out and then waits for the server log.
 */
#include "app/DispatchFixture.h"

#include "data/Place.h"
#include "data/User.h"
#include "models/MenuTileItem.h"
#include "models/PresentTileItem.h"
#include "support/Wait.h"
#include "utils/Analytics.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

using app::Operations;
using app::Screens;
using app::User;

namespace {

class BrowsingOperationsTest : public DispatchFixture
{
protected:
    static QVariantMap from(const QString& screen, const QString& operation, const QVariantMap& fields = {})
    {
        // The two inserts come after the copy, so they replace fields of the same name: favourite
        // brings its own "operation", which is overwritten here. The caller's map stays as it was
        // and can be reused in other rows.
        QVariantMap data = fields;
        data.insert("screen", screen);
        data.insert("operation", operation);
        return data;
    }

    // The item ids of the screen changes to the screen that reached the server ("" for a change
    // without an item).
    QStringList recordedIds(const QString& screen) const
    {
        // A call without an items array adds nothing, because toArray() turns a missing value into
        // an empty array. Order and repeats are kept, so comparing with an exact list also notices
        // a change recorded twice.
        QStringList ids;
        for (const auto& call : server.log().entries())
            for (const QJsonValue item : call.data.value("items").toArray())
                if (item["type"] == "screen_change" && item["params"]["screen"] == screen)
                    ids.append(item["params"]["item"]["id"].toString());
        return ids;
    }
};

} // namespace

TEST_F(BrowsingOperationsTest, ScreensOfLaterPartsOpenWithTheDataTheyAreHanded)
{
    struct Case
    {
        QString sender;
        QVariantMap event;
        QString opens;
        // Compared with the whole of the probe's data. The row with {} holds an invalid QVariant,
        // so its screen must open without data.
        QVariant data;
    };
    const QVariantMap news{{"id", "n1"}, {"title", "News"}};
    // On the main screen ELEMENT_TYPE selects the target: 1 opens the menu, 2 a product, and 3,
    // sent after the loop, nothing. Events from the menu screen also carry the number in their own
    // type field.
    const QVariantMap section{{"id", "10"}, {"ELEMENT_TYPE", 1}};
    const QVariantMap product{{"id", "101"}, {"ELEMENT_TYPE", 2}};
    const QVariantMap present{{"id", "p1"}, {"index", 2}};
    // These fields lie directly in the event instead of under "item", and the favourite screen is
    // expected to get the complete event, screen and operation included.
    const QVariantMap favourite{{"id", "101"}, {"index", 0}, {"operation", "open"}};
    startAtMain();
    const QList<Case> cases{
        {Screens::MAIN, from(Screens::MAIN, Operations::NEWS, {{"item", news}}), Screens::NEWS, news},
        {Screens::MAIN, from(Screens::MAIN, Operations::OPEN, {{"item", section}}), Screens::MENU, section},
        {Screens::MAIN, from(Screens::MAIN, Operations::OPEN, {{"item", product}}), Screens::PRODUCT,
         product},
        {Screens::MAIN, from(Screens::MAIN, Operations::PRESENT, {{"item", present}}), Screens::PRESENT,
         present},
        {Screens::MAIN, from(Screens::MAIN, Operations::PRESENTS), Screens::PRESENTS, {}},
        {Screens::MENU, from(Screens::MENU, Operations::OPEN, {{"item", section}, {"type", 1}}),
         Screens::MENU, section},
        {Screens::MENU, from(Screens::MENU, Operations::OPEN, {{"item", product}, {"type", 2}}),
         Screens::PRODUCT, product},
        {Screens::PRESENTS, from(Screens::PRESENTS, Operations::OPEN, {{"item", present}}), Screens::PRESENT,
         present},
        {Screens::PROFILE, from(Screens::PROFILE, Operations::OPEN, favourite), Screens::FAVORITE,
         from(Screens::PROFILE, "open", favourite)},
        {Screens::LOGIN, from(Screens::LOGIN, Operations::OPEN_CONFIDENCE_POLICY), Screens::BROWSER,
         QVariantMap{{"title", "screen_browser_title_app_confidence_policy"},
                     {"url", app::Place::appConfidencePageUrl()}}},
    };
    for (const Case& c : cases) {
        if (c.sender != Screens::MAIN)
            open(c.sender);
        send(c.event);
        ASSERT_TRUE(waitForScreen(c.opens)) << c.opens.toStdString();
        EXPECT_EQ(probe()->data(), c.data) << c.opens.toStdString();
        main->navigator()->popToRootScreen();
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
    }

    // No screen change can be awaited here, so a short advance gives a push time to show up in the
    // stack.
    send(from(Screens::MAIN, Operations::OPEN, {{"item", QVariantMap{{"id", "x"}, {"ELEMENT_TYPE", 3}}}}));
    advance(0.1);
    EXPECT_EQ(stack(), QStringList{Screens::MAIN}) << "no other element type opens";
}

TEST_F(BrowsingOperationsTest, TilesOfALevelAndOfTheCatalogueAreRecordedWithTheirIds)
{
    // The tiles travel as typed values inside a QVariant, not as the plain maps of the test above,
    // so the recorded id has to be read from the tile object.
    app::MenuTileItem section;
    section.id = "10";
    section.type = app::MenuTileItem::TYPE_SECTION;
    app::MenuTileItem product;
    product.id = "101";
    app::PresentTileItem present;
    present.id = "p1";
    present.index = 2;
    const struct
    {
        QString sender;
        QVariantMap event;
        QString opens;
        QString id;
    } rows[] = {
        {Screens::MENU,
         from(Screens::MENU, Operations::OPEN, {{"item", QVariant::fromValue(section)}, {"type", 1}}),
         Screens::MENU, "10"},
        {Screens::MENU,
         from(Screens::MENU, Operations::OPEN, {{"item", QVariant::fromValue(product)}, {"type", 2}}),
         Screens::PRODUCT, "101"},
        {Screens::PRESENTS,
         from(Screens::PRESENTS, Operations::OPEN, {{"item", QVariant::fromValue(present)}}),
         Screens::PRESENT, "p1"},
    };
    startAtMain();
    for (const auto& row : rows) {
        open(row.sender);
        send(row.event);
        ASSERT_TRUE(waitForScreen(row.opens)) << row.opens.toStdString();
        main->navigator()->popToRootScreen();
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
    }
    // The queue goes out with the next forced event.
    app::Analytics::addEvent(app::Analytics::event_screen_change, {{"screen", "probe"}}, true);
    // The probe event has no item, so its id reads as "" and the list becomes [""], which is not
    // empty and ends the wait.
    ASSERT_TRUE(testkit::waitUntil([this] { return !recordedIds("probe").isEmpty(); }));
    // The menu was also entered twice through open(), yet one id is expected: those openings must
    // leave no record.
    EXPECT_EQ(recordedIds(Screens::MENU), QStringList{"10"});
    EXPECT_EQ(recordedIds(Screens::PRODUCT), QStringList{"101"});
    EXPECT_EQ(recordedIds(Screens::PRESENT), QStringList{"p1"});
}

TEST_F(BrowsingOperationsTest, SigningOutFromAProfileOverTheCheckLeavesBothAndAsksTheCheckAsAGuest)
{
    startAtMain();
    signIn();
    open(Screens::CART);
    open(Screens::CHECK);
    open(Screens::PROFILE);
    // Counted before signing out, because opening the check may already have asked for one; the
    // wait below is for one call more.
    const qsizetype checks = calls().count("OrderController/CreateCheck");
    send(from(Screens::PROFILE, Operations::LOGOUT));
    EXPECT_FALSE(User::isAuthed());
    EXPECT_TRUE(User::login().password.isEmpty());
    EXPECT_FALSE(User::login().login.isEmpty()) << "the phone stays";
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART}));
    ASSERT_TRUE(waitForCall("OrderController/CreateCheck", int(checks) + 1));
    // The call may have arrived during the wait above, so the log is looked at before waiting for
    // it.
    EXPECT_TRUE(calls().contains("ClientAuthService/DeleteToken") ||
                waitForCall("ClientAuthService/DeleteToken"));
}
