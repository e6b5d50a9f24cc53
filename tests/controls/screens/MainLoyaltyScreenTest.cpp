/*
 * Checks the loyalty tab for guests and signed-in users, from the layout of its blocks to the
 * popups, events and server requests they lead to. show() loads the menu, builds the main screen,
 * opens the tab and lays it out; tapInColumn() then brings a control into view and taps it. Taps
 * end in an event recorded in kit->events, a call in the server's log or a text given to the share
 * sheet. User data and history must be set before show(), or be followed by commitData().
 */
#include "controls/screens/MainLoyaltyScreen.h"

#include "../HomeFixture.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/fragments/MainLoyaltyAddFragment.h"
#include "controls/fragments/MainLoyaltyCountFragment.h"
#include "controls/fragments/MainLoyaltyHistoryFragment.h"
#include "controls/fragments/MainLoyaltyInfoFragment.h"
#include "controls/fragments/MainLoyaltyPresentsFragment.h"
#include "controls/popups/InputPopup.h"
#include "controls/popups/SharedPopup.h"
#include "controls/renderers/MainLoyaltyHistoryRenderer.h"
#include "controls/renderers/MainLoyaltyInfoRenderer.h"
#include "controls/renderers/MainLoyaltyPresentsRenderer.h"
#include "controls/screens/MainScreen.h"
#include "data/User.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/ApiRequests.h"
#include "values/Deployment.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::MainLoyaltyScreen;
using app::MainScreen;
using app::Screens;
using app::User;

// Builds one history record. The value is ten times the id, as text, and only even ids get a
// description, so a row can be recognised by its contents.
QJsonObject transaction(int id, const QString& created, const QJsonValue& type, const QJsonValue& operation)
{
    QJsonObject record{{"id", id},
                       {"created", created},
                       {"type", type},
                       {"title", QString("Points %1").arg(id)},
                       {"value", QString::number(id * 10)}};
    // An undefined operation leaves the key out. A default QJsonValue is null and not undefined,
    // so such a record carries the key with a null in it.
    if (!operation.isUndefined())
        record.insert("operation", operation);
    if (id % 2 == 0)
        record.insert("description", "For an order");
    return record;
}

// The deepest ink of an object as the guest sees it: of the pixels of its box, the one farthest
// from white.
QColor inkOf(testkit::OffscreenStage& stage, const platform::DisplayObject* object)
{
    const QImage image = stage.render();
    // Scene coordinates are multiplied by this factor to become pixels of the rendered image.
    const qreal scale = stage.stage().scaleFactor();
    const QRectF box = object->mapToScene(QRectF(QPointF(), object->size())).boundingRect();
    // The box is rounded outwards to whole pixels and cut to the image. An object outside the
    // image leaves an empty box, and the result is then white.
    const QRect pixels = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect() & image.rect();
    QColor ink = Qt::white;
    int farthest = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The distance from white summed over the channels: white gives 0, pure red 510, black
            // 765. Edge pixels blended with a white background score lower than the full ink.
            const int distance = 3 * 255 - color.red() - color.green() - color.blue();
            if (distance > farthest) {
                farthest = distance;
                ink = color;
            }
        }
    return ink;
}

