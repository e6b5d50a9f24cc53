/*
 * Checks what the app's screens share: a bar built from a list of operations, the cart with its
 * total and badge, and the handling of the back and menu actions. A small subclass opens up
 * protected parts and counts commits, and a fixture shows it at 360 by 640. The bar's contents are
 * read after validation, as the header comes with the first drawing. Operations leave the screen
 * as events, which the kit collects or a test listens for itself.
 */
#include "controls/screens/BaseScreen.h"

#include "../ShellScreenKit.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "controls/popups/LoyaltyStepsInfoBubble.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "platform/engine/MovieClip.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::BaseScreen;

// A base screen as the screens of the later subsystems make them.
class AppBarScreen : public BaseScreen
{
public:
    explicit AppBarScreen(const QStringList& buttons) : mButtons(buttons)
    {
        setStyleName(app::AppTheme::STYLE_SCREEN);
    }

    platform::Header* appBar() const { return header(); }
    // Calls the handler directly, so a test can go back without a key press.
    void back() { back_triggeredHandler(); }
    int commits = 0;

    void commitData() override { ++commits; }

protected:
    // The base class sets itself up before the bar's buttons are named. The screen is marked as
    // built before the first commit, so a fresh screen has already counted one.
    void initialize() override
    {
        BaseScreen::initialize();
        enableAppbarButtons(mButtons);
        _isBuilt = true;
        commitData();
    }

private:
    QStringList mButtons;
};

class BaseScreenTest : public testing::Test
{
protected:
    // The size is set before the screen is shown, so its first layout already has the final width
    // and height.
    AppBarScreen* show(const QStringList& buttons, const QString& title = "Menu")
    {
        auto* screen = new AppBarScreen(buttons);
        screen->setTitle(title);
        screen->setSize(360, 640);
        kit.show(screen);
        return screen;
    }

    ShellScreenKit kit;
};

TEST_F(BaseScreenTest, BuildsTheBarFromItsOperationsAndLeavesTheTitleRoom)
{
    // The empty entry makes no button: two items stand on the left, for "BACK" and "menu", and the
    // cart stands alone on the right.
    AppBarScreen* screen = show({"BACK", QString(), "menu", "CART"});
    ASSERT_NE(screen->appBar(), nullptr);
    EXPECT_EQ(screen->appBar()->leftItems().size(), 2);
    EXPECT_EQ(screen->appBar()->rightItems().size(), 1);
    EXPECT_EQ(screen->appBar()->titleRenderer()->text(), "Menu");
    EXPECT_LE(screen->appBar()->titleRenderer()->width(), 360 - 160);
    EXPECT_TRUE(screen->isCartEnabled());
    // 50 less than the 640 the screen was given.
    EXPECT_EQ(screen->HEIGHT(), 590);
    kit.stage.savePng("base-screen");

    // Again, with the back button alone: the cart goes, the title gets more room.
    screen->enableAppbarButtons({"BACK"});
    kit.stage.validate();
    EXPECT_EQ(screen->appBar()->leftItems().size(), 1);
    EXPECT_TRUE(screen->appBar()->rightItems().isEmpty());
    EXPECT_FALSE(screen->isCartEnabled());
    // The cart is gone by now, so setting a price must cope with having no label to write to.
    screen->setPrice("100");
}

TEST_F(BaseScreenTest, TheCartTotalShowsWholeUnderTheCartWhateverItsLength)
{
    AppBarScreen* screen = show({"BACK", "menu", "CART"}, "Margherita pizza");
    kit.stage.validate();
    platform::DisplayObject* group = screen->appBar()->rightItems().first();
    // The parts lie in different parents, so their boxes are brought into the screen's coordinates
    // before they are compared.
    const auto inScreen = [screen](const platform::DisplayObject* part, const QRectF& rect) {
        return part->mapRectToItem(screen, rect);
    };
    // The totals grow and then go empty on the same screen, so the last round also shows that the
    // width taken by the longest one is given back.
    for (const QString total : {"99rub.", "2620rub.", "126200.50rub.", ""}) {
        SCOPED_TRACE(total.toStdString());
        // Set once the bar stands, as a cart change does.
        screen->setPrice(total);
        kit.stage.validate();
        const platform::Label* price = nullptr;
        const platform::DisplayObject* cart = nullptr;
        for (const platform::DisplayObject* item : group->rawChildren()) {
            // The price label is known by its text, as the group can hold other labels too.
            if (auto* label = qobject_cast<const platform::Label*>(item); label && label->text() == total)
                price = label;
            else if (qobject_cast<const platform::Button*>(item))
                cart = item;
        }
        ASSERT_TRUE(price && cart);
        // The drawn text and the label's box are measured apart: text wider than its label would
        // be cut even with the label wholly on the screen.
        const QRectF text = inScreen(price, price->textRect());
        const QRectF box = inScreen(price, QRectF(QPointF(), price->size()));
        const QRectF button = inScreen(cart, QRectF(QPointF(), cart->size()));
        EXPECT_EQ(button.width(), 40);
        if (total.isEmpty()) {
            EXPECT_EQ(button.right(), 360) << "the group shrinks back to the button";
            continue;
        }
        EXPECT_TRUE(box.contains(text)) << "not cut by the label";
        EXPECT_LE(box.right(), 360) << "not cut by the screen's edge";
        EXPECT_LE(button.right(), 360);
        EXPECT_NEAR(button.center().x(), text.center().x(), 0.5) << "under the cart";
        if (total == "2620rub.")
            kit.stage.savePng("base-screen-cart-total");
    }
}

