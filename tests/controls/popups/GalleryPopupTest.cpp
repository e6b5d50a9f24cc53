/*
 * Tests the full-screen gallery of a point's pictures, a pager with a GalleryRenderer for each
 * page. The picture lists come from the loaded menu, and open() starts the pop-up on a given
 * index. Progress is tested by sending CACHE events straight to a page's picture, while finished
 * and failed loads are waited for in real time. The remaining tests cover closing by tap and by
 * the back key, and the freeing of textures.
 */
#include "controls/popups/GalleryPopup.h"

#include "../HomeFixture.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/CacheManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/renderers/GalleryRenderer.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/Quad.h"
#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/Assets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using app::GalleryPopup;
using app::GalleryRenderer;

class GalleryPopupTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        loadMenu("about");
    }

    // The pop-up gets the whole list and the index to start on; the id must be that of the picture
    // at the same index, so both are taken from one array.
    GalleryPopup* open(const QString& pointId, int index)
    {
        const QJsonArray gallery = app::Place::getPointById(pointId)["gallery"].toArray();
        auto* popup = new GalleryPopup(
            {{"id", gallery.at(index)["id"].toString()}, {"index", index}, {"arr", gallery.toVariantList()}});
        kit->hear(popup);
        kit->stage.validate();
        clock.advance(0.4);
        return popup;
    }

    platform::PopUpManager* layer() { return platform::PopUpManager::forStage(&kit->stage.stage()); }

    // Null when the pager has no renderer for that index at the moment, which is why callers
    // assert on it or scroll there first.
    GalleryRenderer* page(GalleryPopup* popup, int index)
    {
        return qobject_cast<GalleryRenderer*>(popup->pager()->rendererAt(index));
    }

    // Plays a progress report of the cache to a page. The picture's own source is put in, so the
    // report names the picture the page is showing.
    static void sendCache(GalleryRenderer* page, const QVariantMap& answer)
    {
        QVariantMap data = answer;
        data.insert("source", page->picture()->model().source);
        page->picture()->dispatchEventWith(common::CustomEvent::CACHE, false, data);
    }

    testkit::HandClock clock;
};

TEST_F(GalleryPopupTest, ItOpensOnTheTappedPictureOverADarkOverlayAndATapClosesIt)
{
    GalleryPopup* popup = open("a1", 2);
    EXPECT_EQ(popup->size(), QSizeF(360, 640));
    EXPECT_NEAR(layer()->overlayOf(popup)->alpha(), GalleryPopup::OVERLAY_ALPHA, 1e-6);
    // Pages are as wide as the stage, so the third one starts at 720.
    EXPECT_EQ(popup->pager()->horizontalScrollPosition(), 2 * 360);
    ASSERT_TRUE(page(popup, 2));
    EXPECT_EQ(page(popup, 2)->data().toMap().value("id"), "g3");
    // Loading does not run on the hand clock, so this waits in real time and asks for the page
    // anew on each try.
    ASSERT_TRUE(testkit::waitUntil([&] { return page(popup, 2)->picture()->hasPicture(); }));
    kit->stage.validate();
    kit->stage.savePng("gallery");

    testkit::tap(page(popup, 2));
    clock.advance(0.4);
    EXPECT_EQ(layer()->popUpCount(), 0);
    ASSERT_FALSE(kit->events.isEmpty());
    EXPECT_EQ(kit->events.last().value("screen"), "galleryPopup");
    EXPECT_EQ(kit->events.last().value("operation"), "DESTROY");
}

TEST_F(GalleryPopupTest, ThePagesBarFillsWhileItsPictureLoadsAndGoesAtTheEnd)
{
    GalleryPopup* popup = open("a1", 0);
    GalleryRenderer* first = page(popup, 0);
    ASSERT_TRUE(first);
    platform::ProgressBar* bar = first->progressBar();
    EXPECT_FALSE(bar->isVisible()) << "nothing shown before the load reports";
    EXPECT_EQ(bar->height(), GalleryRenderer::BAR_HEIGHT);
    EXPECT_EQ(bar->y() + bar->height(), first->height());
    // With a total of 0 there is no share to work out, so the bar has to stay as it was.
    sendCache(first, {{"bytesLoaded", 10}, {"bytesTotal", 0}});
    EXPECT_FALSE(bar->isVisible()) << "no total: no change";
    sendCache(first, {{"bytesLoaded", 50}, {"bytesTotal", 100}});
    EXPECT_TRUE(bar->isVisible());
    EXPECT_DOUBLE_EQ(bar->value(), 0.5);
    // 98 of 100 is still below the limit and keeps the bar; the next report, 99 of 100, reaches it
    // and hides the bar.
    sendCache(first, {{"bytesLoaded", 98}, {"bytesTotal", 100}});
    EXPECT_TRUE(bar->isVisible());
    sendCache(first, {{"bytesLoaded", 99}, {"bytesTotal", 100}});
    EXPECT_FALSE(bar->isVisible()) << "from 0.99 on";

    // The failing picture: the placeholder stays and no bar.
    GalleryRenderer* failing = nullptr;
    // Jumps without animation. The renderer for page 4 is fetched after validation, once the pager
    // has built it.
    popup->pager()->scrollToPageIndex(4, 0);
    kit->stage.validate();
    failing = page(popup, 4);
    ASSERT_TRUE(failing);
    // Half of the picture is reported first, so that the failure has a bar to take away.
    sendCache(failing, {{"bytesLoaded", 50}, {"bytesTotal", 100}});
    ASSERT_TRUE(testkit::waitUntil([failing] { return !failing->picture()->isWaiting(); }));
    EXPECT_FALSE(failing->picture()->hasPicture());
    EXPECT_EQ(failing->picture()->image()->texture(), app::Assets::defaultTexture.texture());
    EXPECT_FALSE(failing->progressBar()->isVisible());
}

TEST_F(GalleryPopupTest, WithAnAlertAboveItTheBackKeyHidesTheAlertFirst)
{
    GalleryPopup* popup = open("a1", 1);
    // The alert puts itself on the stage when it is built, which makes the count of two below.
    auto* alert = new common::AlertPopup(new platform::Quad, "Title", {}, "Text", {{"OK", "DESTROY"}});
    kit->stage.validate();
    clock.advance(0.4);
    ASSERT_EQ(layer()->popUpCount(), 2);
    ASSERT_TRUE(testkit::pressBack(kit->stage.stage()));
    clock.advance(0.4);
    // The gallery must be the one left: a back key that reached both would leave the list empty.
    EXPECT_EQ(layer()->popUps(), QList<platform::DisplayObject*>{popup});
    (void)alert;
    ASSERT_TRUE(testkit::pressBack(kit->stage.stage()));
    clock.advance(0.4);
    EXPECT_EQ(layer()->popUpCount(), 0);
}

TEST_F(GalleryPopupTest, ThePagesFreeTheTexturesTheyMade)
{
    // A first gallery makes what its parts share for good (the bar's and overlay's quads).
    open("a1", 0)->hide();
    clock.advance(0.4);
    // Delivers the pending deleteLater() calls. Until then closed pages still hold their textures,
    // and the count taken next would be too high to compare with.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = platform::Texture::liveCount();
    GalleryPopup* popup = open("a1", 3);
    // Without a loaded picture the gallery might have made no texture of its own, and the equal
    // counts at the end would prove nothing.
    ASSERT_TRUE(testkit::waitUntil([&] { return page(popup, 3)->picture()->hasPicture(); }));
    EXPECT_GT(platform::Texture::liveCount(), before);
    popup->hide();
    clock.advance(0.4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Texture::liveCount(), before);
}

} // namespace