// The largest difference in a single channel: (200, 30, 40) against (205, 28, 40) gives 5.
int channelGap(const QColor& a, const QColor& b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

class MainLoyaltyScreenTest : public HomeFixture
{
protected:
    void TearDown() override
    {
        // These settings are static and outlive a test, so they are reset here to keep one test's
        // device, edition or share sink from reaching the next.
        platform::ShareSheet::reset();
        platform::DeviceProfile::reset();
        common::Device::reset();
        app::Deployment::reset();
        HomeFixture::TearDown();
    }

    // The main screen on the loyalty tab.
    MainLoyaltyScreen* show(const platform::ScreenProperties& kept = {})
    {
        loadMenu(QStringLiteral("loyalty"));
        main = showMain(kept);
        // With a kept state that opens on this tab no tap follows, so just 0.1 s has passed when
        // show() returns and a restore can still be seen waiting. The tap would add another 0.5 s.
        clock.advance(0.1);
        if (main->navigator()->selectedIndex() != MainScreen::LOYALTY) {
            testkit::tap(main->tabBar()->tabAt(MainScreen::LOYALTY));
            clock.advance(0.5);
        }
        auto* page = qobject_cast<MainLoyaltyScreen*>(main->navigator()->page(Screens::MAIN_LOYALTY));
        kit->stage.validate();
        return page;
    }

    // Returns the sending screen of each event with this operation, oldest first. The size
    // therefore tells how often the operation was raised since the events were last cleared.
    QStringList sent(const QString& operation) const
    {
        QStringList screens;
        for (const QVariantMap& event : kit->events)
            if (event.value("operation") == operation)
                screens.append(event.value("screen").toString());
        return screens;
    }

    // Brings the object into the column's view and taps it.
    void tapInColumn(MainLoyaltyScreen* page, platform::DisplayObject* object)
    {
        platform::ScrollContainer* column = page->column();
        // The object's place is read below, so the column has to be laid out first.
        column->validate();
        // The object ends up 40 below the column's top edge: at position 100 with the object 300
        // down the view, the new position is 100 + 300 - 40 = 360. Near its end the column may
        // stop earlier.
        column->setVerticalScrollPosition(column->verticalScrollPosition() +
                                          object->mapToItem(column, QPointF()).y() - 40);
        // Moves the object to its new place before the tap is aimed at it.
        kit->stage.validate();
        testkit::tap(object);
    }

    MainScreen* main = nullptr;
    testkit::HandClock clock;
};

TEST_F(MainLoyaltyScreenTest, SignedOutShowsOnlyTheInvitationWhoseButtonLeadsToTheLogin)
{
    MainLoyaltyScreen* page = show();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->emptyState()->isVisible());
    EXPECT_FALSE(page->column()->isVisible());
    EXPECT_EQ(page->infoBlock()->rowCount(), 0) << "nothing of the column is filled";
    EXPECT_EQ(page->presentsBlock()->tileCount(), 0);
    kit->stage.savePng("loyalty-signed-out");
    testkit::tap(page->emptyButton());
    // The event names the main screen as its sender, although the button stands on one of its
    // tabs.
    EXPECT_EQ(sent("LOGIN"), QStringList{Screens::MAIN});
}

// The main screen comes back on the loyalty tab (from the login screen, the cart ...): the tab
// is built as the page the navigator restores, and is laid out as on a first showing.
TEST_F(MainLoyaltyScreenTest, TheTabBuiltOnAReturnToTheMainScreenSpansTheStage)
{
    // The stage width less one GAP on either side, which is the width each block and the guest's
    // message must fill.
    const qreal inner = common::Device::stageWidth() - 2 * MainLoyaltyScreen::GAP;
    // The guest's round comes first because signing in lasts for the rest of the test.
    for (const bool authed : {false, true}) {
        SCOPED_TRACE(authed);
        if (authed)
            signIn(10);
        show();
        // The inner call runs first, so the first main screen is left and its state taken before
        // show() stores the new one in main.
        MainLoyaltyScreen* page = show(leave(main));
        ASSERT_TRUE(page);
        // Lets the restore finish, so that the final layout is what gets measured.
        clock.advance(0.5);
        kit->stage.validate();
        if (authed) {
            kit->stage.savePng("loyalty-signed-in-back");
            for (const platform::DisplayObject* block : std::initializer_list<const platform::DisplayObject*>{
                     page->countBlock(), page->addBlock(), page->presentsBlock(), page->infoBlock(),
                     page->historyBlock()})
                EXPECT_EQ(block->width(), inner);
        } else {
            kit->stage.savePng("loyalty-signed-out-back");
            const platform::Label* message = page->emptyMessage();
            EXPECT_FALSE(message->text().isEmpty());
            EXPECT_EQ(message->width(), inner);
            // A label laid out too narrow would wrap into many short lines and grow past this
            // height.
            EXPECT_LT(message->height(), 3 * app::AppTheme::fsTitle) << "one line or two";
            EXPECT_EQ(page->emptyButton()->y(), message->y() + message->height() + MainLoyaltyScreen::GAP)
                << "the button right under the message";
        }
        leave(main);
    }
}

