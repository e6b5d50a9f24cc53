/*
 * Shows pictures full screen in a sideways pager and jumps to the tapped one. The constructor
 * copies pictures and index out of the record, takes the stage's size and opens; initialize()
 * builds the pager at that size, and commitData() fills it and plans the jump.
 */
#include "controls/popups/GalleryPopup.h"

#include "controls/renderers/GalleryRenderer.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "utils/Analytics.h"
#include "values/Screens.h"

namespace app {

GalleryPopup::GalleryPopup(const QVariantMap& record)
    : BasePopup(Screens::POPUP_GALLERY),
      mItems(QJsonArray::fromVariantList(record.value(QStringLiteral("arr")).toList())),
      mIndex(record.value(QStringLiteral("index")).toInt())
{
    if (const platform::Stage* stage = platform::Stage::current())
        setSize(stage->width(), stage->height());
    open(true, true, platform::Quad::veil, OVERLAY_ALPHA);
    Analytics::addEvent(Analytics::event_screen_change, {{"screen", Screens::POPUP_GALLERY}});
}

void GalleryPopup::initialize()
{
    mPager = new platform::List;
    mPager->setLayout(std::make_shared<platform::HorizontalLayout>());
    mPager->setSnapToPages(true);
    mPager->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mPager->setSelectable(false);
    mPager->setSize(width(), height());
    const QSizeF page = size();
    // The size is captured by value because the list calls the factory later, when this function's
    // locals are gone. Pages as wide as the pager make each snap show one picture.
    mPager->setItemRendererFactory([page] { return new GalleryRenderer(page.width(), page.height()); });
    mPager->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { hide(); });
    addChild(mPager);
    setBuilt();
    commitData();
}

void GalleryPopup::commitData()
{
    if (!isBuilt())
        return;
    mPager->setDataProvider(std::make_shared<platform::ListCollection>(mItems.toVariantList()));
    // Drops a jump still waiting from an earlier call, so that two calls within 0.05 s scroll
    // once. mIndex keeps its first value, so filling the pager again also returns to the tapped
    // picture.
    mJump.cancel();
    mJump =
        platform::DelayedCall::after(this, JUMP_SECONDS, [this] { mPager->scrollToPageIndex(mIndex, 0, 0); });
}

} // namespace app
