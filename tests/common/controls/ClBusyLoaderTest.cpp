/*
 * Runs the busy box through requests that arrive and finish while a hand-driven clock plays its
 * fades. The box keeps a list of pending requests, shows the text of the oldest and leaves the
 * popup layer once the list is empty and the fade-out is over. The same box is then reused for the
 * next request. Time moves only through advance(), so each check sees a known point of a fade.
 */
#include "common/controls/ClBusyLoader.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"

#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/OffscreenStage.h"
#include "support/PopupTestTheme.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using common::ClBusyLoader;
using common::RequestModel;
using platform::PopUpManager;

namespace {

// Holds one box together with the clock, theme and stage it needs, and two requests that have
// loader texts.
struct Fixture
{
    // A text is looked up under LOADER_, the controller and the method, joined by underscores, so
    // the keys must match the names given to RequestModel::create() below.
    Fixture()
    {
        common::LocaleManager::reset();
        common::LocaleManager::addVocabulary(
            "ru_RU",
            QJsonObject{{"LOADER_OrderController_CreateOrder", "Оформляем заказ. Пожалуйста, подождите"},
                        {"LOADER_CustomerController_GetProfile", "Загружаем профиль"}});
        screen.add(new platform::Quad(360, 640, 0xeeeeee));
        loader = new ClBusyLoader([] { return new platform::Quad(32, 32, 0xbd2e21); });
    }
    // The body runs while the stage still exists. A box that is on the layer has a parent and is
    // left to it; the QPointer is null if the box has already been deleted.
    ~Fixture()
    {
        common::LocaleManager::reset();
        // Off the layer the box belongs to its maker.
        if (loader && !loader->parentObject())
            delete loader.data();
    }
    bool isShown() const { return PopUpManager::current()->isPopUp(loader); }
    platform::DisplayObject* veil() const { return PopUpManager::current()->overlayOf(loader); }

    // Members are destroyed in reverse order, so the stage goes first, while the theme and the
    // clock are still there.
    testkit::HandClock clock;
    testkit::PopupTestTheme theme;
    testkit::OffscreenStage screen;
    QPointer<ClBusyLoader> loader;
    common::RequestPtr order = RequestModel::create("OrderController", "CreateOrder", {}, true);
    common::RequestPtr profile = RequestModel::create("CustomerController", "GetProfile", {}, true);
};

} // namespace

TEST(ClBusyLoader, ShowsTheOldestPendingRequestUntilTheLastIsGone)
{
    Fixture fixture;
    EXPECT_FALSE(fixture.isShown()) << "made hidden";
    fixture.loader->request(fixture.order);
    ASSERT_TRUE(fixture.isShown());
    EXPECT_EQ(fixture.loader->alpha(), 1) << "at full opacity at once the first time";
    EXPECT_EQ(fixture.veil()->alpha(), 0) << "while its veil fades in";
    EXPECT_EQ(fixture.loader->label()->text(), "Оформляем заказ. Пожалуйста, подождите");
    fixture.loader->request(fixture.profile);
    fixture.clock.advance(0.25);
    EXPECT_NEAR(fixture.veil()->alpha(), 0.4, 1e-6);
    // The box leaves 24 on either side of the 360 wide stage: 360 - 48 = 312, which puts x at 24.
    EXPECT_EQ(fixture.loader->width(), 360 - 48);
    EXPECT_GE(fixture.loader->height(), 80);
    EXPECT_EQ(fixture.loader->x(), 24) << "centred";
    const QString path = fixture.screen.savePng("busy-loader");
    std::fprintf(stderr, "frame: %s\n", qPrintable(path));

    fixture.loader->removeRequestById(fixture.profile->uid);
    EXPECT_EQ(fixture.loader->label()->text(), "Оформляем заказ. Пожалуйста, подождите")
        << "a later request going keeps the oldest one's text";
    // An unknown uid is ignored, so the order request is still pending.
    fixture.loader->removeRequestById("no-such-uid");
    EXPECT_EQ(fixture.loader->requests().size(), 1);

    fixture.loader->removeRequestById(fixture.order->uid);
    // 0.15 s lies inside the 0.2 s fade and the next step reaches 0.25 s, past its end.
    fixture.clock.advance(0.15);
    EXPECT_TRUE(fixture.isShown()) << "fading out";
    fixture.clock.advance(0.1);
    EXPECT_FALSE(fixture.isShown()) << "off the layer after 0.2 s";
    EXPECT_FALSE(fixture.loader->isDisposed()) << "kept for the next request";
}

TEST(ClBusyLoader, ARequestDuringTheFadeOutKeepsTheBoxUp)
{
    Fixture fixture;
    fixture.loader->request(fixture.order);
    fixture.clock.advance(0.3);
    fixture.loader->removeRequestById(fixture.order->uid);
    // Halfway through the 0.2 s fade-out. The 0.5 s that follow would take the box off the layer
    // if the new request did not stop that fade.
    fixture.clock.advance(0.1);
    fixture.loader->request(fixture.profile);
    fixture.clock.advance(0.5);
    EXPECT_TRUE(fixture.isShown());
    EXPECT_EQ(fixture.loader->alpha(), 1);
    EXPECT_EQ(fixture.loader->label()->text(), "Загружаем профиль");
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 1) << "one box over one veil";

    fixture.loader->removeRequestById(fixture.profile->uid);
    // Long enough for the fade-out to finish, so the next request shows the box anew. Unlike the
    // very first showing, this one starts at alpha 0.
    fixture.clock.advance(0.3);
    fixture.loader->request(fixture.order);
    EXPECT_EQ(fixture.loader->alpha(), 0) << "shown again, fading in";
    fixture.clock.advance(0.11);
    EXPECT_EQ(fixture.loader->alpha(), 1);
}

TEST(ClBusyLoader, ARequestWithoutATextShowsTheSpinnerAlone)
{
    Fixture fixture;
    // The vocabulary has no entry for this method, and the label stays empty instead of showing
    // the key.
    fixture.loader->request(RequestModel::create("OrderController", "GetOrderTimeGrid", {}, true));
    EXPECT_EQ(fixture.loader->label()->text(), "");
    EXPECT_TRUE(fixture.isShown());
    EXPECT_FALSE(testkit::pressBack(fixture.screen.stage())) << "the box takes no back key";
}