TEST_F(MainLoyaltyScreenTest, SignedInShowsTheBlocksFromTheHeldState)
{
    signIn(1250.5);
    // The records are out of date order on purpose: by date they run 2 (May), 3 (April), 1
    // (March), 4 (February), which is the order expected of the rows.
    QJsonArray history;
    history.append(transaction(1, "2026-03-01 10:00:00", 1, 0));
    history.append(transaction(2, "2026-05-01 10:00:00", 256, 1));
    history.append(transaction(3, "2026-04-01 10:00:00", 3, QJsonValue()));
    history.append(transaction(4, "2026-02-01 10:00:00", 16, 2));
    User::setLoyaltyHistory(history);
    MainLoyaltyScreen* page = show();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->emptyState()->isVisible());
    EXPECT_EQ(page->countBlock()->balance()->text(), "1250.50");
    EXPECT_TRUE(page->addBlock()->isVisible());
    EXPECT_TRUE(sent("GET_TRANSACTIONS").isEmpty()) << "a history is held";

    app::MainLoyaltyHistoryFragment* rows = page->historyBlock();
    ASSERT_EQ(rows->rowCount(), 4);
    // The minus sign belongs to operation 0 alone; 1, 2 and a null all give a plus. Type 3 has no
    // icon, while 1, 16 and 256 have one.
    const struct
    {
        const char* title;
        bool icon;
        bool minus;
        const char* description;
    } expected[] = {{"Points 2", true, false, "For an order"},
                    {"Points 3", false, false, ""},
                    {"Points 1", true, true, ""},
                    {"Points 4", true, false, "For an order"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        app::MainLoyaltyHistoryRenderer* row = rows->row(i);
        EXPECT_EQ(row->titleLabel()->text(), expected[i].title) << "newest first";
        EXPECT_EQ(row->icon()->isVisible(), expected[i].icon);
        EXPECT_EQ(row->descriptionLabel()->text(), expected[i].description);
        EXPECT_TRUE(row->sign()->texture() ==
                    (expected[i].minus ? platform::Texture(app::Assets::loyaltyMinusCurrencyTexture)
                                       : platform::Texture(app::Assets::loyaltyPlusCurrencyTexture)));
        EXPECT_GE(row->height(), app::MainLoyaltyHistoryRenderer::MIN_HEIGHT);
    }
    // Row 0 is record 2, whose type is 256.
    EXPECT_TRUE(rows->row(0)->icon()->texture() ==
                platform::Texture(app::Assets::loyaltyHistoryNetworksTexture));
    EXPECT_EQ(rows->row(0)->valueLabel()->text(), "20") << "the value unchanged";

    // Fewer records hide the surplus rows; the block closes up.
    history.removeLast();
    User::setLoyaltyHistory(history);
    page->commitData();
    kit->stage.validate();
    // Rows are kept for reuse, so the count stays at 4 and visibility tells which of them are in
    // use.
    EXPECT_EQ(rows->rowCount(), 4);
    EXPECT_FALSE(rows->row(3)->isVisible());

    // The ways to earn: squares of whole((328 - 24) / 2) two to a row, a strip for whole
    // prices above 0.
    app::MainLoyaltyPresentsFragment* ways = page->presentsBlock();
    ASSERT_EQ(ways->tileCount(), 6);
    // A null stands for a tile without a strip. Whole prices are written without decimals, others
    // with two.
    const char* strips[] = {"100", "12.50", nullptr, "100", "50", nullptr};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        app::MainLoyaltyPresentsRenderer* tile = ways->tileAt(i);
        EXPECT_EQ(tile->size(), QSizeF(152, 152));
        // The sides leave three gaps of 8 across 328: the left tile starts at 8 and the right one
        // at 8 + 152 + 8 = 168.
        EXPECT_EQ(tile->x(), i % 2 == 0 ? 8 : 168);
        EXPECT_EQ(tile->strip()->isVisible(), strips[i] != nullptr);
        if (strips[i]) {
            EXPECT_EQ(tile->priceLabel()->text(), strips[i]);
        }
    }
    // One row further down means a tile and a gap: 152 + 8 = 160.
    EXPECT_EQ(ways->tileAt(2)->y(), ways->tileAt(0)->y() + 160);
    ASSERT_EQ(page->infoBlock()->rowCount(), 3);
    EXPECT_EQ(page->infoBlock()->row(1)->heading()->text(), "Spend points");
    kit->stage.savePng("loyalty-signed-in-top");
    // The maximum position depends on the height of the content, so the column is laid out before
    // it is read.
    page->column()->validate();
    page->column()->setVerticalScrollPosition(page->column()->maxVerticalScrollPosition());
    kit->stage.validate();
    kit->stage.savePng("loyalty-signed-in-bottom");
}