TEST_F(BaseScreenTest, AScreenGoneBeforeItsFirstDrawingTakesItsBarAlong)
{
    // The test build's leak and address checks tell: nothing is left behind, nothing freed twice.
    for (bool drawn : {false, true}) {
        auto* screen = kit.stage.add(new AppBarScreen({"BACK", "menu", "CART"}));
        // The logo is asked for before a header exists, so the screen has to hold it until the
        // first drawing or free it itself.
        screen->showLogo();
        if (drawn)
            kit.stage.validate();
        EXPECT_EQ(screen->appBar() != nullptr, drawn) << "the header comes with the first drawing";
        delete screen;
    }
}

TEST_F(BaseScreenTest, TheBadgeCountsProductsAndPresentsAndPlaysTheCart)
{
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}, {"jsonVersion", 2}}));
    // A menu with the one product the cart refers to, priced at 100.
    app::Place::setData(QJsonObject{
        {"menu",
         QJsonObject{{"root", QJsonObject{{"id", "root"}, {"elementsAsArray", QJsonArray{"101"}}}},
                     {"elements", QJsonObject{{"101", QJsonObject{{"id", "101"}, {"price", 100}}}}}}}});
    AppBarScreen* screen = show({"menu", "CART"});
    platform::DisplayObject* cart = screen->appBar()->rightItems().first();
    const QList<platform::MovieClip*> animations = below<platform::MovieClip>(cart);
    ASSERT_EQ(animations.size(), 1);
    screen->setPrice("");
    // With no total the cart's animation is off the clock; the total of "300" below starts it.
    EXPECT_FALSE(animations.first()->isOnClock());

    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 3}, {"price", 100}}));
    app::CartObject present(QJsonObject{{"id", "301"}, {"amount", 1}});
    // The present is kept apart from the products and still counts: 3 pieces and 1 present make
    // the 4 on the badge.
    present.isPresent = true;
    app::Cart::setPresent(present);
    screen->setPrice("300");
    kit.stage.validate();
    kit.stage.savePng("base-screen-cart");
    EXPECT_TRUE(animations.first()->isOnClock());
    EXPECT_TRUE(animations.first()->isPlaying());
    QList<platform::Label*> labels;
    for (platform::DisplayObject* item : cart->rawChildren())
        if (auto* label = qobject_cast<platform::Label*>(item))
            labels.append(label);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels.at(0)->text(), "300");
    EXPECT_EQ(labels.at(1)->text(), "4");
    EXPECT_TRUE(labels.at(1)->isVisible());

    // Emptying the cart and calling setAmount() hides the badge. The cart is static, so this also
    // leaves it empty for the tests that follow.
    app::Cart::clear();
    screen->setAmount();
    EXPECT_FALSE(labels.at(1)->isVisible());
}

TEST_F(BaseScreenTest, TheBackKeyGoesBackUnlessAPopUpOtherThanAToastOrAStepHintIsOpen)
{
    AppBarScreen* screen = show({"BACK"});
    testkit::pressBack(kit.stage.stage());
    EXPECT_EQ(kit.operations(), QStringList{"BACK"});
    EXPECT_EQ(kit.events.first().value("screen"), "baseScreen");

    // The pop-ups stay open as they pile up: at the second call the toast and the hint are both
    // there and going back still works, while the alert on top of them stops it.
    new common::Toast("A toast");
    screen->back();
    EXPECT_EQ(kit.operations(), (QStringList{"BACK", "BACK"}));
    new app::LoyaltyStepsInfoBubble("A present waits");
    screen->back();
    EXPECT_EQ(kit.operations(), (QStringList{"BACK", "BACK", "BACK"}));
    new common::AlertPopup(new platform::Quad(1, 1, 0xffffff), "Title", {}, "Text", {{"OK", "DESTROY"}});
    screen->back();
    EXPECT_EQ(kit.operations().size(), 3);
}

TEST_F(BaseScreenTest, TheMenuTogglesTheDrawerFirstAndThenReports)
{
    AppBarScreen* screen = show({"menu"});
    QStringList heard;
    // Both listeners write to one list, so it shows the order across the two kinds of event. The
    // bar's button and the menu key must each give the same pair.
    screen->addEventListener(common::CustomEvent::TOGGLE_MENU, screen,
                             [&](platform::Event&) { heard << "toggle"; });
    screen->addEventListener(common::CustomEvent::EVENT, screen, [&](platform::Event& event) {
        heard << event.data().toMap().value("operation").toString();
    });
    testkit::tap(screen->appBar()->leftItems().first());
    testkit::pressMenu(kit.stage.stage());
    EXPECT_EQ(heard, (QStringList{"toggle", "menu", "toggle", "menu"}));
}

TEST_F(BaseScreenTest, SettingDataCommitsIt)
{
    AppBarScreen* screen = show({});
    // The commits made while building are taken as the starting point, so just the one caused by
    // the data is counted. No validation follows: the commit comes with the call.
    const int commits = screen->commits;
    screen->setData(QVariantMap{{"id", "n1"}});
    EXPECT_EQ(screen->commits, commits + 1);
    EXPECT_EQ(screen->data().toMap().value("id"), "n1");
}

} // namespace