TEST_F(MainLoyaltyScreenTest, TheHistorysIconsAndSignsShowInThePrimaryColour)
{
    signIn(10);
    // The first record is the newer one, so row 0 has the plus sign (operation 1) and row 1 the
    // minus (operation 0).
    User::setLoyaltyHistory(QJsonArray{transaction(1, "2026-03-01 10:00:00", 16, 1),
                                       transaction(2, "2026-02-01 10:00:00", 1, 0)});
    MainLoyaltyScreen* page = show();
    ASSERT_EQ(page->historyBlock()->rowCount(), 2);
    platform::ScrollContainer* column = page->column();
    column->validate();
    // The ink is taken from rendered pixels, so the rows, which stand at the end of the column,
    // have to be in view.
    column->setVerticalScrollPosition(column->maxVerticalScrollPosition());
    kit->stage.savePng("loyalty-history-signs");
    const QColor primary = QColor::fromRgb(app::AppTheme::color(app::ColorName::primary));
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        app::MainLoyaltyHistoryRenderer* row = page->historyBlock()->row(index);
        // A gap of 8 per channel allows for small rendering differences while still telling the
        // primary colour from an untinted or black picture.
        EXPECT_LE(channelGap(inkOf(kit->stage, row->sign()), primary), 8) << (index == 0 ? "plus" : "minus");
        EXPECT_LE(channelGap(inkOf(kit->stage, row->icon()), primary), 8) << "the kind's icon";
    }
}

TEST_F(MainLoyaltyScreenTest, TileSidesAndPointsStrips)
{
    // The side is (width - 24) / 2 rounded down: 328 gives 152, 329 gives 152.5 and so 152, 331
    // gives 153.5 and so 153.
    EXPECT_EQ(app::MainLoyaltyPresentsFragment::tileSide(328), 152);
    EXPECT_EQ(app::MainLoyaltyPresentsFragment::tileSide(329), 152);
    EXPECT_EQ(app::MainLoyaltyPresentsFragment::tileSide(331), 153);
    // The whole part of the price decides whether there is a strip, while the text shows the full
    // price: 0.5 has a whole part of 0 and no strip, 12.5 has 12 and shows "12.50".
    const struct
    {
        QJsonValue price;
        const char* strip;
    } rows[] = {{0, nullptr},    {-5, nullptr}, {0.5, nullptr}, {QJsonValue(), nullptr},
                {12.5, "12.50"}, {1, "1"}};
    for (const auto& row : rows) {
        app::MainLoyaltyPresentsRenderer tile;
        QJsonObject record{{"id", "invite"}};
        // The null row leaves the key out, so it tests a record without any price.
        if (!row.price.isNull())
            record.insert("price", row.price);
        tile.setData(record);
        EXPECT_EQ(tile.strip()->isVisible(), row.strip != nullptr) << row.price.toDouble();
        if (row.strip) {
            EXPECT_EQ(tile.priceLabel()->text(), row.strip);
        }
    }
}

TEST_F(MainLoyaltyScreenTest, AnEmptyHistoryIsAskedForAtEachFillButNotWhileARequestIsPending)
{
    signIn();
    MainLoyaltyScreen* page = show();
    ASSERT_TRUE(page);
    // The first fill finds no history and asks for it once.
    EXPECT_EQ(sent("GET_TRANSACTIONS"), QStringList{Screens::MAIN});
    // The fixture just records the event and sends nothing, so no request is pending and the
    // second fill asks again.
    page->commitData();
    EXPECT_EQ(sent("GET_TRANSACTIONS").size(), 2) << "still empty, nothing in flight";
    EXPECT_FALSE(page->historyBlock()->isVisible());

    // What the shell does with the event; the answer is held.
    server.holdNext("LoyaltyController", "GetTransactions");
    app::ApiRequests::getTransactions();
    // Drops the two events from before, so that an empty list means nothing new was asked.
    kit->events.clear();
    page->commitData();
    page->commitData();
    EXPECT_TRUE(sent("GET_TRANSACTIONS").isEmpty()) << "one is in flight";
    // Lets the held answer go before the test ends, so no request stays open.
    server.releaseHeld();
}

TEST_F(MainLoyaltyScreenTest, TheEditionsSwitchLeavesTheAddBlockOut)
{
    ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/values/deployment.json"));
    // The edition is told apart by the application's id, so this has to be set before the screen
    // is built.
    common::Device::setApplication("com.tellomar.ovenlarkpersonal.alpha", "1.0");
    signIn(10);
    MainLoyaltyScreen* page = show();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->addBlock()->isVisible());
    // Being invisible isn't enough: a block still included in the layout would keep its room in
    // the column.
    EXPECT_FALSE(page->addBlock()->includeInLayout());
    page->column()->validate();
    // The blocks stand right after one another, so less than 40 may lie between the end of the
    // count block and the top of the presents.
    EXPECT_LT(page->presentsBlock()->y(), page->countBlock()->y() + page->countBlock()->height() + 40)
        << "the column closes up";
}

TEST_F(MainLoyaltyScreenTest, TheScrollPositionComesBackOnceAfterTheMainScreenWasCovered)
{
    signIn(10);
    // With a history held, the fills in this test don't ask for one.
    User::setLoyaltyHistory(QJsonArray{transaction(1, "2026-03-01 10:00:00", 1, 0)});
    MainLoyaltyScreen* page = show();
    page->column()->validate();
    page->column()->setVerticalScrollPosition(200);
    const platform::ScreenProperties kept = leave(main);
    ASSERT_EQ(kept->value(Screens::MAIN_LOYALTY).toMap().value("verticalScrollPosition").toDouble(), 200)
        << "written into the very object the stack keeps";

    // The kept state opens on the loyalty tab, so show() has used just 0.1 s. The position returns
    // within the next 0.1 s with the column still transparent, and the column appears within 0.1 s
    // after that.
    page = show(kept);
    EXPECT_EQ(page->column()->alpha(), 0) << "hidden until it is back in place";
    EXPECT_TRUE(page->isRestorePending());
    clock.advance(0.1);
    kit->stage.validate();
    EXPECT_EQ(page->column()->verticalScrollPosition(), 200);
    EXPECT_EQ(page->column()->alpha(), 0);
    clock.advance(0.1);
    EXPECT_EQ(page->column()->alpha(), 1);
    EXPECT_FALSE(kept->value(Screens::MAIN_LOYALTY).toMap().contains("verticalScrollPosition"))
        << "restored once";

    page->column()->setVerticalScrollPosition(0);
    page->commitData();
    // Longer than the whole restore took above, so a second one would have shown itself by now.
    clock.advance(0.3);
    EXPECT_EQ(page->column()->verticalScrollPosition(), 0) << "a later fill does not scroll";
    EXPECT_EQ(page->column()->alpha(), 1);
}

TEST_F(MainLoyaltyScreenTest, AnEntryWithoutAPositionIsRestoredInPlaceAndLeftNull)
{
    // As the main screen leaves it when the home page asks for the loyalty tab.
    signIn(10);
    // The loyalty entry is present but empty, which still starts a restore: the column hides and
    // reappears on the usual schedule, with the position staying at 0.
    const platform::ScreenProperties kept = std::make_shared<QVariantMap>(
        QVariantMap{{Screens::MAIN, QVariantMap{{"currentPageIndex", MainScreen::LOYALTY}}},
                    {Screens::MAIN_LOYALTY, QVariantMap()}});
    MainLoyaltyScreen* page = show(kept);
    EXPECT_EQ(page->column()->alpha(), 0);
    EXPECT_TRUE(page->isRestorePending());
    clock.advance(0.1);
    // isNull() also holds for a key that is absent, so this checks that nothing usable is left of
    // the entry.
    EXPECT_TRUE(kept->value(Screens::MAIN_LOYALTY).isNull()) << "each entry is restored once";
    EXPECT_EQ(page->column()->verticalScrollPosition(), 0);
    EXPECT_EQ(page->column()->alpha(), 0);
    clock.advance(0.1);
    EXPECT_EQ(page->column()->alpha(), 1);

    page->commitData();
    // An empty map asks for a restore, a null entry does not. That difference keeps the column
    // from hiding again at each fill.
    EXPECT_FALSE(page->isRestorePending()) << "a null entry asks for nothing";
    EXPECT_EQ(page->column()->alpha(), 1);
}

TEST_F(MainLoyaltyScreenTest, AFillWhileARestoreWaitsShowsTheColumnAtOnce)
{
    signIn(10);
    User::setLoyaltyHistory(QJsonArray{transaction(1, "2026-03-01 10:00:00", 1, 0)});
    MainLoyaltyScreen* page = show();
    page->column()->validate();
    page->column()->setVerticalScrollPosition(200);
    const platform::ScreenProperties kept = leave(main);

    page = show(kept);
    ASSERT_EQ(page->column()->alpha(), 0);
    // The fill makes the column visible without cancelling the restore, so the scroll to 200 then
    // happens in plain sight.
    page->commitData();
    EXPECT_EQ(page->column()->alpha(), 1);
    kit->stage.savePng("loyalty-fill-during-restore");
    clock.advance(0.1);
    kit->stage.validate();
    EXPECT_EQ(page->column()->verticalScrollPosition(), 200) << "the waiting restore still scrolls";
    EXPECT_TRUE(kept->value(Screens::MAIN_LOYALTY).isNull());
    EXPECT_EQ(page->column()->alpha(), 1);
}

TEST_F(MainLoyaltyScreenTest, APromoCodeGoesOutAsTyped)
{
    signIn(10);
    MainLoyaltyScreen* page = show();
    tapInColumn(page, page->addBlock()->promoButton());
    // Gives the popup time to open before it is looked for and tapped.
    clock.advance(0.4);
    // Popups are searched for from the stage because they don't stand inside the page.
    const QList<app::InputPopup*> popups = below<app::InputPopup>(&kit->stage.stage());
    ASSERT_EQ(popups.size(), 1);
    app::InputPopup* popup = popups.first();
    kit->stage.savePng("loyalty-promo-popup");
    EXPECT_EQ(popup->titleLabel()->text(), common::LocaleManager::getTranslate("POPUP_INPUT_TITLE_PROMO"));

    // A tap on the overlay does nothing; OK with an empty field marks it.
    testkit::tapAt(kit->stage.stage(), QPointF(10, 10));
    clock.advance(0.4);
    EXPECT_FALSE(popup->isClosing());
    testkit::tap(popup->buttons()->buttonAt(1));
    EXPECT_TRUE(popup->input()->isError());
    EXPECT_FALSE(popup->isClosing());

    // Typed into the inner line edit, as a guest would do it. Two blanks make the field non-empty,
    // so OK accepts them.
    QTest::keyClicks(popup->input()->inner()->textEditor()->lineEdit(), "  ");
    EXPECT_FALSE(popup->input()->isError()) << "an edit clears the mark";
    testkit::tap(popup->buttons()->buttonAt(1));
    clock.advance(0.4);
    // The request isn't tied to the hand clock, so its arrival in the server's log is waited for.
    ASSERT_TRUE(testkit::waitUntil(
        [this] { return server.log().calls().contains("LoyaltyController/CreateTransactionForPromocode"); }));
    const QJsonObject data = server.log().last().data;
    // The code is sent without trimming.
    EXPECT_EQ(data.value("promocode"), "  ");
    EXPECT_FALSE(data.contains("qrcode"));
    EXPECT_EQ(data.value("owner"), "190") << "a bare id";
    EXPECT_TRUE(below<app::InputPopup>(&kit->stage.stage()).isEmpty());

    // The QR button raises an event for the main screen and sends no request of its own here.
    tapInColumn(page, page->addBlock()->qrButton());
    EXPECT_EQ(sent("QR_SCAN"), QStringList{Screens::MAIN});
}

TEST_F(MainLoyaltyScreenTest, InformationSectionsOpenAndCloseInAThirdOfASecond)
{
    signIn(10);
    MainLoyaltyScreen* page = show();
    app::MainLoyaltyInfoRenderer* first = page->infoBlock()->row(0);
    app::MainLoyaltyInfoRenderer* second = page->infoBlock()->row(1);
    // The closed height is kept to compare with the open section and to prove that closing brings
    // it back exactly.
    const qreal closed = first->height();
    EXPECT_FALSE(first->body()->isVisible());
    tapInColumn(page, first->heading());
    // At 0.15 s the section is partly open. Another 0.2 s makes 0.35 s, just past the third of a
    // second the opening takes, so the height must have grown again.
    clock.advance(0.15);
    kit->stage.validate();
    EXPECT_GT(first->height(), closed);
    const qreal halfway = first->height();
    clock.advance(0.2);
    kit->stage.validate();
    EXPECT_GT(first->height(), halfway);
    EXPECT_TRUE(first->isOpen());
    EXPECT_TRUE(first->arrow()->texture() == platform::Texture(app::Assets::arrowToUpTexture));
    EXPECT_FALSE(second->isOpen()) << "the others stay as they are";
    kit->stage.savePng("loyalty-info-open");

    // The column is scrolled again first, since the heading may have moved.
    tapInColumn(page, first->heading());
    clock.advance(0.35);
    kit->stage.validate();
    EXPECT_EQ(first->height(), closed);
    EXPECT_FALSE(first->body()->isVisible());
    EXPECT_TRUE(first->arrow()->texture() == platform::Texture(app::Assets::arrowToBottomTexture));
}

TEST_F(MainLoyaltyScreenTest, TheInvitationReachesTheShareSheetOnAPhoneOnly)
{
    QStringList shared;
    // The sink collects the texts in place of a real share sheet.
    platform::ShareSheet::setSink([&shared](const QString& text) { shared.append(text); });
    signIn(10);
    MainLoyaltyScreen* page = show();
    app::MainLoyaltyPresentsFragment* ways = page->presentsBlock();
    tapInColumn(page, ways->tileAt(0));
    EXPECT_TRUE(shared.isEmpty()) << "the desktop shares nothing";

    platform::DeviceProfile::set(platform::DeviceProfile::Kind::Android);
    // Reset after the profile has changed, so that nothing held from the desktop profile carries
    // over to the phone.
    common::Device::reset();
    // Three different tiles lead to the same invitation, so the same text is expected three times.
    for (int tile : {0, 1, 2})
        tapInColumn(page, ways->tileAt(tile));
    // The client id appears twice, in the link and as the code. The second [%INVITATION_URL%]
    // stays as it is because a placeholder is replaced once.
    const QString text = "Join me at Home kitchen: https://ovenlark.example/invite/client-4567 with my code "
                         "client-4567. [%INVITATION_URL%]";
    EXPECT_EQ(shared, (QStringList{text, text, text}))
        << "the link's own placeholder takes the client id; only the first of each is replaced";
    EXPECT_EQ(ways->lastOperation(), "SHARE");

    tapInColumn(page, ways->tileAt(3));
    ASSERT_EQ(sent("BIRTHDAY"), QStringList{Screens::MAIN});
    // An unknown tile has no operation to look for, so the total number of events is compared
    // instead.
    const qsizetype heard = kit->events.size();
    tapInColumn(page, ways->tileAt(5));
    EXPECT_EQ(kit->events.size(), heard) << "an unknown tile does nothing";
}

TEST_F(MainLoyaltyScreenTest, TheGroupFlowOffersVkAndThePointsWithAGroup)
{
    signIn(10);
    MainLoyaltyScreen* page = show();
    // This tile starts a chain of three steps: choose a network, choose a point, then raise the
    // event for joining its group.
    tapInColumn(page, page->presentsBlock()->tileAt(4));
    clock.advance(0.4);
    const QList<app::SharedPopup*> popups = below<app::SharedPopup>(&kit->stage.stage());
    ASSERT_EQ(popups.size(), 1);
    platform::List* networks = popups.first()->networkList();
    networks->validate();
    // Both rows are vk entries, and the second is tapped below.
    ASSERT_EQ(networks->dataProvider()->length(), 2) << "vk twice, fb left out";
    kit->stage.savePng("loyalty-share-popup");
    testkit::tap(networks->rendererAt(1));
    clock.advance(0.4);
    const QList<app::SearchDrawer*> drawers = below<app::SearchDrawer>(&kit->stage.stage());
    ASSERT_EQ(drawers.size(), 1);
    const QJsonArray shown = drawers.first()->shownEntries();
    ASSERT_EQ(shown.size(), 2);
    // The drawer offers p1 and p4, the points that have a group.
    EXPECT_EQ(shown.at(0)["id"], "p1");
    EXPECT_EQ(shown.at(1)["id"], "p4");
    drawers.first()->list()->validate();
    // The second row is p4, so the event has to carry the entry shown in the tapped row.
    testkit::tap(drawers.first()->list()->rendererAt(1));
    clock.advance(0.4);
    ASSERT_EQ(sent("JOIN_GROUP"), QStringList{Screens::MAIN});
    const QVariantMap join = kit->events.last();
    EXPECT_EQ(join.value("socialNetwork"), "vk");
    // Going through QJsonValue reads the item whether the event holds it as a JSON value or as a
    // variant map.
    EXPECT_EQ(QJsonValue::fromVariant(join.value("item")).toObject().value("id"), "p4");
}

} // namespace
